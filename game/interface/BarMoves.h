#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/interface/Moves.h"

namespace game {

// The level panel's description: in and out with everything on it.
class LevelSelectionAnimation : public engine::Behaviour<LevelSelectionAnimation> {
public:
    ElementRef desc_panel;

    void Calling_DescPanel();
    void resetDescPanel();
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
};

// The main menu's bars: all in, in their order, or all out.
class MainMenuAnimationController : public engine::Behaviour<MainMenuAnimationController> {
public:
    std::vector<ElementRef> Menu_panels;

    void loadMenu_Bars();
    void ResetMenu_Bars();
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
};

// The boost shop's bar: in and out with everything on it.
class StoreAnimationController : public engine::Behaviour<StoreAnimationController> {
public:
    ElementRef Store_bar;

    void CallStore_Bar();
    void ResetStoreAnim();
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
};

}  // namespace game
