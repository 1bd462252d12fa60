/*
 * Supplies the parts that several screens are assembled from: the basic setup, buttons, shaded
 * panels, closing animations, the gift panel and the loading panel. Panel is the base of the last
 * two, and Closing produces states meant to be passed to it. The functions keep no state of their
 * own; callers hold on to the returned references.
 */
#include "game/scenes/MenuParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace game::ui {

using engine::GameObject;
using engine::ScreenRect;
using engine::World;

void ScreenBasics(World& w, const std::string& speakerName, const std::string& speakerTag,
                  const std::string& background, engine::Color color) {
    ScreenCamera(w, color);
    GameObject& speaker = w.CreateObject(speakerName);
    speaker.tag = speakerTag;
    speaker.AddComponent<engine::AudioSource>();
    // The background's name serves as both object name and sprite name.
    Picture(w, background, nullptr, kFullScreen, background);
}

GameObject& Action(World& w, const std::string& method, GameObject* parent, ScreenRect rect, engine::ObjRef target,
                   const std::string& caption, const std::string& sprite, engine::Color color) {
    // The method name is passed twice, as the object's name and as the method to call, so renaming
    // the object also changes what it calls.
    return Press(w, method, parent, rect, sprite, target, method, caption, color);
}

GameObject& Panel(World& w, const std::string& name, std::vector<engine::AnimatorState> states) {
    GameObject& o = Picture(w, name, nullptr, kFullScreen, "shade", kShade);
    o.GetComponent<engine::Image>()->raycastTarget = true;
    if (!states.empty()) {
        auto& anim = o.AddComponent<engine::Animator>();
        anim.unscaledTime = true;
        // Has to be read before the next line moves the list away, after which there is no first
        // state to ask.
        anim.defaultState = states.front().name;
        anim.states = std::move(states);
    }
    return Hidden(o);
}

engine::AnimatorState Closing(const std::string& name, const std::string& event, const std::string& rest) {
    // The event time equals the state's length. Closing("ExitPanel_OUT", "Panel_Out",
    // "ExitPanel_IN") lasts 0.25 s, calls Panel_Out at 0.25 s and moves on to ExitPanel_IN.
    return {name, kPanelSeconds, rest, {{kPanelSeconds, event, {}}}};
}

engine::ObjRef GiftPanel(World& w, const std::string& method, engine::ObjRef target) {
    GameObject& gift = Panel(w, "giftPanel");
    constexpr ScreenRect kCardAt{640, 400, 560, 380};
    GameObject& card = TitledCard(w, "giftCard", &gift, kCardAt);
    Label(w, "giftTitle", &card, TitleOnBar(kCardAt, 480), "A gift for you!", 36, kLight);
    Picture(w, "giftIcon", &card, {560, 370, 90, 90}, "menu_gift");
    // Text only: the amount is not passed to the method, so changing it here does not change what
    // is collected.
    Label(w, "giftAmount", &card, {680, 370, 160, 60}, "5000", 40);
    Action(w, method, &card, {640, 490, 220, 80}, target, "Collect");
    return gift.ref();
}

engine::CompRef<engine::Image> LoadingBar(World& w) {
    GameObject& panel = Panel(w, "LoadingPanel");
    panel.GetComponent<engine::Image>()->color = {0.1f, 0.07f, 0.05f, 0.9f};  // the screen being left fades away
    Label(w, "LoadingText", &panel, {640, 340, 600, 70}, "Loading...", 48, kLight);
    Picture(w, "LoadingBarTrack", &panel, {640, 440, 620, 44}, "bar_bg", {0.2f, 0.2f, 0.22f, 0.9f});
    // The bar is 600 by 30 inside a track of 620 by 44, which leaves a rim of 10 at the sides and
    // 7 above and below. It starts empty, and the returned reference is to this image, not to the
    // panel.
    GameObject& bar = Picture(w, "loadingBar", &panel, {640, 440, 600, 30}, "bar", {0.33f, 0.8f, 0.07f, 1});
    bar.GetComponent<engine::Image>()->fillAmount = 0;
    return bar.GetComponentRef<engine::Image>();
}

}  // namespace game::ui
