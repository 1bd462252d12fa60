#include "game/scenes/TutorialObjects.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/common/Restaurants.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

using SlotNames = std::array<const char*, 11>;

// What each highlight slot marks, by restaurant; null where a restaurant has nothing there.
constexpr SlotNames kBurgerSlots = {"Ingredient_Bun",    "Ingredient_Kebab",  "Grill01",
                                    "Plate01",           "ColaMachine",       "Ingredient_Ketchup",
                                    "Ingredient_Tomato", "Ingredient_Cheese", "SausageGrill01",
                                    nullptr,             nullptr};
constexpr SlotNames kDonutSlots = {"Ingredient_Donut",      "Fryer01",          "Tray01",
                                   nullptr,                 "Ingredient_ChocoBowl", "Ingredient_ChocoSprink",
                                   "Ingredient_StrawBowl",  "Ingredient_StrawSprink", "Juicer",
                                   "Ingredient_Fruit",      "Ingredient_Wafer"};
constexpr SlotNames kPizzaSlots = {"Ingredient_Sauce",   "Ingredient_PCheese", "Pan",
                                   "SoftDrink_Cola1",    "Ingredient_Chicken", "Ingredient_PSausage",
                                   "Ingredient_Prowns",  "Ingredient_Meat",    "Ingredient_Veges",
                                   nullptr,              nullptr};

// Kitchen objects may still be hidden at build time: look among every object.
const engine::GameObject* anyNamed(const engine::World& w, const char* name) {
    for (const engine::GameObject* o : w.objects())
        if (o->name == name) return o;
    return nullptr;
}

engine::GameObject& look(engine::World& w, const std::string& name, const std::string& sprite, engine::Vec3 pos,
                         engine::Vec3 scale, engine::Color color, int order, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = w.CreateObject(name, parent);
    o.transform.localPosition = pos;
    o.transform.localScale = scale;
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.sprite = sprite;
    s.color = color;
    s.sortingLayer = "Tutorial";
    s.sortingOrder = order;
    return o;
}

// Where the tutorial panel and its guide stand, in world units, by restaurant.
struct TutorialPlace {
    engine::Vec3 panel;
    engine::Vec3 guider;
};
constexpr engine::Vec3 kCardSize{4.0f, 2.3f, 1};  // five lines of the longest tutorial text
// Burger: between the first grill and the cola machine; the guide below its corner, between
// the bins and the trash.
constexpr TutorialPlace kBurgerPlace{{0.35f, -1.9f, -2}, {2.35f, -3.8f, -2}};
// Donut: right of the fryers, the guide between the sprinkle bins and the fruit bowl.
constexpr TutorialPlace kDonutPlace{{1.4f, -1.9f, -2}, {0.45f, -4.25f, -2}};
// Pizza: below the ovens, the guide between the last oven and the soft-drink dispenser.
constexpr TutorialPlace kPizzaPlace{{1.45f, -3.0f, -2}, {4.6f, -2.55f, -2}};

}  // namespace

void BuildTutorialObjects(engine::World& w, TheGameController& gc) {
    const std::optional<Restaurant> restaurant = ActiveRestaurant(w);
    const SlotNames& slots = restaurant == Restaurant::Donut   ? kDonutSlots
                             : restaurant == Restaurant::Pizza ? kPizzaSlots
                                                               : kBurgerSlots;

    // The panel talks from the kitchen floor, in the stretch the first level's stations leave
    // free, because the dining room above holds an order bubble at every seat. Its card is a
    // child so that the text and the guide beside it keep their own scale.
    const TutorialPlace& place = restaurant == Restaurant::Donut   ? kDonutPlace
                                 : restaurant == Restaurant::Pizza ? kPizzaPlace
                                                                   : kBurgerPlace;
    engine::GameObject& panel = w.CreateObject("TutorialPanel");
    panel.transform.localPosition = place.panel;
    look(w, "TutorialCard", "tutorial_panel", {0, 0, 0}, kCardSize, {1, 1, 1, 0.95f}, 900, &panel);
    engine::GameObject& text = w.CreateObject("TutorialText", &panel);
    text.transform.localPosition = {0, 0, -0.1f};
    auto& mesh = text.AddComponent<engine::TextMesh>();
    mesh.color = {0.15f, 0.12f, 0.1f, 1};
    mesh.characterSize = 0.55f;
    mesh.sortingOrder = 901;
    gc.tutPanel = panel.ref();
    gc.TutText = text.GetComponentRef<engine::TextMesh>();

    // The guide talks with the panel: it is shown whenever the panel is, unless a step hides it.
    engine::GameObject& guider = look(w, "TutorialGuider", "guide_chef", place.guider - place.panel,
                                      {1.4f, 1.4f, 1}, {1, 1, 1, 1}, 902, &panel);
    gc.tutGuider = guider.ref();
    panel.SetActive(false);

    gc.tutHighlighting.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const engine::GameObject* target = slots[i] ? anyNamed(w, slots[i]) : nullptr;
        const engine::Vec3 at = target ? target->transform.position() : engine::Vec3{0, -20, 0};
        engine::GameObject& slot =
            look(w, "TutHighlight_" + std::to_string(i), "highlight_frame", {at.x, at.y, -1.5f}, {1.8f, 1.8f, 1},
                 {1.0f, 0.85f, 0.2f, 0.45f}, 880);
        look(w, "TapMarker", "tap_hand", {0.35f, -0.45f, -0.1f}, {0.45f, 0.55f, 1}, {1, 1, 1, 1}, 881, &slot);
        slot.SetActive(false);
        gc.tutHighlighting.push_back(slot.ref());
    }
}

}  // namespace game
