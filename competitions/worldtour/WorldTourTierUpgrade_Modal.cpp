/*
 * Assembles the tier-upgrade celebration and plays it as a timed sequence. The registered factory
 * builds the object tree and stores its parts in the modal's pointers, and Awake then fills in the
 * fixed texts and hides what appears later. Set shows the badge of the tier left at once and
 * queues three delayed steps: the points badge, the change to the next tier, and the confirm
 * button. ApplyTier dresses the badge both times, so the old and the new look come from one table.
 */
#include "competitions/worldtour/WorldTourTierUpgrade_Modal.h"

#include "competitions/worldtour/WorldTourTiers.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/modals/ModalManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Tweens;

// Takes a pointer to a SoundConfig member, so a caller names the sound without touching the
// manager. Without a SoundManager instance it does nothing.
void Play(AudioContainerSound SoundConfig::*slot) {
    if (auto* sound = SoundManager::Instance())
        (sound->soundConfig.*slot).Play();
}

// A null object is skipped, so callers can pass template parts unchecked. The owner is a weak
// reference and does not keep the modal alive.
void ScaleTo(platform::SceneObject* object, float to, float duration, Ease ease, platform::Weak<void> owner) {
    if (object)
        Tweens::Scale(object, to, duration).SetEase(ease).SetTarget(object).SetOwner(owner);
}

} // namespace

void WorldTourTierUpgrade_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* object =
            &TemplateBlocks::Root(parent, "WorldTourRankUpgrade_Modal", {900, 1100})->GetSceneObject();
        auto* modal = object->AddComponent<WorldTourTierUpgrade_Modal>();
        modal->modalType = ModalType::WORLD_TOUR_RANK_UPGRADE;
        TemplateBlocks::Picture(object, "background", {900, 1100}, ShapeSprites::RoundedRect(900, 1100, 40),
                                {0.13f, 0.19f, 0.33f, 0.96f})
            ->SetRaycastTarget(false);
        modal->labelHeader = TemplateBlocks::Caption(object, "labelHeader", {820, 100}, 48, {0, 440});
        modal->headerCanvasGroup = modal->labelHeader->GetSceneObject().AddComponent<platform::FadeGroup>();
        auto* images = &TemplateBlocks::Child(object, "images", {900, 700}, {0, 0})->GetSceneObject();
        modal->imagesCanvasGroup = images->AddComponent<platform::FadeGroup>();
        for (const float x : {-330.0f, 330.0f})
            TemplateBlocks::Picture(images, "image", {120, 120}, ShapeSprites::Circle(120, false),
                                    {1, 0.85f, 0.3f, 0.8f}, {x, 120});
        auto* stars = &TemplateBlocks::Child(object, "stars", {900, 200}, {0, 300})->GetSceneObject();
        modal->starsCanvasGroup = stars->AddComponent<platform::FadeGroup>();
        for (const float x : {-120.0f, 0.0f, 120.0f})
            TemplateBlocks::Picture(stars, "star", {70, 70}, ShapeSprites::Circle(70, true),
                                    {1, 0.85f, 0.2f, 1}, {x, 0});
        modal->glowObj =
            &TemplateBlocks::Picture(object, "glowObj", {560, 560}, ShapeSprites::Circle(560, true),
                                     {1, 0.9f, 0.5f, 0.25f}, {0, 40})
                 ->GetSceneObject();
        // The glow starts at zero scale here, not in Awake, and first grows at UPGRADE_AT.
        modal->glowObj->GetTransform().SetLocalScale({0, 0, 1});
        modal->rankObj = &TemplateBlocks::Child(object, "rankObj", {640, 200}, {0, 40})->GetSceneObject();
        modal->rankBG = TemplateBlocks::Picture(modal->rankObj, "rankBG", {640, 200},
                                                ShapeSprites::RoundedRect(640, 200, 30), {1, 1, 1, 1});
        // Made without a sprite, because ApplyTier supplies it. ApplyTier also rewrites the whole
        // position, so the x of -213.1 has to be changed in both places.
        modal->rankHeader = TemplateBlocks::Picture(modal->rankObj, "rankHeader", {150, 150}, nullptr,
                                                    {1, 1, 1, 1}, {-213.1f, 0});
        modal->rankLabel = TemplateBlocks::Caption(modal->rankObj, "rankLabel", {400, 90}, 44, {80, 0});
        // The tour's own rank marks, as its page shows them.
        for (int i = 0; i < 5; ++i)
            modal->rankSprites[i] = TemplateBlocks::BuiltIn(
                ("pictures/worldtour/tier_" + std::to_string(i + 1) + ".png").c_str());
        modal->objPoints =
            &TemplateBlocks::Picture(object, "objPoints", {260, 90}, ShapeSprites::RoundedRect(260, 90, 40),
                                     {1, 0.69f, 0.23f, 1}, {0, -150})
                 ->GetSceneObject();
        modal->labelPoints = TemplateBlocks::Caption(modal->objPoints, "labelPoints", {240, 80}, 34);
        modal->confettiParticle =
            platform::SceneObject::Create("confettiParticle", object)->AddComponent<ParticleEmitter>();
        modal->confirmButton = TemplateBlocks::Child(object, "confirmButton", {460, 130}, {0, -420})
                                   ->GetSceneObject()
                                   .AddComponent<PPMainButton>();
        // Activation comes last. Awake skips null parts, so if it ran before the pointers were
        // filled, the title and the button would stay without their texts.
        object->SetActive(true);
        return object;
    });
}

