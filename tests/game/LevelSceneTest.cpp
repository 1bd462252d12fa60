/*
 * Loads the restaurant scenes into an engine world, steps them frame by frame and checks the state
 * the level controller reaches: camera size, customer spawning, seats, the choice of receiver,
 * lollipops and passing cars. A callback given to load edits the controller's data, and the log
 * checks right after loading show that set-up works on the edited data. Tests that need another
 * screen or other stored preferences build a fresh world for each case. Timings assume 30 frames a
 * second.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Text.h"
#include "game/customers/TheCustomerController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"
#include "support/SceneFixture.h"

using game::TheCustomerController;
using game::TheGameController;

namespace {

class LevelScene : public SceneFixture {
protected:
    // These play burger level 1 without its walkthrough, which would freeze the game.
    LevelScene() { world.prefs.SetString("GameTutorial", "Done"); }
    // Dereferences the lookup directly, so a scene must be loaded before this is called.
    TheGameController& controller() { return *findTagged<TheGameController>("GameController"); }

    // Walks every object in the world, so it also finds customers made by fakeCustomer, which the
    // controller's currentCustomers list does not gain from that helper.
    std::vector<TheCustomerController*> present() {
        std::vector<TheCustomerController*> out;
        for (engine::GameObject* o : world.objects())
            if (auto* c = o->GetComponent<TheCustomerController>()) out.push_back(c);
        return out;
    }

    // A customer object made at run time, with its fields set by the test.
    TheCustomerController& fakeCustomer(const std::string& name, bool seated, float patience, bool served = false) {
        engine::GameObject& o = world.CreateObject(name);
        auto& c = o.AddComponent<TheCustomerController>();
        c.StopAllRoutines();  // keep it where the test puts it
        c.isOnSeat = seated;
        c.currentcustomerWaitingTime = patience;
        c.isCustomerGetProduct = served;
        return c;
    }
};

TEST_F(LevelScene, CameraSizeFollowsTheScreenShape) {
    // Width over height picks the size in bands. 500x300 gives 1.67 and still gets 5.5 like
    // 1280x800 at 1.6, while 1700x1000 gives 1.7 and keeps the scene's 5. At 1.5 the size is 6,
    // and at 1.33 or below it is 7.
    struct Case {
        int w, h;
        float size;
    };
    // The scene's own size is 5.
    const Case cases[] = {{1280, 800, 5.5f}, {500, 300, 5.5f}, {1700, 1000, 5.0f}, {1500, 1000, 6.0f},
                          {1200, 900, 7.0f}, {1200, 1000, 7.0f}, {1920, 1080, 5.0f}, {2000, 1000, 5.0f}};
    for (const Case& c : cases) {
        engine::World w;
        // The screen is set before loading because the size is checked without stepping a single
        // frame.
        w.screen = {c.w, c.h};
        w.RegisterScene("BurgerGame", 0, game::BuildBurgerGame);
        ASSERT_TRUE(w.LoadSceneNow("BurgerGame"));
        EXPECT_FLOAT_EQ(engine::Camera::main(w)->orthographicSize, c.size) << c.w << "x" << c.h;
    }
}

TEST_F(LevelScene, SetUpLogsRatioAndTiming) {
    load("BurgerGame");
    // The lines are checked by position, so set-up may log nothing ahead of these two.
    ASSERT_GE(world.log.lines().size(), 2u);
    EXPECT_EQ(world.log.lines()[0], "1.6");
    EXPECT_EQ(world.log.lines()[1], "UnlockDonutProducts: 0 _ 00:00:00.0000000");
}

TEST_F(LevelScene, RateUsCountsLevelStartsUnlessTheRatingPanelParkedIt) {
    struct Case {
        bool stored;
        int before, after;
    };
    // A missing value and a stored 0 differ: the first becomes 1, the second stays 0. Positive
    // counts go up by one, and -1 is left alone.
    for (const Case c : {Case{false, 0, 1}, Case{true, 1, 2}, Case{true, 4, 5}, Case{true, 0, 0}, Case{true, -1, -1}}) {
        engine::World w;
        w.realClock = false;
        if (c.stored) w.prefs.SetInt("RateUs", c.before);
        w.RegisterScene("DonutGame", 0, game::BuildDonutGame);
        ASSERT_TRUE(w.LoadSceneNow("DonutGame"));
        w.Step(kFrame);
        // The fallback 12345 matches no case, so a key that was never written fails the check.
        EXPECT_EQ(w.prefs.GetInt("RateUs", 12345), c.after) << c.before;
    }
}

TEST_F(LevelScene, FirstCustomerAfterOneSecondThenOneEveryDelay) {
    load("BurgerGame");
    frames(31);  // the start sequence's one-second wait ends in frame 31
    EXPECT_TRUE(present().empty());
    frames(1);
    ASSERT_EQ(present().size(), 1u);

    // Spawn frames over the next seconds are at least `delay` apart.
    std::vector<int> spawnFrames{32};
    std::size_t count = 1;
    // Covers frames 33 to 391, just under twelve more seconds, which leaves room for all the seats
    // to fill.
    for (int f = 33; f < 32 + 30 * 12; ++f) {
        frames(1);
        // A spawn shows as a list longer than it was one frame earlier, so the count is refreshed
        // every frame.
        if (controller().currentCustomers.size() > count) spawnFrames.push_back(f);
        count = controller().currentCustomers.size();
    }
    ASSERT_EQ(spawnFrames.size(), 4u);  // four seats
    for (std::size_t i = 1; i < spawnFrames.size(); ++i)
        EXPECT_GE(spawnFrames[i] - spawnFrames[i - 1], controller().delay * 30);
}

TEST_F(LevelScene, FullSeatsSpawnNothingAndTheFirstFreedSeatFillsNextFrame) {
    load("BurgerGame");
    // 1.1 seconds covers the first customer and 3.1 each of the following delays: 13.5 seconds in
    // all, enough to fill four seats.
    step(1.1 + 4 * 3.1);
    TheGameController& gc = controller();
    ASSERT_EQ(gc.currentCustomers.size(), 4u);
    // Four more seconds let the spawn delay run out. The controller is then ready to spawn, and
    // only the lack of a seat holds it back.
    step(4);
    EXPECT_EQ(gc.currentCustomers.size(), 4u);
    EXPECT_TRUE(gc.canCreateNewCustomer);
    EXPECT_EQ(gc.monitorAvailableSeats(), 0);

    // Only the flag changes; the customer who had the seat stays in the list, which is why the
    // size becomes 5 and not 4.
    gc.availableSeatForCustomers[2] = true;
    frames(1);
    ASSERT_EQ(gc.currentCustomers.size(), 5u);
    EXPECT_EQ(gc.currentCustomers.back()->GetComponent<TheCustomerController>()->mySeat, 2);
    EXPECT_FALSE(gc.canCreateNewCustomer);
}

TEST_F(LevelScene, NoTwoPresentCustomersShareALookWithFourOrMoreTemplates) {
    load("PizzaGame");
    // Samples the customers every 5 seconds for 40 seconds. Inserting into the set reports false
    // when a name is already in it, which exposes a shared look.
    for (int i = 0; i < 8; ++i) {
        step(5);
        std::set<std::string> looks;
        for (const auto& r : controller().currentCustomers)
            EXPECT_TRUE(looks.insert(r->GetComponent<TheCustomerController>()->customerName).second);
    }
    EXPECT_FALSE(world.log.Contains("Possible Duplicate"));
}

TEST_F(LevelScene, FewerThanFourTemplatesSpawnDuplicatesWithALogLine) {
    load("BurgerGame", [](engine::World& w) { w.Find("GameController")->GetComponent<TheGameController>()->customers.resize(1); });
    step(1.1 + 4 * 3.1);
    EXPECT_EQ(controller().currentCustomers.size(), 4u);
    const auto& lines = world.log.lines();
    // Four lines for four customers: the first one is logged too, although nobody is there yet to
    // share its look.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Possible Duplicate"), 4);
    for (auto* c : present()) EXPECT_EQ(c->customerName, "Customer_01");
}

TEST_F(LevelScene, MoreSeatsThanLooksAcceptsADuplicateInsteadOfHanging) {
    world.prefs.SetString("DonutGameTutorial", "Done");  // level 1 without its walkthrough
    load("DonutGame", [](engine::World& w) {
        auto* gc = w.Find("GameController")->GetComponent<TheGameController>();
        // Four looks for five seats, so the fifth customer cannot get a look of its own.
        gc->customers.resize(4);
        // Positions and flags have to grow together, since set-up compares their sizes.
        gc->seatPositions.push_back({8, 1.4f, 0});
        gc->availableSeatForCustomers.push_back(true);
    });
    step(1.1 + 5 * 3.1);
    EXPECT_EQ(controller().currentCustomers.size(), 5u);
    EXPECT_TRUE(world.log.Contains("Possible Duplicate"));
}

TEST_F(LevelScene, BadSceneDataIsLoggedAndSkipped) {
    // Breaks three things at once: no templates, three positions against four flags, and two cars
    // where four are needed.
    load("BurgerGame", [](engine::World& w) {
        auto* gc = w.Find("GameController")->GetComponent<TheGameController>();
        gc->customers.clear();
        gc->seatPositions.pop_back();
        gc->carAnims.resize(2);
    });
    EXPECT_TRUE(world.log.Contains("no customer templates"));
    EXPECT_TRUE(world.log.Contains("Seat flags (4) and seat positions (3) differ"));
    EXPECT_TRUE(world.log.Contains("needs 4"));
    // Running on and calling the car schedule by hand shows that the bad data does no harm after
    // set-up either.
    step(20);
    controller().CarAnimations();
    EXPECT_TRUE(controller().currentCustomers.empty());
    // The flags were cut to the three positions, so every remaining flag has a place to sit.
    EXPECT_EQ(controller().availableSeatForCustomers.size(), 3u);
}

TEST_F(LevelScene, AMissingTemplateTakesNoSeatAndCountsNobody) {
    load("BurgerGame", [](engine::World& w) {
        auto* gc = w.Find("GameController")->GetComponent<TheGameController>();
        // The list keeps its length and only its references become empty, so the fault appears
        // when a customer is spawned, not as an empty list at set-up.
        for (auto& t : gc->customers) t = {};
    });
    step(8);
    EXPECT_TRUE(controller().currentCustomers.empty());
    for (bool free : controller().availableSeatForCustomers) EXPECT_TRUE(free);
    EXPECT_EQ(findTagged<game::TheMainUISystem>("SystemController")->customersCount, 0);
    EXPECT_TRUE(world.log.Contains("is missing"));
}

TEST_F(LevelScene, ReceiverChoice) {
    load("BurgerGame");
    TheGameController& gc = controller();
    struct Entry {
        const char* name;
        bool seated;
        float patience;
        bool served;
    };
    struct Case {
        std::vector<Entry> entries;
        const char* expected;  // nullptr: `lowest` stays as it was
    };
    // A tie goes to the earlier entry, and unseated or served customers are passed over. A lone
    // seated customer is chosen even at 150, but with two entries neither 120 nor 150 gets below
    // the starting minimum of 100, so nothing changes. In the fifth case C wins with 30 although B
    // has 20, with A's -0.1 standing between them, so the order of the entries matters.
    const Case cases[] = {
        {{{"A", true, 150, false}}, "A"},
        {{{"A", true, 12, false}, {"B", true, 12, false}}, "A"},
        {{{"A", false, 5, false}, {"B", true, 30, false}}, "B"},
        {{{"A", true, 5, true}, {"B", true, 40, false}}, "B"},
        {{{"B", true, 20, false}, {"A", true, -0.1f, false}, {"C", true, 30, false}}, "C"},
        {{{"A", true, 120, false}, {"B", true, 150, false}}, nullptr},
        {{{"A", false, 10, false}}, nullptr},
    };
    // All cases share one world, so the running number keeps object names distinct.
    int n = 0;
    for (const Case& c : cases) {
        // A fresh object goes into lowest for each case, so an untouched value can be told from
        // one left by the case before.
        const engine::ObjRef before = gc.lowest = world.CreateObject("previous").ref();
        std::map<std::string, engine::ObjRef> made;
        for (const Entry& e : c.entries) {
            auto& cust = fakeCustomer(e.name + std::to_string(++n), e.seated, e.patience, e.served);
            made[e.name] = cust.gameObjectRef();
            gc.requiredCustomer.push_back(cust.gameObjectRef());
        }
        gc.customerBasedOnWaitingTime();
        if (c.expected)
            EXPECT_EQ(gc.lowest, made[c.expected]) << "case " << n;
        else
            EXPECT_EQ(gc.lowest, before) << "case " << n;
        // The minimum is back at 100 after each call, so one choice does not affect the next.
        EXPECT_FLOAT_EQ(gc.min, 100);
        gc.requiredCustomer.clear();
    }
}

TEST_F(LevelScene, LollipopRefillsSeatedCustomersWhenInStock) {
    load("BurgerGame");
    TheGameController& gc = controller();
    world.currentSelected = world.Find("LolipopButton")->ref();
    auto* label = find<engine::Text>("LolipopCount");

    gc.LoliPop();  // nobody here yet
    world.prefs.SetInt("TotalLolipop", 2);
    step(1.2);
    ASSERT_EQ(gc.currentCustomers.size(), 1u);
    gc.LoliPop();  // still walking in
    // The call made while the customer was walking in used up nothing.
    EXPECT_EQ(world.prefs.GetInt("TotalLolipop", 0), 2);

    step(8);  // the walk to the far seat takes under 6 s; then some patience goes
    auto* c = gc.currentCustomers[0]->GetComponent<TheCustomerController>();
    ASSERT_TRUE(c->isOnSeat);
    // Patience must have dropped first, or the refill below would prove nothing.
    ASSERT_LT(c->currentcustomerWaitingTime, 29.0f);
    gc.LoliPop();
    EXPECT_EQ(world.prefs.GetInt("TotalLolipop", 0), 1);
    EXPECT_EQ(label->text, "1");
    EXPECT_FLOAT_EQ(c->currentcustomerWaitingTime, c->tempWaitingTime);
    // Exactly one play also shows that the two earlier calls set off no particles.
    EXPECT_EQ(find<engine::ParticleSystem>("LoliParticles")->playCount(), 1);
    EXPECT_TRUE(c->gameObject().GetComponent<engine::Animator>()->WasFired("HappyOne"));

    world.prefs.SetInt("TotalLolipop", 0);
    gc.LoliPop();
    EXPECT_EQ(world.prefs.GetInt("TotalLolipop", 0), 0);
}

TEST_F(LevelScene, CarsStartHiddenAndEachScheduleStartsTwoDifferentCars) {
    load("BurgerGame");
    TheGameController& gc = controller();
    for (const auto& car : gc.carAnims) EXPECT_FALSE(car->gameObject().GetComponent<engine::MeshRenderer>()->enabled);
    frames(1);
    int total = 0;
    for (const auto& car : gc.carAnims) total += car->playCount();
    EXPECT_EQ(total, 1);  // one car at the start

    // Play counts are compared before and after each call. At most one new play per car and two in
    // total means two different cars, and twenty calls cover many picks.
    for (int call = 0; call < 20; ++call) {
        std::vector<int> before;
        for (const auto& car : gc.carAnims) before.push_back(car->playCount());
        gc.CarAnimations();
        int carsStarted = 0;
        for (std::size_t i = 0; i < gc.carAnims.size(); ++i) {
            const int plays = gc.carAnims[i]->playCount() - before[i];
            EXPECT_LE(plays, 1);
            carsStarted += plays;
        }
        EXPECT_EQ(carsStarted, 2);
        EXPECT_NE(gc.carNum, gc.temp);
    }
}

TEST_F(LevelScene, CarScheduleRunsEverySevenSeconds) {
    load("BurgerGame");
    // Sums the plays of all cars: 1 after the first frame, 3 once the first schedule has run after
    // about a second, and 5 after seven seconds more.
    auto plays = [&] {
        int total = 0;
        for (const auto& car : controller().carAnims) total += car->playCount();
        return total;
    };
    frames(1);
    EXPECT_EQ(plays(), 1);
    step(1.05);
    EXPECT_EQ(plays(), 3);
    step(7);
    EXPECT_EQ(plays(), 5);
}

}  // namespace
