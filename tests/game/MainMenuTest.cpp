#include <set>

#include "engine/audio/AudioSource.h"
#include <nlohmann/json.hpp>

#include "engine/backend/headless/Driver.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Animation.h"
#include "engine/services/VideoAds.h"
#include "game/progression/MainMenu.h"
#include "game/progression/TheBackgroundMusic.h"
#include "game/scenes/Scenes.h"
#include "support/SceneFixture.h"

using game::MainMenu;

namespace {

// A video service that records what is asked of it; a ready placement plays to the end.
class CountingVideo : public engine::VideoAds {
public:
    void Initialize(const std::string&) override { initialized_ = true; }
    bool isInitialized() const override { return initialized_; }
    bool IsReady(const std::string& placement) const override {
        asked.push_back(placement);
        return ready.count(placement) > 0;
    }
    void Show(const std::string&, ResultHandler onResult) override {
        if (onResult) onResult(engine::ShowResult::Finished);
    }
    std::set<std::string> ready;
    mutable std::vector<std::string> asked;

private:
    bool initialized_ = false;
};

class MainMenuScreen : public SceneFixture {
protected:
    // Loads the main menu as the build has it; `before` runs on the world first (a music
    // player kept from the start-up scene, say).
    void open(std::function<void(engine::World&)> before = {}) {
        game::RegisterScenes(world);
        if (before) before(world);
        ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
        frames(1);
        step(kEntrance);  // the menu's bars come in before anyone taps them
    }
    // Long enough for the menu's bars, and for the exit dialog's staged slide.
    static constexpr double kEntrance = 1;
    // Starts as a player does: the start-up scene with its advertisement manager and music,
    // then the main menu a second later. The video service is a double.
    void fromStartUp() {
        auto double_ = std::make_unique<CountingVideo>();
        video = double_.get();
        world.services.videoAds = std::move(double_);
        game::RegisterScenes(world);
        ASSERT_TRUE(world.LoadSceneNow("Startup"));
        step(1.2);
        ASSERT_EQ(world.activeSceneName(), "MainMenu");
        frames(1);
        step(kEntrance);
    }
    MainMenu& menu() { return *world.FindObjectOfType<MainMenu>(); }
    CountingVideo* video = nullptr;
    bool active(std::string_view name) const { return world.Find(name) != nullptr; }
    void back() {
        world.input.backDown = true;
        frames(1);
    }
};

TEST_F(MainMenuScreen, FirstStartGivesTheStartingStockOnce) {
    open();
    const auto& p = world.prefs;
    EXPECT_EQ(p.GetInt("TotalGems", -1), 10);
    EXPECT_EQ(p.GetInt("TotalRockLight", -1), 1);
    EXPECT_EQ(p.GetInt("TotalStereo", -1), 1);
    EXPECT_EQ(p.GetInt("TotalRapidCook", -1), 1);
    EXPECT_EQ(p.GetInt("TotalLolipop", -1), 5);
    EXPECT_EQ(p.GetString("NewUser"), "Yes");
    EXPECT_EQ(p.GetFloat("TotalCoins", 0), 0);
    EXPECT_EQ(text("gemsText"), "10");

    // A player who spent some comes back: nothing is given again.
    world.prefs.SetInt("TotalGems", 3);
    world.prefs.SetInt("TotalLolipop", 0);
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    frames(1);
    EXPECT_EQ(p.GetInt("TotalGems", -1), 3);
    EXPECT_EQ(p.GetInt("TotalLolipop", -1), 0);
    EXPECT_EQ(text("gemsText"), "3");
}

TEST_F(MainMenuScreen, SoundToggleSwitchesItsIconsAndLeavesOtherValuesAlone) {
    world.prefs.SetFloat("TotalCoins", 250);
    world.prefs.SetInt("MusicSetting", 0);
    open();
    ASSERT_TRUE(tap("SettingButton"));
    EXPECT_TRUE(active("SettingPanel"));
    const auto before = world.prefs.entries();

    ASSERT_TRUE(tap("SettingSoundButton"));
    EXPECT_EQ(world.prefs.GetInt("SoundSetting", -1), 1);
    EXPECT_FALSE(active("soundOn"));
    EXPECT_TRUE(active("soundOff"));
    frames(1);
    EXPECT_TRUE(world.FindWithTag("MainMenu")->GetComponent<engine::AudioSource>()->mute);

    ASSERT_TRUE(tap("SettingSoundButton"));
    EXPECT_EQ(world.prefs.GetInt("SoundSetting", -1), 0);
    EXPECT_TRUE(active("soundOn"));
    EXPECT_FALSE(active("soundOff"));
    frames(1);
    EXPECT_FALSE(world.FindWithTag("MainMenu")->GetComponent<engine::AudioSource>()->mute);
    EXPECT_EQ(world.prefs.entries(), before);

    // An unknown stored value leaves the toggle as it is.
    world.prefs.SetInt("SoundSetting", 7);
    ASSERT_TRUE(tap("SettingSoundButton"));
    EXPECT_EQ(world.prefs.GetInt("SoundSetting", -1), 7);

    // Closing plays the panel's closing state; its end hides the panel.
    ASSERT_TRUE(tap("SettingPanel_Out"));
    EXPECT_EQ(menu().settingPanelAnim->currentState(), "SettingPanel_OUT");
    step(0.3);
    EXPECT_FALSE(active("SettingPanel"));
}

TEST_F(MainMenuScreen, MusicSettingSwitchesTheMenuMusicKeptFromStartUp) {
    world.prefs.SetInt("MusicSetting", 1);
    fromStartUp();
    engine::AudioSource& music = *game::TheBackgroundMusic::musicInstance->_audioSource;
    // Music off: not a note from start-up on, not even before the menu opens.
    EXPECT_TRUE(music.played().empty());
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(menu().musicOn->activeSelf());
    EXPECT_TRUE(menu().musicOff->activeSelf());

    ASSERT_TRUE(tap("SettingButton"));
    ASSERT_TRUE(tap("SettingMusicButton"));
    EXPECT_EQ(world.prefs.GetInt("MusicSetting", -1), 0);
    EXPECT_TRUE(active("musicOn") && !active("musicOff"));
    EXPECT_TRUE(music.isPlaying());
    ASSERT_TRUE(tap("SettingMusicButton"));
    EXPECT_EQ(world.prefs.GetInt("MusicSetting", -1), 1);
    EXPECT_TRUE(!active("musicOn") && active("musicOff"));
    EXPECT_FALSE(music.isPlaying());
    ASSERT_TRUE(tap("SettingMusicButton"));
    EXPECT_TRUE(music.isPlaying());

    // A level stops the music; back on the menu with the music on, it plays again, the one
    // player started once more rather than a second one.
    ASSERT_TRUE(world.LoadSceneNow("BurgerGame"));
    frames(2);
    ASSERT_FALSE(music.isPlaying());
    const std::size_t plays = music.played().size();
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    frames(1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.played().size(), plays + 1);
    EXPECT_EQ(&*game::TheBackgroundMusic::musicInstance->_audioSource, &music);
    EXPECT_TRUE(menu().musicOn->activeSelf());
    // Music that plays on through the menu's return is not started over.
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    frames(1);
    EXPECT_EQ(music.played().size(), plays + 1);
}

// With the music on from the start, the player plays from start-up on.
TEST_F(MainMenuScreen, MenuMusicPlaysFromStartUpWithTheMusicOn) {
    fromStartUp();
    const engine::AudioSource& music = *game::TheBackgroundMusic::musicInstance->_audioSource;
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.played().size(), 1u);
}

