#include "game/progression/TheBackgroundMusic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/PrefKeys.h"

namespace game {

TheBackgroundMusic::~TheBackgroundMusic() {
    // Compared by value: the world may be going too, so nothing is looked up.
    if (self_.world() && musicInstance.gameObject() == self_) musicInstance = {};
}

void TheBackgroundMusic::Awake() {
    engine::World& w = world();
    self_ = gameObjectRef();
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
    // The player starts its clip itself, and only with the music on: "music off" is silent
    // from the first frame, not from when the main menu stops it.
    if (source && pref::Read(w.prefs, pref::kMusicSetting) != 1 && !source->isPlaying()) source->Play();
}

namespace {
constexpr const char* kNoSourceLine = "The menu music player has no audio source: no menu music";
}  // namespace

engine::AudioSource* TheBackgroundMusic::source() const {
    engine::AudioSource* s = _audioSource.get();
    if (!s && !world().log.Contains(kNoSourceLine)) world().log.Write(kNoSourceLine);
    return s;
}

void TheBackgroundMusic::PlayMusic() {
    engine::AudioSource* source = this->source();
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
    if (engine::AudioSource* s = source()) s->Stop();
}

bool TheBackgroundMusic::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<TheBackgroundMusic> kMethods[] = {
        {"PlayMusic", &TheBackgroundMusic::PlayMusic},
        {"StopMusic", &TheBackgroundMusic::StopMusic},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void TheBackgroundMusic::References(engine::RefVisitor& v) { v(_audioSource); }

}  // namespace game
