#include "game/progression/MainMenu.h"

#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/CoinText.h"
#include "game/common/FirstRun.h"
#include "game/common/FrameRate.h"
#include "game/common/LoadingScreen.h"
#include "game/common/PrefKeys.h"
#include "game/common/BuildSettings.h"
#include "game/common/SceneSetters.h"
#include "game/progression/AdsManager.h"
#include "game/progression/TheBackgroundMusic.h"

namespace game {

namespace {

void play(const engine::CompRef<engine::Animator>& anim, std::string_view state) {
    if (anim) anim->Play(state);
}

}  // namespace

void MainMenu::References(engine::RefVisitor& v) {
    v(SettingPanel), v(ExitPanel), v(settingPanelAnim), v(exitPanelAnim), v(freeCoins), v(freeCoinAnim);
    v(musicOn), v(musicOff), v(soundOn), v(soundOff), v(videoAdPanel), v(videoAdStatus), v(giftPanel);
    v(coinsText), v(gemsText), v(bgMusic), v(loadingBar), v(audioSource);
}

// --- life cycle

void MainMenu::Awake() {
    // The window keeps 30 frames a second from here on.
    world().targetFrameRate = kFrameRate;
    body = build::kStoreLink;
    rateUsLink = build::kRatingLink;
}

void MainMenu::Start() {
    engine::World& w = world();
    GemnBoostValue();

    if (TheBackgroundMusic* player = w.FindObjectOfType<TheBackgroundMusic>()) bgMusic = {player->gameObjectRef(), player};
    if (engine::GameObject* p = SettingPanel.get()) settingPanelAnim = p->GetComponentRef<engine::Animator>();
    if (engine::GameObject* p = freeCoins.get()) freeCoinAnim = p->GetComponentRef<engine::Animator>();
    if (engine::GameObject* p = ExitPanel.get()) exitPanelAnim = p->GetComponentRef<engine::Animator>();
    engine::GameObject* speaker = w.FindWithTag("MainMenu");
    audioSource = speaker ? speaker->GetComponentRef<engine::AudioSource>() : nullptr;

    const int music_ = pref::Read(w.prefs, pref::kMusicSetting);
    if (music_ == 0 || music_ == 1) {
        SetShown(musicOn, music_ == 0);
        SetShown(musicOff, music_ == 1);
        // Back from a level, whose sound stopped the music, the menu music plays again
        // with the music on (PlayMusic leaves music that plays alone).
        if (music_ == 1)
            stopMusic();
        else if (TheBackgroundMusic* player = bgMusic.get())  // none past the start-up scene: said on a toggle
            player->PlayMusic();
    }
    const int sound = pref::Read(w.prefs, pref::kSoundSetting);
    if (sound == 0 || sound == 1) {
        SetShown(soundOn, sound == 0);
        SetShown(soundOff, sound == 1);
    }
    showCounters();
}

void MainMenu::Update() {
    engine::World& w = world();
    if (w.input.backDown) GameExitButton();
    if (audioSource) audioSource->SetMute(pref::Read(w.prefs, pref::kSoundSetting) == 1);

    if (isvideoAd == -1 || isvideoAd == 1) {
        SetShown(videoAdPanel, true);
        if (videoAdStatus) videoAdStatus->text = std::string(isvideoAd == 1 ? kVideoPaid : kVideoNotAvailable);
        isvideoAd = 0;
    }
    showCounters();
}

void MainMenu::showCounters() const {
    const engine::PreferenceStore& prefs = world().prefs;
    if (coinsText) coinsText->text = CoinText(pref::Read(prefs, pref::kTotalCoins));
    if (gemsText) gemsText->text = std::to_string(pref::Read(prefs, pref::kTotalGems));
}

// --- sounds and music

void MainMenu::popSound() const {
    if (audioSource) audioSource->PlayOneShot(popupSound, 0.35f);
}

void MainMenu::clickSound() const {
    if (audioSource) audioSource->PlayOneShot(buttonSound, 1);
}

TheBackgroundMusic* MainMenu::music() {
    if (!bgMusic && !noMusicLogged_) {
        Log("MainMenu: no menu music player in this run; the music setting is stored only");
        noMusicLogged_ = true;
    }
    return bgMusic.get();
}

void MainMenu::stopMusic() {
    if (TheBackgroundMusic* player = music())
        if (player->_audioSource) player->_audioSource->Stop();
}

void MainMenu::playMusic() {
    if (TheBackgroundMusic* player = music()) player->PlayMusic();
}

// --- operations

void MainMenu::GemnBoostValue() { GiveFirstRunState(world().prefs); }

void MainMenu::PlayButton() {
    clickSound();
    ShowLoadingPanel(loadingBar);
    StartRoutine(LoadingScreen("ShopStage"));
}

engine::Routine MainMenu::LoadingScreen(std::string level) {
    return game::LoadingScreen(world(), std::move(level), loadingBar, asyncOperation);
}

void MainMenu::SettingButton() {
    popSound();
    SetShown(SettingPanel, true);
    play(settingPanelAnim, "SettingPanel_IN");
}

void MainMenu::SettingPanel_Out() {
    popSound();
    showAd(&AdsManager::ShowNetworkInterstitial);
    play(settingPanelAnim, "SettingPanel_OUT");
}

void MainMenu::SettingCancelEvent() { SetShown(SettingPanel, false); }

void MainMenu::SettingMusicButton() {
    engine::PreferenceStore& prefs = world().prefs;
    switch (pref::Read(prefs, pref::kMusicSetting)) {
        case 0:
            SetShown(musicOn, false);
            SetShown(musicOff, true);
            pref::Write(prefs, pref::kMusicSetting, 1);
            stopMusic();
            break;
        case 1:
            SetShown(musicOn, true);
            SetShown(musicOff, false);
            pref::Write(prefs, pref::kMusicSetting, 0);
            playMusic();
            break;
        default:
            break;
    }
}

void MainMenu::SettingSoundButton() {
    engine::PreferenceStore& prefs = world().prefs;
    const int sound = pref::Read(prefs, pref::kSoundSetting);
    if (sound != 0 && sound != 1) return;
    SetShown(soundOn, sound == 1);
    SetShown(soundOff, sound == 0);
    pref::Write(prefs, pref::kSoundSetting, sound == 0 ? 1 : 0);
}

void MainMenu::FreeCoinShow() {
    popSound();
    play(freeCoinAnim, "RemoveAd_IN");
}

void MainMenu::FreeCoinHide() {
    popSound();
    play(freeCoinAnim, "RemoveAd_OUT");
}

void MainMenu::FreeCoinDanceEvent() { play(freeCoinAnim, "RemoveAd_Dancing"); }

void MainMenu::FreeCoinVideoAd() { showAd(&AdsManager::ShowRewardedVideo); }

void MainMenu::OkAdPanel() { SetShown(videoAdPanel, false); }

void MainMenu::GiftPanel_OK() {
    engine::PreferenceStore& prefs = world().prefs;
    SetShown(giftPanel, false);
    pref::Write(prefs, pref::kTotalCoins, pref::Read(prefs, pref::kTotalCoins) + 5000);
    pref::Write(prefs, pref::kChristmasGift, pref::kDone);
}

void MainMenu::GameExitButton() {
    showAd(&AdsManager::ShowVideoOrNetworkAd);
    popSound();
    SetShown(ExitPanel, true);
}

void MainMenu::ExitYesButton() { world().Quit(); }

void MainMenu::ExitNoButton() {
    popSound();
    play(exitPanelAnim, "ExitPanel_OUT");
}

void MainMenu::ExitNoEvent() { SetShown(ExitPanel, false); }

void MainMenu::RateUsButton() { world().services.device().OpenURL(rateUsLink); }

void MainMenu::MoreGamesButton() {}

// The platform's text share: the subject and the store link.
void MainMenu::shareText() {
    world().services.device().ShareText(subject, body);
}

void MainMenu::showAd(void (AdsManager::*operation)()) {
    if (AdsManager* ads = AdsManager::Find(world())) (ads->*operation)();
}

// --- calls by name and the report

bool MainMenu::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<MainMenu> kMethods[] = {
        {"PlayButton", &MainMenu::PlayButton},
        {"SettingButton", &MainMenu::SettingButton},
        {"SettingPanel_Out", &MainMenu::SettingPanel_Out},
        {"SettingCancelEvent", &MainMenu::SettingCancelEvent},
        {"SettingMusicButton", &MainMenu::SettingMusicButton},
        {"SettingSoundButton", &MainMenu::SettingSoundButton},
        {"FreeCoinShow", &MainMenu::FreeCoinShow},
        {"FreeCoinHide", &MainMenu::FreeCoinHide},
        {"FreeCoinDanceEvent", &MainMenu::FreeCoinDanceEvent},
        {"FreeCoinVideoAd", &MainMenu::FreeCoinVideoAd},
        {"OkAdPanel", &MainMenu::OkAdPanel},
        {"GiftPanel_OK", &MainMenu::GiftPanel_OK},
        {"GameExitButton", &MainMenu::GameExitButton},
        {"ExitYesButton", &MainMenu::ExitYesButton},
        {"ExitNoButton", &MainMenu::ExitNoButton},
        {"ExitNoEvent", &MainMenu::ExitNoEvent},
        {"RateUsButton", &MainMenu::RateUsButton},
        {"MoreGamesButton", &MainMenu::MoreGamesButton},
        {"shareText", &MainMenu::shareText},
        {"GemnBoostValue", &MainMenu::GemnBoostValue},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void MainMenu::ArtNames(engine::ArtNameSink& out) const {
    out.Clip(popupSound);
    out.Clip(buttonSound);
}

void MainMenu::Report(nlohmann::json& out) const { out["isvideoAd"] = isvideoAd; }

}  // namespace game
