#include "game/level_play/TutorialSteps.h"

#include <cstddef>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

engine::GameObject* slotObject(TheGameController& gc, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= gc.tutHighlighting.size()) {
        gc.Log("Tutorial: no highlight slot " + std::to_string(slot));
        return nullptr;
    }
    return gc.tutHighlighting[static_cast<std::size_t>(slot)].get();
}

}  // namespace

void ShowTutPanel(TheGameController& gc, bool on) {
    if (engine::GameObject* p = gc.tutPanel.get()) p->SetActive(on);
}

void ShowTutGuider(TheGameController& gc, bool on) {
    if (engine::GameObject* g = gc.tutGuider.get()) g->SetActive(on);
}

void ShowTutGuiderImage(TheGameController& gc, bool on) {
    if (engine::GameObject* g = gc.tutGuider.get())
        if (auto* s = g->GetComponent<engine::SpriteRenderer>()) s->enabled = on;
}

void MoveTutGuider(TheGameController& gc, float x, float y) {
    if (engine::GameObject* g = gc.tutGuider.get()) g->transform.SetPosition({x, y, 0});
}

void SetTutText(TheGameController& gc, std::string_view text) {
    if (engine::TextMesh* t = gc.TutText.get()) t->text = std::string(text);
}

void ShowTutSlot(TheGameController& gc, int slot, bool on) {
    if (engine::GameObject* s = slotObject(gc, slot)) s->SetActive(on);
}

void ShowTutMarker(TheGameController& gc, int slot, bool on) {
    engine::GameObject* s = slotObject(gc, slot);
    if (!s || s->transform.children().empty()) return;
    if (engine::GameObject* m = s->transform.children().front().get()) m->SetActive(on);
}

void SetTutTimeScale(TheGameController& gc, float scale) { gc.world().time.timeScale = scale; }

}  // namespace game
