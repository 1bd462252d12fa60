/*
 * Feeds cues to a ToneMixer and judges it by two things: how many voices it holds and the loudest
 * sample it mixes. The helpers build start, stop and mute cues and a small tone book, and play
 * runs the mixer forward, so each test alternates Apply with play and checks the result after each
 * step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/backend/sdl/ToneSynth.h"

using engine::SoundCue;
using engine::sdl::ToneMixer;

namespace {
SoundCue cue(const char* clip, float volume, const void* source, bool loop = false) {
    SoundCue c;
    c.clip = clip;
    c.volume = volume;
    c.loop = loop;
    c.source = source;
    return c;
}
SoundCue stop(const void* source) {
    SoundCue c;
    c.stop = true;
    c.source = source;
    return c;
}
SoundCue mute(const void* source, bool on) {
    SoundCue c;
    c.muteChange = true;
    c.muted = on;
    c.source = source;
    return c;
}

// A chime and a music loop, as the game's art would give them.
engine::ToneBook tones() {
    engine::ToneBook t;
    t["Coin"] = {false, {880, 1108, 1318}, 3, 0.25f};
    t["BGMusic"] = {true, {196, 0, 0}, 1, 8};
    return t;
}

// Mixes `seconds` of sound and returns the loudest sample.
float play(ToneMixer& mixer, double seconds) {
    // At 44100 samples a second, 441 samples are 10 ms, so 0.2 s is 20 blocks.
    std::vector<float> buf(441);
    float peak = 0;
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) {
        // Cleared for each block, so the peak cannot count samples left from the block before.
        std::fill(buf.begin(), buf.end(), 0.0f);
        mixer.Mix(buf);
        for (float s : buf) peak = std::max(peak, std::abs(s));
    }
    return peak;
}
}  // namespace

TEST(ToneSynth, OneShotsEndLoopsLastUntilStopped) {
    // Only the addresses count: they tell the two sources apart, though both ints hold 0.
    const int a = 0, b = 0;
    ToneMixer mixer(44100, tones());
    mixer.Apply({cue("Coin", 1, &a), cue("BGMusic", 0.8f, &b, true)});
    EXPECT_EQ(mixer.voiceCount(), 2u);
    const float peak = play(mixer, 1.0);
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_EQ(mixer.voiceCount(), 1u);  // the coin has rung out, the music goes on

    mixer.Apply({cue("BGMusic", 0.8f, &b, true)});  // asked again: keeps its place
    EXPECT_EQ(mixer.voiceCount(), 1u);
    mixer.Apply({mute(&b, true)});
    EXPECT_EQ(play(mixer, 0.2), 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 1u);  // muted, not stopped
    mixer.Apply({mute(&b, false)});
    EXPECT_GT(play(mixer, 2.0), 0.0f);
    mixer.Apply({stop(&b)});
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_EQ(play(mixer, 0.1), 0.0f);
}

TEST(ToneSynth, VolumeScalesAndSilenceAddsNothing) {
    const int a = 0;
    ToneMixer loud(44100, tones()), soft(44100, tones()), silent(44100, tones());
    loud.Apply({cue("Coin", 1, &a)});
    soft.Apply({cue("Coin", 0.2f, &a)});
    silent.Apply({cue("Coin", 0, &a)});
    // Volumes 1 and 0.2 are a factor of 5 apart; asking for more than 2 leaves slack.
    EXPECT_GT(play(loud, 0.2), 2 * play(soft, 0.2));
    // Counted before anything is mixed, so the voice was never started rather than already
    // finished.
    EXPECT_EQ(silent.voiceCount(), 0u);
}

TEST(ToneSynth, AClipWithNoToneStaysSilent) {
    const int a = 0;
    ToneMixer mixer(44100, tones());
    mixer.Apply({cue("Wibble", 1, &a), cue("Wibble", 1, &a)});
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_EQ(play(mixer, 0.1), 0.0f);
}
