/*
 * Loads the player's DNA collections, looks up their robots and shows them as an overview of
 * buttons or as a carousel of one collection at a time. OnEnable starts LoadData; its reply fills
 * collectionGroupInfos, and ShowOverview runs once the last robot lookup has answered. Both views
 * draw from collectionGroupInfos, and a claim updates it before the detail view is redrawn. A
 * collection's place in that list plus one is its number in titles, reward keys and claims, so
 * entries must keep the server's order. The loading overlay goes up in LoadData, and each way out
 * of loading has to take it down.
 */
#include "research/archive/PlayersDiscoveries_Slide.h"

#include "core/APICallManager.h"
#include "core/Extensions.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/DNAInfo.h"
#include "model/DNAManager.h"
#include "research/dna/DNACardInfo_Modal.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/effects/EffectManager.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quorvela {
namespace {

using platform::Json;

// A collection as the page keeps it: its robots cut to the most a collection lists (logged), copied
// without the rest, so one collection cannot grow the page and its DNA lookups without bound.
Json KeptCollection(const Json& collection) {
    constexpr std::size_t most = PlayersDiscoveries_Slide::kMostFranchises;
    // A malformed entry is kept as it is and not dropped, since dropping it would shift the
    // numbers of the collections after it.
    if (!collection.is_object())
        return collection;
    Json kept = Json::object();
    for (auto member = collection.begin(); member != collection.end(); ++member) {
        const Json& value = member.value();
        // Only a franchises array over the limit is cut; one of exactly the limit is copied whole,
        // as are the other members.
        if (member.key() != "franchises" || !value.is_array() || value.size() <= most) {
            kept[member.key()] = value;
            continue;
        }
        platform::Log::Warning("discoveries: a collection of " + std::to_string(value.size()) +
                               " robots; the first " + std::to_string(most) + " are shown");
        Json cut = Json::array();
        for (std::size_t i = 0; i < most; ++i)
            cut.push_back(value[i]);
        kept[member.key()] = std::move(cut);
    }
    return kept;
}

using Status = PlayersDiscoveries_Slide::RewardStatus;

const Json* DataOf(const Json& reply) {
    // A reply that carries an error counts as failed even if it also has data. Callers get null
    // for both a failure and missing data.
    if (!reply.is_object() || JsonRead::Present(reply, "error"))
        return nullptr;
    return JsonRead::Present(reply, "data");
}

// A count of the archive (owned robots, a reward's mark): within a count's range, else none (logged).
int IntOf(const Json& object, const char* key) {
    // The result is never negative, so callers can compare and add counts without checking the
    // sign.
    return std::max(0, CountOr(object, key, 0));
}

std::string CollectionName(int number) {
    return LocalizeHelper::Get("Players/Collections/collection_name" + std::to_string(number));
}

void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

std::string PlayersDiscoveries_Slide::GetSlideName() {
    return Extensions::AllCapsWordCorrector(LocalizeHelper::Get("Players/DNA Archive"));
}

std::string PlayersDiscoveries_Slide::PrizeText(int amount) {
    return UtilityFunctions::CashToString(static_cast<double>(amount), false, true) +
           SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE);
}

void PlayersDiscoveries_Slide::OnEnable() {
    Slide::OnEnable();
    if (customSwipe) {
        // A swipe to the left shows the previous collection, like the left arrow. The handles are
        // kept in members and reset in OnDisable, so enabling the slide again does not leave two
        // subscriptions that each turn the carousel.
        swipeLeft_ = customSwipe->OnSwipeLeft.Subscribe([this] {
            if (isInDetailMode)
                CarousselController(CarousselDirection::LEFT);
        });
        swipeRight_ = customSwipe->OnSwipeRight.Subscribe([this] {
            if (isInDetailMode)
                CarousselController(CarousselDirection::RIGHT);
        });
    }
    for (auto* group : {overviewCanvasGroup, detailCanvasGroup})
        if (group) {
            // Both views start hidden and transparent, so nothing half filled shows during
            // loading. ShowOverview brings back the first, ToggleDetailedView the second.
            group->GetSceneObject().SetActive(false);
            group->SetAlpha(0);
        }
    for (auto* button : claimButtons)
        if (button)
            button->Setup(LocalizeHelper::Get("Game/Claim"), "", [this, button] {
                // The position is read at the click and not at setup, so the credits effect starts
                // where the button is at that moment. The empty second text is replaced by the
                // prize when DrawCollectionCaroussel finds the button ready.
                const auto at = button->GetSceneObject().GetTransform().Position();
                ButtonClaimRewardClick(at.x, at.y);
            });
    LoadData();
}

