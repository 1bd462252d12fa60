/*
 * Plays the serving of dishes against a loaded kitchen scene, from the booking of a dish to the
 * customer walking out. The tests seat customers, give them orders as slots of their product list,
 * and then look up the product id that the serving calls take. Booking (GetOneProduct, or
 * BookReceiver for the whole scene) takes a dish off the open order, while arrival (CorrectOrder)
 * fires the reaction, the reward and, after the last dish, the leaving. Level goals are statics
 * and have to be set before seatAll loads the scene.
 */
#include <algorithm>

#include "engine/render/Animation.h"
#include "game/customers/DishIconController.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/Delivery.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"
#include "support/SceneFixture.h"

using game::TheCustomerController;
using game::TheGameController;

namespace {

class Serving : public SceneFixture {
protected:
    // These play burger level 1 without its walkthrough, which would freeze the game.
    Serving() { world.prefs.SetString("GameTutorial", "Done"); }
    TheGameController& controller() { return *findTagged<TheGameController>("GameController"); }

    // Loads the scene afresh before seating, so prefs and level statics that the scene reads on
    // loading must be written before this call.
    std::vector<TheCustomerController*> seatAll(std::string_view scene, int count) {
        load(scene);
        return seatCustomers(count);
    }
    // Orders are lists of slots, but CheckOrder, GetOneProduct and CorrectOrder take product ids.
    // The at() throws if the customer has no such slot.
    static int idOfSlot(const TheCustomerController& c, int slot) {
        return c.availableProducts.at(static_cast<std::size_t>(slot))->GetComponent<game::TheProductController>()->productID;
    }

