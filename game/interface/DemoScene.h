#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/interface/Moves.h"

namespace game {

// A showcase's buttons, each naming its panel: "LevelComplete" shows that panel and has its
// components run their creation step again; "objective" and "gift" show theirs.
class DemoSceneAnimations : public engine::Behaviour<DemoSceneAnimations> {
public:
    engine::ObjRef LevelComplete, objective, gift;

    void OnButtonClick(const std::string& doAction);
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
};

// A showcase's bars: "left" and "right" swap the side bars, "down" and "closeSetting" open and
// close the settings bar, "up" brings the menu bar in; every bar moves with its children.
class DemoSceneScript : public engine::Behaviour<DemoSceneScript> {
public:
    ElementRef leftbar, rightbar, settingBar, menuBar;

    void OnButtonClick(const std::string& doAction);
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
};

}  // namespace game
