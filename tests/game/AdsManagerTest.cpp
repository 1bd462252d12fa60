// The start-up scene and the advertisement manager: the hand-over to the main menu, the set-up
// of both services, which advertisement each show operation asks for, the rewarded video's
// pay-out, and runs with advertisements removed, with the offline services or with no
// manager at all. The filled paths go through doubles of the services.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/World.h"
#include "game/common/SessionState.h"
#include "game/progression/AdsManager.h"
#include "game/progression/MainMenu.h"
#include "game/progression/TheBackgroundMusic.h"
#include "game/scenes/Scenes.h"

namespace {

using engine::ShowResult;

// Shared by the network double and the advertisements it makes. The counters and ids are written
// by the doubles, while the two loaded flags are set by the tests: a load request is only counted
// and never fills anything by itself.
struct NetworkLog {
    std::string appId;
    int initializations = 0;
    int interstitialsMade = 0, interstitialRequests = 0, interstitialShows = 0;
    std::string rewardedUnit;
    int rewardedShows = 0;
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
};

class FakeInterstitial : public engine::Interstitial {
public:
    explicit FakeInterstitial(NetworkLog& log) : log_(log) {}
    void LoadAd() override { ++log_.interstitialRequests; }
    bool IsLoaded() const override { return log_.interstitialLoaded; }
    void Show() override {
        ++log_.interstitialShows;
        log_.interstitialLoaded = false;  // a shown advertisement is used up
    }

private:
    NetworkLog& log_;
};

// Unlike the interstitial, showing it leaves the loaded flag as it was.
class FakeRewarded : public engine::RewardedVideo {
public:
    explicit FakeRewarded(NetworkLog& log) : log_(log) {}
    void LoadAd(const std::string& unitId) override { log_.rewardedUnit = unitId; }
    bool IsLoaded() const override { return log_.rewardedLoaded; }
    void Show() override { ++log_.rewardedShows; }
    // Lets a test play the network's part by sending a notice to whoever has subscribed.
    void Fire(const engine::RewardedVideoNotice& n) const { Notify(n); }

private:
    NetworkLog& log_;
};

// Every interstitial it creates is a new object writing to the same log, so the counts cover them
// all. There is a single rewarded video, handed out by reference.
class FakeNetwork : public engine::AdNetwork {
public:
    explicit FakeNetwork(NetworkLog& log) : log_(log), rewarded_(log) {}
    void Initialize(const std::string& appId) override {
        log_.appId = appId;
        ++log_.initializations;
    }
    std::shared_ptr<engine::Interstitial> CreateInterstitial(const std::string&) override {
        ++log_.interstitialsMade;
        return std::make_shared<FakeInterstitial>(log_);
    }
    engine::RewardedVideo& rewardedVideo() override { return rewarded_; }
    // Gives the concrete type, which tests need to call Fire.
    FakeRewarded& rewarded() { return rewarded_; }

private:
    NetworkLog& log_;
    FakeRewarded rewarded_;
};

// The tests fill in the ready placements and the result; the double records what it was asked
// about and what it showed. The asked list is never cleared, so only its last entry speaks for the
// latest operation.
struct VideoLog {
    std::string gameId;
    std::set<std::string> ready;  // placements with a video ready ("" the default one)
    std::vector<std::string> asked, shown;
    ShowResult result = ShowResult::Finished;
};

// Readiness depends on the ready set alone and not on Initialize, so a video can be shown even
// when the service was never set up.
class FakeVideo : public engine::VideoAds {
public:
    explicit FakeVideo(VideoLog& log) : log_(log) {}
    void Initialize(const std::string& gameId) override { log_.gameId = gameId; }
    bool isInitialized() const override { return !log_.gameId.empty(); }
    // Being const does not prevent the recording, because the log is held by reference and is not
    // part of the object.
    bool IsReady(const std::string& placement) const override {
        log_.asked.push_back(placement);
        return log_.ready.count(placement) > 0;
    }
    void Show(const std::string& placement, ResultHandler onResult) override {
        log_.shown.push_back(placement);
        // The handler runs before Show returns, so the pay-out can be checked directly after the
        // operation, without stepping a frame.
        if (onResult) onResult(log_.result);
    }

private:
    VideoLog& log_;
};

// Each test gets its own world and logs, but static members such as MainMenu::isvideoAd live on
// between tests in one process, so the session state is reset first. The scenes are only
// registered here; a test chooses its services and preferences before it loads one.
struct StartupRun : ::testing::Test {
    static constexpr float kFrame = 1.0f / 30.0f;
    engine::World w;
    NetworkLog net;
    VideoLog video;
    FakeNetwork* network = nullptr;

