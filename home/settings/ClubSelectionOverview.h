#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace Quorvela {

class Club;
class PPClubLogoFrame;
class PPLeagueLevelBadge;
class PPMainButton;
class PPPlayerCard2D;
class SelectClub_ModalContent;

// One club card of the two-club chooser: the club, its manager, founding date, credits and best players,
// with the button that keeps this account. A card whose account data does not read cannot be chosen.
class ClubSelectionOverview : public platform::Component {
public:
    // Seconds between filling the card and showing its player cards.
    static constexpr float PLAYER_CARDS_DELAY = 0.1f;

    PPClubLogoFrame* logo = nullptr;
    platform::Text* managerName = nullptr;
    platform::Text* clubName = nullptr;
    platform::Text* creationDate = nullptr;
    platform::Text* creditsAmount = nullptr;
    std::vector<PPPlayerCard2D*> bestPlayerCardHolders;
    PPMainButton* selectThisClub = nullptr;
    PPLeagueLevelBadge* leagueLevelBadge = nullptr;

    std::shared_ptr<Club> clubFromData;
    SelectClub_ModalContent* parentModalSlide = nullptr; // the chooser holds this card
    std::string tokenForUser;
    std::int64_t userId = 0;
    platform::Json savedData;

    // Fills the card from one side of "double_clubs"; a missing or malformed key stops the filling there
    // and hides the select button (logged).
    void SetDataForClub(const platform::Json& dataToken, SelectClub_ModalContent* parentSlide,
                        const std::string& token);
    // One player card per holder from "players", by position; a player that is missing or does not
    // read leaves its holder as it was.
    void SetTshirts();
    void ClubSelected();
};

} // namespace Quorvela
