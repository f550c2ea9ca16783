/*
 * Chooses the countdown's text term and its starting value, both computed from one
 * NextMatchPlayState with no state kept between calls. The term depends on the competition first
 * and then on the play flags, while the starting value ignores the competition.
 */
#include "home/hub/NextMatchCountdown.h"

namespace Quorvela {
namespace {

constexpr char kPlayBefore[] = "Matches/homematch_playbefore_countdown";
constexpr char kReady[] = "Matches/NextMatch/ReadyforKickoff_in";
constexpr char kWaitingForHome[] = "Matches/NextMatch/Waitingfor_HomeTeam_KickOff";
constexpr char kBothCanKickOff[] = "Matches/bothmanagers_cankickoff";
constexpr char kKicksOffIn[] = "Matches/NextMatch/Kicks off in";

} // namespace

const char* NextMatchCountdownTerm(const NextMatchPlayState& s) {
    const bool playableNow = s.playNow && s.playIn == 0;
    if (s.matchType == "c") {
        if (s.playNow)
            return playableNow && s.playBefore >= 1 ? kPlayBefore : kReady;
        return s.playBefore == -1 && s.playIn >= 1 ? kWaitingForHome : kReady;
    }
    if (s.matchType == "l") {
        if (s.playNow) {
            if (playableNow && s.playBefore >= 1)
                return kPlayBefore;
            // With playNow set and playIn at 0, a playBefore of 0 passes neither this test nor the
            // one above and ends at kWaitingForHome.
            if (playableNow && s.playBefore == -1)
                return kBothCanKickOff;
            return kWaitingForHome;
        }
        if (s.playBefore == -1 && s.playIn >= 1 && s.nextHomeMatch != -1)
            return kReady;
        return kWaitingForHome;
    }
    if (s.matchType == "cl")
        return kKicksOffIn;
    return kPlayBefore;
}

std::int64_t NextMatchCountdownStart(const NextMatchPlayState& s) {
    // Testing for more than 0 also skips -1: playBefore -1 with playIn 90 starts at 90.
    if (s.playBefore > 0)
        return s.playBefore;
    if (s.playIn > 0)
        return s.playIn;
    return 0;
}

} // namespace Quorvela
