#pragma once
#include <array>
#include <string>
#include <unordered_map>

namespace engine {

// How a named clip sounds, with no sound files shipped: a short chord played as a quick
// arpeggio, or, for music, a soft looping progression on `hertz[0]`.
struct Tone {
    bool music = false;
    std::array<float, 3> hertz{};
    int notes = 1;
    float seconds = 0.25f;  // one sounding of a clip (a music loop's length)
};

// Every clip's tone, by clip name. The game fills it; the window back end plays from it and
// guesses nothing: a clip with no entry stays silent and is reported once.
using ToneBook = std::unordered_map<std::string, Tone>;

}  // namespace engine
