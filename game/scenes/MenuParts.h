#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/InterfaceParts.h"

// What the screens between levels share besides the interface's building blocks; the
// level's own interface builds its panels here too.
namespace game::ui {

// How long a panel takes to open or close, on every screen.
inline constexpr float kPanelSeconds = 0.25f;

// What every screen starts with: the camera the window draws the interface through, the
// event system that hands it the pointer, the object tagged `speakerTag` whose audio source
// plays the screen's sounds, and the full-screen background picture (`color` shows around it
// on a window of another shape).
void ScreenBasics(engine::World& w, const std::string& speakerName, const std::string& speakerTag,
                  const std::string& background, engine::Color color);
// A button named after the method it calls on `target`.
engine::GameObject& Action(engine::World& w, const std::string& method, engine::GameObject* parent,
                           engine::ScreenRect rect, engine::ObjRef target, const std::string& caption,
                           const std::string& sprite = "button", engine::Color color = kButton);
// A hidden full-screen panel: a shade that keeps the pointer from what lies below and, when
// states are given, an animator on unscaled time starting in the first of them; the others
// close it (nothing on it is pressed while one plays, nor just after it hides).
engine::GameObject& Panel(engine::World& w, const std::string& name, std::vector<engine::AnimatorState> states = {});
// A closing animation state that calls `event` on its last frame, then rests in `rest`.
engine::AnimatorState Closing(const std::string& name, const std::string& event, const std::string& rest);
// The gift panel (hidden): 5000 coins, collected by the button named `method`.
engine::ObjRef GiftPanel(engine::World& w, const std::string& method, engine::ObjRef target);
// The loading panel (hidden) and its bar, whose fill shows the load's progress.
engine::CompRef<engine::Image> LoadingBar(engine::World& w);

}  // namespace game::ui
