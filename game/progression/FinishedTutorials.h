#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace game {

// A player reaches a restaurant's level N only by playing the levels before it, and with
// them their tutorials: the first-level walkthrough and the hint of every item that came
// before N. Stores, for each of those keys that is unset, the value such a player has, so
// that a level started straight away (from the command line) plays as it would for them;
// the hint of an item new at N itself is left to run. Returns the keys stored.
std::vector<std::string> StoreTutorialsFinishedBefore(engine::PreferenceStore& prefs, std::string_view playScene,
                                                      int level);

}  // namespace game
