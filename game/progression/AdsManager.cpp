/*
 * Shows advertisements from two services, an advertisement network and a video service, through
 * one manager that lives on across scene loads. Awake registers it as Instance and schedules the
 * move to scene 1; Start sets up both services and requests the first advertisements. The show
 * methods use whatever is ready and, where they involve the interstitial, request the next one. A
 * stored remove-ads setting turns them off, except for the rewarded video, which the player
 * watches for coins.
 */
#include "game/progression/AdsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"
#include "engine/core/World.h"
#include "game/common/BuildSettings.h"
#include "game/common/PrefKeys.h"
#include "game/progression/MainMenu.h"

namespace game {

namespace {
constexpr const char* kRewardedPlacement = "rewardedVideo";
constexpr const char* kNoManagerLine = "No advertisement manager in this run: advertisements are skipped";

// The switch has no default, so compilers that check enum switches can point out a newly added
// event; the question mark covers values outside the enum.
const char* eventName(engine::RewardedVideoEvent e) {
    using E = engine::RewardedVideoEvent;
    switch (e) {
        case E::Loaded: return "loaded";
        case E::FailedToLoad: return "failed to load";
        case E::Opened: return "opened";
        case E::Started: return "started";
        case E::Rewarded: return "rewarded";
        case E::Closed: return "closed";
        case E::LeftApplication: return "left the application";
    }
    return "?";
}

// One log line naming the event; the network's own reward pays nothing.
void logRewardedEvent(engine::Log& log, const engine::RewardedVideoNotice& n) {
    // An amount of 5 and a type of "gems" give "Rewarded video rewarded: 5 gems"; a failure
    // carries the service's message instead.
    std::string line = std::string("Rewarded video ") + eventName(n.event);
    if (n.event == engine::RewardedVideoEvent::FailedToLoad) line += ": " + n.message;
    if (n.event == engine::RewardedVideoEvent::Rewarded)
        line += ": " + std::to_string(static_cast<long long>(n.amount)) + " " + n.type;
    log.Write(line);
}
}  // namespace

AdsManager::AdsManager()
    : NetworkAppId(build::kNetworkAppId),
      NetworkInterstitialId(build::kNetworkInterstitialId),
      NetworkRewardedVideoId(build::kNetworkRewardedVideoId),
      VideoAdsId(build::kVideoAdsId) {}

// Copies only the ids. The interstitial, the rewarded video pointer and self_ start out as in a
// new manager, so a copy has to go through its own Awake and Start.
AdsManager::AdsManager(const AdsManager& o)
    : engine::Behaviour<AdsManager>(o),
      NetworkAppId(o.NetworkAppId),
      NetworkInterstitialId(o.NetworkInterstitialId),
      NetworkRewardedVideoId(o.NetworkRewardedVideoId),
      VideoAdsId(o.VideoAdsId) {}

// Instance is cleared only if it still names this object: a later manager may have replaced it,
// and one that never reached Awake has no self_ to match.
AdsManager::~AdsManager() {
    // Compared by value: the world may be going too, so nothing is looked up.
    if (self_.world() && Instance.gameObject() == self_) Instance = {};
}

// Callers must handle null. The log itself is searched for the line, so repeated calls without a
// manager write it once.
AdsManager* AdsManager::Find(engine::World& world) {
    if (AdsManager* ads = Instance.get()) return ads;
    if (!world.log.Contains(kNoManagerLine)) world.log.Write(kNoManagerLine);
    return nullptr;
}

bool AdsManager::adsRemoved() const { return pref::Read(world().prefs, pref::kRemoveAds) != 0; }

void AdsManager::Awake() {
    self_ = gameObjectRef();
    Instance = {self_, this};
    // Without this the manager would be destroyed with its scene when ShowNextLevel loads scene 1
    // a second later.
    world().DontDestroyOnLoad(gameObject());
    Invoke("ShowNextLevel", 1);
    world().screen.neverSleep = true;
}

// The order matters: the network is initialized before anything is requested from it, and
// AdsCallbackEvents comes last because it needs the pointer set by InitializeNetworkRewardedVideo.
void AdsManager::Start() {
    world().services.ads().Initialize(NetworkAppId);
    InitializeNetworkInterstitial();
    InitializeNetworkRewardedVideo();
    InitializeVideoAds();
    AdsCallbackEvents();
}

// --- show operations

void AdsManager::ShowNetworkInterstitial() {
    if (adsRemoved()) return;
    if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
    // Runs whether or not something was shown, so a call that finds nothing loaded at least
    // requests an interstitial for the next one.
    LoadAndRequestInterstitial();
}

// Prefers the video service and falls back to the interstitial; ShowNetworkOrVideoAd tries them
// the other way round. If neither is ready, nothing is shown.
void AdsManager::ShowVideoOrNetworkAd() {
    if (adsRemoved()) return;
    engine::VideoAds& video = world().services.videos();
    if (video.IsReady())
        video.Show();
    else if (interstitialAd && interstitialAd->IsLoaded())
        interstitialAd->Show();
    LoadAndRequestInterstitial();
}

// Does not test adsRemoved, so the coin reward stays available to players without advertisements.
// MainMenu::isvideoAd carries the answer: -1 when no video is ready, 1 once one was watched to the
// end.
void AdsManager::ShowRewardedVideo() {
    engine::VideoAds& video = world().services.videos();
    if (!video.IsReady(kRewardedPlacement)) {
        MainMenu::isvideoAd = -1;
        return;
    }
    // The handler may run after this manager is gone (a service that answers late).
    const engine::CompRef<AdsManager> me{gameObjectRef(), this};
    video.Show(kRewardedPlacement, [me](engine::ShowResult r) {
        if (AdsManager* ads = me.get()) ads->HandleShowResult(r);
    });
}

void AdsManager::ShowNetworkOrVideoAd() {
    if (adsRemoved()) return;
    if (interstitialAd && interstitialAd->IsLoaded()) {
        interstitialAd->Show();
        LoadAndRequestInterstitial();
        return;
    }
    LoadAndRequestInterstitial();
    engine::VideoAds& video = world().services.videos();
    if (video.IsReady()) video.Show();
}

void AdsManager::ShowVideoInterstitial() {
    if (adsRemoved()) return;
    engine::VideoAds& video = world().services.videos();
    if (video.IsReady()) video.Show();
}

void AdsManager::ShowNetworkRewarded() {
    if (adsRemoved()) return;
    // The pointer is null until Start has run, and stays null if advertisements were already
    // removed then.
    if (networkRewardedVideo && networkRewardedVideo->IsLoaded()) networkRewardedVideo->Show();
}

// --- set-up and requests

void AdsManager::InitializeNetworkInterstitial() {
    if (adsRemoved()) return;
    interstitialAd = world().services.ads().CreateInterstitial(NetworkInterstitialId);
    LoadAndRequestInterstitial();
}

void AdsManager::InitializeNetworkRewardedVideo() {
    if (adsRemoved()) return;
    // Points at an object owned by the service, so it is never deleted here.
    networkRewardedVideo = &world().services.ads().rewardedVideo();
    networkRewardedVideo->LoadAd(NetworkRewardedVideoId);
}

void AdsManager::InitializeVideoAds() {
    engine::VideoAds& video = world().services.videos();
    // The service belongs to the world rather than to this manager and may already be set up, in
    // which case it is left alone.
    if (adsRemoved() || video.isInitialized()) return;
    video.Initialize(VideoAdsId);
}

void AdsManager::AdsCallbackEvents() {
    if (!networkRewardedVideo) return;
    // The handler captures the log rather than this manager, so it does not depend on the manager
    // still existing when an event arrives.
    engine::Log* log = &world().log;
    networkRewardedVideo->Subscribe([log](const engine::RewardedVideoNotice& n) {
        if (n.event == engine::RewardedVideoEvent::Rewarded) logRewardedEvent(*log, n);
    });
}

void AdsManager::LoadAndRequestInterstitial() {
    // An interstitial that is loaded but not yet shown is kept; a new request goes out only when
    // there is none.
    if (adsRemoved() || !interstitialAd || interstitialAd->IsLoaded()) return;
    interstitialAd->LoadAd();
}

void AdsManager::SubscribeNetworkRewardedEvents() {
    if (!networkRewardedVideo) return;
    engine::Log* log = &world().log;
    // Seven handlers, one per event, each writing its line.
    for (int e = 0; e <= static_cast<int>(engine::RewardedVideoEvent::LeftApplication); ++e)
        networkRewardedVideo->Subscribe([log, e](const engine::RewardedVideoNotice& n) {
            if (static_cast<int>(n.event) == e) logRewardedEvent(*log, n);
        });
}

void AdsManager::HandleShowResult(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Failed: Log("Video failed to show."); break;
        case engine::ShowResult::Skipped: Log("Video was skipped."); break;
        case engine::ShowResult::Finished:
            Log("Video completed. User rewarded  credits.");
            // Only a finished video pays: a total of 250 becomes 350. The coins are stored before
            // isvideoAd turns 1, so code that reacts to the 1 reads the new total.
            pref::Write(world().prefs, pref::kTotalCoins, pref::Read(world().prefs, pref::kTotalCoins) + 100);
            MainMenu::isvideoAd = 1;
            break;
    }
}