void PlayersDiscoveries_Slide::OnDisable() {
    swipeLeft_.Reset();
    swipeRight_.Reset();
    Slide::OnDisable();
}

void PlayersDiscoveries_Slide::LoadData() {
    // Every later path must end in HideLoadingOverlay: the early returns and the catch in
    // OnGetDataSuccess call it, and so does ShowOverview.
    ShowLoadingOverlay();
    APICallManager::Instance().Post(
        GET_COLLECTIONS_CALL,
        {WeakThis<PlayersDiscoveries_Slide>(), [this](const Json& reply) { OnGetDataSuccess(reply); }},
        nullptr);
}

void PlayersDiscoveries_Slide::OnGetDataSuccess(const Json& reply) {
    const Json* data = DataOf(reply);
    if (!data || !data->is_object()) {
        // Nothing to show: the overlay must not stay up over an empty screen.
        HideLoadingOverlay();
        return;
    }
    const Json* restart = JsonRead::Present(*data, "restart_enabled");
    // The type is checked before the value is read, so a number or a string in this field counts
    // as not enabled.
    if (restart && restart->is_boolean() && restart->get<bool>() && buttonReset) {
        playerCanResetProgress = true;
        buttonReset->Setup(LocalizeHelper::Get("Misc/Buttons/Reset"), MainButtonColorPreset::ORANGE_IMPORTANT,
                           [this] { ResetProgress(); });
        // Set up now but kept at scale zero; SetProgressionLabel grows it when the overview is
        // drawn.
        buttonReset->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
        if (auto* placed = buttonReset->PlacedPrefab(); placed && placed->buttonLabel)
            placed->buttonLabel->SetFontSizeMax(50);
    }
    const Json* collections = JsonRead::Present(*data, "collections");
    if (!collections || !collections->is_array()) {
        HideLoadingOverlay();
        return;
    }
    // The carousel shows a few dozen collections: a longer list is cut (and logged), so one reply cannot
    // grow the page and its DNA lookups without bound.
    Json list = Json::array();
    for (const auto& collection : *collections) {
        // Tested before the push, so the list stops at exactly the limit, and the warning is
        // logged only when there really is one more.
        if (list.size() == kMostCollections) {
            platform::Log::Warning("discoveries: " + std::to_string(collections->size()) +
                                   " collections; the first " + std::to_string(kMostCollections) +
                                   " are shown");
            break;
        }
        list.push_back(KeptCollection(collection));
    }
    // This pass gathers the robots of all collections for one joint lookup; the lookups per
    // collection start only inside its callback.
    std::vector<int> ids;
    std::vector<std::string> checksums;
    for (const auto& collection : list) {
        const Json* franchises =
            collection.is_object() ? JsonRead::Present(collection, "franchises") : nullptr;
        if (!franchises || !franchises->is_array())
            continue;
        for (const auto& franchise : *franchises) {
            if (!franchise.is_object())
                continue;
            // An id that is no integer, is negative or does not fit an int is left out; the rest
            // of the list still goes through.
            if (const Json* id = JsonRead::Present(franchise, "id"); id && id->is_number_integer())
                if (const auto known = NumberInRange<int>(*id, "id", 0, std::numeric_limits<int>::max()))
                    ids.push_back(*known);
            if (const Json* checksum = JsonRead::Present(franchise, "checksum");
                checksum && checksum->is_string())
                checksums.push_back(checksum->get<std::string>());
        }
    }
    const Json* rewards = JsonRead::Present(*data, "rewards");
    // Copied, because reply is only a reference and the lookup's callback may run after this
    // function has returned. list is captured by value for the same reason.
    const Json rewardToken = rewards ? *rewards : Json();
    auto self = WeakThis<PlayersDiscoveries_Slide>();
    try {
        DNAManager::GetDNAList(
            ids, checksums,
            {self, [this, self, list, rewardToken](const auto&) {
                 // One record per server position, so a collection's
                 // number is its place in the reply.
                 collectionGroupInfos.assign(list.size(), {});
                 // Starts from zero on each load, so a count left over from an earlier one does
                 // not delay or hasten the overview.
                 pendingLookups_ = 0;
                 for (std::size_t i = 0; i < list.size(); ++i) {
                     const Json& element = list[i];
                     auto& info = collectionGroupInfos[i];
                     info.ID = IntOf(element, "id");
                     // Keeps the cast inside the known rarities: a missing value reads as 0 and
                     // becomes 1, and 12 becomes 7.
                     info.rarity =
                         static_cast<RarityConfig::Rarity>(std::clamp(IntOf(element, "rarity"), 1, 7));
                     info.ownedAmount = IntOf(element, "owned_count");
                     const Json* prizes =
                         element.is_object() ? JsonRead::Present(element, "prizes") : nullptr;
                     if (prizes) {
                         info.rewardAmount3 = IntOf(*prizes, "3");
                         info.rewardAmount6 = IntOf(*prizes, "6");
                         info.rewardAmount9 = IntOf(*prizes, "9");
                     }
                     // The reward keys count from 1, so the entry at index 0 looks up "1".
                     SetRewardStatus(rewardToken.is_null() ? nullptr : &rewardToken, info,
                                     static_cast<int>(i) + 1);
                     const Json* franchises =
                         element.is_object() ? JsonRead::Present(element, "franchises") : nullptr;
                     // All lookups are counted before the first one starts. If they were counted
                     // as they are sent, a lookup that answers at once would bring the count to
                     // zero and show the overview with the other collections still empty.
                     if (franchises && franchises->is_array())
                         ++pendingLookups_;
                 }
                 // A snapshot for the checks below, since pendingLookups_ may already be falling
                 // while the loop runs. With three collections of which two have a franchises
                 // array it is 2.
                 const int expected = pendingLookups_;
                 for (std::size_t i = 0; i < list.size() && expected; ++i) {
                     const Json* franchises =
                         list[i].is_object() ? JsonRead::Present(list[i], "franchises") : nullptr;
                     if (!franchises || !franchises->is_array())
                         continue;
                     DNAManager::GetDNAList(
                         *franchises, {self, [this, i](const std::vector<std::shared_ptr<DNAInfo>>& dnas) {
                                           // A newer load may have replaced the list with a
                                           // shorter one before this answer arrives, so the index
                                           // is checked again.
                                           if (i < collectionGroupInfos.size())
                                               collectionGroupInfos[i].dnaInfos = dnas;
                                           // The last answer, whichever collection it belongs to,
                                           // shows the overview.
                                           if (--pendingLookups_ == 0)
                                               ShowOverview();
                                       }});
                 }
                 // With nothing to look up no callback would ever reach zero, and the overlay
                 // would stay up.
                 if (!expected)
                     ShowOverview();
             }});
    } catch (const std::exception& failure) {
        // Catches what is thrown while the lookup call itself runs. A callback that runs later,
        // from elsewhere, is outside this try.
        platform::Log::Warning(std::string("DNA archive: the collections are unreadable: ") + failure.what());
        HideLoadingOverlay();
        return;
    }
    // Does not wait for the lookups, so the greeting may open before the overview is drawn.
    FirstTimeModal();
}

