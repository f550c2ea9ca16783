#pragma once
#include "match/page/MatchBarTeam.h"
#include "match/page/PlayerSlideCellData.h"
#include "model/MatchCardType.h"

#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"
#include "platform/ui/RecyclingCellView.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class FavPos;
class MatchController;
class PlayerProfileFrame;

// A row of the players slide: the home and the away player of one position with portrait, short name,
// position badge, battery, personality and the marks of their match; at full time ratings in place of
// the batteries. While the quantum confuser of one side is in play, the other side's badges show wrong
// positions. Rows are reused by the list; a reused row keeps one subscription to each card-effect event.
class Match_PlayersSlide_RowCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 70;
    // The wrong positions of confused rows 1 to 10.
    static constexpr MatchPlayer::FieldPositions kScrambled[10] = {
        MatchPlayer::FieldPositions::OMR, MatchPlayer::FieldPositions::FC, MatchPlayer::FieldPositions::DML,
        MatchPlayer::FieldPositions::MC,  MatchPlayer::FieldPositions::DR, MatchPlayer::FieldPositions::DC,
        MatchPlayer::FieldPositions::FC,  MatchPlayer::FieldPositions::DL, MatchPlayer::FieldPositions::DMC,
        MatchPlayer::FieldPositions::MC};

    static Match_PlayersSlide_RowCellView* Create(platform::SceneObject* parent);

    // One side's parts.
    struct Side {
        PlayerProfileFrame* playerFace = nullptr;
        platform::Text* namePlayer = nullptr;
        FavPos* favPos = nullptr;
        platform::SceneObject* icons = nullptr;
        platform::Text* rating = nullptr;
        ButtonClickBehaviour* buttonComponent = nullptr;
        platform::Image* personality = nullptr;
        platform::Text* personalityLabel = nullptr;
        platform::SceneObject *mom = nullptr, *goal = nullptr, *red = nullptr, *yellow = nullptr,
                              *yellowAndRed = nullptr, *injury = nullptr, *subIn = nullptr, *subOut = nullptr;
        platform::Text* goalCount = nullptr;
        platform::Image* bat = nullptr;
        int numberOfGoals = 0;
        bool scramblePositions = false;
        std::shared_ptr<MatchPlayer> player = std::make_shared<MatchPlayer>();
    };
    Side home;
    Side away;
    platform::SpritePtr personalityBrut, personalityProt;
    platform::SpritePtr batGreen, batYellowGreen, batYellow, batOrange, batRed, batEmpty;
    int cellRowIndex = 0;

    void SetData(const PlayerSlideCellData& data, MatchController* controller);
    void RefreshCellView() override;
    void ResetCell();
    void SetPlayerHome(const std::shared_ptr<MatchPlayer>& player, bool requestPlayerPicture, bool endMatch);
    void SetPlayerAway(const std::shared_ptr<MatchPlayer>& player, bool requestPlayerPicture, bool endMatch);
    void EndOfMatch(MatchController* controller);
    void SetFavoritePosition(bool endmatch, const MatchPlayer& player, FavPos* badge, bool scramblePosition);
    void SetBatteryIndicator(platform::Image* image, const MatchPlayer& player);
    void AddIconHomeTeam(MatchIcon icon) { AddIcon(home, icon); }
    void AddIconAwayTeam(MatchIcon icon) { AddIcon(away, icon); }
    void UpdateGoalCount(int goals, platform::Text* label, const MatchPlayer& player);
    void SetRating(const MatchPlayer& player, platform::Text* label, MatchController* controller);
    void ScramblePlayerList(MatchCardType type, MatchBarTeam owner) {
        AlterPlayerListFavoritePositions(type, owner, true);
    }
    void UnscramblePlayerList(MatchCardType type, MatchBarTeam owner) {
        AlterPlayerListFavoritePositions(type, owner, false);
    }
    void AlterPlayerListFavoritePositions(MatchCardType type, MatchBarTeam owner, bool doScramble);
    void SetMOMHome() { Show(home.mom); }
    void SetMOMAway() { Show(away.mom); }

    // The battery picture of an energy: above 84, 69, 49, 29 and 0.
    const platform::SpritePtr& BatteryOf(double condition) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Show(platform::SceneObject* object, bool shown = true);
    void SetPlayer(Side& side, const std::shared_ptr<MatchPlayer>& player, bool requestPlayerPicture,
                   bool endMatch);
    void AddIcon(Side& side, MatchIcon icon);

    platform::Weak<MatchController> _matchController;
    platform::ScopedSubscription effectStart_;
    platform::ScopedSubscription effectEnd_;
    platform::ScopedSubscription matchEnded_;
};

} // namespace Quorvela
