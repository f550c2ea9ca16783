#pragma once
#include "competitions/league/TopPlayersData.h"

#include "platform/ui/RecyclingCellView.h"

#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PPClubLogoFrame;
class PPMainButton;
class PhotoShootRequester;
class PlayerProfileFrame;
class TopPlayers_Slide;

// A recycled row of the top-player ranking: the player's portrait, shirt, name, club, manager and
// amount, or the show-more row that loads the next page. A tap on a player opens the 3D player card.
class TopPlayersCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 75;
    static constexpr float SHOW_MORE_HEIGHT = 110;

    // Builds the row template under parent.
    static TopPlayersCellView* Create(platform::SceneObject* parent);

    TopPlayers_Slide* slideParent = nullptr;
    platform::SceneObject* playerCell = nullptr;
    platform::SceneObject* showMore = nullptr;
    platform::SceneObject* managerIcon = nullptr;
    platform::Text* playerNameLabel = nullptr;
    platform::Text* clubNameLabel = nullptr;
    platform::Text* clubOwnerLabel = nullptr;
    platform::Text* amountLabel = nullptr;
    PPMainButton* showMoreButton = nullptr;
    ButtonClickBehaviour* cellClick = nullptr;
    std::string playerID;
    bool isAShowMoreButton = false;
    PhotoShootRequester* photoForShirt = nullptr;
    PlayerProfileFrame* photoForFace = nullptr;
    TopPlayersData savedData;
    PPClubLogoFrame* clubLogo = nullptr;

    void SetData(const TopPlayersData& row);
    void RefreshCellView() override;
    void SpawnPlayerCard();

protected:
    void Awake() override;
};

} // namespace Quorvela
