#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/VideoAds.h"
#include "game/common/SessionState.h"

namespace engine {
class World;
}

namespace game {

// Starts the game from the start-up scene (keeps the screen awake, loads the main menu a
// second later), lives for the whole run, sets up the two advertising services and decides
// which advertisement each call site shows. "RemoveAds" non-zero switches every advertisement
// off but the rewarded video the player asks for.
class AdsManager : public engine::Behaviour<AdsManager> {
public:
    // The one manager of the run; reads absent when there is none (a run started past the
    // start-up scene). Kept with the other state that outlives a scene (SessionState.h).
    static inline engine::CompRef<AdsManager>& Instance = Session().Instance;
    // Instance, or null with one log line per run: every caller then does nothing.
    static AdsManager* Find(engine::World& world);

    // From the build settings, not the scene.
    std::string NetworkAppId;
    std::string NetworkInterstitialId;
    std::string NetworkRewardedVideoId;
    std::string VideoAdsId;

    std::shared_ptr<engine::Interstitial> interstitialAd;       // null while ads are removed
    engine::RewardedVideo* networkRewardedVideo = nullptr;      // the network's own; null while removed

    AdsManager();
    ~AdsManager() override;
    // A copy is its own manager: it takes Instance only when it wakes.
    AdsManager(const AdsManager& o);

    void Awake() override;
    void Start() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void Report(nlohmann::json& out) const override;

    // Show operations.
    void ShowNetworkInterstitial();
    void ShowVideoOrNetworkAd();
    void ShowRewardedVideo();
    void ShowNetworkOrVideoAd();
    void ShowVideoInterstitial();
    void ShowNetworkRewarded();

    // Set-up and requests.
    void InitializeNetworkInterstitial();
    void InitializeNetworkRewardedVideo();
    void InitializeVideoAds();
    void AdsCallbackEvents();
    void LoadAndRequestInterstitial();
    void SubscribeNetworkRewardedEvents();
    void HandleShowResult(engine::ShowResult result);
    void ShowNextLevel();

private:
    bool adsRemoved() const;
    engine::ObjRef self_;  // to let go of Instance when this goes, without asking the world
};

}  // namespace game
