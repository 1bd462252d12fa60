#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"
#include "game/progression/LevelTable.h"

namespace game {

struct LevelPick {
    Restaurant map;
    int level;
};

// "Level001".."Level030", "DLevel001".."DLevel060", "PLevel001".."PLevel060": the operation a
// map's level button calls. Nothing for any other name, or a number outside the map's range.
std::optional<LevelPick> ParseLevelOperation(std::string_view method);
std::string LevelOperationName(LevelPick pick);

// Writes all ten fields of the level record from the row, in the record's writing order.
void WriteLevelRecord(const LevelRow& row);

// The upgrade hint step of burger levels 3 to 6, run before the record is written: true when
// the hint is to show. Levels 3, 4 and 6 also arm the hint ("UpgradeTut" 0 -> 1); level 5
// never changes it.
bool UpgradeHintStep(engine::PreferenceStore& prefs, int burgerLevel);

}  // namespace game
