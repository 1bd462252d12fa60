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
#include "game/level_play/GUIPanelsAnim.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ScreenRect;
using engine::World;

constexpr Color kInk{0.15f, 0.1f, 0.05f, 1};
constexpr Color kLight{1, 1, 1, 1};
constexpr Color kCard{0.98f, 0.93f, 0.80f, 1};
constexpr Color kShade{0, 0, 0, 0.55f};
constexpr Color kBadge{1, 1, 1, 0.9f};
constexpr ScreenRect kFullScreen{640, 400, 1280, 800};
constexpr float kPanelOpenSeconds = 0.25f;

GameObject& element(World& w, const std::string& name, GameObject* parent, ScreenRect rect) {
    GameObject& o = w.CreateObject(name, parent);
    o.AddComponent<engine::RectTransform>().rect = rect;
    return o;
}

GameObject& image(World& w, const std::string& name, GameObject* parent, ScreenRect rect, const std::string& sprite,
                  Color color = kLight) {
    GameObject& o = element(w, name, parent, rect);
    auto& img = o.AddComponent<engine::Image>();
    img.sprite = sprite;
    img.color = color;
    return o;
}

engine::CompRef<engine::Text> label(World& w, const std::string& name, GameObject* parent, ScreenRect rect,
                                    const std::string& text, int size = 28, Color color = kInk) {
    GameObject& o = element(w, name, parent, rect);
    auto& t = o.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    return o.GetComponentRef<engine::Text>();
}

GameObject& button(World& w, const std::string& name, GameObject* parent, ScreenRect rect, const std::string& sprite,
                   engine::ObjRef target, const std::string& method, const std::string& caption) {
    GameObject& o = image(w, name, parent, rect, sprite, {0.95f, 0.55f, 0.15f, 1});
    auto& b = o.AddComponent<engine::Button>();
    b.target = target;
    b.method = method;
    if (!caption.empty()) label(w, name + "Label", &o, rect, caption, 26, kLight);
    return o;
}

engine::CompRef<engine::Slider> slider(World& w, const std::string& name, GameObject* parent, ScreenRect rect) {
    GameObject& o = element(w, name, parent, rect);
    o.AddComponent<engine::Slider>();
    return o.GetComponentRef<engine::Slider>();
}

// A panel covers the screen with a shade that catches the pointer, so nothing below it
// answers while it is up, and opens with a short animation on unscaled time, as the game
// is frozen while it shows.
GameObject& panel(World& w, const std::string& name) {
    GameObject& o = image(w, name, nullptr, kFullScreen, "shade", kShade);
    o.GetComponent<engine::Image>()->raycastTarget = true;
    auto& anim = o.AddComponent<engine::Animator>();
    anim.unscaledTime = true;
    anim.states.push_back({name + "_IN", kPanelOpenSeconds, "", {}});
    anim.defaultState = name + "_IN";
    o.SetActive(false);
    return o;
}

GameObject& hidden(GameObject& o) {
    o.SetActive(false);
    return o;
}

std::string retryMethod(const std::string& scene) {
    if (scene == "DonutGame") return "ReplyDonutButton";
    if (scene == "PizzaGame") return "ReplyPizzaButton";
    return "ReplyButton";
}

