#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Text;
}

namespace Quorvela {

class LadderMatch_Slide;

// Copies the ladder slide's world, region and league-level rank texts onto the rank buttons of the
// layout, with the own club's name. Nothing in the slide calls it; the layout may.
class LadderMatch_RanksLoader : public platform::Component {
public:
    LadderMatch_Slide* parentSlide = nullptr;
    platform::Text* worldRank = nullptr;
    platform::Text* countryRank = nullptr;
    platform::Text* leagueRank = nullptr;
    platform::Text* clubNameLabel = nullptr;

    void SetRanksData();
};

} // namespace Quorvela
