/*
 * Decides what a customer orders and shows it in the bubble. OrderSize picks the number of items
 * and unlockedProducts the number of open catalogue slots; CustomerOrders reads both, so they have
 * to be set before it runs. It then draws a slot for each item, records it in customerOrders and
 * has spawnOrderIcon place a copy of the template. The count of single-item draws is shared
 * through TheGameController, so one customer's draw affects the sizes of later ones.
 */
#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"
#include "game/progression/TheLevelManager.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/TheGameController.h"

// How many items a customer wants, which part of the catalogue is open at this level, and
// the drawing of each item with its icon in the bubble.
namespace game {

namespace {

std::string itemLevelKey(std::string_view stem) { return pref::ItemLevel(stem).name; }

// Icon offsets from the bubble anchor, by order size 1 to 3.
const std::vector<engine::Vec3> kBurgerOffsets[3] = {
    {{0, 0}}, {{0, 0.4f}, {0, -0.45f}}, {{0, -0.7f}, {0, 0}, {0, 0.7f}}};
const std::vector<engine::Vec3> kFlatOffsets[3] = {
    {{-0.02f, 0}}, {{-0.02f, 0.47f}, {-0.02f, -0.52f}}, {{-0.02f, -0.82f}, {-0.02f, 0}, {-0.02f, 0.82f}}};

// A mesh renderer takes precedence over a sprite renderer; with no bubble or neither renderer the
// order is 0, which puts the icons at 1.
int bubbleOrder(const engine::ObjRef& bubble) {
    if (!bubble) return 0;
    if (const auto* m = bubble->GetComponent<engine::MeshRenderer>()) return m->sortingOrder;
    if (const auto* s = bubble->GetComponent<engine::SpriteRenderer>()) return s->sortingOrder;
    return 0;
}

}  // namespace

// With C customers and T dishes wanted, at most C - (T - C) customers may take a single item. For
// C = 10 and T = 14 that is 6, and 6 × 1 + 4 × 2 = 14 just reaches the target.
void TheCustomerController::OrderSize() {
    engine::Random& rnd = world().random;
    const int L = TheLevelManager::currentLevel;
    const float C = static_cast<float>(TheLevelManager::_targetCustomers);
    const float T = TheLevelManager::targetDishes;
    int& sCount = TheGameController::sCount;

    if (L <= 4) {
        orderSize = 1;
        return;
    }
    if (L <= 10) {
        // On a customer-count dishes level the single-item customers are capped so the dish
        // target stays reachable.
        const bool capped = TheLevelManager::_mainGoals_ID == kGoalDishes && TheLevelManager::_levelCondition_ID == kConditionCustomers && T > C;
        const int n = rnd.Range(1, 2);
        orderSize = n;
        if (capped && n == 1) {
            // Counts the draw even when the size is then raised to 2. Once the limit is passed,
            // each further single draw is raised as well.
            ++sCount;
            if (static_cast<float>(sCount) > C - (T - C)) orderSize = 2;
        }
        return;
    }
    const int n = rnd.Range(1, 3);
    orderSize = n;
    // Three items are possible from level 11 on, so a single draw over the limit is replaced by 2
    // or 3. If T is at least twice C the limit is zero or less, and no single-item order remains.
    if (T > C && n == 1) {
        ++sCount;
        if (static_cast<float>(sCount) > C - (T - C)) orderSize = rnd.Range(2, 3);
    }
}

void TheCustomerController::unlockedProducts() {
    struct Band {
        int from, to, length;
    };
    // Each band is a first level, a last level and the number of open slots, both levels included.
    // Burger level 5 falls in 4 to 10 and opens slots 0 to 2.
    static const std::vector<Band> burger{{1, 3, 2}, {4, 10, 3}, {11, 16, 4}, {17, 22, 5}, {23, 30, 7}};
    static const std::vector<Band> donut{{1, 3, 1}, {4, 11, 2}, {12, 23, 3}, {24, 34, 4}, {35, 44, 5}, {45, 60, 8}};
    static const std::vector<Band> pizza{{0, 5, 1}, {6, 14, 2}, {15, 21, 3}, {22, 30, 4}, {31, 38, 5}, {39, 60, 33}};

    const std::optional<Restaurant> restaurant = ActiveRestaurant(world());
    const std::vector<Band>* bands = restaurant == Restaurant::Burger  ? &burger
                                     : restaurant == Restaurant::Donut ? &donut
                                     : restaurant == Restaurant::Pizza ? &pizza
                                                            : nullptr;
    if (!bands) return;
    const int L = TheLevelManager::currentLevel;
    // A level outside the bands leaves the earlier length in place, as does a scene of no
    // restaurant.
    for (const Band& b : *bands)
        if (L >= b.from && L <= b.to) unlockedProductLength = b.length;
}

// Appends to customerOrders without clearing it, so the list should be empty on entry; the closing
// orderSize is the length of the whole list.
void TheCustomerController::CustomerOrders() {
    engine::World& w = world();
    engine::PreferenceStore& prefs = w.prefs;
    const std::optional<Restaurant> restaurant = ActiveRestaurant(w);
    const bool burger = restaurant == Restaurant::Burger;
    const bool donut = restaurant == Restaurant::Donut;
    const bool pizza = restaurant == Restaurant::Pizza;
    if (burger) ProductLevel();
    if (donut) DonutProductLevel();
    if (pizza) PizzaProductLevel();

    // The clamp keeps the index into the offset tables valid and guarantees the one position that
    // the fallback below uses.
    const int size = std::clamp(orderSize, 1, 3);
    const engine::Vec3 P = framePosition ? framePosition->transform.position() : transform().position();
    orderPosition.clear();
    for (const engine::Vec3& d : (burger ? kBurgerOffsets : kFlatOffsets)[size - 1])
        orderPosition.push_back({P.x + d.x, P.y + d.y, P.z});

    const int L = TheLevelManager::currentLevel;
    const int open = unlockedProductLength;
    auto tutorialDone = [&](std::string_view key) { return prefs.GetString(key) == pref::kDone; };
    const int slots = static_cast<int>(availableProducts.size());

    for (int i = 0; i < size; ++i) {
        int s = 0;
        // The random draw, which spawnOrderIcon uses to choose a donut icon's scale. The scripted
        // tutorial picks leave it at 0.
        int b = 0;
        if (burger && L == 1 && !tutorialDone(pref::kGameTutorial.name) && !tutorialDone(pref::kBurgerTutorial.name)) {
            s = 0;
            // Marked at once, so the next draw moves on to the second tutorial dish instead of
            // repeating slot 0.
            prefs.SetString(pref::kBurgerTutorial.name, std::string(pref::kDone));
        } else if (burger && L == 1 && !tutorialDone(pref::kGameTutorial.name) && !tutorialDone(pref::kCokeTutorial.name)) {
            // The key is not written here, so draws on level 1 keep giving slot 1 until it or the
            // game tutorial reads as done.
            s = 1;
        } else if (donut && L == 45 && !tutorialDone(pref::kDonutGameTutorial_Shaker.name)) {
            // Slot 7 is the last of the eight donut slots and first opens at level 45, so the
            // first draw there is fixed to it.
            s = 7;
            prefs.SetString(pref::kDonutGameTutorial_Shaker.name, std::string(pref::kDone));
        } else if (pizza && w.random.Range(0, 99) < 30) {
            // One of the soft drinks the dispenser level makes available.
            int n = prefs.GetInt(itemLevelKey(pref::k10_Dispenser), 1);
            if (n < 0 || n > 3) {
                // The fit-out leaves the scene's level-1 dispenser for such a value: only cola.
                Log("Stored 10_Dispenser_Level = " + std::to_string(n) + " is outside 0 to 3; drawing cola only");
                n = 1;
            }
            // The drinks sit behind the pizza slots 0 to 32, outside the range that
            // unlockedProducts opens. Dispenser level 2 draws slot 33 or 34.
            b = s = 33 + w.random.Range(0, n - 1);
        } else {
            b = s = w.random.Range(0, open - 1);
        }

        engine::GameObject* templ = s >= 0 && s < slots ? availableProducts[static_cast<std::size_t>(s)].get() : nullptr;
        if (!templ) {
            Log("Order slot " + std::to_string(s) + " is not in the catalogue of " + std::to_string(slots) +
                " slots; item skipped");
            // The remaining items keep their own positions, so a skipped one leaves a gap in the
            // bubble.
            continue;
        }
        customerOrders.push_back(s);
        spawnOrderIcon(*templ, s, b, orderPosition[static_cast<std::size_t>(i)]);
    }

    // A customer whose every draw was skipped still wants the first dish, so it can be served.
    if (customerOrders.empty() && slots > 0 && availableProducts[0]) {
        Log("No order item could be drawn; the customer orders slot 0");
        customerOrders.push_back(0);
        spawnOrderIcon(*availableProducts[0], 0, 0, orderPosition[0]);
    }
    // Matches the size to what was really ordered: three wanted with one skipped gives 2.
    orderSize = static_cast<int>(customerOrders.size());
}

void TheCustomerController::spawnOrderIcon(const engine::GameObject& templ, int slot, int drawn,
                                           const engine::Vec3& position) {
    engine::World& w = world();
    const std::optional<Restaurant> restaurant = ActiveRestaurant(w);
    const bool burger = restaurant == Restaurant::Burger;
    const engine::Vec3 euler = burger ? engine::Vec3{90, 180, 0} : engine::Vec3{};
    engine::GameObject& icon = w.Instantiate(templ, position, euler);
    productImage = icon.ref();
    // One above the bubble, so that the icon is drawn over it.
    const int order = bubbleOrder(customerFrame) + 1;
    auto* product = icon.GetComponent<TheProductController>();

    if (burger) {
        if (auto* mesh = icon.GetComponent<engine::MeshRenderer>()) {
            mesh->sortingLayer = "Table&Customer";
            mesh->sortingOrder = order;
            // Two stages are needed for index 1 to exist. With four stages, slot 0 shows index 1
            // and slot 3 shows index 3.
            if (product && product->productStages.size() >= 2) {
                // The burger and the hot dog show their plain stage; every other dish its last.
                const std::size_t stage = slot == 0 || slot == 2 ? 1 : product->productStages.size() - 1;
                mesh->material = product->productStages[stage];
            }
            lastMaterial = mesh->material;
        }
        icon.transform.localScale = {0.7f, 0.7f, 0.7f};
    } else {
        if (product) product->needProcess = false;  // an order icon never cooks
        if (auto* sprite = icon.GetComponent<engine::SpriteRenderer>()) {
            sprite->sortingLayer = "Table&Customer";
            sprite->sortingOrder = order;
            // icon images are drawn large and scaled down into the bubble; a donut's more so,
            // as its bubble scale is the smallest
            sprite->imageSize = restaurant == Restaurant::Pizza ? 1.7f : 2.3f;
        }
        // Donut draws above 4 get a larger scale than draws 0 to 4; pizza icons and drinks share
        // one scale.
        if (restaurant == Restaurant::Pizza)
            icon.transform.localScale = {0.3976083f, 0.3976082f, 1};
        else if (drawn > 4)
            icon.transform.localScale = {0.341275f, 0.34127516f, 1};
        else
            icon.transform.localScale = {0.26021093f, 0.26021102f, 1};
    }
    // Without a bubble the icon stays unparented at the position it was created at.
    if (customerFrame) icon.transform.SetParent(customerFrame.get(), true);
}

}  // namespace game
