/*
 * Runs the factory screen, from loading its state to handing over the produced rewards. OnEnable
 * wires the buttons and requests the state; OnDataSuccess copies the reply into fields, and 0.4
 * seconds later SetupFactoryLayout shows the parts that fit them. Starting and skipping post the
 * same call with a different "speed" and meet in OnGetItemsSuccess, which collects the rewards and
 * plays the production. The clip's end event leads to OnAnimationFinished, which fills and shows
 * the reward modal. A finished countdown or a successful build reloads the page, while a lost
 * reply to a produce or build call loads the state again.
 */
#include "club/factory/Factory_Slide.h"

#include "client/CountdownReload.h"
#include "club/factory/FactoryUpgrade_Modal.h"
#include "club/staff/StaffTexts.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/DebugLog.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <limits>

namespace Quorvela {
namespace {

using platform::Json;
using platform::Tweens;

// Passes a missing widget on as null, which Show and ShrinkAway ignore, so callers need no check
// of their own.
template <class W> platform::SceneObject* ObjectOf(W* widget) {
    return widget ? &widget->GetSceneObject() : nullptr;
}
void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
// The object stays active at scale zero, so activating it again is not enough to make it visible;
// its scale has to be restored too.
void ShrinkAway(platform::SceneObject* object, const platform::Weak<void>& owner) {
    if (object)
        Tweens::Scale(object, 0, 0.2f).SetEase(platform::Ease::OutExpo).SetOwner(owner);
}
void ToggleTopBar(bool show) {
    if (auto* pages = PageManager::Instance(); pages && pages->topBar)
        pages->topBar->ToggleVisibility(show, true);
}
// A level, price or timer of the factory: half an int's range, so the sum or difference of two stays an
// int; anything else (logged) reads as the fallback.
int IntOf(const Json& data, const char* key, int fallback) {
    const Json* value = JsonRead::Present(data, key);
    // A number sent as text, such as "5", also reads as the fallback.
    if (!value || !value->is_number())
        return fallback;
    // Half the range is 1073741823; two such values add up to 2147483646, one below the int
    // maximum.
    constexpr int kHalf = std::numeric_limits<int>::max() / 2;
    return NumberInRange<int>(*value, key, -kHalf, kHalf).value_or(fallback);
}

} // namespace

// The level is kept in DataManager and not in the slide, so it outlives this slide when the page
// is reloaded.
int Factory_Slide::CurrentLevelValue() {
    return DataManager::Instance().FactoryLevel;
}

void Factory_Slide::SetCurrentLevelValue(int level) {
    DataManager::Instance().FactoryLevel = level;
}

// Maps the seconds left to a picture, 0 for full and 6 for empty. Each bound is the lowest value
// of its step: 54001 gives 0 and 54000 gives 1, 3601 gives 4 and 3600 gives 5, and 2 or less,
// negative values included, gives 6.
int Factory_Slide::BatteryIndex(int t) {
    if (t >= 54001)
        return 0;
    if (t >= 36001)
        return 1;
    if (t >= 28801)
        return 2;
    if (t >= 18001)
        return 3;
    if (t >= 3601)
        return 4;
    if (t >= 3)
        return 5;
    return 6;
}

std::string Factory_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Factory");
}

