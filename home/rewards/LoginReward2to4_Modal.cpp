/*
 * Shows the gifts of days 2 to 4 in slots 0 to 2 and handles waiting, claiming and leaving.
 * OnEnable shrinks the parts to nothing and schedules Intro, which grows them; SetData chooses the
 * slot from the gift type and shows either a countdown or the claim button. The modal then ends in
 * one of two ways: Claim posts the gift and OnClaimed opens the rewards, or CloseModal flies the
 * gift away and hides the modal. giftClaimable decides which way is open, and giftDayIndex tells
 * CloseModal which gift to fly.
 */
#include "home/rewards/LoginReward2to4_Modal.h"

#include "home/rewards/LoginGiftReply.h"

#include "client/services/LocalNotificationHelper.h"
#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/effects/EffectType.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Json;
using platform::Tweens;
using Notification = LocalNotificationHelper::NotificationType;

// Where a slot's gift lands when the modal closes, and the scale it ends with.
struct FlyTarget {
    platform::Vec3 position;
    float scale;
};
// Indexed by slot. Positions are local to the gift's parent, and each slot has its own x, so the
// values cannot be swapped between slots: day 3 is slot 1 and lands at x 240.7 with scale 0.67.
constexpr FlyTarget kFlyTargets[3] = {
    {{659, 50.7f, 0}, 0.67f}, {{240.7f, 50.7f, 0}, 0.67f}, {{-177.5f, 49.4f, 0}, 0.79f}};
// The canister is the gift of day 4, the last slot.
constexpr int kCanisterTier = 4;

// One axis of the object's scale (0 x, 1 y); the other axes stay as they are.
platform::TweenHandle ScaleAxis(platform::SceneObject* object, int axis, float to, float duration) {
    // The setter reads the current scale on each step and changes one axis, so tweens on width and
    // height can overlap without undoing each other, as CloseModal needs.
    auto* transform = &object->GetTransform();
    return Tweens::To(
        [transform, axis] { return axis == 0 ? transform->LocalScale().x : transform->LocalScale().y; },
        [transform, axis](float value) {
            auto scale = transform->LocalScale();
            (axis == 0 ? scale.x : scale.y) = value;
            transform->SetLocalScale(scale);
        },
        to, duration);
}

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "LoginReward2To4_Modal", {1000, 900});
    auto* object = &root->GetSceneObject();
    TemplateBlocks::Picture(object, "background", {1000, 900}, ShapeSprites::RoundedRect(1000, 900, 44),
                            {0.12f, 0.17f, 0.30f, 0.97f});
    auto* modal = object->AddComponent<LoginReward2to4_Modal>();
    modal->modalType = ModalType::LOGIN_REWARD_2_TO_4;
    modal->checkmarkSprite = TemplateBlocks::Tinted(TemplateBlocks::Disc(200), {0.3f, 0.8f, 0.35f, 1});
    // Each day's gift as the chests it brings, day 2's super-rare and day 3's epic; day 4 brings a canister.
    const auto& rarity = RarityConfig::Instance();
    const platform::SpritePtr chests[3] = {rarity.chestSuperRare, rarity.chestEpic, nullptr};
    for (int i = 0; i < 3; ++i) {
        // Slot centres are -320, 0 and 320; the splitters at -160 and 160 fall halfway between
        // them.
        const float x = -320 + 320.0f * i;
        auto* slot =
            &TemplateBlocks::Child(object, "slot" + std::to_string(i), {300, 800}, {x, 0})->GetSceneObject();
        modal->headerObj[i] =
            &TemplateBlocks::Child(slot, "headerObj", {300, 80}, {0, 300})->GetSceneObject();
        modal->headerLabel[i] = TemplateBlocks::Caption(modal->headerObj[i], "headerLabel", {300, 80}, 32);
        modal->giftImage[i] =
            TemplateBlocks::Picture(slot, "giftImage", {240, 192}, chests[i], {1, 1, 1, 1}, {0, 80});
        modal->giftImageObj[i] = &modal->giftImage[i]->GetSceneObject();
        if (!chests[i]) {
            // The canister's picture takes the slot's place and flies with it.
            modal->giftImage[i]->SetColor({1, 1, 1, 0});
            LoginRewardModal::AddCanisterView(modal, modal->giftImageObj[i], {260, 260}, {0, 0});
        }
        auto* timer = TemplateBlocks::Caption(slot, "countdownObj", {300, 70}, 36, {0, -150});
        modal->countdownObj[i] = &timer->GetSceneObject();
        modal->countdown[i] = modal->countdownObj[i]->AddComponent<Countdown>();
        // Timer and claim button both start inactive. SetData switches on the one that applies,
        // and Intro animates only those that are active.
        modal->countdownObj[i]->SetActive(false);
        modal->claimBtn[i] = TemplateBlocks::Child(slot, "claimBtn", {280, 110}, {0, -280})
                                 ->GetSceneObject()
                                 .AddComponent<PPMainButton>();
        modal->claimBtn[i]->GetSceneObject().SetActive(false);
    }
    for (int i = 0; i < 2; ++i)
        modal->splitters[i] = &TemplateBlocks::Picture(object, "splitter" + std::to_string(i), {6, 700},
                                                       nullptr, {1, 1, 1, 0.3f}, {-160 + 320.0f * i, 0})
                                   ->GetSceneObject();
    modal->closeModalBtn = LoginRewardModal::AddCloseControl(object, {440, 400});
    object->SetActive(true);
    return object;
}

} // namespace

