#include "engine/backend/sdl/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace engine::sdl {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr std::size_t kMaxVoices = 24;

float semitones(float base, int steps) { return base * std::pow(2.0f, static_cast<float>(steps) / 12.0f); }

// A warm note: a sine with a little of its octave.
float note(float hz, double t) {
    const auto ph = static_cast<float>(t) * hz * kTau;
    return std::sin(ph) + 0.25f * std::sin(2 * ph);
}

// One sounding of a clip: each note of the chord enters 50 ms after the last and dies away.
float effectSample(const Tone& tone, double t) {
    float s = 0;
    for (int i = 0; i < tone.notes; ++i) {
        const double local = t - 0.05 * i;
        if (local < 0) continue;
        const auto lt = static_cast<float>(local);
        const float env = std::min(1.0f, lt / 0.005f) * std::exp(-lt * 14.0f / tone.seconds);
        s += note(tone.hertz[static_cast<std::size_t>(i)], local) * env;
    }
    return s * 0.25f;
}

// Four chords of two seconds each, swelling in and out, with a slow arpeggio on top.
float musicSample(const Tone& tone, double t) {
    static constexpr std::array<int, 4> kProgression{0, 5, 7, 3};  // I, IV, V, minor III
    const double loop = std::fmod(t, static_cast<double>(tone.seconds));
    const auto chord = static_cast<std::size_t>(loop / 2.0) % kProgression.size();
    const auto inChord = static_cast<float>(std::fmod(loop, 2.0));
    const float swell = std::sin(std::numbers::pi_v<float> * inChord / 2.0f);
    const float root = semitones(tone.hertz[0], kProgression[chord]);
    float s = 0;
    for (const int step : {0, 4, 7}) s += std::sin(static_cast<float>(t) * semitones(root, step) * kTau);
    s *= swell * swell * 0.22f;
    const auto beat = static_cast<int>(inChord / 0.25f);
    const float inBeat = inChord - static_cast<float>(beat) * 0.25f;
    static constexpr std::array<int, 8> kArp{0, 7, 12, 16, 12, 7, 4, 7};
    s += note(semitones(root * 2, kArp[static_cast<std::size_t>(beat) % kArp.size()]), t) *
         std::exp(-inBeat * 10.0f) * 0.12f;
    return s * 0.5f;
}

}  // namespace

void ToneMixer::Apply(const std::vector<SoundCue>& cues) {
    for (const SoundCue& cue : cues) {
        if (cue.muteChange) {
            // muted voices go on unheard, so a loop is back in step when unmuted
            for (Voice& v : voices_)
                if (v.source == cue.source) v.muted = cue.muted;
            continue;
        }
        if (cue.stop) {
            std::erase_if(voices_, [&](const Voice& v) { return v.source == cue.source; });
            continue;
        }
        if (cue.clip.empty()) continue;
        const auto known = tones_.find(cue.clip);
        if (known == tones_.end()) {
            if (unknown_.insert(cue.clip).second)
                std::fprintf(stderr, "restaurant: no sound for clip \"%s\"; it stays silent\n", cue.clip.c_str());
            continue;
        }
        const Tone& tone = known->second;
        const bool loop = cue.loop || tone.music;
        if (loop) {
            // a loop asked for again keeps playing; another loop of the same source replaces it
            auto same = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
                return v.loop && v.source == cue.source && v.clip == cue.clip;
            });
            if (same != voices_.end()) {
                same->gain = cue.volume;
                continue;
            }
            std::erase_if(voices_, [&](const Voice& v) { return v.loop && v.source == cue.source; });
        }
        if (cue.volume <= 0) continue;
        if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
        voices_.push_back({cue.source, cue.clip, tone, cue.volume, loop, false, 0});
    }
}

void ToneMixer::Mix(std::span<float> out) {
    const double dt = 1.0 / rate_;
    for (Voice& v : voices_) {
        const float gain = v.muted ? 0.0f : std::clamp(v.gain, 0.0f, 1.0f);
        for (float& s : out) {
            if (v.tone.music) {
                s += musicSample(v.tone, v.t) * gain;
            } else {
                // a looping effect sounds again every second and a bit, a little softer
                const double t = v.loop ? std::fmod(v.t, v.tone.seconds + 1.0) : v.t;
                s += effectSample(v.tone, t) * gain * (v.loop ? 0.6f : 1.0f);
            }
            v.t += dt;
        }
    }
    for (float& s : out) s = std::tanh(s);  // several voices at once stay within range
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.t > v.tone.seconds + 0.2; });
}

}  // namespace engine::sdl
