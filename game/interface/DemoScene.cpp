/*
 * Turns button clicks into panel and bar moves, with one OnButtonClick per script that picks its
 * branch by comparing the action string. The comparison is exact and case-sensitive, and a string
 * that matches no branch does nothing. Neither script keeps state between clicks.
 */
#include "game/interface/DemoScene.h"

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"

namespace game {

using engine::MoveScope;

void DemoSceneAnimations::References(engine::RefVisitor& v) { v(LevelComplete), v(objective), v(gift); }

bool DemoSceneAnimations::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<DemoSceneAnimations> kMethods[] = {
        {"OnButtonClick", &DemoSceneAnimations::OnButtonClick},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void DemoSceneAnimations::OnButtonClick(const std::string& doAction) {
    if (doAction == "LevelComplete") {
        engine::GameObject* panel = LevelComplete.get();
        // Tested here because the panel is used directly below, while the other two branches leave
        // the empty case to Show.
        if (!panel) return;
        panel->SetActive(true);
        // Sent after SetActive, so the panel is already switched on when its components receive
        // the message.
        world().SendMessage(*panel, "Start");  // whoever answers; nobody needs to
    } else if (doAction == "objective") {
        Show(objective);
    } else if (doAction == "gift") {
        Show(gift);
    }
}

void DemoSceneScript::References(engine::RefVisitor& v) { v(leftbar), v(rightbar), v(settingBar), v(menuBar); }

bool DemoSceneScript::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<DemoSceneScript> kMethods[] = {
        {"OnButtonClick", &DemoSceneScript::OnButtonClick},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void DemoSceneScript::OnButtonClick(const std::string& doAction) {
    constexpr MoveScope all = MoveScope::WithChildren;
    if (doAction == "left") {
        // Both side bars are told to move on every click, whichever is showing, so the swap needs
        // no record of the current side.
        MoveIn(leftbar, all);
        MoveOut(rightbar, all);
    } else if (doAction == "right") {
        MoveIn(rightbar, all);
        MoveOut(leftbar, all);
    } else if (doAction == "down") {
        MoveIn(settingBar, all);
    } else if (doAction == "closeSetting") {
        MoveOut(settingBar, all);
    } else if (doAction == "up") {
        MoveIn(menuBar, all);
    }
}

}  // namespace game
