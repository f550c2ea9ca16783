/*
 * Leads the player through the tutorial match with a staff box for the text and one arrow shared
 * by all steps. A step aims the arrow at a live control, which LateUpdate then follows, or falls
 * back to fixed coordinates when that control can't be found. Init comes before the steps, since
 * it takes the controller and the home positions that Reset restores. Steps inside the tactics
 * modal lift the arrow onto the modal layer, and RetreaveArrow brings it back. Ending early runs
 * through a confirm modal whose hide callback resumes the match and, if confirmed, ends it shortly
 * after.
 */
#include "match/tutorial/MatchTutorialOverlay.h"

#include "core/Extensions.h"
#include "core/StaffType.h"
#include "match/controller/MatchController.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "session/config/StaffConfig.h"
#include "tactics/live/LiveTacticsList.h"
#include "tactics/live/LiveTactics_Modal.h"
#include "tactics/live/Tactics.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/SliderEvents.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/displays/FadeTween.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/modals/ModalManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvela {

namespace {
using platform::Ease;
using platform::LoopType;
using platform::SceneObject;
using platform::Tweens;

constexpr float kBoxX = -640;
// The time for one way. A full bob there and back takes 0.8 seconds, both in the looping tweens
// and in FollowPointed.
constexpr float kBobSeconds = 0.4f;
// The pointer is a disc this far across; its tip is the edge it points with.
constexpr float kArrowRadius = 45;
// Between these depths inside the control's edge the tip bobs, so it touches the control throughout
// and stays in sight beside it.
constexpr float kTipShallow = 6;
constexpr float kTipDeep = 26;
// Turns of the pointer (unturned it points down).
constexpr float kPointDown = 0;
constexpr float kPointUp = 180;
// Turns run counterclockwise: a quarter turn from down points right, which FollowPointed computes
// as (sin 90, -cos 90) = (1, 0).
constexpr float kPointRight = 90;
// The same text as PostMatch_Modal::TUTORIAL_MATCH_SKIPPED_AT. Changing one alone would leave the
// two naming different settings.
constexpr char kSkippedAt[] = "TUTORIAL_MATCH_SKIPPED_AT";

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// Marks only a step that is still open, so a step the player really finished is not marked a
// second time.
void MarkOpen(TutorialState state) {
    if (TutorialManager::IsNotComplete(state))
        TutorialManager::MarkComplete(state);
}
} // namespace

// One event for the whole program, created on the first call. Senders need no pointer to the
// overlay, and the enabled overlay answers with the third substitution step.
platform::Event<>& MatchTutorialOverlay::tacticsSubTutorial() {
    static platform::Event<> event;
    return event;
}

bool MatchTutorialOverlay::SecondAnswerIsA() {
    const std::string answers = DataManager::Instance().InterviewAnswers();
    // The length test comes first and guards the index. Fewer than two answers count as 'a': ""
    // and "ba" give true, "ab" gives false.
    return answers.size() < 2 || answers[1] == 'a';
}

void MatchTutorialOverlay::OnEnable() {
    subTutorial_ = tacticsSubTutorial().Subscribe(
        platform::OwnedCallback<>(WeakThis<MatchTutorialOverlay>(), [this] { SetTutorialMoment78Part3(); }));
}

void MatchTutorialOverlay::OnDisable() {
    // Assigning an empty handle drops the subscription, so a disabled overlay no longer reacts to
    // the event. OnEnable takes a new one.
    subTutorial_ = {};
    // The arrow may stand on the modal layer; it goes back with the overlay.
    RetreaveArrow();
}

