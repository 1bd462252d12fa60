#include "game/art/ArtTables.h"

namespace game::art {

namespace p = palette;

// The level maps and the boost shop: a road of numbered level buttons on each restaurant's
// ground, the marker around the current level, the boosts as icons on discs.
void AddMapLooks(LookBook& book) {
    const auto ground = [](Color grass, const char* a, const char* b, const char* c) {
        return Look{{Flat(Shape::Box, grass, 0, 0, 1, 1, 0), Flat(Shape::Box, {1, 1, 1, 0.18f}, 0, -0.02f, 1, 0.3f, 0),
                     Icon(a, -0.42f, 0.27f, 0.12f), Icon(b, 0.05f, 0.27f, 0.1f), Icon(c, 0.42f, 0.27f, 0.12f),
                     Icon("🌳", -0.22f, -0.3f, 0.1f), Icon("🌼", 0.25f, -0.3f, 0.08f)}};
    };
    book["map_burger"] = ground({0.55f, 0.78f, 0.45f, 1}, "🏡", "🍔", "🌳");
    book["map_donut"] = ground({0.93f, 0.72f, 0.80f, 1}, "🏠", "🍩", "🌸");
    book["map_pizza"] = ground({0.80f, 0.72f, 0.50f, 1}, "🏘️", "🍕", "🌲");
    book["path_dot"] = {{Flat(Shape::Ellipse, {0.98f, 0.92f, 0.72f, 1})}};
    // A stepping stone with a light rim; the image's colour tints it.
    book["level_button"] = {{Fill(Shape::Ellipse, p::white), Flat(Shape::Ring, {1, 1, 1, 0.45f}, 0, 0, 0.86f, 0.86f)}};
    book["level_marker"] = {{Fill(Shape::Ring, p::gold), Icon("⭐", 0, 0.5f, 0.38f)}};

    book["boost_panel"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.3f)}};
    const auto boost = [](const char* icon) {
        return Look{{Fill(Shape::Ellipse, {0.99f, 0.88f, 0.55f, 1}), Icon(icon, 0, 0.04f, 0.62f)}};
    };
    book["boost_rapid"] = boost("⚡");
    book["boost_stereo"] = boost("🎵");
    book["boost_lights"] = boost("💡");
    book["boost_lollipop"] = boost("🍭");
    book["boost_prompt"] = {{Fill(Shape::Box, p::gold, 0, 0, 1, 1, 0.5f), Icon("⚡", -0.32f, 0, 0.7f),
                             Words("Boosts?", p::ink, 0.14f, 0, 0.6f, 0.55f)}};
    book["hint_card"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.3f), Icon("👇", -0.42f, -0.15f, 0.6f)}};

    book["shop_background"] = {{Flat(Shape::Box, {0.42f, 0.30f, 0.55f, 1}, 0, 0, 1, 1, 0),
                                Icon("💎", -0.44f, 0.3f, 0.1f), Icon("🍭", 0.44f, -0.32f, 0.1f),
                                Icon("⚡", 0.44f, 0.3f, 0.08f), Icon("🎵", -0.44f, -0.32f, 0.08f)}};
}

}  // namespace game::art
