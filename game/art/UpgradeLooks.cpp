#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/art/ArtTables.h"
#include "game/common/KitchenItems.h"
#include "game/common/ProductTable.h"

namespace game::art {

namespace p = palette;

namespace {

// A kitchen item on its card at an upgrade level: a tile in the level's finish (wood, silver,
// gold) with what the item is on it, and one star per level above the first.
Look itemAt(const std::vector<std::string>& icons, int level, const std::vector<LookPart>& drawn = {}) {
    Look l{{Fill(Shape::Box, Finish(level - 1), 0, 0, 0.92f, 0.92f, 0.22f),
            Flat(Shape::Box, {1, 1, 1, 0.55f}, 0, -0.02f, 0.78f, 0.74f, 0.2f)}};
    const auto n = static_cast<float>(icons.size());
    float x = -(n - 1) * 0.2f;
    for (const std::string& i : icons) {
        l.parts.push_back(Icon(i, x, -0.02f, n > 1 ? 0.5f : 0.66f));
        x += 0.4f;
    }
    l.parts.insert(l.parts.end(), drawn.begin(), drawn.end());
    return WithStars(l, level);
}

// A machine item: the kitchen's machine look in the level's finish, with its stars.
Look machineAt(Color body, const std::string& icon, int level) {
    return WithStars(MachineLook(body, icon, level - 1), level);
}

}  // namespace

void AddUpgradeLooks(LookBook& book) {
    book["upgrade_background"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0),
                                   Flat(Shape::Box, {1, 1, 1, 0.12f}, 0, 0.44f, 1, 0.12f, 0)}};
    book["upgrade_card"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.1f)}};
    // The price tag: a gold pill with a coin, the price written beside it.
    book["upgrade_price_tag"] = {{Fill(Shape::Box, p::gold, 0, 0, 1, 1, 0.5f), Icon("🪙", -0.34f, 0, 0.8f)}};
    book["upgrade_price_tag_locked"] = {{Fill(Shape::Box, p::steel, 0, 0, 1, 1, 0.5f)}};
    book["upgrade_max_level"] = {{Fill(Shape::Box, p::green, 0, 0, 1, 1, 0.5f), Icon("⭐", -0.36f, 0, 0.75f),
                                  Words("MAX", p::white, 0.12f, 0, 0.56f, 0.7f)}};
    book["upgrade_need_coin"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.5f)}};
    // The tutorial: the cook speaking from a bubble, a ring and sparkle on the item, a hand.
    book["upgrade_tutorial_chef"] = {{Fill(Shape::Bubble, p::white, 0.1f, 0.06f, 0.82f, 0.88f),
                                      Icon("🧑‍🍳", -0.38f, -0.22f, 0.5f)}};
    book["upgrade_guide_ring"] = {{LookPart{.shape = Shape::Ring, .color = {1.0f, 0.85f, 0.2f, 0.95f}, .hole = 0.86f}}};
    book["upgrade_guide_glow"] = {{Icon("✨", 0, 0, 1)}};
    book["upgrade_guide_hand"] = {{Icon("👆", 0, 0, 1)}};
    // The sparks of an upgrade: level 2, level 3.
    book["UpgradeSparks2"] = {{Icon("✨")}};
    book["UpgradeSparks3"] = {{Icon("⭐")}};

    const struct {
        const char* look;
        std::vector<std::string> icons;
    } items[] = {
        {"grill", {"🥩", "🔥"}},        {"patty", {"🥩"}},           {"bun", {"🍔"}},
        {"plate", {"🍽️"}},              {"cola", {"🥤"}},            {"hotdog_bun", {"🥖"}},
        {"hotdog_plate", {"🍽️", "🌭"}},
        {"ketchup", {"🥫"}},            {"tomato", {"🍅"}},          {"cheese", {"🧀"}},
        {"donut", {"🍩"}},              {"donut_fryer", {"🍩", "🔥"}}, {"donut_tray", {"🍽️", "🍩"}},
        {"choco_bowl", {"🍫"}},         {"choco_sprinkles", {"🍫", "✨"}}, {"straw_bowl", {"🍓"}},
        {"straw_sprinkles", {"🍓", "✨"}}, {"shake_glass", {"🥛"}},   {"sauce", {"🍅"}},
        {"pizza_cheese", {"🧀"}},       {"oven", {"🍕", "🔥"}},     {"soft_drinks", {"🧃"}},
        {"chicken", {"🍗"}},            {"prawns", {"🦐"}},
        {"meat", {"🥩"}},               {"vegetables", {"🫑"}},      {"olives", {"🫒"}},
        {"mushrooms", {"🍄"}},
    };
    const struct {
        const char* look;
        Color body;
        const char* icon;
    } machines[] = {{"cola_machine", {0.80f, 0.18f, 0.16f, 1}, "🥤"},
                    {"juicer", {0.96f, 0.56f, 0.66f, 1}, "🧋"},
                    {"dispenser", {0.20f, 0.55f, 0.85f, 1}, "🧃"}};
    // The card pictures of every item on sale, under its row's look. A look none of the lists
    // draws stays missing, for the art check to name.
    const auto card = [&](std::string_view look, int level) -> std::optional<Look> {
        for (const auto& i : items)
            if (i.look == look) return itemAt(i.icons, level);
        // the sausages, which the icon font has only as a whole hot dog, drawn
        if (look == "sausage") return itemAt({}, level, SausageParts(0, -0.02f, 0.6f));
        if (look == "sausage_grill") {
            std::vector<LookPart> grill = SausageParts(-0.2f, -0.02f, 0.4f);
            grill.push_back(Icon("🔥", 0.2f, -0.02f, 0.5f));
            return itemAt({}, level, grill);
        }
        if (look == "pizza_sausage") return itemAt({}, level, SausageSlices(0, -0.02f, 0.6f));
        for (const auto& m : machines)
            if (m.look == look) return machineAt(m.body, m.icon, level);
        return std::nullopt;
    };
    for (const Restaurant r : {Restaurant::Burger, Restaurant::Donut, Restaurant::Pizza})
        for (const KitchenItem& item : KitchenItems(r))
            for (int level = 1; level <= 3 && item.onSale(); ++level)
                if (std::optional<Look> look = card(item.look, level))
                    book["upgrade_" + std::string(item.look) + "_" + std::to_string(level)] = std::move(*look);
}

}  // namespace game::art