    StartupRun() {
        game::ResetSessionState();
        w.realClock = false;
        game::RegisterScenes(w);
    }
    // Must come before start(), since the manager sets up its services in the first frame. Without
    // this call the world keeps its offline services and network stays null.
    void useDoubles() {
        auto n = std::make_unique<FakeNetwork>(net);
        // Taken before ownership moves to the world, which keeps the double alive from then on.
        network = n.get();
        w.services.adNetwork = std::move(n);
        w.services.videoAds = std::make_unique<FakeVideo>(video);
    }
    // Loads the start-up scene and runs its first frame (the manager's set-up).
    game::AdsManager& start() {
        // These checks are EXPECT because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_TRUE(w.LoadSceneNow("Startup"));
        w.Step(kFrame);
        EXPECT_TRUE(game::AdsManager::Instance);
        return *game::AdsManager::Instance;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.Step(kFrame);
    }
    float coins() const { return w.prefs.GetFloat("TotalCoins", 0); }
    std::vector<std::string> logLines() const { return {w.log.lines().begin(), w.log.lines().end()}; }
};

TEST_F(StartupRun, TheStartUpSceneMovesOnToTheMainMenuAfterASecondKeepingItsManagerAndMusic) {
    useDoubles();
    game::AdsManager& ads = start();
    EXPECT_TRUE(w.screen.neverSleep);
    engine::GameObject* music = w.FindWithTag("BackgroundMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying());
    frames(28);  // 29 frames: still before 1 s
    EXPECT_EQ(w.activeSceneName(), "Startup");
    // The thirtieth frame completes the second, counting the one that start() has already run.
    frames(1);
    EXPECT_EQ(w.activeSceneName(), "MainMenu");
    // Comparing addresses shows that the same manager and music player came through the scene
    // change, rather than new ones taking their place.
    EXPECT_EQ(game::AdsManager::Instance.get(), &ads);
    EXPECT_EQ(w.FindWithTag("BackgroundMusic"), music);
    EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying());
    frames(60);
    EXPECT_EQ(w.activeSceneName(), "MainMenu");  // the hand-over happens once

    // Both services were set up once, at the start-up scene's start.
    EXPECT_EQ(net.initializations, 1);
    EXPECT_EQ(net.appId, ads.NetworkAppId);
    EXPECT_EQ(net.interstitialsMade, 1);
    EXPECT_EQ(net.interstitialRequests, 1);
    EXPECT_EQ(net.rewardedUnit, ads.NetworkRewardedVideoId);
    EXPECT_EQ(video.gameId, ads.VideoAdsId);
    EXPECT_EQ(network->rewarded().subscriberCount(), 1u);
}

TEST_F(StartupRun, WithAdsRemovedOnlyTheNetworkStartsAndOnlyTheRewardedVideoIsAskedFor) {
    useDoubles();
    // Set before start(), because this preference also decides what is set up: no interstitial is
    // made and the video service gets no id.
    w.prefs.SetInt("RemoveAds", 1);
    net.interstitialLoaded = true;
    video.ready = {"", "rewardedVideo"};
    game::AdsManager& ads = start();
    EXPECT_EQ(net.initializations, 1);
    EXPECT_EQ(net.interstitialsMade, 0);
    EXPECT_EQ(ads.interstitialAd, nullptr);
    EXPECT_EQ(ads.networkRewardedVideo, nullptr);
    EXPECT_TRUE(net.rewardedUnit.empty());
    EXPECT_TRUE(video.gameId.empty());
    // Call still returns true, since it reports that the name is known and not that something was
    // shown. Both kinds of advertisement are marked as available above, so only the preference can
    // be holding them back.
    for (const char* op : {"ShowNetworkInterstitial", "ShowVideoOrNetworkAd", "ShowNetworkOrVideoAd",
                           "ShowVideoInterstitial", "ShowNetworkRewarded", "LoadAndRequestInterstitial"})
        EXPECT_TRUE(ads.Call(op, {})) << op;
    EXPECT_EQ(net.interstitialShows + net.rewardedShows, 0);
    EXPECT_TRUE(video.shown.empty());
    ads.ShowRewardedVideo();
    EXPECT_EQ(video.shown, std::vector<std::string>{"rewardedVideo"});
}

// The operations that involve the network ask for a new interstitial whether or not one was
// loaded, so the next show has a chance. ShowVideoOrNetworkAd does so only when no video is ready,
// while ShowNetworkOrVideoAd does so even when it falls back to the video. ShowVideoInterstitial
// leaves the network alone.
TEST_F(StartupRun, EachShowOperationAsksForItsAdvertisement) {
    struct Case {
        const char* op;
        bool videoReady, interstitialLoaded;
        int interstitialShows;
        std::vector<std::string> videoShown;
        int newRequests;  // interstitial requests after the show
    };
    const Case cases[] = {
        {"ShowNetworkInterstitial", false, true, 1, {}, 1},
        {"ShowNetworkInterstitial", false, false, 0, {}, 1},
        {"ShowVideoOrNetworkAd", true, true, 0, {""}, 0},  // the video only; the loaded one stays
        {"ShowVideoOrNetworkAd", false, true, 1, {}, 1},
        {"ShowVideoOrNetworkAd", false, false, 0, {}, 1},
        {"ShowNetworkOrVideoAd", true, true, 1, {}, 1},
        {"ShowNetworkOrVideoAd", true, false, 0, {""}, 1},
        {"ShowVideoInterstitial", true, true, 0, {""}, 0},
        {"ShowVideoInterstitial", false, true, 0, {}, 0},
    };
    useDoubles();
    game::AdsManager& ads = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + (c.videoReady ? " video" : "") + (c.interstitialLoaded ? " loaded" : ""));
        video.ready = c.videoReady ? std::set<std::string>{""} : std::set<std::string>{};
        video.shown.clear();
        net.interstitialLoaded = c.interstitialLoaded;
        net.interstitialShows = 0;
        // The set-up has already made one request and earlier cases add more, so only the
        // difference belongs to this case.
        const int requests = net.interstitialRequests;
        ASSERT_TRUE(ads.Call(c.op, {}));
        EXPECT_EQ(net.interstitialShows, c.interstitialShows);
        EXPECT_EQ(video.shown, c.videoShown);
        EXPECT_EQ(net.interstitialRequests - requests, c.newRequests);
    }
    net.rewardedLoaded = true;
    ads.ShowNetworkRewarded();
    EXPECT_EQ(net.rewardedShows, 1);
}

