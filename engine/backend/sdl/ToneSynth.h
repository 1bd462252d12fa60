#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace engine::sdl {

// With no sound files shipped, each clip is a short generated chord, its pitch and shape
// taken from the clip's name, and music is a soft looping progression.
struct Tone {
    bool music = false;
    std::array<float, 3> hertz{};  // the chord's notes, played as a quick arpeggio
    int notes = 1;
    float seconds = 0.25f;         // one sounding of a clip (a music loop's length)
};

bool IsMusicClip(std::string_view clip);
Tone ToneForClip(std::string_view clip);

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
    explicit ToneMixer(int sampleRate) : rate_(sampleRate) {}
    // Starts, keeps or stops voices as a frame's cues ask.
    void Apply(const std::vector<SoundCue>& cues);
    // Adds the next frames of every voice into `out` (mono) and drops finished ones.
    void Mix(std::span<float> out);
    std::size_t voiceCount() const { return voices_.size(); }

private:
    int rate_;
    std::vector<Voice> voices_;
};

}  // namespace engine::sdl
