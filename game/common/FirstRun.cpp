#include "game/common/FirstRun.h"

#include "game/common/PrefKeys.h"

namespace game {

void GiveFirstRunState(engine::PreferenceStore& prefs) {
    using namespace pref;
    if (Read(prefs, kNewUser) != kYes) {
        Write(prefs, kTotalGems, 10);
        Write(prefs, kTotalRockLight, 1);
        Write(prefs, kTotalStereo, 1);
        Write(prefs, kTotalRapidCook, 1);
        Write(prefs, kTotalLolipop, 5);
        Write(prefs, kNewUser, kYes);
    }
    // Only the two known values are stored back; anything else is left for the menu to show as it is.
    const int sound = Read(prefs, kSoundSetting);
    if (sound == 0 || sound == 1) Write(prefs, kSoundSetting, sound);
}

}  // namespace game
