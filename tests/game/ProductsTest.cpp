/*
 * Covers products from their names and IDs to the objects made from their templates. The first
 * tests call the naming, ID and cook-time functions without a scene. The ProductObjects tests load
 * a play scene, instantiate templates by name and check what a new product takes from the
 * preferences and from the ingredient bins' static slots, which therefore have to be set before
 * the product is spawned.
 */
#include <cmath>
#include <set>

#include "engine/render/Renderers.h"
#include "game/common/PrefKeyTables.h"
#include "game/common/ProductTable.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/CookTiming.h"
#include "game/kitchen/TheIngredientController.h"
#include "game/kitchen/TheProductController.h"
#include "game/ProductsFixture.h"

namespace {

using game::Restaurant;

// In the donut and pizza cases the number in the name is the product ID less a fixed offset: donut
// 12 is DoPro_03 (less 9), and chicken with vegetable code 6 has ID 28 and is PizPro_09 (less 19).
// The drinks start again at 34, so PizPro_34 occurs twice and only the level and the short name
// tell the two apart.
TEST(ProductNames, FollowTheNamingRule) {
    struct Case {
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {game::ProductTemplateName(1, 1, game::DishShortName(1)), "Product_01_L1_Burger"},
        {game::ProductTemplateName(6, 2, game::DishShortName(6)), "Product_06_L2_HotDog-Ketchup"},
        {game::ProductTemplateName(12, 1, game::DishShortName(12)), "DoPro_03_L1_ChocoSprink"},
        {game::ProductTemplateName(17, 3, game::DishShortName(17)), "DoPro_08_L3_ShakeWafer"},
        {game::PizzaTemplateName(game::kSausage, 0, 1), "PizPro_27_L1_Sausage"},
        {game::PizzaTemplateName(game::kChicken, 6, 2), "PizPro_09_L2_ChickOlivMush"},
        {game::PizzaTemplateName(game::kPrawns, 0, 3), "PizPro_19_L3_Prowns"},
        {game::PizzaTemplateName(game::kSausage, 7, 1), "PizPro_34_L1_SusagVegOlivMush"},
        {game::SoftDrinkTemplateName(0), "PizPro_34_L0_Cola"},
        {game::SoftDrinkTemplateName(1), "PizPro_35_L0_Funtaa"},
        {game::SoftDrinkTemplateName(2), "PizPro_36_L0_Lemonade"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);
}

TEST(ProductNames, EveryRestaurantHoldsItsDishesWithIDsInItsRange) {
    struct Range {
        Restaurant r;
        std::size_t count;
        int lo, hi;
    };
    // Every coin key of the stored-key schema names one of these templates.
    std::set<std::string> all;
    // Templates of all three restaurants are gathered first, because a coin key may belong to any
    // of them.
    for (Restaurant r : {Restaurant::Burger, Restaurant::Donut, Restaurant::Pizza})
        for (const auto& s : game::ProductSpecs(r)) all.insert(s.name);
    for (const std::string& name : game::pref::CoinTemplateNames()) EXPECT_TRUE(all.contains(name)) << name;
    // Burger 9 dishes × 3 levels; donut 8 × 3; pizza sauce, cheese, 32 pizzas × 3 and 3 drinks.
    for (const Range& range : {Range{Restaurant::Burger, 27, 1, 9}, Range{Restaurant::Donut, 24, 10, 17},
                               Range{Restaurant::Pizza, 101, 20, 56}}) {
        const auto& specs = game::ProductSpecs(range.r);
        EXPECT_EQ(specs.size(), range.count);
        // A set drops repeated names, so its size falls below the number of specs if two templates
        // share one.
        std::set<std::string> names;
        for (const auto& s : specs) {
            names.insert(s.name);
            EXPECT_GE(s.productID, range.lo) << s.name;
            EXPECT_LE(s.productID, range.hi) << s.name;
            EXPECT_NE(s.productID, 18) << s.name;
            EXPECT_NE(s.productID, 19) << s.name;
            // The soft drinks, and only they, lie above 53.
            EXPECT_EQ(s.productID > 53, s.level == 0) << s.name;
        }
        EXPECT_EQ(names.size(), specs.size()) << "template names must be unique";
    }
    // The pizza rule: base + vegetable code.
    EXPECT_EQ(game::PizzaProductID(game::kChicken, 0), 22);
    // The bases lie 8 apart, one for each code from 0 to 7: chicken 22, meat 30, prawns 38,
    // sausage 46. Meat with code 7 is 30 + 7 = 37, and the highest pizza is 46 + 7 = 53, just
    // below the soft drinks.
    EXPECT_EQ(game::PizzaProductID(game::kMeat, 7), 37);
    EXPECT_EQ(game::PizzaProductID(game::kPrawns, 4), 42);
    EXPECT_EQ(game::PizzaProductID(game::kSausage, 3), 49);
}

// Normal progress grows by dt / seconds: 0.5 + 0.1 / 1 = 0.6. With no time to cook it goes
// straight to 1, even for a dt of 0, where the division would give NaN; progress already beyond 1,
// such as 1.2, is not pulled back.
TEST(CookTiming, ZeroOrNegativeTimeIsDoneAtOnceWithoutInfinity) {
    struct Case {
        float progress, dt, seconds, expected;
    };
    const Case cases[] = {
        {0, 1.0f / 30, 0, 1}, {0, 1.0f / 30, -2, 1}, {0.5f, 0.1f, 1, 0.6f}, {1.2f, 0.1f, 0, 1.2f}, {0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const float p = game::AdvanceProgress(c.progress, c.dt, c.seconds);
        EXPECT_TRUE(std::isfinite(p));
        EXPECT_FLOAT_EQ(p, c.expected) << c.progress << " " << c.dt << " " << c.seconds;
    }
}

class ProductObjects : public ProductsFixture {
protected:
    // The slots are static and outlive the scene, so they are emptied to keep a reference to one
    // test's station out of the next.
    void TearDown() override {
        game::TheIngredientController::currentStove = {};
        game::TheIngredientController::sausageStove = {};
        game::TheIngredientController::currentFryer = {};
    }
    // Needs a loaded play scene that knows the template; the new object goes to the origin.
    engine::GameObject& spawn(const std::string& name) {
        const engine::GameObject* t = templ(name);
        EXPECT_NE(t, nullptr) << name;
        return world.Instantiate(*t, {0, 0, 0});
    }
};

TEST_F(ProductObjects, CoinValueIsReadAtCreationAndSurvivesARename) {
    load("BurgerGame");
    // Written before the spawn because the value is read at creation, under the instance's name
    // with its "(Clone)" suffix.
    world.prefs.SetInt("Product_01_L2_Burger(Clone)_Coin", 11);
    engine::GameObject& burger = spawn("Product_01_L2_Burger");
    auto* p = burger.GetComponent<game::TheProductController>();
    EXPECT_EQ(p->coinValue, 11);
    burger.name = "Ingredient_Bun";
    // A decoy under the new name: a value read again after the rename would turn 11 into 99.
    world.prefs.SetInt("Ingredient_Bun_Coin", 99);
    frames(1);
    EXPECT_EQ(p->coinValue, 11);

    // Never written: worth nothing.
    EXPECT_EQ(spawn("Product_01_L3_Burger").GetComponent<game::TheProductController>()->coinValue, 0);
}

TEST_F(ProductObjects, RawItemsTakeTheirStationFromTheBinsSlots) {
    load("BurgerGame");
    engine::GameObject* grill = world.Find("Grill01");
    ASSERT_NE(grill, nullptr);
    // Only this slot is filled, so a product that does not take its station from it must end up
    // with none.
    game::TheIngredientController::currentStove = grill->ref();
    EXPECT_EQ(spawn("Product_02_L1_Kebab").GetComponent<game::TheProductController>()->currentStove, grill->ref());
    EXPECT_EQ(spawn("Product_01_L1_Burger").GetComponent<game::TheProductController>()->currentStove, grill->ref());
    EXPECT_FALSE(spawn("Product_05_L1_Coke").GetComponent<game::TheProductController>()->currentStove);
    EXPECT_FALSE(spawn("Product_03_L1_HotDog").GetComponent<game::TheProductController>()->currentStove);
}

TEST_F(ProductObjects, RapidBoostCookTimeOfZeroCooksAtTheNextStep) {
    // Set before the scene loads, since it is loading that stores the cook time of 0 checked
    // below.
    game::TheBoostActivator::isRapidActive = true;
    load("DonutGame");
    EXPECT_FLOAT_EQ(world.prefs.GetFloat("DonutTime", -1), 0);
    engine::GameObject& donut = spawn("DoPro_01_L1_Donut");
    donut.name = "Ingredient_Donut";  // the bin names what it places
    auto* p = donut.GetComponent<game::TheProductController>();
    EXPECT_TRUE(p->needProcess);
    frames(2);
    EXPECT_FLOAT_EQ(p->processTime, 0);
    EXPECT_FLOAT_EQ(p->_processingTiming, 1);
}

}  // namespace
