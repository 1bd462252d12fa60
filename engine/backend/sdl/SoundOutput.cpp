/*
 * Opens an audio device and feeds it from a tone mixer shared by two threads. Play hands cues to
 * the mixer on the caller's thread, while SDL calls Fill on its own thread for each block of
 * samples; the device lock keeps the two apart. If opening fails, device_ stays 0 and Play does
 * nothing.
 */
#include "engine/backend/sdl/SoundOutput.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace engine::sdl {

namespace {
constexpr int kRate = 44100;

// Sends the process's stderr nowhere while it lives: the sound library's own lines on a machine
// without a sound card (ALSA's configuration errors) would drown the game's one line.
class QuietStderr {
public:
    // If the duplicate cannot be made, saved_ is -1 and stderr is left alone, since there would be
    // no way to restore it.
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        // Text already buffered must go out before the switch, or it would be lost.
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace

SoundOutput::SoundOutput(const ToneBook& tones) : mixer_(kRate, tones) {
    // Filled inside the quiet block but printed after it, once stderr works again.
    std::string trouble;
    {
        const QuietStderr quiet;
        audio_ = std::make_unique<SubsystemGuard>(SDL_INIT_AUDIO);
        if (audio_->ok()) {
            SDL_AudioSpec want{};
            want.freq = kRate;
            want.format = AUDIO_F32SYS;
            want.channels = 2;
            want.samples = 1024;
            want.callback = &SoundOutput::Fill;
            want.userdata = this;
            SDL_AudioSpec have{};
            // Passing 0 for allowed changes makes SDL convert to the requested format, so Fill can
            // rely on stereo floats.
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        }
        if (device_ == 0) trouble = SDL_GetError();
    }
    if (device_ == 0) {
        std::fprintf(stderr, "restaurant: no sound (%s); playing on silently\n", trouble.c_str());
        return;
    }
    // SDL opens devices paused; this starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
}

SoundOutput::~SoundOutput() {
    // Must come before the members are destroyed, since the callback uses mixer_ and mono_.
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
    // A stereo float frame takes 8 bytes, so 8192 bytes are 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    out.mono_.assign(frames, 0.0f);
    out.mixer_.Mix(out.mono_);
    auto* samples = reinterpret_cast<float*>(stream);
    for (std::size_t i = 0; i < frames; ++i) samples[2 * i] = samples[2 * i + 1] = out.mono_[i];
}

}  // namespace engine::sdl
