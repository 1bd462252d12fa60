#pragma once
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/common/SessionState.h"

namespace game {

// The menu music player: made by the start-up scene, tagged "BackgroundMusic", playing its
// clip from creation unless the music is off, and kept for the whole run. A second one made later removes itself.
// The main menu's music setting switches it; the play scenes stop it.
class TheBackgroundMusic : public engine::Behaviour<TheBackgroundMusic> {
public:
    // The one live player. Kept with the other state that outlives a scene (SessionState.h).
    static inline engine::CompRef<TheBackgroundMusic>& musicInstance = Session().musicInstance;

    engine::CompRef<engine::AudioSource> _audioSource;  // taken at creation

    TheBackgroundMusic() = default;
    TheBackgroundMusic(const TheBackgroundMusic& o) : engine::Behaviour<TheBackgroundMusic>(o) {}
    ~TheBackgroundMusic() override;

    void Awake() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

    // Muted while "MusicSetting" is 1; otherwise starts the music unless it plays already.
    void PlayMusic();
    void StopMusic();

private:
    engine::AudioSource* source() const;  // null, logged once per run, without one
    engine::ObjRef self_;  // to let go of musicInstance when this goes, without asking the world
};

}  // namespace game