void LoginReward2to4_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

// Sets the starting point for Intro. Parts at scale 0 stay unseen until a tween grows them, even
// when SetData has made them active.
void LoginReward2to4_Modal::OnEnable() {
    // Both splitters start with full width and no height.
    for (auto* splitter : splitters)
        SetScale(splitter, {1, 0, 0});
    for (int i = 0; i < 3; ++i) {
        SetScale(giftImageObj[i], 0);
        SetScale(countdownObj[i], 0);
        SetScale(headerObj[i], 0);
        // The modal owns its buttons, which own these callbacks.
        if (claimBtn[i]) {
            claimBtn[i]->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"),
                               MainButtonColorPreset::ORANGE_IMPORTANT, [this] { Claim(); });
            SetScale(ObjectOf(claimBtn[i]), 0);
        }
    }
    if (closeModalBtn)
        closeModalBtn->OnButtonClick = [this] { CloseModal(); };
    // Keeps the modal from being hidden by other means while the gift waits; it is left through a
    // claim or through CloseModal.
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(true);
    // The half second gives SetData time to activate the right timer or button before Intro looks
    // at them.
    Record(Tweens::DelayedCall(0.5f, [this] { Intro(); }));
}

void LoginReward2to4_Modal::OnDisable() {
    LoginRewardModal::OnDisable();
    HideArrow();
}

