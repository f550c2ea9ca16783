#pragma once

namespace Quorvela {

// Marks the slides that other parts must tell apart; every other slide is EMPTY_IGNORE.
enum class SlideState : int {
    EMPTY_IGNORE = 0,
    CLUB_OWN = 1,
    CLUB_HISTORY = 2,
    CLUB_PLAYERS = 3,
    CLUB_FIXTURES = 4,
    CLUB_STAFF = 5,
};

} // namespace Quorvela
