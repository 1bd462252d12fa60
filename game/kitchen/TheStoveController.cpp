/*
 * Runs a cooking station: its progress bar, the tap that empties it and the flight of a burnt item
 * to the trash. The item is the station's first child, and its own routine sets isProcessing,
 * isProcessed and isOverburned here. A tap on a cooked item moves it to a matching plate, or to a
 * customer from an oven; a tap on a burnt one starts the trash flight, which Update then advances
 * frame by frame. DestroyStove ends both the plate move and the trash flight, clearing the flags
 * so that the next item starts fresh.
 */
#include "game/kitchen/TheStoveController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Renderers.h"
#include "game/common/Restaurants.h"
#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheLevelManager.h"
#include "game/kitchen/Delivery.h"
#include "game/kitchen/KitchenTap.h"
#include "game/kitchen/TaggedRef.h"
#include "game/kitchen/ThePlateController.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TapGates.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

namespace {

constexpr float kTrashSpeed = 30;  // units a second

std::vector<engine::ObjRef> allTagged(const engine::World& w, std::string_view tag) {
    std::vector<engine::ObjRef> out;
    for (engine::GameObject* o : w.FindGameObjectsWithTag(tag)) out.push_back(o->ref());
    return out;
}

// Where a fried donut lies on each tray: offsets from the tray and the scale.
struct TrayPlace {
    std::string_view tray;
    float s, dx, dy;
};
// Columns are the tray's name, the scale and the x and y offsets. A donut for Tray01 standing at
// (2, 1) lands at (1.813, 1.203), scaled to about 0.44.
constexpr TrayPlace kTrayPlaces[] = {
    {"Tray01", 0.4401992f, -0.187f, 0.203f},
    {"Tray02", 0.4401992f, 0.155f, 0.203f},
    {"Tray03", 0.3674298f, -0.135f, 0.136f},
    {"Tray04", 0.3674298f, 0.1f, 0.136f},
};

// The first plate of the list that passes the test; `chosen` keeps its value when none does.
void findPlate(const std::vector<engine::ObjRef>& list, engine::ObjRef& chosen, bool (*ok)(const ThePlateController&)) {
    // List order decides between several fitting plates, and handles that are null or lack a plate
    // controller are passed over.
    for (const engine::ObjRef& r : list)
        if (const auto* p = r ? r->GetComponent<ThePlateController>() : nullptr; p && ok(*p)) {
            chosen = r;
            return;
        }
}

}  // namespace

void TheStoveController::References(engine::RefVisitor& v) {
    v(allPlates);
    v(currentKekab_SausageFreePlate);
    v(systemController);
    v(gameController);
    v(gameSoundController);
    v(allHotDogPlates);
    v(binAnimation);
    v(stoveProcessBar);
    v(correctCustomer);
    v(availableCustomers);
}

void TheStoveController::ArtNames(engine::ArtNameSink& out) const {
    out.Sprites(OvenStatusSprites);
}

void TheStoveController::Awake() {
    isCustomer = false;
    const engine::World& w = world();
    FindControllers(w, gameController, systemController, gameSoundController);
}

void TheStoveController::Start() {
    engine::World& w = world();
    allPlates = allTagged(w, "Plate");
    allHotDogPlates = allTagged(w, "H_Plate");
    // A station finds its bar by name alone, so renaming the station or the bar breaks the link.
    // Without a bar, ProcessTimeBar does nothing and the station still works.
    const std::string barName = "ProcessBar_" + gameObject().name;
    for (engine::GameObject* o : w.objects())
        if (o->name == barName) stoveProcessBar = o->ref();
}

void TheStoveController::Update() {
    // The argument is the child count at which the station counts as empty: 1 in the pizza
    // restaurant, 0 elsewhere.
    if (ActiveRestaurant(world()) == Restaurant::Pizza) {
        if (transform().childCount() >= 1) ProcessTimeBar(1);
    } else {
        ProcessTimeBar(0);
    }
    // Touch comes before the flights, so an item sent to the trash by this frame's tap takes its
    // first step in the same frame.
    PlayerPlateTouch();
    if (isCustomer) AnimatePlateDelivery();  // the oven's pizza on its way to a customer
    if (isBin) AnimateBinProduct();
}

