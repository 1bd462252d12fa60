#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/TheIngredientController.h"
#include "game/kitchen/ThePanController.h"
#include "game/kitchen/ThePlateController.h"
#include "game/kitchen/TheProductController.h"
#include "game/kitchen/TheStoveController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"
#include "support/SceneFixture.h"

// A play scene's kitchen with every tutorial finished, tapped through the real camera and
// ray cast.
class KitchenFixture : public SceneFixture {
protected:
    using Ints = std::initializer_list<std::pair<const char*, int>>;

    // Loads the scene with these stored ints (item levels, gates) and runs its set-up frame.
    // `edit` may change the scene data before set-up.
    void open(std::string_view scene, Ints ints = {}, std::function<void(engine::World&)> edit = {}) {
        for (const auto* key : {"GameTutorial", "GameTutorial_K", "GameTutorial_T", "GameTutorial_C", "GameTutorial_HD",
                                "DonutGameTutorial", "PizzaGameTutorial"})
            world.prefs.SetString(key, "Done");
        for (const auto& [key, value] : ints) world.prefs.SetInt(key, value);
        load(scene, std::move(edit));
        frames(1);
    }
    // Every burger item at level 1 with two grills, two plates and two hot-dog stations.
    void openBurger(Ints more = {}) {
        open("BurgerGame", {{"01_BurgerFryer_Level", 2}, {"04_BurgerPlate_Level", 2}, {"01_HotDogFryer_Level", 2},
                            {"04_HotDogPlate_Level", 2}, {"02_Sausage_Level", 1}, {"03_HotDogBun_Level", 1},
                            {"05_Ketchup_Level", 1}, {"04_Tomato_Level", 1}, {"03_Cheese_Level", 1}});
        for (const auto& [key, value] : more) world.prefs.SetInt(key, value);
    }

    game::TheGameController& gc() { return *findTagged<game::TheGameController>("GameController"); }
    game::TheMainUISystem& ui() { return *findTagged<game::TheMainUISystem>("SystemController"); }
    game::ThePlateController& plate(std::string_view name) { return *find<game::ThePlateController>(name); }
    game::TheStoveController& stove(std::string_view name) { return *find<game::TheStoveController>(name); }
    game::TheIngredientController& bin(std::string_view name) { return *find<game::TheIngredientController>(name); }

    // The dish being built on a plate, or null.
    game::TheProductController* dishOn(std::string_view plateName) {
        engine::GameObject* d = plate(plateName).dish();
        return d ? d->GetComponent<game::TheProductController>() : nullptr;
    }
    static std::string materialOf(const game::TheProductController& p) {
        const auto* m = p.gameObject().GetComponent<engine::MeshRenderer>();
        return m ? m->material.name : "<none>";
    }
    static std::string spriteOf(const game::TheProductController& p) {
        const auto* s = p.gameObject().GetComponent<engine::SpriteRenderer>();
        return s ? s->sprite : "<none>";
    }
    game::TheProductController* itemOn(std::string_view stationName) {
        engine::GameObject* i = stove(stationName).transform().GetChild(0);
        return i ? i->GetComponent<game::TheProductController>() : nullptr;
    }

    // Taps, and lets the plates' double-tap window run out.
    void tapAndWait(std::string_view name) {
        ASSERT_TRUE(tap(name)) << name;
        frames(7);
    }
    // Steps until the station's item is cooked (at most `seconds`).
    void cook(std::string_view stationName, double seconds = 8) {
        for (int i = 0; i < static_cast<int>(seconds * 30) && !stove(stationName).isProcessed; ++i) frames(1);
        ASSERT_TRUE(stove(stationName).isProcessed) << stationName;
    }
    // A bun and a cooked patty on the first plate.
    void burgerOnPlate() {
        tapAndWait("Ingredient_Bun");
        tapAndWait("Ingredient_Kebab");
        cook("Grill01");
        tapAndWait("Grill01");
    }

    // --- customers
    std::vector<game::TheCustomerController*> seat(int count) { return seatCustomers(count); }
    // Replaces the customer's order with these product IDs, icons included.
    void order(game::TheCustomerController& c, std::vector<int> ids) {
        std::vector<int> slots;
        for (int id : ids) {
            const int s = slotOf(c, id);
            ASSERT_GE(s, 0) << id;
            slots.push_back(s);
        }
        giveOrder(c, slots);
    }
};
