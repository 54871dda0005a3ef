/*
 * Answers the current time in seconds from the first of three sources that applies: an injected
 * function, the system clock, or a count of game time from a fixed start. The choice sits in one
 * shared state, which the facade reset puts back to the game clock with no time away.
 */
#include "dunvarra/common/AwayClock.h"

#include <chrono>
#include <optional>

#include "dunvarra/common/UserData.h"
#include "engine/FacadeReset.h"
#include "engine/Time.h"

namespace Dunvarra::Common::AwayClock {

namespace {
struct State {
    std::function<std::int64_t()> source;
    bool gameClock = true;
    std::int64_t awaySeconds = 0;
    std::optional<std::int64_t> start;  // the game clock's reading at game time 0
};

State& S() {
    static State state;
    return state;
}

const Engine::FacadeReset::Registrar awayClockReset{"AwayClock", Engine::FacadeReset::GameOrder,
                                                    [] { S() = State{}; }};

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

std::int64_t Now() {
    State& state = S();
    if (state.source) return state.source();
    if (!state.gameClock) return SystemNow();
    // The start is kept after this, so later readings only add game time; with no last-seen time
    // and 100 seconds away it is 1800000100.
    if (!state.start) {
        // Fixed at the first reading, once the saves are loaded.
        const std::int64_t seen = UserData::Initialized() ? UserData::LastSeenAtLoad() : 0;
        state.start = (seen > 0 ? seen : GameClockEpoch) + state.awaySeconds;
    }
    return *state.start + static_cast<std::int64_t>(Engine::Time::UnscaledTime());
}

void UseSystemClock() {
    S().gameClock = false;
}

void UseGameClock(std::int64_t awaySeconds) {
    State& state = S();
    state.gameClock = true;
    state.awaySeconds = awaySeconds;
    // The next reading then works out a new start with this time away.
    state.start.reset();
}

void SetSource(std::function<std::int64_t()> source) {
    S().source = std::move(source);
}

}  // namespace Dunvarra::Common::AwayClock