// Sets up subscriptions and button actions first and requests the data last, so the reply finds
// everything connected. The handles kept here are released in OnDisable.
void Factory_Slide::OnEnable() {
    Slide::OnEnable();
    menuOpen_ = TopBar::OnMainMenuOpen().Subscribe([this] { HideTutorialArrow(); });
    if (startProductionBtn)
        startProductionBtn->Setup(LocalizeHelper::Get("Clubs/Factory/Start production"), [this] {
            HideTutorialArrow();
            StartProductionAction();
        });
    if (upgradeFactoryBtn)
        upgradeFactoryBtn->Setup(LocalizeHelper::Get("Clubs/Factory/Upgrade factory"),
                                 [this] { OpenFactoryUpgradeModal(); });
    // The price is a placeholder until SetupFactoryLayout knows the real one. The build button's
    // "-" is likewise replaced in OnDataSuccess.
    if (skipTimerBtn)
        skipTimerBtn->Setup(LocalizeHelper::Get("Clubs/Factory/getnow"), "[price]", [this] { SkipTimer(); });
    if (tutorialBuildFactoryBtn)
        tutorialBuildFactoryBtn->Setup(LocalizeHelper::Get("Clubs/Factory/Build factory"), "-",
                                       [this] { BuildFactory(); });
    if (animator)
        animationEvent_ = animator->OnAnimationEvent.Subscribe([this](const platform::AnimationEvent& event) {
            // The animator reports its events through one signal, so the name is compared to react
            // to the production's end alone.
            if (event.name == ANIMATION_END_EVENT)
                OnAnimationFinished();
        });
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::FACTORY, nullptr);
    // Runs when the first production is marked as received but its follow-up has not been played.
    // The second mark is set before the sequence starts, so the sequence is started once even if
    // its request then brings no player.
    if (PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED) &&
        PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_APPLIED)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_APPLIED);
        blockFactoryUpgrade = false;
        SpawnTutorialFirstProductionSequence();
    }
    if (leftGun && rightGun) {
        // The resting places must be read before the arms are lifted to 740, since AnimateFactory
        // drops the arms to the stored y values.
        const auto left = leftGun->GetTransform().LocalPosition();
        const auto right = rightGun->GetTransform().LocalPosition();
        leftGunStartPos = {left.x, left.y};
        rightGunStartPos = {right.x, right.y};
        leftGunStartRotationZ = std::fabs(leftGun->GetTransform().LocalEulerAngles().z);
        leftGun->GetTransform().SetLocalEulerAngles({0, 0, 0});
        leftGun->GetTransform().SetLocalPosition({left.x, 740, left.z});
        rightGun->GetTransform().SetLocalPosition({right.x, 740, right.z});
    }
    LoadData();
}

// Besides the first load, this is the recovery after a lost reply and the reload handed to the
// upgrade modal, so OnDataSuccess must cope with running more than once per visit.
void Factory_Slide::LoadData() {
    APICallManager::Instance().Post(
        platform::HttpFields{}, GET_CALL,
        {WeakThis<Factory_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void Factory_Slide::OnDisable() {
    cardHidden_.Reset();
    menuOpen_.Reset();
    countdownUpdate_.Reset();
    countdownEnd_.Reset();
    animationEvent_.Reset();
    // Cancels the delayed steps whose ids were stored. The other tweens depend on their owner
    // alone, so a new step that must not run on a disabled slide has to put its id in tweenID.
    for (auto id : tweenID)
        Tweens::Cancel(id);
    tweenID.clear();
    Slide::OnDisable();
}

// Handles two kinds of reply: one with "factory_cost" offers the build button and stops there, any
// other describes a working factory. A reply with an error or without a data object changes
// nothing on the screen.
void Factory_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (JsonRead::Present(reply, "error") || !data || !data->is_object())
        return;
    // Stored before the two cases part, because OpenFactoryUpgradeModal later passes this copy to
    // the upgrade modal.
    savedData = *data;
    // An open upgrade modal shows the level loaded again after its lost reply.
    if (auto* modals = ModalManager::Instance())
        if (auto* upgrade = dynamic_cast<FactoryUpgrade_Modal*>(modals->CurrentModal()))
            upgrade->SetData(*data);
    if (const Json* cost = JsonRead::Present(*data, "factory_cost")) {
        // The cost may come as a number or as text. A number must lie between 0 and the largest
        // 64-bit value, so 500 becomes "500"; text is shown as it was sent.
        const auto amount = cost->is_number()
                                ? NumberInRange<std::int64_t>(*cost, "factory_cost", 0,
                                                              std::numeric_limits<std::int64_t>::max())
                                : std::nullopt;
        const std::string price = amount              ? std::to_string(*amount)
                                  : cost->is_string() ? cost->get<std::string>()
                                                      : "";
        if (tutorialBuildFactoryBtn) {
            tutorialBuildFactoryBtn->Setup(LocalizeHelper::Get("Clubs/Factory/Build factory"),
                                           price +
                                               SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL),
                                           [this] { BuildFactory(); });
            Show(ObjectOf(tutorialBuildFactoryBtn), true);
        }
        if (auto* feedback = FeedbackModal::Instance())
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                                LocalizeHelper::Get("Staff/Staff_modals/firstlab_visit"),
                                StaffType::ASSISTANT_MANAGER, false);
        // Leaving here keeps the stored level unchanged and skips the arm animation, the layout
        // and the mark that the factory has been built.
        return;
    }
    // A reply without a usable level keeps the one already known instead of resetting it.
    SetCurrentLevelValue(IntOf(*data, "level", CurrentLevelValue()));
    maxLevelValue = IntOf(*data, "max_level", 0);
    AnimateFactory();
    // The limit is the modal's constant: 49 still offers an upgrade, 50 does not. The reply's
    // "max_level" only fills the level label.
    isMaxLevel = CurrentLevelValue() >= FactoryUpgrade_Modal::FACTORY_MAX_LEVEL;
    // A positive "next_item" means a production is still being waited for. A missing value reads
    // as 0, which leads to the start button.
    timerValue = IntOf(*data, "next_item", 0);
    isCreatingItem = timerValue > 0;
    if (isCreatingItem)
        skipCostValue = IntOf(*data, "speed_cost", 0);
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FACTORY_HAS_BEEN_BUILT);
    // The layout waits until the arms are on their way down. It reads the fields when it runs, and
    // its id is stored so that OnDisable can cancel it.
    tweenID.push_back(Tweens::DelayedCall(
                          0.4f, [this] { SetupFactoryLayout(); }, Owner())
                          .Id());
}

