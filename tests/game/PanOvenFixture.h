#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderers.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/ThePanController.h"
#include "game/kitchen/TheProductController.h"
#include "game/kitchen/TheStoveController.h"
#include "game/level_play/TheGameController.h"
#include "support/SceneFixture.h"

// The pizza kitchen with its first-level tutorial done and baking open, and helpers to lay a
// pizza on the pan, to tap, and to count the sounds of the frames stepped.
class PanOven : public SceneFixture {
protected:
    void loadPizza(int ovenLevel = 1) {
        world.prefs.SetString("PizzaGameTutorial", "Done");
        world.prefs.SetInt("P_TutClicki", 2);
        world.prefs.SetInt("09_Oven_Level", ovenLevel);
        load("PizzaGame");
        frames(1);
    }

    game::ThePanController& pan() { return *find<game::ThePanController>("Pan"); }
    game::TheStoveController& oven(const std::string& name) { return *find<game::TheStoveController>(name); }
    engine::GameObject* panPizza() { return pan().pizza(); }
    static game::TheProductController* productOf(const engine::GameObject* o) {
        return o ? o->GetComponent<game::TheProductController>() : nullptr;
    }
    static std::string spriteOf(const engine::GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->sprite; }

    // The pizza on the pan as the topping bins would leave it.
    void topPizza(int id, int value, bool sauce = true, bool cheese = true) {
        game::ThePanController& p = pan();
        productOf(panPizza())->productID = id;
        p.isSauceFull = sauce;
        p.isCheeseFull = cheese;
        p.isChickenFull = id >= 22;
        p.productValue = value;
        p.DisableTrash = false;
    }

    // Steps frames and keeps every sound they asked for.
    void run(double seconds) {
        const int n = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
            keepCues();
        }
    }
    void tapAndKeep(std::string_view name) {
        ASSERT_TRUE(tap(name));
        keepCues();
    }
    // A lone tap on the pan, with its single-tap action run.
    void singleTapPan() {
        tapAndKeep("Pan");
        run(0.25);
    }
    int sounds(const std::string& clip) const { return static_cast<int>(std::count(heard.begin(), heard.end(), clip)); }

    // Seats one customer and stops the spawning; its first ordered dish is the pizza's ID.
    game::TheCustomerController& seatCustomerOrdering(int pizzaID) {
        step(7.5);
        auto& gc = *findTagged<game::TheGameController>("GameController");
        for (std::size_t i = 0; i < gc.availableSeatForCustomers.size(); ++i) gc.availableSeatForCustomers[i] = false;
        gc.canCreateNewCustomer = false;
        EXPECT_FALSE(gc.currentCustomers.empty());
        auto& c = *gc.currentCustomers.front()->GetComponent<game::TheCustomerController>();
        EXPECT_TRUE(c.isOnSeat);
        // Its order becomes the one catalogue slot that holds this pizza.
        for (std::size_t s = 0; s < c.availableProducts.size(); ++s)
            if (productOf(c.availableProducts[s].get())->productID == pizzaID) {
                c.customerOrders = {static_cast<int>(s)};
                c.orderSize = c.totalOrders = c.tempTotalOrders = 1;
            }
        EXPECT_TRUE(c.CheckOrder(pizzaID)) << "no catalogue slot holds pizza " << pizzaID;
        return c;
    }

    std::vector<std::string> heard;

private:
    void keepCues() {
        for (const engine::SoundCue& c : world.soundCues)
            if (!c.stop) heard.push_back(c.clip);
    }
};