void MatchTutorialOverlay::Init(MatchController* controller) {
    _controller = controller ? controller->WeakThis<MatchController>() : platform::Weak<MatchController>();
    if (staffImage)
        staffImage->SetSprite(
            StaffConfig::Instance().GetStaffSpriteLarge(StaffType::ASSISTANT_MANAGER, true));
    if (StaffName)
        StaffName->SetText(StaffConfig::GetStaffTitle(StaffType::ASSISTANT_MANAGER, true));
    // These become the home positions for Reset, so they must be read before a step moves the box
    // or the arrow. A later Init would record a shown place as home.
    if (StaffBox)
        staffBoxPos = StaffBox->GetTransform().LocalPosition();
    if (Arrow)
        arrowPos = Arrow->GetTransform().LocalPosition();
    // From here on the arrow is invisible even when active, until FadeArrowIn raises its alpha.
    if (auto* fade = ArrowFade())
        fade->SetAlpha(0);
    if (endMatchButton)
        endMatchButton->Setup(Tr("Matches/End match"), [this] { EndTutorialClicked(); });
}

platform::FadeGroup* MatchTutorialOverlay::ArrowFade() const {
    return Arrow ? Arrow->GetComponent<platform::FadeGroup>() : nullptr;
}

void MatchTutorialOverlay::Reset() {
    // The arrow returns to the overlay first, because arrowPos is a local position there. Under
    // the modal layer the same numbers could mean another place.
    RetreaveArrow();
    if (StaffBox) {
        // A slide still running would pull the box back into view after its position is restored.
        Tweens::CancelAll(StaffBox);
        StaffBox->GetTransform().SetLocalPosition(staffBoxPos);
        StaffBox->SetActive(false);
    }
    if (Arrow) {
        Arrow->GetTransform().SetLocalPosition(arrowPos);
        Arrow->SetActive(false);
    }
}

void MatchTutorialOverlay::RetreaveArrow() {
    // Clearing the target stops LateUpdate from moving the arrow. Cancelling the tweens below also
    // drops a placement that PlaceArrow has queued, as that is bound to the arrow too.
    pointed_ = {};
    if (!Arrow)
        return;
    Tweens::CancelAll(Arrow);
    Arrow->SetParent(&GetSceneObject(), true);
    Arrow->SetAsLastSibling();
    Arrow->SetActive(false);
}

// Expects the finished text, already translated by the caller. The slide starts from wherever the
// box stands, so a call while it is shown changes the text and leaves it in place.
void MatchTutorialOverlay::ShowBox(const std::string& term) {
    if (!StaffBox)
        return;
    StaffBox->SetActive(true);
    if (StaffText)
        StaffText->SetText(term);
    Tweens::MoveLocalX(StaffBox, kBoxX, 0.2f).SetEase(Ease::InCubic).SetTarget(StaffBox);
}

void MatchTutorialOverlay::ShowArrow(bool on) {
    if (Arrow)
        Arrow->SetActive(on);
}

void MatchTutorialOverlay::FadeArrowIn(float delay) {
    if (auto* fade = ArrowFade()) {
        // The alpha drops to 0 at once and the delay holds back only the fade, so the arrow stays
        // unseen while it waits. Call this after PointInto, which cancels the arrow's tweens and
        // would cancel the fade as well.
        fade->SetAlpha(0);
        FadeTween::To(fade, 1, fadeIn).SetDelay(delay).SetTarget(Arrow);
    }
}

// The fallback for a control that can't be found. The bob value is a local coordinate, not a
// distance: a start of {-30, 230} with bob 50 along x swings between x -30 and x 50.
void MatchTutorialOverlay::PlaceArrow(platform::Vec2 at, float rotation, bool alongX, float bob,
                                      float delay) {
    // With a target still set, LateUpdate would overwrite the fixed position on the next frame.
    pointed_ = {};
    if (!Arrow)
        return;
    auto* arrow = Arrow;
    Tweens::DelayedCall(
        delay,
        [this, arrow, at, rotation, alongX, bob] {
            // The arrow may have been replaced or cleared during the delay, and then this
            // placement no longer applies.
            if (Arrow != arrow)
                return;
            Arrow->SetActive(true);
            Arrow->GetTransform().SetLocalPosition({at.x, at.y, 0});
            Arrow->GetTransform().SetLocalEulerAngles({0, 0, rotation});
            auto bounce = alongX ? Tweens::MoveLocalX(Arrow, bob, kBobSeconds)
                                 : Tweens::MoveLocalY(Arrow, bob, kBobSeconds);
            // The loop has no end of its own. It runs until the arrow's tweens are cancelled.
            bounce.SetEase(Ease::InCubic).SetLoops(-1, LoopType::PingPong).SetTarget(Arrow);
        },
        WeakThis<MatchTutorialOverlay>())
        .SetTarget(Arrow);
}

