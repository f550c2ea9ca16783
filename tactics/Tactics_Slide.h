#pragma once
#include "model/MatchPlayer.h"
#include "tactics/TacticsStyle.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CirclePlayer;
class CustomButton;
class EffectTutorialArrow;
class FieldPositionBox;
class SliderEvents;
class TacticsField;
class TacticsPlayerList;
class TacticsPlayerRow;
class Tactics_Sidebar;

// The tactics page's slide: loads the squad and tactics once per visit, puts the line-up on the pitch
// and the others in the list, shows the team strength and celebrates a new best line-up, runs the two
// tactics steps of the new-user tutorial and announces an upcoming final. The manager moves players by a
// long press and drag or by two taps; every move is saved by the pitch.
class Tactics_Slide : public Slide {
public:
    using FieldPositions = MatchPlayer::FieldPositions;
    using PlayerPtr = std::shared_ptr<MatchPlayer>;

    static constexpr char GET_TACTICS_CALL[] = "tactics/get-tactics";
    static constexpr char LAST_BEST_STRENGTH_KEY[] = "lastBestStrength";
    // A press becomes a drag when held longer than this, within DRAG_STILL_DISTANCE of where it began.
    static constexpr double DRAG_HOLD_SECONDS = 0.3;
    static constexpr float DRAG_STILL_DISTANCE = 20;

    // --- State ---
    std::vector<PlayerPtr> _playersList;
    std::shared_ptr<TacticsStyle::Tactics> tactics;
    float currentTeamStrength = 0;
    float teamStrHolder = 0;
    bool ignoreFirstFieldChangeSound = true;
    // Positions of the starters, ascending.
    std::vector<FieldPositions> currentFormation;
    // Ids of every player on the pitch by ascending position: starters, then SUB1 to SUB5.
    std::vector<std::int64_t> currentPLayerLineUp;
    bool isFirstLoad = true;
    bool hasNewPlayerCardShown = false;
    bool strengthLineUpShownOnce = false;
    platform::Weak<EffectTutorialArrow> effect;

    // Placement: the player picked by a tap, the dragged avatar and where the drag began, the pending
    // press.
    PlayerPtr _clickPlayerPicked;
    platform::SceneObject* _draggedObject = nullptr;
    platform::Weak<platform::SceneObject> dragSource;
    double _clickTime = -1;
    bool _mouseDown = false;
    platform::Vec2 _mousePos;

    // --- Layout ---
    TacticsField* tacticsField = nullptr;
    TacticsPlayerList* tacticsList = nullptr;
    ButtonClickBehaviour* tacticsListOverlay = nullptr;
    platform::FadeGroup* tacticsListPlayerCanvas = nullptr;
    SliderEvents* tacticsSlider = nullptr;
    platform::Text* strength = nullptr;
    Tactics_Sidebar* sidebar = nullptr;
    platform::FadeGroup* strengthHolder = nullptr;
    platform::FadeGroup* fieldHolder = nullptr;
    platform::FadeGroup* playerListHolder = nullptr;
    platform::FadeGroup* contentHolder = nullptr;
    platform::FadeGroup* tutorialArrow = nullptr;
    platform::FadeGroup* imageBlocker = nullptr;
    CustomButton* buttonRefreshPreset = nullptr;
    platform::SceneObject* autosetImg = nullptr;
    CirclePlayer* flyingMan = nullptr;

    std::string GetSlideName() override;
    void OnShow() override;

    // Applies a loaded squad and tactics record.
    void OnData(std::vector<PlayerPtr> players, std::shared_ptr<TacticsStyle::Tactics> record);
    // The pitch's field-change handler: list, strength, formation and line-up.
    void OnFieldChange();
    void LineupStrengthModalCheck(int oldStrength, int newStrength);
    void TutorialChangeDone();
    void AutosetImgAnimationIn();
    void AutosetImgAnimationOut();
    void ActivateLastStaffModal();

    // --- Placement ---
    void HidePositions();
    // Shows the slots a picked player may go to, with the centre spacing for placing.
    void ShowPositions(bool alreadyOnfield);
    void SidebarPlayerInfoActivate(const PlayerPtr& player, bool dragged);
    void SidebarDeactivate();
    void PickPlayerToDrag(platform::SceneObject* object);
    void DropPlayerToPosition(platform::SceneObject* hit);
    void PlayerPickedByClick(const PlayerPtr& player);
    void PlayerDropByClickOnField(FieldPositionBox* slot);
    void PlayerRemoveFromFieldByClick(const PlayerPtr& player);
    void DeselectPlayer();

    // The team strength: each starter's sum of the line of his position, added up as a float.
    static float LineUpStrength(const std::vector<PlayerPtr>& players);
    // The tournament term of the finals notice due for a "finals_info" object ("c" before "cl"), marking
    // its one-time flag; none when no notice is due.
    static std::optional<std::string> FinalsNoticeTerm(const platform::Json& finalsInfo);
    // The tactics tutorial (steps 203010 and 203020) has a step to do.
    static bool TacticsTutorialPending();
    // The first placement of a brutality or of a protection player waits (no new-user tutorial running).
    static bool FirstBrutPlacementPending();
    static bool FirstProtPlacementPending();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTacticsReply(const platform::Json& reply);
    void IntroAnimation();
    void ShowFinalsNotice(const platform::Json& finalsInfo);
    void StartTacticsTutorial();
    void ShowArrow(platform::SceneObject* control, float zRotation);
    void HideArrow();
    void OnPlayerUpdated();
    // Placement helpers.
    void DragPointer();
    void ShowAvatar(const PlayerPtr& player, platform::Vec2 screen);
    void PlaceAvatar(platform::Vec2 screen);
    void HideAvatar();
    void MarkFirstPlacement(const PlayerPtr& player);
    void ShowListOverlay(bool shown);
    // The resting state after a tap placement or removal.
    void EndTapPlacement();
    PlayerPtr DraggedPlayer() const;
    static bool IsFieldPlayer(const MatchPlayer& player);

    // Where the pointer is this frame.
    platform::Vec2 pointerPos_;
    // A load is under way; OnShow runs at every page publish, the load only once.
    bool loadRequested_ = false;
    platform::ScopedSubscription cardUpdate_, cardSold_, menuOpen_;
};

} // namespace Quorvela
