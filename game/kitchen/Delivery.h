#pragma once

namespace engine {
class World;
class GameObject;
class ObjRef;
}

namespace game {

// The delivery-and-scoring step every serving station shares. A station runs its own gate,
// then BookReceiver; on a receiver it does its hand-over, flies the dish with FlightStep each
// frame, and on arrival calls the customer's CorrectOrder and ScoreDish in its own order.

// Collects the customers tagged "Customer" whose open order holds the product, lets the game
// controller choose the receiver, and books the product on it (a fully booked customer is
// tagged "Peoples"). Returns the receiver, or null when nobody can take the product now.
engine::ObjRef BookReceiver(engine::World& world, int productId);

// One flight step: moves the item's x and y toward the target's by at most speed × frame time;
// with setZ the item's z becomes z. True once the two x-y positions are exactly equal.
bool FlightStep(engine::World& world, engine::GameObject& item, const engine::GameObject& target, float speed,
                bool setZ = false, float z = -0.1f);

enum class Flight { Flying, Arrived, Lost };

// One frame of a served item's flight to its receiver (FlightStep). When the receiver or the
// item has gone meanwhile, the item is destroyed and the flight is Lost: the station frees
// itself and nothing is scored.
Flight FlyToReceiver(engine::World& world, engine::GameObject* item, const engine::GameObject* receiver, float speed,
                     bool setZ = false, float z = -0.1f);

// The tip of a dish worth `value` at `percent` with the lights boost on: its whole coins when
// they come to at least 1, else 0. Without the boost there is no tip.
int TipFor(int value, float percent);

// Scores a served dish: the tip (shown as "+n" on the receiver's tip display, which plays
// "CoinTip"), then the value and tip credited by the level's main goal.
void ScoreDish(engine::World& world, int value, float tipPercent, engine::GameObject* receiver);

}  // namespace game