// Fits the slots to one gift. Slots before the current one get a check mark, and the current one
// gets a timer or a claim button.
void LoginReward2to4_Modal::SetData(const Gift& gift) {
    giftType = gift.type;
    // Zero seconds left count as ready only when the gift has a countdown at all; a gift without
    // one shows neither timer nor button.
    giftClaimable = gift.hasCountdown && gift.timeLeft == 0;
    HideCloseWhileClaimable(giftClaimable);
    int slot = 0;
    auto check = [this](int i) {
        if (giftImage[i]) {
            // The check mark replaces the chest in the same image, so the size changes too, from
            // the chest's 240 by 192 to a square 200 by 200.
            giftImage[i]->SetSprite(checkmarkSprite);
            giftImage[i]->SetColor({1, 1, 1, 1});
            if (auto* rect = giftImageObj[i]->GetComponent<platform::RectTransform>())
                rect->SetSizeDelta({200, 200});
        }
    };
    if (giftType == "day2") {
        giftRarity = RarityConfig::Rarity::SUPER_RARE;
    } else if (giftType == "day3") {
        check(0);
        slot = 1;
        giftRarity = RarityConfig::Rarity::EPIC;
    } else if (giftType == "day4") {
        // giftRarity is left alone here, since OnClaimed opens the day 4 rewards without a rarity.
        check(0);
        check(1);
        slot = 2;
    } else {
        DebugLog::Log("something went wrong");
        ShowCanister(kCanisterTier);
        return;
    }
    if (headerLabel[0])
        headerLabel[0]->SetText(LocalizeHelper::Get("Game/Tomorrow"));
    // Slot 1 reads 2 days and slot 2 reads 3 days, as i + 1.
    for (int i = 1; i < 3; ++i)
        if (headerLabel[i])
            headerLabel[i]->SetText(Extensions::ReplaceAll(LocalizeHelper::Get("Game/in x days"), "[days]",
                                                           std::to_string(i + 1)));
    // Claimed days and the current one lose their header. For day 2 that is slot 0 alone; for day
    // 4 it is all three.
    for (int i = 0; i <= slot; ++i)
        if (headerObj[i])
            headerObj[i]->SetActive(false);

    if (gift.timeLeft > 0 && countdown[slot]) {
        countdownObj[slot]->SetActive(true);
        auto* timer = countdown[slot];
        timer->Reset();
        timer->SetSeconds(static_cast<float>(gift.timeLeft));
        timer->LeadingZeros = true;
        timer->splitterDays = "d ";
        // Clearing first keeps a second SetData call from leaving two end handlers on the same
        // timer.
        timer->OnCountdownEnd.Clear();
        timer->OnCountdownEnd.Add([this, slot](float) {
            // The gift becomes ready while the modal is open: from here CloseModal refuses, and
            // the claim button takes the timer's place.
            giftClaimable = true;
            HideCloseWhileClaimable(true);
            Record(Tweens::Scale(countdownObj[slot], 0, 0.2f).OnComplete([this, slot] {
                countdownObj[slot]->SetActive(false);
            }));
            ShowClaimButton(slot);
            // Intro passes over a button that is inactive when it runs, so a button shown later
            // has to be grown from scale 0 here.
            Record(Tweens::Scale(ObjectOf(claimBtn[slot]), 1, 0.4f).SetEase(Ease::OutBack));
            Record(Tweens::Scale(giftImageObj[slot], 1.2f, 0.3f).SetEase(Ease::OutBack));
        });
        timer->Play();
    } else if (giftClaimable) {
        // Only activates the button; Intro grows it.
        ShowClaimButton(slot);
    }
    giftDayIndex = slot;
    ShowCanister(kCanisterTier);
}

// Makes the button active but leaves its scale alone. Since OnEnable set that to 0, the caller has
// to make sure a tween follows.
void LoginReward2to4_Modal::ShowClaimButton(int slot) {
    if (claimBtn[slot])
        claimBtn[slot]->GetSceneObject().SetActive(true);
}

void LoginReward2to4_Modal::Intro() {
    // The first splitter grows in height, the second in width and height; then each pulses its width once.
    for (auto* splitter : splitters) {
        if (!splitter)
            continue;
        Record(Tweens::Scale(splitter, {1, 1, 1}, 0.5f).SetEase(Ease::OutBack).OnComplete([this, splitter] {
            // Two ping-pong loops make one pulse: the width goes to 1.3 and back to 1 in 0.3
            // seconds.
            Record(ScaleAxis(splitter, 0, 1.3f, 0.15f)
                       .SetDelay(0.3f)
                       .SetEase(Ease::OutQuad)
                       .SetLoops(2, platform::LoopType::PingPong));
        }));
    }
    // Delays count from Intro, which itself starts half a second after opening, so gifts begin to
    // grow at 0.8 seconds and a claim button at 1 second.
    for (int i = 0; i < 3; ++i) {
        Record(Tweens::Scale(giftImageObj[i], 1, 0.3f).SetDelay(0.3f).SetEase(Ease::OutBack));
        Record(Tweens::Scale(headerObj[i], 1, 0.3f).SetDelay(0.3f).SetEase(Ease::OutExpo));
        if (countdownObj[i] && countdownObj[i]->ActiveSelf())
            Record(Tweens::Scale(countdownObj[i], 1, 0.4f).SetDelay(0.3f).SetEase(Ease::OutBack));
        if (claimBtn[i] && claimBtn[i]->GetSceneObject().ActiveSelf())
            Record(Tweens::Scale(ObjectOf(claimBtn[i]), 1, 0.4f).SetDelay(0.5f).SetEase(Ease::OutBack));
    }
    auto& session = DataManager::Instance();
    // The hint is for a gift that still has to wait, and it is given once.
    if (session.GetShowLoginRewardDay2t4TutorialHandValue() == 0 && !giftClaimable) {
        // Stored before the delay runs, so a modal closed within the five seconds uses up the hint
        // as well.
        session.SetShowLoginReward2to4TutorialHandValue(1);
        // Recorded, so a modal closed earlier never shows the arrow.
        Record(Tweens::DelayedCall(TUTORIAL_HAND_DELAY, [this] {
            auto* effects = EffectManager::Instance();
            auto* arrow =
                effects ? effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW) : nullptr;
            if (!arrow)
                return;
            // Held weakly, because the effect can go away without this modal; HideArrow then gets
            // null and just clears the handle.
            effect = arrow->WeakThis<EffectTutorialArrow>();
            arrow->Setup({508, 225}, -45, false);
        }));
    }
}