// A menu opened past the start-up scene has no music player: the toggle still stores the
// setting, and the missing player is said once.
TEST_F(MainMenuScreen, WithoutAMusicPlayerTheToggleStoresTheSettingAlone) {
    open();
    ASSERT_TRUE(tap("SettingButton"));
    for (int expected : {1, 0, 1}) {
        ASSERT_TRUE(tap("SettingMusicButton"));
        EXPECT_EQ(world.prefs.GetInt("MusicSetting", -1), expected);
    }
    int lines = 0;
    for (const auto& l : world.log.lines()) lines += l.find("no menu music player") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// The free-coin video: offline none is ready and no coins are paid; a finished one pays 100.
TEST_F(MainMenuScreen, FreeCoinVideoShowsItsOutcome) {
    world.prefs.SetFloat("TotalCoins", 250);
    fromStartUp();
    ASSERT_TRUE(tap("FreeCoinVideoAd"));
    frames(1);
    EXPECT_TRUE(active("videoAdPanel"));
    EXPECT_EQ(text("videoAdStatus"), MainMenu::kVideoNotAvailable);
    EXPECT_EQ(world.prefs.GetFloat("TotalCoins", 0), 250);
    ASSERT_TRUE(tap("OkAdPanel"));

    video->ready.insert("rewardedVideo");
    ASSERT_TRUE(tap("FreeCoinVideoAd"));
    frames(1);
    EXPECT_EQ(text("videoAdStatus"), MainMenu::kVideoPaid);
    EXPECT_EQ(world.prefs.GetFloat("TotalCoins", 0), 350);
    EXPECT_EQ(text("coinsText"), "350");
}

TEST_F(MainMenuScreen, VideoOutcomeShowsItsTextOnceAndOkHidesIt) {
    open();
    struct Case {
        int status;
        const char* text;
    };
    const Case cases[] = {{-1, "Video not available \n\n Try Again Later"}, {1, "Congratulations!\n\n100 Free Coins."}};
    for (const Case& c : cases) {
        MainMenu::isvideoAd = c.status;
        frames(1);
        EXPECT_TRUE(active("videoAdPanel")) << c.status;
        EXPECT_EQ(text("videoAdStatus"), c.text);
        EXPECT_EQ(MainMenu::isvideoAd, 0);
        ASSERT_TRUE(tap("OkAdPanel"));
        EXPECT_FALSE(active("videoAdPanel"));
    }
    // Idle (or a skipped or failed video, which leaves it idle): no panel.
    frames(2);
    EXPECT_FALSE(active("videoAdPanel"));
}

TEST_F(MainMenuScreen, BackKeyOpensTheExitDialogEachTimeAndNoClosesIt) {
    fromStartUp();
    for (int press = 0; press < 2; ++press) {
        EXPECT_FALSE(active("ExitPanel"));
        const std::size_t asked = video->asked.size();
        back();
        EXPECT_TRUE(active("ExitPanel")) << press;
        // Each press asks for an advertisement (none is ready, so none shows).
        EXPECT_GT(video->asked.size(), asked);
        step(kEntrance);
        ASSERT_TRUE(tap("ExitNoButton"));
        EXPECT_TRUE(active("ExitPanel"));
        step(0.3);
    }
    EXPECT_FALSE(active("ExitPanel"));
    // The exit button does the same as the back key, and yes ends the run after its frame.
    ASSERT_TRUE(tap("GameExitButton"));
    EXPECT_TRUE(active("ExitPanel"));
    step(kEntrance);
    EXPECT_FALSE(world.quitRequested());
    step(kEntrance);  // its buttons take taps once they have slid in
    ASSERT_TRUE(tap("ExitYesButton"));
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(MainMenuScreen, GiftPaysFiveThousandCoins) {
    world.prefs.SetFloat("TotalCoins", 120);
    open();
    EXPECT_FALSE(active("giftPanel"));
    menu().giftPanel->SetActive(true);
    ASSERT_TRUE(tap("GiftPanel_OK"));
    EXPECT_EQ(world.prefs.GetFloat("TotalCoins", 0), 5120);
    EXPECT_EQ(world.prefs.GetString("ChristmasGift"), "Done");
    EXPECT_FALSE(active("giftPanel"));
    frames(1);
    EXPECT_EQ(text("coinsText"), "5120");
}

TEST_F(MainMenuScreen, PlayLeadsToTheRestaurantSelection) {
    open();
    ASSERT_TRUE(tap("PlayButton"));
    // The bar fills over a few frames while the menu stays on screen, then the scene changes.
    ASSERT_TRUE(active("LoadingPanel"));
    const engine::Image& bar = *menu().loadingBar;
    float fill = bar.fillAmount;
    EXPECT_GE(fill, 0.1f);
    int rising = 0;
    while (world.activeSceneName() == "MainMenu" && world.time.frameCount < 100) {
        frames(1);
        if (world.activeSceneName() != "MainMenu") break;
        if (bar.fillAmount > fill) ++rising;
        fill = bar.fillAmount;
    }
    EXPECT_GE(rising, 2);
    EXPECT_EQ(world.activeSceneName(), "ShopStage");
}

// Every object of the menu screens has a name of its own, so a script can tap any of them.
TEST_F(MainMenuScreen, NamesAreUniqueInEachMenuScreen) {
    game::RegisterScenes(world);
    for (const char* scene : {"MainMenu", "ShopStage"}) {
        ASSERT_TRUE(world.LoadSceneNow(scene));
        std::set<std::string> seen;
        for (const engine::GameObject* o : world.objects())
            EXPECT_TRUE(seen.insert(o->name).second) << scene << ": " << o->name;
    }
}

}  // namespace

namespace {

// Offline, rating and sharing go nowhere: each click writes its line and tells the player.
TEST_F(MainMenuScreen, RateUsAndShareAnswerOfflineWithANotice) {
    open();
    for (const char* button : {"RateUsButton", "shareText"}) {
        SCOPED_TRACE(button);
        world.notices.clear();
        world.log.Clear();
        ASSERT_TRUE(tap(button));
        EXPECT_EQ(world.notices, std::vector<std::string>{"Needs a connection"});
        EXPECT_EQ(world.log.lines().size(), 1u);
    }
    EXPECT_TRUE(world.log.Contains("Share (offline): Check out this awesome Cooking Game"));
    world.notices.clear();
    ASSERT_TRUE(tap("MoreGamesButton"));
    EXPECT_TRUE(world.notices.empty());
}

}  // namespace

namespace {

class FreeCoinOffer : public MainMenuScreen {
protected:
    engine::ScreenRect rectOf(std::string_view name) const { return find<engine::RectTransform>(name)->rect; }
    // The offer's line in the run's report.
    nlohmann::json reported() const {
        const nlohmann::json r = engine::ReportWorld(world);
        for (const auto& o : r["objects"])
            if (o.contains("name") && o["name"] == "freeCoins") return o;
        return {};
    }
};

// Idle, the offer bobs gently about its place; "X" slides it down until only its header
// shows, a tab at the bottom edge, and the header brings it back, buttons and all.
TEST_F(FreeCoinOffer, PutsAwayToATabAndComesBack) {
    fromStartUp();
    const engine::ScreenRect header = rectOf("FreeCoinShow");
    float low = header.y, high = header.y;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        low = std::min(low, rectOf("FreeCoinShow").y);
        high = std::max(high, rectOf("FreeCoinShow").y);
    }
    EXPECT_GT(high - low, 6.0f) << "it bobs";
    EXPECT_LE(high - low, 13.0f) << "gently";
    EXPECT_NEAR(rectOf("FreeCoinVideoAd").y - rectOf("FreeCoinShow").y, 216, 0.01) << "all of it moves together";

    ASSERT_TRUE(tap("FreeCoinHide"));
    frames(3);
    EXPECT_EQ(menu().freeCoinAnim->currentState(), "RemoveAd_OUT");
    const float midway = reported()["motion"]["away"].get<float>();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    step(0.5);
    EXPECT_EQ(menu().freeCoinAnim->currentState(), "RemoveAd_Dancing");
    EXPECT_EQ(reported()["motion"]["away"], 1.0f);
    const engine::ScreenRect tab = rectOf("FreeCoinShow");
    EXPECT_LE(tab.y + tab.height / 2, engine::kCanvasHeight) << "the header shows whole";
    EXPECT_GT(tab.y, engine::kCanvasHeight - 60) << "at the bottom edge";
    const engine::ScreenRect watch = rectOf("FreeCoinVideoAd");
    EXPECT_GT(watch.y - watch.height / 2, engine::kCanvasHeight) << "the rest is out of sight";

    ASSERT_TRUE(tap("FreeCoinShow"));  // the tab answers where it is seen
    EXPECT_EQ(menu().freeCoinAnim->currentState(), "RemoveAd_IN");
    step(0.5);
    EXPECT_EQ(reported()["motion"]["away"], 0.0f);
    EXPECT_NEAR(rectOf("FreeCoinShow").y, header.y, 6.01);
    ASSERT_TRUE(tap("FreeCoinVideoAd"));
    frames(1);
    EXPECT_TRUE(shown("videoAdPanel"));
}

}  // namespace
