/*
 * Follows a customer from walking in, through sitting and losing patience, to leaving and freeing
 * the seat. Most tests load a scene through firstSeated(), which blocks the other seats so that a
 * single customer is on stage. They then either let the patience run or stop the clock and write
 * currentcustomerWaitingTime directly, and read the outcome from the bar colour, the animator
 * triggers, the tag and the mood. Prefs, boost flags and level settings that shape a customer are
 * set before the scene loads.
 */
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "game/customers/TheCustomerController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"
#include "support/SceneFixture.h"

using game::TheCustomerController;
using game::TheGameController;

namespace {

// Shared set-up for one seated customer, with helpers to read its patience bar and animator. Tests
// on other restaurants must mark that game's own tutorial done themselves.
class CustomerLife : public SceneFixture {
protected:
    // These play burger level 1 without its walkthrough, which would freeze the game.
    CustomerLife() { world.prefs.SetString("GameTutorial", "Done"); }
    TheGameController& controller() { return *findTagged<TheGameController>("GameController"); }

    // Loads the scene and steps until its first customer sits, then stops the spawning.
    TheCustomerController& firstSeated(std::string_view scene = "BurgerGame") {
        // After 1.1 s the first customer has spawned but is still walking, so its seat number is
        // known while the other seats can still be closed.
        load(scene);
        step(1.1);
        TheGameController& gc = controller();
        EXPECT_EQ(gc.currentCustomers.size(), 1u);
        TheCustomerController* c = gc.currentCustomers.at(0)->GetComponent<TheCustomerController>();
        // No one else comes: every other seat reads as taken.
        for (std::size_t i = 0; i < gc.availableSeatForCustomers.size(); ++i)
            if (static_cast<int>(i) != c->mySeat) gc.availableSeatForCustomers[i] = false;
        // Bounded, so a customer who never arrives fails the check below instead of hanging the
        // test.
        for (int i = 0; i < 300 && !c->isOnSeat; ++i) frames(1);
        EXPECT_TRUE(c->isOnSeat);
        frames(1);  // the patience routine starts the frame after the arrival
        return *c;
    }

    // Over the whole patience the bar's height scale falls by k1 and its position by k2.
    void checkBarShrink(std::string_view scene, float k1, float k2) {
        // The starting values come from the customer's stored fields, not from the bar, because
        // the patience has already begun to run when firstSeated() returns.
        TheCustomerController& c = firstSeated(scene);
        engine::Transform& bar = c.waitingBarUI->transform;
        const float scale0 = c.tempWaitingBarScale.y, y0 = c.tempWaitingBarPosition.y;
        const float t0 = c.currentcustomerWaitingTime;
        // Stop just before zero, while the bar is still shown and shrinking.
        while (c.currentcustomerWaitingTime > 2 * kFrame) frames(1);
        // The share of a 30 s patience used up. With 3 s left it would be 0.9, and a k1 of 0.98
        // would mean a fall of 0.882.
        const float spent = (30 - c.currentcustomerWaitingTime) / 30;
        EXPECT_NEAR(scale0 - bar.localScale.y, k1 * spent, 1e-3f);
        EXPECT_NEAR(y0 - bar.position().y, k2 * spent, 1e-3f);
        EXPECT_LT(t0, 30.0f);
    }

    static engine::Color barColor(const TheCustomerController& c) {
        return c.waitingBarUI->GetComponent<engine::MeshRenderer>()->material.GetColor("_Color");
    }
    static engine::Animator& animator(const TheCustomerController& c) {
        return *c.gameObject().GetComponent<engine::Animator>();
    }
};

// In steps of 255 the green is 84, 204, 17 and the blue is 0, 178, 246.
const engine::Color kGreen{0.32941177f, 0.8f, 0.06666667f, 1};
const engine::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0.69803923f, 0.9647059f, 1};

