/*
 * Builds and runs a modal that shows seven login days with check marks and a canister as the
 * prize. Build lays out the parts and stores them in the modal's fields, SetData chooses between a
 * countdown and the claim layout, and OnEnable shrinks the parts so that Intro can grow them half
 * a second later. The modal then leaves through Claim, whose reply arrives in OnClaimed, or
 * through CloseModal, which flies the canister out before hiding. The animations go through
 * Record, so the base class can cancel them when the modal is disabled.
 */
#include "home/rewards/LoginReward5to11_Modal.h"

#include "home/rewards/LoginGiftReply.h"

#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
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
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Json;
using platform::Tweens;

// End point of the canister's flight in CloseModal, in the local units of its parent; kFlyScale is
// the size it ends at.
constexpr platform::Vec3 kFlyTarget{-173.6f, 123.9f, 0};
constexpr float kFlyScale = 0.66f;
// Where the canister sits while the countdown shows below it, and once it can be claimed.
constexpr platform::Vec3 kCanisterCounting{0, -31, 0};
constexpr float kCanisterClaimY = 31;
constexpr int kCanisterTier = 5;
constexpr float kIdleLift = 10;
constexpr float kIdleSeconds = 1.5f;
// Seconds between neighbouring days in Intro. Index 0 starts at once and index 6 after 6 * 0.035 =
// 0.21 s, which is also the canister's delay, so the canister grows together with the last header.
// Changing this value alone separates the two.
constexpr float kStagger = 0.035f;

// Creates the layout in code and returns its root object. The countdown and the claim button start
// inactive; StartTimer and ClaimLayout switch them on when the gift calls for them.
platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "LoginReward5To11_Modal", {1000, 1000});
    auto* object = &root->GetSceneObject();
    TemplateBlocks::Picture(object, "background", {1000, 1000}, ShapeSprites::RoundedRect(1000, 1000, 44),
                            {0.12f, 0.17f, 0.30f, 0.97f});
    auto* modal = object->AddComponent<LoginReward5to11_Modal>();
    modal->modalType = ModalType::LOGIN_REWARD_5_TO_11;
    modal->mainHeaderLabel = TemplateBlocks::Caption(object, "mainHeaderLabel", {800, 100}, 56, {0, 420});
    modal->mainHeaderLabel->SetText(LocalizeHelper::Get("Game/Login reward"));
    // Made once and shared by the seven marks, so it stays outside the loop.
    const auto check = TemplateBlocks::Tinted(TemplateBlocks::Disc(100), {0.3f, 0.8f, 0.35f, 1});
    for (int i = 0; i < LoginReward5to11_Modal::DAYS; ++i) {
        // Index 0 lands at x = -390, index 3 at 0 and index 6 at 390, which centres the row. The
        // splitters at -195, 65 and 325 fall halfway between indexes 1 and 2, 3 and 4, and 5 and
        // 6, so spacing and splitters must change together.
        const float x = -390 + 130.0f * i;
        auto* day = &TemplateBlocks::Child(object, "day" + std::to_string(i + 5), {120, 220}, {x, 230})
                         ->GetSceneObject();
        modal->headerObj[i] = &TemplateBlocks::Child(day, "headerObj", {120, 60}, {0, 70})->GetSceneObject();
        modal->headerLabel[i] = TemplateBlocks::Caption(modal->headerObj[i], "headerLabel", {120, 60}, 30);
        modal->headerLabel[i]->SetText(std::to_string(i + 5));
        auto* mark =
            TemplateBlocks::Picture(day, "checkmarkImage", {100, 100}, check, {1, 1, 1, 1}, {0, -30});
        // A radial fill, because Intro reveals the newest mark by animating its fill amount.
        mark->SetType(platform::ImageType::Filled);
        mark->SetFillMethod(platform::FillMethod::Radial360);
        mark->SetFillOrigin(2);
        // Both vectors are filled in step: one index must give the image and its object, since
        // Intro uses the two for the same day.
        modal->checkmarkImage.push_back(mark);
        modal->checkmarkImageObjs.push_back(&mark->GetSceneObject());
    }
    // Three between the pairs of days, one under the row of days.
    for (int i = 0; i < 3; ++i)
        modal->splitters[i] = &TemplateBlocks::Picture(object, "splitter" + std::to_string(i), {6, 200},
                                                       nullptr, {1, 1, 1, 0.3f}, {-195 + 260.0f * i, 230})
                                   ->GetSceneObject();
    // Index 3 is the horizontal line. CloseModal folds it separately from the first three, so it
    // must keep this slot.
    modal->splitters[3] =
        &TemplateBlocks::Picture(object, "splitter3", {900, 6}, nullptr, {1, 1, 1, 0.3f}, {0, 100})
             ->GetSceneObject();
    LoginRewardModal::AddCanisterView(modal, object, {260, 260}, {0, kCanisterClaimY});
    auto* timer = TemplateBlocks::Caption(object, "countdownObj", {600, 80}, 48, {0, -260});
    modal->countdownObj = &timer->GetSceneObject();
    // Inside the countdown object, so it shows and hides with it.
    auto* availableIn =
        TemplateBlocks::Caption(modal->countdownObj, "countdownAvailableInObj", {600, 60}, 34, {0, 70});
    availableIn->SetText(LocalizeHelper::Get("Game/Available in"));
    modal->countdownAvailableInObj = &availableIn->GetSceneObject();
    // Sits on the caption's own object, so one SetActive on countdownObj covers the time, the line
    // above it and the timer.
    modal->countdown = modal->countdownObj->AddComponent<Countdown>();
    modal->countdownObj->SetActive(false);
    modal->claimBtn = TemplateBlocks::Child(object, "claimBtn", {380, 120}, {0, -380})
                          ->GetSceneObject()
                          .AddComponent<PPMainButton>();
    modal->claimBtn->GetSceneObject().SetActive(false);
    modal->closeModalBtn = LoginRewardModal::AddCloseControl(object, {440, 440});
    // Activated last, when the parts that OnEnable looks up are already in their fields.
    object->SetActive(true);
    return object;
}

} // namespace

