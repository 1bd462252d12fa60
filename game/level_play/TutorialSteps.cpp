/*
 * Carries out the single actions a tutorial step is made of, on objects held by the game
 * controller. Each call fetches its object anew through a handle, so one destroyed between two
 * steps is passed over. Progress is kept in the preference store, through the tap gate and the
 * finished keys.
 */
#include "game/level_play/TutorialSteps.h"

#include <cstddef>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/common/SceneSetters.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

// Only an index outside the array is logged; an empty slot inside it returns null silently.
engine::GameObject* slotObject(const TheGameController& gc, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= gc.tutHighlighting.size()) {
        gc.Log("Tutorial: the scene has no highlight slot " + std::to_string(i));
        return nullptr;
    }
    return gc.tutHighlighting[static_cast<std::size_t>(i)].get();
}

}  // namespace

// The handle is taken now so that a wait can test it after the controller has gone, when gc_ may
// no longer be used. The gate key is kept by reference and must outlive this object.
Tutorial::Tutorial(TheGameController& gc, const pref::IntKey& gate)
    : gc_(gc), host_(gc.gameObjectRef()), gate_(gate) {}

void Tutorial::panel(bool on) const { SetShown(gc_.tutPanel.get(), on); }

void Tutorial::guider(bool on) const { SetShown(gc_.tutGuider.get(), on); }

void Tutorial::guiderImage(bool on) const {
    if (engine::GameObject* g = gc_.tutGuider.get())
        if (auto* image = g->GetComponent<engine::SpriteRenderer>()) image->SetEnabled(on);
}

void Tutorial::moveGuider(float x, float y) const {
    if (engine::GameObject* g = gc_.tutGuider.get()) g->transform.SetPosition({x, y, 0});
}

void Tutorial::text(std::string_view t) const {
    if (engine::TextMesh* m = gc_.TutText.get()) m->text = std::string(t);
}

void Tutorial::slot(int i, bool on) const { SetShown(slotObject(gc_, i), on); }

void Tutorial::marker(int i, bool on) const {
    if (engine::GameObject* s = slotObject(gc_, i)) SetShown(s->transform.GetChild(0), on);
}

// Unfreezing writes 1 whatever stopped time before, a pause included.
void Tutorial::freeze(bool frozen) const { gc_.world().time.timeScale = frozen ? 0.0f : 1.0f; }

void Tutorial::gate(int step) const { pref::Write(prefs(), gate_, step); }

void Tutorial::popSound() const {
    if (engine::GameObject* s = gc_.gameSoundController.get())
        if (auto* sound = s->GetComponent<GameSoundController>()) sound->CustomerOrderPopSound();
}

engine::PreferenceStore& Tutorial::prefs() const { return gc_.world().prefs; }

bool Tutorial::is(const pref::StringKey& key, std::string_view value) const {
    return pref::Read(prefs(), key) == value;
}

void Tutorial::finish(const pref::StringKey& key) const { pref::Write(prefs(), key, pref::kDone); }

}  // namespace game
