#include "game/scenes/UpgradeScenes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/KitchenItems.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/common/Restaurants.h"
#include "game/level_play/GUIPanelsAnim.h"
#include "game/progression/TheProductUpgrader.h"
#include "game/progression/TheUpgradeManager.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/MenuParts.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ScreenRect;
using engine::World;

struct ScreenData {
    Restaurant restaurant;
    std::span<const KitchenItem> items;
};

constexpr int kColumns = 5;
constexpr Color kGain{0.1f, 0.55f, 0.15f, 1};  // the after values

using ui::Hidden;
using ui::Label;
using ui::Picture;

// A shared panel dims the whole screen and catches the pointer, so the items below do not
// answer while it is up. It opens with a short animation and closes by `closeState`, whose
// end event hides it through GUIPanelsAnim.
GameObject& panel(World& w, const std::string& name, const std::string& openState, const std::string& closeState,
                  const std::string& closedEvent) {
    GameObject& o = ui::Panel(w, name, {{openState, ui::kPanelSeconds, "", {}}, ui::Closing(closeState, closedEvent, openState)});
    o.AddComponent<GUIPanelsAnim>();
    return o;
}

// Every item of a screen refers to the same three panels: each panel field is set on all.
class Share {
public:
    explicit Share(std::vector<TheProductUpgrader*> items) : items_(std::move(items)) {}
    template <class T>
    void operator()(T TheProductUpgrader::*field, const T& value) const {
        for (TheProductUpgrader* u : items_) u->*field = value;
    }

private:
    std::vector<TheProductUpgrader*> items_;
};

// A stats row of the confirm panel, "coinObject" with "coinBefore_Txt" and "coinAfter_Txt":
// icon, caption, before, arrow, after.
GameObject& statsRow(World& w, const std::string& field, GameObject* parent, float y, const std::string& icon,
                     const std::string& caption, const Share& share,
                     engine::CompRef<engine::Text> TheProductUpgrader::*before,
                     engine::CompRef<engine::Text> TheProductUpgrader::*after) {
    const std::string name = field + "Object";
    GameObject& row = ui::Element(w, name, parent, {640, y, 640, 60});
    Picture(w, name + "Icon", &row, {370, y, 50, 50}, icon);
    Label(w, name + "Caption", &row, {510, y, 220, 50}, caption, 26);
    share(before, Label(w, field + "Before_Txt", &row, {700, y, 110, 50}, "0", 32));
    Label(w, name + "Arrow", &row, {790, y, 60, 50}, "→", 30);
    share(after, Label(w, field + "After_Txt", &row, {880, y, 110, 50}, "0", 32, kGain));
    return row;
}

// A row of the full panel, "f_CoinObject" with "f_CoinTxt": icon, caption, the level-3 value.
GameObject& fullRow(World& w, const std::string& field, GameObject* parent, float y, const std::string& icon,
                    const std::string& caption, const Share& share,
                    engine::CompRef<engine::Text> TheProductUpgrader::*value) {
    const std::string name = "f_" + field + "Object";
    GameObject& row = ui::Element(w, name, parent, {640, y, 560, 60});
    Picture(w, name + "Icon", &row, {430, y, 50, 50}, icon);
    Label(w, name + "Caption", &row, {590, y, 240, 50}, caption, 26);
    share(value, Label(w, "f_" + field + "Txt", &row, {800, y, 120, 50}, "0", 32, kGain));
    return row;
}

