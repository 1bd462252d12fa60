#include "game/interface/BarMoves.h"

#include "engine/core/RefVisitor.h"

namespace game {

using engine::MoveScope;

void LevelSelectionAnimation::References(engine::RefVisitor& v) { v(desc_panel); }

bool LevelSelectionAnimation::Call(std::string_view method, const engine::Arg&) {
    if (method == "Calling_DescPanel") return Calling_DescPanel(), true;
    if (method == "resetDescPanel") return resetDescPanel(), true;
    return false;
}

void LevelSelectionAnimation::Calling_DescPanel() { MoveIn(desc_panel, MoveScope::WithChildren); }

void LevelSelectionAnimation::resetDescPanel() { MoveOut(desc_panel, MoveScope::WithChildren); }

void MainMenuAnimationController::References(engine::RefVisitor& v) { v(Menu_panels); }

bool MainMenuAnimationController::Call(std::string_view method, const engine::Arg&) {
    if (method == "loadMenu_Bars") return loadMenu_Bars(), true;
    if (method == "ResetMenu_Bars") return ResetMenu_Bars(), true;
    return false;
}

void MainMenuAnimationController::loadMenu_Bars() {
    for (const ElementRef& e : Menu_panels) MoveIn(e, MoveScope::WithChildren);
}

void MainMenuAnimationController::ResetMenu_Bars() {
    for (const ElementRef& e : Menu_panels) MoveOut(e, MoveScope::WithChildren);
}

void StoreAnimationController::References(engine::RefVisitor& v) { v(Store_bar); }

bool StoreAnimationController::Call(std::string_view method, const engine::Arg&) {
    if (method == "CallStore_Bar") return CallStore_Bar(), true;
    if (method == "ResetStoreAnim") return ResetStoreAnim(), true;
    return false;
}

void StoreAnimationController::CallStore_Bar() { MoveIn(Store_bar, MoveScope::WithChildren); }

void StoreAnimationController::ResetStoreAnim() { MoveOut(Store_bar, MoveScope::WithChildren); }

}  // namespace game