    // Counts the order pictures still hanging in the customer's frame. One already marked for
    // destruction can still be listed as a child, so it is left out.
    int icons(const TheCustomerController& c) const {
        int n = 0;
        for (const auto& r : c.customerFrame->transform.children())
            if (r && r->tag == "Product" && !r->isDestroying()) ++n;
        return n;
    }
    static engine::Animator& animator(const TheCustomerController& c) {
        return *c.gameObject().GetComponent<engine::Animator>();
    }
};

TEST_F(Serving, TheSameDishTwiceIsBookedTwiceAndArrivesTwice) {
    auto c = seatAll("BurgerGame", 1).at(0);
    // The order below uses slot 1, the second product, so at least two must be unlocked.
    ASSERT_GE(game::TheCustomerController::unlockedProductLength, 2);
    const int id = idOfSlot(*c, 1);
    giveOrder(*c, {1, 1});
    EXPECT_TRUE(c->CheckOrder(id));
    EXPECT_FALSE(c->CheckOrder(id + 1000));

    // Booking removes one entry for each call and returns true only when none is left: {1, 1}
    // becomes {1} with false, then {} with true. The entries stay slots, although the call takes
    // an id.
    EXPECT_FALSE(c->GetOneProduct(id));
    EXPECT_EQ(c->customerOrders, std::vector<int>{1});
    EXPECT_TRUE(c->GetOneProduct(id));
    EXPECT_TRUE(c->customerOrders.empty());
    EXPECT_FALSE(c->CheckOrder(id));

    // Both dishes are booked by now and the order list is empty, yet arrivals are counted
    // separately: the first of two only fires "HappyOne" and takes one icon away, and the second
    // sets the leaving mood.
    c->CorrectOrder(id);
    frames(1);
    EXPECT_TRUE(animator(*c).WasFired("HappyOne"));
    EXPECT_EQ(icons(*c), 1);
    EXPECT_TRUE(c->leavingMood.empty());
    c->CorrectOrder(id);
    EXPECT_EQ(c->leavingMood, "happy");
    EXPECT_TRUE(c->isLeaving);
}

TEST_F(Serving, ThreeItemsReactHappyTwoThenHappyOneThenLeave) {
    auto c = seatAll("BurgerGame", 1).at(0);
    const int id = idOfSlot(*c, 0);
    giveOrder(*c, {0, 0, 0});
    c->sadBool = c->angryBool = true;
    c->CorrectOrder(id);
    EXPECT_FALSE(c->sadBool || c->angryBool);  // the moods may show again
    c->CorrectOrder(id);
    c->CorrectOrder(id);
    const auto& fired = animator(*c).firedTriggers();
    // A trigger that never fired gets the index fired.size(). The two comparisons together
    // therefore also prove that "HappyTwo" and "HappyOne" were fired.
    const auto at = [&](const char* t) { return std::find(fired.begin(), fired.end(), t) - fired.begin(); };
    EXPECT_LT(at("HappyTwo"), at("HappyOne"));
    EXPECT_LT(at("HappyOne"), at("HappyThree"));
}

TEST_F(Serving, TheCoinPopsFliesToTheCounterAndTheCustomerWalksOut) {
    auto c = seatAll("BurgerGame", 1).at(0);
    // The reference turns false once the object is destroyed, so it can be tested after the
    // customer has gone, when the plain pointer c may no longer be used.
    const engine::ObjRef who = c->gameObjectRef();
    const int id = idOfSlot(*c, 0);
    giveOrder(*c, {0});
    c->CorrectOrder(id);
    ASSERT_TRUE(c->isCorrect);
    const engine::ObjRef coin = c->coinImg;
    ASSERT_TRUE(coin);
    step(0.75);
    EXPECT_TRUE(c->check2);  // the pop is over
    // The times add up: the coin is gone by 4.75 seconds after the arrival and the customer by
    // 12.75.
    step(4);
    EXPECT_FALSE(coin);
    step(8);
    EXPECT_FALSE(who);
}

TEST_F(Serving, TwoDishesArrivingInOneFrameStillSendTheCustomerOnItsWay) {
    game::TheLevelManager::_levelCondition_ID = 2;
    game::TheLevelManager::_targetCustomers = 1;
    auto c = seatAll("BurgerGame", 1).at(0);
    const engine::ObjRef who = c->gameObjectRef();
    const int id = idOfSlot(*c, 0);
    giveOrder(*c, {0, 0});
    c->CorrectOrder(id);  // "HappyOne" ...
    c->CorrectOrder(id);  // ... and the happy leave in the same frame
    step(10);
    EXPECT_FALSE(who);
    // The test does not record which seat was taken, so any free one of these four will do.
    EXPECT_TRUE(controller().availableSeatForCustomers[0] || controller().availableSeatForCustomers[1] ||
                controller().availableSeatForCustomers[2] || controller().availableSeatForCustomers[3]);
}

// With this goal each arrival sends off its own icon, two for two dishes, and isCorrect stays
// false even after the last dish.
TEST_F(Serving, DishesLevelsFlyADishIconPerArrival) {
    game::TheLevelManager::_mainGoals_ID = 3;
    world.prefs.SetString("DonutGameTutorial", "Done");  // level 1 without its walkthrough
    auto c = seatAll("DonutGame", 1).at(0);
    const int id = idOfSlot(*c, 0);
    giveOrder(*c, {0, 0});
    c->CorrectOrder(id);
    c->CorrectOrder(id);
    EXPECT_EQ(world.FindObjectsOfType<game::DishIconController>().size(), 2u);
    EXPECT_FALSE(c->isCorrect);
    step(6);
    EXPECT_TRUE(world.FindObjectsOfType<game::DishIconController>().empty());
}

TEST_F(Serving, LikesLevelsFlyAHiddenLikeForACustomerWhoLostTheLikeChance) {
    game::TheLevelManager::_mainGoals_ID = 2;
    auto c = seatAll("BurgerGame", 1).at(0);
    const int id = idOfSlot(*c, 0);
    giveOrder(*c, {0});
    c->sadBool = true;
    // Without the like chance the arrival leaves the like count as it was. The image is still
    // created, but inactive, so the flight has an object to move.
    c->isLikeChanceAlive = false;
    auto* ui = findTagged<game::TheMainUISystem>("SystemController");
    const float likes = ui->currentLikes;
    c->CorrectOrder(id);
    EXPECT_EQ(ui->currentLikes, likes);
    ASSERT_TRUE(c->coinImg);
    EXPECT_FALSE(c->coinImg->activeSelf());
}

TEST_F(Serving, BookingGoesToTheLeastPatientSeatedCustomerWhoOrderedIt) {
    auto seated = seatAll("BurgerGame", 2);
    const int id = idOfSlot(*seated[0], 0);
    for (auto* c : seated) giveOrder(*c, {0});
    // Both want the same dish, so the waiting time left decides: 10 is booked before 20, although
    // the customer with 20 was seated first. Each ordered one dish, so the third call finds no
    // receiver and returns an empty reference.
    seated[0]->currentcustomerWaitingTime = 20;
    seated[1]->currentcustomerWaitingTime = 10;
    EXPECT_EQ(game::BookReceiver(world, id), seated[1]->gameObjectRef());
    EXPECT_EQ(seated[1]->gameObject().tag, "Peoples");
    EXPECT_TRUE(seated[1]->isCustomerGetProduct);
    EXPECT_EQ(game::BookReceiver(world, id), seated[0]->gameObjectRef());
    EXPECT_FALSE(game::BookReceiver(world, id));  // nobody left who wants it
    EXPECT_TRUE(controller().requiredCustomer.empty());
}

TEST_F(Serving, ALollipopMakesACustomerAboutToRunOutServableAgain) {
    auto c = seatAll("BurgerGame", 1).at(0);
    // With 0.2 seconds left, one frame is enough to change the tag from "Customer" to "Peoples".
    // Refilling the bar has to restore the tag as well as the time.
    c->currentcustomerWaitingTime = 0.2f;
    frames(1);
    ASSERT_EQ(c->gameObject().tag, "Peoples");
    c->FullWatingBar();
    EXPECT_EQ(c->gameObject().tag, "Customer");
    EXPECT_GT(c->currentcustomerWaitingTime, 20.0f);
}

}  // namespace
