#pragma once
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SessionState.h"

namespace game {

class AdsManager;
class TheBackgroundMusic;

// The main menu: caps the frame rate, gives a new player the starting stock, shows and
// switches the music and sound settings, offers free coins for a rewarded video, asks before
// quitting, pays the gift, rates, shares and leads to the restaurant selection.
class MainMenu : public engine::Behaviour<MainMenu> {
public:
    // --- panels, icons and labels (scene data)
    engine::ObjRef SettingPanel, ExitPanel;
    engine::CompRef<engine::Animator> settingPanelAnim, exitPanelAnim;  // taken at start
    engine::ObjRef freeCoins;                                          // the free-coin offer
    engine::CompRef<engine::Animator> freeCoinAnim;                    // taken at start
    engine::ObjRef musicOn, musicOff, soundOn, soundOff;
    engine::ObjRef videoAdPanel;
    engine::CompRef<engine::Text> videoAdStatus;
    engine::ObjRef giftPanel;
    // The counters at the top of the menu, kept up with the stored coins and gems.
    engine::CompRef<engine::Text> coinsText, gemsText;
    engine::CompRef<TheBackgroundMusic> bgMusic;  // the menu music player, found at start
    engine::CompRef<engine::Image> loadingBar;
    engine::AsyncOperation asyncOperation;
    std::string popupSound = "panel1_in";
    std::string buttonSound = "button";
    engine::CompRef<engine::AudioSource> audioSource;  // of the object tagged "MainMenu"
    std::string subject = "Check out this awesome Cooking Game";
    std::string body;        // the game's store page (a build setting)
    std::string rateUsLink;  // the rating page (a build setting)

    // The rewarded video's outcome, written by the advertisement manager: 0 idle, -1 no
    // video was ready, 1 a video was finished and paid. Reported here and put back to 0.
    // The state that outlives a scene, reached here under its own names (SessionState.h).
    static inline int& isvideoAd = Session().isvideoAd;

    static constexpr std::string_view kVideoNotAvailable = "Video not available \n\n Try Again Later";
    static constexpr std::string_view kVideoPaid = "Congratulations!\n\n100 Free Coins.";

    // --- life cycle
    void Awake() override;
    void Start() override;
    void Update() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;
    void ArtNames(engine::ArtNameSink& out) const override;

    // --- operations (buttons and animation events)
    void PlayButton();
    void SettingButton();
    void SettingPanel_Out();
    void SettingCancelEvent();
    void SettingMusicButton();
    void SettingSoundButton();
    void FreeCoinShow();
    void FreeCoinHide();
    void FreeCoinDanceEvent();
    void FreeCoinVideoAd();
    void OkAdPanel();
    void GiftPanel_OK();
    void GameExitButton();
    void ExitYesButton();
    void ExitNoButton();
    void ExitNoEvent();
    void RateUsButton();
    void MoreGamesButton();
    void shareText();
    void GemnBoostValue();
    engine::Routine LoadingScreen(std::string level);

private:
    void popSound() const;
    void clickSound() const;
    void stopMusic();
    void playMusic();
    // Asks the advertisement manager; a run without one does nothing (it says so once).
    void showAd(void (AdsManager::*operation)());
    // The music player, or null with one log line: a run started past the start-up scene has none.
    TheBackgroundMusic* music();
    void showCounters() const;

    bool noMusicLogged_ = false;
};

}  // namespace game