TEST_F(CustomerLife, WalksInSitsAndBecomesServable) {
    load("BurgerGame");
    step(1.1);
    TheCustomerController& c = *controller().currentCustomers.at(0)->GetComponent<TheCustomerController>();
    EXPECT_FALSE(c.isOnSeat);
    EXPECT_FALSE(c.customerFrame->activeSelf());
    // Which look spawns is left open: the check takes the last character of the name and rebuilds
    // the rest around it.
    EXPECT_EQ(c.customerName, "Customer_0" + std::string(1, c.customerName.back()));
    // Twelve characters cover "Customer_0", one digit and the underscore that follows.
    EXPECT_EQ(c.gameObject().name.substr(0, 12), c.customerName + "_");
    const float seatX = controller().seatPositions[static_cast<std::size_t>(c.mySeat)].x;
    // The customer must not count as seated while still left of its seat.
    while (!c.isOnSeat) {
        EXPECT_LT(c.transform().position().x, seatX);
        frames(1);
    }
    const engine::Vec3 p = c.transform().position();
    EXPECT_GE(p.x, seatX);
    // It stops in the first frame at or past the seat, so it may overshoot by one frame's walk at
    // most.
    EXPECT_LT(p.x, seatX + 3 * kFrame + 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 1.4f);
    EXPECT_EQ(c.gameObject().tag, "Customer");
    EXPECT_TRUE(c.customerFrame->activeSelf() && c.waitingBarUI->activeSelf() && c.waitingBarBG->activeSelf());
    EXPECT_TRUE(animator(c).GetBool("Start"));
}

TEST_F(CustomerLife, MoodZonesAtTheirBoundaries) {
    TheCustomerController& c = firstSeated();
    ASSERT_FLOAT_EQ(c.customerWaitDuration, 30);
    world.time.timeScale = 0;  // frame time 0: the patience holds the value the test sets
    frames(1);
    // The zones follow the 30 s patience: at half, 15, the bar is already yellow while 15.01 is
    // green; at a fifth, 6, it is still yellow while 5.99 is red.
    struct Case {
        float t;
        engine::Color color;
        int sad, angry;
        bool likeChance;  // lost on entering the yellow zone, never to come back
    };
    const Case cases[] = {
        {.t = 20, .color = kGreen, .sad = 0, .angry = 0, .likeChance = true},
        {.t = 15.01f, .color = kGreen, .sad = 0, .angry = 0, .likeChance = true},
        {.t = 15, .color = kYellow, .sad = 1, .angry = 0, .likeChance = false},
        {.t = 10, .color = kYellow, .sad = 1, .angry = 0, .likeChance = false},
        {.t = 7.5f, .color = kYellow, .sad = 1, .angry = 0, .likeChance = false},
        {.t = 7, .color = kYellow, .sad = 1, .angry = 0, .likeChance = false},
        {.t = 6, .color = kYellow, .sad = 1, .angry = 0, .likeChance = false},
        {.t = 5.99f, .color = kRed, .sad = 1, .angry = 1, .likeChance = false},
        {.t = 2, .color = kRed, .sad = 1, .angry = 1, .likeChance = false},
        {.t = 20, .color = kGreen, .sad = 1, .angry = 1, .likeChance = false},
        {.t = 12, .color = kYellow, .sad = 1, .angry = 1, .likeChance = false},
    };
    // The rows run in order on one customer, so trigger counts carry over. Back at 20 the bar is
    // green again, yet Sad and Angry stay at 1 and the like chance stays lost.
    for (const Case& k : cases) {
        c.currentcustomerWaitingTime = k.t;
        frames(1);
        EXPECT_EQ(barColor(c), k.color) << "t = " << k.t;
        // Several yellow rows follow one another with the count still 1: the trigger fires on
        // first entry, not per frame.
        EXPECT_EQ(animator(c).FiredCount("Sad"), k.sad) << "t = " << k.t;
        EXPECT_EQ(animator(c).FiredCount("Angry"), k.angry) << "t = " << k.t;
        EXPECT_EQ(c.isLikeChanceAlive, k.likeChance) << "t = " << k.t;
    }
    EXPECT_EQ(c.gameObject().tag, "Customer");
    // The clock is stopped, so 0.3 s never runs out: the tag changes shortly before the patience
    // ends, not because the customer leaves.
    c.currentcustomerWaitingTime = 0.3f;
    frames(1);
    EXPECT_EQ(c.gameObject().tag, "Peoples");
}