// Drops both arms from above to their resting places, the right one faster than the left, while
// the build sound plays twice, 0.1 seconds apart.
void Factory_Slide::AnimateFactory() {
    WidgetSound::Play(&SoundConfig::factoryFirstBuild);
    Tweens::DelayedCall(
        0.1f, [] { WidgetSound::Play(&SoundConfig::factoryFirstBuild); }, Owner());
    const auto owner = Owner();
    // Each arm moves in two steps: first to 8 below its resting place, then back up. With a rest
    // of 260 it goes from 740 to 252 and settles at 260. The second tween starts on completion,
    // because two at once would both drive the same y.
    auto fall = [owner](platform::SceneObject* gun, platform::Vec2 rest, float fallTime) {
        if (!gun)
            return;
        Tweens::MoveLocalY(gun, rest.y - 8, fallTime)
            .SetEase(platform::Ease::OutBack)
            .SetOwner(owner)
            .OnComplete([gun, rest, owner] {
                Tweens::MoveLocalY(gun, rest.y, 0.9f).SetEase(platform::Ease::OutBack).SetOwner(owner);
            });
    };
    fall(leftGun, leftGunStartPos, 1.0f);
    fall(rightGun, rightGunStartPos, 0.7f);
    // The turn ends 1.05 seconds after the start (0.3 delay plus 0.75), just after the left arm's
    // first drop of 1.0 second.
    if (leftGun)
        Tweens::RotateZ(leftGun, leftGunStartRotationZ, 0.75f)
            .SetDelay(0.3f)
            .SetEase(platform::Ease::OutCubic)
            .SetOwner(owner);
}