void MatchTutorialOverlay::ArrowOverModals() {
    auto* modals = ModalManager::Instance();
    if (!Arrow || !modals || !modals->modalHolder)
        return;
    // Beside the modal holder, above it, not in it: the holder destroys what it holds when the modal
    // hides, and the overlay takes its arrow back only after that.
    platform::SceneObject* layer = modals->modalHolder->Parent();
    Arrow->SetParent(layer ? layer : modals->modalHolder, true);
    Arrow->SetAsLastSibling();
    // The change of parent can leave a scale that made up for the old layer's, so the disc is set
    // back to its own size.
    Arrow->GetTransform().SetLocalScale({1, 1, 1});
}

void MatchTutorialOverlay::SetTutorialMoment1() {
    if (!endMatchHolder)
        return;
    endMatchHolder->SetActive(true);
    endMatchHolder->GetTransform().SetLocalPosition({700, 88, 0});
    if (endTutTextObj)
        endTutTextObj->SetActive(true);
    if (endMatchButton)
        endMatchButton->GetSceneObject().SetActive(true);
    // It slides in from beyond the right edge and stops wholly on the screen, a margin from the edge,
    // whatever the screen's width.
    float shownX = 553;
    // On an overlay 1080 wide with the holder 240 wide this gives 540 - 120 = 420 less the margin,
    // so the smaller value wins over 553. On wide screens 553 stands.
    if (auto* overlay = platform::RectTransform::Of(&GetSceneObject()))
        if (auto* holder = platform::RectTransform::Of(endMatchHolder))
            shownX = std::min(shownX, overlay->Width() / 2 - holder->Width() / 2 - END_MATCH_MARGIN);
    Tweens::MoveLocalX(endMatchHolder, shownX, 0.6f).SetEase(Ease::InOutCubic).SetTarget(endMatchHolder);
}

void MatchTutorialOverlay::SetTutorialMoment5() {
    ShowBox(Tr("Staff/Livematch/use_order_quor"));
    pointed_ = {};
    if (!Arrow)
        return;
    ShowArrow(true);
    Tweens::MoveLocalY(Arrow, -140, 0.2f).SetEase(Ease::InCubic).SetTarget(Arrow);
    // The delay equals the length of the first move, so the two don't compete for y. The arrow
    // goes to -140 and then swings between -140 and -150.
    Tweens::MoveLocalY(Arrow, -150, kBobSeconds)
        .SetEase(Ease::InCubic)
        .SetDelay(0.2f)
        .SetLoops(-1, LoopType::PingPong)
        .SetTarget(Arrow);
    FadeArrowIn(0.4f);
}

void MatchTutorialOverlay::SetTutorialMoment10() {
    ShowBox(Tr("Matches/Matchcards/max2txt"));
}

// The aimed point is a fraction of the control's box: {0.5, 0.5} is its centre, y 0 its bottom and
// y 1 its top. On false nothing has been touched, so the caller can place the arrow by fixed
// coordinates.
bool MatchTutorialOverlay::PointInto(platform::SceneObject* control, platform::Vec2 at, float turn) {
    if (!Arrow || !control || !platform::RectTransform::Of(control))
        return false;
    // Earlier moves and fades stop; the caller fades the arrow in.
    Tweens::CancelAll(Arrow);
    pointed_ = control->WeakThis();
    pointedAt_ = at;
    pointedTurn_ = turn;
    bobClock_ = 0;
    Arrow->SetActive(true);
    // Placed at once, so the arrow doesn't show for a frame where it stood before.
    FollowPointed();
    return true;
}

