#pragma once
#include "platform/engine/Component.h"

#include "platform/engine/Json.h"

namespace Quorvela {

class PPMainButton;

// The references of one opponent card of the ladder's layout. The slide fills the cards itself; this
// behaviour only gives the card's button a neutral state until then.
class LadderMatch_ClubLoader : public platform::Component {
public:
    PPMainButton* challengeButton = nullptr;

    // Kept for the layout's calls; the slide fills the card.
    void SetClubData(const platform::Json&) {}

protected:
    void OnEnable() override;
};

} // namespace Quorvela
