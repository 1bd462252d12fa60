#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "game/progression/TheLevelManager.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

// The burger walkthrough's highlight slots.
enum Slot { kBunSlot = 0, kPattySlot = 1, kGrillSlot = 2, kPlateSlot = 3, kColaSlot = 4 };

// The burger tutorials' actions on the shared objects; a missing object is skipped so a
// scene without it still plays.
class BurgerTut {
public:
    explicit BurgerTut(TheGameController& gc) : gc_(gc) {}

    void panel(bool on) const { setActive(gc_.tutPanel.get(), on); }
    void guider(bool on) const { setActive(gc_.tutGuider.get(), on); }
    void guiderImage(bool on) const {
        if (engine::GameObject* g = gc_.tutGuider.get())
            if (auto* s = g->GetComponent<engine::SpriteRenderer>()) s->enabled = on;
    }
    void moveGuider(float x, float y) const {
        if (engine::GameObject* g = gc_.tutGuider.get()) g->transform.SetPosition({x, y, 0});
    }
    void text(std::string_view t) const {
        if (engine::TextMesh* m = gc_.TutText.get()) m->text = std::string(t);
    }
    void slot(int i, bool on) const { setActive(slotObject(i), on); }
    void marker(int i, bool on) const {
        engine::GameObject* s = slotObject(i);
        if (s && !s->transform.children().empty()) setActive(s->transform.children().front().get(), on);
    }
    void freeze(bool frozen) const { gc_.world().time.timeScale = frozen ? 0.0f : 1.0f; }
    void gate(int step) const { pref::Write(prefs(), pref::kTutClick, step); }
    void popSound() const {
        if (engine::GameObject* s = gc_.gameSoundController.get())
            if (auto* sound = s->GetComponent<GameSoundController>()) sound->CustomerOrderPopSound();
    }

    engine::PreferenceStore& prefs() const { return gc_.world().prefs; }
    bool is(const pref::StringKey& key, std::string_view value) const { return pref::Read(prefs(), key) == value; }
    // The walkthrough runs on level 1 until it is done.
    bool walkthrough() const { return TheLevelManager::currentLevel == 1 && !is(pref::kGameTutorial, pref::kDone); }
    // The hints lend "TutClick" only once the walkthrough is over: while it runs the gate is
    // the walkthrough's, and a hint's 7 would refuse the tap the walkthrough waits for.
    void hintGate(int step) const {
        if (is(pref::kGameTutorial, pref::kDone)) gate(step);
    }

private:
    static void setActive(engine::GameObject* o, bool on) {
        if (o) o->SetActive(on);
    }
    engine::GameObject* slotObject(int i) const {
        if (i < 0 || static_cast<std::size_t>(i) >= gc_.tutHighlighting.size()) {
            gc_.Log("Tutorial: the scene has no highlight slot " + std::to_string(i));
            return nullptr;
        }
        return gc_.tutHighlighting[static_cast<std::size_t>(i)].get();
    }
    TheGameController& gc_;
};

struct Hint {
    const pref::StringKey& key;
    int slot;
    std::string_view text;
    bool keepSlot;  // the slot stays shown after the hint, with the guider image back on
};

constexpr float kHintGuiderX = 3.15f, kHintGuiderY = 0.68f;

engine::Routine newItemHint(TheGameController& gc, Hint h) {
    const BurgerTut t(gc);
    if (!t.is(h.key, pref::kActive)) co_return;
    co_await engine::Wait(1.7);
    t.hintGate(1);
    t.panel(true);
    t.moveGuider(kHintGuiderX, kHintGuiderY);
    t.text(h.text);
    co_await engine::Wait(1);
    t.guiderImage(false);
    t.slot(h.slot, true);
    co_await engine::Wait(2);
    t.guider(false);
    t.marker(h.slot, true);
    t.popSound();
    pref::Write(t.prefs(), h.key, pref::kDone);
    co_await engine::Wait(3);
    t.hintGate(7);
    if (h.keepSlot) {
        t.guiderImage(true);
        t.panel(false);
    } else {
        t.panel(false);
        t.slot(h.slot, false);
    }
}

}  // namespace

// --- the first-level walkthrough: one burger and one cola, tap by tap

engine::Routine TheGameController::GameTutorial() {
    const BurgerTut t(*this);
    if (!t.walkthrough() || tutTemp != 0) co_return;
    t.gate(1);
    tutTemp = 1;
    // The first customer of a walkthrough that starts again orders the burger again; without
    // this a restarted walkthrough would wait for a burger nobody orders.
    pref::Write(t.prefs(), pref::kBurgerTutorial, pref::kNotDone);
    t.guiderImage(true);
    co_await engine::Wait(1);
    t.panel(true);
    co_await engine::Wait(3);
    t.gate(2);
    t.text("Let's start with\n simple Burger.\n\n   Tap on BUN\n   to continue!");
    t.freeze(true);
    t.guiderImage(false);
    t.slot(kBunSlot, true);
}

