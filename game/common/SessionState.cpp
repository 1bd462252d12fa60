/*
 * Keeps one shared state, created on first use and reset in place, so references to its fields
 * stay valid.
 */
#include "game/common/SessionState.h"

namespace game {

SessionState& Session() {
    static SessionState state;
    return state;
}

void ResetSessionState() { Session() = SessionState{}; }

}  // namespace game