void PlayersDiscoveries_Slide::ShowOverview() {
    // Texts and buttons are filled before the group is activated and faded in, and the overlay
    // goes last, so the player does not see an empty overview.
    SetupArrows();
    SetProgressionLabel();
    SetupCollectionButtons();
    if (overviewCanvasGroup) {
        overviewCanvasGroup->GetSceneObject().SetActive(true);
        LeanTweenHelper::FadeInContent(overviewCanvasGroup);
    }
    HideLoadingOverlay();
}

void PlayersDiscoveries_Slide::FirstTimeModal() {
    // The completion mark set below makes later loads, including those after a claim's lost reply,
    // return here.
    if (!PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_DISCOVERY_FIRST_VISIT))
        return;
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                            LocalizeHelper::Get("Staff/Staff_modals/firstvisit_discoveries"),
                            StaffType::SECRETARY, true);
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_DISCOVERY_FIRST_VISIT);
}

void PlayersDiscoveries_Slide::SetRewardStatus(const Json* rewardToken, CollectionGroupInfo& group,
                                               int groupNumber) {
    // The starting assumption is that a reached threshold was claimed long ago. With 7 owned, 3
    // and 6 count as claimed and 9 as not yet claimable; this stands when the server names no open
    // reward.
    const auto byOwned = [&](int threshold) {
        return group.ownedAmount < threshold ? Status::NOT_CLAIMABLE_YET : Status::ALREADY_CLAIMED;
    };
    group.rewardStatus3 = byOwned(3);
    group.rewardStatus6 = byOwned(6);
    group.rewardStatus9 = byOwned(9);
    const Json* entry = rewardToken && rewardToken->is_object()
                            ? JsonRead::Present(*rewardToken, std::to_string(groupNumber))
                            : nullptr;
    if (!entry || !entry->is_number())
        return;
    // The entry is the mark that can be claimed now, and marks above it have to wait. With 7 owned
    // and an entry of 3, 3 is READY and both 6 and 9 are NOT_CLAIMABLE_YET; with an entry of 6, 3
    // stays claimed, 6 is READY and 9 waits. So at most one status is READY, which the claim and
    // the claim buttons rely on.
    switch (NumberInRange<int>(*entry, "rewards", 0, kMostCount).value_or(0)) {
    case 3:
        group.rewardStatus3 = Status::READY;
        group.rewardStatus6 = group.rewardStatus9 = Status::NOT_CLAIMABLE_YET;
        break;
    case 6:
        group.rewardStatus6 = Status::READY;
        group.rewardStatus9 = Status::NOT_CLAIMABLE_YET;
        break;
    case 9:
        group.rewardStatus9 = Status::READY;
        break;
    // Another number, or one out of range that became 0, leaves the statuses derived from the
    // owned count.
    default:
        break;
    }
}