// A finished video adds 100 coins, from 250 to 350, and sets isvideoAd to 1. Skipped and failed
// ones leave both values as they were, and -1 marks that no video was available.
TEST_F(StartupRun, TheRewardedVideoPaysOnlyWhenFinished) {
    struct Case {
        bool ready;
        ShowResult result;
        float coinsAfter;
        int isvideoAd;
        const char* line;
    };
    // The log text is compared whole, including the double space in the first line. In the last
    // case the result is never delivered, because nothing is shown.
    const Case cases[] = {
        {true, ShowResult::Finished, 350, 1, "Video completed. User rewarded  credits."},
        {true, ShowResult::Skipped, 250, 0, "Video was skipped."},
        {true, ShowResult::Failed, 250, 0, "Video failed to show."},
        {false, ShowResult::Finished, 250, -1, nullptr},
    };
    useDoubles();
    game::AdsManager& ads = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "none ready");
        // Coins, flag and log are put back for each case, so no pay-out carries over into the
        // next.
        w.prefs.SetFloat("TotalCoins", 250);
        game::MainMenu::isvideoAd = 0;
        w.log.Clear();
        video.ready = c.ready ? std::set<std::string>{"rewardedVideo"} : std::set<std::string>{};
        video.result = c.result;
        ASSERT_TRUE(ads.Call("ShowRewardedVideo", {}));
        EXPECT_EQ(coins(), c.coinsAfter);
        EXPECT_EQ(game::MainMenu::isvideoAd, c.isvideoAd);
        if (c.line) {
            EXPECT_EQ(logLines(), std::vector<std::string>{c.line});
        }
        EXPECT_EQ(video.asked.back(), "rewardedVideo");
    }
    // The network's own reward only writes its line.
    w.log.Clear();
    // The notice names 5 coins, but the balance stays at the 250 set by the last case. The Closed
    // notice adds no line of its own.
    network->rewarded().Fire({engine::RewardedVideoEvent::Rewarded, "", 5, "coins"});
    network->rewarded().Fire({engine::RewardedVideoEvent::Closed, "", 0, ""});
    EXPECT_EQ(logLines(), std::vector<std::string>{"Rewarded video rewarded: 5 coins"});
    EXPECT_EQ(coins(), 250);
}