TEST_F(CustomerLife, StereoBoostAddsTenSecondsAndShowsBlueUntilHalfway) {
    // Set before the scene loads, so the customer already has the boost when its patience is
    // worked out: 30 + 10 = 40.
    game::TheBoostActivator::isStereoActive = true;
    world.prefs.SetString("DonutGameTutorial", "Done");  // level 1 without its walkthrough
    TheCustomerController& c = firstSeated("DonutGame");
    EXPECT_FLOAT_EQ(c.customerWaitDuration, 40);
    EXPECT_EQ(barColor(c), kBlue);
    world.time.timeScale = 0;
    frames(1);
    // Half of the boosted 40 s is 20, so the boundary moves with the full patience: 20.01 is still
    // blue, 20 is yellow.
    c.currentcustomerWaitingTime = 20.01f;
    frames(1);
    EXPECT_EQ(barColor(c), kBlue);
    c.currentcustomerWaitingTime = 20;
    frames(1);
    EXPECT_EQ(barColor(c), kYellow);
}

// The boost's ten seconds are patience left, not only a longer bar: a customer seated on a
// 30 s level waits 40 s before leaving angry.
TEST_F(CustomerLife, StereoBoostCustomerWaitsFortySecondsBeforeLeavingAngry) {
    game::TheBoostActivator::isStereoActive = true;
    world.prefs.SetString("DonutGameTutorial", "Done");
    TheCustomerController& c = firstSeated("DonutGame");
    EXPECT_NEAR(c.currentcustomerWaitingTime, 40, 2 * kFrame);
    // About one second of patience remains here, so no mood is set yet; the next 1.5 s go past the
    // end.
    step(39);
    EXPECT_EQ(c.leavingMood, "");
    step(1.5);
    EXPECT_EQ(c.leavingMood, "angry");
}

TEST_F(CustomerLife, BurgerBarSinksByItsConstantsOverTheFullPatience) { checkBarShrink("BurgerGame", 0.98f, 0.557f); }
TEST_F(CustomerLife, PizzaBarSinksByItsConstantsOverTheFullPatience) {
    world.prefs.SetString("PizzaGameTutorial", "Done");  // the first-level walkthrough would freeze the game
    checkBarShrink("PizzaGame", 0.95f, 0.657f);
}

TEST_F(CustomerLife, AngryLeaveFreesTheSeatOnlyAfterWalkingOut) {
    TheCustomerController& c = firstSeated();
    TheGameController& gc = controller();
    // The customer is destroyed at the end of its walk. This reference can be tested after that,
    // while c would dangle.
    const engine::ObjRef who = c.gameObjectRef();
    const auto seat = static_cast<std::size_t>(c.mySeat);
    auto* ui = findTagged<game::TheMainUISystem>("SystemController");
    const int toGo = ui->tempTargetCustomers;
    // Less than one frame of patience, so it runs out in the frames that follow.
    c.currentcustomerWaitingTime = 0.01f;
    frames(2);
    EXPECT_EQ(c.leavingMood, "angry");
    // The customer leaves the list, loses its frame and is counted off at once; the seat stays
    // taken until the walk is over.
    EXPECT_TRUE(gc.currentCustomers.empty());
    EXPECT_FALSE(c.customerFrame->activeSelf());
    EXPECT_EQ(c.gameObject().tag, "Peoples");
    EXPECT_EQ(ui->tempTargetCustomers, toGo - 1);
    step(0.4);
    EXPECT_FALSE(animator(c).WasFired("Leave"));  // the sad sound plays for half a second first
    step(0.2);
    EXPECT_TRUE(animator(c).WasFired("Leave"));

    // A dish arriving now cannot make it leave a second time.
    c.StartRoutine(c.Leave("happy"));
    // Still one less than at the start: the second Leave neither counts the customer again nor
    // fires the happy animation.
    EXPECT_EQ(ui->tempTargetCustomers, toGo - 1);
    EXPECT_FALSE(animator(c).WasFired("HappyThree"));

    // The reference is checked first because the object may vanish during the last frames(1).
    while (who && who->transform.position().x < 10) {
        EXPECT_FALSE(gc.availableSeatForCustomers[seat]);
        frames(1);
    }
    EXPECT_FALSE(who);  // gone in the frame it passed x = 10
    EXPECT_TRUE(gc.availableSeatForCustomers[seat]);
}

