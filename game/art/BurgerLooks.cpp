/*
 * Fills the look book with the burger kitchen's food, bins, drink machine and grills. Small
 * builders make the shapes that recur in several states, and AddBurgerLooks stores their results
 * under string keys. Parts are placed by centre and size in a box about one unit wide, with y
 * upward, and later parts are listed to lie over earlier ones.
 */
#include "game/art/ArtTables.h"

namespace game::art {

namespace p = palette;

namespace {

Look bun() {
    return {{Fill(Shape::Box, p::golden, 0, -0.22f, 0.9f, 0.22f, 0.4f), Fill(Shape::Dome, p::golden, 0, 0.12f, 0.92f, 0.5f)}};
}
Look longBun() { return {{Fill(Shape::Capsule, p::golden, 0, 0, 1, 0.5f), Flat(Shape::Capsule, p::dough, 0, 0.06f, 0.8f, 0.14f)}}; }
// Raw, cooked and burnt read by colour: pale pink, browned, black with smoke.
Look patty(Color c, bool smoke) {
    Look l{{Fill(Shape::Capsule, c, 0, 0, 1, 0.55f)}};
    if (smoke) l.parts.push_back(Icon("💨", 0.25f, 0.3f, 0.5f));
    return l;
}
Look sausage(Color c, bool smoke) {
    Look l{{Fill(Shape::Capsule, c, 0, 0, 1, 0.34f), Flat(Shape::Capsule, {1, 1, 1, 0.25f}, 0, 0.06f, 0.7f, 0.08f)}};
    if (smoke) l.parts.push_back(Icon("💨", 0.3f, 0.3f, 0.5f));
    return l;
}
// Three bars at y 0.25, 0 and -0.25 on an iron plate; their colour is all that tells the two
// grills apart.
Look grill(Color stripes) {
    return {{Fill(Shape::Box, p::iron, 0, 0, 1, 1, 0.12f), Flat(Shape::Capsule, stripes, 0, 0.25f, 0.8f, 0.07f),
             Flat(Shape::Capsule, stripes, 0, 0, 0.8f, 0.07f), Flat(Shape::Capsule, stripes, 0, -0.25f, 0.8f, 0.07f)}};
}

}  // namespace

// The burger restaurant: a bun fills to a burger, then takes tomato and cheese, each shown as
// its own badge; a long bun takes a sausage and ketchup; patties and sausages grill.
void AddBurgerLooks(LookBook& book) {
    const Look burger{{Icon("🍔", 0, 0.1f, 0.85f)}};
    const Look hotdog{{Icon("🌭", 0, 0.1f, 0.85f)}};
    book["bun"] = bun();
    book["burger"] = burger;
    book["burger_tomato"] = WithBadges(burger, {"🍅"});
    book["burger_cheese"] = WithBadges(burger, {"🧀"});
    // Both toppings share one key, with tomato named first; no key is added here for the other
    // order.
    book["burger_tomato_cheese"] = WithBadges(burger, {"🍅", "🧀"});
    book["hotdog_bun"] = longBun();
    book["hotdog"] = hotdog;
    book["hotdog_ketchup"] = WithBadges(hotdog, {"🥫"});
    book["patty_raw"] = patty({0.93f, 0.55f, 0.55f, 1}, false);
    book["patty_cooked"] = patty({0.50f, 0.28f, 0.16f, 1}, false);
    book["patty_burnt"] = patty(p::burnt, true);
    book["sausage_raw"] = sausage({0.95f, 0.62f, 0.60f, 1}, false);
    book["sausage_cooked"] = sausage({0.72f, 0.30f, 0.18f, 1}, false);
    book["sausage_burnt"] = sausage(p::burnt, true);
    book["glass_empty"] = {{Fill(Shape::Cup, p::glass, 0, 0, 0.7f, 1)}};
    // The cup is the same as glass_empty, so filling does not shift its outline. The drink spans y
    // -0.46 to 0.30 inside a glass from -0.5 to 0.5, and the straw runs from 0.27 to 0.57, so it
    // starts in the drink and ends above the rim.
    book["cola"] = {{Fill(Shape::Cup, p::glass, 0, 0, 0.7f, 1), Flat(Shape::Cup, p::cola, 0, -0.08f, 0.6f, 0.76f),
                     Flat(Shape::Box, p::red, 0.12f, 0.42f, 0.06f, 0.3f, 0.5f)}};

    // An empty icon list leaves the bin's front free for the dome drawn as a bun.
    AddFinishes(book, "bun_bin", [](int t) { return Plus(BinLook({}, t), {Fill(Shape::Dome, p::golden, 0, 0.16f, 0.6f, 0.4f)}); });
    AddFinishes(book, "long_bun_bin", [](int t) { return BinLook({"🥖"}, t); });
    AddFinishes(book, "patty_bin", [](int t) { return BinLook({"🥩"}, t); });
    AddFinishes(book, "sausage_bin", [](int t) {
        Look l = BinLook({}, t);
        // Two sausages, the upper one first, so the lower one is added over it.
        for (const float y : {0.2f, 0.0f}) {
            const std::vector<LookPart> s = SausageParts(0, y, 0.62f);
            l.parts.insert(l.parts.end(), s.begin(), s.end());
        }
        return l;
    });
    AddFinishes(book, "tomato_bin", [](int t) { return BinLook({"🍅"}, t); });
    AddFinishes(book, "cheese_bin", [](int t) { return BinLook({"🧀"}, t); });
    AddFinishes(book, "ketchup_bin", [](int t) { return BinLook({"🥫"}, t); });
    // The machine and both grills have a single look each, with no _silver or _gold key.
    book["cola_machine"] = MachineLook(p::red, "🥤", 0);
    book["grill"] = grill(p::ember);
    book["sausage_grill"] = grill(p::glow);
}

}  // namespace game::art
