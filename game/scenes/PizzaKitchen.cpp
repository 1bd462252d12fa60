#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "game/common/KitchenItems.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/kitchen/DrinkReadyController.h"
#include "game/kitchen/TheProductController.h"
#include "game/kitchen/TheSoftDrinkController.h"
#include "game/kitchen/TheStoveController.h"
#include "game/level_play/TheGameController.h"
#include "game/scenes/DrinkBars.h"
#include "game/scenes/KitchenParts.h"
#include "game/scenes/Kitchens.h"
#include "game/scenes/ProductTemplates.h"

namespace game {

namespace {

struct Dispenser {
    const char* name;
    const char* sprite;
    float x;
    int drink;  // 0 cola, 1 orange, 2 lemonade
};

// The ready slots along the ledge, by x; a dispenser pours into the slot below it.
constexpr float kSlotX[3] = {7.1f, 6.2f, 8.0f};

// One look of the soft-drink machine with the dispensers of its level standing on it.
void machineLook(engine::World& w, engine::GameObject& root, int level, std::initializer_list<Dispenser> dispensers,
                 const ProductLibrary& products, std::vector<TheSoftDrinkController*>& made) {
    engine::GameObject& look = KitchenGroup(w, "SoftDrinkMachine_L" + std::to_string(level), &root);
    KitchenObject(w, "MachineBody", "Untagged", "dispenser_machine_" + std::to_string(level), {7.1f, -2.5f, 0.5f},
                  {2.8f, 2.0f, 1}, false, &look, -5);
    for (const Dispenser& d : dispensers) {
        engine::GameObject& o = KitchenObject(w, d.name, "SoftDrink", d.sprite, {d.x, -2.2f, 0}, {0.8f, 1.1f, 1}, true, &look);
        auto& dispenser = o.AddComponent<TheSoftDrinkController>();
        dispenser.glassUpgrades = {d.sprite, std::string(d.sprite) + "_silver", std::string(d.sprite) + "_gold"};
        dispenser.readyProduct = products.get(SoftDrinkTemplateName(d.drink));
        if (const auto* p = dispenser.readyProduct ? dispenser.readyProduct->GetComponent<TheProductController>() : nullptr;
            p && !p->donutProductStages.empty())
            dispenser.readySoftDrink = p->donutProductStages.front();
        DrinkBar(w, d.name, {d.x, -1.45f, -0.5f});
        made.push_back(&dispenser);
    }
    look.SetActive(level == 1);
}

// An oven's working parts: its status looks, the fixed child the pizza goes in front of,
// and its timer bar. At each oven level the three looks (empty, baking done, burnt) start
// from the look the fit-out gives this oven at that level.
void ovenStation(engine::World& w, engine::GameObject& oven, int index, const std::vector<std::string>& fitOutLooks,
                 engine::GameObject& bars) {
    constexpr int kLookByLevel[3][4] = {{0, 0, 1, 0}, {2, 3, 4, 4}, {5, 6, 7, 8}};
    auto& stove = oven.AddComponent<TheStoveController>();
    for (const auto& level : kLookByLevel) {
        const std::string& look = fitOutLooks[static_cast<std::size_t>(level[index])];
        stove.OvenStatusSprites.insert(stove.OvenStatusSprites.end(), {look, look + "_baked", look + "_burnt"});
    }
    engine::Material cooking, burning;
    cooking.name = "bar_cooking";
    cooking.SetColor("_Color", {0.33f, 0.8f, 0.07f, 1});
    burning.name = "bar_burning";
    burning.SetColor("_Color", {0.9f, 0.2f, 0.1f, 1});
    stove.barMaterials = {cooking, burning};

    const engine::Vec3 at = oven.transform.localPosition;
    KitchenObject(w, "OvenMouth", "Untagged", "oven_mouth", {0, -0.1f, 0.05f}, {0.6f, 0.4f, 1}, false, &oven, 1);

    // Bar children: 0 the cooking icon, 1 the burning icon, 2 the rapid-cook flourish.
    const float top = at.y + oven.transform.localScale.y / 2 + 0.2f;
    engine::GameObject& bar = w.CreateObject("ProcessBar_" + oven.name, &bars);
    bar.transform.localPosition = {at.x, top, -1};
    bar.transform.localScale = {1.0f, 0.16f, 1};
    auto& mesh = bar.AddComponent<engine::MeshRenderer>();
    mesh.mesh = "bar";
    mesh.sortingOrder = 60;
    mesh.material = cooking;
    mesh.material.SetFloat("_Cutoff", 0.23f);
    mesh.SetEnabled(false);
    for (const char* icon : {"icon_cooking", "icon_burning"}) {
        engine::GameObject& o = KitchenObject(w, icon, "Untagged", icon, {-0.65f, 0, 0}, {0.3f, 1.9f, 1}, false, &bar, 61);
        o.SetActive(false);
    }
    engine::GameObject& boost = w.CreateObject("RapidBoost", &bar);
    boost.transform.localPosition = {0.65f, 0, 0};
    auto& anim = boost.AddComponent<engine::Animator>();
    anim.states = {{"Idle", 0, "", {}}, {"RapidBoost", 1.0f, "Idle", {}}};
    anim.defaultState = "Idle";
}

}  // namespace

// The pan on the left with the ovens beside it, the soft-drink machine on the right, the
// nine bins along the front.
void BuildPizzaKitchen(engine::World& w, TheGameController& gc, const ProductLibrary& products) {
    KitchenObject(w, "Pan", "Pan", "pan", {-3.5f, -1.0f, 0}, {2.4f, 1.5f, 1}, true);

    gc.fryerSprites = {"oven_brick_1", "oven_brick_2", "oven_steel_1", "oven_steel_2", "oven_steel_3",
                       "oven_stone_1", "oven_stone_2", "oven_stone_3", "oven_stone_4"};
    engine::GameObject& ovenBars = KitchenGroup(w, "OvenProcessBars");
    for (int i = 0; i < 4; ++i) {
        const float x = -0.9f + 1.8f * static_cast<float>(i);
        engine::GameObject& oven =
            KitchenObject(w, Numbered("Oven", i), "Oven", gc.fryerSprites[0], {x, -1.3f, 0}, {1.6f, 1.3f, 1}, true);
        ovenStation(w, oven, i, gc.fryerSprites, ovenBars);
        gc.DonutFryers.push_back(oven.ref());
    }

    // The dispensers: children 0 to 2 are the machine's looks by dispenser level, each with
    // the dispensers of that level; child 4 holds the ready slots. Level 1 pours cola into
    // the middle slot; level 2 cola and orange into the outer two; level 3 all three, so
    // every drink a customer may order at a level has its dispenser showing.
    engine::GameObject& drinks = KitchenGroup(w, "SoftDrinks");
    gc.ShakeJuice = drinks.ref();
    std::vector<TheSoftDrinkController*> dispensers;
    machineLook(w, drinks, 1, {{"SoftDrink_Cola1", "cola_dispenser", 7.1f, 0}}, products, dispensers);
    machineLook(w, drinks, 2,
                {{"SoftDrink_Cola2", "cola_dispenser", 6.2f, 0}, {"SoftDrink_Funtaa2", "orange_dispenser", 8.0f, 1}},
                products, dispensers);
    machineLook(w, drinks, 3,
                {{"SoftDrink_Cola3", "cola_dispenser", 6.2f, 0},
                 {"SoftDrink_Lemonade3", "lemonade_dispenser", 7.1f, 2},
                 {"SoftDrink_Funtaa3", "orange_dispenser", 8.0f, 1}},
                products, dispensers);
    KitchenObject(w, "DispenserLedge", "Untagged", "counter", {7.1f, -3.55f, 0.5f}, {2.8f, 0.2f, 1}, false, &drinks);
    engine::GameObject& slots = KitchenGroup(w, "ReadyDrinks", &drinks);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& slot = KitchenObject(w, Numbered("ReadyDrink", i), "ReadyDrink", "cola_cup_1",
                                                 {kSlotX[i], -3.1f, 0}, {0.5f, 0.6f, 1}, true, &slots, 5);
        slot.AddComponent<DrinkReadyController>();
        slot.GetComponent<engine::SpriteRenderer>()->SetEnabled(false);  // shown once a drink is poured
        slot.SetActive(i == 0);
        for (TheSoftDrinkController* d : dispensers)
            if (d->transform().localPosition.x == kSlotX[i]) d->desiredPosition = slot.ref();
    }

