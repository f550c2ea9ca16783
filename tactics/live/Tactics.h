#pragma once
#include "match/page/LiveOrderForm.h"
#include "model/MatchClub.h"
#include "model/MatchPlayer.h"
#include "tactics/live/LiveTacticsChangeList.h"
#include "tactics/live/LiveTacticsList.h"

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CirclePlayer;
class CustomButton;
class FieldPositionBox;
class MatchController;
class SliderEvents;
class TacticsField;

// The live tactics editor inside the live tactics modal: the own club's line-up on a pitch, the attacking
// style, focus side and mentality, and the pending orders. Every change is made on copies of the match
// players and only recorded; a submit sends all of it in one "match/run-live-orders" request, and the
// match feed brings the effects back. One opening of the modal is one editor: five moves and the
// substitutions the club has left, both kept on the match controller and reset when the modal closes.
// In the scripted tutorial match nothing is sent and only the tutorial's moves are possible.
// Main thread only.
class Tactics : public platform::Component {
public:
    using TacticsChangeType = Quorvela::TacticsChangeType;
    using PlayerPtr = std::shared_ptr<MatchPlayer>;
    using LiveOrder = LiveTacticsList::LiveOrder;

    static constexpr int MOVES_PER_OPENING = 5;
    static constexpr float DIMMED = 0.6f;
    static constexpr float TUTORIAL_DIMMED = 0.7f;
    // A press becomes a drag when held longer than this, within DRAG_STILL_DISTANCE of where it began.
    static constexpr double DRAG_HOLD_SECONDS = 0.3;
    static constexpr float DRAG_STILL_DISTANCE = 20;

    // --- Layout ---
    TacticsField* tacticsField = nullptr;
    LiveTacticsList* liveTacticList = nullptr;
    platform::FadeGroup* liveTacticsCanvas = nullptr;
    SliderEvents* tacticsSlider = nullptr;
    CustomButton* atackingStyle = nullptr;
    CustomButton* focusSide = nullptr;
    platform::FadeGroup* attackingStyleTitle = nullptr;
    platform::FadeGroup* focusSideTitle = nullptr;
    platform::Text* movementsLeftText = nullptr;
    platform::Text* subsLeft = nullptr;
    platform::Text* strength = nullptr;
    platform::FadeGroup* field = nullptr;
    platform::FadeGroup* fieldimg = nullptr;
    platform::FadeGroup* bench = nullptr;
    platform::FadeGroup* sliderBG = nullptr;
    LiveTacticsChangeList* tacticsChangePanel = nullptr;
    CirclePlayer* flyingMan = nullptr;
    platform::SceneObject* strengthHolder = nullptr;

    // --- Working state ---
    std::vector<PlayerPtr> _clonedFieldPlayersList;
    std::shared_ptr<MatchClub::MatchData> _matchData;
    int attackStyleValue = 0;
    int focusSideValue = 0;
    int mentalityValue = 0;
    float currentTeamStrength = 0;
    float teamStrHolder = 0;
    bool ignoreFirstFieldChangeSound = true;
    platform::SceneObject* _draggedObject = nullptr;
    FieldPositionBox* _dragFrom = nullptr;
    double _clickTime = -1;
    bool _mouseDown = false;
    platform::Vec2 _mousePos;
    PlayerPtr _clickPlayerPicked;

    // The own club of the controller's match (home when its id is the session's club, else away).
    static std::shared_ptr<MatchClub> OwnClub(const MatchController& controller);
    // The mentality the tutorial match's minute-24 lesson asks for: 6 when the interview's three answers
    // have "a" second, else 2.
    static int TutorialMentality();
    // The orders of a submit: the listed ones in order, then style, focus and mentality, each only when
    // above 0 and unlike the match's value.
    static std::vector<LiveOrderForm::Order> OrdersOf(const std::vector<LiveOrder>& listData, int attack,
                                                      int focus, int mentality,
                                                      const MatchClub::MatchData* matchData);
    // The line-up strength of the copies on the pitch, each counted by his slot's group.
    static float TeamStrength(const std::vector<PlayerPtr>& players);
    // Whether two pointer positions are close enough for a press to become a drag.
    static bool CheckMousePos(platform::Vec2 a, platform::Vec2 b);

    // Prepares one opening: the copies on the pitch, the budgets and the controls.
    void OnData(const std::vector<PlayerPtr>& players, MatchController* controller);
    void PostSubmitChanges(const std::vector<LiveOrder>& listData, int min);
    void OnLiveChangeSuccess(const platform::Json& data);
    void DeselectPlayer();
    void PopTacticsChangePanel(TacticsChangeType type, const MatchClub::MatchData& matchData);
    void ShowPositions(bool alreadyOnfield);
    void HidePositions();
    MatchController* Controller() const { return _controller.Get(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    // A submitted order is under way: Submit takes no tap until its call ends.
    void SetSubmitUnderWay(bool underWay);
    bool submitUnderWay_ = false;
    bool submitWasInteractable_ = true;
    bool Tutorial() const;
    int TutorialMinute() const;
    void OnFieldChange();
    void OnPlayerChange(const PlayerPtr& moved, const PlayerPtr& displaced);
    void OnPositionClicked(FieldPositionBox* slot);
    void PlayerDropByClickOnField(FieldPositionBox* target);
    // Whether a move of the player onto the target is refused.
    bool TargetRefused(const FieldPositionBox& target, const MatchPlayer& mover) const;
    void OnSubmit(const std::vector<LiveOrder>& orders);
    void OnChooserChange(int value, TacticsChangeType type);
    void OnSliderChange(int value);
    void WriteMovesLeft();
    void WriteSubsLeft();
    void DimTokens(bool benchOnly, bool subbedOutOnly);
    void SetUpTutorial();
    void TutorialSubstitutionDone();
    void EnableSubmit();
    void HideModal();
    // --- Drag ---
    void DragPointer();
    void PickPlayerToDrag(FieldPositionBox* slot);
    void DropPlayerToPosition(platform::SceneObject* hit);
    void PlaceFlyingMan(platform::Vec2 screen);
    void HideFlyingMan();

    platform::Weak<MatchController> _controller;
    platform::Vec2 pointerPos_;
    bool opened_ = false;
};

} // namespace Quorvela
