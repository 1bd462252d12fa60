#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/progression/TheProductUpgrader.h"
#include "game/progression/TheUpgradeManager.h"
#include "game/scenes/UpgradeScenes.h"
#include "support/SceneFixture.h"

// An upgrade screen on the headless back end: loads it, taps its items and buttons and reads
// the store.
class UpgradeFixture : public SceneFixture {
protected:
    // Loads "Upgrade", "DonutUpgrade" or "PizzaUpgrade"; `edit` may change the scene data
    // before the items set themselves up.
    void loadScreen(std::string_view scene, std::function<void(engine::World&)> edit = {}) {
        edit_ = std::move(edit);
        const std::string name(scene);
        if (!registered_.contains(name)) {
            registered_.insert(name);
            void (*build)(engine::World&) = scene == "Upgrade"        ? game::BuildUpgrade
                                            : scene == "DonutUpgrade" ? game::BuildDonutUpgrade
                                                                      : game::BuildPizzaUpgrade;
            world.RegisterScene(name, 9, [this, build](engine::World& w) {
                build(w);
                if (edit_) edit_(w);
            });
        }
        ASSERT_TRUE(world.LoadSceneNow(scene));
        frames(1);  // the start steps
    }
    // Scene data of one item, to change in an `edit`.
    static game::TheProductUpgrader& itemIn(engine::World& w, std::string_view stem) {
        return *w.Find(stem)->GetComponent<game::TheProductUpgrader>();
    }

    int level(std::string_view stem) const { return world.prefs.GetInt(std::string(stem) + "_Level", -1); }
    int price(std::string_view stem) const { return world.prefs.GetInt(std::string(stem) + "_Price", -1); }
    std::string lockState(std::string_view stem) const {
        return world.prefs.GetString(std::string(stem) + "_Locked", "<none>");
    }
    float coins() const { return world.prefs.GetFloat("TotalCoins", -1); }
    void setCoins(float c) { world.prefs.SetFloat("TotalCoins", c); }

    // The sprite an interface picture shows, "<none>" when it is not shown.
    std::string sprite(std::string_view object) const {
        const auto* img = find<engine::Image>(object);
        return img ? img->sprite : "<none>";
    }
    // The text of a label even while its panel is hidden (the panels fill all six stats).
    std::string anyText(std::string_view object) const {
        for (const engine::GameObject* o : world.objects())
            if (o->name == object)
                if (const auto* t = o->GetComponent<engine::Text>()) return t->text;
        return "<none>";
    }

    // Taps an item and the confirm panel's upgrade button, first waiting out the moment after
    // an earlier panel has gone, in which the items take no tap.
    void upgrade(std::string_view stem) {
        step(engine::EventSystem::kAfterPanelSeconds);
        ASSERT_TRUE(tap(stem));
        ASSERT_TRUE(tap("UpgradeConfirm_Yes"));
    }

private:
    std::function<void(engine::World&)> edit_;
    std::set<std::string> registered_;
};
