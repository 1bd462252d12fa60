#pragma once
#include <memory>

#include "engine/services/AdNetwork.h"
#include "engine/services/Platform.h"
#include "engine/services/VideoAds.h"

namespace engine {

class Log;

// The services of a run. Each starts as its offline desktop stand-in (no network here): no
// advertisement ever loads or is ready, a video shown anyway ends as failed, and opening a
// page or sharing writes one log line. Tests put doubles of the same interfaces in their place.
struct Services {
    explicit Services(Log& log);
    std::unique_ptr<AdNetwork> adNetwork;
    std::unique_ptr<VideoAds> videoAds;
    std::unique_ptr<Platform> platform;
};

}  // namespace engine
