#pragma once
#include "model/PreMatch.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class CustomSwipe;
class HandEffect;
class MatchField;
class Player;
class PPLeagueLevelBadge;
class PPMainButton;

// The screen before a match (MATCHES_NEXTMATCH_PREMATCH): both clubs with logos, managers and league
// badges, the competition and its stage, the staff's comment, the two formation pitches side by side
// (switched by a swipe or a tap on a team) and the kick-off panel. It takes the "match/get-match" reply
// the redirect page attached, or fetches it once. Kick-off tells the server the own club is prepared
// when that is still needed ("match/set-match-prepped"), then opens the match page.
class PreMatch_Slide : public Slide {
public:
    static constexpr char GET_MATCH_CALL[] = "match/get-match";
    static constexpr char SET_PREPPED_CALL[] = "match/set-match-prepped";
    // Local x of the pitch holder for the home and the away pitch.
    static constexpr float kHomeX = 0;
    static constexpr float kAwayX = -640;

    // --- State ---
    std::int64_t matchIDCached = 0;
    platform::Json matchData;
    std::shared_ptr<PreMatch> preMatchData;
    bool blockPlay = false;
    std::string tournamentButtonType = "0";
    std::string awayTeamBlocking;
    bool amHome = false;
    bool teamIsHome = false;
    bool teamIsAway = false;
    bool showingAway = false;
    bool firstTimeSlide = true;
    bool fieldSpawned = false;
    MatchField* hFieldReference = nullptr;
    MatchField* aFieldReference = nullptr;
    bool isProceedReady = false;
    bool goToMatchButtonPressed = false;
    platform::Weak<HandEffect> tutHand;

    // --- Layout ---
    CustomSwipe* customSwipe = nullptr;
    platform::SceneObject* moveable = nullptr;
    platform::SceneObject* homeFieldHolder = nullptr;
    platform::SceneObject* awayFieldHolder = nullptr;
    platform::Image* homeLogo = nullptr;
    platform::Image* awayLogo = nullptr;
    CustomButton* homeButton = nullptr;
    CustomButton* awayButton = nullptr;
    platform::Text* homeButtonManager = nullptr;
    platform::Text* awayButtonManager = nullptr;
    platform::Image* manager1Icon = nullptr;
    platform::Image* manager2Icon = nullptr;
    PPLeagueLevelBadge* leagueLevelBadgeHome = nullptr;
    PPLeagueLevelBadge* leagueLevelBadgeAway = nullptr;
    CustomButton* tournamentButton = nullptr;
    platform::Text* stageLabel = nullptr;
    platform::SceneObject* personnel = nullptr;
    platform::Text* personnelText = nullptr;
    platform::Text* notYourMatch = nullptr;
    PPMainButton* proceedToMatch = nullptr;
    platform::SceneObject* cantProceed = nullptr;
    platform::Text* waitingForTeam = nullptr;
    platform::SceneObject* proceedIsBlock = nullptr;
    platform::Text* proceedTextBlocked = nullptr;
    platform::SceneObject* tutArrow = nullptr;
    platform::SceneObject* frame = nullptr;
    platform::SceneObject* versusIcon = nullptr;
    platform::SceneObject* groupStage = nullptr;
    platform::SceneObject* character = nullptr;
    platform::SceneObject* textField = nullptr;
    platform::SceneObject* proceedPanel = nullptr;

    std::string GetSlideName() override;

    void UpdatePlayerData(const std::shared_ptr<Player>& player);
    void BeginPrematch();
    void GetData(std::int64_t matchID);
    void OnGetMatchSuccess(const platform::Json& reply);
    void OnData(const platform::Json& reply, std::int64_t matchId);
    void SetSlidePositionAndButtons(const PreMatch& data);
    std::string StageLabelContent(int tournamentType) const;
    bool IsMyTeamPlaying(const PreMatch& data);
    void EntryPosition(const PreMatch& data);
    void EntryAnimation();
    void SpawnField();
    void ActivateFieldItems();
    void SlideOver();
    void SpawnEffectHand();
    void HideEffectHand();
    void HideEffectArrow();
    void GoToTournament();
    void OnDataSuccess(const platform::Json& reply);
    void MoveMoveable(const PreMatch& data);
    void startMovement();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void KickOff(std::int64_t matchId);
    MatchField* MakeField(platform::SceneObject* holder, bool home);

    platform::ScopedSubscription swipeLeft_;
    platform::ScopedSubscription swipeRight_;
    platform::ScopedSubscription cardUpdate_;
    platform::ScopedSubscription cardSold_;
    platform::ScopedSubscription mainMenuOpen_;
};

} // namespace Quorvela
