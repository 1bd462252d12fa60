#include <cmath>
#include <limits>

#include "game/common/CoinText.h"
#include "game/scenes/Scenes.h"
#include "support/SceneFixture.h"

namespace {

TEST(CoinText, ShowsWholeCoinsInDigitsForAnyStoredValue) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        float coins;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {-0.0f, "0"},
        {999, "999"},
        {99.9f, "99"},  // whole coins held
        {1e6f, "1000000"},
        {12345678, "12345678"},
        {999'999'999.0f, "999999999"},  // the float nearest is 1e9: the top of the range
        {1e19f, "999999999"},
        {inf, "999999999"},
        {-5, "-5"},
        {-0.5f, "0"},
        {-inf, "-999999999"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::CoinText(c.coins), c.shown) << c.coins;
}

// The main menu, a level map and an upgrade screen all show a stored total the same way.
class CoinCounters : public SceneFixture {};

TEST_F(CoinCounters, EveryScreenShowsTheStoredTotalInDigits) {
    game::RegisterScenes(world);
    const struct {
        const char* scene;
        const char* counter;
    } screens[] = {{"MainMenu", "coinsText"}, {"Level", "TotalCoinsText"}, {"PizzaLevel", "TotalCoinsText"},
                   {"Upgrade", "coinScore"}, {"DonutUpgrade", "coinScore"}};
    for (float stored : {1e6f, 12345678.0f, 1e19f}) {
        for (const auto& s : screens) {
            world.prefs.SetFloat("TotalCoins", stored);
            ASSERT_TRUE(world.LoadSceneNow(s.scene));
            frames(2);
            EXPECT_EQ(text(s.counter), game::CoinText(stored)) << s.scene << " " << stored;
        }
    }
}

}  // namespace
