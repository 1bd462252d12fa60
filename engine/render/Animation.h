#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A single clip played on demand (the passing cars). A clip with a length stops after it;
// one with a path moves its object from `from` to `to` while it plays.
class AnimationPlayer : public Behaviour<AnimationPlayer> {
public:
    std::string clip;
    float length = 0;  // 0: plays until stopped
    bool moves = false;
    Vec3 from, to;
    bool showsRenderer = false;  // the clip switches its object's renderers on while it plays

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }
    void Update() override;
    void Report(nlohmann::json& out) const override;

private:
    void showRenderers(bool on);
    bool playing_ = false;
    float t_ = 0;
    int playCount_ = 0;
};

struct AnimationEvent {
    float time = 0;  // seconds into the state
    std::string method;
    Arg arg;
};

struct AnimatorState {
    std::string name;
    float length = 0;  // 0: stays until a transition leaves it
    std::string next;  // entered when the length has run out (empty: stay)
    std::vector<AnimationEvent> events;
    // The object is on its way out while the state plays (a panel closing): what it holds
    // takes no taps then, and for a moment after the object is hidden (see EventSystem).
    bool closing = false;
};

// Leaves `from` ("" = any state) when the trigger is set, or when the bool has the value.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
};

// Named states with lengths and events that call methods by name on the animator's object,
// bool parameters and triggers. Interface animators run on unscaled time, so panels move
// while the game is frozen.
class Animator : public Behaviour<Animator> {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    bool unscaledTime = false;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void Play(std::string_view state);

    const std::string& currentState() const { return current_; }
    // True while a closing state plays, until its length has run out.
    bool isClosing() const;
    // True when any of its states is a closing one.
    bool closesByAnimation() const;
    float stateTime() const { return static_cast<float>(stateTime_); }
    // Every trigger set so far, in order (tests read it).
    const std::vector<std::string>& firedTriggers() const { return fired_; }
    bool WasFired(std::string_view trigger) const;
    int FiredCount(std::string_view trigger) const;

    void Awake() override;
    void Update() override;
    void Report(nlohmann::json& out) const override;

private:
    const AnimatorState* find(std::string_view name) const;
    void enter(std::string_view state);
    std::map<std::string, bool, std::less<>> bools_;
    std::vector<std::string> pending_;
    std::vector<std::string> fired_;
    std::string current_;
    // Summed in double and compared with a small tolerance, as the world's waits are, so a
    // state of 2 s at 30 frames per second lasts 60 frames, not 61.
    double stateTime_ = 0;
    double eventsUpTo_ = -1;
};

// A particle effect: tests and the window back end read whether and how often it plays.
class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    float duration = 1;
    bool loop = false;  // plays again at the end of each duration until stopped
    // The look each spark wears. Left empty, the one named after the effect's object; a copy
    // made from a template is named "(Clone)" after it, so an effect meant to be copied names
    // its look here.
    std::string sparkLook;
    const std::string& look() const;
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }
    void Update() override;
    void ArtNames(ArtNameSink& out) const override;

private:
    bool playing_ = false;
    float t_ = 0;
    int playCount_ = 0;
};

}  // namespace engine
