#pragma once

namespace game {

// The frame rate the game plays at. The main menu asks for it as it opens; a run sets it from
// its first frame too, so a run that starts at any other scene keeps the same pace.
inline constexpr int kFrameRate = 30;

}  // namespace game
