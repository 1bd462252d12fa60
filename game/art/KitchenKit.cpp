#include "game/art/ArtTables.h"

namespace game::art {

namespace p = palette;

Color Finish(int tier) {
    switch (tier) {
        case 1: return p::silver;
        case 2: return p::gold;
        default: return p::wood;
    }
}

Look BinLook(const std::vector<std::string>& icons, int tier) {
    Look l{{Fill(Shape::Box, Finish(tier), 0, -0.12f, 0.96f, 0.72f, 0.15f),
            Flat(Shape::Box, {0, 0, 0, 0.18f}, 0, 0.2f, 0.86f, 0.1f, 0.4f)}};
    const auto n = static_cast<float>(icons.size());
    float x = -(n - 1) * 0.22f;
    for (const std::string& i : icons) {
        l.parts.push_back(Icon(i, x, 0.08f, n > 1 ? 0.55f : 0.72f));
        x += 0.44f;
    }
    return l;
}

Look MachineLook(Color body, const std::string& icon, int tier) {
    return {{Fill(Shape::Box, body, 0, 0, 0.9f, 1, 0.14f), Flat(Shape::Box, Finish(tier), 0, 0.42f, 0.9f, 0.14f, 0.3f),
             Flat(Shape::Box, p::glass, 0, 0.05f, 0.62f, 0.42f, 0.15f), Icon(icon, 0, 0.05f, 0.42f),
             Flat(Shape::Box, p::iron, 0, -0.32f, 0.5f, 0.08f, 0.3f)}};
}

}  // namespace game::art