void AdsManager::ShowNextLevel() { world().LoadScene(1); }

// --- calls by name and the report

bool AdsManager::Call(std::string_view method, const engine::Arg& arg) {
    // HandleShowResult is not listed, so the reward cannot be triggered by name; it is reached
    // through the callback in ShowRewardedVideo.
    static constexpr engine::Method<AdsManager> kMethods[] = {
        {"ShowNetworkInterstitial", &AdsManager::ShowNetworkInterstitial},
        {"ShowVideoOrNetworkAd", &AdsManager::ShowVideoOrNetworkAd},
        {"ShowRewardedVideo", &AdsManager::ShowRewardedVideo},
        {"ShowNetworkOrVideoAd", &AdsManager::ShowNetworkOrVideoAd},
        {"ShowVideoInterstitial", &AdsManager::ShowVideoInterstitial},
        {"ShowNetworkRewarded", &AdsManager::ShowNetworkRewarded},
        {"InitializeNetworkInterstitial", &AdsManager::InitializeNetworkInterstitial},
        {"InitializeNetworkRewardedVideo", &AdsManager::InitializeNetworkRewardedVideo},
        {"InitializeVideoAds", &AdsManager::InitializeVideoAds},
        {"AdsCallbackEvents", &AdsManager::AdsCallbackEvents},
        {"LoadAndRequestInterstitial", &AdsManager::LoadAndRequestInterstitial},
        {"SubscribeNetworkRewardedEvents", &AdsManager::SubscribeNetworkRewardedEvents},
        {"ShowNextLevel", &AdsManager::ShowNextLevel},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void AdsManager::Report(nlohmann::json& out) const {
    // The null test comes first because no interstitial exists before Start or when advertisements
    // are removed; the report then says false.
    out["interstitialLoaded"] = interstitialAd && interstitialAd->IsLoaded();
    out["removeAds"] = adsRemoved();
}

}  // namespace game
