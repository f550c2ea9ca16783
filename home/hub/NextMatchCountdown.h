#pragma once
#include <cstdint>
#include <string>

namespace Quorvela {

// The play state of the hub's next match, as the hub reply's "play_info" gives it.
struct NextMatchPlayState {
    std::string matchType;
    bool playNow = false;
    std::int64_t playIn = 0;
    // -1: no deadline.
    std::int64_t playBefore = 0;
    // -1 when the reply has none; only that matters.
    std::int64_t nextHomeMatch = -1;
};

// The term of the next-match countdown text for the play state: who may kick off and what the countdown
// counts down to, by competition.
const char* NextMatchCountdownTerm(const NextMatchPlayState& state);

// The value the countdown starts from: the deadline when there is one, else the wait, else 0.
std::int64_t NextMatchCountdownStart(const NextMatchPlayState& state);

} // namespace Quorvela
