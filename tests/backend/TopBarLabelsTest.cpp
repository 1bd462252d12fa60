#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/backend/sdl/Desktop.h"
#include "engine/backend/sdl/Compositor.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/TheLevelManager.h"
#include "support/SceneFixture.h"
#include "support/ScreenRects.h"

namespace {

// The level's top bar with its longest numbers, its labels measured in the window's own font.
class TopBarLabels : public SceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        const engine::sdl::DesktopSettings fonts;
        out_ = std::make_unique<engine::sdl::Compositor>(renderer_);
        text_ = std::make_unique<engine::sdl::TextRenderer>(*out_, fonts.regularFont, fonts.boldFont);
        ASSERT_TRUE(text_->available());
    }
    void TearDown() override {
        text_.reset();
        out_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    // The label's words as drawn at its size, centred on its rectangle (canvas pixels: the
    // fixture's screen is the canvas).
    Box drawn(const engine::GameObject& label) {
        const auto* t = label.GetComponent<engine::Text>();
        engine::sdl::TextStyle style;
        style.bold = true;
        style.pixels = t->fontSize;
        const SDL_Point size = text_->Measure(t->text, style);
        const Box r = OnScreen(label);
        const float cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        return {cx - static_cast<float>(size.x) / 2, cy - static_cast<float>(size.y) / 2,
                cx + static_cast<float>(size.x) / 2, cy + static_cast<float>(size.y) / 2};
    }
    // The part of a pill right of its icons, where its label goes.
    static Box besideIcons(const engine::GameObject& pill) {
        static const engine::LookBook looks = game::GameLooks();
        Box free = OnScreen(pill);
        const float w = free.width(), h = free.bottom - free.top, cx = (free.left + free.right) / 2;
        const auto look = looks.find(pill.GetComponent<engine::Image>()->sprite);
        if (look != looks.end())
            for (const engine::LookPart& p : look->second.parts)
                if (!p.icon.empty()) free.left = std::max(free.left, cx + p.x * w + std::min(p.w * w, p.h * h) / 2);
        return free;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::sdl::Compositor> out_;
    std::unique_ptr<engine::sdl::TextRenderer> text_;
};

// Every pill of the top bar (the countdown and the customers to come, each rule) holds its
// words whole, right of its icon and centred in the room the icon leaves, with a three-digit
// countdown; the score against a four-digit target fits its own places beside the coin.
TEST_P(TopBarLabels, EveryLabelFitsItsPill) {
    game::TheLevelManager::currentLevel = 25;
    load(GetParam());
    frames(1);
    game::TheMainUISystem& ui = *findTagged<game::TheMainUISystem>("SystemController");
    ui.timer_Txt->text = ui.targetCustomers_Txt->text = "185";
    ui.currentGoals_Txt->text = ui.targetGoals_Txt->text = "1500";

    std::vector<const engine::GameObject*> pills;
    for (const auto& r : ui.levelCondition) pills.push_back(r.get());
    for (const auto& r : ui.subGoals) pills.push_back(r.get());
    for (const engine::GameObject* pill : pills) {
        const engine::GameObject& label = *pill->transform.GetChild(0);
        const Box words = drawn(label), room = besideIcons(*pill);
        SCOPED_TRACE(label.name + " \"" + label.GetComponent<engine::Text>()->text + "\"");
        EXPECT_TRUE(words.inside(OnScreen(label))) << words << " in its own box " << OnScreen(label);
        EXPECT_TRUE(words.inside(room)) << words << " in " << room;
        EXPECT_NEAR((words.left + words.right) / 2, (room.left + room.right) / 2, 4);
    }

    // Beside the coin: current value, slash, target, each whole and apart.
    const Box coin = OnScreen(*ui.mainGoals[0]);
    const Box current = drawn(*ui.currentGoals_Txt.gameObject()), target = drawn(*ui.targetGoals_Txt.gameObject());
    const Box slash = drawn(*world.Find("GoalSlash"));
    EXPECT_TRUE(current.inside(OnScreen(*ui.currentGoals_Txt.gameObject()))) << current;
    EXPECT_TRUE(target.inside(OnScreen(*ui.targetGoals_Txt.gameObject()))) << target;
    const std::pair<Box, Box> neighbours[] = {{coin, current}, {current, slash}, {slash, target}};
    for (const auto& [a, b] : neighbours) EXPECT_FALSE(a.meets(b)) << a << " and " << b;
}

INSTANTIATE_TEST_SUITE_P(EachRestaurant, TopBarLabels, ::testing::Values("BurgerGame", "DonutGame", "PizzaGame"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
