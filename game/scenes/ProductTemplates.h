#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/common/ProductTable.h"

namespace engine {
class World;
}

namespace game {

// The product templates of one restaurant's scene, by template name.
struct ProductLibrary {
    std::map<std::string, engine::ObjRef, std::less<>> byName;
    // The template of that name, or null.
    engine::ObjRef get(std::string_view name) const;
};

// The level 1 to 3 templates of a dish (the sauce and cheese pizzas have one, given thrice).
std::vector<engine::ObjRef> LevelTemplates(const ProductLibrary& products, int productID);

// Builds every product template of the restaurant: tagged "Product", with its product ID,
// its looks by stage and a collider.
ProductLibrary BuildProductTemplates(engine::World& world, Restaurant restaurant);

}  // namespace game