// Ties PREFAB to Build, so it has to run before the modal is requested under that name.
void LoginReward5to11_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

// Holds the host's close, shrinks the parts Intro will grow and wires the buttons. The canister is
// not shrunk here; SetData does that once its picture exists.
void LoginReward5to11_Modal::OnEnable() {
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(true);
    SetScale(countdownObj, 0);
    SetScale(ObjectOf(mainHeaderLabel), 0);
    // Width stays at 1 while height is 0, so Intro draws the lines out vertically.
    for (auto* splitter : splitters)
        SetScale(splitter, {1, 0, 0});
    for (auto* mark : checkmarkImageObjs)
        SetScale(mark, 0);
    for (auto* header : headerObj)
        SetScale(header, 0);
    // The modal owns its buttons, which own these callbacks.
    if (claimBtn) {
        claimBtn->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"), MainButtonColorPreset::ORANGE_IMPORTANT,
                        [this] { Claim(); });
        SetScale(ObjectOf(claimBtn), 0);
    }
    if (closeModalBtn)
        closeModalBtn->OnButtonClick = [this] { CloseModal(); };
    // Recorded like a tween, so disabling the modal within this half second also cancels the
    // pending Intro.
    Record(Tweens::DelayedCall(0.5f, [this] { Intro(); }));
}

// Only day 7 with no time left is claimable at once. Day 7 with timeLeft 3600 starts a one-hour
// countdown. Day 4 with timeLeft 0 also goes to StartTimer, but no countdown starts there. This is
// the one place that sets giftClaimable.
void LoginReward5to11_Modal::SetData(const Gift& gift) {
    giftType = gift.type;
    if (gift.timeLeft != 0 || gift.day != DAYS) {
        StartTimer(gift.timeLeft);
    } else {
        ClaimLayout();
        giftClaimable = true;
    }
    HideCloseWhileClaimable(giftClaimable);
    daysCompleted = gift.day;
    ShowCanister(kCanisterTier);
    // Kept at scale 0 until Intro grows it. ClaimLayout animates only the height, so the two
    // animations do not fight over the scale.
    SetScale(ObjectOf(canisterImage), 0);
}

