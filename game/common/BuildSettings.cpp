#include "game/common/BuildSettings.h"

namespace game::build {

const char* const kNetworkAppId = RESTAURANT_NETWORK_APP_ID;
const char* const kNetworkInterstitialId = RESTAURANT_NETWORK_INTERSTITIAL_ID;
const char* const kNetworkRewardedVideoId = RESTAURANT_NETWORK_REWARDED_VIDEO_ID;
const char* const kVideoAdsId = RESTAURANT_VIDEO_ADS_ID;
const char* const kStoreLink = RESTAURANT_STORE_LINK;
const char* const kRatingLink = RESTAURANT_RATING_LINK;

}  // namespace game::build
