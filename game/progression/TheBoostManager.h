#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SessionState.h"

namespace engine {
class PreferenceStore;
}

namespace game {

// The boost shop: gems buy boosts in packs of three; its back button returns to the map
// the player came from.
class TheBoostManager : public engine::Behaviour<TheBoostManager> {
public:
    // The map the shop returns to: 1 "Level", 2 "LevelDonut", 3 "PizzaLevel". Kept with
    // the other state that outlives a scene (SessionState.h).
    static inline int& boostSceneValue = Session().boostSceneValue;
    // Every way into the shop records the map it leaves: 1, 2 or 3 by the map's name; any
    // other scene leaves the value as it is.
    static void RecordMapToReturnTo(std::string_view scene);

    engine::CompRef<engine::Text> totalGems;
    engine::CompRef<engine::Image> loadingBar;
    engine::AsyncOperation asyncOperation;  // the scene load in progress
    std::string buttonSound = "ButtonSound";
    engine::CompRef<engine::AudioSource> audiosource;
    engine::CompRef<engine::Text> currentLolipops;
    engine::CompRef<engine::Text> currentHastyCook;
    engine::CompRef<engine::Text> currentRocknRoll;
    engine::CompRef<engine::Text> currentLightning;

    void Start() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void ArtNames(engine::ArtNameSink& out) const override;

    // Three of a boost for three gems; with fewer gems nothing changes.
    void BuyLolipop();
    void BuyHastyCook();
    void BuyStereoMusic();
    void BuyRocknRollLights();
    // Back to the recorded map; a shop reached without one goes back to the burger map.
    void BackButton();
    engine::Routine LoadingScreen(std::string level);

private:
    void refresh();
};

// The boost selection, the stocks and the shop's return map, for the headless report.
nlohmann::json ReportBoosts(const engine::PreferenceStore& prefs);

}  // namespace game