void PlayersDiscoveries_Slide::SetupArrows() {
    // The handlers are assigned and not added, so running this again after a reload replaces them,
    // and a click still moves the carousel by one.
    const auto wire = [](ButtonClickBehaviour* arrow, auto action) {
        if (!arrow)
            return;
        auto* graphics = &arrow->GetSceneObject();
        arrow->OnButtonDown = [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, true); };
        arrow->OnButtonUp = [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, false); };
        arrow->OnButtonClick = action;
    };
    wire(buttonNext, [this] { CarousselController(CarousselDirection::RIGHT); });
    wire(buttonPrevious, [this] { CarousselController(CarousselDirection::LEFT); });
}

void PlayersDiscoveries_Slide::SetProgressionLabel() {
    // Wide enough for any number of collections of counts.
    std::int64_t owned = 0;
    for (const auto& info : collectionGroupInfos)
        owned += info.ownedAmount;
    // The total is the number of collections times the group size, for example 27 for three
    // collections of nine.
    if (labelTotalProgress)
        labelTotalProgress->SetText(std::to_string(owned) + "/" +
                                    std::to_string(collectionGroupInfos.size() * COLLECTION_GROUP_SIZE));
    if (labelTotalProgressCaption)
        labelTotalProgressCaption->SetText(LocalizeHelper::Get("Players/Collected"));
    if (playerCanResetProgress) {
        if (buttonReset)
            platform::Tweens::Scale(&buttonReset->GetSceneObject(), platform::Vec3{0.5f, 0.5f, 0}, 1)
                .SetEase(platform::Ease::OutExpo)
                .SetOwner(WeakThis<PlayersDiscoveries_Slide>());
        if (overviewProgressHolder) {
            auto& transform = overviewProgressHolder->GetTransform();
            // Moves the progress text left to make room for the reset button on its right. The x
            // is set and not added to, so repeated calls leave it in the same place.
            transform.SetLocalPosition({-105, transform.LocalPosition().y, 0});
        }
    }
}

