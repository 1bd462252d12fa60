#pragma once

namespace game::build {

// Values supplied with the build, not with the scenes: set them when configuring, for example
//   cmake -DRESTAURANT_NETWORK_APP_ID=... -DRESTAURANT_STORE_LINK=... (see game/CMakeLists.txt).
extern const char* const kNetworkAppId;           // the advertising network's application id
extern const char* const kNetworkInterstitialId;  // its interstitial unit id
extern const char* const kNetworkRewardedVideoId; // its rewarded-video unit id
extern const char* const kVideoAdsId;             // the video advertising service's game id
extern const char* const kStoreLink;              // the game's own store page, shared by the menu
extern const char* const kRatingLink;             // the page the menu's rating button opens

}  // namespace game::build
