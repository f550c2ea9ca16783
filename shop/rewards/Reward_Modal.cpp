/*
 * Drives the reward modal from its setup to its closing: tokens are sorted into a queue and a
 * separate batch of items and match cards, then shown step by step. PickNextReward takes one entry
 * off, SpawnRewardFromToken routes it by kind, and once it has been shown control reaches
 * PostGiftHandler, which either starts another round or leaves for a page or the shop. Rounds
 * share currentState, multipleRewards and the chest settings, so these must be set before the next
 * entry is picked. A token that cannot be shown also goes to PostGiftHandler, which keeps the
 * modal from stalling on it.
 */
#include "shop/rewards/Reward_Modal.h"

#include "competitions/worldtour/WorldTourNew_Slide.h"
#include "core/Config.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/DNAManager.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "shop/rewards/RewardQueue.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/effects/EffectManager.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/Text.h"

#include <exception>

namespace Quorvela {

namespace {

std::string Tr(const std::string& term) {
    return LocalizeHelper::Get(term);
}

// Without a page manager the result is EMPTY, so callers can compare or route on it without a null
// check of their own.
PageState CurrentPage() {
    auto* pages = PageManager::Instance();
    return pages ? pages->CurrentPageInfo().PageState : PageState::EMPTY;
}

} // namespace

// --- Creation and closing ---

void Reward_Modal::Awake() {
    BlockHide(true);
    if (headerLabel) {
        headerLabel->SetText(Tr("Game/Offers/Choose your reward"));
        headerLabel->GetSceneObject().SetActive(true);
        // The header is active but scaled to zero, so it takes up no visible space until something
        // scales it up. The continue button starts the same way.
        headerLabel->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    }
    if (rewardLabel) {
        rewardLabel->SetText("");
        rewardLabel->GetSceneObject().SetActive(false);
    }
    if (rewardKindLabel)
        rewardKindLabel->SetText("");
    if (continueBtn) {
        SetupContinueButton(Tr("Players/Go to overview"));
        continueBtn->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    }
    // The canisters' reveal and next-pack steps bring their own actions.
    if (revealBtn) {
        revealBtn->Setup(Tr("Players/Reveal"), [] {});
        revealBtn->GetSceneObject().SetActive(false);
    }
    if (nextPackBtn) {
        nextPackBtn->Setup("", [] {});
        nextPackBtn->GetSceneObject().SetActive(false);
    }
    if (closeConfirmationBtn) {
        closeConfirmationBtn->Setup(Tr(""), [this] { CloseModal(); });
        closeConfirmationBtn->GetSceneObject().SetActive(false);
    }
    if (closeModalBtn)
        closeModalBtn->OnButtonClick = [this] { SkipAction(); };
    for (auto* hidden : {canisterOverviewObj, singleLayoutBioObj})
        if (hidden)
            hidden->SetActive(false);
    if (bonusCountDNALabel)
        bonusCountDNALabel->GetSceneObject().SetActive(false);
    if (TutorialManager::TutorialInProgress)
        ShowSkipButton(false);
    // This runs after the tutorial check, so on CLUB_ACHIEVEMENTS the skip button is shown even
    // while a tutorial is in progress. Both SpawnMultipleRewards overloads hide it again when a
    // round starts.
    const PageState page = CurrentPage();
    if (page == PageState::CLUB_ACHIEVEMENTS) {
        BlockHide(true);
        ShowSkipButton(true);
    } else if (page == PageState::MANAGER_HUB) {
        BlockHide(true);
        ShowSkipButton(false);
    }
}

void Reward_Modal::SetupContinueButton(const std::string& label) {
    if (!continueBtn)
        return;
    continueBtn->Setup(label, MainButtonColorPreset::WHITE_STANDARD, [this] {
        // The button is disabled before its action runs, because the action may only start a 0.3
        // second shrink and a second tap in that time would start it again.
        if (auto* button = continueBtn->PlacedPrefab())
            button->SetIsInteractable(false);
        if (Config::DEBUG())
            DebugLog::Log("Pressed on continue button");
        ContinueButtonAction();
    });
}

void Reward_Modal::LateUpdate() {
    // The chest scene lies under the modal's canvas, which scales it with the screen; the camera's view
    // scales with it, so the chests fill the same part of the picture, under their tap areas, on every
    // screen.
    if (chestCamera && chestHolderObj)
        chestCamera->orthographicSize =
            CHEST_VIEW_HALF_HEIGHT * chestHolderObj->GetTransform().LossyScale().y;
}

void Reward_Modal::OnDisable() {
    // Delayed steps go first, so that none of them starts a new tween on the buttons or canisters
    // being cleared below.
    CancelPending();
    for (auto* button : {revealBtn, nextPackBtn, continueBtn})
        if (button)
            platform::Tweens::CancelAll(&button->GetSceneObject());
    DestroyCanisters();
    if (closeModalBtn)
        platform::Tweens::CancelAll(&closeModalBtn->GetSceneObject());
    platform::Tweens::CancelAll(&GetSceneObject());
    // Only while it is still the modal on show: a modal that replaced it keeps its own setting.
    if (auto* modals = ModalManager::Instance())
        if (!modals->CurrentModal() || modals->CurrentModal() == this)
            modals->SetBlockHide(false);
}

// Lifts the block before hiding, since the block set at creation and in each round is still meant
// to hold the modal open. Without a modal manager only the pending steps are cancelled.
void Reward_Modal::CloseModal() {
    BlockHide(false);
    CancelPending();
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    // Rewards with nothing to show end while the modal is still fading in, when a hide would be refused:
    // it closes on the next frame instead of staying open.
    if (modals->IsAnimating())
        platform::Tweens::DelayedCall(
            0,
            [] {
                if (auto* manager = ModalManager::Instance())
                    manager->Hide();
            },
            Owner());
    else
        modals->Hide();
}

// Does nothing unless this modal is the current one, so it cannot change the setting of another
// modal. OnDisable does not use it because it must also clear the block when there is no current
// modal at all.
void Reward_Modal::BlockHide(bool block) {
    if (auto* modals = ModalManager::Instance())
        if (modals->CurrentModal() == this)
            modals->SetBlockHide(block);
}

void Reward_Modal::ShowSkipButton(bool shown) {
    if (closeModalBtn)
        closeModalBtn->GetSceneObject().SetActive(shown);
}

// The handle is weak and is reset afterwards, so the method may be called repeatedly, or after the
// arrow has already gone.
void Reward_Modal::HideTutorialArrow() {
    if (auto* arrow = tutorialArrow.Get())
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(arrow);
    tutorialArrow = {};
}

// Use this for steps that must stop when the modal closes or hands over to the shop: the id is
// kept for CancelPending, and the owner ties the step to the modal's lifetime as well.
platform::TweenHandle Reward_Modal::Later(float seconds, std::function<void()> step) {
    auto handle = platform::Tweens::DelayedCall(seconds, std::move(step), Owner());
    pending_.push_back(handle.Id());
    return handle;
}

void Reward_Modal::CancelPending() {
    for (auto id : pending_)
        platform::Tweens::Cancel(id);
    pending_.clear();
}

void Reward_Modal::PrepareStaffModalPopAfterInvestorFlow(bool) {
    investorFinalClaimTask = true;
}

// --- Queueing ---

void Reward_Modal::SpawnMultipleRewards(const platform::Json& rewards, int chestAmount,
                                        RarityConfig::Rarity chestRarity) {
    // The list is searched in "data" first and then at the top level. If neither has one, an empty
    // array is passed on, so the call still reaches PickNextReward and the modal can end normally.
    if (rewards.is_object()) {
        // The object form: a whole reply.
        const platform::Json* data = JsonRead::Present(rewards, "data");
        const platform::Json* list =
            data && data->is_object() ? JsonRead::Present(*data, "rewards") : nullptr;
        if (!list)
            list = JsonRead::Present(rewards, "rewards");
        SpawnMultipleRewards(list ? *list : platform::Json::array(), chestAmount, chestRarity);
        return;
    }
    // Null counts as no rewards and is accepted silently. Any other non-array value is logged and
    // then treated the same way.
    if (!rewards.is_array() && !rewards.is_null())
        platform::Log::Warning("rewards are no array: " + rewards.dump());
    chestSpawnAmount = chestAmount;
    chestRarityLevel = chestRarity;
    showCanisterOverview = false;
    BlockHide(true);
    ShowSkipButton(false);
    // Only rewardList is emptied here. sortedRewardList is appended to below, so tokens still
    // waiting from an earlier call keep their place in front of the new ones.
    rewardList.clear();
    if (rewards.is_array()) {
        for (const auto& token : rewards) {
            // The try block sits inside the loop, so a token that throws is lost alone and the
            // ones after it are still queued.
            try {
                const std::string kind = RewardQueue::KindOf(token);
                if (kind.empty())
                    continue;
                if (RewardQueue::IsItemOrCard(kind)) {
                    // The batch is reset once it has been shown without a chest, so it may have to
                    // be created again here.
                    if (!itemsAndMatchcards)
                        itemsAndMatchcards.emplace();
                    itemsAndMatchcards->push_back(token);
                    if (chestAmount >= 1)
                        spawnItemsFromChest = true;
                } else {
                    rewardList.push_back(token);
                }
            } catch (const std::exception& error) {
                platform::Log::Warning(std::string("reward token skipped: ") + error.what());
            }
        }
    }
    // A second pass is needed because credits anywhere in the array must override the chest flag
    // set for items. With [credits, item] and three chests, the first pass sets
    // spawnItemsFromChest to true and this one sets it back to false, so the chests go to the
    // credits and the items appear without one.
    for (const auto& token : rewardList) {
        const std::string kind = RewardQueue::KindOf(token);
        sortedRewardList.push_back(token);
        if (kind == "credits")
            spawnItemsFromChest = false;
        if (kind == "dna" || kind == "dna_pack") {
            try {
                ResolveDNA(token, [this](const std::vector<std::shared_ptr<DNAInfo>>& list) {
                    completeDnaList.insert(completeDnaList.end(), list.begin(), list.end());
                });
            } catch (const std::exception&) {
                // Reported when the token's turn comes.
            }
        }
    }
    multipleRewards = !sortedRewardList.empty();
    const std::string first = sortedRewardList.empty() ? "" : RewardQueue::KindOf(sortedRewardList.front());
    // Canisters come out of a chest only when DNA leads the queue and chests were requested. The
    // empty kind used for an empty queue matches neither name, so the result is then false.
    canisterInGift = rewards.is_array() && (first == "dna" || first == "dna_pack") && chestAmount > 0;
    PickNextReward();
}

// Starts a further round without touching the queues. Clearing canisterInGift means that DNA shown
// from here on appears without a chest.
void Reward_Modal::SpawnMultipleRewards(int chestAmount, RarityConfig::Rarity chestRarity) {
    chestSpawnAmount = chestAmount;
    chestRarityLevel = chestRarity;
    showCanisterOverview = false;
    BlockHide(true);
    ShowSkipButton(false);
    // Computed before the pick, so it is still true while the last queued token is on show. For a
    // single queued token, PostGiftHandler then starts one more round, which finds the queue
    // empty, sets this to false and lets the modal finish.
    multipleRewards = !sortedRewardList.empty();
    canisterInGift = false;
    PickNextReward();
}

void Reward_Modal::PickNextReward() {
    const bool itemsWaiting = itemsAndMatchcards && !itemsAndMatchcards->empty();
    if (sortedRewardList.empty() && !itemsWaiting) {
        PostGiftHandler();
        return;
    }
    // Credits get ahead of the items only when they are at the front. With [dna, credits] queued
    // and items waiting, the items are shown first, and PickIndex brings up the credits
    // afterwards.
    if (!sortedRewardList.empty() && RewardQueue::KindOf(sortedRewardList.front()) == "credits") {
        spawnItemsFromChest = false;
        const platform::Json token = sortedRewardList.front();
        sortedRewardList.erase(sortedRewardList.begin());
        SpawnRewardFromToken(&token, nullptr);
        return;
    }
    if (itemsWaiting) {
        // A copy is required: the batch is reset before the list is used in the branch without a
        // chest, which would leave a reference dangling.
        const std::vector<platform::Json> list = *itemsAndMatchcards;
        if (spawnItemsFromChest) {
            SpawnGift(3, chestRarityLevel, nullptr, nullptr, false, &list);
        } else {
            itemsAndMatchcards.reset();
            SpawnRewardFromToken(nullptr, &list);
        }
        return;
    }
    // The queue cannot be empty here, as PickIndex requires: an empty queue either ended the modal
    // above or had items waiting, which returned.
    const std::size_t index = RewardQueue::PickIndex(sortedRewardList);
    const platform::Json token = sortedRewardList[index];
    // The token is copied and erased before it is shown, because an unknown kind or failed DNA
    // calls PostGiftHandler at once and can re-enter PickNextReward. If it were still queued, it
    // would be picked again without end.
    sortedRewardList.erase(sortedRewardList.begin() + static_cast<std::ptrdiff_t>(index));
    SpawnRewardFromToken(&token, nullptr);
}

// --- Showing one reward ---

void Reward_Modal::SpawnRewardFromToken(const platform::Json* data,
                                        const std::vector<platform::Json>* dataList) {
    // A list always counts as "item", even if it holds match cards, so the mixed batch runs under
    // the ITEM state. "credits" and the DNA kinds can only come from a token, which is why data is
    // dereferenced there without a check.
    const std::string kind = data ? RewardQueue::KindOf(*data) : (dataList ? "item" : "");
    if (kind == "credits" || kind == "staff_booster") {
        rewardType = kind;
        currentState = kind == "credits" ? CurrentOjectType::CREDITS : CurrentOjectType::STAFF_BOOSTER;
        rewardAmount = RewardQueue::AmountOf(*data, 0);
        // Rounds started by PostGiftHandler set the chest amount to 0, so only a reward shown in
        // the first round passes on the number of chests the caller asked for.
        SpawnGift(chestSpawnAmount, chestRarityLevel, nullptr, data, false, nullptr);
    } else if (kind == "item" || kind == "matchcard") {
        rewardType = kind;
        currentState = kind == "item" ? CurrentOjectType::ITEM : CurrentOjectType::MATCHBOOSTER;
        SpawnPlayerItem(dataList ? *dataList : std::vector<platform::Json>{*data});
    } else if (kind == "dna" || kind == "dna_pack") {
        ShowDNAToken(*data, kind == "dna_pack");
    } else if (kind == "wt-ticket") {
        currentState = CurrentOjectType::WT_TICKET;
        PostGiftHandler();
    } else {
        // Nothing could be shown for it; the modal goes on rather than stay empty.
        platform::Log::Warning("dataType: " + kind);
        PostGiftHandler();
    }
}

// Throws when the token is no object or has no "dnas", so both callers wrap it in a try block. The
// callback carries a weak reference to the modal, as it captures a raw this.
void Reward_Modal::ResolveDNA(const platform::Json& token,
                              std::function<void(const std::vector<std::shared_ptr<DNAInfo>>&)> then) {
    const platform::Json* dnas = token.is_object() ? JsonRead::Present(token, "dnas") : nullptr;
    if (!dnas)
        throw std::runtime_error("the DNA reward has no \"dnas\"");
    DNAManager::GetDNAList(*dnas, {WeakThis<Reward_Modal>(), std::move(then)});
}

void Reward_Modal::ShowDNAToken(const platform::Json& token, bool pack) {
    if (pack) {
        BlockHide(true);
        showCanisterOverview = true;
        rewardType = "dna_pack";
        currentState = CurrentOjectType::MULTIPLE_DNAS;
    } else {
        rewardType = "dna";
        currentState = CurrentOjectType::SINGLE_DNA;
    }
    try {
        // The token belongs to the caller and may be gone by the time the list arrives, so the
        // callback holds its own copy.
        const platform::Json copy = token;
        ResolveDNA(token, [this, copy, pack](const std::vector<std::shared_ptr<DNAInfo>>& list) {
            ShowDNAList(copy, pack, list);
        });
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("DNA reward not shown: ") + error.what());
        PostGiftHandler();
    }
}

