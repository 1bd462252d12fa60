/*
 * Sells boosts for gems and finds the way back to the map the player left. Gems and stocks live in
 * the preference store; the four buy methods share one function and then call refresh, which
 * rewrites the labels from the store. The return map is a number in session state, set by
 * RecordMapToReturnTo on the way in and turned back into a scene name by BackButton. ReportBoosts
 * reads the same stored values and flags without needing a shop object.
 */
#include "game/progression/TheBoostManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/Counters.h"
#include "game/common/LoadingScreen.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"
#include "game/progression/TheBoostActivator.h"

namespace game {

namespace {

constexpr int kPackSize = 3;
constexpr int kPackGems = 3;

void setCount(const engine::CompRef<engine::Text>& label, int count) {
    if (label) label->text = std::to_string(count);
}

// The gem check comes before both writes, so a purchase that cannot be paid for leaves the store
// untouched. With 7 gems and a stock of 2 the result is 4 gems and a stock of 5; with 2 gems
// nothing happens. The saturating add keeps a huge stock from overflowing.
void buy(engine::PreferenceStore& prefs, const pref::IntKey& stock) {
    if (pref::Read(prefs, pref::kTotalGems) < kPackGems) return;
    pref::Write(prefs, stock, SaturatingAdd(pref::Read(prefs, stock), kPackSize));
    pref::Write(prefs, pref::kTotalGems, pref::Read(prefs, pref::kTotalGems) - kPackGems);
}

}  // namespace

// Stores the restaurant's returnValue, the same number BackButton searches for, so the two must
// keep using the same field.
void TheBoostManager::RecordMapToReturnTo(std::string_view scene) {
    if (const RestaurantInfo* map = RestaurantOfScene(scene, SceneKind::Map)) boostSceneValue = map->returnValue;
}

void TheBoostManager::References(engine::RefVisitor& v) {
    v(totalGems);
    v(loadingBar);
    v(audiosource);
    v(currentLolipops);
    v(currentHastyCook);
    v(currentRocknRoll);
    v(currentLightning);
}

void TheBoostManager::Start() {
    // The source sits on the shop's own object and has to be fetched before the mute setting can
    // be applied to it. A setting of 1 means sound off.
    audiosource = gameObject().GetComponentRef<engine::AudioSource>();
    refresh();
    if (audiosource) audiosource->SetMute(pref::Read(world().prefs, pref::kSoundSetting) == 1);
}

// Labels do not follow the store by themselves, so anything that changes a count must call this
// afterwards. A label that is not set is skipped.
void TheBoostManager::refresh() {
    const engine::PreferenceStore& prefs = world().prefs;
    setCount(totalGems, pref::Read(prefs, pref::kTotalGems));
    setCount(currentLolipops, pref::Read(prefs, pref::kTotalLolipop));
    setCount(currentHastyCook, pref::Read(prefs, pref::kTotalRapidCook));
    setCount(currentRocknRoll, pref::Read(prefs, pref::kTotalStereo));
    setCount(currentLightning, pref::Read(prefs, pref::kTotalRockLight));
}

void TheBoostManager::BuyLolipop() {
    buy(world().prefs, pref::kTotalLolipop);
    refresh();
}

void TheBoostManager::BuyHastyCook() {
    buy(world().prefs, pref::kTotalRapidCook);
    refresh();
}

void TheBoostManager::BuyStereoMusic() {
    buy(world().prefs, pref::kTotalStereo);
    refresh();
}

void TheBoostManager::BuyRocknRollLights() {
    buy(world().prefs, pref::kTotalRockLight);
    refresh();
}

void TheBoostManager::BackButton() {
    if (audiosource) audiosource->PlayOneShot(buttonSound);
    for (const Restaurant r : kAllRestaurants)
        if (InfoOf(r).returnValue == boostSceneValue) {
            // The first restaurant whose number matches wins: a recorded 2 leads to the donut map.
            StartRoutine(LoadingScreen(std::string(InfoOf(r).mapScene)));
            return;
        }
    // Reached without a map to return to: the burger map rather than no way out.
    Log("Boost shop: no map to return to (" + std::to_string(boostSceneValue) + "); back to the burger map");
    StartRoutine(LoadingScreen(std::string(InfoOf(Restaurant::Burger).mapScene)));
}

// Hands the shared loading routine this shop's bar and load operation; BackButton passes the
// result to StartRoutine.
engine::Routine TheBoostManager::LoadingScreen(std::string level) {
    return game::LoadingScreen(world(), std::move(level), loadingBar, asyncOperation);
}

bool TheBoostManager::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<TheBoostManager> kMethods[] = {
        {"BuyLolipop", &TheBoostManager::BuyLolipop},
        {"BuyHastyCook", &TheBoostManager::BuyHastyCook},
        {"BuyStereoMusic", &TheBoostManager::BuyStereoMusic},
        {"BuyRocknRollLights", &TheBoostManager::BuyRocknRollLights},
        {"BackButton", &TheBoostManager::BackButton},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void TheBoostManager::ArtNames(engine::ArtNameSink& out) const {
    out.Clip(buttonSound);
}

// The stocks are the stored ones, so a boost that is ticked but not yet spent still counts in
// full.
nlohmann::json ReportBoosts(const engine::PreferenceStore& prefs) {
    return {
        {"isRapidActive", TheBoostActivator::isRapidActive},
        {"isStereoActive", TheBoostActivator::isStereoActive},
        {"isRockLightActive", TheBoostActivator::isRockLightActive},
        {"boostSceneValue", TheBoostManager::boostSceneValue},
        {"TotalGems", pref::Read(prefs, pref::kTotalGems)},
        {"TotalRapidCook", pref::Read(prefs, pref::kTotalRapidCook)},
        {"TotalStereo", pref::Read(prefs, pref::kTotalStereo)},
        {"TotalRockLight", pref::Read(prefs, pref::kTotalRockLight)},
        {"TotalLolipop", pref::Read(prefs, pref::kTotalLolipop)},
    };
}

}  // namespace game