    // The vegetable bins make the mixes of the pan's pizza: 16 variants (4 × group + meat)
    // of 3 levels each, listed 3 × variant + level − 1.
    const BinField fields[] = {
        {pref::k03_Chicken, &gc.ingrd_HotdogBun}, {pref::k04_PSausage, &gc.ingrd_Hotdogs},
        {pref::k05_Prowns, &gc.ingrd_BurgerBun},  {pref::k06_Meat, &gc.ingrd_Burgers},
        {pref::k07_Veges, &gc.ingrd_Tomato},      {pref::k07_Olives, &gc.ingrd_Ketchup},
        {pref::k07_Mushrooms, &gc.ingrd_Cheese},
    };
    const auto vegetableMixes = [&](std::string_view bin) {
        // The vegetable codes of each group, and the meats in the order the bins look for them.
        const int codes[3][4] = {{1, 4, 5, 7}, {2, 4, 6, 7}, {3, 5, 6, 7}};
        const int meats[4] = {kChicken, kSausage, kPrawns, kMeat};
        const int veg = bin == "Ingredient_Veges" ? 0 : bin == "Ingredient_Olives" ? 1 : 2;
        std::vector<engine::ObjRef> out;
        for (int variant = 0; variant < 16; ++variant)
            for (int level = 1; level <= 3; ++level)
                out.push_back(products.get(PizzaTemplateName(meats[variant % 4], codes[veg][variant / 4], level)));
        return out;
    };
    float x = -8.0f;
    for (const KitchenItem* item : BinItems(Restaurant::Pizza)) {
        const ItemBin& b = item->bin;
        engine::GameObject& o =
            KitchenBin(w, std::string(b.name), std::string(b.sprite), {x, -4.2f, 0}, {1.1f, 0.9f, 1},
                       std::string(b.follows), false,
                       b.productID ? LevelTemplates(products, b.productID) : vegetableMixes(b.name), false);
        for (const BinField& f : fields)
            if (f.item == item->stem) *f.field = o.ref();
        x += 1.25f;
    }
    engine::GameObject& trash =
        KitchenObject(w, "TrashBin", "Untagged", "trash", {4.4f, -4.2f, 0}, {1.1f, 1.1f, 1}, false);
    // The ovens' burnt pizzas fly to the bin and open it.
    auto& lid = trash.AddComponent<engine::AnimationPlayer>();
    lid.clip = "TrashOpen";
    lid.length = 0.4f;
    for (const engine::ObjRef& oven : gc.DonutFryers)
        oven->GetComponent<TheStoveController>()->binAnimation = trash.GetComponentRef<engine::AnimationPlayer>();
}

}  // namespace game
