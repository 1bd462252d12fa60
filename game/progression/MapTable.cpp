/*
 * Turns an unlock value into a horizontal scroll position by searching the burger table or the
 * shared long-map table for the band that holds it.
 */
#include "game/progression/MapTable.h"

#include <climits>

namespace game {

namespace {

struct ScrollBand {
    int from, to;
    float position;
};

constexpr ScrollBand kBurgerBands[] = {
    {6, 8, 0.1589712f}, {9, 12, 0.387025f}, {13, 17, 0.6619339f}, {18, INT_MAX, 1}};
// The donut and pizza maps share one table; 34 and 35 sit left of 20 to 33.
constexpr ScrollBand kLongMapBands[] = {
    {8, 15, 0.2311215f},  {16, 19, 0.3498524f}, {20, 33, 0.5729229f},  {34, 35, 0.5356135f},
    {36, 37, 0.6061085f}, {38, 40, 0.7257339f}, {41, 53, 0.9599416f}, {54, INT_MAX, 1}};

}  // namespace

std::optional<float> MapScrollPosition(Restaurant map, int unlock) {
    const auto pick = [unlock](const auto& bands) -> std::optional<float> {
        // Both ends of a band count as inside. On the burger map 10 falls in 9 to 12 and gives
        // 0.387025, while 5 matches no band.
        for (const ScrollBand& b : bands)
            if (unlock >= b.from && unlock <= b.to) return b.position;
        return std::nullopt;
    };
    return map == Restaurant::Burger ? pick(kBurgerBands) : pick(kLongMapBands);
}

}  // namespace game
