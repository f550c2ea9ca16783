#include "match/tutorial/MatchTutorialOverlay.h"

#include "core/Extensions.h"
#include "core/StaffType.h"
#include "match/controller/MatchController.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "session/config/StaffConfig.h"
#include "ui/buttons/CustomButton.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/displays/FadeTween.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

namespace {
using platform::Ease;
using platform::LoopType;
using platform::SceneObject;
using platform::Tweens;

constexpr float kBoxX = -640;
constexpr float kBobSeconds = 0.4f;
// Between these heights above the tactics button's top edge the pointer's centre bobs: the disc (90
// across) dips into the button and stays in sight above it.
constexpr float kTacticsPointerHigh = 40;
constexpr float kTacticsPointerLow = 15;
constexpr char kSkippedAt[] = "TUTORIAL_MATCH_SKIPPED_AT";

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

void MarkOpen(TutorialState state) {
    if (TutorialManager::IsNotComplete(state))
        TutorialManager::MarkComplete(state);
}
} // namespace

platform::Event<>& MatchTutorialOverlay::tacticsSubTutorial() {
    static platform::Event<> event;
    return event;
}

bool MatchTutorialOverlay::SecondAnswerIsA() {
    const std::string answers = DataManager::Instance().InterviewAnswers();
    return answers.size() < 2 || answers[1] == 'a';
}

void MatchTutorialOverlay::OnEnable() {
    subTutorial_ = tacticsSubTutorial().Subscribe(
        platform::OwnedCallback<>(WeakThis<MatchTutorialOverlay>(), [this] { SetTutorialMoment78Part3(); }));
}

void MatchTutorialOverlay::OnDisable() {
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
    if (StaffBox)
        staffBoxPos = StaffBox->GetTransform().LocalPosition();
    if (Arrow)
        arrowPos = Arrow->GetTransform().LocalPosition();
    if (auto* fade = ArrowFade())
        fade->SetAlpha(0);
    if (endMatchButton)
        endMatchButton->Setup(Tr("Matches/End match"), [this] { EndTutorialClicked(); });
}

platform::FadeGroup* MatchTutorialOverlay::ArrowFade() const {
    return Arrow ? Arrow->GetComponent<platform::FadeGroup>() : nullptr;
}

void MatchTutorialOverlay::Reset() {
    RetreaveArrow();
    if (StaffBox) {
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
    if (!Arrow)
        return;
    Tweens::CancelAll(Arrow);
    Arrow->SetParent(&GetSceneObject(), true);
    Arrow->SetAsLastSibling();
    Arrow->SetActive(false);
}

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
        fade->SetAlpha(0);
        FadeTween::To(fade, 1, fadeIn).SetDelay(delay).SetTarget(Arrow);
    }
}

