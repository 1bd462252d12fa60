#pragma once
#include <string_view>

namespace game {

class TheGameController;

// The actions every tutorial step is built from, on the controller's shared tutorial
// objects. A missing object or slot is skipped: a scene without it still plays.
void ShowTutPanel(TheGameController& gc, bool on);
void ShowTutGuider(TheGameController& gc, bool on);       // the guide object, with all below it
void ShowTutGuiderImage(TheGameController& gc, bool on);  // only the guide's own image
void MoveTutGuider(TheGameController& gc, float x, float y);
void SetTutText(TheGameController& gc, std::string_view text);
void ShowTutSlot(TheGameController& gc, int slot, bool on);
void ShowTutMarker(TheGameController& gc, int slot, bool on);  // the slot's first child
// 0 freezes the game while a step waits for a tap; 1 lets it run.
void SetTutTimeScale(TheGameController& gc, float scale);

}  // namespace game
