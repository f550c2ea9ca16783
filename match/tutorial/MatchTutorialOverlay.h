#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <string>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class MatchController;
class Tactics;

// The hint layer of the scripted first match: the assistant manager's speech box, a bouncing arrow that
// points at what to tap (over the modal layer while the live tactics editor is open) and the button that
// ends the tutorial match early. The tutorial match controller and the live slide call its moments; the
// live tactics editor calls the parts of minutes 24 and 78 that happen inside it. Positions are in the
// overlay's local units.
class MatchTutorialOverlay : public platform::Component {
public:
    // The end-match button's gap to the screen's right edge once it has slid in.
    static constexpr float END_MATCH_MARGIN = 24;
    // Raised by the tactics pitch when the substitution step's slot is highlighted; while enabled, the
    // overlay moves to its next hint.
    static platform::Event<>& tacticsSubTutorial();

    // --- Layout ---
    platform::SceneObject* StaffBox = nullptr;
    platform::SceneObject* Arrow = nullptr;
    platform::Image* staffImage = nullptr;
    platform::Text* StaffName = nullptr;
    platform::Text* StaffText = nullptr;
    CustomButton* endMatchButton = nullptr;
    platform::SceneObject* endMatchHolder = nullptr;
    platform::SceneObject* endTutTextObj = nullptr;
    // The live slide's tactics button, handed in by the slide: the mentality and substitution lessons'
    // pointer rests on its top edge, wherever the layout puts it.
    platform::Weak<platform::SceneObject> tacticsButton;

    // --- State ---
    platform::Vec3 staffBoxPos{};
    platform::Vec3 arrowPos{};
    platform::Weak<MatchController> _controller;
    std::string playerName;
    float fadeOut = 0.1f;
    float fadeIn = 0.8f;

    void Init(MatchController* controller);
    void Reset();
    void RetreaveArrow();
    void SetTutorialMoment1();
    void SetTutorialMoment5();
    void SetTutorialMoment10();
    void SetTutorialMoment24Part1();
    void SetTutorialMoment24Part2();
    void SetTutorialMoment24Part3();
    void SetTutorialMoment24Part4();
    void SetTutorialMoment78Part1(const std::string& name);
    void SetTutorialMoment78Part2();
    void SetTutorialMoment78Part3();
    void SetTutorialMoment78Part4();
    void PopMatchEnd();
    void SkipConfirmButtonClick();
    void CancelButtonClick();
    // The end button's tap: the confirm modal, the match paused until it goes.
    void EndTutorialClicked();

    // Whether the stored interview answers choose the "a" positions: their second letter is "a"; answers
    // shorter than two letters read as "a".
    static bool SecondAnswerIsA();

    // The overlay, hidden, under the parent.
    static MatchTutorialOverlay* Build(platform::SceneObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ShowBox(const std::string& term);
    void ShowArrow(bool on);
    platform::FadeGroup* ArrowFade() const;
    void FadeArrowIn(float delay);
    // The arrow jumps to a place and turn, then bobs along one axis to `bob` and back every 0.4 s.
    void PlaceArrow(platform::Vec2 at, float rotation, bool alongX, float bob, float delay);
    // The arrow's parent becomes the top of the modal layer (scale 1, last child).
    void ArrowOverModals();
    void PlaceForTacticsButton();
    // The arrow, turned by `turn` (unturned it points down), stands beside the control and bobs its tip
    // into it at `at` (fractions of the control's rect from its lower-left corner), following the control
    // wherever the layout and the modal put it until the arrow is placed otherwise. False without the
    // control: the caller falls back to a fixed place.
    bool PointInto(platform::SceneObject* control, platform::Vec2 at, float turn);
    void FollowPointed();
    // What the live tactics modal shows the lessons: the slider's track, Submit and a slot of the pitch
    // or the bench; null while it is not open.
    static Tactics* LiveEditor();
    static platform::SceneObject* LiveSlider();
    static platform::SceneObject* LiveSubmit();
    static platform::SceneObject* LiveSlot(bool bench);

    platform::ScopedSubscription subTutorial_;
    platform::Weak<platform::SceneObject> pointed_;
    platform::Vec2 pointedAt_{};
    float pointedTurn_ = 0;
    float bobClock_ = 0;
};

} // namespace Quorvela
