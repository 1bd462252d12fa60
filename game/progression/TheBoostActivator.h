#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/common/SessionState.h"

namespace game {

// The boost panel of a level map: ticks rapid cook, stereo and lights for the next level.
// The three flags are the boost selection the level reads; the map only shows the stock a
// ticked boost will have once the level has spent it.
class TheBoostActivator : public engine::Behaviour<TheBoostActivator> {
public:
    // The state that outlives a scene, reached here under its own names (SessionState.h).
    static inline bool& isRapidActive = Session().isRapidActive;
    static inline bool& isStereoActive = Session().isStereoActive;
    static inline bool& isRockLightActive = Session().isRockLightActive;

    // Gems and the stocks of rapid cook, stereo, lights and lollipops.
    engine::CompRef<engine::Text> totalGems;
    engine::CompRef<engine::Text> rapidCook;
    engine::CompRef<engine::Text> rockRoll;
    engine::CompRef<engine::Text> lightning;
    engine::CompRef<engine::Text> lollipop;

    // Each time the panel shows: every label reads its stored count.
    void OnEnable() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

    // The toggles: an empty stock opens the boost shop instead. The tick mark is the pressed
    // button's first child.
    void RapidCookActivator();
    void RockRollActivator();
    void LightningActivator();
    // Lollipops are spent in the level: their button always opens the shop.
    void LollipopBuyers();
};

}  // namespace game
