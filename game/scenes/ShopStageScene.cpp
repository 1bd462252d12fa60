#include "engine/core/World.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/TheShopStageManager.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/MenuScenes.h"

namespace game {

namespace {

using engine::GameObject;
using engine::ScreenRect;
using engine::World;

// The scroll content is three screens wide and moves by two screens; each restaurant stands
// where the screen's centre falls at its resting position (0, 0.495 and 1), so the donut
// restaurant sits a little left of the middle screen's centre.
constexpr float kScreenWidth = 1280;
constexpr float kScrollRange = 2 * kScreenWidth;
constexpr float kCardY = 420;
constexpr float kRestingPositions[] = {0, TheShopStageManager::kDonutPosition, 1};

ScreenRect at(int restaurant, float dx, float y, float width, float height) {
    return {kScreenWidth / 2 + kRestingPositions[restaurant] * kScrollRange + dx, y, width, height};
}

// One restaurant's front, `look` on the street: its name and, under it, what a tap does.
GameObject& restaurantCard(World& w, const std::string& method, GameObject* parent, int restaurant,
                           engine::ObjRef target, const std::string& look, const std::string& title,
                           const std::string& caption) {
    GameObject& card = ui::Action(w, method, parent, at(restaurant, 0, kCardY, 520, 460), target, "", look, ui::kLight);
    ui::Label(w, method + "Title", &card, at(restaurant, 0, kCardY + 120, 480, 60), title, 44);
    ui::Label(w, method + "Caption", &card, at(restaurant, 0, kCardY + 175, 480, 44), caption, 30,
              {0.45f, 0.3f, 0.2f, 1});
    return card;
}

void unlockPanel(World& w, TheShopStageManager& shop, engine::ObjRef target) {
    GameObject& panel = ui::Panel(w, "unlockPanel");
    // The message is the label on the first child of the panel's first child.
    constexpr engine::ScreenRect kCardAt{640, 400, 620, 420};
    GameObject& card = ui::TitledCard(w, "UnlockCard", &panel, kCardAt);
    ui::Label(w, "UnlockMessage", &card, {640, 400, 560, 100}, "", 30);
    ui::Label(w, "UnlockTitle", &card, ui::TitleOnBar(kCardAt, 480), "Locked", 36, ui::kLight);
    ui::Picture(w, "UnlockLock", &card, {640, 322, 90, 90}, "selection_padlock");
    shop.okButton = ui::Action(w, "UnlockDonut_OK", &card, {640, 510, 220, 80}, target, "OK").ref();
    ui::Action(w, "UnlockDonut_Cancel", &card, {915, ui::TitleOnBar(kCardAt, 44).y, 44, 40}, target, "X");
    shop.unlockPanel = panel.ref();
}

}  // namespace

void BuildShopStage(World& w) {
    ui::ScreenBasics(w, "ShopSound", "ShopStage", "selection_background", {0.80f, 0.92f, 0.98f, 1});
    GameObject& controller = w.CreateObject("ShopController");
    TheShopStageManager& shop = controller.AddComponent<TheShopStageManager>();
    const engine::ObjRef target = controller.ref();

    ui::Label(w, "ShopTitle", nullptr, {640, 80, 800, 80}, "Choose your restaurant", 52, {0.2f, 0.3f, 0.55f, 1});

    // The viewport is the screen's width; the content, three screens wide, starts at its left.
    GameObject& content = ui::Element(w, "scrollView", nullptr, {640, kCardY, 1280, 500});
    auto& scroll = content.AddComponent<engine::ScrollView>();
    scroll.contentWidth = kScrollRange + kScreenWidth;
    restaurantCard(w, "BurgerShop", &content, 0, target, "shop_burger", "Burger Bistro", "Tap to play");
    // A locked restaurant shows its lock; the open presentation is laid over it once earned.
    restaurantCard(w, "UnlockDonut", &content, 1, target, "shop_donut_locked", "Donut Delight", "Locked");
    GameObject& donut = ui::Element(w, "donutStage", &content, at(1, 0, kCardY, 520, 460));
    restaurantCard(w, "DonutShop", &donut, 1, target, "shop_donut", "Donut Delight", "Tap to play");
    restaurantCard(w, "UnlockPizza", &content, 2, target, "shop_pizza_locked", "Pizza Shop", "Locked");
    GameObject& pizza = ui::Element(w, "pizzaStage", &content, at(2, 0, kCardY, 520, 460));
    restaurantCard(w, "PizzaShop", &pizza, 2, target, "shop_pizza", "Pizza Shop", "Tap to play");
    donut.SetActive(false);
    pizza.SetActive(false);
    shop.donutStage = donut.ref();
    shop.pizzaStage = pizza.ref();
    shop.scrollView = content.GetComponentRef<engine::ScrollView>();

    shop.nextPrev = {ui::Action(w, "NextShop", nullptr, {1200, kCardY, 110, 110}, target, "", "selection_arrow_right", ui::kLight).ref(),
                     ui::Action(w, "PrevShop", nullptr, {80, kCardY, 110, 110}, target, "", "selection_arrow_left", ui::kLight).ref()};
    ui::Action(w, "BackButton", nullptr, {110, 80, 160, 70}, target, "Back");

    unlockPanel(w, shop, target);
    shop.giftPanel = ui::GiftPanel(w, "GiftPanek_OK", target);
    shop.loadingBar = ui::LoadingBar(w);
}

}  // namespace game
