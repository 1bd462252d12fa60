/*
 * Advances three kinds of timed component from their Update calls: a clip that can slide its
 * object along a line, a state machine with timed events, and an effect that counts its plays. The
 * state machine's setters only record bools and triggers; Update takes at most one transition,
 * adds the frame's time, calls the events passed and then follows the state's successor. Each Play
 * restarts its clock at zero, even when something is already playing.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/World.h"
#include "engine/render/Renderers.h"

namespace engine {

namespace {
// Float frame times sum a hair short of round numbers (see World.cpp).
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void AnimationPlayer::showRenderers(bool on) {
    if (!showsRenderer) return;
    if (auto* m = gameObject().GetComponent<MeshRenderer>()) m->SetEnabled(on);
    if (auto* s = gameObject().GetComponent<SpriteRenderer>()) s->SetEnabled(on);
}

void AnimationPlayer::Play() {
    playing_ = true;
    t_ = 0;
    ++playCount_;
    if (moves) transform().localPosition = from;
    showRenderers(true);
}

void AnimationPlayer::Update() {
    if (!playing_) return;
    t_ += world().time.deltaTime;
    if (moves && length > 0) {
        // The cap keeps a long last frame from carrying the object past `to`: length 2 with t_ at
        // 2.1 gives 1, not 1.05.
        const float k = std::min(t_ / length, 1.0f);
        transform().localPosition = from + (to - from) * k;
    }
    if (length > 0 && t_ >= length) {
        playing_ = false;
        showRenderers(false);
    }
}

void AnimationPlayer::Report(nlohmann::json& out) const {
    out["isPlaying"] = playing_;
    out["playCount"] = playCount_;
}

const AnimatorState* Animator::find(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::enter(std::string_view state) {
    current_ = std::string(state);
    stateTime_ = 0;
    // -1 lies before time 0, so an event at 0 still passes the strict `e.time > from` test in the
    // first Update after entry.
    eventsUpTo_ = -1;
}

void Animator::Awake() {
    // A state chosen through Play before this runs is kept.
    if (current_.empty()) enter(defaultState);
}

void Animator::SetBool(std::string_view name, bool value) { bools_.insert_or_assign(std::string(name), value); }

bool Animator::GetBool(std::string_view name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(std::string_view name) {
    // fired_ keeps repeats as a history, while pending_ holds a name once: two sets before an
    // Update allow one transition but count as two.
    fired_.emplace_back(name);
    if (std::find(pending_.begin(), pending_.end(), name) == pending_.end()) pending_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), name), pending_.end());
}

void Animator::Play(std::string_view state) { enter(state); }

bool Animator::isClosing() const {
    const AnimatorState* s = find(current_);
    // A closing state without a length counts as closing for as long as it is current.
    return s && s->closing && (s->length <= 0 || stateTime_ < s->length - kTimeEpsilon);
}

bool Animator::closesByAnimation() const {
    return std::any_of(states.begin(), states.end(), [](const AnimatorState& s) { return s.closing; });
}

bool Animator::WasFired(std::string_view trigger) const {
    return std::find(fired_.begin(), fired_.end(), trigger) != fired_.end();
}

int Animator::FiredCount(std::string_view trigger) const {
    return static_cast<int>(std::count(fired_.begin(), fired_.end(), trigger));
}

void Animator::Update() {
    // Transitions first: a set trigger is consumed by the first transition that takes it.
    for (const auto& tr : transitions) {
        if (!tr.from.empty() && tr.from != current_) continue;
        if (!tr.trigger.empty()) {
            const auto it = std::find(pending_.begin(), pending_.end(), tr.trigger);
            if (it == pending_.end()) continue;
            pending_.erase(it);
        } else if (!tr.boolName.empty()) {
            // A bool keeps its value after the transition, so without the `tr.to == current_` test
            // the state would be entered again every frame and its clock would never advance. A
            // trigger is used up, so it may restart the current state.
            if (GetBool(tr.boolName) != tr.boolValue || tr.to == current_) continue;
        } else {
            continue;
        }
        enter(tr.to);
        break;
    }
    const World& w = world();
    stateTime_ += unscaledTime ? w.time.unscaledDeltaTime : w.time.deltaTime;
    const AnimatorState* st = find(current_);
    if (!st) return;
    const std::string stateName = st->name;
    const std::vector<AnimationEvent> events = st->events;  // a handler may change the states
    const double reached = stateTime_ + kTimeEpsilon;
    // Events placed beyond the length are not called: with length 1 and 1.02 reached, one at 1.01
    // is left out.
    const double upTo = st->length > 0 ? std::min(reached, static_cast<double>(st->length)) : reached;
    const double from = eventsUpTo_;
    // Stored before the handlers run, because a handler that calls Play resets it to -1 for the
    // new state and a later write would undo that.
    eventsUpTo_ = upTo;
    for (const auto& e : events)
        if (e.time > from && e.time <= upTo) {
            world().CallMethod(gameObject(), e.method, e.arg);
            if (current_ != stateName) return;
        }
    // Time beyond the length is dropped, since enter starts the next state at zero.
    if (st->length > 0 && reached >= st->length && !st->next.empty()) enter(st->next);
}

void Animator::Report(nlohmann::json& out) const {
    out["animatorState"] = current_;
    out["triggers"] = fired_;
}

void ParticleSystem::ArtNames(ArtNameSink& out) const { out.Sprite(look()); }

void ParticleSystem::Play() {
    playing_ = true;
    t_ = 0;
    ++playCount_;
}

const std::string& ParticleSystem::look() const { return sparkLook.empty() ? gameObject().name : sparkLook; }

void ParticleSystem::Update() {
    if (!playing_) return;
    t_ += world().time.deltaTime;
    if (t_ < duration) return;
    // A loop restarts without raising playCount_.
    if (loop) t_ = 0;
    else playing_ = false;
}

}  // namespace engine
