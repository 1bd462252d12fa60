#include "game/art/ArtTables.h"

namespace game::art {

namespace p = palette;

namespace {

// What an upgrade card shows at each level: the thing itself, in its finish, with stars.
Look upgraded(Look thing, int level) { return WithStars(std::move(thing), level); }

}  // namespace

// The three upgrade screens: one picture per upgradable item and level, reusing the kitchen's
// own looks so a player sees on the card what the kitchen will show.
void AddUpgradeLooks(LookBook& book) {
    const auto& b = book;
    const struct {
        const char* item;
        const char* kitchen;  // the kitchen look at level 1; "_silver" and "_gold" follow
        bool finishes;
    } items[] = {
        {"bun", "bun_bin", true},           {"patty", "patty_bin", true},      {"sausage", "sausage_bin", true},
        {"hotdog_bun", "long_bun_bin", true}, {"ketchup", "ketchup_bin", true}, {"tomato", "tomato_bin", true},
        {"cheese", "cheese_bin", true},     {"donut", "donut_bin", true},      {"choco_bowl", "chocolate_bowl", true},
        {"choco_sprinkles", "choco_sprinkles_bin", true}, {"straw_bowl", "strawberry_bowl", true},
        {"straw_sprinkles", "strawberry_sprinkles_bin", true}, {"shake_glass", "glass_shake", true},
        {"juicer", "juicer", true},         {"sauce", "sauce_bin", true},      {"pizza_cheese", "cheese_bin", true},
        {"chicken", "chicken_bin", true},   {"pizza_sausage", "sausage_bin", true}, {"prawns", "prawns_bin", true},
        {"meat", "meat_bin", true},         {"vegetables", "veg_bin", true},   {"cola", "cola_dispenser", true},
        {"grill", "grill", false},          {"sausage_grill", "sausage_grill", false}, {"plate", "plate", false},
        {"hotdog_plate", "plate_long", false}, {"cola_machine", "cola_machine", false},
        {"donut_fryer", "fryer_steel_1", false}, {"donut_tray", "tray_steel_1", false},
        {"oven", "oven_brick_1", false},    {"dispenser", "dispenser_machine_1", false},
    };
    for (const auto& i : items)
        for (int level = 1; level <= 3; ++level) {
            const std::string kitchen = std::string(i.kitchen) + (!i.finishes || level == 1 ? "" : level == 2 ? "_silver" : "_gold");
            book["upgrade_" + std::string(i.item) + "_" + std::to_string(level)] = upgraded(b.at(kitchen), level);
        }
    book["upgrade_background"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0),
                                   Flat(Shape::Box, {0.9f, 0.9f, 0.9f, 1}, 0, -0.4f, 1, 0.2f, 0)}};
    book["upgrade_card"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.1f)}};
    book["price_tag"] = {{Fill(Shape::Box, p::gold, 0, 0, 1, 1, 0.5f), Icon("🪙", -0.36f, 0, 0.8f)}};
    book["price_tag_locked"] = {{Fill(Shape::Box, p::silver, 0, 0, 1, 1, 0.5f), Icon("🔒", -0.36f, 0, 0.8f)}};
    book["max_level"] = {{Fill(Shape::Box, p::green, 0, 0, 1, 1, 0.5f), Words("MAX", p::white, 0, 0, 0.7f, 0.7f)}};
    book["need_coin"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.3f), Icon("🪙", -0.38f, 0, 0.7f)}};
    book["tutorial_chef"] = {{Icon("🧑‍🍳")}};
    book["tutorial_hand"] = {{Icon("👆")}};
    book["tutorial_ring"] = {{LookPart{.shape = Shape::Ring, .color = {1.0f, 0.85f, 0.2f, 0.9f}, .hole = 0.84f, .outlined = false}}};
    book["tutorial_glow"] = {{Flat(Shape::Ellipse, {1.0f, 0.92f, 0.5f, 0.45f})}};
    book["UpgradeEffect2"] = {{Icon("⭐")}};
    book["UpgradeEffect3"] = {{Icon("🌟")}};
}

}  // namespace game::art
