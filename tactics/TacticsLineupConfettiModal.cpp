/*
 * Plays a staged entrance for a record line-up strength. Start fills in the texts and hides the
 * parts, then Animate chains the stages: the badge grows first, its completion sets off confetti,
 * cheer, header, glow, images and stars, and the end of the stars' fade brings in the confirm
 * button. Set only writes the number, apart from the animation. RegisterTemplate builds the object
 * tree and wires the fields that the other methods use.
 */
#include "tactics/TacticsLineupConfettiModal.h"

#include "core/localization/LocalizeHelper.h"
#include "tactics/TacticsSound.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

namespace {
using platform::Ease;
using platform::SceneObject;
using platform::Tweens;

void ScaleNow(SceneObject* object, float scale) {
    if (object)
        object->GetTransform().SetLocalScale({scale, scale, 1});
}

// Groups begin transparent from the moment the template is built, so their content does not show
// before the entrance fades it in.
platform::FadeGroup* FadeOf(SceneObject* object) {
    auto* group = object->AddComponent<platform::FadeGroup>();
    group->SetAlpha(0);
    return group;
}
} // namespace

void TacticsLineupConfettiModal::Set(int lineupStrength) {
    if (tacticsLineValueLabel)
        tacticsLineValueLabel->SetText(std::to_string(lineupStrength));
}

void TacticsLineupConfettiModal::Start() {
    // The callback captures nothing and looks the manager up at the press, so it does not depend
    // on this modal's pointer.
    if (confirmButton)
        confirmButton->Setup(LocalizeHelper::Get("Misc/Buttons/Awesome"), [] {
            if (auto* modals = ModalManager::Instance())
                modals->Hide();
        });
    if (tacticsLineupHeaderLabel)
        tacticsLineupHeaderLabel->SetText(LocalizeHelper::Get("Clubs/New lineup strength record"));
    // The button stays at scale 0 until the last stage of Animate, so the modal can't be confirmed
    // through it while the entrance is still running.
    if (confirmButton)
        ScaleNow(&confirmButton->GetSceneObject(), 0);
    // The number's label is a child of the badge in the template, so scaling the badge to 0 hides
    // the number too.
    ScaleNow(leagueLevelObj, 0);
    for (auto* group : {imagesCanvasGroup, starsCanvasGroup, headerCanvasGroup})
        if (group)
            group->SetAlpha(0);
    Animate(ENTRANCE_DELAY);
}

// The delay holds back only the glow's scaling, counted from the moment the badge is in place; the
// badge itself waits a fixed 0.4 seconds. With 1.1 the glow starts to scale about 1.7 seconds
// after the call: 0.4 + 0.2 + 1.1.
void TacticsLineupConfettiModal::Animate(float delay) {
    // Every later stage hangs on the completion of the badge's tween, so without a badge there is
    // nothing to chain from.
    if (!leagueLevelObj)
        return;
    // The completion callbacks capture the raw modal pointer, so each tween also carries this weak
    // owner, which ties it to the modal's life.
    const platform::Weak<void> owner = WeakThis<TacticsLineupConfettiModal>();
    // No elastic ease here: the springing ones use OutBack.
    Tweens::Scale(leagueLevelObj, 1.0f, 0.2f)
        .SetDelay(0.4f)
        .SetEase(Ease::OutBack)
        .SetOwner(owner)
        .OnComplete([this, owner, delay] {
            // The template leaves this object inactive, so it has to be switched on here.
            if (confettiParticle)
                confettiParticle->SetActive(true);
            if (confettiController)
                confettiController->StartEmission();
            PlayTacticsSound(&SoundConfig::generalCheer);
            if (headerCanvasGroup)
                FadeTween::To(headerCanvasGroup, 1, 0.3f).SetOwner(owner);
            if (tacticsLineValueLabel)
                Tweens::Scale(&tacticsLineValueLabel->GetSceneObject(), 1.0f, 0.5f)
                    .SetDelay(0.8f)
                    .SetEase(Ease::OutBack)
                    .SetOwner(owner);
            if (glowObj) {
                // One turn in 30 seconds is 12 degrees a second, repeated without end. The scaling
                // of the same object runs beside it as a separate tween.
                Tweens::RotateAroundZ(glowObj, 360, 30).SetLoops(-1).SetOwner(owner);
                Tweens::Scale(glowObj, 1.0f, 0.6f)
                    .SetDelay(delay)
                    .SetEase(Ease::OutBack)
                    .SetOwner(owner)
                    .OnComplete([this, owner] { Tweens::Scale(glowObj, 0.95f, 3).SetOwner(owner); });
            }
            if (imagesCanvasGroup)
                FadeTween::To(imagesCanvasGroup, 1, 1.2f).SetOwner(owner);
            // The stars end 1.4 seconds after the badge (0.2 delay + 1.2 fade), later than the
            // images at 1.2, which is why the button waits for them. It reaches full size about
            // 2.5 seconds after Animate is called: 0.4 + 0.2 + 1.4 + 0.5.
            if (starsCanvasGroup)
                FadeTween::To(starsCanvasGroup, 1, 1.2f)
                    .SetDelay(0.2f)
                    .SetOwner(owner)
                    .OnComplete([this, owner] {
                        if (confirmButton)
                            Tweens::Scale(&confirmButton->GetSceneObject(), 1.0f, 0.5f)
                                .SetEase(Ease::OutBack)
                                .SetOwner(owner);
                    });
        });
}

