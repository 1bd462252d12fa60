#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Renderers.h"
#include "game/UpgradeFixture.h"
#include "game/common/KitchenItems.h"
#include "game/common/ProductTable.h"
#include "game/kitchen/TheIngredientController.h"

// The upgrade screens sell what the level scenes use, and unlock each item exactly where the
// fit-out starts giving it: a base item is never stored at level 0 for a new player, and an
// add-on is never sold before the kitchen can show it.
namespace {

struct Screen {
    const char* scene;
    const char* playScene;
    const char* unlockKey;
    int lastLevel;
    std::span<const game::KitchenItem> items;
};
const Screen kScreens[] = {
    {"Upgrade", "BurgerGame", "UnlockLevel", 30, game::KitchenItems(game::Restaurant::Burger)},
    {"DonutUpgrade", "DonutGame", "UnlockDonutLevel", 60, game::KitchenItems(game::Restaurant::Donut)},
    {"PizzaUpgrade", "PizzaGame", "UnlockPizzaLevel", 60, game::KitchenItems(game::Restaurant::Pizza)},
};

class UpgradeData : public UpgradeFixture {
protected:
    // Everything a level start decides: the store (but the item's own level, set or not
    // before) and every object's shown state and look.
    std::string levelStart(const Screen& s, int level, int stored, const std::string& stem) {
        world.prefs.Replace({});
        if (stored >= 0) world.prefs.SetInt(stem + "_Level", stored);
        game::TheLevelManager::currentLevel = level;
        world.random.Seed(1);
        load(s.playScene);
        frames(1);
        std::string out;
        for (const auto& [key, value] : world.prefs.entries()) {
            if (key == stem + "_Level") continue;
            out += key + "=";
            if (const int* i = std::get_if<int>(&value)) out += std::to_string(*i);
            if (const float* f = std::get_if<float>(&value)) out += std::to_string(*f);
            if (const std::string* t = std::get_if<std::string>(&value)) out += *t;
            out += "\n";
        }
        for (const engine::GameObject* o : world.objects()) {
            out += o->name + (o->activeSelf() ? " on" : " off");
            if (const auto* r = o->GetComponent<engine::SpriteRenderer>()) out += " " + r->sprite + " " + r->material.name;
            out += "\n";
        }
        return out;
    }
    // True when a level start with nothing stored for the item plays it as if `stored` were.
    bool playsAs(const Screen& s, int level, int stored, const std::string& stem) {
        return levelStart(s, level, -1, stem) == levelStart(s, level, stored, stem);
    }
};

TEST_F(UpgradeData, EveryItemUnlocksWhereTheFitOutGivesIt) {
    for (const Screen& s : kScreens) {
        world.prefs.Replace({});
        loadScreen(s.scene);
        std::vector<std::pair<std::string, int>> items;
        for (const auto* u : world.FindObjectsOfType<game::TheProductUpgrader>())
            items.emplace_back(u->gameObject().name, u->unlockAtLevel);
        for (const auto& [stem, unlockAt] : items) {
            SCOPED_TRACE(std::string(s.scene) + " " + stem + " unlocks at " + std::to_string(unlockAt));
            EXPECT_EQ(unlockAt, game::KitchenItemFromLevel(stem));
            if (unlockAt == 0) {
                // A base item: a new player's first level plays it at level 1.
                EXPECT_TRUE(playsAs(s, 1, 1, stem));
            } else {
                // Below its level the screen stores 0, which must be what the level before
                // already plays (nothing given yet); from its level the fit-out gives level 1.
                levelStart(s, std::max(unlockAt - 1, 1), -1, stem);
                EXPECT_EQ(level(stem), -1) << "given before level " << unlockAt;
                EXPECT_TRUE(playsAs(s, std::max(unlockAt - 1, 1), 0, stem));
                EXPECT_TRUE(playsAs(s, unlockAt, 1, stem));
            }

            // The screen locks it below that level and opens it there.
            for (const int reached : {unlockAt - 1, unlockAt}) {
                if (reached < 0) continue;
                world.prefs.Replace({});
                world.prefs.SetInt(s.unlockKey, reached);
                loadScreen(s.scene);
                EXPECT_EQ(level(stem), reached >= unlockAt ? 1 : 0) << "with the unlock key at " << reached;
            }
        }
    }
}

// Every item a level scene reads by its stem is on its restaurant's screen: raising it
// changes what a level start sets up.
TEST_F(UpgradeData, EveryItemTheLevelsReadIsSold) {
    for (const Screen& s : kScreens) {
        world.prefs.Replace({});
        loadScreen(s.scene);
        std::set<std::string> sold;
        for (const auto* u : world.FindObjectsOfType<game::TheProductUpgrader>()) sold.insert(u->gameObject().name);
        for (const game::KitchenItem& item : s.items) {
            const std::string stem(item.stem);
            // The cola machine is sold once, as the item the fit-out reads; this stem only
            // picks its look.
            if (stem == "10_ColaMachine") continue;
            const bool read = levelStart(s, s.lastLevel, 2, stem) != levelStart(s, s.lastLevel, -1, stem);
            EXPECT_EQ(sold.contains(stem), read) << s.scene << " " << stem;
        }
    }
}


// The kitchen-item rows are what the screens price and the kitchens read. Every item on sale
// has its priced card and is read by its kitchen: a bin follows it, or raising it
// changes what a level start sets up. Every bin a kitchen puts out follows an item priced on
// its restaurant's screen, and every card is an item's row.
TEST_F(UpgradeData, EveryItemOnSaleIsReadByItsKitchenAndEveryBinFollowsAPricedItem) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.scene);
        world.prefs.Replace({});
        loadScreen(s.scene);
        std::map<std::string, int> priced;
        for (const auto* u : world.FindObjectsOfType<game::TheProductUpgrader>())
            priced.emplace(u->gameObject().name, u->productPrice);

        world.prefs.Replace({});
        game::TheLevelManager::currentLevel = s.lastLevel;
        load(s.playScene);
        std::set<std::string> followed;
        for (const engine::GameObject* o : world.objects())
            if (const auto* bin = o->GetComponent<game::TheIngredientController>()) followed.insert(bin->ingredientName);
        EXPECT_FALSE(followed.empty());
        for (const std::string& stem : followed)
            EXPECT_TRUE(priced.contains(stem)) << "a bin follows " << stem << ", which the screen does not price";

        std::set<std::string> rows;
        for (const game::KitchenItem& item : s.items) {
            const std::string stem(item.stem);
            rows.insert(stem);
            EXPECT_EQ(priced.contains(stem), item.onSale()) << stem;
            if (!item.onSale()) continue;
            EXPECT_GT(priced.at(stem), 0) << stem << " is on sale with no price";
            const bool read = followed.contains(stem) ||
                              levelStart(s, s.lastLevel, 2, stem) != levelStart(s, s.lastLevel, -1, stem);
            EXPECT_TRUE(read) << stem << " is on sale and its kitchen does not read it";
        }
        for (const auto& [stem, price] : priced) EXPECT_TRUE(rows.contains(stem)) << stem << " has a card and no row";
    }
}

}  // namespace
