/*
 * Gives three interface scripts a pair of moves each, one bringing their elements in and one
 * sending them out. Every move goes through the shared MoveIn and MoveOut helpers with the
 * children included, and each pair can also be reached by name through Call. No script remembers
 * whether its elements are in or out, so repeated calls simply pass the request on again.
 */
#include "game/interface/BarMoves.h"

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"

namespace game {

using engine::MoveScope;

void LevelSelectionAnimation::References(engine::RefVisitor& v) { v(desc_panel); }

bool LevelSelectionAnimation::Call(std::string_view method, const engine::Arg& arg) {
    // Call matches these strings, not the C++ names, so a method can be renamed as long as its
    // string stays the same.
    static constexpr engine::Method<LevelSelectionAnimation> kMethods[] = {
        {"Calling_DescPanel", &LevelSelectionAnimation::Calling_DescPanel},
        {"resetDescPanel", &LevelSelectionAnimation::resetDescPanel},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void LevelSelectionAnimation::Calling_DescPanel() { MoveIn(desc_panel, MoveScope::WithChildren); }

void LevelSelectionAnimation::resetDescPanel() { MoveOut(desc_panel, MoveScope::WithChildren); }

void MainMenuAnimationController::References(engine::RefVisitor& v) { v(Menu_panels); }

bool MainMenuAnimationController::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<MainMenuAnimationController> kMethods[] = {
        {"loadMenu_Bars", &MainMenuAnimationController::loadMenu_Bars},
        {"ResetMenu_Bars", &MainMenuAnimationController::ResetMenu_Bars},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void MainMenuAnimationController::loadMenu_Bars() {
    // All moves are requested in one pass with no wait between them, so any stagger has to come
    // from the elements' own settings. An empty reference in the list is skipped by MoveIn and the
    // rest still move.
    for (const ElementRef& e : Menu_panels) MoveIn(e, MoveScope::WithChildren);
}

void MainMenuAnimationController::ResetMenu_Bars() {
    // Runs in the same list order as the way in, not reversed.
    for (const ElementRef& e : Menu_panels) MoveOut(e, MoveScope::WithChildren);
}

void StoreAnimationController::References(engine::RefVisitor& v) { v(Store_bar); }

bool StoreAnimationController::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<StoreAnimationController> kMethods[] = {
        {"CallStore_Bar", &StoreAnimationController::CallStore_Bar},
        {"ResetStoreAnim", &StoreAnimationController::ResetStoreAnim},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void StoreAnimationController::CallStore_Bar() { MoveIn(Store_bar, MoveScope::WithChildren); }

void StoreAnimationController::ResetStoreAnim() { MoveOut(Store_bar, MoveScope::WithChildren); }

}  // namespace game
