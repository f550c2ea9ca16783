/*
 * Shows the first login gift, presented by a staff portrait, and either claims it or flies it
 * away. SetData stores the gift and sets the button's text, OnEnable hides the parts and Intro
 * brings them in after half a second. The button and the close control both lead to
 * ContinueButtonPressed, where the stored time left decides between Claim and FlyAway. A claim's
 * reply comes back through the base class to OnClaimed, which opens the reward modal if the claim
 * was granted.
 */
#include "home/rewards/LoginRewardDay1_Modal.h"

#include "home/rewards/LoginGiftReply.h"

#include "client/services/LocalNotificationHelper.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/RarityConfig.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "session/config/StaffConfig.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Log.h"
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

// Where the portrait waits below the layout. Intro and FlyAway change only y, between -670 and
// -111, so x stays at 428 throughout.
constexpr platform::Vec3 kPortraitOut{428, -670, 0};
constexpr float kPortraitInY = -111;
// Local position and scale at which the gift ends its flight in FlyAway.
constexpr platform::Vec3 kFlyTarget{240, 32.4f, 0};
constexpr float kFlyScale = 0.5f;

// Builds the layout and fills the modal's fields. The portrait gets neither a position nor a
// sprite here, because OnEnable supplies both.
platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "LoginRewardDay1_Modal", {900, 1300});
    auto* object = &root->GetSceneObject();
    TemplateBlocks::Picture(object, "background", {900, 1300}, ShapeSprites::RoundedRect(900, 1300, 44),
                            {0.12f, 0.17f, 0.30f, 0.97f});
    auto* modal = object->AddComponent<LoginRewardDay1_Modal>();
    modal->modalType = ModalType::LOGIN_REWARD_DAY_1;
    auto* header = TemplateBlocks::Child(object, "headerObj", {800, 120}, {0, 520});
    modal->headerObj = &header->GetSceneObject();
    modal->headerLabel = TemplateBlocks::Caption(modal->headerObj, "headerLabel", {800, 120}, 60);
    modal->giftImageObj =
        &TemplateBlocks::Picture(object, "giftImageObj", {360, 288}, RarityConfig::Instance().chestSuperRare,
                                 {1, 1, 1, 1}, {0, 150})
             ->GetSceneObject();
    modal->availableInLabel = TemplateBlocks::Caption(object, "availableInLabel", {700, 70}, 40, {0, -110});
    auto* countdownLabel = TemplateBlocks::Caption(object, "countdownLabel", {700, 90}, 56, {0, -190});
    modal->countdownLabel = countdownLabel;
    // Shares the label's object, so hiding countdownLabel in SetData takes the timer's object with
    // it.
    modal->countdown = countdownLabel->GetSceneObject().AddComponent<Countdown>();
    modal->staffImageObj = &TemplateBlocks::Child(object, "staffImageObj", {300, 420})->GetSceneObject();
    modal->staffImage = TemplateBlocks::Picture(modal->staffImageObj, "staffImage", {300, 380}, nullptr);
    modal->staffTypeLabel =
        TemplateBlocks::Caption(modal->staffImageObj, "staffTypeLabel", {300, 50}, 30, {0, -200});
    modal->continueBtn = TemplateBlocks::Child(object, "continueBtn", {520, 130}, {0, -420})
                             ->GetSceneObject()
                             .AddComponent<PPMainButton>();
    modal->closeModalBtn = LoginRewardModal::AddCloseControl(object, {390, 590});
    object->SetActive(true);
    return object;
}

} // namespace

void LoginRewardDay1_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

// Holds the host's close, hides what Intro will reveal and fills in the texts and portrait that do
// not depend on the gift. Parts missing from a layout are skipped.
void LoginRewardDay1_Modal::OnEnable() {
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(true);
    if (closeModalBtn)
        // The modal owns its close control, which owns this callback.
        closeModalBtn->OnButtonClick = [this] {
            // Hidden before acting, so a second tap cannot start another flight over the running
            // one.
            closeModalBtn->GetSceneObject().SetActive(false);
            ContinueButtonPressed();
        };
    SetScale(headerObj, 0);
    SetScale(giftImageObj, 0);
    SetScale(ObjectOf(countdownLabel), 0);
    SetScale(ObjectOf(availableInLabel), 0);
    if (staffImageObj)
        staffImageObj->GetTransform().SetLocalPosition(kPortraitOut);
    if (availableInLabel)
        availableInLabel->SetText(LocalizeHelper::Get("Game/Available in"));
    if (staffImage)
        staffImage->SetSprite(StaffConfig::Instance().GetStaffSpriteLarge(StaffType::SECRETARY, true));
    if (staffTypeLabel)
        staffTypeLabel->SetText(StaffConfig::GetStaffTitle(StaffType::SECRETARY, true));
    // Recorded, so disabling the modal first cancels the Intro still waiting.
    Record(Tweens::DelayedCall(0.5f, [this] { Intro(); }));
}