// Chooses the upper controls by whether an item is being made and the lower ones by whether the
// factory is at its top level. The two choices are independent, so a factory at the top level can
// still produce or wait.
void Factory_Slide::SetupFactoryLayout() {
    const auto owner = Owner();
    if (isCreatingItem) {
        if (auto* skip = ObjectOf(skipTimerBtn)) {
            skip->SetActive(true);
            // Starting from zero makes the button grow into view, and the tween to 1 also undoes
            // an earlier ShrinkAway.
            skip->GetTransform().SetLocalScale({0, 0, 0});
            Tweens::Scale(skip, 1, 0.4f).SetEase(platform::Ease::OutExpo).SetOwner(owner);
            skipTimerBtn->Setup(LocalizeHelper::Get("Clubs/Factory/getnow"),
                                std::to_string(skipCostValue) +
                                    SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL),
                                [this] { SkipTimer(); });
            if (auto* placed = skipTimerBtn->PlacedPrefab())
                placed->UseConfirm(skipCostValue);
        }
        Show(upgradingFacObj, true);
        // The translated text carries a countdown mark, which is cut out because the time has its
        // own label.
        if (upgradingLabel)
            upgradingLabel->SetText(StaffTexts::ReplaceAll(
                LocalizeHelper::Get("Clubs/Factory/next_production") + ":", " [countdown]", ""));
        // Sets the picture at once, so it does not wait for the countdown's first update.
        UpdateBattery(timerValue);
        SetTimerSeconds(timerValue);
        // A running item shows that a production has taken place. Marking it here, before the
        // check at the end of this method, keeps that check from blocking upgrades on this pass.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED);
    }
    Show(ObjectOf(batteryImg), true);
    if (!isCreatingItem)
        Show(ObjectOf(startProductionBtn), true);
    if (isMaxLevel) {
        Show(ObjectOf(currentLevelLabel), false);
        Show(ObjectOf(nextLevelLabel), false);
        Show(ObjectOf(upgradeFactoryBtn), false);
        if (maxLevelLabel) {
            Show(ObjectOf(maxLevelLabel), true);
            maxLevelLabel->SetText(LocalizeHelper::Get("Clubs/Factory/Factory at max"));
        }
    } else {
        Show(ObjectOf(currentLevelLabel), true);
        if (auto* upgrade = ObjectOf(upgradeFactoryBtn)) {
            upgrade->SetActive(true);
            upgrade->GetTransform().SetLocalScale({0, 0, 0});
            Tweens::Scale(upgrade, 1, 0.2f).SetOwner(owner);
        }
        // Both marks are filled in turn: level 7 with a reported maximum of 50 puts 7 for
        // [current] and 50 for [max].
        if (currentLevelLabel)
            currentLevelLabel->SetText(StaffTexts::ReplaceAll(
                StaffTexts::ReplaceAll(LocalizeHelper::Get("Clubs/Factory/Factory level"), "[current]",
                                       std::to_string(CurrentLevelValue())),
                "[max]", std::to_string(maxLevelValue)));
        if (nextLevelLabel) {
            Show(ObjectOf(nextLevelLabel), true);
            nextLevelLabel->SetText(LocalizeHelper::Get("Game/Next Level"));
        }
    }
    // Until the first production is marked, the upgrade button answers with a staff message
    // instead of the modal.
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED))
        blockFactoryUpgrade = true;
}

// Also called on each countdown update. The size check leaves the image as it is when the picture
// list is shorter than the index asks for.
void Factory_Slide::UpdateBattery(int secondsLeft) {
    const int index = BatteryIndex(secondsLeft);
    if (batteryImg && index < static_cast<int>(batterySprites.size()))
        batteryImg->SetSprite(batterySprites[static_cast<std::size_t>(index)]);
    // The last picture means two seconds or less remain, so the overlay already covers the page
    // when the countdown ends and the reload follows.
    if (index == 6)
        PageManager::ShowLoadingOverlay();
}

void Factory_Slide::SetTimerSeconds(int seconds) {
    if (!upgradingCountdown)
        return;
    // Clears the previous run before new values go in, as a repeated load can bring the method
    // here again.
    upgradingCountdown->Reset();
    upgradingCountdown->LeadingZeros = true;
    upgradingCountdown->splitterDays = "d ";
    upgradingCountdown->onZero = LocalizeHelper::Get("Clubs/Achievements/complete");
    upgradingCountdown->SetSeconds(static_cast<float>(seconds));
    // The callback receives the time elapsed, not the time left. With 3602 seconds and 1.5
    // elapsed, 3600.5 is rounded down to 3600, which selects picture 5.
    countdownUpdate_ = upgradingCountdown->OnCountdownUpdate.Subscribe([this, seconds](float elapsed) {
        UpdateBattery(static_cast<int>(std::floor(static_cast<float>(seconds) - elapsed)));
    });
    countdownEnd_ = upgradingCountdown->OnCountdownEnd.Subscribe([this](float) {
        DebugLog::Log("Timer is DONE ---> Reload page!");
        // The reload brings the factory's new state from the server; the slide does not work out
        // for itself that the item is ready. It is passed as a weak reference, which does not keep
        // it alive.
        CountdownReload::Later("factory_production", platform::Weak<void>(WeakThis<Factory_Slide>()), [] {
            if (auto* pages = PageManager::Instance())
                pages->ReloadPage();
        });
    });
    // Started last, so both subscriptions are in place before the first update or the end can
    // arrive.
    upgradingCountdown->Play();
}

void Factory_Slide::StartProductionAction() {
    HideTutorialArrow();
    // When the reply is lost, the server may already have started the production. Loading the
    // state shows what really happened, where posting again could produce twice.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<Factory_Slide>(), [this] { LoadData(); }})
        .Post(platform::HttpFields{{"speed", "false"}}, PRODUCE_CALL,
              {WeakThis<Factory_Slide>(), [this](const Json& reply) { OnGetItemsSuccess(reply); }}, nullptr);
}

