/*
 * Gives tests access to the product templates and named objects of a play scene. The path to the
 * catalogue runs from the tagged game controller to its first customer template and on to that
 * template's product arrays, so a play scene must be loaded before the template helpers are
 * called.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/render/Renderers.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/TheIngredientController.h"
#include "game/level_play/TheGameController.h"
#include "support/SceneFixture.h"

// Reaching the product templates and the kitchen objects of a loaded play scene.
class ProductsFixture : public SceneFixture {
protected:
    game::TheGameController& gc() { return *findTagged<game::TheGameController>("GameController"); }

    // The first customer template: its catalogue arrays name the scene's product templates.
    game::TheCustomerController& customerTemplate() {
        return *gc().customers.at(0)->GetComponent<game::TheCustomerController>();
    }

    // Returns pointers to the customer template's own arrays, not copies, so the list must not be
    // kept once that template is gone, for example across a scene load.
    std::vector<const std::vector<engine::ObjRef>*> catalogueArrays() {
        game::TheCustomerController& c = customerTemplate();
        return {&c.burgerProducts,        &c.burgerTomatoProducts,     &c.burgerCheeseProducts,
                &c.burgerFullProducts,    &c.colaProducts,             &c.hotdogProducts,
                &c.hotdogKetchupProducts, &c.donutProducts,            &c.chocoDonutProducts,
                &c.chocoSprinkDonutProducts, &c.strawDonutProducts,    &c.strawSprinkDonutProducts,
                &c.shakeProducts,         &c.shakeFruitProducts,       &c.shakeWaferProducts,
                &c.chickenPizzaProducts,  &c.sausagePizzaProducts,     &c.prownsPizzaProducts,
                &c.meatPizzaProducts,     &c.softDrinkProducts,        &c.availableProducts};
    }

    // The scene's product template of that name, from the catalogue or a bin, or null.
    engine::GameObject* templ(const std::string& name) {
        // The catalogue is searched first and the bins only if it lacks the name; empty references
        // in either are skipped.
        for (const auto* list : catalogueArrays())
            for (const auto& r : *list)
                if (r && r->name == name) return r.get();
        for (const engine::GameObject* o : world.objects())
            if (const auto* bin = o->GetComponent<game::TheIngredientController>())
                for (const auto& r : bin->allProductfromthisIngredient)
                    if (r && r->name == name) return r.get();
        return nullptr;
    }

    // Any scene object of that name, shown or hidden.
    engine::GameObject* named(const std::string& name) const {
        for (engine::GameObject* o : world.objects())
            if (o->name == name) return o;
        return nullptr;
    }
    // A missing object also counts as not shown, so a false result alone does not prove that the
    // object exists.
    bool shown(const std::string& name) const {
        const engine::GameObject* o = named(name);
        return o && o->activeInHierarchy();
    }
    std::string spriteOf(const std::string& name) const {
        const engine::GameObject* o = named(name);
        const auto* s = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
        return s ? s->sprite : std::string("<none>");
    }
};