void Reward_Modal::ShowDNAList(const platform::Json& token, bool pack,
                               const std::vector<std::shared_ptr<DNAInfo>>& list) {
    if (list.empty()) {
        platform::Log::Warning("DNA reward not shown: none of its DNA is known");
        PostGiftHandler();
        return;
    }
    // Both conditions hold only in the round that queued the rewards. The whole token goes to the
    // chest step, not the resolved list.
    if (chestSpawnAmount > 0 && canisterInGift) {
        SpawnGift(chestSpawnAmount, chestRarityLevel, nullptr, &token, false, nullptr);
        return;
    }
    if (pack) {
        Setup(&list, nullptr);
        return;
    }
    if (!canisterShown_ && list.size() > 1)
        currentState = CurrentOjectType::SINGLE_DNA_BONUS_ONLY;
    // A plain "dna" reward is passed as the bonus list, while a pack goes in as the main list
    // above. More than one entry with no canister shown yet selects the bonus-only state.
    Setup(nullptr, &list);
}

// --- After a reward ---

void Reward_Modal::PostGiftHandler() {
    BlockHide(false);
    if (currentState == CurrentOjectType::WT_TICKET) {
        if (auto* pages = PageManager::Instance())
            pages->ReloadPage();
        return;
    }
    if (multipleRewards && currentState != CurrentOjectType::DNA_OVERVIEW) {
        // Must come before the next round, since it chooses what to clear by currentState, which
        // the next reward overwrites.
        HideLabelsAndHeaders();
        SpawnMultipleRewards(0, RarityConfig::Rarity::COMMON);
        return;
    }
    // From here on the rewards are finished: the page action runs first, and then the modal closes
    // or gives way to the shop.
    auto* pages = PageManager::Instance();
    const PageState page = CurrentPage();
    switch (RewardQueue::RouteAfter(page, rewardType)) {
    case RewardQueue::Route::CLUB_STAFF:
        if (pages)
            pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("Staff")),
                            true, 0);
        break;
    case RewardQueue::Route::RELOAD:
        if (pages)
            pages->ReloadPage();
        break;
    case RewardQueue::Route::WORLD_TOUR_POST_CLAIM:
        if (auto* slide =
                pages ? dynamic_cast<WorldTourNew_Slide*>(pages->CurrentPageInfo().Slide.Get()) : nullptr)
            slide->PostClaim(DataManager::Instance().WorldTourClaimPoints());
        else
            platform::Log::Warning("world tour post-claim not run: no world tour slide (" +
                                   std::to_string(DataManager::Instance().WorldTourClaimPoints()) +
                                   " points)");
        break;
    case RewardQueue::Route::NOTHING:
        break;
    }
    HideTutorialArrow();
    if (!openShopAfterClose) {
        CloseModal();
        return;
    }
    // CloseModal is not called on this path, so the delayed steps are cancelled here before the
    // shop takes over.
    CancelPending();
    if (auto* modals = ModalManager::Instance())
        modals->SetModalAndShow(ModalType::SHOP, std::make_shared<ModalData>());
    // The message appears once: the gift must have been claimed and the redirect not yet recorded,
    // and it is recorded before the message is shown.
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT) &&
        PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT);
        if (auto* feedback = FeedbackModal::Instance())
            feedback->ShowStaff(Tr("Misc/Buttons/Got It"), Tr("Staff/Staff_modals/shopgift2"),
                                StaffType::SECRETARY, true);
    }
}

