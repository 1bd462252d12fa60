#include "engine/core/World.h"
#include "game/common/PrefKeys.h"
#include "game/level_play/TheGameController.h"

namespace game {

// The level is over or paused: the panel goes, the running steps stay where they are.
void TheGameController::GameTutOff() {
    if (engine::GameObject* p = tutPanel.get(); p && p->activeSelf()) p->SetActive(false);
}

// A burnt item went to the trash: the burn hint is over for good. Its own sequence died
// with the item, so this ends it in its place.
void TheGameController::DestroyBurningPanel() {
    engine::PreferenceStore& prefs = world().prefs;
    // While the first burger walkthrough runs, "TutClick" is its gate; 7 there would refuse
    // the very tap it waits for and leave it stuck.
    if (pref::Read(prefs, pref::kGameTutorial) == pref::kDone) pref::Write(prefs, pref::kTutClick, 7);
    pref::Write(prefs, pref::kGameTutorial2, pref::kDone);
    if (engine::GameObject* p = tutPanel.get()) p->SetActive(false);
}

}  // namespace game
