#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

// The pages about the boosts that the burger map's boost hint leads to. They open 0.33 s
// after the object first shows, until skipped or finished once.
class TheBoostTutorial : public engine::Behaviour<TheBoostTutorial> {
public:
    engine::ObjRef boostTutorials;  // its children are the pages, in order
    // The map's boost-shop button, which the boost hint put this object in place of: back
    // once the pages end, skipped or read.
    engine::ObjRef boostBtn;

    static constexpr double kPagesDelay = 0.33;

    void Start() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

    // Shows page i and hides page i - 1; a page number outside the pages is ignored.
    void OkButton(int i);
    // Puts the pages and this object away and brings the boost-shop button back.
    void SkipTutorial();
    // Finishes and opens the burger map afresh.
    void EndTutorial();

    engine::Routine ShowPages(double delay);
};

}  // namespace game
