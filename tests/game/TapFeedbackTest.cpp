/*
 * Checks the short scale pulses and colour flashes that answer a tap in the kitchen. A test starts
 * one of the game controller's routines on a separate station, steps the clock, then reads the
 * target's scale or colour and the guard flag for that kind of pulse. A flag left set would refuse
 * later pulses of its kind.
 */
#include "engine/render/Renderers.h"
#include "game/level_play/TheGameController.h"
#include "support/SceneFixture.h"

using game::TheGameController;

namespace {

// Hosts pulses the way a kitchen station does: on its own component.
class Station : public engine::Behaviour<Station> {};

class TapFeedback : public SceneFixture {
protected:
    void SetUp() override {
        load("BurgerGame");
        gc = findTagged<TheGameController>("GameController");
        engine::GameObject& o = world.CreateObject("Bin");
        o.transform.localScale = {2, 3, 4};
        o.AddComponent<engine::SpriteRenderer>();
        station = &o.AddComponent<Station>();
        bin = o.ref();
    }
    TheGameController* gc = nullptr;
    Station* station = nullptr;
    engine::ObjRef bin;
};

TEST_F(TapFeedback, IngredientPulseSwellsAndReturnsExactlyAndBlocksASecondPulse) {
    station->StartRoutine(gc->animateIngredient(bin));
    EXPECT_TRUE(gc->tempcheck);
    step(0.2);
    // A tenth over the resting scale: 2 becomes 2.2 and 3 becomes 3.3, while z keeps its 4.
    EXPECT_NEAR(bin->transform.localScale.x, 2.2f, 1e-5f);
    EXPECT_NEAR(bin->transform.localScale.y, 3.3f, 1e-5f);
    EXPECT_EQ(bin->transform.localScale.z, 4);

    engine::GameObject& other = world.CreateObject("Plate");
    station->StartRoutine(gc->animateIngredient(other.ref()));  // refused: one pulse of a kind at a time
    station->StartRoutine(gc->animateProduct(other.ref()));     // another kind runs alongside
    EXPECT_TRUE(gc->tempCheck);
    step(0.6);
    EXPECT_EQ(bin->transform.localScale, (engine::Vec3{2, 3, 4}));
    EXPECT_EQ(other.transform.localScale, engine::Vec3::one());
    EXPECT_FALSE(gc->tempcheck);
    EXPECT_FALSE(gc->tempCheck);
}

TEST_F(TapFeedback, ProductPulseRestoresEveryAxisEvenWhenMovedMeanwhile) {
    station->StartRoutine(gc->animateProduct(bin));
    step(0.1);
    // A restore that only undid its own growth would miss this 9; the whole scale saved at the
    // start has to be written back.
    bin->transform.localScale.y = 9;
    step(0.5);
    EXPECT_EQ(bin->transform.localScale, (engine::Vec3{2, 3, 4}));
}

TEST_F(TapFeedback, PanPulseHoldsWhilePausedAndFinishesAfter) {
    station->StartRoutine(gc->animatePan(bin));
    step(0.2);
    world.time.timeScale = 0;
    // The pulse counts scaled time, so two seconds at time scale 0 leave it swollen with its guard
    // held.
    step(2);
    EXPECT_GT(bin->transform.localScale.x, 2.1f);
    EXPECT_TRUE(TheGameController::tempercheck);
    world.time.timeScale = 1;
    step(0.4);
    EXPECT_EQ(bin->transform.localScale, (engine::Vec3{2, 3, 4}));
    EXPECT_FALSE(TheGameController::tempercheck);
}

// The routines run on the station, so they outlive the dish and have to notice that it is gone.
TEST_F(TapFeedback, ATargetDestroyedMidPulseFreesTheGuard) {
    engine::GameObject& dish = world.CreateObject("Dish");
    station->StartRoutine(gc->animateProduct(dish.ref()));
    station->StartRoutine(gc->animatePan(dish.ref()));
    frames(2);
    world.Destroy(&dish);
    frames(2);
    EXPECT_FALSE(gc->tempCheck);
    EXPECT_FALSE(TheGameController::tempercheck);
}

// The second and third flash start while the bin is already grey, so a flash that restored the
// colour it found would leave it grey.
TEST_F(TapFeedback, OverlappingFlashesEndWhite) {
    auto colour = [&] { return bin->GetComponent<engine::SpriteRenderer>()->material.GetColor("_Color"); };
    for (int i = 0; i < 3; ++i) {
        station->StartRoutine(gc->animateIngredientColor(bin));
        frames(1);
    }
    EXPECT_EQ(colour(), (engine::Color{0.7f, 0.7f, 0.7f, 1}));
    step(0.5);
    EXPECT_EQ(colour(), engine::Color::white());
}

}  // namespace
