/*
 * Holds the shared steps for putting a kitchen together. KitchenBin builds on KitchenObject and
 * adds the controller that ties the bin to its item, its upgrade looks and its product templates,
 * while BinItems gives the items a kitchen builder walks through to place its bins.
 */
#include "game/scenes/KitchenParts.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Renderers.h"
#include "game/common/KitchenItems.h"
#include "game/kitchen/TheIngredientController.h"

namespace game {

engine::GameObject& KitchenObject(engine::World& w, const std::string& name, const std::string& tag,
                                  const std::string& sprite, engine::Vec3 position, engine::Vec3 size,
                                  bool tappable, engine::GameObject* parent, int order) {
    engine::GameObject& o = w.CreateObject(name, parent);
    o.tag = tag;
    o.transform.localPosition = position;
    o.transform.localScale = size;
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.sprite = sprite;
    s.sortingOrder = order;
    if (tappable) o.AddComponent<engine::BoxCollider>();
    return o;
}

engine::GameObject& KitchenGroup(engine::World& w, const std::string& name, engine::GameObject* parent) {
    return w.CreateObject(name, parent);
}

engine::GameObject& KitchenBin(engine::World& w, const std::string& name, const std::string& sprite,
                               engine::Vec3 position, engine::Vec3 size, const std::string& itemStem, bool raw,
                               std::vector<engine::ObjRef> products, bool burger) {
    engine::GameObject& o = KitchenObject(w, name, "Ingredient", sprite, position, size, true);
    auto& bin = o.AddComponent<TheIngredientController>();
    bin.ingredientName = itemStem;
    bin.needProcess = raw;
    const std::string looks[3] = {sprite, sprite + "_silver", sprite + "_gold"};
    for (const std::string& look : looks) {
        // One of the two lists is filled and the other left alone, from the plain look to the gold
        // one: material names for a burger bin, sprite names otherwise.
        if (burger) {
            engine::Material m;
            m.name = look;
            bin.ingredientUpgradesMaterial.push_back(m);
        } else {
            bin.ingredientUpgradesSprite.push_back(look);
        }
    }
    // Read before the move below, which takes the list's contents away. With no products,
    // productFromThisIngredient keeps its default.
    if (!products.empty()) bin.productFromThisIngredient = products.front();
    bin.allProductfromthisIngredient = std::move(products);
    return o;
}

std::vector<const KitchenItem*> BinItems(Restaurant r) {
    // Points at the entries of KitchenItems(r) themselves, so the result is good only as long as
    // they are.
    std::vector<const KitchenItem*> out;
    for (const KitchenItem& item : KitchenItems(r))
        if (!item.bin.name.empty()) out.push_back(&item);
    // This sort is not stable: bins with an equal place come out in no fixed order.
    std::ranges::sort(out, {}, [](const KitchenItem* item) { return item->bin.place; });
    return out;
}

std::string Numbered(const std::string& stem, int index) {
    char buf[16];
    // Two digits are the least, not the most: index 0 gives "01", 9 gives "10" and 99 gives "100".
    std::snprintf(buf, sizeof buf, "%02d", index + 1);
    return stem + buf;
}

}  // namespace game
