/*
 * Handles a tap on an ingredient bin: raw items go to a free stove or fryer, and the rest go to
 * IngredientToPlate after their coin value is read. Awake picks the bin's look and product
 * template from its stored level, and Start collects the stations the bin can use. The slots that
 * name the next plate or station are static, so all bins share them, and the Free methods refill
 * them by scanning the lists in order. A slot keeps its old value when nothing qualifies, so code
 * that uses one must check the station again.
 */
#include "game/kitchen/TheIngredientController.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"
#include "game/kitchen/KitchenTap.h"
#include "game/kitchen/ThePlateController.h"
#include "game/kitchen/TheProductController.h"
#include "game/kitchen/TheStoveController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TapGates.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

// Stores handles, not raw pointers, so an entry whose object is gone reads null and the searches
// skip it.
std::vector<engine::ObjRef> tagged(const engine::World& w, std::string_view tag) {
    std::vector<engine::ObjRef> out;
    for (engine::GameObject* o : w.FindGameObjectsWithTag(tag)) out.push_back(o->ref());
    return out;
}

engine::ObjRef firstTagged(const engine::World& w, std::string_view tag) {
    engine::GameObject* o = w.FindWithTag(tag);
    return o ? o->ref() : engine::ObjRef{};
}

// Puts the first fitting entry into the slot and stops; null handles and objects without a T are
// passed over. When nothing fits, the slot is left alone and may still name a station that is
// already full.
template <class T>
void findFirst(const std::vector<engine::ObjRef>& list, engine::ObjRef& slot, const std::function<bool(const T&)>& ok) {
    for (const engine::ObjRef& r : list)
        if (const T* c = r ? r->GetComponent<T>() : nullptr; c && ok(*c)) {
            slot = r;
            return;
        }
}

void findPlate(const std::vector<engine::ObjRef>& list, engine::ObjRef& slot,
               const std::function<bool(const ThePlateController&)>& ok) {
    findFirst<ThePlateController>(list, slot, ok);
}

// Fryers and sausage stoves are searched as TheStoveController too, so this one test serves all
// three station kinds.
void findStove(const std::vector<engine::ObjRef>& list, engine::ObjRef& slot) {
    findFirst<TheStoveController>(list, slot, [](const TheStoveController& s) { return !s.isStoveFull; });
}

// Where a donut lies in each fryer: offsets from the fryer and the scale.
struct FryerPlace {
    // Matched against the station's object name, so a fryer renamed in the scene no longer finds
    // its row.
    std::string_view fryer;
    float dx, dy, s;
};
// For example, Fryer03 at x 2, y 1 gets its donut at x 2.032, y 1.145, scaled to 0.3258065 in x
// and y.
constexpr FryerPlace kFryerPlaces[] = {
    {"Fryer01", -0.324f, 0.1709987f, 0.3972882f},
    {"Fryer02", 0.39f, 0.1709987f, 0.3972882f},
    {"Fryer03", 0.032f, 0.145f, 0.3258065f},
    {"Fryer04", -0.007f, 0.201f, 0.3258065f},
};

}  // namespace

void TheIngredientController::References(engine::RefVisitor& v) {
    v(productFromThisIngredient);
    for (engine::ObjRef& r : productFromThisIngredientAtoO) v(r);
    v(allProductfromthisIngredient);
    v(allPlates);
    v(allStoves);
    v(allFryers);
    v(allHotdog_Plates);
    v(allSausage_Stoves);
    v(gameController);
    v(gameSoundController);
}

void TheIngredientController::ArtNames(engine::ArtNameSink& out) const {
    out.Sprites(ingredientUpgradesSprite);
    for (const engine::Material& m : ingredientUpgradesMaterial) out.Sprite(m.name);
}

void TheIngredientController::Awake() {
    // The slots are statics: a new scene must never see a station of the one before.
    servePlate = currentStove = currentFryer = hotdogPlate = sausageStove = pizzaPan = engine::ObjRef{};
    CheckUpgradeIngredient();
}

