/*
 * Builds the pieces that interface screens are put together from. Element creates an object with a
 * canvas rectangle; Picture adds an image to it, Label a text, and Press a picture with a button,
 * so a change in Element reaches them all. A child is given its own place on the canvas, not an
 * offset from its parent.
 */
#include "game/scenes/InterfaceParts.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::ui {

engine::GameObject& Element(engine::World& w, const std::string& name, engine::GameObject* parent,
                            engine::ScreenRect rect) {
    engine::GameObject& o = w.CreateObject(name, parent);
    o.AddComponent<engine::RectTransform>().rect = rect;
    return o;
}

engine::GameObject& Picture(engine::World& w, const std::string& name, engine::GameObject* parent,
                            engine::ScreenRect rect, const std::string& sprite, engine::Color color) {
    engine::GameObject& o = Element(w, name, parent, rect);
    auto& img = o.AddComponent<engine::Image>();
    img.sprite = sprite;
    img.color = color;
    return o;
}

engine::CompRef<engine::Text> Label(engine::World& w, const std::string& name, engine::GameObject* parent,
                                    engine::ScreenRect rect, const std::string& text, int size, engine::Color color) {
    engine::GameObject& o = Element(w, name, parent, rect);
    auto& t = o.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    // Gives the text's handle so that callers can change the words later; the object itself is
    // reached through gameObject().
    return o.GetComponentRef<engine::Text>();
}

engine::GameObject& Press(engine::World& w, const std::string& name, engine::GameObject* parent,
                          engine::ScreenRect rect, const std::string& sprite, engine::ObjRef target,
                          const std::string& method, const std::string& caption, engine::Color color) {
    engine::GameObject& o = Picture(w, name, parent, rect, sprite, color);
    auto& b = o.AddComponent<engine::Button>();
    b.target = target;
    b.method = method;
    // The caption takes the button's own rect, as a child's rect is a canvas place too.
    if (!caption.empty()) Label(w, name + "Label", &o, rect, caption, 26, kLight);
    return o;
}

engine::GameObject& TitledCard(engine::World& w, const std::string& name, engine::GameObject* parent,
                               engine::ScreenRect rect) {
    return Picture(w, name, parent, rect, "panel_card", kCard);
}

engine::ScreenRect TitleOnBar(engine::ScreenRect card, float width) {
    // The look's bar: centred 0.4 of the card's height above its middle, 0.17 of it high.
    const float bar = 0.17f * card.height;
    // y grows downwards, so the minus moves up. A card 420 high at y 380 has a bar of 71.4: the
    // title stands at y 212 and its height stops at 56. A card 300 high has a bar of 51 and a
    // title 45 high.
    return {card.x, card.y - 0.4f * card.height, width, std::min(bar - 6, 56.0f)};
}

// Returns the object so that a part can be built and hidden in one expression.
engine::GameObject& Hidden(engine::GameObject& o) {
    o.SetActive(false);
    return o;
}

// Call it once per screen: each call makes another camera and another event system.
engine::GameObject& ScreenCamera(engine::World& w, engine::Color background) {
    engine::GameObject& cam = w.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.localPosition = {0, 0, -10};
    cam.AddComponent<engine::Camera>().backgroundColor = background;
    w.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    return cam;
}

}  // namespace game::ui
