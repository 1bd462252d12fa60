#include "game/scenes/LevelInterface.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/Restaurants.h"
#include "game/interface/LevelCompleteUIAnimation.h"
#include "game/level_play/GUIPanelsAnim.h"
#include "game/level_play/TheMainUISystem.h"
#include "game/scenes/InterfaceMotion.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/MenuParts.h"

namespace game {

namespace {

using engine::GameObject;
using engine::ScreenRect;
using engine::World;
using ui::kBadge;
using ui::kCard;

engine::CompRef<engine::Slider> slider(World& w, const std::string& name, GameObject* parent, ScreenRect rect) {
    GameObject& o = ui::Element(w, name, parent, rect);
    o.AddComponent<engine::Slider>();
    return o.GetComponentRef<engine::Slider>();
}

// A panel covers the screen with a shade that catches the pointer, so nothing below it
// answers while it is up, and opens by "<name>_IN" on unscaled time, as the game is frozen
// while it shows.
GameObject& panel(World& w, const std::string& name) {
    return ui::Panel(w, name, {{name + "_IN", ui::kPanelSeconds, "", {}}});
}

// The burger restaurant's on any other scene.
std::string retryMethod(const std::string& scene) {
    const RestaurantInfo* r = RestaurantOfScene(scene, SceneKind::Play);
    return std::string((r ? *r : InfoOf(Restaurant::Burger)).retryOperation);
}

// A continue offer: its first child is the card, whose fourth child shows the gems.
GameObject& offer(World& w, const std::string& name, const std::string& info, engine::ObjRef ui) {
    GameObject& o = panel(w, name);
    GameObject& card = ui::Picture(w, name + "Card", &o, {640, 380, 560, 420}, "panel_card", kCard);
    ui::Label(w, name + "Title", &card, {640, 230, 500, 60}, "Out of luck?", 40);
    ui::Label(w, name + "Info", &card, {640, 320, 500, 50}, info);
    ui::Picture(w, name + "GemIcon", &card, {600, 400, 60, 60}, "gem", {0.3f, 0.6f, 1, 1});
    ui::Label(w, name + "Gems", &card, {680, 400, 100, 60}, "0", 36);
    ui::Press(w, name + "OK", &o, {520, 520, 200, 80}, "button", ui, "BoostOK", "Yes");
    ui::Press(w, name + "Cancel", &o, {760, 520, 200, 80}, "button", ui, "BoostCancel", "No");
    return o;
}

GameObject& of(const engine::CompRef<engine::Text>& label) { return *label.gameObject(); }

// The won panel arrives in stages while the game stands frozen: the card and its two ribbons,
// the title with its stars, the coins and the buttons, then two bursts of coins.
GameObject& wonPanel(World& w, TheMainUISystem& ui, engine::ObjRef uiRef, const std::string& retry) {
    using engine::Easing;
    using engine::MoveFrom;
    constexpr engine::Color kGold{1, 0.78f, 0.15f, 1};
    constexpr engine::EntranceSettings kDrop{MoveFrom::Top, 1, Easing::EaseOut, 0.35f};
    constexpr engine::EntranceSettings kFromLeft{MoveFrom::Left, 1, Easing::EaseOut, 0.35f};
    constexpr engine::EntranceSettings kFromRight{MoveFrom::Right, 1, Easing::EaseOut, 0.35f};
    constexpr engine::EntranceSettings kPop{MoveFrom::None, 0.1f, Easing::Back, 0.35f};
    constexpr engine::EntranceSettings kRise{MoveFrom::Bottom, 1, Easing::Back, 0.35f};

    GameObject& won = panel(w, "GameOverWonPanel");
    auto& stages = won.AddComponent<LevelCompleteUIAnimation>();
    stages.animation_value = 1;
    stages.LvlPanel = won.ref();
    stages.LevelCompletePanel =
        ui::Arriving(ui::Picture(w, "WonCard", &won, {640, 400, 560, 460}, "panel_card", kCard), kDrop);
    stages.lines = {ui::Arriving(ui::Picture(w, "WonRibbonLeft", &won, {455, 175, 190, 36}, "label", kGold), kFromLeft),
                    ui::Arriving(ui::Picture(w, "WonRibbonRight", &won, {825, 175, 190, 36}, "label", kGold),
                                 kFromRight)};
    stages.title = ui::Arriving(of(ui::Label(w, "WonTitle", &won, {640, 230, 500, 60}, "Level complete!", 44)), kPop);
    GameObject& stars = ui::Hidden(ui::Element(w, "WonStars", &won, {640, 285, 180, 50}));
    for (int i = 0; i < 3; ++i)
        ui::Picture(w, "WonStar" + std::to_string(i + 1), &stars, {580.0f + 60 * static_cast<float>(i), 285, 48, 48},
                    "star", kGold);
    stages.Lvltitle = stars.ref();
    GameObject& caption = of(ui::Label(w, "WonCoinsCaption", &won, {580, 345, 200, 50}, "Coins earned"));
    ui.GOW_totalCoinsEarned = ui::Label(w, "WonCoinsText", &won, {740, 345, 120, 50}, "0", 36);
    stages.btns = {
        ui::Arriving(ui::Press(w, "WonRetryButton", &won, {520, 520, 200, 80}, "button", uiRef, retry, "Retry"), kRise),
        ui::Arriving(ui::Press(w, "WonMapButton", &won, {760, 520, 200, 80}, "button", uiRef, "MapButton", "Map"),
                     kRise),
        ui::Arriving(caption, kFromLeft), ui::Arriving(of(ui.GOW_totalCoinsEarned), kFromRight)};
    stages.particles = {ui::Hidden(ui::Picture(w, "WonCoinBurstLeft", &won, {400, 300, 70, 70}, "coin")).ref(),
                        ui::Hidden(ui::Picture(w, "WonCoinBurstRight", &won, {880, 300, 70, 70}, "coin")).ref()};
    return won;
}

}  // namespace

void BuildLevelInterface(World& w) {
    GameObject* sys = w.Find("SystemController");
    TheMainUISystem* ui = sys ? sys->GetComponent<TheMainUISystem>() : nullptr;
    if (!ui) {
        w.log.Write("Level interface: no TheMainUISystem on \"SystemController\"; the interface is not built");
        return;
    }
    const engine::ObjRef uiRef = sys->ref();
    const std::string scene = w.activeSceneName();

    w.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

    // The station progress bars of the kitchen hang under these two groups.
    ui->processBars = w.CreateObject("ProcessBars").ref();
    // The drink machines may have made theirs already, with their bars in it.
    GameObject* drinkBars = w.Find("DrinkProcessBars");
    ui->drinkProcessBars = (drinkBars ? *drinkBars : w.CreateObject("DrinkProcessBars")).ref();

    // Boost decorations, shown by the boosts chosen for this level. The disco ball hangs in
    // the top bar's free stretch between the rule and the pause button.
    ui->discoBall = ui::Hidden(ui::Picture(w, "DiscoBall", nullptr, {1040, 45, 70, 70}, "disco_ball")).ref();
    ui->tableLights = ui::Hidden(ui::Picture(w, "TableLights", nullptr, {640, 330, 1200, 40}, "table_lights",
                                   {1, 0.9f, 0.3f, 0.6f}))
                          .ref();
    ui->stereoMusic = ui::Hidden(ui::Picture(w, "StereoMusic", nullptr, {1120, 190, 90, 90}, "stereo")).ref();

    // The top bar, one row from y 15 to 85 (the pause button a little more): the customers'
    // order bubbles stay below it. Each pill's label takes the part right of the pill's icon,
    // wide enough for a three-digit countdown.
    constexpr ScreenRect kConditionPill{100, 50, 170, 70};
    constexpr ScreenRect kConditionLabel{134, 50, 90, 60};
    GameObject& clock = ui::Picture(w, "CountdownBadge", nullptr, kConditionPill, "clock", kBadge);
    ui->timer_Txt = ui::Label(w, "TimerText", &clock, kConditionLabel, "0", 34);
    GameObject& people = ui::Picture(w, "CustomersBadge", nullptr, kConditionPill, "customers", kBadge);
    ui->targetCustomers_Txt = ui::Label(w, "TargetCustomersText", &people, kConditionLabel, "0", 34);
    ui->levelCondition = {clock.ref(), people.ref()};

    // Goal badges, the score against the target (four digits fit) and the progress bar.
    ui->mainGoals = {ui::Picture(w, "CoinsGoalBadge", nullptr, {235, 50, 70, 70}, "coin", kBadge).ref(),
                     ui::Picture(w, "LikesGoalBadge", nullptr, {235, 50, 70, 70}, "like", kBadge).ref(),
                     ui::Picture(w, "DishesGoalBadge", nullptr, {235, 50, 70, 70}, "dish", kBadge).ref()};
    ui->currentGoals_Txt = ui::Label(w, "CurrentGoalText", nullptr, {335, 35, 110, 40}, "0", 30);
    ui::Label(w, "GoalSlash", nullptr, {400, 35, 20, 40}, "/", 30);
    ui->targetGoals_Txt = ui::Label(w, "TargetGoalText", nullptr, {465, 35, 110, 40}, "0", 30);
    ui->progressSlider = slider(w, "ProgressSlider", nullptr, {400, 72, 260, 16});

    // Sub-goal badges: the rule that loses the level at once when broken. A rule's words sit
    // right of its crossed-out icon; "Free play" has no icon and sits in the middle.
    constexpr ScreenRect kRulePill{690, 50, 260, 60};
    ui->subGoals = {ui::Picture(w, "SubGoalNone", nullptr, kRulePill, "subgoal_none", kBadge).ref(),
                    ui::Picture(w, "SubGoalNoTrash", nullptr, kRulePill, "subgoal_trash", kBadge).ref(),
                    ui::Picture(w, "SubGoalNoCustomerLost", nullptr, kRulePill, "subgoal_customer", kBadge).ref(),
                    ui::Picture(w, "SubGoalNothingBurnt", nullptr, kRulePill, "subgoal_burnt", kBadge).ref()};
    const char* const subGoalTexts[] = {"Free play", "No trash", "Lose nobody", "Burn nothing"};
    for (std::size_t i = 0; i < ui->subGoals.size(); ++i) {
        const ScreenRect words = i == 0 ? ScreenRect{690, 50, 220, 50} : ScreenRect{716, 50, 190, 50};
        ui::Label(w, ui->subGoals[i]->name + "Text", ui->subGoals[i].get(), words, subGoalTexts[i], 24);
    }

    ui::Press(w, "PauseButton", nullptr, {1220, 50, 80, 80}, "pause", uiRef, "PauseButton", "II");

    // The lollipop button the play scene laid out: its first child's first child is the count.
    if (GameObject* loli = w.Find("LolipopButton")) {
        loli->AddComponent<engine::RectTransform>().rect = {1210, 730, 110, 110};
        loli->AddComponent<engine::Image>().sprite = "button";
        auto& b = loli->AddComponent<engine::Button>();
        if (GameObject* gc = w.Find("GameController")) b.target = gc->ref();
        b.method = "LoliPop";
        if (GameObject* icon = loli->transform.GetChild(0)) {
            icon->AddComponent<engine::RectTransform>().rect = {1210, 725, 80, 80};
            icon->AddComponent<engine::Image>().sprite = "lollipop";
            if (GameObject* count = icon->transform.GetChild(0)) {
                count->AddComponent<engine::RectTransform>().rect = {1245, 765, 50, 36};
                ui->lolipop_Txt = count->GetComponentRef<engine::Text>();
            }
        }
    }

    // The pause panel closes by its animation; the end of it resumes the game. Like every
    // closing panel it takes no taps meanwhile, and a quick second tap on Resume does not
    // land in the kitchen.
    GameObject& pause = panel(w, "PausePanel");
    auto* pauseAnim = pause.GetComponent<engine::Animator>();
    pauseAnim->states.push_back({"PausePanel_OUT", ui::kPanelSeconds, "PausePanel_IN",
                                 {{ui::kPanelSeconds, "PausePanel_OUT", {}}}, true});
    pause.AddComponent<GUIPanelsAnim>().mainUISystem = sys->GetComponentRef<TheMainUISystem>();
    ui::Picture(w, "PauseCard", &pause, {640, 400, 520, 460}, "panel_card", kCard);
    ui::Label(w, "PauseTitle", &pause, {640, 230, 400, 60}, "Paused", 44);
    ui->level_Txt = ui::Label(w, "LevelText", &pause, {640, 300, 400, 50}, "", 32);
    ui::Press(w, "ResumeButton", &pause, {640, 390, 280, 76}, "button", uiRef, "ResumeButton", "Resume");
    ui::Press(w, "PauseRetryButton", &pause, {640, 480, 280, 76}, "button", uiRef, retryMethod(scene), "Retry");
    ui::Press(w, "PauseMapButton", &pause, {640, 570, 280, 76}, "button", uiRef, "MapButton", "Map");
    ui->pausePanel = pause.ref();

    ui->gameoverWonPanel = wonPanel(w, *ui, uiRef, retryMethod(scene)).ref();

    GameObject& lost = panel(w, "GameOverLostPanel");
    ui::Picture(w, "LostCard", &lost, {640, 400, 600, 520}, "panel_card", kCard);
    ui::Label(w, "LostTitle", &lost, {640, 190, 500, 60}, "Level failed", 44);
    ui->GOL_GoalIcon = {ui::Hidden(ui::Picture(w, "LostCoinsIcon", &lost, {440, 270, 60, 60}, "coin")).ref(),
                        ui::Hidden(ui::Picture(w, "LostLikesIcon", &lost, {440, 270, 60, 60}, "like")).ref(),
                        ui::Hidden(ui::Picture(w, "LostDishesIcon", &lost, {440, 270, 60, 60}, "dish")).ref()};
    ui->GOL_currentGoalScore = ui::Label(w, "LostCurrentText", &lost, {560, 270, 120, 50}, "0", 34);
    ui::Label(w, "LostSlash", &lost, {625, 270, 20, 50}, "/", 34);
    ui->GOL_targetGoalScore = ui::Label(w, "LostTargetText", &lost, {690, 270, 120, 50}, "0", 34);
    ui->GOL_TickCross = {ui::Hidden(ui::Picture(w, "LostTick", &lost, {800, 270, 60, 60}, "tick", {0.2f, 0.7f, 0.2f, 1})).ref(),
                         ui::Hidden(ui::Picture(w, "LostCross", &lost, {800, 270, 60, 60}, "cross", {0.85f, 0.15f, 0.1f, 1}))
                             .ref()};
    ui->GOL_progressSlider = slider(w, "LostProgressSlider", &lost, {640, 320, 360, 18});
    ui->GOL_subGoals = {
        ui::Hidden(ui::Picture(w, "LostTrashMark", &lost, {640, 380, 360, 44}, "broken_trash", {0.85f, 0.15f, 0.1f, 1})).ref(),
        ui::Hidden(ui::Picture(w, "LostCustomerMark", &lost, {640, 380, 360, 44}, "broken_customer", {0.85f, 0.15f, 0.1f, 1}))
            .ref(),
        ui::Hidden(ui::Picture(w, "LostBurntMark", &lost, {640, 380, 360, 44}, "broken_burnt", {0.85f, 0.15f, 0.1f, 1})).ref()};
    ui::Label(w, "LostCoinsCaption", &lost, {580, 440, 200, 50}, "Coins earned");
    ui->GOL_totalCoinsEarned = ui::Label(w, "LostCoinsText", &lost, {740, 440, 120, 50}, "0", 36);
    ui::Press(w, "LostRetryButton", &lost, {520, 570, 200, 80}, "button", uiRef, retryMethod(scene), "Retry");
    ui::Press(w, "LostMapButton", &lost, {760, 570, 200, 80}, "button", uiRef, "MapButton", "Map");
    ui->gameoverLostPanel = lost.ref();

    ui->gameoverBoostChancePanel = {offer(w, "MoreCustomersOffer", "3 more customers for 3 gems?", uiRef).ref(),
                                    offer(w, "MoreTimeOffer", "30 more seconds for 3 gems?", uiRef).ref()};
}

}  // namespace game
