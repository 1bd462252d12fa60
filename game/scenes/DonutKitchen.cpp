/*
 * Lays out the donut restaurant's kitchen as world objects and hands the game controller the
 * handles it needs to reach them later. The tags and names given here matter: BuildKitchenStations
 * later looks for "Fryer", "Plate" and "TrashBin" to give those objects their working parts. The
 * drink makers get their controllers here, with shake templates taken from the product library, so
 * that library must be filled first.
 */
#include <string>

#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "game/common/KitchenItems.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/kitchen/JuicerMachineController.h"
#include "game/kitchen/ShakeController.h"
#include "game/level_play/TheGameController.h"
#include "game/scenes/DrinkBars.h"
#include "game/scenes/KitchenParts.h"
#include "game/scenes/Kitchens.h"
#include "game/scenes/ProductTemplates.h"

namespace game {

namespace {
// Nine looks: two at level 1, three at level 2, four at level 3.
std::vector<std::string> nineLooks(const std::string& stem) {
    return {stem + "_basic_1", stem + "_basic_2", stem + "_steel_1", stem + "_steel_2", stem + "_steel_3",
            stem + "_gold_1",  stem + "_gold_2",  stem + "_gold_3",  stem + "_gold_4"};
}
}  // namespace

// Fryers above their trays on the left, the bowls along the front, the juicer with its
// glasses and topping bowls on the right.
void BuildDonutKitchen(engine::World& w, TheGameController& gc, const ProductLibrary& products) {
    gc.fryerSprites = nineLooks("fryer");
    gc.traySprites = nineLooks("tray");
    for (int i = 0; i < 4; ++i) {
        const float x = -7.4f + 1.8f * static_cast<float>(i);
        gc.DonutFryers.push_back(KitchenObject(w, Numbered("Fryer", i), "Fryer", gc.fryerSprites[0], {x, -1.3f, 0},
                                               {1.6f, 1.0f, 1}, true)
                                     .ref());
    }
    // The same x formula as the fryers keeps tray i right under fryer i: both stand at -7.4, -5.6,
    // -3.8 and -2.0, the tray 1.4 lower.
    for (int i = 0; i < 4; ++i) {
        const float x = -7.4f + 1.8f * static_cast<float>(i);
        gc.DonutTrays.push_back(
            KitchenObject(w, Numbered("Tray", i), "Plate", gc.traySprites[0], {x, -2.7f, 0}, {1.5f, 0.7f, 1}, true)
                .ref());
    }

    // The donut bowls go into the controller's hot dog and burger fields, so in this kitchen
    // ingrd_HotdogBun is the bin of k08_ChocoBowl. A bin whose stem is not listed here is still
    // built, but no controller field is set to it.
    const BinField fields[] = {
        {pref::k08_ChocoBowl, &gc.ingrd_HotdogBun}, {pref::k09_ChocoSprink, &gc.ingrd_Hotdogs},
        {pref::k01_StrawBowl, &gc.ingrd_BurgerBun}, {pref::k02_StrawSprink, &gc.ingrd_Burgers},
    };
    float x = -7.4f;
    for (const KitchenItem* item : BinItems(Restaurant::Donut)) {
        const ItemBin& b = item->bin;
        engine::GameObject& o =
            KitchenBin(w, std::string(b.name), std::string(b.sprite), {x, -4.1f, 0}, {1.3f, 1.0f, 1},
                       std::string(b.follows), b.productID == kDonutID, LevelTemplates(products, b.productID), false);
        for (const BinField& f : fields)
            if (f.item == item->stem) *f.field = o.ref();
        x += 1.6f;
    }

    // The juicer station: its first child holds the three glass places.
    engine::GameObject& station = KitchenGroup(w, "JuicerStation");
    gc.ShakeJuice = station.ref();
    // Created before the makers, which hang under the same station, so that it stays the station's
    // first child.
    engine::GameObject& glasses = KitchenGroup(w, "ShakeGlasses", &station);
    for (int i = 0; i < 3; ++i)
        KitchenObject(w, Numbered("ShakeGlass", i), "Juice", "glass_shake", {4.4f + 1.2f * static_cast<float>(i), -2.7f, 0},
                      {0.7f, 1.0f, 1}, true, &glasses)
            .AddComponent<ShakeController>();
    // The juicer and the two bowls: each makes the shake of its own template list.
    struct Maker {
        const char* name;
        const char* sprite;
        engine::Vec3 position;
        engine::Vec3 size;
        int productID;
    };
    const Maker makers[] = {
        {"Juicer", "juicer", {5.6f, -1.2f, 0}, {1.8f, 1.2f, 1}, kShakeID},
        {"Ingredient_Fruit", "fruit_bowl", {1.8f, -4.1f, 0}, {1.2f, 1.0f, 1}, kShakeFruitID},
        {"Ingredient_Wafer", "wafer_box", {3.3f, -4.1f, 0}, {1.2f, 1.0f, 1}, kShakeWaferID},
    };
    for (const Maker& m : makers) {
        engine::GameObject& o = KitchenObject(w, m.name, m.name, m.sprite, m.position, m.size, true, &station);
        auto& maker = o.AddComponent<JuicerMachineController>();
        maker.MachineUpgradeSprites = {m.sprite, std::string(m.sprite) + "_silver", std::string(m.sprite) + "_gold"};
        maker.GlassSpites = {"glass_shake", "glass_shake_silver", "glass_shake_gold"};  // empty glasses
        maker.ShakeFromThisJuicer = LevelTemplates(products, m.productID);
        // front() needs at least one template, so the library must hold a shake for each of the
        // three makers.
        maker.readyShake = maker.ShakeFromThisJuicer.front();
        // The two bowls get neither bar nor animator. The juicer's bar is named ProcessBar_Juicer
        // and stands at y -1.2 + 0.85 = -0.35.
        if (m.productID == kShakeID) {
            maker.juicerProcessBar = DrinkBar(w, m.name, m.position + engine::Vec3{0, 0.85f, -0.5f}).ref();
            o.AddComponent<engine::Animator>().SetEnabled(false);  // runs while it blends
        }
    }

    // Has no collider, as tappable is false. Keep the name: BuildKitchenStations finds the bin by
    // it.
    KitchenObject(w, "TrashBin", "Untagged", "trash", {5.4f, -4.1f, 0}, {1.1f, 1.1f, 1}, false);
}

}  // namespace game