void MatchTutorialOverlay::LateUpdate() {
    // The control is held weakly. Once it is destroyed the arrow simply stops where it was last
    // placed.
    if (pointed_.Alive() && Arrow && Arrow->ActiveInHierarchy()) {
        bobClock_ += platform::Time::DeltaTime();
        FollowPointed();
    }
}

void MatchTutorialOverlay::FollowPointed() {
    auto* control = pointed_.Get();
    auto* rect = control ? platform::RectTransform::Of(control) : nullptr;
    auto* layer = Arrow ? Arrow->Parent() : nullptr;
    if (!rect || !layer)
        return;
    // The bounds are taken in the space of the arrow's current parent, since the result is set as
    // a local position. They are read anew on each call, so a moving control is followed.
    const auto [low, high] = EffectTutorialArrow::BoundsIn(*layer, *rect);
    const platform::Vec2 aim{low.x + (high.x - low.x) * pointedAt_.x,
                             low.y + (high.y - low.y) * pointedAt_.y};
    constexpr float kRadians = 3.14159265358979f / 180;
    const platform::Vec2 way{std::sin(pointedTurn_ * kRadians), -std::cos(pointedTurn_ * kRadians)};
    // Back from the aimed point against the way the arrow points, to where it enters the control; and
    // on from there to the far side, which the tip's dip does not pass.
    auto reach = [&](float towardX, float towardY) {
        float length = std::numeric_limits<float>::max();
        // The nearest edge in the direction of travel sets the length. An axis with almost no
        // movement is skipped: the sine of 180 degrees comes out as a tiny number instead of 0,
        // and its quotient would be meaningless.
        if (towardX > 1e-4f)
            length = std::min(length, (high.x - aim.x) / towardX);
        if (towardX < -1e-4f)
            length = std::min(length, (low.x - aim.x) / towardX);
        if (towardY > 1e-4f)
            length = std::min(length, (high.y - aim.y) / towardY);
        if (towardY < -1e-4f)
            length = std::min(length, (low.y - aim.y) / towardY);
        return std::max(0.0f, length);
    };
    const float back = reach(-way.x, -way.y);
    const float across = back + reach(way.x, way.y);
    // Small controls get a smaller dip so the tip doesn't leave by the far side. At 20 across,
    // deep is 16 and shallow about 5.3; at 100 across the full 26 and 6 apply.
    const float deep = std::min(kTipDeep, across * 0.8f);
    const float shallow = std::min(kTipShallow, deep / 3);
    // There and back every two bob times, easing at both ends.
    const float phase = std::fmod(bobClock_ / kBobSeconds, 2.0f);
    // Folds the 0 to 2 phase into 0 to 1 and back: 1.5 becomes 0.5. The cubic in the next line
    // slows the motion at both turning points.
    const float s = phase < 1 ? phase : 2 - phase;
    const float depth = shallow + (deep - shallow) * s * s * (3 - 2 * s);
    // Distance from the aimed point to the disc's centre. For a control 100 high, aimed at its
    // middle from above, back is 50; at depth 6 the centre is 50 - 6 + 45 = 89 above the aim, so
    // the tip is at 44, 6 inside the top edge.
    const float fromAim = back - depth + kArrowRadius;
    Arrow->GetTransform().SetLocalPosition({aim.x - way.x * fromAim, aim.y - way.y * fromAim, 0});
    Arrow->GetTransform().SetLocalEulerAngles({0, 0, pointedTurn_});
}

// Null unless the current modal is the live tactics one. The three lookups below pass that null
// on, and PointInto turns it into false, which leads to the fixed coordinates.
Tactics* MatchTutorialOverlay::LiveEditor() {
    auto* modals = ModalManager::Instance();
    auto* modal = modals ? dynamic_cast<LiveTactics_Modal*>(modals->CurrentModal()) : nullptr;
    return modal ? modal->tactics : nullptr;
}

platform::SceneObject* MatchTutorialOverlay::LiveSlider() {
    auto* editor = LiveEditor();
    return editor && editor->tacticsSlider ? &editor->tacticsSlider->GetSceneObject() : nullptr;
}

