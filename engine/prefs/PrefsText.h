#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

using PrefValues = std::map<std::string, PreferenceStore::Value, std::less<>>;

// The save file's text: a version line, one line per value, and an end line, so a cut-off
// file is told from a complete one. Keys and strings are quoted and escaped, so any byte
// survives; floats are written in their shortest form that reads back to the same bits.
//
//   restaurant-prefs 1
//   float "TotalCoins" 300.5
//   int "Item_06_L1_Gift-Ribbon(Clone)_Coin" 3
//   string "GameTutorial" "Done"
//   end
std::string FormatPrefsText(const PrefValues& values);

// Reads a whole file's text. False with a short description of the first fault (which
// line, what is wrong) when the text is not a complete file of this form; `out` is then
// left as it was. A well-formed line whose value no reader can use (a float that is not a
// finite number) is a damaged entry: left out of `out`, so its key reads as its default,
// and described in `damaged`, one text per entry.
bool ParsePrefsText(std::string_view text, PrefValues& out, std::string& fault,
                    std::vector<std::string>* damaged = nullptr);

}  // namespace engine