// Relies on the order of the bar's children: 0 is the cooking icon, 1 the burning icon, and
// ProcessTimeBar expects the boost animation at 2. A missing child is skipped.
void TheStoveController::showBarIcons(bool cooking, bool burning) const {
    engine::GameObject* bar = stoveProcessBar.get();
    if (engine::GameObject* icon = bar ? bar->transform.GetChild(0) : nullptr) icon->SetActive(cooking);
    if (engine::GameObject* icon = bar ? bar->transform.GetChild(1) : nullptr) icon->SetActive(burning);
}

// Draws the bar in up to three steps for the item held: cooking, burning, finished. tempBurn shuts
// off the cooking look once burning has begun, and tempFinish shuts off the burning look once it
// is complete; both stay set until DestroyStove clears them.
void TheStoveController::ProcessTimeBar(int x) {
    engine::GameObject* bar = stoveProcessBar.get();
    if (!bar) return;
    auto* renderer = bar->GetComponent<engine::MeshRenderer>();
    const int children = transform().childCount();
    if (children == x) {
        showBarIcons(false, false);
        if (renderer) renderer->SetEnabled(false);
        tempBoostAnim = false;
        return;
    }
    // Fewer children than the empty count: the bar is left just as it is.
    if (children < x) return;
    const engine::GameObject* item = transform().GetChild(0);
    const auto* product = item ? item->GetComponent<TheProductController>() : nullptr;
    if (!product || !renderer) return;
    // Shown clamped: a fast cook may overshoot 1 by a step.
    const float p = std::clamp(product->_processingTiming, 0.0f, 1.0f);
    const float b = std::clamp(product->_burningTiming, 0.0f, 1.0f);
    // The cutoff is set after the material is assigned, because the assignment replaces the
    // material that carried the previous cutoff.
    const auto show = [&](std::size_t material, float progress) {
        if (material < barMaterials.size()) renderer->material = barMaterials[material];
        renderer->material.SetFloat("_Cutoff", BarCutoff(progress));
    };
    // Apart from rounding, this asks whether p is above 0: the scaled value starts at 0.26 and
    // reaches about 1.054 at full progress.
    if (p / 1.26f + 0.26f > 0.26f && !tempBurn) {
        renderer->SetEnabled(true);
        showBarIcons(true, false);
        show(0, p);
    }
    if (b / 1.26f + 0.26f > 0.26f && !tempFinish) {
        tempBurn = true;
        showBarIcons(false, true);
        // Tested on each burning frame, so a boost that begins midway still shows, while
        // tempBoostAnim keeps it from restarting every frame.
        if (!tempBoostAnim && TheBoostActivator::isRapidActive) {
            engine::GameObject* boost = bar->transform.GetChild(2);
            if (auto* anim = boost ? boost->GetComponent<engine::Animator>() : nullptr) anim->Play("RapidBoost");
            tempBoostAnim = true;
        }
        show(1, b);
    }
    // Reached at b of about 0.9954, since 0.9954 / 1.26 + 0.26 = 1.05; the clamped maximum of 1
    // gives about 1.054 and so passes. The icons go out, but the bar's renderer stays on until the
    // station is empty.
    if (b / 1.26f + 0.26f >= 1.05f) {
        tempFinish = true;
        showBarIcons(false, false);
        tempBoostAnim = false;
    }
}