TEST_F(StartupRun, OfflineNothingShowsTheFreeCoinVideoIsNotAvailableAndPagesAreOnlyLogged) {
    // The doubles are left out on purpose here, so the world's own offline services answer.
    game::AdsManager& ads = start();
    w.prefs.SetFloat("TotalCoins", 40);
    for (const char* op : {"ShowNetworkInterstitial", "ShowVideoOrNetworkAd", "ShowNetworkOrVideoAd",
                           "ShowVideoInterstitial", "ShowNetworkRewarded"})
        ads.Call(op, {});
    ads.ShowRewardedVideo();
    EXPECT_EQ(game::MainMenu::isvideoAd, -1);
    EXPECT_EQ(coins(), 40);
    EXPECT_TRUE(w.log.Contains("Ad network: offline"));
    EXPECT_TRUE(w.log.Contains("Video ads: offline"));

    // Cleared so that the whole log can be compared: two lines, with both addresses and the text
    // written out unchanged, spaces and semicolon included.
    w.log.Clear();
    w.services.platform->OpenURL("https://example.com/rate?x=1;rm -rf /");
    w.services.platform->ShareText("Check out this awesome Cooking Game", "https://example.com/store");
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                                 "Open URL (offline): https://example.com/rate?x=1;rm -rf /",
                                 "Share (offline): Check out this awesome Cooking Game | https://example.com/store"}));
}

TEST_F(StartupRun, ARunWithoutAManagerSkipsAdvertisementsWithOneLine) {
    // Going straight to the main menu bypasses the start-up scene, which is what brings the
    // manager.
    ASSERT_TRUE(w.LoadSceneNow("MainMenu"));
    EXPECT_EQ(game::AdsManager::Find(w), nullptr);
    // The repeated lookup must again give null but must not write the line a second time.
    EXPECT_EQ(game::AdsManager::Find(w), nullptr);
    int lines = 0;
    // The comparison is done before the addition, so each matching line adds 1.
    for (const auto& l : w.log.lines()) lines += l.find("No advertisement manager") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// The first player holds musicInstance. A later one has to give way within a frame, leaving both
// the instance and the single tagged object as they were.
TEST_F(StartupRun, OneMusicPlayerForTheRunThatTheSettingCanSilence) {
    start();
    auto* first = game::TheBackgroundMusic::musicInstance.get();
    ASSERT_NE(first, nullptr);
    // A second player, as a second start-up scene would bring, goes at once and unheard.
    engine::GameObject& again = w.CreateObject("BackgroundMusic");
    again.tag = "BackgroundMusic";
    auto& source = again.AddComponent<engine::AudioSource>();
    source.clip = "MenuMusic";
    again.AddComponent<game::TheBackgroundMusic>();
    frames(1);
    EXPECT_EQ(game::TheBackgroundMusic::musicInstance.get(), first);
    EXPECT_EQ(w.FindGameObjectsWithTag("BackgroundMusic").size(), 1u);

    engine::AudioSource& music = *first->_audioSource;
    // Stopped first, so that the next check proves PlayMusic does not start the source while the
    // setting is 1, rather than finding it already playing.
    first->StopMusic();
    EXPECT_FALSE(music.isPlaying());
    w.prefs.SetInt("MusicSetting", 1);
    first->PlayMusic();
    EXPECT_TRUE(music.mute);
    EXPECT_FALSE(music.isPlaying());
    // The setting takes effect at the next PlayMusic, which lifts the mute and starts the stopped
    // source. Going through Call also checks that the method can be reached by name.
    w.prefs.SetInt("MusicSetting", 0);
    EXPECT_TRUE(first->Call("PlayMusic", {}));
    EXPECT_FALSE(music.mute);
    EXPECT_TRUE(music.isPlaying());
}

}  // namespace
