#include "game/interface/Typewriter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The bytes of the letter that starts with this byte: a letter of several bytes is typed whole,
// so the label never holds half a letter.
std::size_t letterBytes(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

void typewriter::References(engine::RefVisitor& v) { v(txt); }

bool typewriter::typing() const { return typing_ != 0 && world().IsRoutineRunning(typing_); }

void typewriter::OnEnable() {
    txt = gameObject().GetComponentRef<engine::Text>();
    if (!txt) return;  // no label of its own: nothing to type
    story = txt->text;
    txt->text.clear();
    typing_ = StartRoutine(PlayText());
}

// On unscaled time, as the interface is: a greeting types on over a frozen game.
engine::Routine typewriter::PlayText() {
    for (std::size_t i = 0; i < story.size();) {
        const std::size_t n = std::min(letterBytes(static_cast<unsigned char>(story[i])), story.size() - i);
        if (!txt) co_return;
        txt->text += story.substr(i, n);
        i += n;
        co_await engine::WaitRealtime(kLetterSeconds);
    }
}

void typewriter::Report(nlohmann::json& out) const { out["typing"] = typing(); }

}  // namespace game
