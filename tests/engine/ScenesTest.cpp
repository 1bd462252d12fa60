// Scenes: registered by name and build index with a builder, loaded at the end of a frame,
// rebuilt from their set-up on reload, with handles into the old scene reading null.
#include <gtest/gtest.h>

#include "support/EngineKit.h"

using namespace engine;
using namespace enginetest;

namespace {

using Lines = std::vector<std::string>;

// Checks how World registers, builds, swaps and tears down scenes, mostly by comparing the
// lifecycle calls that Probes write to a shared Journal. A scene's builder runs inside
// LoadSceneNow, or at the end of the Step after a LoadScene request, and its objects wake only
// once the builder has returned. Handles taken before a load are then tested to see what survived.
// Looper adds an endless routine that counts frames, so that a test can see a load stop it.
class Looper : public Behaviour<Looper> {
public:
    // Set by the scene's builder, before the first frame, because Loop writes through it.
    int* ticks = nullptr;
    void Start() override { StartRoutine(Loop()); }

private:
    // It waits before it counts, so the frame that runs Start adds nothing: two Steps give one
    // tick. The loop has no exit of its own and ends only when its owner's scene goes.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            ++*ticks;
        }
    }
};

// Two scenes: "Menu" (index 0) and "Shop" (index 1), each building a few objects.
struct EngineSceneSwitch : ::testing::Test {
    World w;
    Journal j{&w};
    int menuBuilds = 0;
    int shopBuilds = 0;

    void SetUp() override {
        w.RegisterScene("Menu", 0, [this](World& world) {
            ++menuBuilds;
            GameObject& o = world.CreateObject("MenuPanel");
            o.tag = "Panel";
            o.AddComponent<Probe>(&j);
        });
        w.RegisterScene("Shop", 1, [this](World& world) {
            ++shopBuilds;
            GameObject& counter = world.CreateObject("Counter");
            counter.tag = "Counter";
            counter.AddComponent<Probe>(&j).value = 10;
            // A template does not wake with the scene and is not in objects(): after a load the
            // tests expect journal lines from Counter alone and an object count of 1.
            GameObject& templ = world.CreateTemplate("Customer");
            templ.AddComponent<Probe>(&j).value = 1;
        });
    }
};

TEST_F(EngineSceneSwitch, ScenesAreKnownByNameAndBuildIndex) {
    EXPECT_TRUE(w.HasScene("Menu"));
    EXPECT_TRUE(w.HasScene("Shop"));
    EXPECT_FALSE(w.HasScene("Pizza"));
    EXPECT_EQ(w.activeSceneName(), "");
    // Before the first load the name is empty and the index is -1, which no registered scene here
    // uses.
    EXPECT_EQ(w.activeSceneBuildIndex(), -1);
    EXPECT_TRUE(w.LoadSceneNow("Shop"));
    EXPECT_EQ(w.activeSceneName(), "Shop");
    EXPECT_EQ(w.activeSceneBuildIndex(), 1);
    EXPECT_FALSE(w.LoadSceneNow("Pizza"));
    EXPECT_EQ(w.activeSceneName(), "Shop");
    EXPECT_TRUE(w.log.Contains("Pizza"));
}

