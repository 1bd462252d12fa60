#pragma once
#include "engine/prefs/PreferenceStore.h"

namespace game {

// What the main menu stores when it starts: the starting stock once per player (10 gems,
// one of each boost, 5 lollipops, then "NewUser" "Yes"), and the sound setting stored back
// as read, so a new player has 0 (on). Coins stay absent and read 0. Calling it again
// grants nothing more.
void GiveFirstRunState(engine::PreferenceStore& prefs);

}  // namespace game