// The closing buttons call the first item: the panels are shared, so any item closes them.
void buildConfirmPanel(World& w, const Share& share, engine::ObjRef manager, engine::ObjRef anyItem) {
    using U = TheProductUpgrader;
    GameObject& p = panel(w, "confirmPanel", "UpgradePanel_IN", "UpgradePanel_OUT", "UpgradeConfirmPanel_OUT");
    share(&U::confirmPanel, p.ref());
    constexpr ScreenRect kCardAt{640, 400, 720, 500};
    ui::TitledCard(w, "ConfirmCard", &p, kCardAt);
    share(&U::productName_Txt, Label(w, "productName_Txt", &p, ui::TitleOnBar(kCardAt, 600), "", 40, ui::kLight));
    Label(w, "BeforeCaption", &p, {700, 270, 130, 40}, "Now", 24);
    Label(w, "AfterCaption", &p, {880, 270, 130, 40}, "Next", 24);
    // The time row on top; no item improves both coins and dishes, so theirs share the place below.
    share(&U::coinObject, statsRow(w, "coin", &p, 430, "coin", "Coins a dish", share, &U::coinBefore_Txt,
                                   &U::coinAfter_Txt).ref());
    share(&U::timeObject, statsRow(w, "time", &p, 340, "clock", "Seconds", share, &U::timeBefore_Txt,
                                   &U::timeAfter_Txt).ref());
    share(&U::dishObject, statsRow(w, "dish", &p, 430, "dish", "Dishes at once", share, &U::dishBefore_Txt,
                                   &U::dishAfter_Txt).ref());
    share(&U::upgradeButton,
          ui::Action(w, "UpgradeConfirm_Yes", &p, {520, 570, 320, 84}, manager, "Upgrade").ref());
    GameObject& need = Hidden(Picture(w, "needCoin", &p, {520, 570, 320, 84}, "upgrade_need_coin", {0.85f, 0.3f, 0.25f, 1}));
    Label(w, "needCoinText", &need, {520, 570, 300, 70}, "", 26, ui::kLight);
    share(&U::needCoin, need.ref());
    ui::Action(w, "Confirm_NO", &p, {800, 570, 200, 84}, anyItem, "Cancel");
}

void buildLockPanel(World& w, const Share& share, engine::ObjRef anyItem) {
    GameObject& p = panel(w, "lockPanel", "UpgradeLockPanel_IN", "UpgradeLockPanel_OUT", "UpgradeLockPanel_OUT");
    share(&TheProductUpgrader::lockPanel, p.ref());
    constexpr ScreenRect kCardAt{640, 400, 640, 380};
    ui::TitledCard(w, "LockCard", &p, kCardAt);
    Label(w, "LockTitle", &p, ui::TitleOnBar(kCardAt, 500), "Locked", 40, ui::kLight);
    Picture(w, "LockIcon", &p, {640, 335, 80, 80}, "locked");
    share(&TheProductUpgrader::lockCaption, Label(w, "lockCaption", &p, {640, 415, 580, 60}, "", 28));
    ui::Action(w, "LockPanel_OK", &p, {640, 510, 200, 80}, anyItem, "OK");
}

void buildFullPanel(World& w, const Share& share, engine::ObjRef anyItem) {
    using U = TheProductUpgrader;
    GameObject& p = panel(w, "fullPanel", "UpgradeFullPanel_IN", "UpgradeFullPanel_OUT", "UpgradeFullPanel_OUT");
    share(&U::fullPanel, p.ref());
    constexpr ScreenRect kCardAt{640, 400, 640, 460};
    ui::TitledCard(w, "FullCard", &p, kCardAt);
    share(&U::productNameFullPanel_Txt,
          Label(w, "productNameFullPanel_Txt", &p, ui::TitleOnBar(kCardAt, 560), "", 40, ui::kLight));
    Label(w, "FullCaption", &p, {640, 280, 560, 40}, "Maximum level reached", 26);
    share(&U::f_CoinObject, fullRow(w, "Coin", &p, 440, "coin", "Coins a dish", share, &U::f_CoinTxt).ref());
    share(&U::f_TimeObject, fullRow(w, "Time", &p, 360, "clock", "Seconds", share, &U::f_TimeTxt).ref());
    share(&U::f_DishObject, fullRow(w, "Dish", &p, 440, "dish", "Dishes at once", share, &U::f_DishTxt).ref());
    ui::Action(w, "FullPanel_Cancel", &p, {640, 565, 200, 80}, anyItem, "OK");
}

