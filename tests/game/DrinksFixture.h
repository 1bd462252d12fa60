#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderers.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"
#include "support/SceneFixture.h"

// A play scene with seated customers whose orders the test chooses, for serving drinks.
class DrinksFixture : public SceneFixture {
protected:
    // Catalogue slots of the drinks.
    static constexpr int kColaSlot = 1;
    static constexpr int kShakeSlot = 5, kShakeFruitSlot = 6, kShakeWaferSlot = 7;
    static constexpr int kSoftDrinkSlot = 33;  // 33 cola, 34 orange, 35 lemonade

    // Loads the scene and waits until `count` customers sit; no one else comes.
    std::vector<game::TheCustomerController*> seat(std::string_view scene, int count) {
        load(scene);
        return seatCustomers(count);
    }

    float coins() { return findTagged<game::TheMainUISystem>("SystemController")->currentCoins; }

    // How often the effects channel played this clip.
    int played(std::string_view clip) {
        const auto* fx = world.FindWithTag("GameSound")->GetComponent<engine::AudioSource>();
        return static_cast<int>(std::count(fx->played().begin(), fx->played().end(), clip));
    }

    // Steps frames until the predicate holds or the seconds run out; true when it held.
    template <class Pred>
    bool stepUntil(double seconds, Pred pred) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) {
            if (pred()) return true;
            frames(1);
        }
        return pred();
    }

    static int idOf(const engine::GameObject* o) {
        const auto* p = o ? o->GetComponent<game::TheProductController>() : nullptr;
        return p ? p->productID : 0;
    }
};
