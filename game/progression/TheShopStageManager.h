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

    // --- the glide. A press on an arrow starts a leg, which ends at the next restaurant on that
    // side: burger 0, donut kDonutPosition (its window runs from kMiddleFrom to kMiddleTo), pizza 1.
    // Four flags are the legs: Update steps the right glide while nextBool1 or nextBool2 is set,
    // the left glide while prevBool1 or prevBool2 is, and sets the resting arrows while none is. The
    // other four, set in pairs, mark where the view rests; nothing in the game reads them (a press
    // picks its leg by where the view is, as an entry case or a drag may leave them stale), only
    // the report and the tests do.
    //
    // flag        true while                       set by                         cleared by
    // nextBool1   the leg right to the donut runs  NextShop, left of the window   the leg's end; reaching 1; PrevShop;
    //                                                                             entry cases A and C; UnLockDonutNow
    // nextBool2   the leg right to the pizza runs  NextShop, in the window or     reaching 1; PrevShop; entry case C
    //                                              right of it
    // prevBool1   the leg left to the donut runs   PrevShop, right of the window  the leg's end; reaching 0; NextShop
    // prevBool2   the leg left to the burger runs  PrevShop, in the window or     reaching 0; NextShop
    //                                              left of it
    // nextBool,   resting at the donut, come from  nextBool1's end; entry case    either press; reaching 1; entry
    //  prevBool3  the left (or entered there)      A; UnLockDonutNow; entry       case C; entry resting elsewhere
    //                                              resting in the window
    // nextBool3,  resting at the donut, come from  prevBool1's end                either press; reaching 0; entry
    //  prevBool   the right
    bool nextBool1 = false, nextBool2 = false, nextBool = false, nextBool3 = false;
    bool prevBool1 = false, prevBool2 = false, prevBool = false, prevBool3 = false;

    // --- life cycle
    void Awake() override;
    void Start() override;
    void Update() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;
    void ArtNames(engine::ArtNameSink& out) const override;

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