void TheIngredientController::CheckUpgradeIngredient() {
    engine::World& w = world();
    const std::optional<Restaurant> restaurant = ActiveRestaurant(w);
    // Without an active restaurant the bin keeps the look and template it already has.
    if (!restaurant) return;
    const bool burger = restaurant == Restaurant::Burger;
    const int stored = pref::Read(w.prefs, pref::ItemLevel(ingredientName), burger ? 1 : 0);
    // The burger restaurant keeps the scene's look for a stored 0; the others show level 1.
    if (stored < (burger ? 1 : 0) || stored > 3) return;
    const int level = stored == 0 ? 1 : stored;
    // The index is one below the level: level 3 gives k = 2. Outside the burger restaurant a
    // stored 0 counts as level 1 and gives k = 0.
    const std::size_t k = static_cast<std::size_t>(level - 1);

    if (burger) {
        // Burger bins change their material, on the mesh renderer if there is one and otherwise on
        // the sprite renderer; the other restaurants swap the sprite.
        if (k < ingredientUpgradesMaterial.size()) {
            if (auto* m = gameObject().GetComponent<engine::MeshRenderer>())
                m->material = ingredientUpgradesMaterial[k];
            else if (auto* s = gameObject().GetComponent<engine::SpriteRenderer>())
                s->material = ingredientUpgradesMaterial[k];
        } else {
            Log(gameObject().name + ": no bin look for level " + std::to_string(level));
        }
    } else if (k < ingredientUpgradesSprite.size()) {
        if (auto* s = gameObject().GetComponent<engine::SpriteRenderer>()) s->sprite = ingredientUpgradesSprite[k];
    } else {
        Log(gameObject().name + ": no bin look for level " + std::to_string(level));
    }
    // Chosen apart from the look, so a bin whose look list is too short still gets its product for
    // the level.
    if (k < allProductfromthisIngredient.size())
        productFromThisIngredient = allProductfromthisIngredient[k];
    else
        Log(gameObject().name + ": no product template for level " + std::to_string(level));

    // Up to three entries are just the levels of the plain product; variants start at the fourth.
    if (restaurant == Restaurant::Pizza && allProductfromthisIngredient.size() >= 4)
        for (std::size_t n = 1; n <= productFromThisIngredientAtoO.size(); ++n) {
            // Each variant owns three consecutive entries, one per level. At level 2 (k = 1),
            // variant 1 reads entry 4 and variant 2 reads entry 7; they land in slots 0 and 1,
            // which is why PizzaToPan indexes with variant - 1.
            const std::size_t entry = 3 * n + k;
            if (entry < allProductfromthisIngredient.size())
                productFromThisIngredientAtoO[n - 1] = allProductfromthisIngredient[entry];
        }
}

void TheIngredientController::Start() {
    engine::World& w = world();
    // The pizza kitchen needs only its pan. Elsewhere every station kind is looked up, and a kind
    // the scene lacks leaves an empty list and a null slot.
    if (ActiveRestaurant(w) == Restaurant::Pizza) {
        pizzaPan = firstTagged(w, "Pan");
    } else {
        allPlates = tagged(w, "Plate");
        allStoves = tagged(w, "Stove");
        allFryers = tagged(w, "Fryer");
        allHotdog_Plates = tagged(w, "H_Plate");
        allSausage_Stoves = tagged(w, "S_Stove");
        // These are starting values, not checked for being free; MoveToStove_Fryer searches again
        // before it uses a station.
        servePlate = firstTagged(w, "Plate");
        currentStove = firstTagged(w, "Stove");
        currentFryer = firstTagged(w, "Fryer");
        hotdogPlate = firstTagged(w, "H_Plate");
        sausageStove = firstTagged(w, "S_Stove");
    }
    gameController = firstTagged(w, "GameController");
    gameSoundController = firstTagged(w, "GameSound");
}

void TheIngredientController::Update() { managePlayerTouch(); }