// An item that is still cooking ignores the tap, as neither isProcessed nor isOverburned is set
// yet.
void TheStoveController::PlayerPlateTouch() {
    engine::World& w = world();
    const engine::GameObject* hit = KitchenHitThisFrame(w);
    // The station recognises itself by name, so two stations sharing a name would both answer one
    // tap.
    if (!hit || hit->name != gameObject().name) return;
    const std::string& kind = gameObject().tag;
    if (!(hit->tag == "Stove" || hit->tag == "S_Stove" || kind == "Fryer" || kind == "Oven")) return;
    // While the item is flying it is still a child and the flags are still set, so without this
    // test a second tap would start the move again.
    if (isBin || (kind == "Oven" && isCustomer)) return;
    const bool holds = transform().childCount() >= 1;
    if (isProcessed && !isOverburned && holds) {
        // The gate is asked only for picking up a cooked item; throwing a burnt one away goes
        // ahead without it.
        if (TapRefused(w, TapGate::GrillPickUp)) return;
        if (hit->tag == "Oven") CustomerPizzaDelivery();
        else MoveToPlate();
    } else if (isOverburned && !isProcessing && holds) {
        if (kind == "Oven") EmptyBurntOven();
        MoveToTrash();
    }
}

// A bun that has no patty yet. The sausage search below applies the same test to the hot-dog
// plates, while a donut needs a tray with neither flag set.
void TheStoveController::FindKekabFreeBun() {
    findPlate(allPlates, currentKekab_SausageFreePlate,
              [](const ThePlateController& p) { return !p.isKekabFull && p.isBunFull; });
}
void TheStoveController::FindSausageFreeBun() {
    findPlate(allHotDogPlates, currentKekab_SausageFreePlate,
              [](const ThePlateController& p) { return !p.isKekabFull && p.isBunFull; });
}
void TheStoveController::FindDonutFreeTray() {
    findPlate(allPlates, currentKekab_SausageFreePlate,
              [](const ThePlateController& p) { return !p.isBunFull && !p.isKekabFull; });
}

// Picks a plate by the station's tag, then either fills the bun's dish or lays a copy of the donut
// on the tray. Each early return comes before any change to the item or the station, so a failed
// move leaves the item where it is, still burning.
void TheStoveController::MoveToPlate() {
    engine::World& w = world();
    const std::string& kind = gameObject().tag;
    if (kind == "Stove") FindKekabFreeBun();
    else if (kind == "S_Stove") FindSausageFreeBun();
    else if (kind == "Fryer") FindDonutFreeTray();
    else return;

    engine::GameObject* item = transform().GetChild(0);
    const auto* itemProduct = item ? item->GetComponent<TheProductController>() : nullptr;
    if (!itemProduct) {
        Log(gameObject().name + ": no item to move");
        return;
    }
    // Read before DestroyStove removes the item; it is added to the plate only at the end, once
    // the move has succeeded.
    const int value = itemProduct->coinValue;
    auto* plate = currentKekab_SausageFreePlate ? currentKekab_SausageFreePlate->GetComponent<ThePlateController>()
                                                : nullptr;
    auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr;
    auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr;
    const std::optional<Restaurant> restaurant = ActiveRestaurant(w);

    // The flags are tested again because a search that finds nothing leaves the plate of an
    // earlier move in place, and that one may be full by now.
    if (restaurant == Restaurant::Burger && plate && !plate->isKekabFull && plate->isBunFull) {
        // The cooked item goes into the bun: the dish shows its filled look, the item goes.
        engine::GameObject* dish = plate->dish();
        const auto* dishProduct = dish ? dish->GetComponent<TheProductController>() : nullptr;
        if (!dishProduct) {
            Log(plate->gameObject().name + ": a bun without its dish");
            return;
        }
        if (gc) StartRoutine(gc->GameTutorial04());
        if (auto* mesh = dish->GetComponent<engine::MeshRenderer>(); mesh && dishProduct->productStages.size() > 1)
            mesh->material = dishProduct->productStages[1];
        if (sound) sound->BunFillingSound();
        if (gc) StartRoutine(gc->animateProduct(dish->ref()));
        // Clears the station's flags as well as the item, which makes the item's cooking routine
        // stop at its next step.
        DestroyStove();
        plate->isKekabFull = true;
    } else if (restaurant == Restaurant::Donut && plate && !plate->isKekabFull && !plate->isBunFull) {
        if (gc) gc->DonutGameTutorial03();
        const engine::Vec3 here = transform().position();
        // The tray gets a copy because DestroyStove below destroys the original together with the
        // station's state.
        engine::GameObject& copy = w.Instantiate(*item, {here.x, here.y, here.z - 1});
        copy.transform.SetParent(&plate->gameObject(), true);
        if (auto* box = copy.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
        // Instantiating gives the copy a clone name, so the plain one is put back.
        copy.name = item->name;
        // Keeps the copy from starting a cooking routine of its own, which would burn it on the
        // tray and write to this station's flags.
        if (auto* p = copy.GetComponent<TheProductController>()) p->needProcess = false;
        if (auto* s = copy.GetComponent<engine::SpriteRenderer>()) s->sortingOrder = 2;
        const std::string& tray = plate->gameObject().name;
        const engine::Vec3 at = plate->transform().position();
        // A tray whose name is not in the table leaves the copy at the station's position with its
        // own scale.
        for (const TrayPlace& place : kTrayPlaces)
            if (place.tray == tray) {
                copy.transform.localScale = {place.s, place.s, 1};
                copy.transform.SetPosition({at.x + place.dx, at.y + place.dy, at.z});
            }
        plate->isBunFull = true;
        plate->DisableTrash = false;
        if (sound) sound->BunFillingSound();
        if (gc) StartRoutine(gc->animateProduct(copy.ref()));
        DestroyStove();
    } else {
        return;  // nowhere to put it: it stays and goes on burning
    }
    // Adds to what the plate already holds: a plate at 4 coins that takes an item worth 3 stands
    // at 7.
    plate->productValue += value;
}

// Only starts the flight. The item stays a child of the station, and the flags stay set, until
// AnimateBinProduct finishes; the sub-goal, however, is lost at once and not on landing.
void TheStoveController::MoveToTrash() {
    if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr)
        gc->DestroyBurningPanel();
    isBin = true;
    if (binAnimation) binAnimation->Play();
    if (auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr)
        sound->TrashBinSound();
    if (TheLevelManager::_subGoals_ID == kSubGoalNothingTrashed)
        if (auto* ui = systemController ? systemController->GetComponent<TheMainUISystem>() : nullptr) ui->TrashLose();
}