// Takes seconds. For zero, a negative value or a layout without a countdown it shows at most the
// claim button, and that only if giftClaimable is already set.
void LoginReward5to11_Modal::StartTimer(std::int64_t timeLeft) {
    if (timeLeft > 0 && countdown) {
        if (headerLabel[DAYS - 1])
            headerLabel[DAYS - 1]->GetSceneObject().SetActive(false);
        if (auto* picture = ObjectOf(canisterImage))
            picture->GetTransform().SetLocalPosition(kCanisterCounting);
        countdownObj->SetActive(true);
        countdown->Reset();
        countdown->SetSeconds(static_cast<float>(timeLeft));
        countdown->LeadingZeros = true;
        countdown->splitterDays = "d ";
        // Drops the handler of an earlier SetData; without this the end of the countdown would run
        // the switch to the claim layout twice.
        countdown->OnCountdownEnd.Clear();
        // The claim button shows, but the gift stays as claimable as it was: the close control still
        // flies away, and the server decides on the claim.
        countdown->OnCountdownEnd.Add([this](float) {
            Record(Tweens::Scale(countdownObj, 0, 0.2f).OnComplete([this] {
                ClaimLayout();
                // ClaimLayout leaves the button at full scale, so this must follow it for the
                // button to pop in rather than appear at once.
                SetScale(ObjectOf(claimBtn), 0);
                Record(Tweens::Scale(ObjectOf(claimBtn), 1, 0.4f).SetEase(Ease::OutBack));
            }));
        });
        countdown->Play();
    } else if (giftClaimable && claimBtn) {
        claimBtn->GetSceneObject().SetActive(true);
    }
}

// Swaps the countdown for the claim button and lifts the canister to y = 31, from -31 if it was
// counting. SetData calls it directly and the countdown's end calls it later. It does not touch
// giftClaimable.
void LoginReward5to11_Modal::ClaimLayout() {
    Record(Tweens::MoveLocalY(ObjectOf(canisterImage), kCanisterClaimY, 0.3f).SetEase(Ease::OutBack));
    if (countdownObj)
        countdownObj->SetActive(false);
    if (claimBtn) {
        claimBtn->GetSceneObject().SetActive(true);
        SetScale(ObjectOf(claimBtn), 1);
    }
}

void LoginReward5to11_Modal::Intro() {
    Record(Tweens::Scale(ObjectOf(mainHeaderLabel), 1, 0.2f));
    for (auto* splitter : splitters)
        Record(Tweens::Scale(splitter, {1, 1, 1}, 0.5f).SetEase(Ease::OutBack));
    // Caps the count at the marks the layout has; a count of 0 skips the loop.
    const int marks = std::min(daysCompleted, static_cast<int>(checkmarkImageObjs.size()));
    for (int i = 0; i < marks; ++i) {
        auto* image = i < static_cast<int>(checkmarkImage.size()) ? checkmarkImage[i] : nullptr;
        // With daysCompleted = 3, indexes 0 and 1 pop in by scale, while index 2 is set to full
        // size, emptied, and filled from 0.9 s to 1.8 s after Intro starts. If the count exceeds
        // the marks, no index matches and they all pop in.
        if (i == daysCompleted - 1 && image) {
            // The day just completed fills in around its centre.
            SetScale(checkmarkImageObjs[i], 1);
            image->SetFillAmount(0);
            Record(Tweens::Value(0.0f, 1.0f, 0.9f, [image](float fill) { image->SetFillAmount(fill); })
                       .SetDelay(0.9f)
                       .SetEase(Ease::OutExpo));
        } else {
            Record(
                Tweens::Scale(checkmarkImageObjs[i], 1, 0.3f).SetDelay(i * kStagger).SetEase(Ease::OutBack));
        }
    }
    for (int i = 0; i < DAYS; ++i)
        Record(Tweens::Scale(headerObj[i], 1, 0.3f).SetDelay(i * kStagger).SetEase(Ease::OutExpo));
    Record(Tweens::Scale(ObjectOf(canisterImage), 1, 0.3f).SetDelay(0.21f).SetEase(Ease::OutExpo));
    // Only StartTimer activates the countdown, so without a running one there is nothing to grow.
    if (countdownObj && countdownObj->ActiveSelf())
        Record(Tweens::Scale(countdownObj, 1, 0.4f).SetDelay(0.3f).SetEase(Ease::OutBack));
}

