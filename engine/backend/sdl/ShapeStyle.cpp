/*
 * Decides how a named image looks when all there is to go on is its name. StyleForName lower-cases
 * the name, searches the word tables in a fixed order, then lets container contents, the word
 * "bottom" and flavour words adjust the result, and finally asks ReadableLabel for a caption if
 * the style wants one. The tables are constant and no state is kept, so equal names get equal
 * styles. Matching is by substring, which makes the order of rows and of tables part of the
 * behaviour.
 */
#include "engine/backend/sdl/ShapeStyle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace engine::sdl {

namespace {

// One warm, soft palette so every placeholder shape belongs to the same picture.
namespace palette {
constexpr Color bread{0.93f, 0.68f, 0.33f, 1};
constexpr Color crust{0.88f, 0.62f, 0.32f, 1};
constexpr Color meat{0.55f, 0.30f, 0.20f, 1};
constexpr Color sausage{0.78f, 0.36f, 0.25f, 1};
constexpr Color cheese{1.00f, 0.83f, 0.30f, 1};
constexpr Color leaf{0.45f, 0.74f, 0.33f, 1};
constexpr Color tomato{0.90f, 0.30f, 0.25f, 1};
constexpr Color onion{0.93f, 0.85f, 0.92f, 1};
constexpr Color dough{0.96f, 0.80f, 0.55f, 1};
constexpr Color pink{0.96f, 0.55f, 0.70f, 1};
constexpr Color chocolate{0.45f, 0.26f, 0.17f, 1};
constexpr Color cream{0.99f, 0.95f, 0.84f, 1};
constexpr Color cola{0.42f, 0.20f, 0.12f, 1};
constexpr Color glass{0.80f, 0.92f, 0.97f, 1};
constexpr Color porcelain{0.98f, 0.98f, 0.97f, 1};
constexpr Color steel{0.66f, 0.70f, 0.74f, 1};
constexpr Color iron{0.27f, 0.28f, 0.31f, 1};
constexpr Color ember{1.00f, 0.52f, 0.20f, 1};
constexpr Color oil{0.98f, 0.78f, 0.30f, 1};
constexpr Color machine{0.85f, 0.25f, 0.25f, 1};
constexpr Color wood{0.72f, 0.52f, 0.34f, 1};
constexpr Color darkWood{0.52f, 0.36f, 0.24f, 1};
constexpr Color seat{0.86f, 0.35f, 0.32f, 1};
constexpr Color skin{0.98f, 0.82f, 0.68f, 1};
constexpr Color hair{0.35f, 0.24f, 0.18f, 1};
constexpr Color ink{0.15f, 0.14f, 0.16f, 1};
constexpr Color white{1, 1, 1, 1};
constexpr Color bubble{1, 1, 1, 0.96f};
constexpr Color barGreen{0.33f, 0.80f, 0.07f, 1};
constexpr Color barTrack{0.20f, 0.20f, 0.22f, 0.85f};
constexpr Color gold{1.00f, 0.78f, 0.15f, 1};
constexpr Color like{0.25f, 0.55f, 0.98f, 1};
constexpr Color heart{0.95f, 0.30f, 0.40f, 1};
constexpr Color gem{0.35f, 0.85f, 0.95f, 1};
constexpr Color car{0.30f, 0.55f, 0.90f, 1};
constexpr Color smoke{0.85f, 0.85f, 0.85f, 0.6f};
constexpr Color floor{0.93f, 0.88f, 0.78f, 1};
constexpr Color wall{0.96f, 0.90f, 0.80f, 1};
constexpr Color button{0.98f, 0.64f, 0.22f, 1};
constexpr Color panel{0.99f, 0.96f, 0.90f, 0.97f};
// Equal to the default fill in ShapeStyle, so a container whose name mentions no food shows the
// same colour as an unrecognised box.
constexpr Color neutral{0.86f, 0.82f, 0.76f, 1};
constexpr Color trash{0.45f, 0.55f, 0.50f, 1};
}  // namespace palette

// One table row: a name containing `word` takes the rest as its style. Words must be written in
// lower case, because the name is lower-cased before the search and the word is not.
struct Entry {
    std::string_view word;
    ShapeKind kind;
    Color fill;
    Color accent;
    bool labelled;
};

using K = ShapeKind;
namespace p = palette;

// First match wins, the kinds table first, so longer words that contain shorter ones come first ("panel" before
// "pan", "bar_bg" before "bar", machines before the drinks they pour).
constexpr std::array kKinds{
    // bars and bubbles
    Entry{"bar_bg", K::Bar, p::barTrack, p::barTrack, false},
    Entry{"barbg", K::Bar, p::barTrack, p::barTrack, false},
    Entry{"processbar", K::Bar, p::barGreen, p::barTrack, false},
    Entry{"bar", K::Bar, p::barGreen, p::barTrack, false},
    Entry{"bubble", K::Bubble, p::bubble, p::ink, false},
    Entry{"frame", K::Bubble, p::bubble, p::ink, false},
    // interface
    Entry{"panel", K::Box, p::panel, p::wood, false},
    Entry{"button", K::Box, p::button, p::white, true},
    Entry{"btn", K::Box, p::button, p::white, true},
    // people
    Entry{"hair", K::Dome, p::hair, p::hair, false},
    Entry{"head", K::Ellipse, p::skin, p::skin, false},
    Entry{"globe", K::Ellipse, p::skin, p::skin, false},
    Entry{"eye", K::Ellipse, p::ink, p::ink, false},
    Entry{"mouth", K::Capsule, p::tomato, p::tomato, false},
    Entry{"hand", K::Ellipse, p::skin, p::skin, false},
    Entry{"arm", K::Capsule, p::white, p::white, false},
    Entry{"leg", K::Capsule, p::white, p::white, false},
    Entry{"torso", K::Box, p::white, p::white, false},
    Entry{"body", K::Box, p::white, p::white, false},
    Entry{"shirt", K::Box, p::white, p::white, false},
    // rewards
    Entry{"thumb", K::Heart, p::like, p::white, false},
    Entry{"like", K::Heart, p::like, p::white, false},
    Entry{"heart", K::Heart, p::heart, p::white, false},
    Entry{"coin", K::Coin, p::gold, p::cheese, false},
    Entry{"gem", K::Coin, p::gem, p::white, false},
    // stations and machines (before the foods and drinks in their names)
    Entry{"grill", K::Grill, p::iron, p::ember, true},
    Entry{"stove", K::Grill, p::iron, p::ember, true},
    Entry{"fryer", K::Fryer, p::steel, p::oil, true},
    Entry{"oven", K::Oven, p::darkWood, p::ember, true},
    Entry{"machine", K::Machine, p::machine, p::steel, true},
    Entry{"dispenser", K::Machine, p::machine, p::steel, true},
    Entry{"juicer", K::Machine, p::pink, p::steel, true},
    Entry{"blender", K::Machine, p::pink, p::steel, true},
    Entry{"trash", K::Trash, p::trash, p::iron, true},
    Entry{"garbage", K::Trash, p::trash, p::iron, true},
    Entry{"dustbin", K::Trash, p::trash, p::iron, true},
    Entry{"bin", K::Bin, p::steel, p::neutral, true},
    Entry{"basket", K::Bin, p::wood, p::neutral, true},
    Entry{"bowl", K::Bin, p::porcelain, p::neutral, true},
    Entry{"box", K::Bin, p::wood, p::neutral, true},
};

// Foods and drinks; a container takes the colour of the food its name mentions.
constexpr std::array kFoods{
    Entry{"hotdog", K::Capsule, p::bread, p::sausage, false},
    Entry{"hot_dog", K::Capsule, p::bread, p::sausage, false},
    Entry{"sausage", K::Capsule, p::sausage, p::sausage, false},
    Entry{"kebab", K::Capsule, p::meat, p::leaf, true},
    Entry{"burger", K::Stack, p::bread, p::meat, false},
    Entry{"sandwich", K::Stack, p::bread, p::cheese, false},
    Entry{"bun", K::Dome, p::bread, p::bread, false},
    Entry{"patty", K::Capsule, p::meat, p::meat, false},
    Entry{"meat", K::Capsule, p::meat, p::meat, false},
    Entry{"fries", K::Bin, p::tomato, p::cheese, false},
    Entry{"cheese", K::Box, p::cheese, p::cheese, true},
    Entry{"tomato", K::Ellipse, p::tomato, p::tomato, true},
    Entry{"lettuce", K::Ellipse, p::leaf, p::leaf, true},
    Entry{"salad", K::Ellipse, p::leaf, p::leaf, true},
    Entry{"onion", K::Ring, p::onion, p::onion, true},
    Entry{"olive", K::Ring, p::ink, p::ink, true},
    Entry{"pepper", K::Ellipse, p::leaf, p::leaf, true},
    Entry{"mushroom", K::Dome, p::cream, p::cream, true},
    Entry{"sauce", K::Ellipse, p::tomato, p::tomato, true},
    Entry{"ketchup", K::Ellipse, p::tomato, p::tomato, true},
    Entry{"glaze", K::Ring, p::pink, p::pink, false},
    Entry{"icing", K::Ring, p::pink, p::pink, false},
    Entry{"coating", K::Ring, p::pink, p::pink, false},
    Entry{"sprinkle", K::Ellipse, p::cream, p::pink, true},
    Entry{"donut", K::Donut, p::dough, p::pink, false},
    Entry{"doughnut", K::Donut, p::dough, p::pink, false},
    Entry{"pizza", K::Pizza, p::crust, p::tomato, false},
    Entry{"dough", K::Ellipse, p::dough, p::dough, true},
    Entry{"shake", K::Glass, p::pink, p::white, false},
    Entry{"juice", K::Glass, p::oil, p::white, false},
    Entry{"cola", K::Glass, p::cola, p::white, false},
    Entry{"coke", K::Glass, p::cola, p::white, false},
    Entry{"soda", K::Glass, p::cola, p::white, false},
    Entry{"drink", K::Glass, p::cola, p::white, false},
    Entry{"glass", K::Glass, p::glass, p::white, false},
    Entry{"cup", K::Glass, p::glass, p::white, false},
    Entry{"plate", K::Plate, p::porcelain, p::steel, false},
    Entry{"tray", K::Box, p::steel, p::steel, false},
    Entry{"pan", K::Plate, p::iron, p::steel, false},
};

// Searched last, so a kind or food word in the same name beats the room word: "burger_truck" is
// drawn as a burger.
constexpr std::array kRoom{
    Entry{"seat", K::Seat, p::seat, p::darkWood, false},
    Entry{"chair", K::Seat, p::seat, p::darkWood, false},
    Entry{"stool", K::Seat, p::seat, p::darkWood, false},
    Entry{"table", K::Table, p::wood, p::darkWood, false},
    Entry{"counter", K::Table, p::wood, p::darkWood, false},
    Entry{"truck", K::Car, p::car, p::ink, false},
    Entry{"car", K::Car, p::car, p::ink, false},
    Entry{"smoke", K::Ellipse, p::smoke, p::smoke, false},
    Entry{"steam", K::Ellipse, p::smoke, p::smoke, false},
    Entry{"fire", K::Ellipse, p::ember, p::ember, false},
    Entry{"floor", K::Box, p::floor, p::floor, false},
    Entry{"wall", K::Box, p::wall, p::wall, false},
    Entry{"background", K::Box, p::wall, p::wall, false},
    Entry{"bg", K::Box, p::wall, p::wall, false},
};

// Flavour words recolour the coating, filling or drink of whatever shape they name.
struct Flavour {
    // Lower case, like the words in Entry.
    std::string_view word;
    Color colour;
};
// The first row found in the name wins and the others are ignored, so a name with both
// "strawberry" and "vanilla" turns pink.
constexpr std::array kFlavours{
    Flavour{"chocolate", p::chocolate}, Flavour{"choco", p::chocolate}, Flavour{"strawberry", p::pink},
    Flavour{"vanilla", p::cream},       Flavour{"banana", p::cheese},   Flavour{"mango", p::oil},
};

// Returns the first row, in table order, whose word occurs anywhere in the name, or null if none
// does. The position within the name does not count: "coin_panel" gives the panel, because that
// row stands above the coin. The tables have static lifetime, so the pointer stays valid.
template <std::size_t N>
const Entry* find(const std::array<Entry, N>& table, const std::string& lowerName) {
    for (const Entry& e : table)
        if (lowerName.find(e.word) != std::string::npos) return &e;
    return nullptr;
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
// outside ASCII can be where char is signed.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Words that say nothing to a player: copy suffixes, level tags, engine-ish prefixes.
bool noiseWord(const std::string& w) {
    // Compared with the whole word, not as a substring, so "mesh" is dropped while "meshes" stays.
    static constexpr std::array kNoise{"clone", "product", "dopro", "pizpro", "sprite", "img", "mesh", "obj"};
    const std::string l = lower(w);
    if (std::find(kNoise.begin(), kNoise.end(), l) != kNoise.end()) return true;
    // "L1", "L2": an upgrade level tag
    return l.size() >= 2 && l[0] == 'l' && std::all_of(l.begin() + 1, l.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// Splits the name into words first, then joins as many as fit. "TomatoBin_L2(Clone)" breaks at the
// capital B, the underscore and the brackets into Tomato, Bin, L2 and Clone; the last two are
// noise, which leaves "Tomato Bin". A run of capitals is not split, so "BBQGrill" stays one word.
// The result is empty if no word survives.
std::string ReadableLabel(std::string_view name, std::size_t maxChars) {
    std::vector<std::string> words;
    std::string cur;
    // Ends the current word. Empty words are never stored, which is what lets the joining loop
    // below read w[0] without a check.
    auto flush = [&] {
        if (!cur.empty() && !noiseWord(cur)) words.push_back(cur);
        cur.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (std::isalpha(c)) {
            // a capital after a small letter starts a word: "ProcessBar" -> "Process", "Bar"
            if (std::isupper(c) && !cur.empty() && std::islower(static_cast<unsigned char>(cur.back()))) flush();
            cur.push_back(static_cast<char>(c));
        } else if (std::isdigit(c) && !cur.empty() && (cur == "L" || cur == "l")) {
            // Only one digit is joined on. In "L12" the 2 ends the word, so "L1" is dropped as a
            // tag and the 2 vanishes as a separator.
            cur.push_back(static_cast<char>(c));  // keep "L1" together so it is dropped whole
        } else {
            // Digits, punctuation and spaces all end a word and are not kept themselves.
            flush();
        }
    }
    flush();
    std::string out;
    // Taken by value, since the first letter is changed.
    for (std::string w : words) {
        w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
        // Stops at the first word that does not fit instead of trying shorter ones after it. With
        // a limit of 14, "ProcessBar_Grill01" gives "Process Bar" (11), since adding " Grill"
        // would make 17. The first word is exempt so that a long one still yields a label.
        if (!out.empty() && out.size() + 1 + w.size() > maxChars) break;
        if (!out.empty()) out += ' ';
        out += w;
    }
    // Only a lone first word can be over the limit here; it is cut in the middle.
    if (out.size() > maxChars) out.resize(maxChars);
    return out;
}

// Later steps override earlier ones, so their order matters: table row, then container contents,
// then the flat bun, then flavour.
ShapeStyle StyleForName(std::string_view name) {
    const std::string l = lower(name);
    ShapeStyle style;
    // Holds only for names found in no table; a hit replaces the whole style, including this flag.
    style.labelled = true;
    const Entry* hit = find(kKinds, l);
    // Settled before the food table is searched, because the "fries" row is itself of kind Bin.
    // Tested afterwards, fries would count as a container, find their own row again and lose their
    // cheese-coloured accent to the row's tomato fill.
    const bool container = hit && hit->kind == ShapeKind::Bin;
    if (!hit) hit = find(kFoods, l);
    if (!hit) hit = find(kRoom, l);
    if (hit) style = {hit->kind, hit->fill, hit->accent, hit->labelled, {}};
    // A second search is needed because `hit` is the container's own row. "tomato_bin" keeps the
    // steel fill and takes the tomato fill as its accent.
    if (container)
        if (const Entry* food = find(kFoods, l)) style.accent = food->fill;  // a tomato bin shows tomatoes
    // the lower half of a bun is flat
    if (style.kind == ShapeKind::Dome && l.find("bottom") != std::string::npos) style.kind = ShapeKind::Box;
    // Runs after the container step, so a flavour beats the food's colour: "strawberry_donut_bin"
    // first gets the dough accent, then pink. On a glass or ring the flavour also replaces the
    // fill, so "vanilla_shake" is cream throughout.
    for (const Flavour& f : kFlavours)
        if (l.find(f.word) != std::string::npos) {
            // a flavoured dish shows the flavour on its coating; a flavoured drink is that colour
            if (style.kind == ShapeKind::Glass || style.kind == ShapeKind::Ring) style.fill = f.colour;
            style.accent = f.colour;
            break;
        }
    // Uses the original name, not the lower-cased copy, because ReadableLabel needs the capitals
    // to find word breaks.
    if (style.labelled) style.label = ReadableLabel(name);
    return style;
}

float TimerFill(float cutoff) { return std::clamp(cutoff, 0.0f, 1.0f); }

// The tests run from back to front and the first that holds decides: "Background Overlay" ranks 0
// although it also contains a foreground word. Case is ignored. "bg" counts only as the entire
// name, while the other background words may stand anywhere in it. An unnamed layer ranks with
// "default".
int LayerRank(std::string_view layer) {
    const std::string l = lower(layer);
    auto has = [&](std::string_view w) { return l.find(w) != std::string::npos; };
    if (has("background") || has("back") || has("floor") || has("wall") || l == "bg") return 0;
    if (l.empty() || l == "default") return 1;
    if (has("fore") || has("front") || has("top") || has("ui") || has("overlay") || has("effect")) return 3;
    return 2;
}

// Alpha multiplies too: a bubble of alpha 0.96 under a half-transparent tint comes out at 0.48.
// Nothing is clamped here, so a tint above 1 can push a channel past 1.
Color Tinted(const Color& base, const Color& tint) {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

}  // namespace engine::sdl