platform::SceneObject* MatchTutorialOverlay::LiveSubmit() {
    auto* editor = LiveEditor();
    auto* list = editor ? editor->liveTacticList : nullptr;
    return list && list->submit ? &list->submit->GetSceneObject() : nullptr;
}

platform::SceneObject* MatchTutorialOverlay::LiveSlot(bool bench) {
    auto* editor = LiveEditor();
    auto* field = editor ? editor->tacticsField : nullptr;
    auto* slot =
        field ? field->FindSlot(bench ? TacticsField::TutorialBenchSlot() : TacticsField::TutorialPitchSlot())
              : nullptr;
    return slot ? &slot->GetSceneObject() : nullptr;
}

void MatchTutorialOverlay::PlaceForTacticsButton() {
    if (!Arrow)
        return;
    ShowArrow(true);
    const bool pointed = PointInto(tacticsButton.Get(), {0.5f, 0.5f}, kPointDown);
    // Needed in both cases, and only after PointInto, which cancels running fades when it
    // succeeds.
    FadeArrowIn(0);
    if (pointed)
        return;
    // Fallback without a button: the arrow keeps its x, slides to -250 and from there swings
    // between -250 and -260.
    Arrow->GetTransform().SetLocalPosition({Arrow->GetTransform().LocalPosition().x, -310, 0});
    Arrow->GetTransform().SetLocalEulerAngles({0, 0, -90});
    Tweens::MoveLocalX(Arrow, -250, 0.2f).SetEase(Ease::InCubic).SetTarget(Arrow).OnComplete([this] {
        if (Arrow)
            Tweens::MoveLocalX(Arrow, -260, kBobSeconds)
                .SetEase(Ease::InCubic)
                .SetDelay(0.2f)
                .SetLoops(-1, LoopType::PingPong)
                .SetTarget(Arrow);
    });
}

void MatchTutorialOverlay::SetTutorialMoment24Part1() {
    const std::string answers = DataManager::Instance().InterviewAnswers();
    // Offensive needs exactly three answers with 'a' as the second. Any other length gets the
    // defensive text.
    const bool offensive = answers.size() == 3 && answers[1] == 'a';
    ShowBox(Tr(offensive ? "Staff/Livematch/play_offensive" : "Staff/Livematch/play_defensive"));
    PlaceForTacticsButton();
}

void MatchTutorialOverlay::SetTutorialMoment24Part2() {
    if (!Arrow)
        return;
    Tweens::CancelAll(Arrow);
    ArrowOverModals();
    // From the slider's left, at the height of the value asked for: value 1 at the track's bottom, 7 at
    // its top.
    const float value = static_cast<float>(Tactics::TutorialMentality() - 1) / 6;
    if (!PointInto(LiveSlider(), {0.5f, value}, kPointRight)) {
        const bool a = SecondAnswerIsA();
        PlaceArrow(a ? platform::Vec2{-30, 230} : platform::Vec2{-50, 15},
                   Arrow->GetTransform().LocalEulerAngles().z, true, a ? 50 : 30, fadeOut);
    }
    FadeArrowIn(fadeOut);
}

// Doesn't lift the arrow itself: it counts on an earlier step having put it on the modal layer.
// The last substitution step reuses it.
void MatchTutorialOverlay::SetTutorialMoment24Part3() {
    if (!Arrow)
        return;
    Tweens::CancelAll(Arrow);
    if (!PointInto(LiveSubmit(), {0.5f, 0.5f}, kPointDown))
        PlaceArrow({-412, -120}, 180, false, -180, fadeOut);
    FadeArrowIn(fadeOut);
}

void MatchTutorialOverlay::SetTutorialMoment24Part4() {
    auto* controller = _controller.Get();
    if (controller)
        controller->OnPauseMatch.Invoke(DataManager::Instance().CLUBID());
    RetreaveArrow();
    Tweens::DelayedCall(
        1,
        [this] {
            // The controller is looked up again because it may be gone after the second's wait.
            if (auto* c = _controller.Get())
                c->OnContinue.Invoke();
        },
        WeakThis<MatchTutorialOverlay>());
}