// Posts the same call as StartProductionAction, with "speed" set to true, and goes through
// SkipTimerSuccess first so the timer's parts can leave the screen.
void Factory_Slide::SkipTimer() {
    PageManager::ShowLoadingOverlay();
    HideTutorialArrow();
    APICallManager::Instance()
        .AfterLostReply({WeakThis<Factory_Slide>(), [this] { LoadData(); }})
        .Post(platform::HttpFields{{"speed", "true"}}, PRODUCE_CALL,
              {WeakThis<Factory_Slide>(), [this](const Json& reply) { SkipTimerSuccess(reply); }}, nullptr);
}

void Factory_Slide::SkipTimerSuccess(const Json& reply) {
    // Comes before the error check so that an error reply also removes the overlay put up by
    // SkipTimer.
    PageManager::HideLoadingOverlay();
    if (JsonRead::Present(reply, "error") || !JsonRead::Present(reply, "data"))
        return;
    const auto owner = Owner();
    for (auto* object : {ObjectOf(skipTimerBtn), ObjectOf(upgradingTimerLabel), ObjectOf(upgradingLabel)})
        ShrinkAway(object, owner);
    if (!isMaxLevel)
        HideBottomPartOfPage();
    // Gives the timer's parts time to shrink before the production starts. The reply is captured
    // by value, because the reference passed in need not live until the delay is over.
    tweenID.push_back(Tweens::DelayedCall(
                          SKIP_DELAY, [this, reply] { OnGetItemsSuccess(reply); }, owner)
                          .Id());
}

// On the skip path this runs twice, here and again from OnGetItemsSuccess; the second run merely
// tweens parts that are already shrinking or gone.
void Factory_Slide::HideBottomPartOfPage() {
    const auto owner = Owner();
    for (auto* object : {ObjectOf(upgradeFactoryBtn), ObjectOf(currentLevelLabel), ObjectOf(nextLevelLabel),
                         ObjectOf(maxLevelLabel)})
        ShrinkAway(object, owner);
}

// Both ways of getting a production end here. A reply with an error, or without data or its
// "success" entry, returns before the top bar is hidden, so the screen stays usable.
void Factory_Slide::OnGetItemsSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (JsonRead::Present(reply, "error") || !data || !data->is_object() ||
        !JsonRead::Present(*data, "success"))
        return;
    WidgetSound::Play(&SoundConfig::factoryStartProduction);
    ToggleTopBar(false);
    if (const Json* rewards = JsonRead::Present(*data, "rewards"); rewards && rewards->is_array())
        for (const auto& token : *rewards) {
            const Json* type = token.is_object() ? JsonRead::Present(token, "type") : nullptr;
            // Only items and match cards are kept for the reward modal; an entry of another type,
            // or one that is not an object, is passed over.
            if (type && type->is_string() && (*type == "item" || *type == "matchcard"))
                savedItemData.push_back(token);
        }
    HideBottomPartOfPage();
    const auto owner = Owner();
    // Without an animator no end event would ever come, so the rewards follow directly.
    auto play = [this] {
        if (!animator)
            return OnAnimationFinished();
        animator->GetSceneObject().SetActive(true);
        animator->Play(ANIMATION);
    };
    // The production starts once the start button has shrunk, 0.2 seconds later, or at once when
    // there is no such button.
    if (auto* start = ObjectOf(startProductionBtn))
        Tweens::Scale(start, 0, 0.2f).SetEase(platform::Ease::OutExpo).SetOwner(owner).OnComplete(play);
    else
        play();
    // Once a production succeeds, the factory's forced alert goes, and a player who has not yet
    // visited scouting gets one there instead.
    if (Alerts::ForcedAlertExist(Alerts::AlertType::FACTORY)) {
        Alerts::ForcedAlertRemove(Alerts::AlertType::FACTORY);
        if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::SCOUTING_FIRST_VISIT))
            Alerts::ForcedAlertAdd(Alerts::AlertType::SCOUTING);
    }
}

