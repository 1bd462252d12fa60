#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An interstitial advertisement of one unit id: requested, then shown once it has loaded.
class Interstitial {
public:
    virtual ~Interstitial() = default;
    // Asks for an advertisement (an empty request).
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows it if it has loaded; nothing otherwise.
    virtual void Show() = 0;
};

enum class RewardedVideoEvent { Loaded, FailedToLoad, Opened, Started, Rewarded, Closed, LeftApplication };

struct RewardedVideoNotice {
    RewardedVideoEvent event = RewardedVideoEvent::Loaded;
    std::string message;  // why a load failed
    double amount = 0;    // the reward
    std::string type;
};

// The advertising network's one shared rewarded video.
class RewardedVideo {
public:
    using Handler = std::function<void(const RewardedVideoNotice&)>;
    virtual ~RewardedVideo() = default;
    virtual void LoadAd(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // Every handler hears every event, in the order they subscribed; a handler that must
    // not outlive its owner captures a handle to it.
    void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    std::size_t subscriberCount() const { return handlers_.size(); }

protected:
    void Notify(const RewardedVideoNotice& notice) const {
        for (const Handler& h : handlers_) h(notice);
    }

private:
    std::vector<Handler> handlers_;
};

// An advertising network: interstitials by unit id and one rewarded video. All on the main
// thread; nothing blocks.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<Interstitial> CreateInterstitial(const std::string& unitId) = 0;
    virtual RewardedVideo& rewardedVideo() = 0;
};

}  // namespace engine
