#pragma once
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/ToneSynth.h"

namespace engine::sdl {

// The speaker: plays each frame's sound cues as generated tones. With no audio device it
// says so once and stays silent.
class SoundOutput {
public:
    explicit SoundOutput(const ToneBook& tones);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool available() const { return device_ != 0; }
    void Play(const std::vector<SoundCue>& cues);

private:
    static void Fill(void* self, Uint8* stream, int bytes);

    std::unique_ptr<SubsystemGuard> audio_;
    ToneMixer mixer_;
    std::vector<float> mono_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace engine::sdl
