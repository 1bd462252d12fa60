#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class World;
class GameObject;
}

namespace game {

struct KitchenItem;
enum class Restaurant;

// A kitchen object: named, tagged, drawn as `sprite` at `size`, and tappable through a
// collider when `tappable`. Positions are world positions (kitchen parents sit at the origin).
engine::GameObject& KitchenObject(engine::World& world, const std::string& name, const std::string& tag,
                                  const std::string& sprite, engine::Vec3 position, engine::Vec3 size,
                                  bool tappable, engine::GameObject* parent = nullptr, int order = 0);

// A grouping object at the origin with no looks of its own.
engine::GameObject& KitchenGroup(engine::World& world, const std::string& name, engine::GameObject* parent = nullptr);

// The kitchen items of a restaurant that put out a bin, in the order of the row of bins
// from the left.
std::vector<const KitchenItem*> BinItems(Restaurant r);

// The game controller's field that names an item's bin, for the fit-out to show and hide it.
struct BinField {
    std::string_view item;
    engine::ObjRef* field;
};

// An ingredient bin: tagged "Ingredient", following the item `itemStem`, placing one of
// `products` (by level 1 to 3); `raw` bins put their item on a grill or fryer.
engine::GameObject& KitchenBin(engine::World& world, const std::string& name, const std::string& sprite,
                               engine::Vec3 position, engine::Vec3 size, const std::string& itemStem, bool raw,
                               std::vector<engine::ObjRef> products, bool burger);

// "Grill01" for (Grill, 0).
std::string Numbered(const std::string& stem, int index);

}  // namespace game