void WorldTourTierUpgrade_Modal::Awake() {
    if (labelHeader)
        labelHeader->SetText(LocalizeHelper::Get("Tournaments/worldtour_levelup"));
    if (confirmButton) {
        // The modal owns its button, which owns the callback.
        confirmButton->Setup(LocalizeHelper::Get("Misc/Buttons/Awesome"), [] {
            if (auto* modals = ModalManager::Instance())
                modals->Hide();
        });
        // Zero scale keeps the button out of sight until the CONFIRM_AT step grows it.
        confirmButton->GetSceneObject().GetTransform().SetLocalScale({0, 0, 1});
    }
    if (objPoints)
        objPoints->GetTransform().SetLocalScale({0, 0, 1});
    // Set fades the header in straight away; the images and stars wait for the upgrade step.
    for (auto* group : {imagesCanvasGroup, starsCanvasGroup, headerCanvasGroup})
        if (group)
            group->SetAlpha(0);
}

void WorldTourTierUpgrade_Modal::ApplyTier(int tier) {
    // Guards both five-entry arrays, kLooks and rankSprites. With -1 or 5 the text, colour and
    // emblem stay as they were.
    if (tier >= 0 && tier < 5) {
        const auto& look = WorldTourTiers::kLooks[tier];
        if (rankLabel)
            rankLabel->SetText(LocalizeHelper::Get(look.term));
        if (rankBG)
            rankBG->SetColor(UtilityFunctions::HexToColor(look.hex, look.alpha));
        if (rankHeader) {
            // The Expert emblem sits 13 units higher. The other tiers write 0 explicitly, so going
            // from Expert to Master brings the emblem back down.
            const float y = tier == static_cast<int>(WorldTourTier::EXPERT) ? 13.0f : 0.0f;
            rankHeader->GetSceneObject().GetTransform().SetLocalPosition({-213.1f, y, 0});
            // The array counts from 0 and the picture files from 1, so Expert, index 3, shows
            // tier_4.png.
            rankHeader->SetSprite(rankSprites[tier]);
        }
    }
    // Has to follow SetSprite, since the native size is that of the sprite now in place; it
    // replaces the template's 150 by 150.
    if (rankHeader)
        rankHeader->SetNativeSize();
}

