/*
 * Fills the book with the pizza restaurant's looks: pizzas, drinks, bins, dispensers and ovens.
 * Small local builders make one look from a few choices, and AddPizzaLooks runs them over tables
 * of variants, joining table words and numbers into sprite names. Those names are the keys scenes
 * look up, so a changed word, suffix or count changes which sprites have art. Part order matters
 * throughout, since later parts lie over earlier ones.
 */
#include "game/art/ArtTables.h"

namespace game::art {

namespace p = palette;

namespace {

// A pizza in layers: dough, sauce, cheese, then its meat large in the middle; vegetables,
// olives and mushrooms as badges below, always in that order.
Look pizza(bool sauce, bool cheese, const std::vector<LookPart>& meat = {}) {
    Look l{{Fill(Shape::Ellipse, p::crust, 0, 0.1f, 0.92f, 0.8f)}};
    // Without sauce this inner ellipse is still added, in the dough's colour, so the rim of crust
    // shows at each stage.
    l.parts.push_back(Flat(Shape::Ellipse, sauce ? p::sauce : p::dough, 0, 0.1f, 0.78f, 0.66f));
    if (cheese) {
        l.parts.push_back(Flat(Shape::Ellipse, p::cheese, 0, 0.1f, 0.66f, 0.54f));
        // Three darker spots on the cheese; they belong to it, so a pizza without cheese has none.
        for (const auto& [x, y] : {std::pair{-0.2f, 0.22f}, std::pair{0.22f, 0.18f}, std::pair{0.0f, -0.06f}})
            l.parts.push_back(Flat(Shape::Ellipse, {0.98f, 0.70f, 0.22f, 1}, x, y, 0.12f, 0.1f));
    }
    // Meat goes in after the cheese so it lies on top; the default empty list adds nothing.
    l.parts.insert(l.parts.end(), meat.begin(), meat.end());
    return l;
}

// Olives and vegetables are both green at a badge's size: the olives' badge is dark, like
// the olives themselves, so each badge reads at a glance.
Look darkOliveBadges(Look l) {
    // Starts at 1 because each olive icon recolours the part before it. That part is the badge's
    // white disc only because WithBadges pushes disc, then icon, so this must run on a look that
    // already has its badges.
    for (std::size_t i = 1; i < l.parts.size(); ++i)
        if (l.parts[i].icon == "🫒") l.parts[i - 1].color = {0.30f, 0.26f, 0.16f, 1};
    return l;
}

// State 0 is an idle oven with a dark window, 1 a glowing window with a pizza in it, 2 a dull
// window with smoke.
Look oven(Color body, Color door, int state) {
    Look l{{Fill(Shape::Box, body, 0, 0, 1, 1, 0.14f), Fill(Shape::Box, door, 0, -0.05f, 0.8f, 0.6f, 0.14f)}};
    const Color window = state == 0 ? Color{0.15f, 0.12f, 0.12f, 1} : state == 1 ? p::glow : Color{0.3f, 0.2f, 0.15f, 1};
    l.parts.push_back(Flat(Shape::Box, window, 0, -0.05f, 0.62f, 0.4f, 0.2f));
    if (state == 1) l.parts.push_back(Icon("🍕", 0, -0.05f, 0.32f));
    if (state == 2) l.parts.push_back(Icon("💨", 0, 0.1f, 0.5f));
    for (const float x : {-0.25f, 0.0f, 0.25f}) l.parts.push_back(Flat(Shape::Ellipse, {1, 1, 1, 0.6f}, x, 0.38f, 0.08f, 0.08f));
    return l;
}

// A paper cup in the drink's colour, with the drink's own badge.
Look softDrink(Color drink, const std::string& icon) {
    // The straw comes first so the cup covers its lower end: it reaches up to 0.53 and the cup's
    // top is at 0.46, leaving 0.07 in view.
    return WithBadges({{Flat(Shape::Box, p::red, 0.1f, 0.38f, 0.06f, 0.3f, 0.5f), Fill(Shape::Cup, drink, 0, 0.04f, 0.66f, 0.84f),
                        Flat(Shape::Cup, {1, 1, 1, 0.9f}, 0, 0.3f, 0.62f, 0.12f)}},
                      {icon});
}

}  // namespace

// The pizza restaurant: the pan shows dough, then sauce, then cheese; each meat is its own
// icon; each drink its own colour and icon.
void AddPizzaLooks(LookBook& book) {
    book["pizza_dough"] = pizza(false, false);
    book["pizza_base_red"] = pizza(true, false);
    book["pizza_margherita"] = pizza(true, true);
    // Uses the same ellipse as the crust in pizza(), so a pizza keeps its size and place when it
    // burns.
    book["pizza_burnt"] = {{Fill(Shape::Ellipse, p::burnt, 0, 0.1f, 0.92f, 0.8f), Icon("💨", 0.2f, 0.3f, 0.5f)}};
    // The handle spans x 0.47 to 0.77, so it overlaps the pan's edge slightly and sticks out
    // beyond the unit box.
    book["pan"] = {{Fill(Shape::Ellipse, p::iron, 0, 0, 1, 0.9f), Flat(Shape::Ellipse, {0.36f, 0.37f, 0.4f, 1}, 0, 0, 0.84f, 0.76f),
                    Fill(Shape::Capsule, p::iron, 0.62f, 0, 0.3f, 0.12f)}};

    // the sausage lies on its pizza in slices, not as a whole hot dog
    const struct {
        // Becomes the middle of the sprite name, as in "pizza_beef_veg_1".
        const char* word;
        std::vector<LookPart> parts;
    } meats[] = {{"chick", {Icon("🍗", 0, 0.12f, 0.52f)}},
                 {"beef", {Icon("🥩", 0, 0.12f, 0.52f)}},
                 {"prawn", {Icon("🦐", 0, 0.12f, 0.52f)}},
                 {"salami", SausageSlices(0, 0.1f, 0.6f)}};
    // Each suffix must list the same toppings as its badges, in the same order; the empty first
    // row is the pizza with meat alone.
    const struct {
        const char* suffix;
        std::vector<std::string> badges;
    } veg[] = {{"", {}},
               {"_veg", {"🫑"}},
               {"_oliv", {"🫒"}},
               {"_mush", {"🍄"}},
               {"_veg_oliv", {"🫑", "🫒"}},
               {"_veg_mush", {"🫑", "🍄"}},
               {"_oliv_mush", {"🫒", "🍄"}},
               {"_veg_oliv_mush", {"🫑", "🫒", "🍄"}}};
    for (const auto& m : meats)
        for (const auto& v : veg) {
            const std::string stem = std::string("pizza_") + m.word + v.suffix;
            const Look look = darkOliveBadges(WithBadges(pizza(true, true, m.parts), v.badges));
            // A pizza with meat alone gets one entry with no level number, such as "pizza_beef".
            // Each of the other seven rows gets three, so the four meats make 4 × (1 + 7 × 3) = 88
            // entries.
            if (v.badges.empty()) {
                book[stem] = look;
                continue;
            }
            // WithStars works on a copy, so each level starts from the look without stars: level 1
            // is the plain look and level 3 has two stars, not three.
            for (int level = 1; level <= 3; ++level) book[stem + "_" + std::to_string(level)] = WithStars(look, level);
        }

    const struct {
        const char* stem;
        const char* dispenser;
        Color drink;
        const char* icon;
    } drinks[] = {{"cola_cup", "cola_dispenser", p::cola, "🥤"},
                  {"juice_orange", "orange_dispenser", p::orangeJuice, "🍊"},
                  {"soda_lemonade", "lemonade_dispenser", p::lemonade, "🍋"}};
    for (const auto& d : drinks) {
        // Cups are numbered from 1, giving "cola_cup_1" to "cola_cup_3", and carry stars; the
        // dispenser shows its upgrade through its finish instead.
        for (int level = 1; level <= 3; ++level)
            book[std::string(d.stem) + "_" + std::to_string(level)] = WithStars(softDrink(d.drink, d.icon), level);
        AddFinishes(book, d.dispenser, [&](int t) { return MachineLook(d.drink, d.icon, t); });
    }
    // Names count from 1 but tiers from 0, hence i - 1: machine 1 is wood, 2 silver and 3 gold.
    for (int i = 1; i <= 3; ++i) book["dispenser_machine_" + std::to_string(i)] = MachineLook(p::red, "🥤", i - 1);

    AddFinishes(book, "chicken_bin", [](int t) { return BinLook({"🍗"}, t); });
    AddFinishes(book, "meat_bin", [](int t) { return BinLook({"🥩"}, t); });
    AddFinishes(book, "prawns_bin", [](int t) { return BinLook({"🦐"}, t); });
    AddFinishes(book, "veg_bin", [](int t) { return BinLook({"🫑"}, t); });
    AddFinishes(book, "olive_bin", [](int t) { return BinLook({"🫒"}, t); });
    AddFinishes(book, "mushroom_bin", [](int t) { return BinLook({"🍄"}, t); });
    AddFinishes(book, "sauce_bin", [](int t) {
        // The bare bin gets a pool of sauce with the tomato over it, which is why BinLook is given
        // no icon of its own.
        return Plus(BinLook({}, t), {Flat(Shape::Ellipse, p::sauce, 0, 0.2f, 0.7f, 0.3f), Icon("🍅", 0, 0.05f, 0.45f)});
    });

    const struct {
        const char* stem;
        // How many numbered ovens of this kind get entries; each number yields three sprites, so 2
        // + 3 + 4 ovens make 27.
        int count;
        Color body, door;
    } ovens[] = {{"oven_brick", 2, {0.72f, 0.32f, 0.22f, 1}, {0.55f, 0.24f, 0.16f, 1}},
                 {"oven_steel", 3, p::steel, p::darkSteel},
                 {"oven_stone", 4, {0.62f, 0.60f, 0.56f, 1}, {0.46f, 0.44f, 0.42f, 1}}};
    for (const auto& o : ovens)
        for (int i = 1; i <= o.count; ++i) {
            // The number changes only the name: "oven_brick_1" and "oven_brick_2" look alike.
            const std::string n = std::string(o.stem) + "_" + std::to_string(i);
            // The idle oven has the bare name; the other two states add a suffix to it, so all
            // three must share the same stem.
            book[n] = oven(o.body, o.door, 0);
            book[n + "_baked"] = oven(o.body, o.door, 1);
            book[n + "_burnt"] = oven(o.body, o.door, 2);
        }
    book["oven_mouth"] = {{Flat(Shape::Dome, {0.15f, 0.12f, 0.12f, 1}, 0, 0, 1, 1)}};
}

}  // namespace game::art
