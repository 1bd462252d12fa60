#pragma once
#include <functional>
#include <string>

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

// A video advertising service: a default placement (the empty name) and named ones such as
// "rewardedVideo", addressed by a game id. All on the main thread; nothing blocks.
class VideoAds {
public:
    using ResultHandler = std::function<void(ShowResult)>;
    virtual ~VideoAds() = default;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool IsReady(const std::string& placement = {}) const = 0;
    // Shows the placement; the handler, if any, hears how it ended.
    virtual void Show(const std::string& placement = {}, ResultHandler onResult = {}) = 0;
};

}  // namespace engine
