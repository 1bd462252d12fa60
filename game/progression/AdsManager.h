#pragma once
#include "engine/core/Component.h"

namespace game {

// The advertisement manager that lives for the whole run. Until the start-up scene brings
// the real one, showing an advertisement does nothing.
class AdsManager : public engine::Behaviour<AdsManager> {
public:
    // Shows an interstitial unless advertisements are switched off.
    void ShowVideoOrNetworkAd() {}
};

}  // namespace game
