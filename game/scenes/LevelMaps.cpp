/*
 * Builds a restaurant's level map as a tree of UI objects, one shared routine serving the three
 * maps with the restaurant as its parameter. The controller object and its TheLevelManager come
 * first, because the buttons made afterwards keep a reference to that object and name the method
 * to call on it. Each builder then stores what it makes in the manager's fields, which is how the
 * manager later reaches buttons, labels and panels. The boost toggles and the boost tutorial pages
 * instead call components on their own objects. Level positions are computed from the scroll
 * table, so the path and the map's scrolling agree.
 */
#include "game/scenes/LevelMaps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/common/BuildSettings.h"
#include "game/interface/BarMoves.h"
#include "game/interface/Typewriter.h"
#include "game/progression/GUILevelAnim.h"
#include "game/progression/LevelOperations.h"
#include "game/progression/LevelTutorial.h"
#include "game/progression/MapTable.h"
#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheBoostTutorial.h"
#include "game/progression/TheLevelManager.h"
#include "game/scenes/InterfaceMotion.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/MenuParts.h"

namespace game {

namespace {

using engine::GameObject;
using engine::ObjRef;
using engine::ScreenRect;
using engine::World;

constexpr float kViewWidth = engine::kCanvasWidth;
constexpr float kViewMargin = 90;  // a button in view stands clear of the screen's edge
// The y of the two rows the path zigzags between; y grows downward. Odd levels sit on the bottom
// row and even ones on the top row.
constexpr float kPathTop = 340, kPathBottom = 490;

// Level spacing and scroll range per map, the widest spacing for which every band of the
// scroll table keeps its levels in view.
struct PathShape {
    // The least horizontal distance between the centres of successive levels; a jump in scroll
    // position can widen it.
    float spacing;
    // How far the content travels from one end of the scroll to the other, in canvas pixels. The
    // content is this much wider than the view.
    float scrollRange;
    float buttonSize;
};
// A button may be wider than the spacing because neighbours sit on rows 150 apart. Buttons on the
// same row are two spacings apart: 180 here for a marker of 100 + 34 = 134, and 120 on the long
// path for a marker of 84 + 34 = 118. A larger button or a tighter spacing on the long path would
// make the markers overlap.
constexpr PathShape kBurgerPath{90, 1520, 100};
constexpr PathShape kLongPath{60, 3060, 84};

// A panel: a shade over the whole screen that catches the pointer, opening and closing with
// short animations on unscaled time; the end of "<out>" calls `outEvent` on the panel, and
// nothing on it is pressed while it closes.
GameObject& panel(World& w, const std::string& name, const std::string& out, const std::string& outEvent) {
    // State 0 is the opening and state 1, if there is one, the closing; buildLevelPanel adds
    // events by these indices. With an empty `out` the panel gets the opening alone and `outEvent`
    // goes unused.
    std::vector<engine::AnimatorState> states{{name + "_IN", ui::kPanelSeconds, "", {}}};
    if (!out.empty()) states.push_back(ui::Closing(out, outEvent, ""));
    return ui::Panel(w, name, std::move(states));
}

GameObject& card(World& w, const std::string& name, GameObject& parent, ScreenRect rect, const std::string& title) {
    GameObject& c = ui::TitledCard(w, name, &parent, rect);
    ui::Label(w, name + "Title", &c, ui::TitleOnBar(rect, rect.width - 40), title, 40, ui::kLight);
    return c;
}

}  // namespace

// A count on its badge, the badge's look carrying the icon: the label is what the
// controllers fill in.
engine::CompRef<engine::Text> MapCounter(World& w, const std::string& name, ScreenRect rect, const std::string& look) {
    // The badge has no parent, so the counter stays put while the path scrolls.
    GameObject& badge = ui::Picture(w, name + "Badge", nullptr, rect, look);
    // The label is moved right and narrowed to clear the icon. A badge centred at 960 and 200 wide
    // spans 860 to 1060; its label is centred at 984 and 120 wide, spanning 924 to 1044, which
    // leaves 64 pixels on the left.
    return ui::Label(w, name + "Text", &badge, {rect.x + 24, rect.y, rect.width - 80, rect.height - 14}, "0", 30,
                     ui::kLight);
}

namespace {

// Fills lm.scrollSlider and lm.levelButtons. Each level is a nest of spot, button, number and
// lock, all under the content object so that they scroll together.
void buildPath(World& w, TheLevelManager& lm, const RestaurantInfo& info, ObjRef target) {
    const MapLayout layout = LevelPathLayout(info.restaurant);
    const float size = info.restaurant == Restaurant::Burger ? kBurgerPath.buttonSize : kLongPath.buttonSize;
    GameObject& view = ui::Element(w, "LevelScroll", nullptr, {kViewWidth / 2, 415, kViewWidth, 470});
    // Centred at half its own width, so the content's left edge falls on the canvas's left edge
    // and the layout's x values can be used directly as canvas positions.
    GameObject& path = ui::Element(w, "LevelPath", &view, {layout.contentWidth / 2, 415, layout.contentWidth, 470});
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.contentWidth = layout.contentWidth;
    lm.scrollSlider = view.GetComponentRef<engine::ScrollView>();
    const auto yOf = [](int k) { return k % 2 == 1 ? kPathBottom : kPathTop; };
    // The road between the levels, drawn under their buttons.
    for (int k = 1; k < info.levels; ++k) {
        // Levels count from 1 and layout.x from 0. The dot for k lies halfway between levels k and
        // k + 1, at y 415 since the two are on different rows.
        const float x0 = layout.x[static_cast<std::size_t>(k - 1)], x1 = layout.x[static_cast<std::size_t>(k)];
        ui::Picture(w, "PathDot" + std::to_string(k), &path, {(x0 + x1) / 2, (yOf(k) + yOf(k + 1)) / 2, 18, 18},
                    "path_dot");
    }
    for (int k = 1; k <= info.levels; ++k) {
        // This one string names the button and the method it calls on the controller, and its last
        // three characters end the spot's name. It must have at least three characters, or the
        // subtraction wraps and substr throws.
        const std::string op = LevelOperationName({info.restaurant, k});
        const float x = layout.x[static_cast<std::size_t>(k - 1)];
        const float y = yOf(k);
        // The spot under a button: its animator is the current-level marker, off until the
        // map turns it on, and its ring is the marker's look.
        GameObject& spot = ui::Picture(w, "LevelSpot" + op.substr(op.size() - 3), &path,
                                       {x, y, size + 34, size + 34}, "level_marker", {1, 0.85f, 0.2f, 1});
        // The image is switched off rather than the whole object hidden, because the level's
        // button is a child of the spot and has to stay visible.
        spot.GetComponent<engine::Image>()->enabled = false;
        auto& marker = spot.AddComponent<engine::Animator>();
        marker.states.push_back({"CurrentLevel", 0, "", {}});
        marker.defaultState = "CurrentLevel";
        marker.enabled = false;
        GameObject& b = ui::Press(w, op, &spot, {x, y, size, size}, "level_button", target, op, "");
        ui::Label(w, op + "Number", &b, {x, y, size - 16, size - 24}, std::to_string(k), 34, ui::kLight);
        // Shown until the level opens; level 1 is always open.
        if (k > 1) ui::Picture(w, op + "Lock", &b, {x + size * 0.32f, y + size * 0.32f, 40, 40}, "locked");
        auto* button = b.GetComponent<engine::Button>();
        // Level 1 can be pressed from the start; the others wait for their button to be made
        // interactable.
        button->interactable = k == 1;
        // Pushed in level order, so level k is at index k - 1.
        lm.levelButtons.push_back(b.GetComponentRef<engine::Button>());
    }
}

void buildLevelPanel(World& w, TheLevelManager& lm, const RestaurantInfo& info, ObjRef target) {
    GameObject& p = panel(w, "LevelMenuPanel", "LevelPanel_OUT", "Panel_Out");
    p.AddComponent<GUILevelAnim>();
    lm.levelMenuPanel = p.ref();
    constexpr ScreenRect kCardAt{640, 400, 620, 520};
    GameObject& panelCard = ui::TitledCard(w, "LevelPanelCard", &p, kCardAt);  // its bar carries the title
    // Just the y is wanted here, hence the zero width. The title is two labels, a fixed word and a
    // number that can be set alone; together they span 530 to 752, which centres them on the card
    // at 640.
    const float titleY = ui::TitleOnBar(kCardAt, 0).y;
    ui::Label(w, "LevelPanelCardTitle", &panelCard, {610, titleY, 160, 56}, "Level", 40, ui::kLight);
    lm.levelNumberText = ui::Label(w, "LevelNumberText", &panelCard, {707, titleY, 90, 56}, "1", 44, ui::kLight);
    // The level's description, its goal and its rule, slides in each time the panel opens and
    // out as it closes; the panel rests in its opening state between times.
    GameObject& c = ui::Element(w, "LevelDescription", &panelCard, {640, 360, 580, 170});
    p.AddComponent<LevelSelectionAnimation>().desc_panel =
        ui::Arriving(c, {engine::MoveFrom::Right, 1, engine::Easing::EaseOut, 0.3f});
    auto& anim = *p.GetComponent<engine::Animator>();
    // Added to the state's event list rather than replacing it, because the closing state must
    // keep the event that ends it. Both calls come at time 0, so the description moves along with
    // the panel.
    anim.states[0].events.push_back({0, "Calling_DescPanel", {}});
    anim.states[1].events.push_back({0, "resetDescPanel", {}});
    // The index 1 exists because this panel was given a closing name. Going back to the opening
    // state is what lets the panel play its entrance again the next time it is shown.
    anim.states[1].next = anim.states[0].name;
    ui::Label(w, "MainGoalCaption", &c, {460, 300, 160, 44}, "Goal", 30);
    struct Icon {
        const char* name;
        const char* sprite;
        const char* words;
    };
    // The order of these rows is the order of lm.mainGoalIcon: coins 0, likes 1, dishes 2.
    // Reordering them changes which icon an index picks.
    constexpr Icon kGoals[] = {{"CoinsGoalIcon", "coin", "Earn coins"},
                               {"LikesGoalIcon", "like", "Collect likes"},
                               {"DishesGoalIcon", "dish", "Serve dishes"}};
    for (const Icon& g : kGoals) {
        // The three icons share one place and start hidden, so one at a time should be shown. The
        // words are a child of the icon and appear with it.
        GameObject& icon = ui::Hidden(ui::Picture(w, g.name, &c, {560, 300, 64, 64}, g.sprite));
        ui::Label(w, std::string(g.name) + "Words", &icon, {760, 340, 260, 36}, g.words, 26);
        lm.mainGoalIcon.push_back(icon.ref());
    }
    // One number serves whichever goal is shown, so it hangs on the description and not on an
    // icon.
    lm.mainGoalText = ui::Label(w, "MainGoalText", &c, {720, 295, 200, 56}, "0", 44);
    // The order again sets the indices, here of lm.subGoalIcon: trash 0, customer 1, burnt 2.
    // These icons overlap too.
    constexpr Icon kSubGoals[] = {{"NoTrashIcon", "subgoal_trash", "Nothing to the trash"},
                                  {"NoCustomerLostIcon", "subgoal_customer", "Lose no customer"},
                                  {"NothingBurntIcon", "subgoal_burnt", "Burn nothing"}};
    for (const Icon& g : kSubGoals) {
        GameObject& icon = ui::Hidden(ui::Picture(w, g.name, &c, {560, 410, 64, 64}, g.sprite));
        ui::Label(w, std::string(g.name) + "Words", &icon, {740, 410, 300, 44}, g.words, 28);
        // Each rule carries its caption, so a level without a rule shows neither.
        ui::Label(w, std::string(g.name) + "Caption", &icon, {460, 410, 160, 44}, "Rule", 30);
        lm.subGoalIcon.push_back(icon.ref());
    }
    // The operation differs by restaurant and serves as both the button's name and the controller
    // method it calls.
    const std::string play(info.playOperation);
    ui::Press(w, play, &panelCard, {640, 560, 260, 86}, "button", target, play, "Play");
    ui::Press(w, "CancelLevelMenu", &panelCard, {910, 180, 64, 64}, "button", target, "CancelLevelMenu", "X");
}

// Hands back the bar and the button that opens it through the two references, which the Burger
// map's tutorial needs afterwards.
void buildBoostPanel(World& w, ObjRef& boostPanel, ObjRef& boostButton, ObjRef target) {
    GameObject& bar = ui::Picture(w, "BoostPanel", nullptr, {640, 730, 560, 120}, "boost_panel", ui::kBadge);
    auto& act = bar.AddComponent<TheBoostActivator>();
    // The toggles call TheBoostActivator on the bar itself; the separate BoostButton below goes to
    // the level controller.
    const ObjRef self = bar.ref();
    struct Toggle {
        const char* method;
        const char* stem;
        const char* sprite;
        // A pointer to member, so each row says which label field of the activator its count
        // fills.
        engine::CompRef<engine::Text> TheBoostActivator::*label;
        bool ticks;
    };
    constexpr Toggle kToggles[] = {
        {"RapidCookActivator", "RapidCook", "boost_rapid", &TheBoostActivator::rapidCook, true},
        {"RockRollActivator", "Stereo", "boost_stereo", &TheBoostActivator::rockRoll, true},
        {"LightningActivator", "Lights", "boost_lights", &TheBoostActivator::lightning, true},
        {"LollipopBuyers", "Lollipop", "boost_lollipop", &TheBoostActivator::lollipop, false},
    };
    // Four buttons 140 apart, at 430, 570, 710 and 850, are centred on the bar's 640. A fifth
    // toggle needs a new start and a wider bar.
    float x = 430;
    for (const Toggle& t : kToggles) {
        GameObject& b = ui::Press(w, t.method, &bar, {x, 725, 96, 96}, t.sprite, self, t.method, "", ui::kLight);
        // The tick mark is the toggle's first child.
        if (t.ticks) ui::Hidden(ui::Picture(w, std::string(t.stem) + "Tick", &b, {x + 32, 695, 40, 40}, "tick"));
        // Made after the tick, which has to stay the first child.
        act.*t.label = ui::Label(w, std::string(t.stem) + "Count", &b, {x + 30, 760, 50, 36}, "0", 26);
        x += 140;
    }
    // The gems show on the map's own counter: the panel's gem label stays unset.
    boostPanel = self;
    boostButton = ui::Press(w, "BoostButton", nullptr, {1130, 730, 200, 90}, "button", target, "BoostButton", "Boosts")
                      .ref();
}

// The greeting's dialog and hand, and the boost pages the boost hint opens.
void buildMapTutorial(World& w, LevelTutorial& tut, ObjRef boostButton) {
    GameObject& dialog = ui::Panel(w, "TutorialDialog");
    GameObject& box = ui::Picture(w, "TutorialDialogBox", &dialog, {640, 250, 760, 220}, "card", ui::kCard);
    // The greeting's title types itself out each time the dialog shows.
    ui::Label(w, "TutorialTitle", &box, {640, 190, 700, 56}, "Welcome, Chef!", 40)
        ->gameObject()
        .AddComponent<typewriter>();
    ui::Label(w, "TutorialBody", &box, {640, 280, 700, 90}, "Customers are waiting.\nYour restaurant opens today.", 28);
    tut.tutDialog = dialog.ref();
    // The hand has no parent, so it can be shown or hidden apart from the dialog.
    tut.tutHand = ui::Hidden(ui::Picture(w, "TutorialHand", nullptr, {150, 560, 80, 80}, "tap_hand")).ref();
    tut.boostBtn = boostButton;

    // The boost hint shows this prompt in the boost button's place; its pages open by themselves.
    GameObject& prompt = ui::Hidden(ui::Picture(w, "BoostTutorial", nullptr, {1130, 730, 200, 90}, "boost_prompt"));
    auto& pagesTut = prompt.AddComponent<TheBoostTutorial>();
    pagesTut.boostBtn = boostButton;
    tut.boostTutorial = prompt.ref();
    // The page buttons call TheBoostTutorial on the prompt, not the level controller.
    const ObjRef tutRef = prompt.ref();
    // A child of the prompt, so the pages can appear only while the prompt is active.
    GameObject& pages = ui::Hidden(ui::Picture(w, "BoostTutorialPages", &prompt, ui::kFullScreen, "shade", ui::kShade));
    // Makes the shade take the pointer, so the map behind the pages can't be pressed.
    pages.GetComponent<engine::Image>()->raycastTarget = true;
    pagesTut.boostTutorials = pages.ref();
    struct Page {
        const char* title;
        const char* body;
        const char* sprite;
    };
    constexpr Page kPages[] = {
        {"Rapid Cook", "Tick it before a level:\ngrills, fryers and ovens cook at once.", "boost_rapid"},
        {"Stereo", "Music that keeps customers patient:\n10 seconds more for everyone.", "boost_stereo"},
        {"Disco Lights", "Every dish you serve\nearns a tip on top.", "boost_lights"},
        {"Lollipop", "Tap it in a level to fill\nevery seated customer's patience.", "boost_lollipop"},
    };
    const int count = static_cast<int>(std::size(kPages));
    for (int i = 0; i < count; ++i) {
        const Page& pg = kPages[i];
        const std::string n = std::to_string(i + 1);
        // The pages lie on top of each other and start hidden, to be shown one at a time.
        GameObject& page = ui::Hidden(ui::Picture(w, "BoostPage" + n, &pages, {640, 400, 680, 460}, "card", ui::kCard));
        ui::Label(w, "BoostPage" + n + "Title", &page, {640, 230, 600, 56}, pg.title, 40);
        ui::Picture(w, "BoostPage" + n + "Icon", &page, {640, 330, 110, 110}, pg.sprite);
        ui::Label(w, "BoostPage" + n + "Text", &page, {640, 450, 620, 90}, pg.body, 28);
        if (i + 1 < count) {
            GameObject& next = ui::Press(w, "OkButton" + n, &page, {760, 570, 200, 76}, "button", tutRef, "OkButton",
                                         "Next");
            // The index from 0 of the page to show next: the button on BoostPage1 passes 1, which
            // is BoostPage2. The last page has no successor and gets the closing button instead.
            next.GetComponent<engine::Button>()->argument = i + 1;
            // The pages are the only children of their holder: each carries its own skip.
            ui::Press(w, "SkipTutorial" + n, &page, {520, 570, 200, 76}, "button", tutRef, "SkipTutorial", "Skip",
                      {0.6f, 0.6f, 0.6f, 1});
        } else {
            ui::Press(w, "EndTutorial", &page, {640, 570, 200, 76}, "button", tutRef, "EndTutorial", "Got it");
        }
    }
}

void buildMap(World& w, Restaurant map) {
    const RestaurantInfo& info = InfoOf(map);
    ui::ScreenCamera(w, {0.55f, 0.78f, 0.45f, 1});
    ui::Picture(w, "MapBackground", nullptr, ui::kFullScreen, std::string(info.mapBackground));

    GameObject& controller = w.CreateObject("LevelController");
    controller.tag = "LevelController";
    controller.AddComponent<engine::AudioSource>();
    auto& lm = controller.AddComponent<TheLevelManager>();
    lm.storeLink = build::kStoreLink;
    // Taken before any button is built, since they all need a target.
    const ObjRef target = controller.ref();

    ui::Label(w, "MapTitle", nullptr, {640, 60, 420, 70}, std::string(info.title), 44);
    ui::Press(w, "BackButton", nullptr, {90, 60, 140, 76}, "button", target, "BackButton", "Back");
    lm.totalCoins = MapCounter(w, "TotalCoins", {960, 60, 200, 64}, "coin_counter");
    lm.totalGems = MapCounter(w, "TotalGems", {1170, 60, 180, 64}, "gem_counter");

    buildPath(w, lm, info, target);
    const std::string upgrade(info.upgradeOperation);
    ui::Press(w, upgrade, nullptr, {150, 730, 200, 90}, "button", target, upgrade, "Upgrade");
    // Filled on each map, but read below for the Burger map alone.
    ObjRef boostPanel, boostButton;
    buildBoostPanel(w, boostPanel, boostButton, target);

    lm.tutPanel = ui::Hidden(ui::Picture(w, "UpgradeHintPanel", nullptr, {260, 610, 400, 90}, "hint_card", ui::kCard))
                      .ref();
    ui::Label(w, "UpgradeHintText", lm.tutPanel.get(), {260, 610, 380, 70}, "Upgrade your kitchen to earn more!", 26);

    buildLevelPanel(w, lm, info, target);

    // No closing state: the empty names leave this panel and the two notices below with just their
    // opening.
    GameObject& bonus = panel(w, "BonusGemPanel", "", "");
    GameObject& bonusCard = card(w, "BonusGemCard", bonus, {640, 400, 520, 360}, "Bonus!");
    ui::Picture(w, "BonusGemIcon", &bonusCard, {560, 400, 80, 80}, "gem");
    ui::Label(w, "BonusGemText", &bonusCard, {690, 400, 180, 60}, "+2", 48);
    ui::Press(w, "BonusGemOK", &bonusCard, {640, 510, 200, 76}, "button", target, "BonusGemOK", "OK");
    lm.bonusGemPanel = bonus.ref();

    // `method` names both the button and the controller method it calls. Both notices are built on
    // each map, whichever restaurant it shows.
    const auto notice = [&](const std::string& name, const std::string& title, const std::string& method) {
        GameObject& n = panel(w, name, "", "");
        GameObject& c = card(w, name + "Card", n, {640, 400, 560, 360}, title);
        ui::Label(w, name + "Text", &c, {640, 380, 500, 60}, "A new restaurant is ready for you.", 28);
        ui::Press(w, method, &c, {640, 500, 240, 80}, "button", target, method, "Let's go");
        return n.ref();
    };
    lm.donutShopUnlocked = notice("DonutShopUnlocked", "Donut Shop unlocked!", "UnlockDonutMode");
    lm.pizzaShopUnlocked = notice("PizzaShopUnlocked", "Pizza Shop unlocked!", "UnlockPizzaMode");

    GameObject& rate = panel(w, "RateUsPanel", "RateUsOut", "RatePanel_Out");
    rate.AddComponent<GUILevelAnim>();
    GameObject& rateCard = card(w, "RateUsCard", rate, {640, 400, 560, 360}, "Enjoying the game?");
    ui::Press(w, "RateNow", &rateCard, {520, 500, 200, 76}, "button", target, "RateNow", "Rate");
    ui::Press(w, "RateLater", &rateCard, {760, 500, 200, 76}, "button", target, "RateLater", "Later");
    lm.rateusPanel = rate.ref();

    // The greeting and the boost hint belong to the first map; the other maps get no LevelTutorial
    // on their controller.
    if (map == Restaurant::Burger) {
        auto& tut = controller.AddComponent<LevelTutorial>();
        tut.levelBoosts = boostPanel;
        buildMapTutorial(w, tut, boostButton);
    }

    GameObject& loading = ui::Panel(w, "LoadingPanel");
    loading.SetActive(true);  // the map hides it when it starts
    GameObject& bar = ui::Picture(w, "LoadingBar", &loading, {640, 560, 600, 30}, "plain", {0.3f, 0.8f, 0.3f, 1});
    bar.GetComponent<engine::Image>()->fillAmount = 0;
    lm.loadingBar = bar.GetComponentRef<engine::Image>();
    // The tip has no parent, so hiding the loading panel leaves it on screen until its text is
    // cleared or it is hidden itself.
    lm.tipText = ui::Label(w, "TipText", nullptr, {640, 480, 1000, 60}, "", 30, ui::kLight);
}

}  // namespace

// Places each level at the further right of two points: the margin inside the view the map scrolls
// to for that level, and one spacing past the level before. The x values therefore rise by at
// least one spacing per level.
MapLayout LevelPathLayout(Restaurant map) {
    const RestaurantInfo& info = InfoOf(map);
    const PathShape& shape = map == Restaurant::Burger ? kBurgerPath : kLongPath;
    MapLayout out;
    out.contentWidth = shape.scrollRange + kViewWidth;
    // One spacing left of zero, so the spacing rule asks no more than 0 of level 1 and the margin
    // decides its place.
    float previous = -shape.spacing;
    for (int k = 1; k <= info.levels; ++k) {
        // In view at the position the map turns to when this is the player's level.
        const float view = MapScrollPosition(map, k).value_or(0) * shape.scrollRange;
        // Burger levels sharing position 0 land at 90, 180, 270 and so on; the first at 0.5 jumps
        // to 850 unless the one before is already past 760. The view's right edge isn't checked
        // here, so a wider spacing or a longer run at one position must be tested against the
        // scroll table.
        const float x = std::max(view + kViewMargin, previous + shape.spacing);
        out.x.push_back(x);
        previous = x;
    }
    return out;
}

void BuildBurgerMap(World& w) { buildMap(w, Restaurant::Burger); }
void BuildDonutMap(World& w) { buildMap(w, Restaurant::Donut); }
void BuildPizzaMap(World& w) { buildMap(w, Restaurant::Pizza); }

}  // namespace game