void MatchTutorialOverlay::SetTutorialMoment78Part1(const std::string& name) {
    playerName = name;
    // The name is escaped so that characters such as "<" in it are shown as text and not read as
    // markup.
    ShowBox(Extensions::ReplaceAll(Tr("Staff/Livematch/player_tired"), "[player_att]",
                                   platform::RichText::Escape(name)));
    PlaceForTacticsButton();
}

void MatchTutorialOverlay::SetTutorialMoment78Part2() {
    if (!Arrow)
        return;
    Tweens::CancelAll(Arrow);
    pointed_ = {};
    if (auto* fade = ArrowFade())
        FadeTween::To(fade, 0, fadeOut).SetTarget(Arrow);
    const bool a = SecondAnswerIsA();
    auto* arrow = Arrow;
    // Waits exactly as long as the fade-out, so the arrow is invisible when it changes layer and
    // jumps to the bench.
    Tweens::DelayedCall(
        fadeOut,
        [this, arrow, a] {
            if (Arrow != arrow)
                return;
            ArrowOverModals();
            // From below, at the bench's robot to bring on.
            if (!PointInto(LiveSlot(true), {0.5f, 0.5f}, kPointUp))
                PlaceArrow(a ? platform::Vec2{300, 170} : platform::Vec2{310, 70}, 90, true, a ? 350 : 360,
                           0);
            FadeArrowIn(0);
        },
        WeakThis<MatchTutorialOverlay>());
}

// Runs when tacticsSubTutorial fires. The arrow is already on the modal layer from the second
// part, so it is only aimed anew.
void MatchTutorialOverlay::SetTutorialMoment78Part3() {
    if (!Arrow)
        return;
    Tweens::CancelAll(Arrow);
    // From above, at the tired robot he replaces.
    if (!PointInto(LiveSlot(false), {0.5f, 0.5f}, kPointDown)) {
        const bool a = SecondAnswerIsA();
        PlaceArrow(a ? platform::Vec2{155, 150} : platform::Vec2{295, 150}, -90, true, a ? 105 : 245,
                   fadeOut);
    }
    FadeArrowIn(fadeOut);
}

void MatchTutorialOverlay::SetTutorialMoment78Part4() {
    SetTutorialMoment24Part3();
}

void MatchTutorialOverlay::PopMatchEnd() {
    Reset();
    if (auto* controller = _controller.Get())
        controller->EndMatch();
    // The match ended with steps possibly untaken. Marking them keeps them from staying open
    // afterwards.
    MarkOpen(TutorialState::MATCH_BOOSTER_USED);
    MarkOpen(TutorialState::MATCH_TACTICS_MENTALITY_CHANGED);
    MarkOpen(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION);
}

void MatchTutorialOverlay::SkipConfirmButtonClick() {
    if (endMatchButton)
        endMatchButton->GetSceneObject().SetActive(false);
    if (auto* controller = _controller.Get())
        controller->EndMatch();
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.matchFullTimeWhistle.Play();
    Reset();
}

void MatchTutorialOverlay::CancelButtonClick() {
    if (auto* controller = _controller.Get())
        controller->Play();
}

