/*
 * Fills, animates and closes the stadium dialog, and registers the template that builds it. The
 * template creates the picture group and the label group and hands their pointers to the
 * component; SetData then collapses both groups, fills in the content and schedules Animate, which
 * grows them back. The ids of the tweens started on the way collect in tweenIDs, which ButtonPress
 * passes on with the confetti controller when the dialog closes.
 */
#include "club/stadium/ClubStadium_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/Celebration.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::Tweens;

void ClubStadium_Modal::OnEnable() {
    Modal::OnEnable();
    if (button)
        button->Setup(LocalizeHelper::Get("Misc/Buttons/Awesome"), [this] { ButtonPress(); });
}

void ClubStadium_Modal::SetData(platform::SpritePtr image, const std::string& type, bool newStadium) {
    // Zero scale hides the groups while leaving them active, so Animate only has to scale them to
    // 1.
    for (auto* group : {stadiumImageObj, stadiumLabelObj})
        if (group)
            group->GetTransform().SetLocalScale({0, 0, 0});
    if (stadiumImage)
        stadiumImage->SetSprite(std::move(image));
    if (stadiumTypeLabel)
        stadiumTypeLabel->SetText("");
    if (header)
        header->SetText(type);
    // The callback captures a raw this, so the modal's weak reference goes along as the tween's
    // owner, and the id is kept for ButtonPress.
    tweenIDs.push_back(
        Tweens::DelayedCall(
            ANIMATE_DELAY, [this] { Animate(); }, platform::Weak<void>(WeakThis<ClubStadium_Modal>()))
            .Id());
    // Confetti starts at once and does not wait for ANIMATE_DELAY.
    if (newStadium && confettiController)
        confettiController->StartEmission();
}

void ClubStadium_Modal::Animate() {
    const auto owner = platform::Weak<void>(WeakThis<ClubStadium_Modal>());
    if (stadiumImageObj)
        tweenIDs.push_back(
            Tweens::Scale(stadiumImageObj, 1, 0.8f).SetEase(platform::Ease::OutExpo).SetOwner(owner).Id());
    // The label starts 0.3 s after the picture. Counted from SetData, the picture grows from 0.25
    // s to 1.05 s and the label from 0.55 s to 0.85 s.
    if (stadiumLabelObj)
        tweenIDs.push_back(Tweens::Scale(stadiumLabelObj, 1, 0.3f)
                               .SetDelay(0.3f)
                               .SetEase(platform::Ease::OutQuad)
                               .SetOwner(owner)
                               .Id());
}

void ClubStadium_Modal::StartConfetti() {
    if (confettiController)
        confettiController->StartEmission();
}

void ClubStadium_Modal::ButtonPress() {
    Celebration::Close(tweenIDs, confettiController);
}

void ClubStadium_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, LOAD_PATH, {900, 1000});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {900, 1000}, ShapeSprites::RoundedRect(900, 1000, 44),
                                {0.12f, 0.17f, 0.30f, 0.97f});
        auto* modal = object->AddComponent<ClubStadium_Modal>();
        modal->modalType = ModalType::CLUB_STADIUM;
        modal->header = TemplateBlocks::Caption(object, "header", {820, 100}, 48, {0, 400});
        modal->stadiumImageObj =
            &TemplateBlocks::Child(object, "stadiumImageObj", {760, 420}, {0, 90})->GetSceneObject();
        modal->stadiumImage = TemplateBlocks::Picture(modal->stadiumImageObj, "stadiumImage", {760, 420},
                                                      ShapeSprites::Plain());
        modal->stadiumLabelObj =
            &TemplateBlocks::Child(object, "stadiumLabelObj", {760, 80}, {0, -200})->GetSceneObject();
        modal->stadiumTypeLabel =
            TemplateBlocks::Caption(modal->stadiumLabelObj, "stadiumTypeLabel", {760, 80}, 34);
        modal->confettiController = ConfettiController::Create(object, "confettiController", {900, 1000});
        modal->button = TemplateBlocks::Child(object, "button", {420, 120}, {0, -400})
                            ->GetSceneObject()
                            .AddComponent<PPMainButton>();
        // Activation comes after the pointers are set, because OnEnable skips the button's setup
        // while button is null.
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
