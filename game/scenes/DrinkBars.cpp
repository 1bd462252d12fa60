/*
 * Makes the timer bar of a drink station under one shared group, which whoever asks first creates.
 */
#include "game/scenes/DrinkBars.h"

#include "engine/core/World.h"
#include "engine/render/Renderers.h"

namespace game {

namespace {
// The kitchen is built before the interface; both use the one group.
engine::GameObject& drinkBarGroup(engine::World& w) {
    if (engine::GameObject* group = w.Find("DrinkProcessBars")) return *group;
    return w.CreateObject("DrinkProcessBars");
}
}  // namespace

engine::GameObject& DrinkBar(engine::World& w, const std::string& stationName, engine::Vec3 position) {
    engine::GameObject& bar = w.CreateObject("ProcessBar_" + stationName, &drinkBarGroup(w));
    bar.transform.localPosition = position;
    bar.transform.localScale = {0.9f, 0.16f, 1};
    auto& m = bar.AddComponent<engine::MeshRenderer>();
    m.sortingOrder = 60;
    m.material.name = "timer_bar";
    m.material.SetFloat("_Cutoff", 0.23f);
    m.SetEnabled(false);
    engine::GameObject& icon = w.CreateObject("TimerIcon", &bar);
    icon.transform.localPosition = {-0.6f, 0, 0};
    // Makes up for the bar's flat scale: 0.9 * 0.3 = 0.27 across and 0.16 * 1.8 = 0.288 up, so the
    // clock is scaled almost evenly.
    icon.transform.localScale = {0.3f, 1.8f, 1};
    icon.AddComponent<engine::SpriteRenderer>().sprite = "timer_clock";
    // Hidden on its own, as turning off the bar's renderer does not hide its children.
    icon.SetActive(false);
    return bar;
}

}  // namespace game
