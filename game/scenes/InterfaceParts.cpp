#include "game/scenes/InterfaceParts.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace game::ui {

using engine::GameObject;
using engine::ScreenRect;
using engine::World;

void ScreenBasics(World& w, engine::Color background) {
    GameObject& cam = w.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<engine::Camera>().backgroundColor = background;
    w.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
}

GameObject& Element(World& w, const std::string& name, GameObject* parent, ScreenRect rect) {
    GameObject& o = w.CreateObject(name, parent);
    o.AddComponent<engine::RectTransform>().rect = rect;
    return o;
}

GameObject& Picture(World& w, const std::string& name, GameObject* parent, ScreenRect rect, const std::string& sprite,
                    engine::Color color) {
    GameObject& o = Element(w, name, parent, rect);
    auto& img = o.AddComponent<engine::Image>();
    img.sprite = sprite;
    img.color = color;
    return o;
}

engine::CompRef<engine::Text> Label(World& w, const std::string& name, GameObject* parent, ScreenRect rect,
                                    const std::string& text, int size, engine::Color color) {
    GameObject& o = Element(w, name, parent, rect);
    auto& t = o.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    return o.GetComponentRef<engine::Text>();
}

GameObject& Press(World& w, const std::string& method, GameObject* parent, ScreenRect rect, engine::ObjRef target,
                  const std::string& caption, const std::string& sprite, engine::Color color) {
    GameObject& o = Picture(w, method, parent, rect, sprite, color);
    auto& b = o.AddComponent<engine::Button>();
    b.target = target;
    b.method = method;
    if (!caption.empty()) Label(w, method + "Label", &o, rect, caption, 30, kLight);
    return o;
}

GameObject& Panel(World& w, const std::string& name, std::vector<engine::AnimatorState> states) {
    GameObject& o = Picture(w, name, nullptr, kFullScreen, "shade", kShade);
    o.GetComponent<engine::Image>()->raycastTarget = true;
    if (!states.empty()) {
        auto& anim = o.AddComponent<engine::Animator>();
        anim.unscaledTime = true;
        anim.defaultState = states.front().name;
        anim.states = std::move(states);
    }
    o.SetActive(false);
    return o;
}

engine::ObjRef GiftPanel(World& w, const std::string& method, engine::ObjRef target) {
    GameObject& gift = Panel(w, "giftPanel");
    GameObject& card = Picture(w, "giftCard", &gift, {640, 400, 560, 380}, "card", kCard);
    Label(w, "giftTitle", &card, {640, 270, 480, 70}, "A gift for you!", 44);
    Picture(w, "giftIcon", &card, {560, 370, 80, 80}, "coin");
    Label(w, "giftAmount", &card, {680, 370, 160, 60}, "5000", 40);
    Press(w, method, &card, {640, 490, 220, 80}, target, "Collect");
    return gift.ref();
}

engine::CompRef<engine::Image> LoadingBar(World& w) {
    GameObject& panel = Panel(w, "LoadingPanel");
    Label(w, "LoadingText", &panel, {640, 340, 600, 70}, "Loading...", 48, kLight);
    Picture(w, "LoadingBarTrack", &panel, {640, 440, 620, 44}, "bar_bg", {0.2f, 0.2f, 0.22f, 0.9f});
    GameObject& bar = Picture(w, "loadingBar", &panel, {640, 440, 600, 30}, "bar", {0.33f, 0.8f, 0.07f, 1});
    auto& fill = *bar.GetComponent<engine::Image>();
    fill.fillAmount = 0;
    return bar.GetComponentRef<engine::Image>();
}

}  // namespace game::ui
