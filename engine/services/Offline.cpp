#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace engine {

namespace {

class OfflineInterstitial : public Interstitial {
public:
    void LoadAd() override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

class OfflineRewardedVideo : public RewardedVideo {
public:
    void LoadAd(const std::string&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

class OfflineAdNetwork : public AdNetwork {
public:
    explicit OfflineAdNetwork(Log& log) : log_(log) {}
    void Initialize(const std::string&) override {
        if (initialized_) return;
        initialized_ = true;
        log_.Write("Ad network: offline, no advertisements will load");
    }
    std::shared_ptr<Interstitial> CreateInterstitial(const std::string&) override {
        return std::make_shared<OfflineInterstitial>();
    }
    RewardedVideo& rewardedVideo() override { return rewarded_; }

private:
    Log& log_;
    bool initialized_ = false;
    OfflineRewardedVideo rewarded_;
};

class OfflineVideoAds : public VideoAds {
public:
    explicit OfflineVideoAds(Log& log) : log_(log) {}
    void Initialize(const std::string&) override {
        if (initialized_) return;
        initialized_ = true;
        log_.Write("Video ads: offline, no video will be ready");
    }
    bool isInitialized() const override { return initialized_; }
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string&, ResultHandler onResult) override {
        if (onResult) onResult(ShowResult::Failed);
    }

private:
    Log& log_;
    bool initialized_ = false;
};

class OfflinePlatform : public Platform {
public:
    explicit OfflinePlatform(Log& log) : log_(log) {}
    // The address is only written down: nothing is opened or run with it.
    void OpenURL(const std::string& url) override { log_.Write("Open URL (offline): " + url); }
    void ShareText(const std::string& subject, const std::string& body) override {
        log_.Write("Share (offline): " + subject + " | " + body);
    }

private:
    Log& log_;
};

}  // namespace

Services::Services(Log& log)
    : adNetwork(std::make_unique<OfflineAdNetwork>(log)),
      videoAds(std::make_unique<OfflineVideoAds>(log)),
      platform(std::make_unique<OfflinePlatform>(log)) {}

}  // namespace engine