void PlayersDiscoveries_Slide::SetupCollectionButtons() {
    const auto& rarities = RarityConfig::Instance();
    // Stops at the shorter list. Collections beyond the last button have no entry here but can
    // still be reached through the carousel, which runs over all of them.
    for (std::size_t i = 0; i < collectionButtons.size() && i < collectionGroupInfos.size(); ++i) {
        auto& button = collectionButtons[i];
        const auto& info = collectionGroupInfos[i];
        const int index = static_cast<int>(i);
        if (!button.customButton)
            continue;
        button.customButton->GetSceneObject().SetActive(true);
        // The detail group is activated first; the draw then sets its alpha to zero and fades it
        // in.
        button.customButton->Setup(CollectionName(index + 1), [this, index] {
            ToggleDetailedView(true);
            DrawCollectionCaroussel(index);
        });
        if (button.progressSquares)
            button.progressSquares->Setup(static_cast<float>(info.ownedAmount), COLLECTION_GROUP_SIZE,
                                          ColorPresets::BLACK, ColorPresets::ORANGE);
        if (button.rarityImage)
            button.rarityImage->SetSprite(rarities.GetIconFramed(info.rarity));
        // One claimable prize is enough to colour the button, so the player sees from the overview
        // where to look.
        const bool ready = info.rewardStatus3 == Status::READY || info.rewardStatus6 == Status::READY ||
                           info.rewardStatus9 == Status::READY;
        button.customButton->UpdateButtonColor(ready ? MainButtonColorPreset::ORANGE_IMPORTANT
                                                     : MainButtonColorPreset::WHITE_STANDARD);
    }
}

void PlayersDiscoveries_Slide::ToggleDetailedView(bool toggle) {
    Show(overviewCanvasGroup ? &overviewCanvasGroup->GetSceneObject() : nullptr, !toggle);
    Show(detailCanvasGroup ? &detailCanvasGroup->GetSceneObject() : nullptr, toggle);
    isInDetailMode = toggle;
    // Only opening the detail view registers a back action. Closing returns here, as it is itself
    // run from that action.
    if (!toggle)
        return;
    auto self = WeakThis<PlayersDiscoveries_Slide>();
    PageBackActionInterception::AddAction(
        [self] {
            // The action is held outside the slide and may outlive it, so the slide is reached
            // through a weak handle.
            auto* slide = self.Get();
            if (!slide)
                return;
            // A claim made in the detail view may have changed the statuses, so the button colours
            // are redone before the overview returns.
            slide->SetupCollectionButtons();
            slide->ToggleDetailedView(false);
            if (slide->overviewCanvasGroup) {
                slide->overviewCanvasGroup->SetAlpha(0);
                LeanTweenHelper::FadeInContent(slide->overviewCanvasGroup);
            }
        },
        PageBackActionInterception::InterceptType::PAGE);
}

void PlayersDiscoveries_Slide::CarousselController(CarousselDirection direction) {
    const int count = static_cast<int>(collectionGroupInfos.size());
    // Without this, an empty list would lead to a remainder by zero below.
    if (count == 0)
        return;
    if (detailHolder) {
        auto& transform = detailHolder->GetTransform();
        // The holder jumps 30 units to the side the next collection comes from and then slides
        // back to 0. Its y is kept.
        transform.SetLocalPosition(
            {direction == CarousselDirection::RIGHT ? 30.0f : -30.0f, transform.LocalPosition().y, 0});
        platform::Tweens::MoveLocalX(detailHolder, 0, 0.2f).SetOwner(WeakThis<PlayersDiscoveries_Slide>());
    }
    // Wraps at both ends: with three collections, right from index 2 gives 0 and left from 0 gives
    // 2. Adding count first matters, because in C++ -1 % 3 is -1.
    const int next = direction == CarousselDirection::RIGHT ? (currentDetailViewIndex + 1) % count
                                                            : (currentDetailViewIndex + count - 1) % count;
    DrawCollectionCaroussel(next);
}

void PlayersDiscoveries_Slide::RefreshCarousselView() {
    // Goes through the full draw, so a refresh also repeats the fade and the browse sound.
    DrawCollectionCaroussel(currentDetailViewIndex);
}

