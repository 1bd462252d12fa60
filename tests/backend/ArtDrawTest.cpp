#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/Desktop.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/GameArt.h"
#include "game/common/SessionState.h"
#include "game/progression/TheLevelManager.h"
#include "game/scenes/Scenes.h"

namespace {

// The game's art drawn by the window back end into SDL's offscreen window, over a real scene.
class ArtDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    void SetUp() override {
        engine::sdl::DesktopSettings s;
        s.sound = false;
        s.looks = game::GameLooks();
        std::string error;
        desktop = engine::sdl::Desktop::Open(s, error);
        ASSERT_TRUE(desktop) << error;
        game::RegisterScenes(world);
        world.realClock = false;
    }

    // The mean colour of a square of the frame.
    static std::array<double, 3> mean(const engine::sdl::Frame& f, int cx, int cy, int half) {
        std::array<double, 3> sum{};
        int n = 0;
        for (int y = cy - half; y < cy + half; ++y)
            for (int x = cx - half; x < cx + half; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width) +
                                       static_cast<std::size_t>(x)) * 4;
                for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += f.rgba[i + static_cast<std::size_t>(c)];
                ++n;
            }
        for (double& v : sum) v /= n;
        return sum;
    }
    // How many pixels differ clearly between two squares.
    static int differing(const engine::sdl::Frame& f, int ax, int bx, int cy, int half) {
        int n = 0;
        for (int y = cy - half; y < cy + half; ++y)
            for (int dx = -half; dx < half; ++dx) {
                auto at = [&](int x) { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width) + static_cast<std::size_t>(x)) * 4; };
                const std::size_t a = at(ax + dx), b = at(bx + dx);
                int d = 0;
                for (int c = 0; c < 3; ++c) d += std::abs(f.rgba[a + static_cast<std::size_t>(c)] - f.rgba[b + static_cast<std::size_t>(c)]);
                if (d > 60) ++n;
            }
        return n;
    }

    engine::sdl::Frame draw() {
        EXPECT_TRUE(desktop->PumpEvents(world));
        desktop->Draw(world);
        engine::sdl::Frame f;
        std::string error;
        EXPECT_TRUE(desktop->Capture(f, error)) << error;
        desktop->Present();
        return f;
    }

    engine::World world;
    std::unique_ptr<engine::sdl::Desktop> desktop;
};

}  // namespace