// Stores the gift first, because Claimable reads the stored copy. With timeLeft 0 the button
// offers the claim; with 3600 it asks the player to come back and the countdown runs for an hour.
void LoginRewardDay1_Modal::SetData(const Gift& gift) {
    loginGift = gift;
    if (headerLabel)
        headerLabel->SetText(LocalizeHelper::Get("Game/Login reward"));
    if (Claimable()) {
        if (continueBtn)
            continueBtn->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"),
                               MainButtonColorPreset::ORANGE_IMPORTANT, [this] { ContinueButtonPressed(); });
        if (auto* modals = ModalManager::Instance())
            modals->SetBlockHide(true);
        // With the close control gone, the claim button is the way out of a claimable gift.
        if (closeModalBtn)
            closeModalBtn->GetSceneObject().SetActive(false);
        // A claimable gift needs no waiting time and no portrait. Intro still animates these
        // objects, but being inactive they stay out of sight.
        for (auto* hidden : {ObjectOf(countdownLabel), ObjectOf(availableInLabel), staffImageObj})
            if (hidden)
                hidden->SetActive(false);
        // Moves the gift from y = 150 to the centre, into the room left by the hidden countdown.
        if (giftImageObj)
            giftImageObj->GetTransform().SetLocalPosition({0, 0, 0});
    } else if (continueBtn) {
        continueBtn->Setup(LocalizeHelper::Get("Game/Come back tomorrow"),
                           [this] { ContinueButtonPressed(); });
    }
    // Applies to both texts; Intro grows the button along with the other parts.
    SetScale(ObjectOf(continueBtn), 0);
    // Seconds go in after Reset and before Play, so the timer starts from this gift's value and
    // not from an earlier one.
    if (countdown && gift.timeLeft > 0) {
        countdown->Reset();
        countdown->SetSeconds(static_cast<float>(gift.timeLeft));
        countdown->LeadingZeros = true;
        countdown->splitterDays = "d ";
        countdown->Play();
    }
}

// Starts all parts together with no delays; the portrait is the slowest, sliding up for 0.7 s
// while the others finish within 0.4 s.
void LoginRewardDay1_Modal::Intro() {
    Record(Tweens::Scale(giftImageObj, 1, 0.3f).SetEase(Ease::OutBack));
    Record(Tweens::Scale(headerObj, 1, 0.3f).SetEase(Ease::OutBack));
    Record(Tweens::Scale(ObjectOf(countdownLabel), 1, 0.3f).SetEase(Ease::OutBack));
    Record(Tweens::Scale(ObjectOf(continueBtn), 1, 0.4f).SetEase(Ease::OutBack));
    Record(Tweens::Scale(ObjectOf(availableInLabel), 1, 0.25f).SetEase(Ease::OutBack));
    Record(Tweens::MoveLocalY(staffImageObj, kPortraitInY, 0.7f).SetEase(Ease::OutExpo));
}

// Decides from the timeLeft stored by SetData, which the running countdown does not change. A gift
// that arrived with time left therefore flies away when pressed.
void LoginRewardDay1_Modal::ContinueButtonPressed() {
    if (Claimable())
        Claim();
    else
        FlyAway();
}

void LoginRewardDay1_Modal::Claim() {
    PostClaim(loginGift.type);
}

// Unlike the modals that use GrantedOrClose, this one stays open on a refusal. PostClaim has by
// then cleared its flag, so the button can send the claim again.
void LoginRewardDay1_Modal::OnClaimed(const Json& reply) {
    auto* modals = ModalManager::Instance();
    // Granted or refused, the host's close and the back button work again.
    if (modals)
        modals->SetBlockHide(false);
    const auto claim = LoginGiftReply::Read(reply);
    if (!claim.granted)
        return;
    // The reminder is scheduled only if the reply names a next countdown.
    if (claim.nextCountdown)
        LocalNotificationHelper::Schedule(LocalNotificationHelper::NotificationType::DAY_2_GIFT_READY,
                                          *claim.nextCountdown);
    DataManager::Instance().SetLoginRewardShowValue(true);
    // The reward modal takes this modal's place.
    ModalHelper::PopRewardsModal(claim.rewards, 3, RarityConfig::Rarity::SUPER_RARE);
}

// Clears the other parts away, then moves the gift out and hides the modal when its last animation
// ends. The claim path does not come through here.
void LoginRewardDay1_Modal::FlyAway() {
    Record(Tweens::Scale(ObjectOf(continueBtn), 0, 0.2f));
    Record(Tweens::MoveLocalY(staffImageObj, kPortraitOut.y, 0.4f));
    Record(Tweens::Scale(headerObj, 0, 0.1f));
    Record(Tweens::Scale(ObjectOf(countdownLabel), 0, 0.1f));
    Record(Tweens::Scale(ObjectOf(availableInLabel), 0, 0.1f));
    // Runs from 0.2 s to 0.6 s, so the gift has arrived before it stops growing at 0.7 s.
    Record(Tweens::MoveLocal(giftImageObj, kFlyTarget, 0.4f).SetDelay(0.2f));
    // The steps are chained: growth to 1.15 runs from 0.15 s to 0.7 s, and the drop to 0.5 ends at
    // 1.05 s. Only then is the modal hidden, since hiding earlier would cancel the remaining
    // steps.
    Record(Tweens::DelayedCall(0.15f, [this] {
        WidgetSound::Play(&SoundConfig::tacticsPlayerLineupStrengthIncreased);
        Record(Tweens::Scale(giftImageObj, 1.15f, 0.55f).SetEase(Ease::OutBack).OnComplete([this] {
            WidgetSound::Play(&SoundConfig::retentionRewardStamp);
            Record(Tweens::Scale(giftImageObj, kFlyScale, 0.35f).SetEase(Ease::OutBounce).OnComplete([this] {
                ReleaseAndHide();
            }));
        }));
    }));
}

} // namespace Quorvela
