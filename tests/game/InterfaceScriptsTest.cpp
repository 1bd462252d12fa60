/*
 * Drives the interface scripts for panels, bars, life bars and the typewriter in small worlds
 * built in code. For the entrance scripts, Kit lays out the pieces, a trigger starts the script
 * and Recorder turns every change into a timed line, which is compared with the expected list. The
 * other tests call the dispatch methods by name or step frames and read phases, cutoffs or text
 * directly. The clock is simulated and the game time is often frozen, because these scripts must
 * run on unscaled time.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/headless/Driver.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Text.h"
#include "game/interface/AchievmentsHandlerAnimation.h"
#include "game/interface/BarMoves.h"
#include "game/interface/DemoScene.h"
#include "game/interface/ExitUIAnimation.h"
#include "game/interface/LevelCompleteUIAnimation.h"
#include "game/interface/LifeBars.h"
#include "game/interface/ObjectiveAnimationHandler.h"
#include "game/interface/Typewriter.h"
#include "support/EngineKit.h"

namespace {

using engine::AnimatedElement;
using engine::GameObject;
using engine::World;
using game::ElementRef;
using Phase = AnimatedElement::Phase;

// Lays out interface pieces for one script inside a scene being built.
struct Kit {
    World& w;

    // Builds an element with a plain entrance from the left at scale 1, so any other setting seen
    // later was made by the script under test. With startsOut false the element is already in
    // place, which the cases that move things out need.
    ElementRef element(const std::string& name, GameObject* parent = nullptr, bool startsOut = true) {
        GameObject& o = w.CreateObject(name, parent);
        o.AddComponent<engine::RectTransform>(640, 400, 200, 100);
        auto& a = o.AddComponent<AnimatedElement>();
        a.entrance = {engine::MoveFrom::Left, 1, engine::Easing::Linear, 0.3f};
        a.startsOut = startsOut;
        // The element moves alone by default, so "with children" in a recorded line can only come
        // from the script.
        a.scope = engine::MoveScope::Alone;
        return o.GetComponentRef<AnimatedElement>();
    }
    // Objects start inactive unless told otherwise, so that switching one on can serve as the
    // trigger of a case.
    GameObject& object(const std::string& name, bool active = false, GameObject* parent = nullptr) {
        GameObject& o = w.CreateObject(name, parent);
        o.SetActive(active);
        return o;
    }
};

// Writes down, with the unscaled seconds since the trigger, each move an element starts, each
// change of its entrance settings and each object shown or hidden.
class Recorder {
public:
    // The first look only takes the starting state and writes nothing; without it, everything
    // already visible would be recorded as just shown. Times count from here in unscaled seconds,
    // since game time stands still in these runs.
    explicit Recorder(const World& w) : w_(w), t0_(w.time.unscaledTime) { Look(false); }

    void Restart() { t0_ = w_.time.unscaledTime; }
    void Look(bool write = true) {
        // Changes found in the same look are written in the order of the world's object list. The
        // expected lists rely on this where several lines share one time.
        for (const GameObject* o : w_.objects()) {
            if (const auto* a = o->GetComponent<AnimatedElement>()) {
                const Phase p = a->phase();
                // Only the start of a move is written. Reaching the end changes the phase too, but
                // leaves no line.
                if (write && p != phases_[o] && (p == Phase::MovingIn || p == Phase::MovingOut))
                    add(o->name + (p == Phase::MovingIn ? " in" : " out") +
                        (a->carriesChildren() ? " with children" : ""));
                phases_[o] = p;
                const std::string s = settings(*a);
                if (write && s != settings_[o]) add(o->name + " entrance " + s);
                settings_[o] = s;
            }
            // Looks at the object's own switch, so the children of a hidden panel are not reported
            // as hidden along with it.
            const bool shown = o->activeSelf();
            if (write && shown != shown_[o]) add(o->name + (shown ? " shown" : " hidden"));
            shown_[o] = shown;
        }
    }
    std::vector<std::string> lines;

private:
    static std::string settings(const AnimatedElement& a) {
        // Indexed by the direction's enum value, so the order of the names must match the order of
        // engine::MoveFrom.
        static const char* const from[] = {"none", "left", "right", "top", "bottom"};
        char s[64];
        std::snprintf(s, sizeof s, "from %s at %.1f", from[static_cast<int>(a.entrance.direction)], a.entrance.scale);
        return s;
    }
    void add(const std::string& what) {
        char t[16];
        // Two decimals match the 10 ms frames: a move that starts after forty frames is written as
        // "0.40 Bg in".
        std::snprintf(t, sizeof t, "%.2f ", w_.time.unscaledTime - t0_);
        lines.push_back(t + what);
    }
    const World& w_;
    double t0_;
    std::map<const GameObject*, Phase> phases_;
    std::map<const GameObject*, std::string> settings_;
    std::map<const GameObject*, bool> shown_;
};

// Frames of 10 ms, so each wait of the scripts falls on a frame.
constexpr float kFineFrame = 0.01f;

struct EntranceCase {
    // Runs while the scene is being built and returns a second function, which is called only
    // after the scene has loaded.
    const char* what;
    // Lays out the script's scene and returns what sets it going.
    std::function<std::function<void()>(Kit&)> build;
    std::vector<std::string> expected;
};

// Plays one case in a world of its own, so no object, timer or setting carries over to the next
// one.
std::vector<std::string> runCase(const EntranceCase& c) {
    World w;
    w.realClock = false;
    std::function<void()> trigger;
    enginetest::LoadBuilt(w, [&](World& world) {
        Kit kit{world};
        trigger = c.build(kit);
    });
    w.time.timeScale = 0;  // the game is frozen: the interface moves all the same
    // Created after the load and before the trigger, so the baseline is the finished scene and the
    // trigger's own effects count as changes.
    Recorder r(w);
    trigger();
    // A look before any frame has passed: whatever the trigger does at once appears at 0.00.
    r.Look();
    // 300 frames of 10 ms make 3 s, which outlasts the latest expected line, the achievement
    // effect at 2.50.
    for (int i = 0; i < 300; ++i) {
        w.Step(kFineFrame);
        r.Look();
    }
    return r.lines;
}

// Keeps copies of the two names but only a reference to the world, and looks the object up when
// called. The object therefore has to be active and findable by then.
std::function<void()> callByName(World& w, const std::string& object, const std::string& method) {
    return [&w, object, method] { w.CallMethod(*w.Find(object), method); };
}

std::function<void()> enable(GameObject& panel) {
    return [&panel] { panel.SetActive(true); };
}

// The panel starts inactive and its script runs once it is enabled. animValue picks the entrance:
// with 1 the pieces keep their settings, with 2 the script first changes them, for example the
// gift to come from the top at half size, and with 3 nothing moves.
GameObject& achievementPanel(Kit& k, int animValue) {
    GameObject& panel = k.object("Achievement");
    auto& a = panel.AddComponent<game::AchievmentsHandlerAnimation>();
    a.anim_value = animValue;
    a.bg = k.element("Bg", &panel);
    a.gift = k.element("Gift", &panel);
    a.effect = k.object("Effect", false, &panel).ref();
    a.ach_Panel = panel.ref();
    return panel;
}

// A value of 1 plays the full sequence and 0 leaves the panel still. The card and its lines come
// first at 0.20, then the titles at 0.30, all four buttons together at 0.40 and the two bursts
// around 2 s.
GameObject& levelCompletePanel(Kit& k, int value) {
    GameObject& panel = k.object("Won");
    auto& a = panel.AddComponent<game::LevelCompleteUIAnimation>();
    a.animation_value = value;
    a.LvlPanel = panel.ref();
    a.LevelCompletePanel = k.element("Card", &panel);
    a.lines = {k.element("Line0", &panel), k.element("Line1", &panel)};
    a.Lvltitle = k.object("LevelTitle", false, &panel).ref();
    a.title = k.element("Title", &panel);
    for (int i = 0; i < 4; ++i) a.btns.push_back(k.element("Button" + std::to_string(i), &panel));
    a.particles = {k.object("Burst0", false, &panel).ref(), k.object("Burst1", false, &panel).ref()};
    return panel;
}

GameObject& objectivePanel(Kit& k, int count) {
    GameObject& panel = k.object("Objective");
    auto& a = panel.AddComponent<game::ObjectiveAnimationHandler>();
    a.AnimationCount = count;
    a.bg = k.element("Bg", &panel);
    a.text = {k.element("Text0", &panel), k.element("Text1", &panel)};
    // The two descriptions start in opposite states so that both changes of the second entrance
    // leave a line: Desc0 is hidden at once and Desc1 is shown together with the second text at
    // 1.30.
    a.desc = {k.object("Desc0", true, &panel).ref(), k.object("Desc1", false, &panel).ref()};
    a.obj_panel = panel.ref();
    return panel;
}

TEST(InterfaceEntrances, EachScriptMovesItsElementsInOrderAndOnTime) {
    const std::vector<EntranceCase> cases = {
        {"exit dialog",
         [](Kit& k) {
             // Active from the start, because this script is set going by a method call and not by
             // being enabled.
             auto& s = k.object("Exit", true).AddComponent<game::ExitUIAnimation>();
             s.bg = k.element("Bg");
             s.title = k.element("Title");
             s.image = k.element("Image");
             s.topgames = k.element("TopGames");
             s.buttons = {k.element("Yes"), k.element("No")};
             return callByName(k.w, "Exit", "callExitUi");
         },
         {"0.20 Bg in with children", "0.40 Title in", "0.50 Image in with children",
          "0.50 TopGames in with children", "0.63 Yes in", "0.63 No in"}},
        {"exit dialog reset",
         [](Kit& k) {
             // The elements start in place, since a reset of elements that are already out would
             // show no movement. All of them must leave at 0.00, without the staggered waits of
             // the entrance.
             auto& s = k.object("Exit", true).AddComponent<game::ExitUIAnimation>();
             s.bg = k.element("Bg", nullptr, false);
             s.title = k.element("Title", nullptr, false);
             s.image = k.element("Image", nullptr, false);
             s.topgames = k.element("TopGames", nullptr, false);
             s.buttons = {k.element("Yes", nullptr, false), k.element("No", nullptr, false)};
             return callByName(k.w, "Exit", "Reset");
         },
         {"0.00 Bg out with children", "0.00 Title out", "0.00 Image out with children",
          "0.00 TopGames out with children", "0.00 Yes out", "0.00 No out"}},
        {"achievement, first entrance", [](Kit& k) { return enable(achievementPanel(k, 1)); },
         {"0.00 Achievement shown", "0.40 Bg in", "0.50 Gift in", "2.50 Effect shown"}},
        {"achievement, second entrance", [](Kit& k) { return enable(achievementPanel(k, 2)); },
         {"0.00 Achievement shown", "0.00 Bg entrance from none at 0.2", "0.00 Gift entrance from top at 0.5",
          "0.40 Bg in", "0.70 Gift in", "1.20 Effect shown"}},
        {"achievement, no entrance", [](Kit& k) { return enable(achievementPanel(k, 3)); },
         {"0.00 Achievement shown"}},
        {"level complete", [](Kit& k) { return enable(levelCompletePanel(k, 1)); },
         {"0.00 Won shown", "0.20 Card in", "0.20 Line0 in", "0.20 Line1 in", "0.30 LevelTitle shown",
          "0.30 Title in", "0.40 Button0 in", "0.40 Button1 in", "0.40 Button2 in", "0.40 Button3 in",
          "1.90 Burst0 shown", "2.01 Burst1 shown"}},
        {"level complete, no entrance", [](Kit& k) { return enable(levelCompletePanel(k, 0)); },
         {"0.00 Won shown"}},
        {"objective, first entrance", [](Kit& k) { return enable(objectivePanel(k, 1)); },
         {"0.00 Objective shown", "0.10 Bg in", "0.60 Text0 in", "1.60 Text1 in"}},
        {"objective, second entrance", [](Kit& k) { return enable(objectivePanel(k, 2)); },
         {"0.00 Objective shown", "0.00 Bg entrance from top at 1.0", "0.00 Desc0 hidden", "0.50 Bg in",
          "0.50 Text0 entrance from right at 1.0", "1.00 Text0 in", "1.30 Text1 in", "1.30 Desc1 shown"}},
        {"objective, no entrance", [](Kit& k) { return enable(objectivePanel(k, 0)); },
         {"0.00 Objective shown"}},
        {"main menu bars in",
         [](Kit& k) {
             // Three bars here and two in the case below: the script has to go through however
             // many the list holds.
             auto& s = k.object("Menu", true).AddComponent<game::MainMenuAnimationController>();
             s.Menu_panels = {k.element("Bar0"), k.element("Bar1"), k.element("Bar2")};
             return callByName(k.w, "Menu", "loadMenu_Bars");
         },
         {"0.00 Bar0 in with children", "0.00 Bar1 in with children", "0.00 Bar2 in with children"}},
        {"main menu bars out",
         [](Kit& k) {
             auto& s = k.object("Menu", true).AddComponent<game::MainMenuAnimationController>();
             s.Menu_panels = {k.element("Bar0", nullptr, false), k.element("Bar1", nullptr, false)};
             return callByName(k.w, "Menu", "ResetMenu_Bars");
         },
         {"0.00 Bar0 out with children", "0.00 Bar1 out with children"}},
        {"level description in",
         [](Kit& k) {
             k.object("Levels", true).AddComponent<game::LevelSelectionAnimation>().desc_panel = k.element("Desc");
             return callByName(k.w, "Levels", "Calling_DescPanel");
         },
         {"0.00 Desc in with children"}},
        {"level description out",
         [](Kit& k) {
             k.object("Levels", true).AddComponent<game::LevelSelectionAnimation>().desc_panel =
                 k.element("Desc", nullptr, false);
             return callByName(k.w, "Levels", "resetDescPanel");
         },
         {"0.00 Desc out with children"}},
        {"store bar in",
         [](Kit& k) {
             k.object("Store", true).AddComponent<game::StoreAnimationController>().Store_bar = k.element("Bar");
             return callByName(k.w, "Store", "CallStore_Bar");
         },
         {"0.00 Bar in with children"}},
        {"store bar out",
         [](Kit& k) {
             k.object("Store", true).AddComponent<game::StoreAnimationController>().Store_bar =
                 k.element("Bar", nullptr, false);
             return callByName(k.w, "Store", "ResetStoreAnim");
         },
         {"0.00 Bar out with children"}},
    };
    // A mismatch prints both lists of lines, and `what` tells which script and entrance they
    // belong to.
    for (const EntranceCase& c : cases) EXPECT_EQ(runCase(c), c.expected) << c.what;
}

TEST(InterfaceEntrances, ClosingAndHidingPanels) {
    World w;
    w.realClock = false;
    GameObject *won = nullptr, *achievement = nullptr, *objective = nullptr;
    enginetest::LoadBuilt(w, [&](World& world) {
        Kit k{world};
        won = &levelCompletePanel(k, 1);
        // Only this panel gets an Animator. Closing it must also switch that component off, which
        // is checked after the loop.
        won->AddComponent<engine::Animator>();
        achievement = &achievementPanel(k, 1);
        objective = &objectivePanel(k, 1);
    });
    for (GameObject* panel : {won, achievement, objective}) {
        panel->SetActive(true);
        // A few frames first, so that each panel is closed while its entrance sequence is still
        // running.
        enginetest::Steps(w, 3);
        EXPECT_TRUE(w.CallMethod(*panel, "OnCrossClick"));
        EXPECT_FALSE(panel->activeSelf()) << panel->name;
    }
    EXPECT_FALSE(won->GetComponent<engine::Animator>()->enabled) << "hidden, its own opening is switched off";

    // The exit dialog closed midway: what had not come in yet stays out.
    GameObject* exit = nullptr;
    enginetest::LoadBuilt(w, [&](World& world) {
        Kit k{world};
        auto& s = k.object("Exit", true).AddComponent<game::ExitUIAnimation>();
        s.bg = k.element("Bg");
        // The title, the image and the top games are left unset on purpose: the script must pass
        // over references the scene did not fill in.
        s.buttons = {k.element("Yes"), k.element("No")};
        exit = &s.gameObject();
    }, "Exit", 1);
    w.CallMethod(*exit, "callExitUi");
    // This point has to fall after 0.20 s, when the background starts to move, and before 0.63 s,
    // when the buttons would follow.
    enginetest::Steps(w, 9);  // the background is on its way
    w.CallMethod(*exit, "Reset");
    // Long enough for the buttons' turn to come round. If Reset did not cancel the waiting
    // sequence, they would slide in during these frames and end up in place.
    enginetest::Steps(w, 60);
    for (const char* name : {"Bg", "Yes", "No"})
        EXPECT_EQ(w.Find(name)->GetComponent<AnimatedElement>()->phase(), Phase::Out) << name;
}

// The four bars of the showcase, as the letters give them: O out, I in, > moving in, < moving out.
std::string barPhases(const std::vector<ElementRef>& bars) {
    std::string s;
    for (const ElementRef& b : bars) {
        if (!b) {
            s += '-';
            continue;
        }
        // Indexed by the phase's enum value, so the letters must stay in the order out, moving in,
        // in, moving out.
        const char letter[] = {'O', '>', 'I', '<'};
        s += letter[static_cast<int>(b->phase())];
    }
    return s;
}

TEST(InterfaceDispatchers, TheShowcaseBarsAnswerEachActionAndIgnoreOthers) {
    // Opening one side bar closes the other: "left" turns OIOO into "><OO", with the left bar
    // coming in while the right one leaves. Action names are matched exactly, so "Left" and the
    // empty action change nothing.
    struct Case {
        const char* action;
        const char* before;  // left, right, settings, menu
        const char* after;
    } cases[] = {
        {"left", "OIOO", "><OO"},         {"right", "IOOO", "<>OO"}, {"down", "OOOO", "OO>O"},
        {"closeSetting", "OOIO", "OO<O"}, {"up", "OOOO", "OOO>"},    {"Left", "OIOO", "OIOO"},
        {"", "IOIO", "IOIO"},
    };
    for (const Case& c : cases) {
        World w;
        w.realClock = false;
        game::DemoSceneScript* script = nullptr;
        std::vector<ElementRef> bars;
        enginetest::LoadBuilt(w, [&](World& world) {
            Kit k{world};
            const char* const names[] = {"LeftBar", "RightBar", "SettingBar", "MenuBar"};
            // Each bar's starting place is read from the case's own string, and the check after
            // the load confirms that the layout took effect.
            for (int i = 0; i < 4; ++i) bars.push_back(k.element(names[i], nullptr, c.before[i] == 'O'));
            script = &k.object("Demo", true).AddComponent<game::DemoSceneScript>();
            script->leftbar = bars[0], script->rightbar = bars[1];
            script->settingBar = bars[2], script->menuBar = bars[3];
        });
        ASSERT_EQ(barPhases(bars), c.before) << c.action;
        EXPECT_TRUE(w.CallMethod(script->gameObject(), "OnButtonClick", std::string(c.action)));
        // No frame is stepped between the call and this check: the phase has to change within the
        // call itself.
        EXPECT_EQ(barPhases(bars), c.after) << c.action;
        for (const ElementRef& b : bars)
            if (b->phase() == Phase::MovingIn || b->phase() == Phase::MovingOut) {
                EXPECT_TRUE(b->carriesChildren()) << c.action;
            }
        // a bar the scene left out is skipped
        script->rightbar = {};
        script->OnButtonClick("right");
        // Neither an unknown action nor a missing bar may leave a line in the log.
        EXPECT_TRUE(w.log.lines().empty()) << c.action;
    }
}

TEST(InterfaceDispatchers, TheShowcasePanelsShowByActionAndReplayTheirCreation) {
    struct Case {
        const char* action;
        // One digit for each panel, 1 when it is switched on, so "010" means that only the
        // objective shows.
        const char* shown;  // LevelComplete, objective, gift
        int replays;
    } cases[] = {
        {"LevelComplete", "100", 1}, {"objective", "010", 0}, {"gift", "001", 0}, {"Gift", "000", 0}, {"", "000", 0},
    };
    for (const Case& c : cases) {
        World w;
        w.realClock = false;
        enginetest::Journal journal(&w);
        game::DemoSceneAnimations* script = nullptr;
        enginetest::Probe* creation = nullptr;
        enginetest::LoadBuilt(w, [&](World& world) {
            Kit k{world};
            GameObject& complete = k.object("LevelComplete");
            creation = &complete.AddComponent<enginetest::Probe>(&journal);
            // Counts how often the panel's Start is called. Only the "LevelComplete" action may
            // cause a call; the other two panels are just switched on.
            creation->methods["Start"] = [](enginetest::Probe& p, const engine::Arg&) { ++p.value; };
            script = &k.object("Demo", true).AddComponent<game::DemoSceneAnimations>();
            script->LevelComplete = complete.ref();
            script->objective = k.object("Objective").ref();
            script->gift = k.object("Gift").ref();
        });
        w.CallMethod(script->gameObject(), "OnButtonClick", std::string(c.action));
        std::string shown;
        for (const engine::ObjRef& o : {script->LevelComplete, script->objective, script->gift})
            shown += o->activeSelf() ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << c.action;
        EXPECT_EQ(creation->value, c.replays) << c.action;
    }

    // Nobody there to answer the replay, or no panel at all: no log line, nothing breaks.
    World w;
    game::DemoSceneAnimations* script = nullptr;
    enginetest::LoadBuilt(w, [&](World& world) {
        GameObject& complete = world.CreateObject("LevelComplete");
        complete.SetActive(false);
        script = &world.CreateObject("Demo").AddComponent<game::DemoSceneAnimations>();
        script->LevelComplete = complete.ref();
    });
    // This panel has no component that answers Start, so it must still be shown, without a
    // complaint in the log.
    script->OnButtonClick("LevelComplete");
    EXPECT_TRUE(script->LevelComplete->activeSelf());
    script->LevelComplete = {};
    script->OnButtonClick("LevelComplete");
    // The objective was never set in this scene, which covers an empty reference on a second
    // action as well.
    script->OnButtonClick("objective");
    EXPECT_TRUE(w.log.lines().empty());
}

class InterfaceBars : public ::testing::Test {
protected:
    InterfaceBars() {
        world.realClock = false;
        enginetest::LoadBuilt(world, [this](World& w) {
            GameObject& a = w.CreateObject("LifeBar01");
            lifeRenderer = &a.AddComponent<engine::MeshRenderer>();
            life = &a.AddComponent<game::lifeBar_01>();
            GameObject& b = w.CreateObject("PointerBar");
            pointerRenderer = &b.AddComponent<engine::SpriteRenderer>();
            // The two scripts have similar names but different inputs: lifeBar_01 above follows
            // its own `value`, while this one follows the pointer.
            b.AddComponent<game::LifeBar>();
        });
    }
    World world;
    game::lifeBar_01* life = nullptr;
    engine::MeshRenderer* lifeRenderer = nullptr;
    engine::SpriteRenderer* pointerRenderer = nullptr;
};

TEST_F(InterfaceBars, TheValueBarEmptiesByHalfway) {
    // The pairs follow 1 - 2 * value, held between 0 and 1. A value of 0.25 gives 0.5, while 1
    // would give -1 and is held at 0, and -0.5 would give 2 and is held at 1.
    const std::pair<float, float> cases[] = {{0, 1}, {0.25f, 0.5f}, {0.5f, 0}, {1, 0}, {-0.5f, 1}};
    for (const auto& [value, cutoff] : cases) {
        life->value = value;
        world.Step(enginetest::kFrame);
        EXPECT_FLOAT_EQ(lifeRenderer->material.GetFloat("_Cutoff"), cutoff) << value;
    }
}

TEST_F(InterfaceBars, ThePointerBarFollowsThePointerAcrossTheScreenAndKeepsItsPlaceBetweenTaps) {
    // The cutoff is the tap's x divided by the screen width, with 1 as the upper limit: 320 of
    // 1280 gives 0.25, and 1500 of 1280 is past the edge and gives 1. Two widths are used so that
    // a fixed width in the script would be noticed.
    struct Case {
        int screenWidth;
        float x, cutoff;
    } cases[] = {{1280, 0, 0},       {1280, 1280, 1},   {1280, 320, 0.25f},
                 {1920, 1920, 1},    {1920, 960, 0.5f}, {1280, 1500, 1}};
    for (const Case& c : cases) {
        world.screen.width = c.screenWidth;
        engine::QueueTapAt(world, c.x, 10);
        world.Step(enginetest::kFrame);
        // Frames without a tap must leave the cutoff alone, so the bar does not fall back when the
        // finger is lifted.
        enginetest::Steps(world, 3);  // no tap since
        EXPECT_FLOAT_EQ(pointerRenderer->material.GetFloat("_Cutoff"), c.cutoff) << c.x << " of " << c.screenWidth;
    }
}

class Typewriter : public ::testing::Test {
protected:
    // A label that types `text` once it is enabled; the typing starts as the test enables it.
    void label(const std::string& text) {
        world.realClock = false;
        enginetest::LoadBuilt(world, [&](World& w) {
            GameObject& o = w.CreateObject("Greeting");
            // Inactive while it is being built, so the script cannot begin before its text is in
            // place and the test has its pointer to the writer.
            o.SetActive(false);
            o.AddComponent<engine::RectTransform>(640, 400, 600, 60);
            o.AddComponent<engine::Text>().text = text;
            writer = &o.AddComponent<game::typewriter>();
        });
        writer->gameObject().SetActive(true);
    }
    const std::string& shown() const { return writer->txt->text; }
    // Turns seconds into 10 ms frames. The added 0.5 rounds to the nearest frame, since a product
    // such as 0.29 * 100 comes out slightly below 29 and would lose a frame when cut off.
    void seconds(double s) { enginetest::Steps(world, static_cast<int>(s * 100 + 0.5), kFineFrame); }

    World world;
    game::typewriter* writer = nullptr;
};

TEST_F(Typewriter, TypesALetterEveryTenthOfASecond) {
    label("Hello");
    world.time.timeScale = 0;  // a greeting types on over a frozen game
    // The first letter appears as the label is enabled, with no wait before it.
    EXPECT_EQ(shown(), "H");
    EXPECT_EQ(writer->story, "Hello");
    std::vector<std::string> seen;
    // Looks twice in each tenth of a second, once just before the next letter is due and once when
    // it is. At 0.09 s the label still reads "H", at 0.10 s "He". The last letter comes at 0.40 s,
    // and one more wait brings the end of typing to 0.50 s.
    for (int tenth = 1; tenth <= 5; ++tenth) {
        seconds(0.09);
        seen.push_back(shown());
        seconds(0.01);
        seen.push_back(shown());
    }
    const std::vector<std::string> expected = {"H",    "He",   "He",    "Hel",   "Hel",
                                               "Hell", "Hell", "Hello", "Hello", "Hello"};
    EXPECT_EQ(seen, expected) << "complete 0.4 s after it starts";
    EXPECT_FALSE(writer->typing()) << "it ends after the wait that follows the last letter";
}

TEST_F(Typewriter, AnEmptyLabelTypesNothingAndEndsAtOnce) {
    label("");
    EXPECT_EQ(shown(), "");
    // Typing has to be over without a single frame, as there is no letter to wait for.
    EXPECT_FALSE(writer->typing());
    seconds(0.3);
    EXPECT_EQ(shown(), "");
}

TEST_F(Typewriter, HiddenMidwayItKeepsWhatItTypedAndTypesThatWhenShownAgain) {
    label("Welcome");
    // Letters come at 0, 0.1 and 0.2 s, so three are out at 0.25 s and the fourth is still to
    // come.
    seconds(0.25);
    EXPECT_EQ(shown(), "Wel");
    writer->gameObject().SetActive(false);
    seconds(0.5);
    EXPECT_EQ(shown(), "Wel") << "hidden, the typing stops";
    writer->gameObject().SetActive(true);
    // On each enabling the script takes its story from whatever the label holds at that moment.
    // The rest of "Welcome" is therefore lost, and the second run types only "Wel".
    EXPECT_EQ(writer->story, "Wel");
    EXPECT_EQ(shown(), "W");
    seconds(0.2);
    EXPECT_EQ(shown(), "Wel");
    // Well past the time a fourth letter would need, to show that typing does not pick up the old
    // text again.
    seconds(0.5);
    EXPECT_EQ(shown(), "Wel");
}

TEST_F(Typewriter, ALetterOfSeveralBytesIsTypedWhole) {
    label("Café!");
    // Four letters are due by 0.3 s. The last of them takes two bytes in UTF-8, so typing byte by
    // byte would show only half of it here, which is not valid text.
    seconds(0.3);
    EXPECT_EQ(shown(), "Café");
    seconds(0.1);
    EXPECT_EQ(shown(), "Café!");
}

}  // namespace