void WorldTourTierUpgrade_Modal::Set(int startTier) {
    // The delayed callbacks below capture a raw this. The weak owner passed with them is what ties
    // them to the modal's lifetime, so a new delayed step needs it too.
    const auto owner = platform::Weak<void>(WeakThis<WorldTourTierUpgrade_Modal>());
    if (rankObj) {
        rankObj->GetTransform().SetLocalScale({0, 0, 1});
        ScaleTo(rankObj, 1, 0.5f, Ease::OutBack, owner);
    }
    ApplyTier(startTier);
    // Indexed by the tier left, the table gives the start of the next one: leaving Beginner (1)
    // shows 400, where Intermediate begins. Master has no next mark, so the label is left alone.
    if (labelPoints && startTier >= 0 && startTier < 4)
        labelPoints->SetText(std::to_string(WorldTourTiers::kTierStarts[startTier]) + " " +
                             LocalizeHelper::Get("Clubs/History/Points"));
    if (headerCanvasGroup)
        FadeTween::To(headerCanvasGroup, 1, 0.3f);

    Tweens::DelayedCall(
        POINTS_AT,
        [this] {
            if (confettiParticle)
                confettiParticle->Play();
            Play(&SoundConfig::trainingExplosion);
            if (objPoints) {
                objPoints->GetTransform().SetLocalScale({0, 0, 1});
                ScaleTo(objPoints, 1, 0.2f, Ease::OutBack, WeakThis<WorldTourTierUpgrade_Modal>());
            }
        },
        owner);
    // Starts 0.2 s after the points step, just as the points badge finishes its 0.2 s growth.
    Tweens::DelayedCall(
        UPGRADE_AT,
        [this, startTier] {
            Play(&SoundConfig::generalCheer);
            const auto self = platform::Weak<void>(WeakThis<WorldTourTierUpgrade_Modal>());
            // Two ping-pong loops take the badge to 1.1 and back to 1 in 0.44 s. The opening
            // growth ended at 0.5 s, so the two scale tweens do not overlap.
            if (rankObj)
                Tweens::Scale(rankObj, 1.1f, 0.22f)
                    .SetEase(Ease::OutExpo)
                    .SetLoops(2, platform::LoopType::PingPong)
                    .SetTarget(rankObj)
                    .SetOwner(self);
            // Swaps the look as the pulse begins, for example from 2 to 3. Master is the last
            // tier, so its badge only pulses.
            if (startTier != static_cast<int>(WorldTourTier::MASTER))
                ApplyTier(startTier + 1);
            if (glowObj) {
                // Turns without end, one round in 30 s or 12 degrees a second, while the glow
                // springs up to full size and then eases to 0.95 over 3 s.
                Tweens::RotateAroundZ(glowObj, 360, 30).SetLoops(-1).SetTarget(glowObj).SetOwner(self);
                Tweens::Scale(glowObj, 1, 0.6f)
                    .SetEase(Ease::OutElastic)
                    .SetTarget(glowObj)
                    .SetOwner(self)
                    .OnComplete([this, self] { ScaleTo(glowObj, 0.95f, 3, Ease::Linear, self); });
            }
            if (imagesCanvasGroup) {
                FadeTween::To(imagesCanvasGroup, 1, 1.2f);
                auto* images = &imagesCanvasGroup->GetSceneObject();
                Tweens::MoveLocalY(images, 7, 1.8f).SetEase(Ease::OutExpo).SetTarget(images).SetOwner(self);
            }
            // Delayed by 0.2 s, the fade ends at 1.3 + 0.2 + 1.2 = 2.7 s, the moment the confirm
            // button starts to appear.
            if (starsCanvasGroup)
                FadeTween::To(starsCanvasGroup, 1, 1.2f).SetDelay(0.2f);
        },
        owner);
    Tweens::DelayedCall(
        CONFIRM_AT,
        [this] {
            if (confirmButton)
                ScaleTo(&confirmButton->GetSceneObject(), 1, 0.5f, Ease::OutElastic,
                        WeakThis<WorldTourTierUpgrade_Modal>());
        },
        owner);
}

} // namespace Quorvela
