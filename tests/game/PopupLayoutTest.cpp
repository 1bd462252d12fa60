/*
 * Loads the scene of each popup in a table and checks, by screen rectangles alone, how its title
 * sits on the card. The fixture finds objects by name and gives their rectangles; the test derives
 * the bar from the card's rectangle and compares the title and the first thing below with it.
 */
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/Scenes.h"
#include "support/SceneFixture.h"

namespace {

// Every popup's title stands on its card's title bar, clear of the card's edge, and what
// comes below the title starts below the bar.
class PopupLayout : public SceneFixture {
protected:
    // Takes the first object with the name and does not look at whether it is active, so a closed
    // popup can be measured without opening it.
    const engine::GameObject* any(std::string_view name) const {
        for (const engine::GameObject* o : world.objects())
            if (o->name == name) return o;
        return nullptr;
    }
    // A missing name fails the test without stopping it: the empty rectangle lets the other checks
    // run.
    engine::ScreenRect rect(std::string_view name) const {
        const engine::GameObject* o = any(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<engine::RectTransform>()->rect : engine::ScreenRect{};
    }
};

TEST_F(PopupLayout, TitlesStandOnTheirCardsTitleBars) {
    game::RegisterScenes(world);
    const struct {
        const char* scene;
        const char* card;
        const char* title;
        const char* below;  // the first thing under the title
    } popups[] = {
        {"MainMenu", "SettingCard", "SettingTitle", "SettingMusicButton"},
        {"MainMenu", "ExitCard", "ExitTitle", "ExitPicture"},
        {"MainMenu", "videoAdCard", "videoAdTitle", "videoAdStatus"},
        {"MainMenu", "giftCard", "giftTitle", "giftIcon"},
        {"ShopStage", "UnlockCard", "UnlockTitle", "UnlockLock"},
        {"Upgrade", "LockCard", "LockTitle", "LockIcon"},
        {"Upgrade", "ConfirmCard", "productName_Txt", "BeforeCaption"},
        {"Upgrade", "FullCard", "productNameFullPanel_Txt", "FullCaption"},
        {"Level", "LevelPanelCard", "LevelNumberText", "MainGoalCaption"},
        {"LevelDonut", "BonusGemCard", "BonusGemCardTitle", "BonusGemIcon"},
        {"PizzaLevel", "RateUsCard", "RateUsCardTitle", "RateNow"},
    };
    for (const auto& p : popups) {
        SCOPED_TRACE(std::string(p.scene) + " " + p.title);
        ASSERT_TRUE(world.LoadSceneNow(p.scene));
        const engine::GameObject* card = any(p.card);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetComponent<engine::Image>()->sprite, "panel_card");
        // A rectangle's y is its centre and grows downwards. A card at y 300 with height 400 has
        // its top at 100 and its bar down to 174, so the title may reach 178 and the next thing
        // starts at 174 or lower.
        const engine::ScreenRect c = rect(p.card), t = rect(p.title), b = rect(p.below);
        // The look's bar: from the card's top edge to 0.185 of its height below it.
        const float top = c.y - c.height / 2, barBottom = top + 0.185f * c.height;
        EXPECT_GE(t.y - t.height / 2, top) << "inside the card";
        EXPECT_LE(t.y + t.height / 2, barBottom + 4) << "on the bar";
        EXPECT_GE(b.y - b.height / 2, barBottom) << "clear of the bar";
    }
}

}  // namespace
