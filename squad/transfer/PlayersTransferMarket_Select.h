#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <memory>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MatchPlayer;
class PPMainButton;
class PPPlayerCard2D;
class TacticsField;

// The squad slot picker (PLAYERS_TRANSFER_MARKET_SELECT): the club's line-up on a read-only pitch; the
// tapped player is shown on the card and handed back to the transfer market as its reference.
class PlayersTransferMarket_Select : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "PlayersTransferMarket_Select";
    static constexpr char NEW_PLAYER_PASSED[] = "new_player_passed";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

class PlayersTransferMarket_Select_Slide : public Slide {
public:
    static constexpr char GET_TACTICS_CALL[] = "tactics/get-tactics";

    TacticsField* tacticsField = nullptr;
    PPPlayerCard2D* card = nullptr;
    PPMainButton* confirmButton = nullptr;
    platform::Text* descriptionText = nullptr;
    std::string selectPlayerString;
    std::string explanationString;
    std::shared_ptr<MatchPlayer> playerToCompare;

    std::string GetSlideName() override;
    void OnDataSuccess(const platform::Json& reply);
    void SetComparedPlayer(std::shared_ptr<MatchPlayer> player);
    void Confirm();

protected:
    void OnEnable() override;

private:
    bool fieldReady_ = false;
};

} // namespace Quorvela
