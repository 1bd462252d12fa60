/*
 * Switches three boosts on and off for the next level and shows the player's gems and stocks.
 * OnEnable fills the labels from the preferences; a button press reaches Call by method name, and
 * the three toggle methods share one function that flips a session flag and rewrites that boost's
 * label. The stored stocks are only read here. An empty stock, or the lollipop button, records the
 * current map and loads the boost shop.
 */
#include "game/progression/TheBoostActivator.h"

#include <string>

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/PrefKeys.h"
#include "game/progression/TheBoostManager.h"

namespace game {

namespace {

void setCount(const engine::CompRef<engine::Text>& label, int count) {
    if (label) label->text = std::to_string(count);
}

// What tells one boost from another: the method name its button carries, the stored stock, the
// session flag and the label. The label is a pointer to member, so it is applied to the panel at
// hand.
struct Toggle {
    std::string_view method;
    pref::IntKey stock;
    bool* flag;
    engine::CompRef<engine::Text> TheBoostActivator::*label;
};

// The pressed toggle's tick mark: the first child of the button last pressed, when that
// button is this toggle's (a call from anywhere else has no tick to move).
engine::GameObject* tickOfPressed(const engine::World& w, std::string_view method) {
    engine::GameObject* pressed = w.currentSelected.get();
    const auto* button = pressed ? pressed->GetComponent<engine::Button>() : nullptr;
    return button && button->method == method ? pressed->transform.GetChild(0) : nullptr;
}

void toggle(TheBoostActivator& panel, const Toggle& t, bool logShop) {
    engine::World& w = panel.world();
    const int stock = pref::Read(w.prefs, t.stock);
    // With nothing in stock the flag, tick and label stay as they are. The map is recorded before
    // the scene changes, because the shop's back button depends on it.
    if (stock <= 0) {
        TheBoostManager::RecordMapToReturnTo(w.activeSceneName());
        if (logShop) panel.Log("Boost shop returns to map " + std::to_string(TheBoostManager::boostSceneValue));
        w.LoadScene("BoostShop");
        return;
    }
    // Null when the toggle was not started by its own button; the flag and the label still change
    // then.
    engine::GameObject* tick = tickOfPressed(w, t.method);
    *t.flag = !*t.flag;
    if (tick) tick->SetActive(*t.flag);
    // The count is worked out from the stored stock each time, so it cannot drift: with 3 in
    // stock, ticking shows 2 and unticking shows 3 again.
    setCount(panel.*t.label, *t.flag ? stock - 1 : stock);
}

}  // namespace

void TheBoostActivator::References(engine::RefVisitor& v) {
    v(totalGems);
    v(rapidCook);
    v(rockRoll);
    v(lightning);
    v(lollipop);
}

void TheBoostActivator::OnEnable() {
    const engine::PreferenceStore& prefs = world().prefs;
    setCount(totalGems, pref::Read(prefs, pref::kTotalGems));
    setCount(rapidCook, pref::Read(prefs, pref::kTotalRapidCook));
    setCount(rockRoll, pref::Read(prefs, pref::kTotalStereo));
    setCount(lightning, pref::Read(prefs, pref::kTotalRockLight));
    setCount(lollipop, pref::Read(prefs, pref::kTotalLolipop));
}

void TheBoostActivator::RapidCookActivator() {
    // The name given here must equal the method name on the button, or tickOfPressed finds no tick
    // to move.
    toggle(*this, {"RapidCookActivator", pref::kTotalRapidCook, &isRapidActive, &TheBoostActivator::rapidCook}, true);
}

void TheBoostActivator::RockRollActivator() {
    toggle(*this, {"RockRollActivator", pref::kTotalStereo, &isStereoActive, &TheBoostActivator::rockRoll}, false);
}

void TheBoostActivator::LightningActivator() {
    toggle(*this, {"LightningActivator", pref::kTotalRockLight, &isRockLightActive, &TheBoostActivator::lightning}, false);
}

void TheBoostActivator::LollipopBuyers() {
    TheBoostManager::RecordMapToReturnTo(world().activeSceneName());
    world().LoadScene("BoostShop");
}

bool TheBoostActivator::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<TheBoostActivator> kMethods[] = {
        {"RapidCookActivator", &TheBoostActivator::RapidCookActivator},
        {"RockRollActivator", &TheBoostActivator::RockRollActivator},
        {"LightningActivator", &TheBoostActivator::LightningActivator},
        {"LollipopBuyers", &TheBoostActivator::LollipopBuyers},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

}  // namespace game