engine::Routine TheGameController::GameTutorial01() {
    const BurgerTut t(*this);
    if (!t.walkthrough()) co_return;
    t.freeze(false);
    t.guiderImage(true);
    t.text("\n    Nice Start!");
    t.gate(1);
    t.slot(kBunSlot, false);
    co_await engine::Wait(1);
    t.guiderImage(false);
    t.guider(true);
    t.text("Now cook Patty \n  for your first \n Juicy Burger.\n\nTAP on PATTY!");
    t.gate(3);
    t.freeze(true);
    t.slot(kPattySlot, true);
}

engine::Routine TheGameController::GameTutorial02() {
    const BurgerTut t(*this);
    if (!t.walkthrough()) co_return;
    t.freeze(false);
    t.slot(kPattySlot, false);
    t.guiderImage(true);
    co_await engine::NextFrame();
    t.guiderImage(false);
    t.text("\n  Let's wait till\n    it's sizzling...");
    t.gate(1);
    t.slot(kGrillSlot, true);
    t.marker(kGrillSlot, false);
}

engine::Routine TheGameController::GameTutorial03() {
    const BurgerTut t(*this);
    if (!t.walkthrough()) co_return;
    t.freeze(true);
    co_await engine::NextFrame();  // the game is frozen now
    t.marker(kGrillSlot, true);
    t.text(" Your first Patty \n  is cooked. \n\n  Hurry up don't \n  let it burn!");
    t.gate(4);
}

engine::Routine TheGameController::GameTutorial04() {
    const BurgerTut t(*this);
    if (!t.walkthrough()) co_return;
    t.freeze(false);
    t.slot(kGrillSlot, false);
    t.guiderImage(true);
    co_await engine::NextFrame();
    t.guiderImage(false);
    t.gate(5);
    t.text("Kudos!\n Your first Burger \n  is ready to \n  Serve & Earn!!!");
    t.slot(kPlateSlot, true);
}

engine::Routine TheGameController::GameTutorial05() {
    const BurgerTut t(*this);
    if (!t.walkthrough()) co_return;
    t.slot(kPlateSlot, false);
    t.guider(false);
    t.gate(1);
    co_await engine::Wait(0.7);
    t.gate(6);
    t.slot(kColaSlot, true);
    pref::Write(t.prefs(), pref::kCokeTutorial, pref::kDone);
}

engine::Routine TheGameController::GameTutorial06() {
    const BurgerTut t(*this);
    // The cola machine still answers during the closing texts; a second cola must not start
    // them over.
    if (!t.walkthrough() || tutClosing_) co_return;
    tutClosing_ = true;
    t.guiderImage(true);
    t.slot(kColaSlot, false);
    co_await engine::Wait(2);
    t.guider(true);
    t.text("  One last tip!\n\n   DOUBLE TAP \n to throw item in\n  the Trash Bin.");
    co_await engine::Wait(4);
    t.panel(false);
    co_await engine::Wait(0.5);
    t.panel(true);
    t.text(" Now start your\n journey toward \nthe Flambrix.\n\n  Good Luck!!");
    co_await engine::Wait(4);
    t.panel(false);
    pref::Write(t.prefs(), pref::kGameTutorial, pref::kDone);
    t.gate(7);
}

// --- the burn hint, once, the first time anything burns on a burger grill

engine::Routine TheGameController::GameTutorial07() {
    const BurgerTut t(*this);
    if (t.is(pref::kGameTutorial2, pref::kDone)) co_return;
    t.hintGate(1);
    t.panel(true);
    t.guider(true);
    t.guiderImage(true);
    t.text("Opps.. \n\n Tap the burning\n item to throw in\n the Trash Bin. ");
    co_await engine::Wait(3);
    t.hintGate(7);
    pref::Write(t.prefs(), pref::kGameTutorial2, pref::kDone);
    t.panel(false);
}

// --- new-item hints, started by the fit-out

engine::Routine TheGameController::GameTutorial08() {
    return newItemHint(*this, {pref::kGameTutorial_K, 5, "Some Customers\n prefer Ketchup \n on the HotDog! ", true});
}
engine::Routine TheGameController::GameTutorial09() {
    return newItemHint(*this, {pref::kGameTutorial_T, 6, "Some Customers\n prefer Tomato \n in the Burger! ", true});
}
engine::Routine TheGameController::GameTutorial10() {
    return newItemHint(*this, {pref::kGameTutorial_C, 7, "Some Customers\n prefer Cheese \n in the Burger! ", false});
}
engine::Routine TheGameController::GameTutorial11() {
    return newItemHint(*this, {pref::kGameTutorial_HD, 8, "HotDog is\n added in your \n Menu! ", false});
}

}  // namespace game