// A continue offer: its first child is the card, whose fourth child shows the gems.
GameObject& offer(World& w, const std::string& name, const std::string& info, engine::ObjRef ui) {
    GameObject& o = panel(w, name);
    GameObject& card = image(w, name + "Card", &o, {640, 380, 560, 420}, "card", kCard);
    label(w, name + "Title", &card, {640, 230, 500, 60}, "Out of luck?", 40);
    label(w, name + "Info", &card, {640, 320, 500, 50}, info);
    image(w, name + "GemIcon", &card, {600, 400, 60, 60}, "gem", {0.3f, 0.6f, 1, 1});
    label(w, name + "Gems", &card, {680, 400, 100, 60}, "0", 36);
    button(w, name + "OK", &o, {520, 520, 200, 80}, "button", ui, "BoostOK", "Yes");
    button(w, name + "Cancel", &o, {760, 520, 200, 80}, "button", ui, "BoostCancel", "No");
    return o;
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

    // Boost decorations, shown by the boosts chosen for this level.
    ui->discoBall = hidden(image(w, "DiscoBall", nullptr, {640, 40, 70, 70}, "disco_ball")).ref();
    ui->tableLights = hidden(image(w, "TableLights", nullptr, {640, 330, 1200, 40}, "table_lights",
                                   {1, 0.9f, 0.3f, 0.6f}))
                          .ref();
    ui->stereoMusic = hidden(image(w, "StereoMusic", nullptr, {1120, 190, 90, 90}, "stereo")).ref();

    // Condition badges: the countdown or the customers still to come.
    GameObject& clock = image(w, "CountdownBadge", nullptr, {90, 50, 150, 70}, "clock", kBadge);
    ui->timer_Txt = label(w, "TimerText", &clock, {110, 50, 100, 60}, "0", 34);
    GameObject& people = image(w, "CustomersBadge", nullptr, {90, 50, 150, 70}, "customers", kBadge);
    ui->targetCustomers_Txt = label(w, "TargetCustomersText", &people, {110, 50, 100, 60}, "0", 34);
    ui->levelCondition = {clock.ref(), people.ref()};

    // Goal badges, the score against the target and the progress bar.
    ui->mainGoals = {image(w, "CoinsGoalBadge", nullptr, {230, 50, 70, 70}, "coin", kBadge).ref(),
                     image(w, "LikesGoalBadge", nullptr, {230, 50, 70, 70}, "like", kBadge).ref(),
                     image(w, "DishesGoalBadge", nullptr, {230, 50, 70, 70}, "dish", kBadge).ref()};
    ui->currentGoals_Txt = label(w, "CurrentGoalText", nullptr, {330, 35, 110, 40}, "0", 30);
    label(w, "GoalSlash", nullptr, {395, 35, 20, 40}, "/", 30);
    ui->targetGoals_Txt = label(w, "TargetGoalText", nullptr, {460, 35, 110, 40}, "0", 30);
    ui->progressSlider = slider(w, "ProgressSlider", nullptr, {395, 75, 260, 16});

    // Sub-goal badges: the rule that loses the level at once when broken.
    ui->subGoals = {image(w, "SubGoalNone", nullptr, {680, 50, 200, 60}, "subgoal_none", kBadge).ref(),
                    image(w, "SubGoalNoTrash", nullptr, {680, 50, 200, 60}, "subgoal_trash", kBadge).ref(),
                    image(w, "SubGoalNoCustomerLost", nullptr, {680, 50, 200, 60}, "subgoal_customer", kBadge).ref(),
                    image(w, "SubGoalNothingBurnt", nullptr, {680, 50, 200, 60}, "subgoal_burnt", kBadge).ref()};
    const char* const subGoalTexts[] = {"Free play", "No trash", "Lose nobody", "Burn nothing"};
    for (std::size_t i = 0; i < ui->subGoals.size(); ++i)
        label(w, ui->subGoals[i]->name + "Text", ui->subGoals[i].get(), {706, 50, 140, 50}, subGoalTexts[i], 24);

    button(w, "PauseButton", nullptr, {1220, 50, 80, 80}, "pause", uiRef, "PauseButton", "II");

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

    // The pause panel closes by its animation; the end of it resumes the game.
    GameObject& pause = panel(w, "PausePanel");
    auto* pauseAnim = pause.GetComponent<engine::Animator>();
    pauseAnim->states.push_back({"PausePanel_OUT", kPanelOpenSeconds, "PausePanel_IN",
                                 {{kPanelOpenSeconds, "PausePanel_OUT", {}}}});
    pause.AddComponent<GUIPanelsAnim>().mainUISystem = sys->GetComponentRef<TheMainUISystem>();
    image(w, "PauseCard", &pause, {640, 400, 520, 460}, "card", kCard);
    label(w, "PauseTitle", &pause, {640, 230, 400, 60}, "Paused", 44);
    ui->level_Txt = label(w, "LevelText", &pause, {640, 300, 400, 50}, "", 32);
    button(w, "ResumeButton", &pause, {640, 390, 280, 76}, "button", uiRef, "ResumeButton", "Resume");
    button(w, "PauseRetryButton", &pause, {640, 480, 280, 76}, "button", uiRef, retryMethod(scene), "Retry");
    button(w, "PauseMapButton", &pause, {640, 570, 280, 76}, "button", uiRef, "MapButton", "Map");
    ui->pausePanel = pause.ref();

    GameObject& won = panel(w, "GameOverWonPanel");
    image(w, "WonCard", &won, {640, 400, 560, 460}, "card", kCard);
    label(w, "WonTitle", &won, {640, 230, 500, 60}, "Level complete!", 44);
    label(w, "WonCoinsCaption", &won, {580, 330, 200, 50}, "Coins earned");
    ui->GOW_totalCoinsEarned = label(w, "WonCoinsText", &won, {740, 330, 120, 50}, "0", 36);
    button(w, "WonRetryButton", &won, {520, 520, 200, 80}, "button", uiRef, retryMethod(scene), "Retry");
    button(w, "WonMapButton", &won, {760, 520, 200, 80}, "button", uiRef, "MapButton", "Map");
    ui->gameoverWonPanel = won.ref();

    GameObject& lost = panel(w, "GameOverLostPanel");
    image(w, "LostCard", &lost, {640, 400, 600, 520}, "card", kCard);
    label(w, "LostTitle", &lost, {640, 190, 500, 60}, "Level failed", 44);
    ui->GOL_GoalIcon = {hidden(image(w, "LostCoinsIcon", &lost, {440, 270, 60, 60}, "coin")).ref(),
                        hidden(image(w, "LostLikesIcon", &lost, {440, 270, 60, 60}, "like")).ref(),
                        hidden(image(w, "LostDishesIcon", &lost, {440, 270, 60, 60}, "dish")).ref()};
    ui->GOL_currentGoalScore = label(w, "LostCurrentText", &lost, {560, 270, 120, 50}, "0", 34);
    label(w, "LostSlash", &lost, {625, 270, 20, 50}, "/", 34);
    ui->GOL_targetGoalScore = label(w, "LostTargetText", &lost, {690, 270, 120, 50}, "0", 34);
    ui->GOL_TickCross = {hidden(image(w, "LostTick", &lost, {800, 270, 60, 60}, "tick", {0.2f, 0.7f, 0.2f, 1})).ref(),
                         hidden(image(w, "LostCross", &lost, {800, 270, 60, 60}, "cross", {0.85f, 0.15f, 0.1f, 1}))
                             .ref()};
    ui->GOL_progressSlider = slider(w, "LostProgressSlider", &lost, {640, 320, 360, 18});
    ui->GOL_subGoals = {
        hidden(image(w, "LostTrashMark", &lost, {640, 380, 360, 44}, "broken_trash", {0.85f, 0.15f, 0.1f, 1})).ref(),
        hidden(image(w, "LostCustomerMark", &lost, {640, 380, 360, 44}, "broken_customer", {0.85f, 0.15f, 0.1f, 1}))
            .ref(),
        hidden(image(w, "LostBurntMark", &lost, {640, 380, 360, 44}, "broken_burnt", {0.85f, 0.15f, 0.1f, 1})).ref()};
    label(w, "LostCoinsCaption", &lost, {580, 440, 200, 50}, "Coins earned");
    ui->GOL_totalCoinsEarned = label(w, "LostCoinsText", &lost, {740, 440, 120, 50}, "0", 36);
    button(w, "LostRetryButton", &lost, {520, 570, 200, 80}, "button", uiRef, retryMethod(scene), "Retry");
    button(w, "LostMapButton", &lost, {760, 570, 200, 80}, "button", uiRef, "MapButton", "Map");
    ui->gameoverLostPanel = lost.ref();

    ui->gameoverBoostChancePanel = {offer(w, "MoreCustomersOffer", "3 more customers for 3 gems?", uiRef).ref(),
                                    offer(w, "MoreTimeOffer", "30 more seconds for 3 gems?", uiRef).ref()};
}

}  // namespace game
