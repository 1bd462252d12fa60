#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The pieces the menu screens are laid out from, on the 1280 x 800 interface canvas.
namespace game::ui {

inline constexpr engine::Color kInk{0.15f, 0.1f, 0.05f, 1};
inline constexpr engine::Color kLight{1, 1, 1, 1};
inline constexpr engine::Color kCard{0.98f, 0.93f, 0.80f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.55f};
inline constexpr engine::Color kButton{0.95f, 0.55f, 0.15f, 1};
inline constexpr engine::ScreenRect kFullScreen{640, 400, 1280, 800};
inline constexpr float kPanelSeconds = 0.25f;

// The screen's camera, which the window draws the interface through, and the event system
// that hands the pointer to the interface.
void ScreenBasics(engine::World& w, engine::Color background);

engine::GameObject& Element(engine::World& w, const std::string& name, engine::GameObject* parent,
                            engine::ScreenRect rect);
engine::GameObject& Picture(engine::World& w, const std::string& name, engine::GameObject* parent,
                            engine::ScreenRect rect, const std::string& sprite, engine::Color color = kLight);
engine::CompRef<engine::Text> Label(engine::World& w, const std::string& name, engine::GameObject* parent,
                                    engine::ScreenRect rect, const std::string& text, int size = 28,
                                    engine::Color color = kInk);
// A button named after the method it calls on `target`, with an optional caption.
engine::GameObject& Press(engine::World& w, const std::string& method, engine::GameObject* parent,
                          engine::ScreenRect rect, engine::ObjRef target, const std::string& caption,
                          const std::string& sprite = "button", engine::Color color = kButton);
// A hidden full-screen panel: a shade that keeps the pointer from what lies below, and an
// animator on unscaled time whose states are given (the first is where it starts).
engine::GameObject& Panel(engine::World& w, const std::string& name, std::vector<engine::AnimatorState> states = {});
// The gift panel (hidden): 5000 coins, collected by the button named `method`.
engine::ObjRef GiftPanel(engine::World& w, const std::string& method, engine::ObjRef target);
// The loading panel (hidden) and its bar, whose fill shows the load's progress.
engine::CompRef<engine::Image> LoadingBar(engine::World& w);

}  // namespace game::ui
