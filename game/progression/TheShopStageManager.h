#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace game {

// The restaurant selection screen: the burger, donut and pizza restaurants side by side on a
// horizontal scroll view (positions 0, 0.495 and 1), arrows that glide from one to the next,
// the choice at entry of which restaurants show as open, and the unlock panel of a locked one.
class TheShopStageManager : public engine::Behaviour<TheShopStageManager> {
public:
    static constexpr float kDonutPosition = 0.495f;
    // The right glide's first leg stops at the donut restaurant inside this window.
    static constexpr float kMiddleFrom = 0.489f;
    static constexpr float kMiddleTo = 0.5f;
    static constexpr float kGlideSpeed = 0.5f;  // position units per second, per running leg

    static constexpr std::string_view kDonutLockedText = "Complete 10 Burger Levels To Unlock Donut Delight";
    static constexpr std::string_view kPizzaLockedText = "Complete 10 Donut Levels to Unlock Pizza Shop!";

    // --- scene data
    engine::CompRef<engine::ScrollView> scrollView;
    std::array<engine::ObjRef, 2> nextPrev;  // [0] the right (next) arrow, [1] the left (previous)
    engine::ObjRef donutStage, pizzaStage;   // shown: that restaurant is open
    engine::ObjRef unlockPanel;              // its first child's first child holds the message
    engine::ObjRef okButton;
    engine::ObjRef giftPanel;
    engine::CompRef<engine::Image> loadingBar;  // its parent is the loading panel
    engine::AsyncOperation asyncOperation;
    std::string buttonSound = "button";
    engine::CompRef<engine::AudioSource> audioSource;  // of the object tagged "ShopStage"

    // --- the glide (see the .cpp): legs that run, and where the view rests (at the donut
    // restaurant, reached from the left or from the right)
    bool nextBool1 = false, nextBool2 = false, nextBool = false, nextBool3 = false;
    bool prevBool1 = false, prevBool2 = false, prevBool = false, prevBool3 = false;

    // --- life cycle
    void Awake() override;
    void Start() override;
    void Update() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    // --- operations (buttons and the screen itself)
    void BurgerShop();
    void DonutShop();
    void PizzaShop();
    void NextShop();
    void PrevShop();
    void BackButton();
    void UnlockDonut();
    void UnlockPizza();
    void UnlockDonut_OK();
    void UnlockPizza_OK();
    void UnlockDonut_Cancel();
    void GiftPanek_OK();
    void UnLockDonutNow();
    void UnLockPizzaNow();
    engine::Routine LoadingScreen(std::string levelName);

    // The scroll view's horizontal position: 0 burger, 0.495 donut, 1 pizza.
    float scrollPosition() const;
    void SetScrollPosition(float position);

private:
    void clickSound() const;
    void load(std::string levelName);
    void restingArrows() const;
    void rightGlide();
    void leftGlide();
    void arrow(int which, bool on) const;
    void setMessage(std::string_view text) const;
};

}  // namespace game
