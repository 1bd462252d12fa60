/*
 * Turns play, stop and mute calls into cues queued on the world for the sound output, and makes no
 * sound itself. Every play is also added to played_, even when the source is muted or the clip
 * name is empty, so that record can be longer than the queue of cues.
 */
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::emit(const std::string& what, bool looping) {
    played_.push_back(what);
    if (!mute && !what.empty()) world().soundCues.push_back({what, volume, looping, false, this});
}

void AudioSource::Play() {
    playing_ = true;
    emit(clip, loop);
}

void AudioSource::Stop() {
    // Queued even while muted, since a sound begun earlier may still be running.
    if (playing_) world().soundCues.push_back({clip, 0, false, true, this});
    playing_ = false;
}

void AudioSource::Report(nlohmann::json& out) const {
    out["audio"] = {{"clip", clip}, {"isPlaying", playing_}, {"mute", mute}};
}

void AudioSource::ArtNames(ArtNameSink& out) const { out.Clip(clip); }

void AudioSource::PlayOneShot(const std::string& oneShot, float volumeScale) {
    // A one-shot leaves playing_ as it was.
    played_.push_back(oneShot);
    if (!mute && !oneShot.empty()) world().soundCues.push_back({oneShot, volume * volumeScale, false, false, this});
}

}  // namespace engine

namespace engine {

void AudioSource::SetMute(bool on) {
    if (mute == on) return;
    mute = on;
    SoundCue cue{clip, volume, loop, false, this, true, on};
    world().soundCues.push_back(std::move(cue));
}

}  // namespace engine
