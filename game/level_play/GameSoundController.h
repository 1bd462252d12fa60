#pragma once
#include "engine/core/Component.h"

namespace game {

// The level's sound channels. The calls are in place; the channels come with level sound.
class GameSoundController : public engine::Behaviour<GameSoundController> {
public:
    void CustomerOrderPopSound() {}
    void CustomerSadSound() {}
    void CustomerHappySound() {}
    void LolliBoostSound() {}
};

}  // namespace game
