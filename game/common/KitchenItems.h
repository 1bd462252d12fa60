#pragma once
#include <span>
#include <string_view>

// The kitchen items of each restaurant, one row each: what the upgrade screen sells, what
// a level start gives and at which level, and the bin the kitchen puts out for it. The
// fit-out, the kitchen builders, the upgrade screens and the art read these rows; an item
// needs no other list.
namespace game {

enum class Restaurant;  // Restaurants.h

// The ingredient bin an item puts in its kitchen's row of bins.
struct ItemBin {
    std::string_view name;     // its object name ("Ingredient_Bun"); empty for an item with no bin
    std::string_view sprite;   // its level-1 look; "_silver" and "_gold" name levels 2 and 3
    int place = 0;             // its place in the row of bins, from the left
    int productID = 0;         // the dish it places; 0 where the kitchen lists the products itself
    std::string_view follows;  // the item whose upgrade level picks its look and its product
};

// `stem`: the item's object name on its upgrade screen and the start of its "_Level",
// "_Locked" and "_Price" keys. `fromLevel`: the level from which a level start stores 1 in
// its "_Level" key while that reads 0, and below which the screen locks it; 0 for items the
// restaurant has from the start. `name` to `look` are the screen's: the name the card shows
// (empty for an item not on sale), the base price, what it improves ("TnD" time and dishes,
// "D" dishes, "C" coins), its level-1 stats (coins a dish, dishes at once, seconds of work)
// and the look its card pictures are named after ("upgrade_<look>_<level>").
struct KitchenItem {
    std::string_view stem;
    int fromLevel = 0;
    std::string_view name;
    int price = 0;
    std::string_view kind;
    int coins = 0, dishes = 0, seconds = 0;
    std::string_view look;
    ItemBin bin;

    constexpr bool onSale() const { return !name.empty(); }
};

// The items of a restaurant, in the order of its upgrade screen's cards; items not on sale last.
std::span<const KitchenItem> KitchenItems(Restaurant r);

// The row of the item with this stem, in any restaurant, or null.
const KitchenItem* FindKitchenItem(std::string_view stem);

// The `fromLevel` of the item with this stem, in any restaurant; -1 for a stem no row holds.
int KitchenItemFromLevel(std::string_view stem);

}  // namespace game
