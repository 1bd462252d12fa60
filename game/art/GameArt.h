#pragma once
#include "engine/audio/Tone.h"
#include "engine/render/Look.h"

namespace game {

// The look of every sprite the game's scenes show and the sound of every clip they play,
// handed to the window back end, which draws and plays exactly these.
engine::LookBook GameLooks();
engine::ToneBook GameTones();

}  // namespace game
