#pragma once
#include "tests/match/MatchTestSupport.h"

#include <string_view>

namespace match_test {

// The live feed's handling from the socket to the match: each line of the input arrives as one text on
// the feed's socket, is sorted and queued by the feed connection and handled by a running live match's
// controller over a few frames. The controller is made and destroyed here; the world lasts.
// Use: the feed-handling fuzzing program and its run over the seeds in the normal build.
void HandleFeedInput(ControllerWorld& world, std::string_view input);

} // namespace match_test
