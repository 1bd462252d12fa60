#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdNetwork.h"
#include "engine/services/Platform.h"
#include "engine/services/VideoAds.h"

namespace engine {

class Log;

// The services of a run. Each starts as its offline desktop stand-in (no network here): no
// advertisement ever loads or is ready, a video shown anyway ends as failed, and opening a
// page or sharing writes one log line and tells the player, through `notices`, that it needs
// a connection. Tests put doubles of the same interfaces in their place.
struct Services {
    Services(Log& log, std::vector<std::string>& notices);
    std::unique_ptr<AdNetwork> adNetwork;
    std::unique_ptr<VideoAds> videoAds;
    std::unique_ptr<Platform> platform;

    // The service to call. One found missing (set to null) is put back as its offline
    // stand-in, with one log line, so a call never fails for want of it.
    AdNetwork& ads();
    VideoAds& videos();
    Platform& device();

private:
    Log& log_;
    std::vector<std::string>& notices_;
};

}  // namespace engine