void TheIngredientController::managePlayerTouch() {
    if (!KitchenTapped(gameObject(), "Ingredient")) return;
    // Items that must cook leave before the coin lookup, so their tap does not touch _coinValue.
    if (needProcess) return MoveToStove_Fryer();
    // Set before the ingredient is placed, because PizzaToPan adds _coinValue to the pan. Without
    // a template the value is 0.
    _coinValue = productFromThisIngredient
                     ? pref::Read(world().prefs, pref::ProductCoin(productFromThisIngredient->name))
                     : 0;
    IngredientToPlate();
}

// The pizza bins use this for an accepted tap and pulse for one that does not fit. Without a game
// controller both do nothing.
void TheIngredientController::flash() {
    if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr)
        StartRoutine(gc->animateIngredientColor(gameObjectRef()));
}

void TheIngredientController::pulse() {
    if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr)
        StartRoutine(gc->animateIngredient(gameObjectRef()));
}

void TheIngredientController::MoveToStove_Fryer() {
    engine::World& w = world();
    const std::string& name = gameObject().name;
    const bool patty = name == "Ingredient_Kebab", sausage = name == "Ingredient_Sausage",
               donut = name == "Ingredient_Donut";
    if (!patty && !sausage && !donut) return;
    // A refused tap ends here, before the flash, so it gives no feedback.
    if (TapRefused(w, patty ? TapGate::PattyBin : sausage ? TapGate::HotDogItems : TapGate::DonutBin)) return;

    // Comes before the station search, so the bin answers the tap even when every station is full.
    flash();
    // A reference, not a copy: find() rewrites the shared slot, and the station read from it below
    // must be the new one.
    engine::ObjRef& slot = patty ? currentStove : sausage ? sausageStove : currentFryer;
    const auto find = [&] { patty ? FreeKebabStove() : sausage ? FreeSausageStove() : FreeDonutFryer(); };
    find();
    // No station of this kind in use: nothing can take the item.
    engine::GameObject* station = slot.get();
    auto* stove = station ? station->GetComponent<TheStoveController>() : nullptr;
    // When all stations are full, find() leaves the slot on a full one; this check keeps a second
    // item from landing there.
    if (!stove || stove->isStoveFull) return;

    auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr;
    if (patty && gc) StartRoutine(gc->GameTutorial02());
    // The flag is written with the first donut placed, so later donuts find kActive and do not
    // start the tutorial again.
    if (donut && pref::Read(w.prefs, pref::kTut_Active) != pref::kActive) {
        if (gc) gc->DonutGameTutorial01();
        pref::Write(w.prefs, pref::kTut_Active, pref::kActive);
    }
    if (auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr)
        sound->FryingSound();

    engine::GameObject* templ = productFromThisIngredient.get();
    // isStoveFull is not set yet, so leaving here keeps the station free.
    if (!templ) {
        Log(name + ": no product template to place");
        return;
    }
    // This changes the template itself, so it has to happen before Instantiate for the copy to
    // carry the raw sprite.
    if (donut)  // the copy starts raw
        if (auto* p = templ->GetComponent<TheProductController>(); p && !p->donutProductStages.empty())
            if (auto* s = templ->GetComponent<engine::SpriteRenderer>()) s->sprite = p->donutProductStages[0];

    const engine::Vec3 here = transform().position();
    // Patties and sausages are turned 90 degrees about x, so their visible size lies in local x
    // and z and is scaled there, with y left at 1. A donut stays in the x-y plane and is scaled in
    // x and y.
    const engine::Vec3 euler = donut ? engine::Vec3{0, 0, 6.535f} : engine::Vec3{90, 180, 0};
    engine::GameObject& item = w.Instantiate(*templ, {here.x, here.y, here.z - 1}, euler);
    // Parented before the scale is set, because localScale is relative to the station.
    item.transform.SetParent(station, true);
    // With its collider off, the item does not take the tap ray meant for the station behind it.
    if (auto* box = item.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    item.name = name;

    const engine::Vec3 at = station->transform.position();
    if (patty) {
        item.transform.localScale = {0.5605878f, 1, 0.5605878f};
        item.transform.SetPosition({at.x + 0.03f, at.y + 0.1f, at.z});
    } else if (sausage) {
        item.transform.localScale = {0.7107163f, 1, 0.507654f};
        item.transform.SetPosition({at.x, at.y + 0.021f, at.z});
    } else {
        const FryerPlace* place = nullptr;
        for (const FryerPlace& p : kFryerPlaces)
            if (p.fryer == station->name) place = &p;
        if (!place) {
            // A fryer the kitchen cannot place into is taken out of use.
            Log("Donut Fryer Exception");
            // findStove passes over full stations, so this flag keeps the following search from
            // choosing the same fryer.
            stove->isStoveFull = true;
            find();
            return;
        }
        item.transform.localScale = {place->s, place->s, 1};
        item.transform.SetPosition({at.x + place->dx, at.y + place->dy, at.z});
    }
    // The flag must be set before the search, or find() would pick this same station again. If it
    // was the last free one, the slot goes on naming it and the check on the next tap turns the
    // item away.
    stove->isStoveFull = true;
    find();
}

// The bun is the first layer, so a plate without one counts as empty.
void TheIngredientController::FreeBurgerPlate() {
    findPlate(allPlates, servePlate, [](const ThePlateController& p) { return !p.isBunFull; });
}
void TheIngredientController::FreeHotDogPlate() {
    findPlate(allHotdog_Plates, hotdogPlate, [](const ThePlateController& p) { return !p.isBunFull; });
}
// The sausage sets the same isKekabFull flag as a patty; the ketchup needs it and goes on once, as
// topping A.
void TheIngredientController::FreeHotDogKetchupPlate() {
    findPlate(allHotdog_Plates, hotdogPlate,
              [](const ThePlateController& p) { return p.isKekabFull && !p.isTopping_A_Full; });
}
// Tomato looks only at topping A and cheese only at topping B, so the two can go on a burger in
// either order, once the patty is there.
void TheIngredientController::FreeBurgerTomatoPlate() {
    findPlate(allPlates, servePlate, [](const ThePlateController& p) { return p.isKekabFull && !p.isTopping_A_Full; });
}
void TheIngredientController::FreeBurgerCheesePlate() {
    findPlate(allPlates, servePlate, [](const ThePlateController& p) { return p.isKekabFull && !p.isTopping_B_Full; });
}
// Wants a bare donut: the bun flag alone, with no glaze or sprinkles yet.
void TheIngredientController::FreeDonutChocoPlate() {
    findPlate(allPlates, servePlate, [](const ThePlateController& p) {
        return p.isBunFull && !p.isKekabFull && !p.isTopping_A_Full && !p.isTopping_B_Full;
    });
}
// On donut plates isKekabFull tells the glazes apart: topping A without it is a chocolate donut,
// topping A with it a strawberry one. Sprinkles are topping B in both cases, so a sprinkled donut
// no longer qualifies.
void TheIngredientController::FreeDonutChocoSprinkPlate() {
    findPlate(allPlates, servePlate, [](const ThePlateController& p) {
        return p.isBunFull && !p.isKekabFull && p.isTopping_A_Full && !p.isTopping_B_Full;
    });
}
// Strawberry starts from the same bare donut as chocolate, so both glazes share one search.
void TheIngredientController::FreeDonutStrawPlate() { FreeDonutChocoPlate(); }
void TheIngredientController::FreeDonutStrawSprinkPlate() {
    findPlate(allPlates, servePlate, [](const ThePlateController& p) {
        return p.isBunFull && p.isKekabFull && p.isTopping_A_Full && !p.isTopping_B_Full;
    });
}
// These three differ only in the list they scan and the shared slot they fill; a full station is
// skipped in each.
void TheIngredientController::FreeKebabStove() { findStove(allStoves, currentStove); }
void TheIngredientController::FreeSausageStove() { findStove(allSausage_Stoves, sausageStove); }
void TheIngredientController::FreeDonutFryer() { findStove(allFryers, currentFryer); }

void TheIngredientController::Report(nlohmann::json& out) const {
    out["product"] = productFromThisIngredient ? productFromThisIngredient->name : "";
}

}  // namespace game
