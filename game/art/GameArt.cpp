// The game's art: the look of every sprite and the sound of every clip, as data.
//
// A screen or restaurant keeps its looks in a table of its own (InterfaceLooks.cpp,
// DiningLooks.cpp, BurgerLooks.cpp, ...): a function `AddXLooks(LookBook&)` that lists
// `book["sprite_name"] = look;` for every sprite name its scene builder uses, built from the
// helpers in LookKit.h (Icon, Fill, Flat, Words, WithBadges, WithStars) and ArtTables.h
// (BinLook, MachineLook, AddFinishes). A new screen adds its file, declares the function in
// ArtTables.h and calls it below; the generic interface looks ("card", "button", "label",
// "plain", "locked", "coin_counter", "gem_counter", ...) are there for every screen to reuse.
// A new clip gets its tone in GameTones(). The art tests build every registered scene and
// fail on a sprite or clip that has no entry here; a component that switches its object's
// sprite or plays clips from names it holds lists them in its ArtNames, so the tests see them.
#include "game/art/GameArt.h"

#include <array>
#include <cmath>
#include <string>

#include "game/art/ArtTables.h"

namespace game {

engine::LookBook GameLooks() {
    engine::LookBook book;
    art::AddInterfaceLooks(book);
    art::AddDiningLooks(book);
    art::AddBurgerLooks(book);
    art::AddDonutLooks(book);
    art::AddPizzaLooks(book);
    art::AddMenuLooks(book);
    art::AddMapLooks(book);
    art::AddUpgradeLooks(book);
    return book;
}

namespace {

float note(int semitonesAboveA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesAboveA4) / 12.0f); }

// A chime: root and the chord's shape in semitones (one note when both are 0).
engine::Tone chime(int root, int second, int third, float seconds) {
    engine::Tone t;
    t.notes = second == 0 && third == 0 ? 1 : 3;
    t.hertz = {note(root), note(root + second), note(root + third)};
    t.seconds = seconds;
    return t;
}

engine::Tone music(int semitonesAboveG3) {
    engine::Tone t;
    t.music = true;
    t.hertz = {196.0f * std::pow(2.0f, static_cast<float>(semitonesAboveG3) / 12.0f), 0, 0};
    t.seconds = 8;
    return t;
}

}  // namespace

engine::ToneBook GameTones() {
    // Happy things rise in major chords, trouble falls or stays low and short.
    return {
        {"BurgerGameMusic", music(0)},      {"DonutGameMusic", music(2)},       {"PizzaGameMusic", music(4)},
        {"StereoBoostMusic", music(7)},     {"MenuMusic", music(5)},
        {"button", chime(3, 0, 0, 0.12f)},  {"panel1_in", chime(0, 7, 12, 0.2f)}, {"panel1_out", chime(12, -5, -12, 0.2f)},
        {"panel2_in", chime(2, 7, 12, 0.2f)}, {"panel2_out", chime(14, -5, -12, 0.2f)},
        {"order_pop", chime(7, 5, 0, 0.15f)}, {"plate_placement", chime(-2, 0, 0, 0.12f)},
        {"bun_fill", chime(0, 4, 0, 0.15f)},  {"topping", chime(4, 3, 0, 0.15f)},  {"ketchup", chime(-5, 2, 0, 0.15f)},
        {"delivery", chime(5, 4, 7, 0.25f)},  {"happy", chime(12, 4, 7, 0.3f)},   {"sad", chime(-3, -3, -6, 0.35f)},
        {"ready", chime(9, 5, 9, 0.2f)},      {"frying", chime(-12, 1, 0, 0.3f)}, {"burn", chime(-14, -1, -2, 0.4f)},
        {"trash", chime(-9, -5, 0, 0.25f)},   {"sound02", chime(2, 5, 0, 0.15f)}, {"lollipop", chime(14, 4, 7, 0.3f)},
        {"level_complete", chime(0, 4, 7, 0.5f)}, {"level_fail", chime(-5, -3, -7, 0.5f)},
        {"upgraded", chime(7, 4, 9, 0.35f)},
        {"juicer_7s", chime(-7, 0, 0, 0.35f)}, {"juicer_5s", chime(-5, 0, 0, 0.35f)}, {"juicer_3s", chime(-3, 0, 0, 0.35f)},
        // the screens around the levels
        {"Button", chime(3, 0, 0, 0.12f)},   {"ButtonSound", chime(3, 0, 0, 0.12f)}, {"popup", chime(0, 7, 12, 0.2f)},
        {"PanelIn", chime(0, 7, 12, 0.2f)},  {"PanelOut", chime(12, -5, -12, 0.2f)},
        {"PanelPopupIn", chime(2, 7, 12, 0.2f)}, {"PanelPopupOut", chime(14, -5, -12, 0.2f)},
        {"Upgraded", chime(5, 4, 7, 0.4f)},
    };
}

}  // namespace game
