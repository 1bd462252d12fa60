/*
 * Gathers the sprite and clip names that a world's components hold, including names a component
 * may switch to later. CollectSceneArt passes each component to addComponent, which tries the
 * types it knows in turn and reads the fields of the first that matches; lists of names go through
 * addAll. Names collect in the caller's two sets, so one found twice is kept once. A component
 * type without a branch here adds nothing, and the names it holds stay unseen.
 */
#include "game/art/SceneArt.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Image.h"
#include "game/kitchen/JuicerMachineController.h"
#include "game/kitchen/TheIngredientController.h"
#include "game/kitchen/TheProductController.h"
#include "game/kitchen/TheSoftDrinkController.h"
#include "game/kitchen/TheStoveController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TheGameController.h"
#include "game/progression/MainMenu.h"
#include "game/progression/TheBoostManager.h"
#include "game/progression/TheLevelManager.h"
#include "game/progression/TheProductUpgrader.h"
#include "game/progression/TheShopStageManager.h"
#include "game/progression/TheUpgradeManager.h"

namespace game {

namespace {

// A template so that vectors and arrays of strings both fit. Empty names are skipped: an unset
// slot in a list is not a sprite or clip that needs art.
template <class Names>
void addAll(std::set<std::string>& out, const Names& names) {
    for (const std::string& n : names)
        if (!n.empty()) out.insert(n);
}

// One chain of else-ifs, so a component is handled by the first matching branch alone. A type
// derived from another listed here would have to be tested before its base, or the base's branch
// would take it. The object itself is needed only for a mesh where neither mesh nor material has a
// name: the object's own name then stands in as the sprite.
void addComponent(const engine::GameObject& o, const engine::Component& c, SceneArtNames& out) {
    auto& s = out.sprites;
    if (const auto* r = dynamic_cast<const engine::SpriteRenderer*>(&c)) {
        if (!r->sprite.empty()) s.insert(r->sprite);
    } else if (const auto* m = dynamic_cast<const engine::MeshRenderer*>(&c)) {
        // a mesh without a name is drawn as its material
        if (!m->mesh.empty()) s.insert(m->mesh);
        else s.insert(m->material.name.empty() ? o.name : m->material.name);
    } else if (const auto* img = dynamic_cast<const engine::Image*>(&c)) {
        if (!img->sprite.empty()) s.insert(img->sprite);
    } else if (const auto* fx = dynamic_cast<const engine::ParticleSystem*>(&c)) {
        // A particle system's look is asked for through a call, not read from a sprite field, and
        // goes into the same set as the sprites.
        s.insert(fx->look());
    } else if (const auto* a = dynamic_cast<const engine::AudioSource*>(&c)) {
        if (!a->clip.empty()) out.clips.insert(a->clip);
    } else if (const auto* p = dynamic_cast<const TheProductController*>(&c)) {
        // Product stages come in two forms, materials and plain sprite names. A material counts by
        // its name, so both end up as sprite names.
        for (const engine::Material& m : p->productStages)
            if (!m.name.empty()) s.insert(m.name);
        addAll(s, p->donutProductStages);
    } else if (const auto* i = dynamic_cast<const TheIngredientController*>(&c)) {
        // Ingredient upgrades likewise come as sprite names and as materials, and both lists are
        // read, whichever one the ingredient uses.
        addAll(s, i->ingredientUpgradesSprite);
        for (const engine::Material& m : i->ingredientUpgradesMaterial)
            if (!m.name.empty()) s.insert(m.name);
    } else if (const auto* j = dynamic_cast<const JuicerMachineController*>(&c)) {
        addAll(s, j->MachineUpgradeSprites);
        addAll(s, j->GlassSpites);
    } else if (const auto* d = dynamic_cast<const TheSoftDrinkController*>(&c)) {
        // The upgrade glasses are a list, while the ready drink is a single name with its own
        // check for empty.
        addAll(s, d->glassUpgrades);
        if (!d->readySoftDrink.empty()) s.insert(d->readySoftDrink);
    } else if (const auto* st = dynamic_cast<const TheStoveController*>(&c)) {
        addAll(s, st->OvenStatusSprites);
    } else if (const auto* g = dynamic_cast<const TheGameController*>(&c)) {
        // These sprites are held by the game controller, so they are found through it and not
        // through the fryer and tray objects.
        addAll(s, g->fryerSprites);
        addAll(s, g->traySprites);
    } else if (const auto* u = dynamic_cast<const TheProductUpgrader*>(&c)) {
        addAll(s, u->productImages);
        if (!u->unlockedPriceTag.empty()) s.insert(u->unlockedPriceTag);
    } else if (const auto* um = dynamic_cast<const TheUpgradeManager*>(&c)) {
        addAll(out.clips, std::vector<std::string>{um->PanelInSound, um->PanelOutSound, um->upgradedSound, um->buttonSound});
    } else if (const auto* snd = dynamic_cast<const GameSoundController*>(&c)) {
        // Pointers let the loop visit separate string fields without copying them. A new clip
        // field in the controller has to be added to this list to be collected.
        for (const std::string* clip :
             {&snd->burnSound, &snd->fryingSound, &snd->readySound, &snd->sound02, &snd->orderPop,
              &snd->levelComplete, &snd->levelFail, &snd->ketchupSound, &snd->topingSound, &snd->trashSound,
              &snd->happyNappy, &snd->sadSady, &snd->bunFill, &snd->platePlacement, &snd->prodDelivery,
              &snd->panel1PopupIN, &snd->panel1PopupOUT, &snd->buttonSound, &snd->lolliSound, &snd->panel2PopupIN,
              &snd->panel2PopupOUT})
            out.clips.insert(*clip);
        // The juicer's clips are a list of their own, so they go through addAll after the single
        // fields.
        addAll(out.clips, snd->juicerMachine);
    } else if (const auto* up = dynamic_cast<const TheProductUpgrader*>(&c)) {
        addAll(s, up->productImages);
        if (!up->unlockedPriceTag.empty()) s.insert(up->unlockedPriceTag);
    } else if (const auto* um = dynamic_cast<const TheUpgradeManager*>(&c)) {
        addAll(out.clips, std::array{um->PanelInSound, um->PanelOutSound, um->upgradedSound, um->buttonSound});
    } else if (const auto* mm = dynamic_cast<const MainMenu*>(&c)) {
        // The array holds copies of the fields and lives until addAll returns, which is long
        // enough because the set stores its own strings.
        addAll(out.clips, std::array{mm->popupSound, mm->buttonSound});
    } else if (const auto* lm = dynamic_cast<const TheLevelManager*>(&c)) {
        addAll(out.clips, std::array{lm->panelPopup_IN, lm->panelPopup_OUT, lm->buttonSound});
    } else if (const auto* bm = dynamic_cast<const TheBoostManager*>(&c)) {
        if (!bm->buttonSound.empty()) out.clips.insert(bm->buttonSound);
    } else if (const auto* sm = dynamic_cast<const TheShopStageManager*>(&c)) {
        if (!sm->buttonSound.empty()) out.clips.insert(sm->buttonSound);
    }
}

}  // namespace

// Only adds to out and never clears it, so calls for several worlds can share one result; a caller
// that wants a single world's names must pass an empty one.
void CollectSceneArt(const engine::World& world, SceneArtNames& out) {
    for (const engine::GameObject* o : world.allObjects())
        for (const auto& c : o->components()) addComponent(*o, *c, out);
}

}  // namespace game
