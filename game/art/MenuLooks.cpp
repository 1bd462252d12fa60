#include "game/art/ArtTables.h"

namespace game::art {

namespace p = palette;

namespace {

// A restaurant front on the selection screen: a striped awning over a big picture of what it
// serves. A locked one is dimmed with a padlock over it.
Look shopFront(const std::string& dish, Color awning) {
    Look look{{Fill(Shape::Box, p::white, 0, -0.05f, 1, 0.9f, 0.08f)}};
    for (int i = 0; i < 6; ++i)
        look.parts.push_back(Flat(Shape::Box, i % 2 == 0 ? awning : p::white, -0.417f + 0.167f * static_cast<float>(i),
                                  0.42f, 0.167f, 0.16f, 0.1f));
    look.parts.push_back(Icon(dish, 0, 0.06f, 0.42f));
    return look;
}

Look locked(Look base) {
    for (LookPart& part : base.parts) part.color = {part.color.r * 0.55f, part.color.g * 0.55f, part.color.b * 0.55f, 1};
    base.parts.push_back(Fill(Shape::Ellipse, {0.15f, 0.15f, 0.17f, 0.85f}, 0.16f, -0.06f, 0.22f, 0.22f));
    base.parts.push_back(Icon("🔒", 0.16f, -0.06f, 0.16f));
    return base;
}

}  // namespace

void AddMenuLooks(LookBook& book) {
    // The main menu: a warm tiled wall with the three restaurants' dishes around the title.
    book["menu_background"] = {{Flat(Shape::Box, p::cream, 0, 0, 1, 1, 0),
                                Flat(Shape::Box, {0.96f, 0.80f, 0.55f, 1}, 0, -0.42f, 1, 0.16f, 0),
                                Icon("🍔", -0.44f, -0.43f, 0.1f), Icon("🍩", -0.33f, -0.43f, 0.1f),
                                Icon("🍕", 0.33f, -0.43f, 0.1f), Icon("🥤", 0.44f, -0.43f, 0.1f)}};
    book["menu_chef"] = {{Icon("🧑‍🍳")}};
    book["music_on"] = {{Fill(Shape::Ellipse, p::white), Icon("🎵", 0, 0, 0.7f)}};
    book["music_off"] = {{Fill(Shape::Ellipse, p::white), Icon("🎵", 0, 0, 0.6f), Icon("🚫", 0, 0, 0.8f)}};
    book["sound_on"] = {{Fill(Shape::Ellipse, p::white), Icon("🔊", 0, 0, 0.7f)}};
    book["sound_off"] = {{Fill(Shape::Ellipse, p::white), Icon("🔇", 0, 0, 0.7f)}};
    book["menu_gift"] = {{Icon("🎁")}};

    // The restaurant selection: a street under a blue sky, the restaurants side by side.
    book["selection_background"] = {{Flat(Shape::Box, {0.72f, 0.87f, 0.98f, 1}, 0, 0, 1, 1, 0),
                                Flat(Shape::Box, {0.62f, 0.62f, 0.64f, 1}, 0, -0.42f, 1, 0.16f, 0),
                                Flat(Shape::Box, p::white, 0, -0.42f, 1, 0.012f, 0),
                                Icon("☁️", -0.36f, 0.3f, 0.12f), Icon("☁️", 0.3f, 0.36f, 0.1f)}};
    book["shop_burger"] = shopFront("🍔", p::red);
    book["shop_donut"] = shopFront("🍩", p::strawberry);
    book["shop_pizza"] = shopFront("🍕", p::orange);
    book["shop_donut_locked"] = locked(shopFront("🍩", p::strawberry));
    book["shop_pizza_locked"] = locked(shopFront("🍕", p::orange));
    book["selection_padlock"] = {{Icon("🔒")}};
    book["selection_arrow_right"] = {{Fill(Shape::Ellipse, p::white), Words("▶", p::orange, 0.06f, 0, 0.55f, 0.55f)}};
    book["selection_arrow_left"] = {{Fill(Shape::Ellipse, p::white), Words("◀", p::orange, -0.06f, 0, 0.55f, 0.55f)}};
}

}  // namespace game::art
