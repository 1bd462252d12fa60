#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace game::ui {

// The palette the screens share.
inline constexpr engine::Color kInk{0.15f, 0.1f, 0.05f, 1};
inline constexpr engine::Color kLight{1, 1, 1, 1};
inline constexpr engine::Color kCard{0.98f, 0.93f, 0.80f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.55f};
inline constexpr engine::Color kBadge{1, 1, 1, 0.9f};
inline constexpr engine::Color kButton{0.95f, 0.55f, 0.15f, 1};
inline constexpr engine::ScreenRect kFullScreen{640, 400, 1280, 800};

// The building blocks of a screen; each element sits at its canvas rectangle.
engine::GameObject& Element(engine::World& w, const std::string& name, engine::GameObject* parent,
                            engine::ScreenRect rect);
engine::GameObject& Picture(engine::World& w, const std::string& name, engine::GameObject* parent,
                            engine::ScreenRect rect, const std::string& sprite, engine::Color color = kLight);
engine::CompRef<engine::Text> Label(engine::World& w, const std::string& name, engine::GameObject* parent,
                                    engine::ScreenRect rect, const std::string& text, int size = 28,
                                    engine::Color color = kInk);
// A button calling `method` on `target`; a caption, when given, is its child "<name>Label".
engine::GameObject& Press(engine::World& w, const std::string& name, engine::GameObject* parent,
                          engine::ScreenRect rect, const std::string& sprite, engine::ObjRef target,
                          const std::string& method, const std::string& caption, engine::Color color = kButton);
engine::GameObject& Hidden(engine::GameObject& o);
// A popup's card ("panel_card"): a title bar runs across its top, and the bar carries the
// popup's title, placed by TitleOnBar.
engine::GameObject& TitledCard(engine::World& w, const std::string& name, engine::GameObject* parent,
                               engine::ScreenRect rect);
// Where a titled card's title stands: `width` wide, centred on the card's bar.
engine::ScreenRect TitleOnBar(engine::ScreenRect card, float width);
// The camera of a screen made of interface only, which gives the window its background, and
// the event system that takes the screen's taps.
engine::GameObject& ScreenCamera(engine::World& w, engine::Color background);

}  // namespace game::ui
