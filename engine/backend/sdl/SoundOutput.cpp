#include "engine/backend/sdl/SoundOutput.h"

#include <algorithm>
#include <cstdio>

namespace engine::sdl {

namespace {
constexpr int kRate = 44100;
}

SoundOutput::SoundOutput(const ToneBook& tones) : audio_(SDL_INIT_AUDIO), mixer_(kRate, tones) {
    if (!audio_.ok()) {
        std::fprintf(stderr, "restaurant: no audio device (%s); playing on silently\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SoundOutput::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "restaurant: no audio device (%s); playing on silently\n", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SoundOutput::~SoundOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SoundOutput::Play(const std::vector<SoundCue>& cues) {
    if (device_ == 0 || cues.empty()) return;
    SDL_LockAudioDevice(device_);
    mixer_.Apply(cues);
    SDL_UnlockAudioDevice(device_);
}

// Runs on the audio thread, with the device locked against Play.
void SoundOutput::Fill(void* self, Uint8* stream, int bytes) {
    auto& out = *static_cast<SoundOutput*>(self);
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    out.mono_.assign(frames, 0.0f);
    out.mixer_.Mix(out.mono_);
    auto* samples = reinterpret_cast<float*>(stream);
    for (std::size_t i = 0; i < frames; ++i) samples[2 * i] = samples[2 * i + 1] = out.mono_[i];
}

}  // namespace engine::sdl
