/*
 * Walks the player through the boost pages and then gives the boost-shop button its place back.
 * Start checks the stored done mark and opens the first page after a delay, OkButton moves one
 * page on, and SkipTutorial or EndTutorial closes the pages and stores the mark. Until the mark is
 * stored, the pages open again whenever a new object starts.
 */
#include "game/progression/TheBoostTutorial.h"

#include <string>

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"

namespace game {

void TheBoostTutorial::References(engine::RefVisitor& v) {
    v(boostTutorials);
    v(boostBtn);
}

// Start runs once, when the object is first active: the pages' "first becomes active".
void TheBoostTutorial::Start() {
    if (pref::Read(world().prefs, pref::kBoostTutorial) != pref::kDone) StartRoutine(ShowPages(kPagesDelay));
}

engine::Routine TheBoostTutorial::ShowPages(double delay) {
    if (delay > 0) co_await engine::Wait(delay);
    // Looked up after the wait, since the pages may have gone in the meantime.
    engine::GameObject* pages = boostTutorials.get();
    if (!pages) co_return;
    pages->SetActive(true);
    if (engine::GameObject* first = pages->transform.GetChild(0)) first->SetActive(true);
}

void TheBoostTutorial::OkButton(int i) {
    engine::GameObject* pages = boostTutorials.get();
    // Page 0 is opened by ShowPages, and i - 1 must be a page too, so counting starts at 1. With
    // four pages, 1 to 3 are accepted.
    if (!pages || i < 1 || i >= pages->transform.childCount()) {
        Log("Boost tutorial: no page " + std::to_string(i));
        return;
    }
    pages->transform.GetChild(i)->SetActive(true);
    pages->transform.GetChild(i - 1)->SetActive(false);
}

void TheBoostTutorial::SkipTutorial() {
    if (engine::GameObject* pages = boostTutorials.get()) pages->SetActive(false);
    pref::Write(world().prefs, pref::kBoostTutorial, pref::kDone);
    // Left standing, this object would sit where the button was, looking like one.
    if (engine::GameObject* button = boostBtn.get()) {
        // Done only when there is a button to bring back; otherwise this object stays active.
        gameObject().SetActive(false);
        button->SetActive(true);
    }
}

void TheBoostTutorial::EndTutorial() {
    // The done mark is stored before the map loads again, so the fresh map does not reopen the
    // pages.
    SkipTutorial();
    world().LoadScene(InfoOf(Restaurant::Burger).mapScene);
}

bool TheBoostTutorial::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<TheBoostTutorial> kMethods[] = {
        {"OkButton", &TheBoostTutorial::OkButton},
        {"SkipTutorial", &TheBoostTutorial::SkipTutorial},
        {"EndTutorial", &TheBoostTutorial::EndTutorial},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

}  // namespace game
