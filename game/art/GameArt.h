#pragma once
#include "engine/audio/Tone.h"
#include "engine/render/Look.h"

namespace game {

// The look of every sprite the game's scenes show and the sound of every clip they play,
// handed to the window back end, which draws and plays exactly these.
engine::LookBook GameLooks();
engine::ToneBook GameTones();

// The box, in pixels, an order icon is drawn in by the default 1280 × 800 window: the size
// the contact sheet shows every look at beside its large picture.
inline constexpr int kOrderIconPixels = 48;

}  // namespace game