void PlayersDiscoveries_Slide::DrawCollectionCaroussel(int index) {
    if (index < 0 || index >= static_cast<int>(collectionGroupInfos.size()))
        return;
    // The content is swapped while the view is transparent; the fade at the end brings it back.
    if (detailCanvasGroup)
        detailCanvasGroup->SetAlpha(0);
    currentDetailViewIndex = index;
    const auto& info = collectionGroupInfos[index];
    if (labelDetailHeader)
        labelDetailHeader->SetText(CollectionName(index + 1));
    if (labelDetailProgressCaption)
        labelDetailProgressCaption->SetText(LocalizeHelper::Get("Players/Collected"));
    if (labelDetailProgress)
        labelDetailProgress->SetText(std::to_string(info.ownedAmount) + "/" +
                                     std::to_string(COLLECTION_GROUP_SIZE));
    const std::array<int, 3> amounts{info.rewardAmount3, info.rewardAmount6, info.rewardAmount9};
    const std::array<Status, 3> states{info.rewardStatus3, info.rewardStatus6, info.rewardStatus9};
    // The places are fixed: more owned than nine shows nine marks.
    for (int k = 0; k < COLLECTION_GROUP_SIZE; ++k)
        Show(checkMarks[k], k < info.ownedAmount);
    // The cards' handlers may still be called when the swipe area is gone, so they hold a weak
    // handle and do nothing without it.
    auto swipe = customSwipe ? customSwipe->WeakThis<CustomSwipe>() : platform::Weak<CustomSwipe>();
    for (int k = 0; k < COLLECTION_GROUP_SIZE; ++k) {
        auto* place = dnaCards[k];
        if (!place)
            continue;
        // A collection with fewer robots than places, or with none found, gives null here, and the
        // place is hidden.
        const auto dna = k < static_cast<int>(info.dnaInfos.size()) ? info.dnaInfos[k] : nullptr;
        Show(&place->GetSceneObject(), dna != nullptr);
        if (!dna)
            continue;
        // The second argument is true for a robot the player neither owned before nor has a copy
        // of now. The card is asked for after this call and may still be missing.
        place->Setup(dna, !dna->OwnedHistory && dna->Available < 1);
        auto* card = place->PlacedPrefab();
        if (!card)
            continue;
        card->OnDNACardClick = [this](std::shared_ptr<DNAInfo> tapped) { OpenDNACard(std::move(tapped)); };
        if (auto* input = card->buttonClickBehaviour) {
            // A card takes the pointer events that land on it, so down, drag and up are all passed
            // on to the swipe area. Without the relay, a swipe that starts on a card would not
            // turn the carousel.
            input->OnOnDrag = [swipe](platform::PointerEventData& event) {
                if (auto* s = swipe.Get())
                    s->OnDrag(event);
            };
            input->OnOnPointerDown = [swipe](platform::PointerEventData& event) {
                if (auto* s = swipe.Get())
                    s->OnPointerDown(event);
            };
            input->OnOnPointerUp = [swipe](platform::PointerEventData& event) {
                if (auto* s = swipe.Get())
                    s->OnPointerUp(event);
            };
        }
    }
    bool rightSet = false;
    for (int k = 0; k < 3; ++k) {
        const bool ready = states[k] == Status::READY;
        // The prize text and the claim button lie on top of each other, so exactly one of them is
        // shown.
        Show(prizeHolders[k], !ready);
        if (claimButtons[k])
            claimButtons[k]->GetSceneObject().SetActive(ready);
        if (labelPrizes[k])
            labelPrizes[k]->SetText(states[k] == Status::ALREADY_CLAIMED ? LocalizeHelper::Get("Misc/Claimed")
                                                                         : PrizeText(amounts[k]));
        // Only the first ready row gets its prize text and click handler; SetRewardStatus leaves
        // no more than one ready.
        if (ready && !rightSet && claimButtons[k]) {
            rightSet = true;
            const auto at = claimButtons[k];
            claimButtons[k]->Setup(LocalizeHelper::Get("Game/Claim"), PrizeText(amounts[k]), [this, at] {
                const auto position = at->GetSceneObject().GetTransform().Position();
                ButtonClaimRewardClick(position.x, position.y);
            });
        }
    }
    WidgetSound::Play(&SoundConfig::generalBrowse);
    LeanTweenHelper::FadeInContent(detailCanvasGroup);
}

