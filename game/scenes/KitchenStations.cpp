/*
 * Turns the objects of a finished kitchen into working stations. It goes through the world once
 * and chooses by tag: plates get a plate controller, stoves and fryers a stove controller with a
 * timer bar, and a pan its controller with a dough template. They all share one handle to the
 * trash bin's animation, so that is prepared before the loop. Objects made after this run get none
 * of these parts.
 */
#include "game/scenes/KitchenStations.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "game/kitchen/TheIngredientController.h"
#include "game/kitchen/ThePanController.h"
#include "game/kitchen/ThePlateController.h"
#include "game/kitchen/TheProductController.h"
#include "game/kitchen/TheStoveController.h"

namespace game {

namespace {

engine::Material barMaterial(const std::string& name, engine::Color color) {
    engine::Material m;
    m.name = name;
    m.SetColor("_Color", color);
    m.SetFloat("_Cutoff", 0.23f);
    return m;
}

engine::GameObject& icon(engine::World& w, const std::string& name, const std::string& sprite, engine::Vec3 pos,
                         engine::Vec3 scale, engine::GameObject* parent, int order) {
    engine::GameObject& o = w.CreateObject(name, parent);
    o.transform.localPosition = pos;
    o.transform.localScale = scale;
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.sprite = sprite;
    s.sortingOrder = order;
    return o;
}

// A station's timer bar above it: child 0 the cooking icon, 1 the burning icon, 2 the
// rapid-cook flourish. Hidden until an item cooks.
void timerBar(engine::World& w, engine::GameObject& group, const engine::GameObject& station) {
    // The group sits at the origin, so a world position serves as the bar's local one.
    const engine::Vec3 at = station.transform.position();
    // Half the station's height plus a gap of 0.2: a fryer at y -1.3 and 1.0 high gets its bar at
    // -1.3 + 0.5 + 0.2 = -0.6.
    const float top = at.y + station.transform.lossyScale().y / 2 + 0.2f;
    engine::GameObject& bar = w.CreateObject("ProcessBar_" + station.name, &group);
    bar.transform.localPosition = {at.x, top, -1};
    bar.transform.localScale = {1.0f, 0.16f, 1};
    auto& mesh = bar.AddComponent<engine::MeshRenderer>();
    mesh.mesh = "bar";
    mesh.sortingOrder = 60;
    // The same name and colour as the first of the stove's barMaterials; change both together.
    mesh.material = barMaterial("bar_cooking", {0.33f, 0.8f, 0.07f, 1});
    // This turns off the renderer while the bar object stays active, so the icons have to be
    // hidden one by one.
    mesh.SetEnabled(false);
    icon(w, "CookingIcon", "icon_cooking", {at.x - 0.65f, top, -1}, {0.3f, 0.3f, 1}, &bar, 61).SetActive(false);
    icon(w, "BurningIcon", "icon_burning", {at.x - 0.65f, top, -1}, {0.3f, 0.3f, 1}, &bar, 61).SetActive(false);
    // Made after the two icons, as the order of creation gives the child indexes.
    engine::GameObject& boost = w.CreateObject("RapidBoost", &bar);
    boost.transform.localPosition = {at.x + 0.65f, top, -1};
    auto& anim = boost.AddComponent<engine::Animator>();
    // RapidBoost runs for one second and falls back to Idle, which names no next state.
    anim.states = {{"Idle", 0, "", {}}, {"RapidBoost", 1.0f, "Idle", {}}};
    anim.defaultState = "Idle";
}

}  // namespace

void BuildKitchenStations(engine::World& w) {
    engine::CompRef<engine::AnimationPlayer> trash;
    if (engine::GameObject* bin = w.Find("TrashBin")) {
        if (!bin->GetComponent<engine::AnimationPlayer>()) {  // a kitchen may have given it one already
            auto& anim = bin->AddComponent<engine::AnimationPlayer>();
            anim.clip = "TrashOpen";
            anim.length = 0.4f;
        }
        // Without a "TrashBin" this stays an empty handle, and the controllers below are given
        // that.
        trash = bin->GetComponentRef<engine::AnimationPlayer>();
    }
    // Null when no level interface was built; the stoves and fryers then get no timer bars.
    engine::GameObject* bars = w.Find("ProcessBars");
    // The copy also keeps the bars made in the loop from being visited.
    const std::vector<engine::GameObject*> objects = w.objects();  // the loop adds objects
    for (engine::GameObject* o : objects) {
        const std::string& tag = o->tag;
        if (tag == "Plate" || tag == "H_Plate") {
            o->AddComponent<ThePlateController>().binAnimation = trash;
        } else if (tag == "Stove" || tag == "S_Stove" || tag == "Fryer") {
            auto& stove = o->AddComponent<TheStoveController>();
            stove.binAnimation = trash;
            stove.barMaterials = {barMaterial("bar_cooking", {0.33f, 0.8f, 0.07f, 1}),
                                  barMaterial("bar_burning", {0.9f, 0.2f, 0.1f, 1})};
            if (bars) timerBar(w, *bars, *o);
        } else if (tag == "Pan") {
            auto& pan = o->AddComponent<ThePanController>();
            pan.binAnimation = trash;
            // Each pan gets a dough template of its own. Its smoke comes from the first product of
            // "Ingredient_Sauce", so the bins must already have their templates; if a link in that
            // chain is missing, burnedSmoke keeps its default.
            engine::GameObject& dough = w.CreateTemplate("PizzaDough");
            dough.tag = "Product";
            auto& p = dough.AddComponent<TheProductController>();
            p.donutProductStages = {"pizza_dough", "pizza_burnt"};
            // A pizza smokes when it burns: the dough takes the smoke the pizza products carry.
            if (const engine::GameObject* sauce = w.Find("Ingredient_Sauce"))
                if (const auto* bin = sauce->GetComponent<TheIngredientController>();
                    bin && !bin->allProductfromthisIngredient.empty() && bin->allProductfromthisIngredient[0])
                    if (const auto* pizza = bin->allProductfromthisIngredient[0]->GetComponent<TheProductController>())
                        p.burnedSmoke = pizza->burnedSmoke;
            auto& s = dough.AddComponent<engine::SpriteRenderer>();
            s.sprite = "pizza_dough";
            s.sortingOrder = 10;
            pan.pizzaDough = dough.ref();  // the pan lays its first dough at set-up
        }
    }
}

}  // namespace game
