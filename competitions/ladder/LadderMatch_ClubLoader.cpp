#include "competitions/ladder/LadderMatch_ClubLoader.h"

#include "ui/buttons/PPMainButton.h"

namespace Quorvela {

void LadderMatch_ClubLoader::OnEnable() {
    // The slide's set-up on wake runs first and sets the real label and action; a button made only now
    // gets the neutral one.
    if (challengeButton && !challengeButton->PlacedPrefab())
        challengeButton->Setup("", [] {});
}

} // namespace Quorvela