// Does nothing while the gift is claimable. Otherwise it folds the layout away within 0.1 s and
// lets the canister fly alone.
void LoginReward5to11_Modal::CloseModal() {
    if (giftClaimable)
        return;
    Record(Tweens::Scale(splitters[3], {1, 0, 1}, 0.1f));
    for (int i = 0; i < 3; ++i)
        Record(Tweens::Scale(splitters[i], 0, 0.1f));
    for (auto* mark : checkmarkImageObjs)
        Record(Tweens::Scale(mark, 0, 0.1f));
    for (auto* header : headerObj)
        Record(Tweens::Scale(header, 0, 0.1f));
    for (auto* part : {ObjectOf(mainHeaderLabel), countdownObj, countdownAvailableInObj})
        Record(Tweens::Scale(part, 0, 0.1f));
    Record(Tweens::MoveLocal(ObjectOf(canisterImage), kFlyTarget, 0.4f));
    WidgetSound::Play(&SoundConfig::tacticsPlayerLineupStrengthIncreased);
    // The canister swells to 1.15 by 0.6 s, after its 0.4 s move has ended, then drops to 0.66 by
    // 0.95 s. Hiding waits for that last step, because disabling the modal cancels recorded tweens
    // and would cut the flight short.
    Record(Tweens::Scale(ObjectOf(canisterImage), 1.15f, 0.55f)
               .SetDelay(0.05f)
               .SetEase(Ease::OutBack)
               .OnComplete([this] {
                   WidgetSound::Play(&SoundConfig::retentionRewardStamp);
                   Record(Tweens::Scale(ObjectOf(canisterImage), kFlyScale, 0.35f)
                              .SetEase(Ease::OutBounce)
                              .OnComplete([this] { ReleaseAndHide(); }));
               }));
}

// Overwrites the numbers 5 to 11 set by Build. Index 0 reads as tomorrow, index 1 as 2 days and
// index 6 as 7 days.
void LoginReward5to11_Modal::SetHeaderTexts() {
    for (int i = 0; i < DAYS; ++i) {
        if (!headerLabel[i])
            continue;
        headerLabel[i]->SetText(i == 0 ? LocalizeHelper::Get("Game/Tomorrow")
                                       : Extensions::ReplaceAll(LocalizeHelper::Get("Game/in x days"),
                                                                "[days]", std::to_string(i + 1)));
    }
}

void LoginReward5to11_Modal::CloseButtonPressed() {
    for (auto id : tweenIDs)
        Tweens::Cancel(id);
    tweenIDs.clear();
    ReleaseAndHide();
}

// Lifts from the height at the time of the call, for example from 31 to 41 in 1.5 s and back in
// another 1.5 s. The loop has no end of its own, so it relies on being recorded to be cancelled.
void LoginReward5to11_Modal::CanisterIdle() {
    auto* picture = ObjectOf(canisterImage);
    if (!picture)
        return;
    Record(Tweens::MoveLocalY(picture, picture->GetTransform().LocalPosition().y + kIdleLift, kIdleSeconds)
               .SetEase(Ease::InOutSine)
               .SetLoops(-1, platform::LoopType::PingPong));
}

void LoginReward5to11_Modal::Claim() {
    PostClaim(giftType);
}

// On a refusal GrantedOrClose has already closed the modal, so there is nothing left to do here.
void LoginReward5to11_Modal::OnClaimed(const Json& reply) {
    const auto claim = GrantedOrClose(reply);
    if (!claim)
        return;
    // Recorded before the rewards are inspected, so a granted claim counts even when its reward
    // cannot be shown.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::LOGIN_REWARDS_CLAIMED_DAY_12);
    const Json* dnas = nullptr;
    // The emptiness check must come before front(). The resulting pointer leads into claim's
    // rewards, so claim has to stay alive until the reward modal has been opened.
    if (!claim->rewards.empty() && claim->rewards.front().is_object())
        dnas = JsonRead::Member(claim->rewards.front(), "dnas");
    if (!dnas || !dnas->is_array()) {
        // The server has granted the gift; only its presentation is lost.
        platform::Log::Error("login gift: the claimed canister names no DNA");
        ReleaseAndHide();
        return;
    }
    // The reward modal takes this modal's place; nothing of this modal is used after it.
    ModalHelper::PopDNARewardsModal(*dnas);
}

} // namespace Quorvela
