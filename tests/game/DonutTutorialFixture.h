/*
 * Gives the donut tutorial tests short readers for the panel, guider, highlight slots, stored keys
 * and clock, all taken afresh from the live scene and store at each call. Only fried() moves the
 * game on, so the others can be checked between steps without changing anything.
 */
#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "tests/game/KitchenFixture.h"

// The donut scene with its tutorial objects, read as the player sees them.
class DonutTutorialFixture : public KitchenFixture {
protected:
    bool panelShown() { return gc().tutPanel && gc().tutPanel->activeSelf(); }
    bool guiderShown() { return gc().tutGuider && gc().tutGuider->activeSelf(); }
    // Separate from guiderShown(): the guider can be active while its sprite is switched off.
    bool guiderImage() {
        const auto* s = gc().tutGuider ? gc().tutGuider->GetComponent<engine::SpriteRenderer>() : nullptr;
        return s && s->enabled;
    }
    std::string tutText() { return gc().TutText ? gc().TutText->text : "<none>"; }
    bool slotShown(int i) { return gc().tutHighlighting.at(static_cast<std::size_t>(i))->activeSelf(); }
    bool markerShown(int i) {
        // The marker is the slot's first child and has its own flag, so a slot can be shown with
        // its marker still hidden.
        const engine::GameObject* m = gc().tutHighlighting.at(static_cast<std::size_t>(i))->transform.GetChild(0);
        return m && m->activeSelf();
    }
    // The slots shown, as a string of their numbers ("0 2"), for one readable comparison.
    std::string slotsShown() {
        std::string out;
        for (std::size_t i = 0; i < gc().tutHighlighting.size(); ++i)
            if (gc().tutHighlighting[i]->activeSelf()) out += (out.empty() ? "" : " ") + std::to_string(i);
        return out;
    }
    int gate() { return game::pref::Read(world.prefs, game::pref::kD_TutClick); }
    std::string key(const game::pref::StringKey& k) { return game::pref::Read(world.prefs, k); }
    float timeScale() const { return world.time.timeScale; }
    int popSounds() {
        const auto* fx = world.FindWithTag("GameSound")->GetComponent<engine::AudioSource>();
        // A running total, not whether the sound is playing now.
        return static_cast<int>(std::count(fx->played().begin(), fx->played().end(), "order_pop"));
    }
    // Steps until the fryer's donut is fried (at most `seconds` of frames).
    bool fried(std::string_view fryer, double seconds = 9) {
        // Tests before each frame, so a donut already fried costs no time; the default 9 seconds
        // allow 270 frames.
        for (int i = 0; i < static_cast<int>(seconds * 30) && !stove(fryer).isProcessed; ++i) frames(1);
        return stove(fryer).isProcessed;
    }
};
