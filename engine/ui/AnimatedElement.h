#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The side of the screen an element comes in from, and goes back to when it moves out.
enum class MoveFrom { None, Left, Right, Top, Bottom };

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, Back };

// Whether a move takes the element alone or its children along with it. Alone, the element
// still carries what is part of it (a button's caption); only children that are animated
// elements of their own stay for their own moves.
enum class MoveScope { Alone, WithChildren };

// How an element makes its entrance. Scripts change these between moves.
struct EntranceSettings {
    MoveFrom direction = MoveFrom::Left;
    float scale = 1;  // the size it starts from, as a share of its own
    Easing easing = Easing::EaseOut;
    float seconds = 0.4f;
};

// 0 at the start, 1 at the end; Back overshoots a little before it settles.
float Ease(Easing easing, float t);

// An interface element that moves in to its place and out again, on unscaled time, so a
// panel arrives while the game is frozen. Its RectTransform keeps the place it arrives at;
// the move is a displacement laid over it (see PlacedRect), so a move never loses the layout.
class AnimatedElement : public Behaviour<AnimatedElement> {
public:
    enum class Phase { Out, MovingIn, In, MovingOut };

    EntranceSettings entrance;
    // Waits off screen, where its entrance starts, each time it is enabled; otherwise it
    // stands at its place until moved.
    bool startsOut = true;
    // The scope of the last move; the scene sets the one it waits out with.
    MoveScope scope = MoveScope::WithChildren;

    // Plays the entrance toward the element's place, from where it stands now: from its
    // start when out, turning back midway when it was moving out; once in, nothing moves.
    void MoveIn(MoveScope how);
    // Plays the entrance backwards, from where the element stands now.
    void MoveOut(MoveScope how);

    Phase phase() const { return phase_; }
    // 0 out, 1 at its place (beyond 1 while an overshoot passes it).
    float placement() const;
    bool carriesChildren() const { return scope == MoveScope::WithChildren; }

    // The displacement now: an offset in canvas pixels and a scale about the element's centre.
    struct Pose {
        float dx = 0, dy = 0, scale = 1;
    };
    Pose pose() const;

    void OnEnable() override;
    void Update() override;
    void Report(nlohmann::json& out) const override;

private:
    void begin(Phase moving, Phase opposite, Phase done, MoveScope how);
    Phase phase_ = Phase::In;
    double elapsed_ = 0;
};

const char* PhaseName(AnimatedElement::Phase phase);

// Where an element stands on the canvas now: its layout rectangle displaced by its own move,
// by the moves of its ancestors that carry it and by the scroll views it lies in.
ScreenRect PlacedRect(const RectTransform& rect);
// True unless a move has taken the element away from its place (a scroll is no move): only
// then does it take the pointer.
bool AtItsPlace(const RectTransform& rect);

}  // namespace engine
