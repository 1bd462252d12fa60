#include "game/progression/TheBackgroundMusic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/PrefKeys.h"

namespace game {

void TheBackgroundMusic::Awake() {
    engine::World& w = world();
    w.DontDestroyOnLoad(gameObject());
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    _audioSource = {gameObjectRef(), source};
    if (musicInstance && musicInstance.get() != this) {
        // The first player goes on; this one must not be heard even for a frame.
        if (source) {
            source->playOnAwake = false;
            source->Stop();
        }
        w.Destroy(&gameObject());
        return;
    }
    musicInstance = {gameObjectRef(), this};
}

void TheBackgroundMusic::PlayMusic() {
    engine::AudioSource* source = _audioSource.get();
    if (!source) return;
    if (pref::Read(world().prefs, pref::kMusicSetting) == 1) {
        source->SetMute(true);
        return;
    }
    if (source->isPlaying()) return;
    source->SetMute(false);
    source->Play();
}

void TheBackgroundMusic::StopMusic() {
    if (engine::AudioSource* source = _audioSource.get()) source->Stop();
}

bool TheBackgroundMusic::Call(std::string_view method, const engine::Arg&) {
    if (method == "PlayMusic") {
        PlayMusic();
        return true;
    }
    if (method == "StopMusic") {
        StopMusic();
        return true;
    }
    return false;
}

void TheBackgroundMusic::References(engine::RefVisitor& v) { v(_audioSource); }

}  // namespace game