// Plays the reveal and shows the rewards after it. Timeline from this call: the iron pulses until
// 0.4 seconds, shrinks until 0.5, and the modal shows at 0.54.
void Factory_Slide::OnAnimationFinished() {
    if (animator)
        animator->StopPlayback();
    // The bar returns before the modal is looked for, so it is not left hidden when no reward
    // modal can be set.
    ToggleTopBar(true);
    auto* modals = ModalManager::Instance();
    if (!modals || !modals->SetModal(ModalType::REWARD_CHESTS)) {
        platform::Log::Warning("item factory: no reward modal for the production");
        return;
    }
    // The list is copied into the callback, which therefore does not touch the slide. The current
    // modal is looked up and its type checked when the callback runs, as it may have changed
    // since.
    modals->OnBeforeShow = [items = savedItemData] {
        auto* manager = ModalManager::Instance();
        auto* rewards = manager ? dynamic_cast<Reward_Modal*>(manager->CurrentModal()) : nullptr;
        if (!rewards)
            return;
        rewards->SpawnPlayerItem(items);
        // While the first production is unmarked, the modal opens without its close button.
        // SetupFactoryLayout sets that mark when it next finds an item being made.
        if (PlayerPrefsHelper::IsNotComplete(
                PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED) &&
            rewards->closeModalBtn)
            rewards->closeModalBtn->GetSceneObject().SetActive(false);
    };
    const auto owner = Owner();
    auto grow = [owner](platform::SceneObject* explosion, float time, float turn) {
        if (!explosion)
            return;
        explosion->SetActive(true);
        Tweens::Scale(explosion, 5, time).SetDelay(0.2f).SetEase(platform::Ease::OutExpo).SetOwner(owner);
        Tweens::RotateAroundZ(explosion, turn, 0.6f).SetOwner(owner);
    };
    if (shardParticles) {
        // The start speed 250 and then its multiplier 300: a constant speed takes the multiplier as its
        // value.
        shardParticles->startSpeed = 300;
        // Played afresh, the burst at its start throws the shards.
        shardParticles->Stop();
        shardParticles->Play();
    }
    grow(revealExplosion, 0.4f, 360);
    grow(revealExplosion2, 0.1f, -60);
    // The first explosion grows from 0.2 to 0.6 seconds, so this shrink at 0.7 starts after the
    // growth is over and the two do not fight over the scale.
    if (revealExplosion)
        Tweens::Scale(revealExplosion, 0, 0.2f).SetDelay(0.7f).SetOwner(owner);
    // Four pulses of the broken iron, then it goes and the rewards show.
    const float pulses = 8 * 0.05f;
    if (ironBrokenObj)
        for (int i = 0; i < 8; ++i)
            Tweens::DelayedCall(
                0.05f * static_cast<float>(i),
                [iron = ironBrokenObj, i] {
                    // Even steps shrink the iron to 0.98 and odd ones restore it. The last step,
                    // 7, runs at 0.35 seconds and leaves it at full size for the shrink at 0.4.
                    const float scale = i % 2 == 0 ? 0.98f : 1.0f;
                    iron->GetTransform().SetLocalScale({scale, scale, scale});
                },
                owner);
    tweenID.push_back(
        Tweens::DelayedCall(
            pulses,
            [this, owner] {
                if (ironBrokenObj)
                    Tweens::Scale(ironBrokenObj, 0, 0.1f).SetEase(platform::Ease::OutExpo).SetOwner(owner);
            },
            owner)
            .Id());
    Tweens::DelayedCall(
        pulses + 0.1f + 0.04f,
        [] {
            DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::FACTORY, nullptr);
            if (auto* manager = ModalManager::Instance())
                manager->Show();
        },
        owner);
}

// Keeps the flag and the button's look together. The button may have no placed prefab, so
// BuildFactory relies on the flag and not on the button being disabled.
void Factory_Slide::SetBuildUnderWay(bool underWay) {
    buildUnderWay_ = underWay;
    if (auto* button = tutorialBuildFactoryBtn ? tutorialBuildFactoryBtn->PlacedPrefab() : nullptr)
        button->SetIsInteractable(!underWay);
}