TEST_F(CustomerLife, FirstCustomerKeepsItsDepthAndDropsWhenLeaving) {
    TheCustomerController& c = firstSeated();
    EXPECT_EQ(c.layerNumber, 100);
    // The sprites hang under child 1 of the customer, so their sorting order is read from there.
    auto* torso = c.transform().GetChild(1)->transform.Find("torso")->GetComponent<engine::SpriteRenderer>();
    const int before = torso->sortingOrder;
    // No frame runs between this call and the checks, so the drop must happen in the first stretch
    // of Leave.
    c.StartRoutine(c.Leave("angry"));
    EXPECT_LE(c.layerNumber, 100 - 80);
    // The sprite moves by the same amount as the layer: a fall from 100 to 20 lowers the torso's
    // order by 80.
    EXPECT_EQ(torso->sortingOrder, before + (c.layerNumber - 100));
}

TEST_F(CustomerLife, LaterCustomersSortBehindThoseAlreadyThere) {
    load("BurgerGame");
    // The first customer is there after 1.1 s, and three more seconds bring the second.
    step(1.1 + 3);
    ASSERT_EQ(controller().currentCustomers.size(), 2u);
    auto* second = controller().currentCustomers[1]->GetComponent<TheCustomerController>();
    // One customer is already present, so the layer is ten below the first one's 100. The globe
    // sprite shifts by the same ten, from 101 to 91.
    EXPECT_EQ(second->layerNumber, 90);
    auto* globeSprite = second->transform().GetChild(1)->transform.Find("Globe")->transform.GetChild(0);
    EXPECT_EQ(globeSprite->GetComponent<engine::SpriteRenderer>()->sortingOrder, 101 - 10);
}

TEST_F(CustomerLife, NamesAreCutToTheLookLengthOrKeptWholeWhenShorter) {
    // Cutting the list to one entry leaves the spawner no other look to pick than the renamed one.
    load("PizzaGame", [](engine::World& w) {
        w.Find("GameController")->GetComponent<TheGameController>()->customers.resize(1);
        auto* gc = w.Find("GameController")->GetComponent<TheGameController>();
        gc->customers[0]->name = "Shorty";
    });
    step(1.1);
    auto* c = controller().currentCustomers.at(0)->GetComponent<TheCustomerController>();
    // Six characters are fewer than the eleven of a name like "Customer_01", so nothing is cut.
    EXPECT_EQ(c->customerName, "Shorty");
    // rfind with position 0 matches at the start alone, which makes this a prefix test.
    EXPECT_EQ(c->gameObject().name.rfind("Shorty_", 0), 0u);
}

TEST_F(CustomerLife, ZeroPatienceLeavesAngryOnTheFirstStep) {
    // Set before loading, so the customer sits down with no patience at all. It must still reach
    // its seat, then leave by the normal angry path.
    game::TheLevelManager::customerWaitTime = 0;
    TheCustomerController& c = firstSeated();
    frames(1);
    EXPECT_EQ(c.leavingMood, "angry");
}

}  // namespace
