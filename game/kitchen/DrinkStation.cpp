/*
 * Small helpers for the drink machines that look up a material, a timer bar or the sound
 * controller, and drive the bar and the machine sound. They keep no state, and a missing object
 * gives null or no effect.
 */
#include "game/kitchen/DrinkStation.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/level_play/GameSoundController.h"

namespace game {

// The sprite renderer wins when an object has both kinds.
engine::Material* MaterialOf(engine::GameObject& o) {
    if (auto* s = o.GetComponent<engine::SpriteRenderer>()) return &s->material;
    if (auto* m = o.GetComponent<engine::MeshRenderer>()) return &m->material;
    return nullptr;
}

void ShowDrinkBar(const engine::ObjRef& bar, float progress) {
    if (!bar) return;
    const float shown = progress / 1.26f + 0.26f;
    // At progress 0 the bar is left as it was. Progress 0.63 gives 0.76 here and a cut-off of
    // 0.73.
    if (!(shown > 0.26f)) return;
    auto* renderer = bar->GetComponent<engine::MeshRenderer>();
    engine::GameObject* icon = bar->transform.GetChild(0);
    if (renderer) {
        renderer->SetEnabled(true);
        renderer->material.SetFloat("_Cutoff", progress / 1.26f + 0.23f);
    }
    if (icon) icon->SetActive(true);
    // Reached from a progress of about 0.995, so the bar is hidden just before the work is done.
    if (shown >= 1.05f) {
        if (icon) icon->SetActive(false);
        if (renderer) renderer->SetEnabled(false);
    }
}

engine::ObjRef FindDrinkBar(const engine::World& w, std::string_view stationName) {
    engine::GameObject* bar = w.Find("ProcessBar_" + std::string(stationName));
    return bar ? bar->ref() : engine::ObjRef{};
}

GameSoundController* SoundOf(const engine::ObjRef& gameSoundController) {
    return gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr;
}

void PlayMachineSound(GameSoundController* s, float seconds) {
    if (!s) return;
    if (seconds == 7) s->Jucier7secSound();
    else if (seconds == 5) s->Jucier5secSound();
    else if (seconds == 3) s->Jucier3secSound();
}

}  // namespace game