// CloseModal and OnDisable both call this. The handle is emptied at the end, so the second call
// finds nothing to hide.
void LoginReward2to4_Modal::HideArrow() {
    if (auto* arrow = effect.Get())
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(arrow);
    effect = {};
}

// Shrinks everything but the current gift, flies that gift to its target and hides the modal at
// the end of the last tween. A claimable gift stops it after the arrow is gone, so that the gift
// is not left behind.
void LoginReward2to4_Modal::CloseModal() {
    HideArrow();
    if (giftClaimable)
        return;
    const int slot = giftDayIndex;
    for (int i = 0; i < 3; ++i) {
        if (i != slot) {
            Record(Tweens::Scale(headerObj[i], 0, 0.2f));
            Record(Tweens::Scale(giftImageObj[i], 0, 0.2f));
        }
        Record(Tweens::Scale(countdownObj[i], 0, 0.2f));
    }
    // The splitters fold away: first their height, then their width.
    for (auto* splitter : splitters) {
        if (!splitter)
            continue;
        Record(ScaleAxis(splitter, 1, 0, 0.1f).SetEase(Ease::OutExpo));
        // Starts at 0.09 seconds, just before the height tween ends at 0.1, so the two folds run
        // together without a pause.
        Record(ScaleAxis(splitter, 0, 0, 0.1f).SetDelay(0.09f).SetEase(Ease::OutExpo));
    }
    const FlyTarget target = kFlyTargets[slot];
    Record(
        Tweens::MoveLocal(giftImageObj[slot], target.position, 0.9f).SetDelay(0.2f).SetEase(Ease::OutExpo));
    WidgetSound::Play(&SoundConfig::tacticsPlayerLineupStrengthIncreased);
    // This chain decides when the modal hides: growing ends at 0.25 + 0.55 = 0.8 seconds and the
    // landing 0.35 later, at 1.15. The flight ends at 0.2 + 0.9 = 1.1, so a shorter chain or a
    // longer flight would hide the gift in mid-air.
    Record(Tweens::Scale(giftImageObj[slot], 1.15f, 0.55f)
               .SetDelay(0.25f)
               .SetEase(Ease::OutBack)
               .OnComplete([this, slot, target] {
                   WidgetSound::Play(&SoundConfig::retentionRewardStamp);
                   Record(Tweens::Scale(giftImageObj[slot], target.scale, 0.35f)
                              .SetEase(Ease::OutBounce)
                              .OnComplete([this] { ReleaseAndHide(); }));
               }));
}

void LoginReward2to4_Modal::Claim() {
    PostClaim(giftType);
}

void LoginReward2to4_Modal::OnClaimed(const Json& reply) {
    // An empty result means the claim was refused and has been dealt with, so no reminder is set
    // and no rewards open.
    const auto claim = GrantedOrClose(reply);
    if (!claim)
        return;
    const std::string type = giftType;
    const auto rarity = giftRarity;
    // The countdown in the reply belongs to the next gift, so claiming day 2 sets the day 3
    // reminder and claiming day 3 the one for day 4. With 3600 the reminder is set for an hour
    // ahead. Day 4 is the last slot and sets none.
    if (claim->nextCountdown) {
        if (type == "day2")
            LocalNotificationHelper::Schedule(Notification::DAY_3_GIFT_READY, *claim->nextCountdown);
        else if (type == "day3")
            LocalNotificationHelper::Schedule(Notification::DAY_4_GIFT_READY, *claim->nextCountdown);
    }
    // The reward modal takes this modal's place; nothing of this modal is used after it.
    if (type == "day4")
        ModalHelper::PopRewardsModal(claim->rewards);
    else
        ModalHelper::PopRewardsModal(claim->rewards, 3, rarity);
}

} // namespace Quorvela