// What a tap does depends on what is on show, checked in this order: credits in flight are cut
// short, a main reward object is removed, canisters lead to their overview or are removed, and
// anything else ends the reward.
void Reward_Modal::ContinueButtonAction() {
    platform::Tweens::CancelAll(&GetSceneObject());
    HideTutorialArrow();
    if (flightPending_) {
        CutFlightShort();
        return;
    }
    if (auto* main = rewardMainObj.Get()) {
        if (chestCamera)
            chestCamera->SetEnabled(true);
        // A reward that flies to the top bar is removed at once; any other shrinks for 0.3 seconds
        // first, and the chest is removed when that ends.
        if (animateToTopbar) {
            RemoveChest();
        } else {
            platform::Tweens::Scale(main, 0.0f, 0.3f)
                .SetEase(platform::Ease::OutExpo)
                .SetOwner(Owner())
                .OnComplete([this] { RemoveChest(); });
        }
        return;
    }
    if (currentState != CurrentOjectType::DNA_OVERVIEW) {
        if (showCanisterOverview)
            ShowCanisterOverview();
        else if (!itemMode)
            RemoveCanister(true);
        else
            PostGiftHandler();
        return;
    }
    PostGiftHandler();
}

// For canisters, the pending button steps and the unopened DNA are dropped and the overview is
// requested, so the continue action goes straight there unless a flight or main object comes
// first. In the overview itself the same tap reaches PostGiftHandler. In item mode it acts exactly
// like the continue button.
void Reward_Modal::SkipAction() {
    if (!itemMode) {
        platform::Tweens::Cancel(buttonHandlerTweenID);
        platform::Tweens::Cancel(spawnCanisterRevealBtnID);
        showCanisterOverview = true;
        dnaList.clear();
        dnaListBonus.clear();
        if (dnaCardGroupLayoutGroup)
            dnaCardGroupLayoutGroup->SetActive(false);
        remainingCanisters = 0;
    }
    ContinueButtonAction();
}

void Reward_Modal::HideLabelsAndHeaders() {
    switch (currentState) {
    case CurrentOjectType::CREDITS:
        if (rewardLabel)
            rewardLabel->SetText("");
        if (rewardKindLabel)
            rewardKindLabel->SetText("");
        if (headerLabel)
            headerLabel->SetText("");
        break;
    case CurrentOjectType::ITEM:
        // Both lists are cleared under ITEM because items and match cards are shown together in
        // that state.
        for (auto* list : {&shownItems, &shownCards}) {
            for (auto& shown : *list)
                if (auto* object = shown.Get())
                    platform::Tweens::Scale(object, 0.0f, 0.2f)
                        .SetEase(platform::Ease::OutExpo)
                        .OnComplete([shown] {
                            if (auto* gone = shown.Get())
                                gone->Destroy();
                        });
            list->clear();
        }
        break;
    case CurrentOjectType::SINGLE_DNA:
        if (singleLayoutBioObj)
            singleLayoutBioObj->SetActive(false);
        break;
    default:
        break;
    }
}

} // namespace Quorvela