void PlayersDiscoveries_Slide::OpenDNACard(std::shared_ptr<DNAInfo> dna) {
    auto* modals = ModalManager::Instance();
    // The cast gives null when no modal came back or it is of another type, and the check below
    // then leaves before the callbacks are touched.
    auto* modal =
        modals ? dynamic_cast<DNACardInfo_Modal*>(modals->SetModal(ModalType::DNA_CARD_INFO)) : nullptr;
    if (!modal || !dna)
        return;
    // Shared by the sell handler and the hide callback, which both run after this function has
    // returned, so a local bool would be gone by then.
    auto refresh = std::make_shared<bool>(false);
    auto self = WeakThis<PlayersDiscoveries_Slide>();
    // Both callbacks have to be in place before Show is called at the end, or the modal would open
    // without its robot.
    modals->OnBeforeShow = platform::OwnedCallback<>(self, [modal, dna, refresh] {
        modal->Setup(dna);
        modal->OnSell = [refresh] { *refresh = true; };
    });
    modals->OnBeforeHide = platform::OwnedCallback<>(self, [this, modal, refresh] {
        modal->HideCanister();
        // Redrawn only after a sale, which may change how many copies are available and with that
        // the look of the card.
        if (*refresh)
            RefreshCarousselView();
    });
    modals->Show();
}

void PlayersDiscoveries_Slide::ButtonClaimRewardClick(float x, float y) {
    ShowLoadingOverlay();
    // Kept for the reply, because currentDetailViewIndex may point to another collection by then.
    const int index = currentDetailViewIndex;
    // If the reply is lost, the slide loads everything again and takes the statuses from the
    // server, as it cannot know whether the claim went through.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<PlayersDiscoveries_Slide>(), [this] { LoadData(); }})
        .Post(platform::HttpFields{{"collection_id", std::to_string(index + 1)}}, CLAIM_CALL,
              {WeakThis<PlayersDiscoveries_Slide>(),
               [this, index, x, y](const Json& reply) {
                   const Json* data = DataOf(reply);
                   // A reload may have shortened the list in the meantime, so the index is checked
                   // before it is used.
                   if (data && index < static_cast<int>(collectionGroupInfos.size())) {
                       auto& info = collectionGroupInfos[index];
                       // The prize paid is the one that was claimable before this claim.
                       const int paid = info.rewardStatus3 == Status::READY   ? info.rewardAmount3
                                        : info.rewardStatus6 == Status::READY ? info.rewardAmount6
                                        : info.rewardStatus9 == Status::READY ? info.rewardAmount9
                                                                              : 0;
                       const Json* rewards =
                           data->is_object() ? JsonRead::Present(*data, "rewards") : nullptr;
                       // Has to come after paid is worked out, as it overwrites the READY status.
                       // With 3 owned and no entry left for this collection, the first prize turns
                       // from READY to ALREADY_CLAIMED.
                       SetRewardStatus(rewards, info, index + 1);
                       if (auto* effects = EffectManager::Instance())
                           effects->ShowCreditsGain(paid, DNACardInfo_Modal::CREDITS_COUNTER_DELAY, {x, y});
                       WidgetSound::Play(&SoundConfig::discoveriesRewardClaim);
                       RefreshCarousselView();
                   }
                   // Outside the check, so a refused claim takes the overlay down too and leaves
                   // the statuses as they were.
                   HideLoadingOverlay();
               }},
              nullptr);
}

void PlayersDiscoveries_Slide::ResetProgress() {
    APICallManager::Instance()
        .AfterLostReply({WeakThis<PlayersDiscoveries_Slide>(), [this] { LoadData(); }})
        .Post(RESTART_CALL,
              {WeakThis<PlayersDiscoveries_Slide>(),
               [](const Json& reply) {
                   // Progress is not patched locally: the page is reloaded and fetches everything
                   // anew. A reply with an error changes nothing on screen.
                   if (DataOf(reply))
                       if (auto* pages = PageManager::Instance())
                           pages->ReloadPage();
               }},
              nullptr);
}

} // namespace Quorvela