// An item card, named by its stem. Children by position: 0 the picture, 1 the lock, 2 the
// price tag with its price, 3 the maximum-level mark, 4 the name.
TheProductUpgrader& item(World& w, const KitchenItem& d, ScreenRect at) {
    const std::string stem(d.stem);
    const std::string look(d.look);
    GameObject& card = Picture(w, stem, nullptr, at, "upgrade_card", ui::kCard);
    auto& b = card.AddComponent<engine::Button>();
    b.target = card.ref();
    b.method = "UpgradeButton";
    Picture(w, stem + "_Picture", &card, {at.x, at.y - 10, 110, 100}, "upgrade_" + look + "_1");
    GameObject& lock = Hidden(Picture(w, stem + "_LockedProduct", &card, {at.x, at.y - 10, 100, 100}, "locked"));
    // Until the item opens its tag reads locked; unlocking gives it the price-tag picture.
    GameObject& tag = Picture(w, stem + "_PriceTag", &card, {at.x, at.y + 65, 130, 40}, "upgrade_price_tag_locked");
    Label(w, stem + "_Price", &tag, {at.x + 10, at.y + 65, 100, 36}, "Locked", 24);
    Hidden(Picture(w, stem + "_MaxLevel", &card, {at.x, at.y + 65, 130, 40}, "upgrade_max_level"));
    Label(w, stem + "_Name", &card, {at.x, at.y - 78, at.width - 16, 32}, std::string(d.name), 24);

    auto& u = card.AddComponent<TheProductUpgrader>();
    u.unlockedPriceTag = "upgrade_price_tag";
    u.lockedProduct = lock.ref();
    u.productName = d.name;
    u.productPrice = d.price;
    u.unlockAtLevel = d.fromLevel;
    for (int level = 1; level <= 3; ++level)
        u.productImages[static_cast<std::size_t>(level - 1)] = "upgrade_" + look + "_" + std::to_string(level);
    u.productType = d.kind;
    u.rewardCoins = d.coins;
    u.dishCount = d.dishes;
    u.makerTime = d.seconds;
    return u;
}

// Rows of up to five cards, centred, filling the screen below the top bar.
ScreenRect cardPlace(std::size_t index, std::size_t count) {
    const std::size_t rows = (count + kColumns - 1) / kColumns;
    const std::size_t row = index / kColumns;
    const std::size_t inRow = std::min<std::size_t>(kColumns, count - row * kColumns);
    const float pitchX = 236, pitchY = 210;
    const float top = 450 - pitchY * (static_cast<float>(rows) - 1) / 2;
    const float left = 640 - pitchX * (static_cast<float>(inRow) - 1) / 2;
    return {left + pitchX * static_cast<float>(index % kColumns), top + pitchY * static_cast<float>(row), 216, 190};
}

// The burger screen's tutorial: the backdrop panel, the chef with his text, a guide at the
// grill and one at the confirm panel's upgrade button. Only the backdrop catches taps.
void buildTutorial(World& w, TheUpgradeManager& m, const GameObject* grill) {
    GameObject& p = ui::Panel(w, "tutorialPanel");
    m.tutorialPanel = p.ref();
    GameObject& chef = Picture(w, "tutorialChef", &p, {1040, 640, 360, 200}, "upgrade_tutorial_chef");
    Label(w, "tutorialChefText", &chef, {1080, 625, 270, 130}, "Let's make your kitchen faster!", 26);
    m.tutorialChef = chef.ref();
    const ScreenRect at = grill ? grill->GetComponent<engine::RectTransform>()->rect : ScreenRect{640, 400, 216, 190};
    GameObject& guide = Hidden(Picture(w, "tutorialGuide0", &p, {at.x, at.y, at.width + 20, at.height + 20}, "upgrade_guide_ring"));
    Picture(w, "tutorialGuide0Glow", &guide, {at.x - 70, at.y - 55, 60, 60}, "upgrade_guide_glow");
    Picture(w, "tutorialGuide0Hand", &guide, {at.x + 70, at.y + 70, 80, 80}, "upgrade_guide_hand");
    m.tutorialGuides[0] = guide.ref();
    m.tutorialGuides[1] = Hidden(Picture(w, "tutorialGuide1", &p, {620, 630, 80, 80}, "upgrade_guide_hand")).ref();
}