TEST_F(EngineSceneSwitch, LoadSceneTakesEffectAtTheEndOfTheFrame) {
    struct Case {
        const char* what;
        std::function<void(World&)> load;
    };
    const Case cases[] = {
        {"by name", [](World& world) { world.LoadScene("Shop"); }},
        {"by build index", [](World& world) { world.LoadScene(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.LoadSceneNow("Menu");
        // Drops the lines from entering Menu, and in the second round those from tearing down the
        // Shop of the first, so the full comparison below begins with this frame.
        j.Clear();
        bool stillMenu = false;
        // The request is made in the middle of a frame, and the state is read straight after it:
        // the old scene must still be whole then. The result goes to a local because the Probe is
        // destroyed before the checks run.
        w.Find("MenuPanel")->GetComponent<Probe>()->onUpdate = [&](Probe& self) {
            c.load(self.world());
            stillMenu = self.world().activeSceneName() == "Menu" && self.world().Find("MenuPanel") != nullptr;
        };
        w.Step(kFrame);
        EXPECT_TRUE(stillMenu);
        EXPECT_EQ(w.activeSceneName(), "Shop");
        EXPECT_EQ(w.Find("MenuPanel"), nullptr);
        ASSERT_NE(w.Find("Counter"), nullptr);
        // The new scene woke at the end of that frame and starts in the next one.
        EXPECT_EQ(j.lines, (Lines{"MenuPanel.Start", "MenuPanel.Update", "MenuPanel.OnDisable", "MenuPanel.OnDestroy",
                                  "Counter.Awake", "Counter.OnEnable"}));
        w.Step(kFrame);
        // The journal was not cleared after the swap, so this frame's calls are its last two
        // lines.
        const Lines next(j.lines.end() - 2, j.lines.end());
        EXPECT_EQ(next, (Lines{"Counter.Start", "Counter.Update"}));
    }
}

TEST_F(EngineSceneSwitch, AnUnknownSceneIsLoggedAndTheCurrentOneStays) {
    w.LoadSceneNow("Menu");
    GameObject* panel = w.Find("MenuPanel");
    w.LoadScene("Pizza");
    w.LoadScene(7);
    w.Step(kFrame);
    EXPECT_EQ(w.activeSceneName(), "Menu");
    // The same pointer, together with the single build below, shows that Menu was left alone and
    // not rebuilt.
    EXPECT_EQ(w.Find("MenuPanel"), panel);
    EXPECT_TRUE(w.log.Contains("Scene 'Pizza'"));
    EXPECT_TRUE(w.log.Contains("Scene build index 7"));
    EXPECT_EQ(menuBuilds, 1);
}

TEST_F(EngineSceneSwitch, ReloadingASceneStartsItFromItsSetUpAgain) {
    w.LoadSceneNow("Shop");
    GameObject* counter = w.Find("Counter");
    // Taken before the reload, since the raw counter pointer must not be used once its object is
    // destroyed.
    const ObjRef counterRef = counter->ref();
    counter->GetComponent<Probe>()->value = 99;
    counter->tag = "Changed";
    // The counter already reads 1 inside the first Update, so a single Step is enough to ask for
    // the reload and carry it out.
    w.Find("Counter")->GetComponent<Probe>()->onUpdate = [&](Probe& self) {
        if (self.updates == 1) self.world().LoadScene(self.world().activeSceneName());
    };
    w.Step(kFrame);
    EXPECT_EQ(shopBuilds, 2);
    EXPECT_FALSE(counterRef);
    // The old counter's tag was changed to "Changed", so a match on "Counter" can only be the
    // rebuilt object.
    GameObject* fresh = w.FindWithTag("Counter");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetComponent<Probe>()->value, 10);
    EXPECT_EQ(fresh->GetComponent<Probe>()->awakes, 1);
    EXPECT_EQ(w.FindWithTag("Changed"), nullptr);
    EXPECT_EQ(w.objects().size(), 1u);
    w.Step(kFrame);
    // The rebuilt object woke at the end of the previous Step; its Start waited for this one.
    EXPECT_EQ(fresh->GetComponent<Probe>()->starts, 1);
}

TEST(EngineScenes, ATemplateChangeLastsUntilTheSceneIsBuiltAgain) {
    World w;
    ObjRef templRef;
    w.RegisterScene("Shop", 1, [&](World& world) {
        GameObject& t = world.CreateTemplate("Customer");
        t.AddComponent<Probe>().value = 1;
        templRef = t.ref();
    });
    w.LoadSceneNow("Shop");
    templRef->GetComponent<Probe>()->value = 5;
    EXPECT_EQ(w.Instantiate(*templRef, {}).GetComponent<Probe>()->value, 5);
    // The builder overwrites templRef when the scene is built again, so the old handle has to be
    // copied first.
    const ObjRef oldTempl = templRef;
    w.LoadScene("Shop");
    w.Step(kFrame);
    EXPECT_FALSE(oldTempl);
    ASSERT_TRUE(templRef);
    EXPECT_EQ(w.Instantiate(*templRef, {}).GetComponent<Probe>()->value, 1);
}

TEST(EngineScenes, AwakeRunsAfterTheWholeSceneIsBuilt) {
    World w;
    GameObject* foundInAwake = nullptr;
    std::size_t objectsInAwake = 0;
    Probe* madeInAwake = nullptr;
    GameObject* templ = nullptr;
    Journal j{&w};
    w.RegisterScene("Shop", 0, [&](World& world) {
        // The first object's Awake looks for the last object by tag.
        GameObject& first = world.CreateObject("Controller");
        // Set before templ has a value. The handler holds templ by reference and runs only after
        // the build, when the template exists.
        first.AddComponent<Probe>(&j).onAwake = [&](Probe& self) {
            foundInAwake = self.world().FindWithTag("Seat");
            // Counted before the Instantiate below: Controller, Panel, the copy made while
            // building and Seat1 give 4. The template is left out.
            objectsInAwake = self.world().objects().size();
            madeInAwake = self.world().Instantiate(*templ, {}).GetComponent<Probe>();
        };
        templ = &world.CreateTemplate("Customer");
        templ->AddComponent<Probe>(&j);
        // Switched off and on again while building: still no Awake until the build is over.
        GameObject& panel = world.CreateObject("Panel");
        panel.AddComponent<Probe>(&j);
        panel.SetActive(false);
        panel.SetActive(true);
        // A copy made while building wakes with the scene.
        world.Instantiate(*templ, {});
        EXPECT_TRUE(j.lines.empty());
        GameObject& seat = world.CreateObject("Seat1");
        seat.tag = "Seat";
        seat.AddComponent<Probe>(&j);
    });
    w.LoadSceneNow("Shop");
    ASSERT_NE(foundInAwake, nullptr);
    EXPECT_EQ(foundInAwake->name, "Seat1");
    EXPECT_EQ(objectsInAwake, 4u);
    ASSERT_NE(madeInAwake, nullptr);
    // The copy was added while the scene was still waking its objects, and must not be woken again
    // by that pass.
    EXPECT_EQ(madeInAwake->awakes, 1);
    // In creation order; a copy made in an Awake wakes inside Instantiate.
    EXPECT_EQ(j.lines, (Lines{"Controller.Awake", "Customer(Clone).Awake", "Customer(Clone).OnEnable",
                              "Controller.OnEnable", "Panel.Awake", "Panel.OnEnable", "Customer(Clone).Awake",
                              "Customer(Clone).OnEnable", "Seat1.Awake", "Seat1.OnEnable"}));
}

TEST(EngineScenes, HandlesIntoTheOldSceneReadNullAfterALoad) {
    World w;
    static ObjRef currentStation;  // a static that names a scene object
    CompRef<Probe> probeRef;
    w.RegisterScene("A", 0, [&](World& world) {
        GameObject& s = world.CreateObject("Station");
        s.AddComponent<Probe>();
        currentStation = s.ref();
        probeRef = s.GetComponentRef<Probe>();
    });
    w.RegisterScene("B", 1, [](World& world) {
        // Several new objects with Probes may fill the places the old ones left, so a handle that
        // checked only its place could wrongly find something there.
        for (int i = 0; i < 5; ++i) world.CreateObject("Filler" + std::to_string(i)).AddComponent<Probe>();
    });
    w.LoadSceneNow("A");
    // A copy, because building scene A again stores a new handle in currentStation.
    const ObjRef old = currentStation;
    ASSERT_TRUE(old);
    w.LoadScene("B");
    w.Step(kFrame);
    EXPECT_FALSE(currentStation);
    EXPECT_EQ(currentStation.get(), nullptr);
    EXPECT_FALSE(probeRef);
    // Scene A again: a new station in a reused slot; the old handle stays null.
    w.LoadSceneNow("A");
    EXPECT_FALSE(old);
    EXPECT_TRUE(currentStation);
    EXPECT_FALSE(old == currentStation);
    // The static outlives this test's World, so it is emptied before that World goes.
    currentStation = {};
}

TEST(EngineScenes, ObjectsKeptAcrossLoadsSurviveWithTheirChildren) {
    World w;
    Journal j{&w};
    w.RegisterScene("A", 0, [&](World& world) {
        GameObject& music = world.CreateObject("Music");
        world.CreateObject("Track", &music).AddComponent<Probe>(&j);
        world.DontDestroyOnLoad(*music.transform.GetChild(0));  // marks the root
        world.CreateObject("Local").AddComponent<Probe>(&j);
    });
    w.RegisterScene("B", 1, [](World& world) { world.CreateObject("Other"); });
    w.LoadSceneNow("A");
    const ObjRef music = w.Find("Music")->ref();
    const ObjRef local = w.Find("Local")->ref();
    Steps(w, 2);
    w.LoadScene("B");
    w.Step(kFrame);
    EXPECT_TRUE(music);
    EXPECT_EQ(music->transform.childCount(), 1);
    EXPECT_FALSE(local);
    EXPECT_NE(w.Find("Track"), nullptr);
    EXPECT_NE(w.Find("Other"), nullptr);
    EXPECT_EQ(j.Count("Track.OnDestroy"), 0u);
    // Still one after the load: a kept object carries on and does not wake again with the new
    // scene.
    EXPECT_EQ(j.Count("Track.Awake"), 1u);
    w.Step(kFrame);
    // Two frames in A, the frame that ended with the load, and one in B: 2 + 1 + 1 = 4.
    EXPECT_EQ(j.Count("Track.Update"), 4u);
}

TEST(EngineScenes, ALoadEndsTheOldScenesRoutinesAndInvokes) {
    World w;
    Journal j{&w};
    int ticks = 0;
    w.RegisterScene("A", 0, [&](World& world) {
        GameObject& old = world.CreateObject("Old");
        old.AddComponent<Looper>().ticks = &ticks;
        Probe& p = old.AddComponent<Probe>(&j);
        p.methods["Ping"] = [](Probe&, const Arg&) {};
        p.onStart = [](Probe& self) {
            // Both are still pending when the load comes, one repeating every frame and one a
            // second away, so the load has to drop both kinds.
            self.InvokeRepeating("Ping", 0, kFrame);
            self.Invoke("Ping", 1);
        };
    });
    w.RegisterScene("B", 1, [](World&) {});
    w.LoadSceneNow("A");
    Steps(w, 2);
    EXPECT_EQ(j.Count("Old.Ping"), 1u);  // the invoke made in frame 1's Start runs in frame 2
    EXPECT_EQ(ticks, 1);
    // Looper's routine alone; the pending invokes are not counted as routines.
    EXPECT_EQ(w.routineCount(), 1u);
    w.LoadScene("B");
    // The swap comes at the end of the first of these 40 Steps, so the old scene still gets one
    // more Ping and one more tick, from 1 to 2 each. The other 39 must add none.
    Steps(w, 40);
    EXPECT_EQ(j.Count("Old.Ping"), 2u);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(w.routineCount(), 0u);
}

}  // namespace