void MatchTutorialOverlay::PlaceArrow(platform::Vec2 at, float rotation, bool alongX, float bob,
                                      float delay) {
    if (!Arrow)
        return;
    auto* arrow = Arrow;
    Tweens::DelayedCall(
        delay,
        [this, arrow, at, rotation, alongX, bob] {
            if (Arrow != arrow)
                return;
            Arrow->SetActive(true);
            Arrow->GetTransform().SetLocalPosition({at.x, at.y, 0});
            Arrow->GetTransform().SetLocalEulerAngles({0, 0, rotation});
            auto bounce = alongX ? Tweens::MoveLocalX(Arrow, bob, kBobSeconds)
                                 : Tweens::MoveLocalY(Arrow, bob, kBobSeconds);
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
    if (auto* overlay = platform::RectTransform::Of(&GetSceneObject()))
        if (auto* holder = platform::RectTransform::Of(endMatchHolder))
            shownX = std::min(shownX, overlay->Width() / 2 - holder->Width() / 2 - END_MATCH_MARGIN);
    Tweens::MoveLocalX(endMatchHolder, shownX, 0.6f).SetEase(Ease::InOutCubic).SetTarget(endMatchHolder);
}

void MatchTutorialOverlay::SetTutorialMoment5() {
    ShowBox(Tr("Staff/Livematch/use_order_quor"));
    if (!Arrow)
        return;
    ShowArrow(true);
    Tweens::MoveLocalY(Arrow, -140, 0.2f).SetEase(Ease::InCubic).SetTarget(Arrow);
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

void MatchTutorialOverlay::PlaceForTacticsButton() {
    if (!Arrow)
        return;
    ShowArrow(true);
    FadeArrowIn(0);
    auto* button = tacticsButton.Get();
    auto* rect = button ? platform::RectTransform::Of(button) : nullptr;
    if (rect && Arrow->Parent()) {
        // The button's top edge in the pointer's own layer; the pointer bobs down into the button.
        const auto& layer = Arrow->Parent()->GetTransform();
        float left = 0, right = 0, top = 0;
        bool first = true;
        for (const auto& corner : rect->WorldCorners()) {
            const auto at = layer.InverseTransformPoint(corner);
            left = first ? at.x : std::min(left, at.x);
            right = first ? at.x : std::max(right, at.x);
            top = first ? at.y : std::max(top, at.y);
            first = false;
        }
        // Earlier moves stop; the fade in goes on.
        Tweens::CancelAll(Arrow);
        FadeArrowIn(0);
        Arrow->GetTransform().SetLocalPosition({(left + right) / 2, top + kTacticsPointerHigh, 0});
        Arrow->GetTransform().SetLocalEulerAngles({0, 0, -90});
        Tweens::MoveLocalY(Arrow, top + kTacticsPointerLow, kBobSeconds)
            .SetEase(Ease::InCubic)
            .SetLoops(-1, LoopType::PingPong)
            .SetTarget(Arrow);
        return;
    }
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
    const bool offensive = answers.size() == 3 && answers[1] == 'a';
    ShowBox(Tr(offensive ? "Staff/Livematch/play_offensive" : "Staff/Livematch/play_defensive"));
    PlaceForTacticsButton();
}

void MatchTutorialOverlay::SetTutorialMoment24Part2() {
    if (!Arrow)
        return;
    Tweens::CancelAll(Arrow);
    ArrowOverModals();
    const bool a = SecondAnswerIsA();
    PlaceArrow(a ? platform::Vec2{-30, 230} : platform::Vec2{-50, 15},
               Arrow->GetTransform().LocalEulerAngles().z, true, a ? 50 : 30, fadeOut);
    FadeArrowIn(fadeOut);
}

void MatchTutorialOverlay::SetTutorialMoment24Part3() {
    if (!Arrow)
        return;
    Tweens::CancelAll(Arrow);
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
            if (auto* c = _controller.Get())
                c->OnContinue.Invoke();
        },
        WeakThis<MatchTutorialOverlay>());
}

void MatchTutorialOverlay::SetTutorialMoment78Part1(const std::string& name) {
    playerName = name;
    ShowBox(Extensions::ReplaceAll(Tr("Staff/Livematch/player_tired"), "[player_att]",
                                   platform::RichText::Escape(name)));
    PlaceForTacticsButton();
}

void MatchTutorialOverlay::SetTutorialMoment78Part2() {
    if (!Arrow)
        return;
    Tweens::CancelAll(Arrow);
    if (auto* fade = ArrowFade())
        FadeTween::To(fade, 0, fadeOut).SetTarget(Arrow);
    const bool a = SecondAnswerIsA();
    auto* arrow = Arrow;
    Tweens::DelayedCall(
        fadeOut,
        [this, arrow, a] {
            if (Arrow != arrow)
                return;
            ArrowOverModals();
            PlaceArrow(a ? platform::Vec2{300, 170} : platform::Vec2{310, 70}, 90, true, a ? 350 : 360, 0);
            FadeArrowIn(0);
        },
        WeakThis<MatchTutorialOverlay>());
}

void MatchTutorialOverlay::SetTutorialMoment78Part3() {
    if (!Arrow)
        return;
    Tweens::CancelAll(Arrow);
    const bool a = SecondAnswerIsA();
    PlaceArrow(a ? platform::Vec2{155, 150} : platform::Vec2{295, 150}, -90, true, a ? 105 : 245, fadeOut);
    FadeArrowIn(fadeOut);
}

void MatchTutorialOverlay::SetTutorialMoment78Part4() {
    SetTutorialMoment24Part3();
}

void MatchTutorialOverlay::PopMatchEnd() {
    Reset();
    if (auto* controller = _controller.Get())
        controller->EndMatch();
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
    if (!confirm)
        return;
    confirm->SetData(Confirm_Modal::ConfirmType::END_MATCH);
    if (auto* controller = _controller.Get())
        controller->Pause();
    const auto modal = confirm->WeakThis<Confirm_Modal>();
    modals->OnHide = platform::OwnedCallback<>(WeakThis<MatchTutorialOverlay>(), [this, modal] {
        auto* controller = _controller.Get();
        if (!controller)
            return;
        controller->Play();
        const auto* answer = modal.Get();
        if (!answer || !answer->skipMatch)
            return;
        platform::Settings::SetInt(kSkippedAt, controller->currentMinute);
        Reset();
        if (endMatchButton)
            endMatchButton->GetSceneObject().SetActive(false);
        if (endMatchHolder)
            endMatchHolder->SetActive(false);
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
    arrow->SetRaycastTarget(false);
    overlay->Arrow = &arrow->GetSceneObject();
    overlay->Arrow->AddComponent<platform::FadeGroup>();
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
    object->SetActive(false);
    return overlay;
}

} // namespace Quorvela