void buildScreen(World& w, const ScreenData& data) {
    const RestaurantInfo& info = InfoOf(data.restaurant);
    ui::ScreenCamera(w, info.upgradeWall);

    GameObject& managerObject = w.CreateObject("UpgradeManager");
    managerObject.tag = "UpgradeSound";
    managerObject.AddComponent<engine::AudioSource>();
    auto& m = managerObject.AddComponent<TheUpgradeManager>();
    m.PanelInSound = "panel1_in";
    m.PanelOutSound = "panel1_out";
    m.upgradedSound = "upgraded";
    m.buttonSound = "button";
    const engine::ObjRef manager = managerObject.ref();

    Picture(w, "Background", nullptr, ui::kFullScreen, "upgrade_background", info.upgradeWall);
    Label(w, "Title", nullptr, {640, 50, 600, 60}, std::string(info.title) + " Upgrades", 40, ui::kLight);
    ui::Press(w, "BackButton", nullptr, {90, 50, 140, 70}, "button", manager, std::string(info.mapOperation), "Back");
    Picture(w, "CoinIcon", nullptr, {1060, 50, 56, 56}, "coin");
    m.coinScore = Label(w, "coinScore", nullptr, {1160, 50, 140, 56}, "0", 34, ui::kLight);

    // The cards first, so the panels and the tutorial lie over them and catch the taps there.
    std::vector<const KitchenItem*> onSale;
    for (const KitchenItem& d : data.items)
        if (d.onSale()) onSale.push_back(&d);
    std::vector<TheProductUpgrader*> items;
    for (std::size_t i = 0; i < onSale.size(); ++i)
        items.push_back(&item(w, *onSale[i], cardPlace(i, onSale.size())));
    const engine::ObjRef anyItem = items.empty() ? engine::ObjRef{} : items.front()->gameObjectRef();
    const Share share(items);
    buildConfirmPanel(w, share, manager, anyItem);
    buildLockPanel(w, share, anyItem);
    buildFullPanel(w, share, anyItem);
    m.confirmPanel = items.empty() ? engine::ObjRef{} : items.front()->confirmPanel;

    // Effects for reaching level 2 and level 3; their sparks wear the look of their object's name.
    for (int i = 0; i < 2; ++i) {
        const std::string level = std::to_string(i + 2);
        GameObject& fx = w.CreateTemplate("UpgradeEffect" + level);
        w.CreateTemplate("UpgradeSparks" + level, &fx).AddComponent<engine::ParticleSystem>().duration = 1.2f;
        m.particleEffects[static_cast<std::size_t>(i)] = fx.ref();
    }

    if (data.restaurant == Restaurant::Burger) buildTutorial(w, m, w.Find(pref::k01_BurgerFryer));
    m.loadingBar = ui::LoadingBar(w);  // over everything while the map loads
}

}  // namespace

void BuildUpgrade(World& w) {
    buildScreen(w, {Restaurant::Burger, InfoOf(Restaurant::Burger).items()});
}
void BuildDonutUpgrade(World& w) {
    buildScreen(w, {Restaurant::Donut, InfoOf(Restaurant::Donut).items()});
}
void BuildPizzaUpgrade(World& w) {
    buildScreen(w, {Restaurant::Pizza, InfoOf(Restaurant::Pizza).items()});
}

}  // namespace game
