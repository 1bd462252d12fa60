#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/headless/Driver.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/common/SessionState.h"
#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheLevelManager.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"
#include "game/scenes/PlayScenes.h"

// Builds one named scene of the game on the headless back end and steps it at a fixed
// frame time: the one fixture every game test uses.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    SceneFixture() {
        world.realClock = false;
        world.random.Seed(1);
        // The state that outlives a scene is static: give every test the same start.
        game::ResetSessionState();
        game::TheLevelManager::targetCoins = 100;
        game::TheLevelManager::_CountdownTime = 120;
    }

    // Loads one of the play scenes; `edit` may change its scene data before set-up runs.
    void load(std::string_view scene, std::function<void(engine::World&)> edit = {}) {
        void (*build)(engine::World&) = scene == "BurgerGame" ? game::BuildBurgerGame
                                        : scene == "DonutGame" ? game::BuildDonutGame
                                                               : game::BuildPizzaGame;
        world.RegisterScene(std::string(scene), 0, [build, edit](engine::World& w) {
            build(w);
            if (edit) edit(w);
        });
        ASSERT_TRUE(world.LoadSceneNow(scene));
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Steps whole frames covering the given seconds of frame time.
    void step(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // Taps the named object through the camera and the ray cast, then runs that frame.
    bool tap(std::string_view name) {
        if (!engine::QueueTap(world, name)) return false;
        world.Step(kFrame);
        return true;
    }

    template <class T>
    T* find(std::string_view objectName) const {
        engine::GameObject* o = world.Find(objectName);
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* findTagged(std::string_view tag) const {
        engine::GameObject* o = world.FindWithTag(tag);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // --- customers
    // Waits in the loaded scene until `count` customers have come and sat down; no one else
    // comes. Returns them in spawn order.
    std::vector<game::TheCustomerController*> seatCustomers(int count) {
        step(1.1 + 3.1 * (count - 1));  // a spawn every delay (3 s) and one frame
        auto& gc = *findTagged<game::TheGameController>("GameController");
        std::fill(gc.availableSeatForCustomers.begin(), gc.availableSeatForCustomers.end(), false);
        step(6);
        std::vector<game::TheCustomerController*> out;
        for (const auto& r : gc.currentCustomers) out.push_back(r->GetComponent<game::TheCustomerController>());
        EXPECT_EQ(out.size(), static_cast<std::size_t>(count));
        out.resize(static_cast<std::size_t>(count));
        for (auto* c : out) EXPECT_TRUE(c && c->isOnSeat);
        return out;
    }
    // The catalogue slot of a product ID, -1 when the catalogue has none.
    static int slotOf(const game::TheCustomerController& c, int id) {
        for (std::size_t s = 0; s < c.availableProducts.size(); ++s)
            if (const auto& r = c.availableProducts[s])
                if (r->GetComponent<game::TheProductController>()->productID == id) return static_cast<int>(s);
        return -1;
    }
    // Replaces the customer's order with these catalogue slots, icons included.
    void giveOrder(game::TheCustomerController& c, std::vector<int> slots) {
        for (const auto& r : c.customerFrame->transform.children())
            if (r && r->tag == "Product") world.Destroy(r.get());
        frames(1);
        for (int s : slots) {
            engine::GameObject& icon = world.Instantiate(*c.availableProducts.at(static_cast<std::size_t>(s)),
                                                         c.customerFrame->transform.position());
            icon.tag = "Product";
            icon.transform.SetParent(c.customerFrame.get());
        }
        c.customerOrders = slots;
        c.orderSize = c.totalOrders = c.tempTotalOrders = static_cast<int>(slots.size());
    }

    // What an interface label shows, "<none>" when there is no such active label.
    std::string text(std::string_view object) const {
        const auto* t = find<engine::Text>(object);
        return t ? t->text : "<none>";
    }
    bool shown(std::string_view object) const { return world.Find(object) != nullptr; }
    bool logged(std::string_view line) const {
        const auto& lines = world.log.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    engine::World world;
};
