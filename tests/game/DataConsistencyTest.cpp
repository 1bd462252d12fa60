/*
 * Loads the burger, donut and pizza scenes and compares what each load leaves in the preference
 * store and among the shown objects with the game's own tables. kScenes drives the first three
 * tests, while the last one looks at the pizza scene alone. Every load is preceded by a fresh set
 * of prefs and a value for the static currentLevel, because the checks read the results of that
 * one load. needs() and pouredBy() state the expected kitchen by hand, so a changed recipe or
 * dispenser name has to be changed there too.
 */
#include <algorithm>
#include <map>
#include <span>
#include <set>
#include <string>
#include <vector>

#include "game/ProductsFixture.h"
#include "game/common/KitchenItems.h"
#include "game/common/PrefKeyTables.h"
#include "game/common/ProductTable.h"
#include "game/kitchen/TheProductController.h"

// The scene data, the fit-out and the order catalogue must agree: what the fit-out stores
// is read by a template, what is sold unlocks where the fit-out expects it, and customers
// only order what the kitchen shown at that level can make.
namespace {

using game::Restaurant;

struct Scene {
    Restaurant restaurant;
    const char* name;
    int lastLevel;
    // A view, not a copy: the table behind it has to outlive kScenes.
    std::span<const game::KitchenItem> items;
};
const Scene kScenes[] = {{Restaurant::Burger, "BurgerGame", 30, game::KitchenItems(Restaurant::Burger)},
                         {Restaurant::Donut, "DonutGame", 60, game::KitchenItems(Restaurant::Donut)},
                         {Restaurant::Pizza, "PizzaGame", 60, game::KitchenItems(Restaurant::Pizza)}};

class DataConsistency : public ProductsFixture {
protected:
    // Reads the arrays of the scene loaded last, so call it after load(). Empty entries are
    // skipped and a template listed twice appears once.
    std::set<std::string> templateNames() {
        std::set<std::string> out;
        for (const auto* list : catalogueArrays())
            for (const auto& r : *list)
                if (r) out.insert(r->name);
        return out;
    }
};

TEST_F(DataConsistency, EveryCoinKeyTheFitOutWritesHasATemplateThatReadsIt) {
    const std::string suffix = "(Clone)_Coin";
    for (const Scene& s : kScenes) {
        std::set<std::string> written;
        // Three loads, each with all the scene's items stored at the same level, pool their keys
        // in one set. A key written at several item levels counts once, and one written at a
        // single level is still caught.
        for (int level = 1; level <= 3; ++level) {
            world.prefs.Replace({});
            for (const game::KitchenItem& item : s.items) world.prefs.SetInt(game::pref::ItemLevel(item.stem).name, level);
            game::TheLevelManager::currentLevel = s.lastLevel;
            load(s.name);
            for (const auto& [key, value] : world.prefs.entries())
                if (key.size() > suffix.size() && key.ends_with(suffix)) written.insert(key);
        }
        const std::set<std::string> templates = templateNames();
        std::set<std::string> specs;
        for (const game::ProductSpec& p : game::ProductSpecs(s.restaurant)) specs.insert(p.name);
        const std::vector<std::string> schema = game::pref::CoinTemplateNames();
        for (const std::string& key : written) {
            // Cutting the suffix leaves the template's name: "X(Clone)_Coin" gives "X". The size
            // test above keeps out a key that is nothing but the suffix, so the stem is never
            // empty.
            const std::string stem = key.substr(0, key.size() - suffix.size());
            EXPECT_TRUE(specs.contains(stem)) << key << " has no template in " << s.name;
            EXPECT_NE(std::find(schema.begin(), schema.end(), stem), schema.end()) << key << " is not in the key schema";
        }
        // Every orderable template is one of the scene's product templates.
        for (const std::string& t : templates) EXPECT_TRUE(specs.contains(t)) << t;
        // Burger 24 keys, donut 24, pizza 98 (the three soft-drink keys are the dispensers').
        const std::size_t expected = s.restaurant == Restaurant::Pizza ? 98 : 24;
        // The exact count catches what the loop over the written keys can't: a key that the
        // fit-out no longer writes.
        EXPECT_EQ(written.size(), expected) << s.name;
    }
    // The drinks' templates are looked up by name here, as their keys are not among the 98 counted
    // above.
    for (int d = 0; d < 3; ++d) {
        bool found = false;
        for (const auto& p : game::ProductSpecs(Restaurant::Pizza)) found = found || p.name == game::SoftDrinkTemplateName(d);
        EXPECT_TRUE(found) << game::SoftDrinkTemplateName(d);
    }
}

// The upgrade screens lock each item until its level; the fit-out gives it at that level.
TEST_F(DataConsistency, ItemsUnlockAtTheLevelTheFitOutExpects) {
    for (const Scene& s : kScenes)
        for (const game::KitchenItem& item : s.items) {
            const std::string key = game::pref::ItemLevel(item.stem).name;
            // An item with fromLevel 12 must be absent after a load at level 11 and present at 12.
            // With fromLevel 0 the load itself must never give the item, so the last level is
            // tried and the second half is skipped.
            const int before = item.fromLevel > 0 ? item.fromLevel - 1 : s.lastLevel;
            world.prefs.Replace({});
            game::TheLevelManager::currentLevel = before;
            load(s.name);
            // The default of -1 tells a key that was never stored from one stored as 0.
            EXPECT_EQ(world.prefs.GetInt(key, -1), -1) << key << " given before level " << item.fromLevel;
            if (item.fromLevel == 0) continue;
            // Emptied again so that the value read below can come only from this load.
            world.prefs.Replace({});
            game::TheLevelManager::currentLevel = item.fromLevel;
            load(s.name);
            EXPECT_EQ(world.prefs.GetInt(key, -1), 1) << key << " not given at level " << item.fromLevel;
        }
}

// What each catalogue slot needs shown in the kitchen to be made.
std::vector<std::string> needs(Restaurant r, int slot) {
    switch (r) {
        case Restaurant::Burger: {
            const std::vector<std::string> burger{"Ingredient_Bun", "Ingredient_Kebab", "Grill01", "Plate01"};
            const std::vector<std::string> hotdog{"Ingredient_LongBun", "Ingredient_Sausage", "SausageGrill01",
                                                  "HotDogPlate01"};
            // Takes the list by value, so the shared base recipe stays as it is for the other
            // cases.
            auto plus = [](std::vector<std::string> v, std::initializer_list<const char*> more) {
                v.insert(v.end(), more.begin(), more.end());
                return v;
            };
            switch (slot) {
                case 0: return burger;
                case 1: return {"ColaMachine", "ColaGlass01"};
                case 2: return hotdog;
                case 3: return plus(hotdog, {"Ingredient_Ketchup"});
                case 4: return plus(burger, {"Ingredient_Tomato"});
                case 5: return plus(burger, {"Ingredient_Cheese"});
                // Slot 6, and any higher number, counts as the burger with both extras.
                default: return plus(burger, {"Ingredient_Tomato", "Ingredient_Cheese"});
            }
        }
        case Restaurant::Donut: {
            const std::vector<std::string> donut{"Ingredient_Donut", "Fryer01", "Tray01"};
            auto plus = [&](std::initializer_list<const char*> more) {
                std::vector<std::string> v = donut;
                v.insert(v.end(), more.begin(), more.end());
                return v;
            };
            switch (slot) {
                case 0: return donut;
                case 1: return plus({"Ingredient_ChocoBowl"});
                case 2: return plus({"Ingredient_ChocoBowl", "Ingredient_ChocoSprink"});
                case 3: return plus({"Ingredient_StrawBowl"});
                case 4: return plus({"Ingredient_StrawBowl", "Ingredient_StrawSprink"});
                case 5: return {"Juicer", "ShakeGlass01"};
                case 6: return {"Juicer", "ShakeGlass01", "Ingredient_Fruit"};
                default: return {"Juicer", "ShakeGlass01", "Ingredient_Fruit", "Ingredient_Wafer"};
            }
        }
        case Restaurant::Pizza: {
            // What a pizza needs whatever its topping. A slot that no base and code pair maps to,
            // as may happen for a drink, returns just these four.
            std::vector<std::string> v{"Pan", "Ingredient_Sauce", "Ingredient_PCheese", "Oven02"};
            static const char* kBins[4] = {"Ingredient_Chicken", "Ingredient_Meat", "Ingredient_Prowns",
                                           "Ingredient_PSausage"};
            static const char* kVeg[3] = {"Ingredient_Veges", "Ingredient_Olives", "Ingredient_Mushrooms"};
            // Codes 3 and 4 are out of binary order: code 3 gives 4 (binary 100), mushrooms alone,
            // while code 4 gives 3 (binary 011), vegetables with olives. The bit number is the
            // index into kVeg.
            static const int kMix[8] = {0, 1, 2, 4, 3, 5, 6, 7};  // code -> vegetables, olives, mushrooms bits
            for (int base = 0; base < 4; ++base)
                for (int code = 0; code < 8; ++code)
                    if (game::PizzaCatalogueSlot(base, code) == slot) {
                        v.push_back(kBins[base]);
                        for (int b = 0; b < 3; ++b)
                            if (kMix[code] & (1 << b)) v.push_back(kVeg[b]);
                    }
            return v;
        }
    }
    // Reached only for a value outside the three cases; an empty list makes the caller check
    // nothing.
    return {};
}

// The soft drink a shown dispenser pours, by its name.
int pouredBy(const std::string& dispenser) {
    if (dispenser.find("Cola") != std::string::npos) return game::kColaDrinkID;
    if (dispenser.find("Funtaa") != std::string::npos) return game::kOrangeDrinkID;
    if (dispenser.find("Lemonade") != std::string::npos) return game::kLemonadeDrinkID;
    // An unmatched name still puts this 0 in the caller's set, where it counts towards the number
    // of drinks shown.
    return 0;
}

TEST_F(DataConsistency, CustomersOrderOnlyWhatTheShownKitchenMakes) {
    for (const Scene& s : kScenes)
        for (int level = 1; level <= s.lastLevel; ++level) {
            SCOPED_TRACE(std::string(s.name) + " level " + std::to_string(level));
            world.prefs.Replace({});
            game::TheLevelManager::currentLevel = level;
            load(s.name);
            engine::GameObject& c = world.Instantiate(*gc().customers.at(0), {-11, 0.4f, 0.35f});
            const auto& cc = *c.GetComponent<game::TheCustomerController>();
            const int open = game::TheCustomerController::unlockedProductLength;
            for (int slot = 0; slot < open; ++slot)
                for (const std::string& n : needs(s.restaurant, slot))
                    EXPECT_TRUE(shown(n)) << "slot " << slot << " needs " << n;
            // Pizza gets a fixed limit because its soft drinks sit in slots 33 to 35, past the
            // pizzas, and can be ordered however few slots are open. Elsewhere an order has to
            // stay below the open count.
            for (int slot : cc.customerOrders) EXPECT_LT(slot, s.restaurant == Restaurant::Pizza ? 36 : open);
        }
}

TEST_F(DataConsistency, EveryOrderableSoftDrinkHasItsDispenserShown) {
    for (int dispenser = 0; dispenser <= 3; ++dispenser) {
        SCOPED_TRACE("dispenser level " + std::to_string(dispenser));
        world.prefs.Replace({{"10_Dispenser_Level", dispenser}, {"11_SoftDrink_Level", 2}});
        game::TheLevelManager::currentLevel = 45;
        load("PizzaGame");
        std::set<int> shownDrinks;
        for (const engine::GameObject* o : world.FindGameObjectsWithTag("SoftDrink")) shownDrinks.insert(pouredBy(o->name));
        std::set<int> orderable;
        // Level 0 still offers one drink, so levels 0, 1, 2 and 3 give 1, 1, 2 and 3 drinks, taken
        // from slot 33 upwards.
        for (int k = 0; k < std::max(dispenser, 1); ++k)
            orderable.insert(customerTemplate().availableProducts[static_cast<std::size_t>(33 + k)]
                                 ->GetComponent<game::TheProductController>()
                                 ->productID);
        for (int id : orderable) EXPECT_TRUE(shownDrinks.contains(id)) << "drink " << id << " has no dispenser shown";
        // Being a set, shownDrinks counts two dispensers of the same drink once, so a doubled
        // drink fails here as well as a surplus one.
        EXPECT_EQ(shownDrinks.size(), static_cast<std::size_t>(std::max(dispenser, 1)));
    }
}

}  // namespace
