#include "game/progression/LevelTutorial.h"

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneSetters.h"

namespace game {

namespace {

void setChildText(engine::GameObject* holder, int child, const char* text) {
    engine::GameObject* o = holder ? holder->transform.GetChild(child) : nullptr;
    if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->text = text;
}

}  // namespace

void LevelTutorial::References(engine::RefVisitor& v) {
    v(tutDialog);
    v(tutHand);
    v(levelBoosts);
    v(boostTutorial);
    v(boostBtn);
}

void LevelTutorial::Start() {
    const engine::PreferenceStore& prefs = world().prefs;
    const int unlock = pref::Read(prefs, pref::kUnlockLevel);
    if (unlock == 0 && pref::Read(prefs, pref::kFirstTutorial) != pref::kDone)
        StartRoutine(FirstVisitGreeting(kStartDelay));
    else if (unlock > 0 && pref::Read(prefs, pref::kBoostTutorial) != pref::kDone)
        StartRoutine(BoostHint(kStartDelay));
}

void LevelTutorial::say(bool backdrop, const char* title, const char* body) {
    engine::GameObject* dialog = tutDialog.get();
    if (!dialog) return;
    // The words first, then the dialog: a label that types itself out takes them as it shows.
    if (title) {
        engine::GameObject* texts = dialog->transform.GetChild(0);
        setChildText(texts, 0, title);
        setChildText(texts, 1, body);
    }
    dialog->SetActive(true);
    if (auto* image = dialog->GetComponent<engine::Image>()) image->enabled = backdrop;
}

engine::Routine LevelTutorial::FirstVisitGreeting(double delay) {
    if (delay > 0) co_await engine::Wait(delay);
    SetShown(levelBoosts, false);
    say(true, nullptr, nullptr);  // the greeting's first words are the dialog's own
    co_await engine::Wait(4.1);
    SetShown(tutDialog, false);
    co_await engine::Wait(0.33);
    say(false, "Let's Do It!", "Now start your first Burger Shop.");
    SetShown(tutHand, true);
    co_await engine::Wait(3);
    SetShown(tutDialog, false);
    SetShown(tutHand, false);
    pref::Write(world().prefs, pref::kFirstTutorial, pref::kDone);
}

engine::Routine LevelTutorial::BoostHint(double delay) {
    if (delay > 0) co_await engine::Wait(delay);
    say(true, "Do You Know About Boost?", "There are several Boost in the game.\nLet's Check out!");
    co_await engine::Wait(3.3);
    SetShown(tutDialog, false);
    SetShown(boostTutorial, true);
    SetShown(boostBtn, false);
}

}  // namespace game
