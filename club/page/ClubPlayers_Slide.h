#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class RecyclingListView;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ClubPlayersScrollerController;
class MagicScroll;
class Player;
class PPPlayerCard2D;

// The club page's squad slide: loads "player/get-players" for the club on its first showing, lists the
// squad and shows the best goalkeeper, defender, midfielder and attacker on four cards above the list.
class ClubPlayers_Slide : public Slide {
public:
    static constexpr char GET_PLAYERS_CALL[] = "player/get-players";

    ClubPlayersScrollerController* controller = nullptr;
    platform::SceneObject* descriptionBar = nullptr;
    std::shared_ptr<Player> cardGoalKeeper;
    std::shared_ptr<Player> cardDefence;
    std::shared_ptr<Player> cardMidfield;
    std::shared_ptr<Player> cardAttacker;
    PPPlayerCard2D* placerGoalKeeper = nullptr;
    PPPlayerCard2D* placerDefence = nullptr;
    PPPlayerCard2D* placerMidfield = nullptr;
    PPPlayerCard2D* placerAttacker = nullptr;
    MagicScroll* headerFollower = nullptr;
    MagicScroll* contentFollower = nullptr;
    platform::RecyclingListView* scroller = nullptr;
    platform::SceneObject* playersContent = nullptr;
    platform::SceneObject* maskFix = nullptr;
    platform::FadeGroup* cardHolder = nullptr;
    bool onShowAlreadyRun = false;

    std::string GetSlideName() override;
    void OnShow() override;
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void SpawnPlayerCards();

protected:
    void OnEnable() override;
};

} // namespace Quorvela
