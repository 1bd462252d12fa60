/*
 * Checks how customers compose their orders and how the product catalogue they draw from is
 * filled. The tests load a restaurant scene, spawn a customer in it and then either read the order
 * it arrives with or call its order methods directly. The level, the goals and the length of the
 * open product range are static, so tests set them before the call that reads them, while
 * equipment levels and tutorial steps come from the world's prefs. An order is a list of catalogue
 * slots, which are not product IDs. Random draws are checked by repeating them and comparing the
 * set or the share of the results.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Renderers.h"
#include "game/ProductsFixture.h"
#include "game/kitchen/TheProductController.h"

namespace {

// Needs a scene loaded before customer() is called, because the customer templates belong to that
// scene's game controller. The customer is owned by the world, so the returned reference is only
// good while that object lives.
class Orders : public ProductsFixture {
protected:
    // A customer of the loaded scene, spawned by hand so tests can drive its order directly.
    game::TheCustomerController& customer() {
        // The spawned customer already holds its first order when this returns, which several
        // tests read without drawing again. The at() call throws if the scene offers no customer
        // templates, so the test fails here and not later.
        engine::GameObject& c = world.Instantiate(*gc().customers.at(0), {-11, 0.4f, 0.35f});
        return *c.GetComponent<game::TheCustomerController>();
    }
    // Draws a fresh order on the same customer; its icons pile up in the bubble, which no
    // test here looks at.
    std::vector<int> draw(game::TheCustomerController& c, int size) {
        // Emptied first so that the returned list holds this draw alone. Setting orderSize by hand
        // bypasses the random OrderSize(), so a test decides how many items are asked for.
        c.customerOrders.clear();
        c.orderSize = size;
        c.CustomerOrders();
        return c.customerOrders;
    }
    int idOf(const engine::ObjRef& templ) { return templ->GetComponent<game::TheProductController>()->productID; }
};

// The levels sit on both sides of the band edges: 4 and 5 separate one item from up to two, 10 and
// 11 separate two from up to three. Level -3 must act like the lowest band.
TEST_F(Orders, OrderSizeFollowsTheLevelBand) {
    load("BurgerGame");
    game::TheCustomerController& c = customer();
    struct Band {
        int level;
        std::set<int> sizes;
    };
    for (const Band& b : {Band{-3, {1}}, Band{1, {1}}, Band{4, {1}}, Band{5, {1, 2}}, Band{10, {1, 2}},
                          Band{11, {1, 2, 3}}, Band{30, {1, 2, 3}}}) {
        game::TheLevelManager::currentLevel = b.level;
        std::set<int> seen;
        // Comparing whole sets checks both directions: a size outside the band fails, and so does
        // a size that never turns up. The 200 draws make it very unlikely that a size with a fair
        // share is missed by chance.
        for (int i = 0; i < 200; ++i) {
            c.OrderSize();
            seen.insert(c.orderSize);
        }
        EXPECT_EQ(seen, b.sizes) << "level " << b.level;
    }
}

// A dishes goal caps the one-item customers so the dish target stays reachable.
TEST_F(Orders, OneItemCustomersAreCappedOnDishLevels) {
    load("BurgerGame");
    game::TheCustomerController& c = customer();
    struct Cap {
        const char* what;
        int level, goal, condition, customers;
        float dishes;
        int singles;  // one-item orders among 300 draws
    };
    // The capped counts fit a budget in which the other customers order two items each: 2 * 15 -
    // 23 = 7, 2 * 15 - 30 = 0 and 2 * 8 - 12 = 4. The countdown row has no customer target, and no
    // single-item order is expected there.
    const Cap caps[] = {
        {"burger level 19: 23 dishes from 15 customers", 19, 3, 2, 15, 23, 7},
        {"donut level 24: 30 dishes from 15 customers", 24, 3, 2, 15, 30, 0},
        {"a countdown dishes level above 10", 12, 3, 1, 0, 20, 0},
        {"level 8: 12 dishes from 8 customers", 8, 3, 2, 8, 12, 4},
    };
    for (const Cap& cap : caps) {
        game::TheLevelManager::currentLevel = cap.level;
        game::TheLevelManager::_mainGoals_ID = cap.goal;
        game::TheLevelManager::_levelCondition_ID = cap.condition;
        game::TheLevelManager::_targetCustomers = cap.customers;
        game::TheLevelManager::targetDishes = cap.dishes;
        // This counter is static and would carry over from the row before, so it goes back to zero
        // to give each row its full allowance. The 300 draws are far more than any allowance, so
        // the cap is certain to be reached.
        game::TheGameController::sCount = 0;
        int singles = 0;
        for (int i = 0; i < 300; ++i) {
            c.OrderSize();
            singles += c.orderSize == 1;
        }
        EXPECT_EQ(singles, cap.singles) << cap.what;
    }
    // On a coins level at 5 to 10 nothing is capped.
    game::TheLevelManager::currentLevel = 8;
    // Only the goal differs from the last row: its condition, 8 customers and 12 dishes are still
    // set, and would allow 4 single-item orders under a dishes goal. Sizes 1 and 2 are both open
    // at level 8, so an even draw gives about 150 in 300, well clear of the 100 asked for.
    game::TheLevelManager::_mainGoals_ID = 1;
    game::TheGameController::sCount = 0;
    int singles = 0;
    for (int i = 0; i < 300; ++i) {
        c.OrderSize();
        singles += c.orderSize == 1;
    }
    EXPECT_GT(singles, 100);
}

// The order of the rows matters. A level outside a scene's table leaves the static length as it
// was, so such a row expects the value of the row before it: burger level 31 keeps the 7 of level
// 30, donut level 61 the 8 of level 45, and pizza level -1 the 33 of level 60.
TEST_F(Orders, OpenRangeGrowsWithTheLevelAndKeepsItsValueOutsideTheTable) {
    struct Case {
        const char* scene;
        int level, length;
    };
    const Case cases[] = {
        {.scene = "BurgerGame", .level = 1, .length = 2},
        {.scene = "BurgerGame", .level = 4, .length = 3},
        {.scene = "BurgerGame", .level = 16, .length = 4},
        {.scene = "BurgerGame", .level = 22, .length = 5},
        {.scene = "BurgerGame", .level = 30, .length = 7},
        {.scene = "BurgerGame", .level = 31, .length = 7},
        {.scene = "BurgerGame", .level = 0, .length = 7},
        {.scene = "DonutGame", .level = 3, .length = 1},
        {.scene = "DonutGame", .level = 11, .length = 2},
        {.scene = "DonutGame", .level = 12, .length = 3},
        {.scene = "DonutGame", .level = 34, .length = 4},
        {.scene = "DonutGame", .level = 44, .length = 5},
        {.scene = "DonutGame", .level = 45, .length = 8},
        {.scene = "DonutGame", .level = 61, .length = 8},
        {.scene = "PizzaGame", .level = 0, .length = 1},
        {.scene = "PizzaGame", .level = 14, .length = 2},
        {.scene = "PizzaGame", .level = 21, .length = 3},
        {.scene = "PizzaGame", .level = 30, .length = 4},
        {.scene = "PizzaGame", .level = 38, .length = 5},
        {.scene = "PizzaGame", .level = 60, .length = 33},
        {.scene = "PizzaGame", .level = -1, .length = 33},
    };
    // Starting from 0, a length no row expects, makes the first row prove that the table was
    // really applied.
    game::TheCustomerController::unlockedProductLength = 0;
    std::string loaded;
    for (const Case& c : cases) {
        // The scene is loaded only when it changes, so consecutive rows for one restaurant share
        // it and each gets a new customer.
        if (loaded != c.scene) load(c.scene), loaded = c.scene;
        game::TheLevelManager::currentLevel = c.level;
        customer().unlockedProducts();
        EXPECT_EQ(game::TheCustomerController::unlockedProductLength, c.length) << c.scene << " " << c.level;
    }
}

// The tutorial steps are driven by prefs. Spawning the first customer is enough to mark the burger
// step done, while the cola step stays open however many customers arrive, so the second and third
// both order slot 1.
TEST_F(Orders, FirstBurgerLevelOnAFreshSaveOrdersABurgerThenCola) {
    load("BurgerGame");
    game::TheCustomerController& first = customer();
    EXPECT_EQ(first.customerOrders, std::vector<int>{0});
    EXPECT_EQ(world.prefs.GetString("BurgerTutorial"), "Done");
    EXPECT_EQ(customer().customerOrders, std::vector<int>{1});
    EXPECT_EQ(customer().customerOrders, std::vector<int>{1});
    // Once the cola step is done, the draw is random over the two open slots.
    world.prefs.SetString("CokeTutorial", "Done");
    game::TheCustomerController& c = customer();
    std::set<int> seen;
    // Two open slots mean the draw can give 0 or 1. With even odds, 50 draws would miss one of
    // them about once in 2^49 runs, so the set comparison is stable.
    for (int i = 0; i < 50; ++i) seen.insert(draw(c, 1).at(0));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(Orders, DonutLevel45ForcesTheWaferShakeAtTheSmallSize) {
    // Set before loading, so that the scene starts at level 45 and its forced first item applies
    // to the customers spawned in it.
    game::TheLevelManager::currentLevel = 45;
    load("DonutGame");
    game::TheCustomerController& c = customer();
    ASSERT_FALSE(c.customerOrders.empty());
    EXPECT_EQ(c.customerOrders[0], 7);
    const engine::GameObject* icon = c.customerFrame->transform.GetChild(1);  // after the icon anchor
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(icon->transform.lossyScale().x, 0.26021093f, 1e-6);
    const auto* product = icon->GetComponent<game::TheProductController>();
    // Slot 7 of the catalogue holds the product with ID 17, so the number in customerOrders must
    // not be compared with productID.
    EXPECT_EQ(product->productID, 17);
    EXPECT_FALSE(product->needProcess);  // an order icon never cooks
    // Init sets the guard back while the shake tutorial is unfinished: every customer's first item.
    EXPECT_EQ(world.prefs.GetString("DonutGameTutorial_Shaker"), "NotDone");
    EXPECT_EQ(customer().customerOrders.at(0), 7);

    // A shake drawn at random is drawn larger.
    world.prefs.SetString("DonutGameTutorial_ShakeDone", "Done");
    world.prefs.SetString("DonutGameTutorial_Shaker", "Done");
    game::TheCustomerController& later = customer();
    // The loop stops at the first shake so that productImage is still the icon of that shake when
    // its scale is read. The assertion after it catches a run of 40 draws without one. The
    // expected scale of 0.341 compares with 0.260 for the forced shake.
    for (int i = 0; i < 40; ++i)
        if (draw(later, 1).at(0) == 7) break;
    ASSERT_EQ(later.customerOrders.at(0), 7);
    EXPECT_NEAR(later.productImage->transform.lossyScale().x, 0.341275f, 1e-6);
}

TEST_F(Orders, PizzaSoftDrinksFollowTheDispenserLevel) {
    struct Case {
        int level, dispenser;
        std::set<int> drinks;  // the soft-drink slots drawn
        std::set<int> others;  // every other slot drawn
    };
    const Case cases[] = {
        {1, 1, {33}, {0}},
        {1, 0, {33}, {0}},
        {39, 1, {33}, {}},
        {39, 3, {33, 34, 35}, {}},
        {39, 7, {33}, {}},  // an impossible level draws cola only, as the scene then shows
    };
    for (const Case& k : cases) {
        game::TheLevelManager::currentLevel = k.level;
        // Replaces the whole set of prefs, so nothing saved by the row before reaches this one. It
        // is done before loading, as is clearing the log, so a message written during the load
        // counts as well.
        world.prefs.Replace({{"10_Dispenser_Level", k.dispenser}});
        world.log.Clear();
        load("PizzaGame");
        game::TheCustomerController& c = customer();
        std::set<int> drinks, others;
        int soft = 0;
        const int n = 600;
        for (int i = 0; i < n; ++i) {
            const int s = draw(c, 1).at(0);
            (s >= 33 ? drinks : others).insert(s);
            soft += s >= 33;
        }
        EXPECT_EQ(drinks, k.drinks) << "level " << k.level << " dispenser " << k.dispenser;
        // An empty set in the table means the slots are not listed, not that none are expected.
        // For level 39 the count below stands in for the list: all 33 other slots must turn up.
        if (!k.others.empty()) {
            EXPECT_EQ(others, k.others);
        }
        if (k.level >= 39) {
            EXPECT_EQ(others.size(), 33u);
        }
        // Soft drinks take about 30 % of the draws whatever the level or dispenser. The margin
        // accepts roughly 144 to 216 of 600, a little over three standard deviations either way.
        EXPECT_NEAR(static_cast<double>(soft) / n, 0.3, 0.06);
        if (k.dispenser == 7) {
            EXPECT_TRUE(world.log.Contains("10_Dispenser_Level = 7"));
        }
    }
}

TEST_F(Orders, DrawsOnAnEmptyRangeOrOutsideTheCatalogue) {
    game::TheLevelManager::currentLevel = 5;
    load("BurgerGame");
    game::TheCustomerController& c = customer();
    // An empty open range draws its lower bound.
    game::TheCustomerController::unlockedProductLength = 0;
    EXPECT_EQ(draw(c, 2), (std::vector<int>{0, 0}));

    // Slots beyond the catalogue are skipped with a log line; what remains is the order.
    c.availableProducts.resize(2);
    // The range now reaches slots 0 to 6 while the catalogue has only 0 and 1. If slots are drawn
    // evenly, all three items miss in (5/7)^3, about 36 %, of the orders, so the check for a
    // non-empty order in 20 tries covers that case too.
    game::TheCustomerController::unlockedProductLength = 7;
    world.log.Clear();
    bool skipped = false;
    for (int i = 0; i < 20; ++i) {
        const std::vector<int> order = draw(c, 3);
        ASSERT_FALSE(order.empty());
        for (int s : order) EXPECT_LT(s, 2);
        // The size must shrink with the list: if one of three items is skipped, orderSize has to
        // read 2.
        EXPECT_EQ(c.orderSize, static_cast<int>(order.size()));
        skipped = skipped || order.size() < 3;
    }
    EXPECT_TRUE(skipped);
    EXPECT_TRUE(world.log.Contains("is not in the catalogue of 2 slots; item skipped"));
}

TEST_F(Orders, IconsSitInTheBubbleAboveIt) {
    game::TheLevelManager::currentLevel = 12;
    world.prefs.SetString("GameTutorial", "Done");
    load("BurgerGame");
    game::TheCustomerController& c = customer();
    const int bubbleOrder = c.customerFrame->GetComponent<engine::MeshRenderer>()->sortingOrder;
    const engine::Vec3 anchor = c.framePosition->transform.position();
    draw(c, 3);
    const auto& kids = c.customerFrame->transform.children();
    ASSERT_GE(kids.size(), 4u);  // the anchor, the icons of the first draw, and these three
    // Icons of earlier draws stay in the bubble, so the newest three are found by counting back
    // from the end. The first item sits lowest, 0.7 below the anchor, and the third 0.7 above it.
    const std::size_t first = kids.size() - 3;
    const float dy[3] = {-0.7f, 0, 0.7f};
    for (int i = 0; i < 3; ++i) {
        const engine::GameObject& icon = *kids[first + static_cast<std::size_t>(i)];
        EXPECT_EQ(icon.tag, "Product");
        EXPECT_NEAR(icon.transform.position().y, anchor.y + dy[i], 1e-4);
        EXPECT_NEAR(icon.transform.lossyScale().x, 0.7f, 1e-5);
        EXPECT_EQ(icon.transform.localEulerAngles, (engine::Vec3{90, 180, 0}));
        const auto* mesh = icon.GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(mesh->sortingLayer, "Table&Customer");
        EXPECT_EQ(mesh->sortingOrder, bubbleOrder + 1);
        // The burger and hot dog show stage 1, every other dish its last stage.
        const auto* p = icon.GetComponent<game::TheProductController>();
        const int slot = c.customerOrders[static_cast<std::size_t>(i)];
        const std::size_t stage = slot == 0 || slot == 2 ? 1 : p->productStages.size() - 1;
        EXPECT_EQ(mesh->material.name, p->productStages[stage].name);
    }
    EXPECT_EQ(c.lastMaterial.name, c.productImage->GetComponent<engine::MeshRenderer>()->material.name);
}

// --- the catalogue fills

TEST_F(Orders, BurgerCatalogueFollowsBunGlassAndHotDogLevels) {
    load("BurgerGame");
    game::TheCustomerController& c = customer();
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& r : c.availableProducts) out.push_back(r->name);
        return out;
    };
    c.ProductLevel();
    EXPECT_EQ(names(), (std::vector<std::string>{"Product_01_L1_Burger", "Product_05_L1_Coke", "Product_03_L1_HotDog",
                                                 "Product_06_L1_HotDog-Ketchup", "Product_07_L1_Burger-Tomato",
                                                 "Product_08_L1_Burger-Cheese", "Product_09_L1_Burger-Tomato-Cheese"}));
    // Giving the burger bun a different level from the other two shows which slots each one
    // drives: the bun sets slots 0, 4, 5 and 6, the glass slot 1 and the hot dog bun slots 2 and
    // 3.
    world.prefs.SetInt("03_BurgerBun_Level", 3);
    world.prefs.SetInt("02_Glass_Level", 2);
    world.prefs.SetInt("03_HotDogBun_Level", 2);
    c.ProductLevel();
    EXPECT_EQ(names(), (std::vector<std::string>{"Product_01_L3_Burger", "Product_05_L2_Coke", "Product_03_L2_HotDog",
                                                 "Product_06_L2_HotDog-Ketchup", "Product_07_L3_Burger-Tomato",
                                                 "Product_08_L3_Burger-Cheese", "Product_09_L3_Burger-Tomato-Cheese"}));
    // A level out of range leaves its slots alone.
    world.prefs.SetInt("03_BurgerBun_Level", 9);
    c.ProductLevel();
    EXPECT_EQ(names()[0], "Product_01_L3_Burger");
}

TEST_F(Orders, DonutCatalogueSetsLooksAndLogsInconsistentLevels) {
    load("DonutGame");
    game::TheCustomerController& c = customer();
    // Pairs the template's name with its current sprite, because filling the catalogue both picks
    // a template and sets the look it shows.
    auto slotLook = [&](int slot) {
        const engine::GameObject& t = *c.availableProducts[static_cast<std::size_t>(slot)];
        return std::make_pair(t.name, t.GetComponent<engine::SpriteRenderer>()->sprite);
    };
    auto stage = [&](const std::vector<engine::ObjRef>& list, int entry, int k) {
        return list[static_cast<std::size_t>(entry)]->GetComponent<game::TheProductController>()->donutProductStages[static_cast<std::size_t>(k)];
    };

    world.prefs.SetInt("06_Donut_Level", 2);
    world.prefs.SetInt("08_ChocoBowl_Level", 3);
    world.prefs.SetInt("09_ChocoSprink_Level", 2);
    world.log.Clear();
    c.DonutProductLevel();
    // The template index is the level less one: donut level 2 takes entry 1, chocolate bowl level
    // 3 entry 2 and sprinkles level 2 entry 1. No juicer level has been set yet, hence the message
    // about shakes.
    EXPECT_EQ(slotLook(0), std::make_pair(std::string("DoPro_01_L2_Donut"), stage(c.donutProducts, 1, 1)));
    EXPECT_EQ(slotLook(1), std::make_pair(std::string("DoPro_02_L3_Choco"), stage(c.chocoDonutProducts, 2, 1)));
    EXPECT_EQ(slotLook(2), std::make_pair(std::string("DoPro_03_L2_ChocoSprink"), stage(c.chocoSprinkDonutProducts, 1, 7)));
    EXPECT_TRUE(world.log.Contains("Shake Not available yet!"));

    // Strawberry sprinkles without the bowl: only the strawberry pass is refused.
    world.prefs.SetInt("02_StrawSprink_Level", 1);
    const auto before3 = slotLook(3), before4 = slotLook(4);
    world.log.Clear();
    c.DonutProductLevel();
    EXPECT_TRUE(world.log.Contains("Donut, Straw & Sprinkling Customer Order Exception"));
    EXPECT_FALSE(world.log.Contains("Donut, Choco & Sprinkling Customer Order Exception"));
    EXPECT_EQ(slotLook(3), before3);
    EXPECT_EQ(slotLook(4), before4);

    // A donut level out of range refuses both coating passes; the juicer fills the shakes.
    world.prefs.SetInt("06_Donut_Level", 4);
    world.prefs.SetInt("04_JuicerMachine_Level", 2);
    const auto before0 = slotLook(0);
    world.log.Clear();
    c.DonutProductLevel();
    EXPECT_TRUE(world.log.Contains("Donut, Choco & Sprinkling Customer Order Exception"));
    EXPECT_TRUE(world.log.Contains("Donut, Straw & Sprinkling Customer Order Exception"));
    EXPECT_EQ(slotLook(0), before0);
    EXPECT_EQ(slotLook(7), std::make_pair(std::string("DoPro_08_L2_ShakeWafer"), stage(c.shakeWaferProducts, 1, 1)));
    EXPECT_FALSE(world.log.Contains("Shake Not available yet!"));
}

TEST_F(Orders, PizzaCatalogueFillsToppingVariantsByVegetableLevel) {
    load("PizzaGame");
    game::TheCustomerController& c = customer();
    auto slot = [&](int s) { return c.availableProducts[static_cast<std::size_t>(s)]; };
    const engine::ObjRef plain = slot(0);

    world.prefs.SetInt("04_PSausage_Level", 1);
    world.prefs.SetInt("07_Veges_Level", 2);
    world.prefs.SetInt("06_Meat_Level", 1);
    world.prefs.SetInt("03_Chicken_Level", 3);
    world.prefs.SetInt("11_SoftDrink_Level", 0);
    const engine::ObjRef drink = slot(33);
    c.PizzaProductLevel();
    EXPECT_EQ(slot(0), plain);  // never written
    EXPECT_EQ(slot(2), c.sausagePizzaProducts[0]);
    // The variants lie in groups of three, one group per topping mix, after the three plain
    // entries. Vegetable level 2 picks the middle of each group, so slots 10 to 16 take entries 4,
    // 7 and so on up to 22.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(slot(10 + i), c.sausagePizzaProducts[static_cast<std::size_t>(3 * (i + 1) + 1)]);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(slot(26 + i), c.meatPizzaProducts[static_cast<std::size_t>(3 * (i + 1) + 1)]);
    EXPECT_EQ(slot(1), c.chickenPizzaProducts[2]);
    EXPECT_EQ(slot(17), c.chickenPizzaProducts[4]);
    EXPECT_EQ(slot(25), c.chickenPizzaProducts[7]);
    // Chicken at level 3: its seven mixes show look 2.
    const auto* p = slot(25)->GetComponent<game::TheProductController>();
    EXPECT_EQ(slot(25)->GetComponent<engine::SpriteRenderer>()->sprite, p->donutProductStages[2]);
    EXPECT_EQ(slot(33), drink);  // soft drink level 0 keeps the scene's templates

    world.prefs.SetInt("07_Veges_Level", 0);  // unset or 0 act as level 1
    world.prefs.SetInt("11_SoftDrink_Level", 3);
    c.PizzaProductLevel();
    // Level 1 is the first entry of each group, so the slots move back by one, to entries 3, 6 and
    // so on up to 21.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(slot(26 + i), c.meatPizzaProducts[static_cast<std::size_t>(3 * (i + 1))]);
    EXPECT_EQ(slot(35), c.softDrinkProducts[2]);
    const auto* lemonade = slot(35)->GetComponent<game::TheProductController>();
    EXPECT_EQ(slot(35)->GetComponent<engine::SpriteRenderer>()->sprite, lemonade->donutProductStages[2]);
    EXPECT_GT(idOf(slot(35)), 53);
}

}  // namespace
