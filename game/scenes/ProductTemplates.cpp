#include "game/scenes/ProductTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "game/kitchen/TheProductController.h"

namespace game {

namespace {

// Upgraded products look a little richer.
engine::Color levelTint(int level) {
    switch (level) {
        case 2: return {1.0f, 0.94f, 0.80f, 1};
        case 3: return {1.0f, 0.86f, 0.58f, 1};
        default: return engine::Color::white();
    }
}

// Burger restaurant looks by stage.
std::vector<std::string> burgerStages(int id) {
    switch (id) {
        case kBurgerID:
        case kBurgerTomatoCheeseID: return {"bun", "burger", "burger_tomato", "burger_cheese", "burger_tomato_cheese"};
        case kKebabID: return {"patty_raw", "patty_cooked", "patty_burnt"};
        case kHotDogID:
        case kHotDogKetchupID: return {"hotdog_bun", "hotdog", "hotdog_ketchup"};
        case kSausageID: return {"sausage_raw", "sausage_cooked", "sausage_burnt"};
        case kCokeID: return {"glass_empty", "cola"};
        case kBurgerTomatoID: return {"bun", "burger", "burger_tomato"};
        case kBurgerCheeseID: return {"bun", "burger", "burger_tomato", "burger_cheese"};
        default: return {};
    }
}

// Donut restaurant looks. Fryer donut: raw, fried, burnt. Coated donuts: one per donut
// level. Sprinkled donuts: nine, 3 × (bowl level − 1) + (donut level − 1). Shakes: in
// their glass by the juicer, then as ordered.
std::vector<std::string> donutStages(int id) {
    auto byDonutLevel = [](const std::string& stem) {
        return std::vector<std::string>{stem + "_1", stem + "_2", stem + "_3"};
    };
    auto nine = [](const std::string& stem) {
        std::vector<std::string> out;
        for (int bowl = 1; bowl <= 3; ++bowl)
            for (int donut = 1; donut <= 3; ++donut)
                out.push_back(stem + "_bowl" + std::to_string(bowl) + "_" + std::to_string(donut));
        return out;
    };
    switch (id) {
        case kDonutID: return {"donut_raw", "donut_fried", "donut_burnt"};
        case kChocoID: return byDonutLevel("donut_choco");
        case kChocoSprinkID: return nine("donut_choco_dots");
        case kStrawID: return byDonutLevel("donut_strawberry");
        case kStrawSprinkID: return nine("donut_strawberry_dots");
        case kShakeID: return {"shake_vanilla_glass", "shake_vanilla", "shake_vanilla_tall"};
        case kShakeFruitID: return {"shake_fruit_glass", "shake_fruit", "shake_fruit_tall"};
        case kShakeWaferID: return {"shake_wafer_glass", "shake_wafer", "shake_wafer_tall"};
        default: return {};
    }
}

// Pizza looks: words chosen so the window back end draws a pizza, not its toppings.
std::string pizzaWord(int base) {
    static const char* kWords[4] = {"chick", "beef", "prawn", "salami"};
    return kWords[base];
}
std::string vegWords(int code) {
    static const char* kWords[8] = {"", "_veg", "_oliv", "_mush", "_veg_oliv", "_veg_mush", "_oliv_mush", "_veg_oliv_mush"};
    return kWords[code];
}
std::vector<std::string> pizzaStages(int id) {
    if (id == kSauceID) return {"pizza_base_red"};
    if (id == kCheeseID) return {"pizza_margherita"};
    if (id >= kFirstPizzaID && id <= kLastPizzaID) {
        const int base = (id - kFirstPizzaID) / kPizzaVariants, code = (id - kFirstPizzaID) % kPizzaVariants;
        const std::string stem = "pizza_" + pizzaWord(base) + vegWords(code);
        if (code == 0) return {stem};
        // One look per meat upgrade level.
        return {stem + "_1", stem + "_2", stem + "_3"};
    }
    static const char* kDrinks[3] = {"cola_cup", "juice_orange", "soda_lemonade"};
    const std::string stem = kDrinks[std::clamp(id - kColaDrinkID, 0, 2)];
    return {stem + "_1", stem + "_2", stem + "_3"};
}

// Raw items cook on a grill or in a fryer.
bool cooks(int id) { return id == kKebabID || id == kSausageID || id == kDonutID; }

}  // namespace

engine::ObjRef ProductLibrary::get(std::string_view name) const {
    const auto it = byName.find(name);
    return it == byName.end() ? engine::ObjRef{} : it->second;
}

std::vector<engine::ObjRef> LevelTemplates(const ProductLibrary& lib, int productID) {
    std::vector<engine::ObjRef> out;
    for (int level = 1; level <= 3; ++level) {
        const int named = productID == kSauceID || productID == kCheeseID ? 1 : level;
        const int pizza = productID - kFirstPizzaID;
        out.push_back(productID >= kFirstPizzaID && productID <= kLastPizzaID
                          ? lib.get(PizzaTemplateName(pizza / kPizzaVariants, pizza % kPizzaVariants, named))
                          : lib.get(ProductTemplateName(productID, named, DishShortName(productID))));
    }
    return out;
}

ProductLibrary BuildProductTemplates(engine::World& w, Restaurant restaurant) {
    ProductLibrary lib;
    engine::GameObject& smoke = w.CreateTemplate("BurnSmoke");
    auto& smokeFx = smoke.AddComponent<engine::ParticleSystem>();
    // Copies are what burn: they are named "BurnSmoke(Clone)", and smoke while the burnt item lies there.
    smokeFx.sparkLook = "BurnSmoke";
    smokeFx.loop = true;
    smoke.transform.localScale = {1.3f, 1.3f, 1};  // its puffs ring the item they rise from
    const engine::CompRef<engine::ParticleSystem> smokeRef(smoke.ref(), &smokeFx);

    for (const ProductSpec& row : ProductSpecs(restaurant)) {
        engine::GameObject& o = w.CreateTemplate(row.name);
        o.tag = "Product";
        o.transform.localScale = {0.9f, 0.9f, 1};
        auto& p = o.AddComponent<TheProductController>();
        p.productID = row.productID;
        p.needProcess = cooks(row.productID);
        if (p.needProcess || row.productID >= kSauceID) p.burnedSmoke = smokeRef;
        const engine::Color tint = levelTint(row.level);

        if (restaurant == Restaurant::Burger) {
            for (const std::string& stage : burgerStages(row.productID)) {
                engine::Material m;
                m.name = stage;
                m.SetColor("_Color", tint);
                p.productStages.push_back(m);
            }
            auto& mesh = o.AddComponent<engine::MeshRenderer>();
            // No mesh name: the window back end then draws the material of the current stage.
            mesh.sortingOrder = 10;
            // The cola is drawn full: a glass takes this look once it has filled.
            if (!p.productStages.empty())
                mesh.material = row.productID == kCokeID ? p.productStages.back() : p.productStages.front();
        } else {
            p.donutProductStages = restaurant == Restaurant::Donut ? donutStages(row.productID)
                                                                   : pizzaStages(row.productID);
            auto& sprite = o.AddComponent<engine::SpriteRenderer>();
            sprite.sortingOrder = 10;
            sprite.color = tint;
            if (!p.donutProductStages.empty()) sprite.sprite = p.donutProductStages.front();
        }
        o.AddComponent<engine::BoxCollider>();
        lib.byName.emplace(row.name, o.ref());
    }
    return lib;
}

}  // namespace game
