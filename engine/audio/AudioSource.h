#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// One request to the sound output; the window back end plays it, the headless one drops it.
struct SoundCue {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool stop = false;  // stop whatever this source plays
    const void* source = nullptr;
    bool muteChange = false;  // the source was muted or unmuted: `muted` says which
    bool muted = false;
};

// Plays named clips. Every play is recorded, so tests can read what sounded.
class AudioSource : public Behaviour<AudioSource> {
public:
    std::string clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    bool playOnAwake = false;

    void Play();
    void Stop();
    void PlayOneShot(const std::string& oneShot, float volumeScale = 1);
    // Muting silences without stopping: a looping clip goes on and is heard again on unmute.
    void SetMute(bool on);
    bool isPlaying() const { return playing_; }
    const std::vector<std::string>& played() const { return played_; }

    void Awake() override;
    void Report(nlohmann::json& out) const override;
    void ArtNames(ArtNameSink& out) const override;

private:
    void emit(const std::string& what, bool looping);
    std::vector<std::string> played_;
    bool playing_ = false;
};

}  // namespace engine