void TacticsLineupConfettiModal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "TacticsLineupConfetti_Modal", {900, 1100});
        auto* object = &root->GetSceneObject();
        auto* modal = object->AddComponent<TacticsLineupConfettiModal>();
        modal->modalType = ModalType::TACTICS_LINEUP_CONFETTI;
        // The panel's background lives in this group, so it fades in with the images instead of
        // standing there from the start.
        auto* images = &TemplateBlocks::Child(object, "images", {900, 1100})->GetSceneObject();
        modal->imagesCanvasGroup = FadeOf(images);
        TemplateBlocks::Picture(images, "background", {900, 1100}, ShapeSprites::RoundedRect(900, 1100, 44),
                                {0.12f, 0.17f, 0.30f, 0.97f});
        auto* header = &TemplateBlocks::Child(object, "header", {860, 90}, {0, 430})->GetSceneObject();
        modal->headerCanvasGroup = FadeOf(header);
        modal->tacticsLineupHeaderLabel =
            TemplateBlocks::Caption(header, "tacticsLineupHeaderLabel", {860, 90}, 44);
        // Glow and badge share the centre {0, 60}. At 520 against 360 across, the glow shows as a
        // rim of 80 around the badge.
        modal->glowObj =
            &TemplateBlocks::Picture(object, "glowObj", {520, 520}, ShapeSprites::Circle(520, true),
                                     {1, 0.9f, 0.4f, 0.25f}, {0, 60})
                 ->GetSceneObject();
        modal->leagueLevelObj =
            &TemplateBlocks::Picture(object, "leagueLevelObj", {360, 360}, TemplateBlocks::Disc(360),
                                     UIColorPresets::GetColorF(ColorPresets::ORANGE), {0, 60})
                 ->GetSceneObject();
        modal->tacticsLineValueLabel =
            TemplateBlocks::Caption(modal->leagueLevelObj, "tacticsLineValueLabel", {320, 160}, 120);
        auto* stars = &TemplateBlocks::Child(object, "stars", {700, 80}, {0, -220})->GetSceneObject();
        modal->starsCanvasGroup = FadeOf(stars);
        // The stars stand at x -120, 0 and 120; at 70 wide that leaves gaps of 50.
        for (int i = 0; i < 3; ++i)
            TemplateBlocks::Picture(stars, "star" + std::to_string(i), {70, 70}, TemplateBlocks::Disc(70),
                                    UIColorPresets::GetColorF(ColorPresets::YELLOW),
                                    {-120.0f + 120.0f * static_cast<float>(i), 0});
        auto* confetti = &TemplateBlocks::Child(object, "confettiController", {900, 1100})->GetSceneObject();
        modal->confettiController = confetti->AddComponent<ConfettiController>();
        modal->confettiParticle =
            &TemplateBlocks::Child(object, "confettiParticle", {900, 1100})->GetSceneObject();
        modal->confettiParticle->SetActive(false);
        auto* button = TemplateBlocks::Child(object, "confirmButton", {400, 110}, {0, -430});
        modal->confirmButton = button->GetSceneObject().AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
