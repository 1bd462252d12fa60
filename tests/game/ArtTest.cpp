#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/backend/headless/Driver.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "game/art/GameArt.h"
#include "game/common/SessionState.h"
#include "game/progression/TheLevelManager.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/Scenes.h"

namespace {

// Every scene the game registers, built, and a few seconds of play in each, so looks that
// scenes switch to as they run are seen too.
game::SceneArtNames namesOfEveryScene(std::vector<std::string>& scenes) {
    game::SceneArtNames names;
    engine::World w;
    w.realClock = false;
    w.random.Seed(7);
    game::RegisterScenes(w);
    scenes = w.sceneNames();
    for (const std::string& scene : scenes) {
        EXPECT_TRUE(w.LoadSceneNow(scene)) << scene;
        game::CollectSceneArt(w, names);
        for (int frame = 0; frame < 30 * 20; ++frame) {
            w.Step(1.0f / 30);
            if (frame % 30 == 0) game::CollectSceneArt(w, names);
            for (const engine::SoundCue& c : w.soundCues)
                if (!c.clip.empty()) names.clips.insert(c.clip);
        }
    }
    return names;
}

// What shows only once something has burnt: in each restaurant a kitchen with its tutorials
// done, its bins tapped, and left until the food burns. Returns how many smoke copies played.
int namesOfBurns(game::SceneArtNames& names) {
    const struct {
        const char* scene;
        int level;
        std::vector<std::string> done;
        std::vector<std::string> taps;
    } burns[] = {
        {"BurgerGame", 4, {"GameTutorial", "GameTutorial_HD"}, {"Ingredient_Kebab", "Ingredient_Sausage"}},
        {"DonutGame", 1, {"DonutGameTutorial"}, {"Ingredient_Donut"}},
        {"PizzaGame", 1, {"PizzaGameTutorial"}, {"Ingredient_Sauce", "Ingredient_PCheese", "Pan"}},
    };
    int smokes = 0;
    for (const auto& b : burns) {
        SCOPED_TRACE(b.scene);
        game::ResetSessionState();
        engine::World w;
        w.realClock = false;
        w.random.Seed(7);
        game::RegisterScenes(w);
        for (const std::string& key : b.done) w.prefs.SetString(key, "Done");
        w.prefs.SetInt("P_TutClicki", 2);  // the pan bakes
        game::TheLevelManager::currentLevel = b.level;
        game::TheLevelManager::_subGoals_ID = 0;
        game::TheLevelManager::targetCoins = 100;
        game::TheLevelManager::_CountdownTime = 120;
        EXPECT_TRUE(w.LoadSceneNow(b.scene));
        w.Step(1.0f / 30);
        for (const std::string& tap : b.taps) {
            EXPECT_TRUE(engine::QueueTap(w, tap)) << tap;
            for (int frame = 0; frame < 10; ++frame) w.Step(1.0f / 30);  // past the pan's double-tap wait
        }
        std::set<const engine::ParticleSystem*> seen;
        for (int frame = 0; frame < 30 * 20; ++frame) {
            w.Step(1.0f / 30);
            if (frame % 15 != 0) continue;
            game::CollectSceneArt(w, names);
            for (const engine::GameObject* o : w.objects())
                if (const auto* fx = o->GetComponent<engine::ParticleSystem>();
                    fx && fx->isPlaying() && o->name == "BurnSmoke(Clone)")
                    seen.insert(fx);
        }
        EXPECT_FALSE(seen.empty()) << "nothing burnt";
        smokes += static_cast<int>(seen.size());
    }
    game::ResetSessionState();
    return smokes;
}

}  // namespace

// No look is ever guessed from a sprite's name: each one the scenes can show, while they are
// built and while they are played, is in the art.
TEST(GameArt, EverySpriteAndClipOfEveryRegisteredSceneHasItsOwnLookAndSound) {
    std::vector<std::string> scenes;
    game::SceneArtNames names = namesOfEveryScene(scenes);
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_GE(namesOfBurns(names), 4);  // a patty, a sausage, a donut and a pizza
    ASSERT_GT(names.sprites.size(), 100u);
    const engine::LookBook looks = game::GameLooks();
    const engine::ToneBook tones = game::GameTones();
    for (const std::string& s : names.sprites) EXPECT_TRUE(looks.contains(s)) << "no look for sprite \"" << s << "\"";
    for (const std::string& c : names.clips) EXPECT_TRUE(tones.contains(c)) << "no sound for clip \"" << c << "\"";
}

// Variants a customer must tell apart never share a look.
TEST(GameArt, DishVariantsDiffer) {
    const engine::LookBook looks = game::GameLooks();
    auto same = [&](const char* a, const char* b) {
        const auto& x = looks.at(a).parts;
        const auto& y = looks.at(b).parts;
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].icon != y[i].icon || x[i].text != y[i].text || x[i].shape != y[i].shape ||
                x[i].color != y[i].color || x[i].x != y[i].x || x[i].y != y[i].y || x[i].w != y[i].w)
                return false;
        return true;
    };
    const std::pair<const char*, const char*> pairs[] = {
        {"burger", "burger_tomato"},          {"burger_tomato", "burger_cheese"},
        {"burger_cheese", "burger_tomato_cheese"}, {"hotdog", "hotdog_ketchup"},
        {"patty_raw", "patty_cooked"},        {"patty_cooked", "patty_burnt"},
        {"donut_raw", "donut_fried"},         {"donut_fried", "donut_strawberry_1"},
        {"donut_choco_1", "donut_strawberry_1"}, {"donut_choco_1", "donut_choco_dots_bowl1_1"},
        {"donut_choco_1", "donut_choco_2"},   {"shake_vanilla", "shake_fruit"},
        {"shake_fruit", "shake_wafer"},       {"shake_vanilla_glass", "shake_vanilla"},
        {"pizza_dough", "pizza_base_red"},    {"pizza_base_red", "pizza_margherita"},
        {"pizza_chick", "pizza_prawn"},       {"pizza_prawn", "pizza_salami"},
        {"pizza_chick_veg_1", "pizza_chick_oliv_1"}, {"pizza_chick_veg_1", "pizza_chick_veg_2"},
        {"cola_cup_1", "juice_orange_1"},     {"juice_orange_1", "soda_lemonade_1"},
        {"oven_stone_1", "oven_stone_1_baked"}, {"oven_stone_1_baked", "oven_stone_1_burnt"},
    };
    for (const auto& [a, b] : pairs) EXPECT_FALSE(same(a, b)) << a << " and " << b << " look alike";
}
