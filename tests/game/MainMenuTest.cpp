#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/render/Animation.h"
#include "game/progression/MainMenu.h"
#include "game/scenes/Scenes.h"
#include "support/SceneFixture.h"

using game::MainMenu;

namespace {

class MainMenuScreen : public SceneFixture {
protected:
    // Loads the main menu as the build has it; `before` runs on the world first (a music
    // player kept from the start-up scene, say).
    void open(std::function<void(engine::World&)> before = {}) {
        game::RegisterScenes(world);
        if (before) before(world);
        ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
        frames(1);
    }
    MainMenu& menu() { return *world.FindObjectOfType<MainMenu>(); }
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

TEST_F(MainMenuScreen, MusicSettingStopsThePlayerAndTheToggleStoresIt) {
    open([](engine::World& w) {
        w.prefs.SetInt("MusicSetting", 1);
        engine::GameObject& player = w.CreateObject("MenuMusic");
        player.tag = "BackgroundMusic";
        w.DontDestroyOnLoad(player);
        player.AddComponent<engine::AudioSource>().Play();
    });
    engine::AudioSource& music = *world.FindWithTag("BackgroundMusic")->GetComponent<engine::AudioSource>();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(menu().musicOn->activeSelf());
    EXPECT_TRUE(menu().musicOff->activeSelf());
    ASSERT_TRUE(tap("SettingButton"));
    EXPECT_FALSE(active("musicOn"));
    EXPECT_TRUE(active("musicOff"));

    ASSERT_TRUE(tap("SettingMusicButton"));
    EXPECT_EQ(world.prefs.GetInt("MusicSetting", -1), 0);
    EXPECT_TRUE(active("musicOn"));
    EXPECT_FALSE(active("musicOff"));

    ASSERT_TRUE(tap("SettingMusicButton"));
    EXPECT_EQ(world.prefs.GetInt("MusicSetting", -1), 1);
    EXPECT_FALSE(music.isPlaying());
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
    open();
    for (int press = 0; press < 2; ++press) {
        EXPECT_FALSE(active("ExitPanel"));
        back();
        EXPECT_TRUE(active("ExitPanel")) << press;
        ASSERT_TRUE(tap("ExitNoButton"));
        EXPECT_TRUE(active("ExitPanel"));
        step(0.3);
    }
    EXPECT_FALSE(active("ExitPanel"));
    // The exit button does the same as the back key, and yes ends the run after its frame.
    ASSERT_TRUE(tap("GameExitButton"));
    EXPECT_TRUE(active("ExitPanel"));
    EXPECT_FALSE(world.quitRequested());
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