// In each restaurant, two variants of one dish set side by side in the dining room, at the
// size of an order icon, differ in their pixels.
TEST_F(ArtDraw, TwoVariantsOfADishDifferOnScreenInEachRestaurant) {
    const struct {
        const char* scene;
        const char* a;
        const char* b;
    } cases[] = {{"BurgerGame", "burger_tomato", "burger_cheese"},
                 {"BurgerGame", "hotdog", "hotdog_ketchup"},
                 {"DonutGame", "donut_choco_1", "donut_strawberry_1"},
                 {"DonutGame", "shake_vanilla", "shake_fruit"},
                 {"PizzaGame", "pizza_chick_veg_1", "pizza_prawn_veg_1"},
                 {"PizzaGame", "pizza_beef_oliv_1", "pizza_beef_mush_1"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(world.LoadSceneNow(c.scene));
        world.Step(1.0f / 30);
        for (const auto& [name, x] : {std::pair{c.a, -1.0f}, std::pair{c.b, 1.0f}}) {
            auto& o = world.CreateObject(std::string("Variant_") + name);
            o.transform.localPosition = {x, 2.5f, -5};
            o.transform.localScale = {0.8f, 0.8f, 1};
            auto& s = o.AddComponent<engine::SpriteRenderer>();
            s.sprite = name;
            s.sortingLayer = "UI";
            s.sortingOrder = 5000;
        }
        const engine::sdl::Frame f = draw();
        const engine::Camera* cam = engine::Camera::main(world);
        ASSERT_NE(cam, nullptr);
        const engine::Vec3 pa = cam->WorldToScreenPoint({-1, 2.5f, 0}), pb = cam->WorldToScreenPoint({1, 2.5f, 0});
        const int half = static_cast<int>(cam->WorldToScreenPoint({0.4f, 0, 0}).x - cam->WorldToScreenPoint({0, 0, 0}).x);
        EXPECT_GT(differing(f, static_cast<int>(pa.x), static_cast<int>(pb.x), static_cast<int>(pa.y), half), half * half / 10)
            << c.scene << ": " << c.a << " and " << c.b << " look alike";
    }
}

// Every two dishes a customer may order on one level, and the looks one kitchen item takes,
// drawn side by side at the size of the order icons of a seated customer in that restaurant,
// differ clearly in their pixels.
TEST_F(ArtDraw, VariantsDifferAtTheOrderBubblesSize) {
    auto dishes = [](std::vector<std::string> stems, const std::string& levelSuffix) {
        for (std::string& s : stems) s += levelSuffix;
        return stems;
    };
    std::vector<std::string> pizzas;
    for (const char* meat : {"chick", "beef", "prawn", "salami"}) {
        pizzas.push_back(std::string("pizza_") + meat);
        for (const char* veg : {"_veg", "_oliv", "_mush", "_veg_oliv", "_veg_mush", "_oliv_mush", "_veg_oliv_mush"})
            pizzas.push_back(std::string("pizza_") + meat + veg + "_1");
    }
    for (const char* drink : {"cola_cup_1", "juice_orange_1", "soda_lemonade_1"}) pizzas.push_back(drink);
    const struct {
        const char* scene;
        std::vector<std::vector<std::string>> groups;  // every two looks of a group must differ
    } cases[] = {
        {"BurgerGame",
         {{"burger", "burger_tomato", "burger_cheese", "burger_tomato_cheese", "hotdog", "hotdog_ketchup", "cola"},
          {"glass_empty", "cola"}}},
        {"DonutGame",
         {{"donut_fried", "donut_choco_1", "donut_strawberry_1", "donut_choco_dots_bowl1_1",
           "donut_strawberry_dots_bowl1_1", "shake_vanilla", "shake_fruit", "shake_wafer"},
          dishes({"donut_choco_dots_bowl1", "donut_choco_dots_bowl2", "donut_choco_dots_bowl3"}, "_1"),
          dishes({"donut_strawberry_dots_bowl1", "donut_strawberry_dots_bowl2", "donut_strawberry_dots_bowl3"}, "_2"),
          {"glass_empty", "glass_shake", "shake_vanilla_glass"}}},
        {"PizzaGame", {pizzas}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        game::ResetSessionState();
        game::TheLevelManager::_CountdownTime = 120;
        game::TheLevelManager::targetCoins = 100;
        for (const char* key : {"GameTutorial", "DonutGameTutorial", "PizzaGameTutorial"}) world.prefs.SetString(key, "Done");
        ASSERT_TRUE(world.LoadSceneNow(c.scene));
        for (int i = 0; i < 30 * 8; ++i) world.Step(1.0f / 30);
        // the box of an order icon in the bubble of a seated customer
        float box = 0;
        for (const engine::GameObject* o : world.objects()) {
            const engine::GameObject* parent = o->transform.parent();
            if (!parent || parent->name != "CustomerFrame") continue;
            if (const auto* sprite = o->GetComponent<engine::SpriteRenderer>())
                box = std::abs(o->transform.lossyScale().x) * sprite->imageSize;
            else if (o->GetComponent<engine::MeshRenderer>())
                box = std::abs(o->transform.lossyScale().x);
        }
        ASSERT_GT(box, 0) << "no order icon in a bubble";
        const engine::Camera* cam = engine::Camera::main(world);
        ASSERT_NE(cam, nullptr);
        const float pixels = cam->WorldToScreenPoint({box, 0, 0}).x - cam->WorldToScreenPoint({0, 0, 0}).x;
        // the contact sheet shows every look at this size too
        EXPECT_NEAR(pixels, static_cast<float>(game::kOrderIconPixels), game::kOrderIconPixels * 0.25f);

        // every look of the case on a plain sheet, in a grid of cells one and a half icons wide
        std::vector<std::string> looks;
        for (const auto& g : c.groups) looks.insert(looks.end(), g.begin(), g.end());
        const int columns = 10;
        const float cell = box * 1.5f;
        // below the level's top bar, which the interface draws over anything in the world
        const engine::Vec3 origin = cam->ScreenToWorldPoint(2 * pixels, 120 + 2 * pixels);
        auto placeOf = [&](std::size_t i) {
            return engine::Vec3{origin.x + cell * static_cast<float>(i % columns),
                                origin.y - cell * static_cast<float>(i / columns), -5};
        };
        auto& sheet = world.CreateObject("VariantSheet");
        sheet.transform.localPosition = {0, 0, -4};
        sheet.transform.localScale = {100, 100, 1};
        auto& paper = sheet.AddComponent<engine::SpriteRenderer>();
        paper.sprite = "plain";
        paper.sortingLayer = "UI";
        paper.sortingOrder = 4999;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            auto& o = world.CreateObject("Variant_" + looks[i]);
            o.transform.localPosition = placeOf(i);
            o.transform.localScale = {box, box, 1};
            auto& s = o.AddComponent<engine::SpriteRenderer>();
            s.sprite = looks[i];
            s.sortingLayer = "UI";
            s.sortingOrder = 5000;
        }
        const engine::sdl::Frame f = draw();
        // What a glance sees: the icon's box as 8 × 8 blocks of mean colour; two looks differ
        // by the blocks whose colours are clearly apart, so sprinkles moved about a little
        // count for nothing and a badge, a colour or a shape for much.
        constexpr int kBlocks = 8;
        const float blockPixels = pixels / kBlocks;
        auto blocks = [&](std::size_t i) {
            const engine::Vec3 centre = cam->WorldToScreenPoint(placeOf(i));
            std::vector<std::array<double, 3>> out;
            for (int by = 0; by < kBlocks; ++by)
                for (int bx = 0; bx < kBlocks; ++bx) {
                    const float x = centre.x - pixels / 2 + (static_cast<float>(bx) + 0.5f) * blockPixels;
                    const float y = centre.y - pixels / 2 + (static_cast<float>(by) + 0.5f) * blockPixels;
                    out.push_back(mean(f, static_cast<int>(x), static_cast<int>(y),
                                       std::max(1, static_cast<int>(blockPixels / 2))));
                }
            return out;
        };
        auto differ = [&](std::size_t a, std::size_t b) {
            const auto x = blocks(a), y = blocks(b);
            int n = 0;
            for (std::size_t k = 0; k < x.size(); ++k)
                if (std::abs(x[k][0] - y[k][0]) + std::abs(x[k][1] - y[k][1]) + std::abs(x[k][2] - y[k][2]) > 60) ++n;
            return n;
        };
        // a difference a glance catches: more than a few blocks of the 64 (pepper and olive
        // badges, both green, moved 3; sprinkles of two bowl levels in one colour, 4)
        const int clearly = 4;
        std::size_t first = 0;
        for (const auto& g : c.groups) {
            for (std::size_t a = 0; a < g.size(); ++a)
                for (std::size_t b = a + 1; b < g.size(); ++b)
                    EXPECT_GT(differ(first + a, first + b), clearly) << g[a] << " and " << g[b] << " look alike";
            first += g.size();
        }
    }
}

// Every text of the level's panels (pause, won, lost, the continue offers), measured at its
// size, fits inside the card it sits on.
TEST_F(ArtDraw, PanelTextsFitTheirCards) {
    ASSERT_TRUE(world.LoadSceneNow("BurgerGame"));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        engine::sdl::DesktopSettings fonts;
        engine::sdl::Compositor out(renderer);
        engine::sdl::TextRenderer text(out, fonts.regularFont, fonts.boldFont);
        ASSERT_TRUE(text.available());
        int checked = 0;
        for (const engine::GameObject* o : world.objects()) {
            const auto* card = o->GetComponent<engine::Image>();
            if (!card || card->sprite != "panel_card") continue;
            const engine::GameObject* panel = o->transform.parent();
            ASSERT_NE(panel, nullptr) << o->name;
            const engine::ScreenRect c = o->GetComponent<engine::RectTransform>()->rect;
            std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& g) {
                if (const auto* t = g.GetComponent<engine::Text>(); t && !t->text.empty()) {
                    const engine::ScreenRect r = g.GetComponent<engine::RectTransform>()->rect;
                    engine::sdl::TextStyle style;
                    style.bold = true;
                    style.pixels = t->fontSize;
                    const SDL_Point size = text.Measure(t->text, style);
                    // drawn no wider than its own box, which lies inside the card with a margin
                    const float drawn = std::min(static_cast<float>(size.x), r.width);
                    EXPECT_LE(r.x + drawn / 2, c.x + c.width / 2 - 12) << g.name << " \"" << t->text << "\"";
                    EXPECT_GE(r.x - drawn / 2, c.x - c.width / 2 + 12) << g.name << " \"" << t->text << "\"";
                    EXPECT_LE(r.y + static_cast<float>(size.y) / 2, c.y + c.height / 2) << g.name;
                    EXPECT_GE(r.y - static_cast<float>(size.y) / 2, c.y - c.height / 2) << g.name;
                    // and needs little shrinking to fit that box
                    EXPECT_LE(static_cast<float>(size.x), r.width * 1.25f) << g.name << " \"" << t->text << "\"";
                    ++checked;
                }
                for (const engine::ObjRef& child : g.transform.children())
                    if (const engine::GameObject* k = child.get()) walk(*k);
            };
            walk(*panel);
        }
        EXPECT_GE(checked, 15);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