void MatchTutorialOverlay::EndTutorialClicked() {
    auto* modals = ModalManager::Instance();
    auto* confirm = modals ? dynamic_cast<Confirm_Modal*>(modals->SetModal(ModalType::CONFIRM)) : nullptr;
    // Leaves before the pause. Pausing without a confirm modal would leave the match standing, as
    // only the modal's hide callback resumes it.
    if (!confirm)
        return;
    confirm->SetData(Confirm_Modal::ConfirmType::END_MATCH);
    if (auto* controller = _controller.Get())
        controller->Pause();
    const auto modal = confirm->WeakThis<Confirm_Modal>();
    // The modal is held weakly because it may be destroyed while hiding. If it is gone, the answer
    // counts as no, and the match just plays on.
    modals->OnHide = platform::OwnedCallback<>(WeakThis<MatchTutorialOverlay>(), [this, modal] {
        auto* controller = _controller.Get();
        if (!controller)
            return;
        controller->Play();
        const auto* answer = modal.Get();
        if (!answer || !answer->skipMatch)
            return;
        // The minute is stored while the match is still running, before PopMatchEnd ends it.
        platform::Settings::SetInt(kSkippedAt, controller->currentMinute);
        Reset();
        if (endMatchButton)
            endMatchButton->GetSceneObject().SetActive(false);
        if (endMatchHolder)
            endMatchHolder->SetActive(false);
        // The short delay moves the end of the match out of the hide callback, so it starts after
        // the modal manager's call has returned.
        Tweens::DelayedCall(
            0.05f, [this] { PopMatchEnd(); }, WeakThis<MatchTutorialOverlay>());
    });
    modals->Show();
}

MatchTutorialOverlay* MatchTutorialOverlay::Build(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "tutorialOverlay", {1080, 1920});
    root->Stretch();
    auto* object = &root->GetSceneObject();
    auto* overlay = object->AddComponent<MatchTutorialOverlay>();

    // The box's shown place, local x -640, is the middle of the screen.
    auto* boxHolder =
        &TemplateBlocks::Child(object, "StaffBoxHolder", {10, 10}, {640, -520})->GetSceneObject();
    // Starts at -2000 in a holder at 640, so its centre is 1360 left of the middle and its right
    // edge 910 left, outside a 1080 wide screen. ShowBox slides it in.
    auto* box =
        TemplateBlocks::Picture(boxHolder, "StaffBox", {900, 260}, ShapeSprites::RoundedRect(900, 260, 28),
                                {0.08f, 0.12f, 0.22f, 0.95f}, {-2000, 0});
    overlay->StaffBox = &box->GetSceneObject();
    overlay->staffImage = TemplateBlocks::Picture(overlay->StaffBox, "staffImage", {180, 180}, nullptr,
                                                  {1, 1, 1, 1}, {-340, 0});
    overlay->StaffName = TemplateBlocks::Caption(overlay->StaffBox, "StaffName", {600, 44}, 28, {90, 90},
                                                 platform::TextAlignment::Left);
    overlay->StaffText = TemplateBlocks::Caption(overlay->StaffBox, "StaffText", {620, 160}, 26, {100, -20},
                                                 platform::TextAlignment::Left);
    overlay->StaffBox->SetActive(false);

    auto* arrow = TemplateBlocks::Picture(object, "Arrow", {90, 90}, ShapeSprites::Circle(90, true),
                                          {1, 0.8f, 0.1f, 1}, {0, -100});
    // Touches pass through the arrow to the control it covers. Otherwise the tip would block the
    // very button it points at.
    arrow->SetRaycastTarget(false);
    overlay->Arrow = &arrow->GetSceneObject();
    // ArrowFade looks for this group on the arrow. Without it the fades are skipped.
    overlay->Arrow->AddComponent<platform::FadeGroup>();
    // Where the arrow points: the disc's lowest edge, turned with it; scripts check it over the control.
    TemplateBlocks::Child(overlay->Arrow, "Tip", {2, 2}, {0, -kArrowRadius});
    overlay->Arrow->SetActive(false);

    overlay->endMatchHolder =
        &TemplateBlocks::Child(object, "endMatchHolder", {240, 90}, {700, 88})->GetSceneObject();
    overlay->endMatchButton =
        WidgetTemplates::BuildCustomButton(overlay->endMatchHolder, "endMatchButton", {220, 80});
    overlay->endTutTextObj =
        &TemplateBlocks::Caption(overlay->endMatchHolder, "endTutTextObj", {240, 40}, 22, {0, 60})
             ->GetSceneObject();
    overlay->endMatchButton->GetSceneObject().SetActive(false);
    overlay->endTutTextObj->SetActive(false);
    // Handed back switched off and without Init, both of which are left to the caller.
    object->SetActive(false);
    return overlay;
}

} // namespace Quorvela