void TheStoveController::AnimateBinProduct() {
    engine::GameObject* item = transform().GetChild(0);
    if (!item) {
        // The item vanished during the flight. isBin has to be dropped here too, or the station
        // would go on refusing taps.
        isBin = false;
        return;
    }
    // With no trash bin to fly to, the item goes at once.
    if (!binAnimation || FlightStep(world(), *item, binAnimation->gameObject(), kTrashSpeed, true, -0.1f)) {
        isBin = false;
        DestroyStove();
    }
}

// Empties the station for the next item. isBin and isCustomer are not touched, so a caller that
// ends a flight clears its own flag. With no item present it just resets the state.
void TheStoveController::DestroyStove() {
    isStoveFull = isOverburned = isProcessed = isProcessing = tempFinish = tempBurn = false;
    productValue = 0;
    if (engine::GameObject* item = transform().GetChild(0)) world().Destroy(item);
}

void TheStoveController::Report(nlohmann::json& out) const {
    const engine::GameObject* item = transform().GetChild(0);
    const auto* p = item ? item->GetComponent<TheProductController>() : nullptr;
    // An empty station reports ID 0 and no progress entry. The progress values are given
    // unclamped, so they may lie slightly above 1.
    out["heldProductID"] = p ? p->productID : 0;
    if (p) out["progress"] = {p->_processingTiming, p->_burningTiming};
    out["flags"] = {{"isStoveFull", isStoveFull}, {"isProcessing", isProcessing}, {"isProcessed", isProcessed},
                    {"isOverburned", isOverburned}, {"isBin", isBin}, {"isCustomer", isCustomer}};
    out["productValue"] = productValue;
}

}  // namespace game
