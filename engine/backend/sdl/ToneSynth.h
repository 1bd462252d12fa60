#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Tone.h"

namespace engine::sdl {


// One clip sounding, started by a cue.
struct Voice {
    const void* source = nullptr;
    std::string clip;
    Tone tone;
    float gain = 1;
    bool loop = false;
    bool muted = false;
    double t = 0;  // seconds played
};

// The voices now sounding; the output device's thread mixes them while the game thread
// hands over each frame's cues, so the owner locks around both.
class ToneMixer {
public:
    ToneMixer(int sampleRate, ToneBook tones) : rate_(sampleRate), tones_(std::move(tones)) {}
    // Starts, keeps or stops voices as a frame's cues ask. A clip with no tone stays silent and
    // is reported once.
    void Apply(const std::vector<SoundCue>& cues);
    // Adds the next frames of every voice into `out` (mono) and drops finished ones.
    void Mix(std::span<float> out);
    std::size_t voiceCount() const { return voices_.size(); }

private:
    int rate_;
    ToneBook tones_;
    std::set<std::string> unknown_;
    std::vector<Voice> voices_;
};

}  // namespace engine::sdl
