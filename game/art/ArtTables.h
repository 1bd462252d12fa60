#pragma once
#include "engine/audio/Tone.h"
#include "game/art/LookKit.h"

// One table per screen or restaurant; GameLooks() calls each.
namespace game::art {

void AddInterfaceLooks(LookBook& book);  // panels, buttons, counters, badges: shared by every screen
void AddDiningLooks(LookBook& book);     // room, customers, bubbles, bars, rewards, tutorial guide
void AddBurgerLooks(LookBook& book);
void AddDonutLooks(LookBook& book);
void AddPizzaLooks(LookBook& book);
void AddMenuLooks(LookBook& book);     // start-up, main menu, restaurant selection
void AddMapLooks(LookBook& book);      // level maps and the boost shop
void AddUpgradeLooks(LookBook& book);  // the upgrade screens; after the kitchens, whose looks it shows

// The restaurant's warm flat palette.
namespace palette {
inline constexpr Color ink{0.16f, 0.13f, 0.12f, 1};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color cream{0.99f, 0.95f, 0.86f, 1};
inline constexpr Color card{0.99f, 0.96f, 0.90f, 1};
inline constexpr Color cardBar{0.86f, 0.42f, 0.22f, 1};
inline constexpr Color orange{0.98f, 0.60f, 0.18f, 1};
inline constexpr Color wood{0.72f, 0.52f, 0.34f, 1};
inline constexpr Color darkWood{0.50f, 0.34f, 0.22f, 1};
inline constexpr Color steel{0.70f, 0.74f, 0.78f, 1};
inline constexpr Color darkSteel{0.42f, 0.46f, 0.50f, 1};
inline constexpr Color iron{0.26f, 0.27f, 0.30f, 1};
inline constexpr Color silver{0.84f, 0.86f, 0.90f, 1};
inline constexpr Color gold{0.98f, 0.78f, 0.22f, 1};
inline constexpr Color ember{1.00f, 0.50f, 0.16f, 1};
inline constexpr Color glow{1.00f, 0.72f, 0.30f, 1};
inline constexpr Color oil{0.96f, 0.78f, 0.28f, 1};
inline constexpr Color porcelain{0.98f, 0.98f, 0.97f, 1};
inline constexpr Color glass{0.82f, 0.93f, 0.98f, 0.85f};
inline constexpr Color dough{0.97f, 0.88f, 0.68f, 1};
inline constexpr Color golden{0.90f, 0.62f, 0.28f, 1};
inline constexpr Color crust{0.88f, 0.60f, 0.30f, 1};
inline constexpr Color burnt{0.22f, 0.16f, 0.13f, 1};
inline constexpr Color sauce{0.86f, 0.20f, 0.14f, 1};
inline constexpr Color cheese{1.00f, 0.84f, 0.32f, 1};
inline constexpr Color chocolate{0.42f, 0.24f, 0.15f, 1};
inline constexpr Color strawberry{0.97f, 0.50f, 0.66f, 1};
inline constexpr Color vanilla{0.99f, 0.93f, 0.76f, 1};
inline constexpr Color cola{0.36f, 0.17f, 0.10f, 1};
inline constexpr Color orangeJuice{1.00f, 0.62f, 0.12f, 1};
inline constexpr Color lemonade{0.98f, 0.94f, 0.50f, 1};
inline constexpr Color green{0.33f, 0.80f, 0.07f, 1};
inline constexpr Color red{0.86f, 0.22f, 0.18f, 1};
inline constexpr Color track{0.18f, 0.18f, 0.20f, 0.85f};
inline constexpr Color smoke{0.35f, 0.33f, 0.33f, 0.75f};
}  // namespace palette

// Kitchen pieces that come in three finishes (basic, silver, gold) as the player upgrades.
Color Finish(int tier);
// A bin: a crate in its finish with what it holds on its front.
Look BinLook(const std::vector<std::string>& icons, int tier);
// A drink machine: a body in `body` colour with a glass window, its drink's icon on the front.
Look MachineLook(Color body, const std::string& icon, int tier);
// A browned sausage drawn as itself (the icon font has only the whole hot dog), `w` wide,
// centred at (x, y); and sausage slices as they lie on a pizza, spread over a disc `w` wide.
std::vector<LookPart> SausageParts(float x, float y, float w);
std::vector<LookPart> SausageSlices(float x, float y, float w);
// Adds stem, stem_silver and stem_gold, made by `make(tier)`.
template <class Make>
void AddFinishes(LookBook& book, const std::string& stem, Make make) {
    book[stem] = make(0);
    book[stem + "_silver"] = make(1);
    book[stem + "_gold"] = make(2);
}

}  // namespace game::art
