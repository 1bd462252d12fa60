#include <string>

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

// Nothing here calls Notify, so subscribers hear no event, not even FailedToLoad.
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
        // Repeated calls add no second log line.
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
        // The handler runs before Show returns, so a caller must be ready for the result inside
        // its own call. The test matters because calling an empty std::function throws.
        if (onResult) onResult(ShowResult::Failed);
    }

private:
    Log& log_;
    bool initialized_ = false;
};

class OfflinePlatform : public Platform {
public:
    OfflinePlatform(Log& log, std::vector<std::string>& notices) : log_(log), notices_(notices) {}
    // The address is only written down: nothing is opened or run with it.
    void OpenURL(const std::string& url) override {
        log_.Write("Open URL (offline): " + url);
        notices_.push_back(std::string(kNeedsConnection));
    }
    void ShareText(const std::string& subject, const std::string& body) override {
        log_.Write("Share (offline): " + subject + " | " + body);
        notices_.push_back(std::string(kNeedsConnection));
    }

private:
    Log& log_;
    std::vector<std::string>& notices_;
};

}  // namespace

// The slots are declared before log_ and notices_ and so are built first; they must take the
// parameters, as the members are not bound yet.
Services::Services(Log& log, std::vector<std::string>& notices)
    : adNetwork(std::make_unique<OfflineAdNetwork>(log)),
      videoAds(std::make_unique<OfflineVideoAds>(log)),
      platform(std::make_unique<OfflinePlatform>(log, notices)),
      log_(log),
      notices_(notices) {}

namespace {
// `make` runs only for an empty slot. The returned reference lasts until the slot is replaced or
// reset.
template <class Service, class Make>
Service& present(std::unique_ptr<Service>& slot, Log& log, const char* what, Make make) {
    if (!slot) {
        log.Write(std::string("No ") + what + " service: using the offline one");
        slot = make();
    }
    return *slot;
}
}  // namespace

AdNetwork& Services::ads() {
    return present(adNetwork, log_, "advertising network", [this] { return std::make_unique<OfflineAdNetwork>(log_); });
}
// A replacement starts afresh: isInitialized is false on it even if the service it replaces had
// been initialized.
VideoAds& Services::videos() {
    return present(videoAds, log_, "video advertising", [this] { return std::make_unique<OfflineVideoAds>(log_); });
}
Platform& Services::device() {
    return present(platform, log_, "page and share",
                   [this] { return std::make_unique<OfflinePlatform>(log_, notices_); });
}

}  // namespace engine