void Factory_Slide::BuildFactory() {
    // One build per tap: the button takes no second tap until the call ends.
    if (buildUnderWay_)
        return;
    SetBuildUnderWay(true);
    APICallManager::Instance()
        .AfterLostReply({WeakThis<Factory_Slide>(), [this] { LoadData(); }})
        .Post(platform::HttpFields{}, BUILD_CALL,
              {WeakThis<Factory_Slide>(),
               [this](const Json& reply) {
                   // Cleared before the error check, and in the failure callback too; otherwise a
                   // refused or failed build would leave the button dead.
                   SetBuildUnderWay(false);
                   if (JsonRead::Present(reply, "error") || !JsonRead::Present(reply, "data"))
                       return;
                   // A reply without a level counts as level 1, that of a factory just built.
                   if (const Json* data = JsonRead::Present(reply, "data"); data->is_object())
                       SetCurrentLevelValue(IntOf(*data, "level", 1));
                   WidgetSound::Play(&SoundConfig::factoryFirstBuild);
                   if (auto* pages = PageManager::Instance())
                       pages->ReloadPage();
               }},
              {WeakThis<Factory_Slide>(), [this](const std::string&) { SetBuildUnderWay(false); }});
}

void Factory_Slide::OpenFactoryUpgradeModal() {
    if (blockFactoryUpgrade) {
        if (auto* feedback = FeedbackModal::Instance())
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                LocalizeHelper::Get("Staff/Staff_modals/upgradefactory_block"),
                                StaffType::ASSISTANT_MANAGER, false);
        return;
    }
    // Reached only when upgrades are not blocked, so a blocked tap leaves the tutorial arrow in
    // place.
    HideTutorialArrow();
    auto* modals = ModalManager::Instance();
    if (!modals || !modals->SetModal(ModalType::FACTORY_UPGRADE))
        return;
    // The modal gets a copy of the last loaded data and this slide's load. If an upgrade's reply
    // is lost, the modal runs that load, and OnDataSuccess then finds the modal still open and
    // gives it the fresh data.
    modals->OnBeforeShow = [data = savedData, reload = platform::OwnedCallback<>(WeakThis<Factory_Slide>(),
                                                                                 [this] { LoadData(); })] {
        auto* manager = ModalManager::Instance();
        if (auto* modal = manager ? dynamic_cast<FactoryUpgrade_Modal*>(manager->CurrentModal()) : nullptr) {
            modal->reloadFactory = reload;
            modal->SetData(data);
        }
    };
    modals->Show();
}

// Fetches one player and shows the card; closing it continues in OnFirstCardHidden. The overlay
// goes as soon as a reply arrives, and a reply with an error or an empty list ends the sequence
// without a card.
void Factory_Slide::SpawnTutorialFirstProductionSequence() {
    PageManager::ShowLoadingOverlay();
    APICallManager::Instance().Post(
        platform::HttpFields{{"amount", "1"}, {"position", "a"}}, GET_BEST_CALL,
        {WeakThis<Factory_Slide>(),
         [this](const Json& reply) {
             PageManager::HideLoadingOverlay();
             const Json* data = JsonRead::Present(reply, "data");
             const Json* players = data && data->is_object() ? JsonRead::Present(*data, "players") : nullptr;
             if (JsonRead::Present(reply, "error") || !players || !players->is_array() || players->empty())
                 return;
             GameCardManager::ShowPlayerCard(Player::PlayerFromToken(players->front()), true, nullptr);
             cardHidden_ = GameCardManager::OnPlayerCardHide().Subscribe([this] { OnFirstCardHidden(); });
         }},
        nullptr);
}

void Factory_Slide::OnFirstCardHidden() {
    // A level above 1 means the factory has already been upgraded, so the lesson is marked as done
    // and the message and arrow are skipped.
    if (CurrentLevelValue() > 1) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_FACTORY_UPGRADE);
        return;
    }
    auto* feedback = FeedbackModal::Instance();
    if (!feedback)
        return;
    feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                        LocalizeHelper::Get("Staff/Staff_modals/upgradefactory2"),
                        StaffType::ASSISTANT_MANAGER, false);
    // The message belongs to a shared overlay that can close after this slide has gone, so the
    // callback is tied to the slide by a weak reference.
    const platform::OwnedCallback<> closed(WeakThis<Factory_Slide>(), [this] {
        // The arrow points at the upgrade button wherever this layout puts it.
        EffectTutorialArrow::ShowAt(tutorialArrow,
                                    upgradeFactoryBtn ? &upgradeFactoryBtn->GetSceneObject() : nullptr, -90);
    });
    feedback->OnHide = [closed] { closed(); };
}

// Called when the main menu opens and before starting, skipping or upgrading, so the arrow does
// not keep pointing at a button the player has moved on from.
void Factory_Slide::HideTutorialArrow() {
    EffectTutorialArrow::HideIn(tutorialArrow);
}

} // namespace Quorvela
