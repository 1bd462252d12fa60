#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/backend/sdl/Desktop.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/GameArt.h"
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
