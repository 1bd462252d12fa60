#include "game/art/ArtTables.h"

namespace game::art {

namespace p = palette;

// Start-up, main menu and the restaurant selection.
void AddMenuLooks(LookBook& book) {
    book["menu_background"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0), Icon("🍔", -0.36f, 0.28f, 0.2f),
                                Icon("🍩", 0.38f, 0.3f, 0.18f), Icon("🍕", -0.34f, -0.3f, 0.18f),
                                Icon("🧑‍🍳", 0.36f, -0.26f, 0.24f)}};
    book["shop_background"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0),
                                Flat(Shape::Box, {0.86f, 0.86f, 0.86f, 1}, 0, -0.42f, 1, 0.16f, 0)}};
    book["shop_card"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.08f)}};
    book["burger"] = {{Icon("🍔", 0, 0.08f, 0.85f)}};
    book["donut"] = {{Icon("🍩")}};
    book["pizza"] = {{Icon("🍕")}};
    book["lock"] = {{Icon("🔒")}};
    book["arrow_left"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.5f), Icon("◀️", 0, 0, 0.6f)}};
    book["arrow_right"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.5f), Icon("▶️", 0, 0, 0.6f)}};
    book["music_on"] = {{Icon("🎵")}};
    book["music_off"] = {{Icon("🎵"), Icon("🚫", 0, 0, 0.9f)}};
    book["sound_on"] = {{Icon("🔊")}};
    book["sound_off"] = {{Icon("🔇")}};
    book["close"] = {{Fill(Shape::Ellipse, p::white)}};  // its button's caption draws the cross
    book["loading_panel"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0.5f)}};
    book["loading_bar"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0.5f)}};
}

// The level maps and the boost shop.
void AddMapLooks(LookBook& book) {
    book["map_background"] = {{Flat(Shape::Box, {0.62f, 0.82f, 0.52f, 1}, 0, 0, 1, 1, 0),
                               Flat(Shape::Box, {0.70f, 0.86f, 0.60f, 1}, 0, 0.05f, 1, 0.5f, 0),
                               Icon("🌳", -0.44f, 0.36f, 0.12f), Icon("🌳", 0.44f, -0.34f, 0.12f),
                               Icon("🏠", 0.42f, 0.36f, 0.1f)}};
    book["level_button"] = {{Fill(Shape::Ellipse, p::white), Flat(Shape::Ellipse, {1, 1, 1, 0.25f}, 0, 0.18f, 0.6f, 0.3f)}};
    book["level_marker"] = {{LookPart{.shape = Shape::Ring, .color = p::white, .hole = 0.78f, .outlined = false}}};
    book["counter_badge"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0.5f)}};
    book["hint_card"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.2f)}};
    book["boost_panel"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0.25f)}};
    book["boost_prompt"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.3f), Icon("👆", -0.3f, 0, 0.6f)}};
    book["boost_rapid"] = {{Icon("⚡")}};
    book["boost_stereo"] = {{Icon("🎵")}};
    book["boost_lights"] = {{Icon("💡")}};
    book["boost_lollipop"] = {{Icon("🍭")}};
}

}  // namespace game::art
