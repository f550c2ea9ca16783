// The world-tour slide's expanded lifetime-reward view: one tier's rewards four to a page, paged by
// swipes and arrows, with the neighbouring tiers fetched at the tier's edges.
#include "competitions/worldtour/WorldTourNew_Slide.h"

#include "core/APICallManager.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Json;
using platform::Tweens;

void Show(platform::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

// Returns null for a value that is not an object, so lookups can be nested on a reply of
// unexpected shape as long as each returned pointer is tested.
const Json* Key(const Json& object, const char* key) {
    return object.is_object() ? JsonRead::Present(object, key) : nullptr;
}

int IntOr(const Json& object, const char* key, int fallback) {
    return CountOr(object, key, fallback);
}

int PointsOf(const Json& reward) {
    return IntOr(reward, "points", 0);
}

// "values"."amount", or its first element when it is a list.
std::optional<int> Amount(const Json& values) {
    const Json* amount = Key(values, "amount");
    // The first element stands for a list, so an "amount" of [5, 6] reads as 5. An empty list
    // stays an array, fails the number test below and gives nullopt, which lets the caller choose
    // its own fallback.
    if (amount && amount->is_array() && !amount->empty())
        amount = &(*amount)[0];
    return amount && amount->is_number() ? NumberInRange<int>(*amount, "amount", -kMostCount, kMostCount)
                                         : std::nullopt;
}

void Fade(platform::FadeGroup* group, float to, float duration) {
    if (group)
        FadeTween::To(group, to, duration);
}

} // namespace

// Takes a reply over as the tier on show. The checks come before the first field is written, so a
// false return leaves the previous tier, its count and its bounds intact. The bounds are read from
// the first and last entries, so the list has to arrive in ascending order of points.
bool WorldTourNew_Slide::HoldTier(const Json& reply) {
    if (Key(reply, "error"))
        return false;
    const Json* data = Key(reply, "data");
    const Json* rewards = data ? Key(*data, "rewards") : nullptr;
    if (!rewards || !rewards->is_array() || rewards->empty())
        return false;
    lifetimeRewardsData = *rewards;
    lifeTimeRewardsCount = static_cast<int>(rewards->size());
    expandedViewCurrentMin = PointsOf(rewards->front());
    expandedViewCurrentMax = PointsOf(rewards->back());
    return true;
}

// Toggles the view. With no tier held yet, it posts for the one at pointsTotal and returns; the
// reply stores the tier and calls this method again, which now gets past the null test and opens
// the view. A collapse keeps the tier and its page, so a later opening shows them again without a
// request.
void WorldTourNew_Slide::ExpandRewardTier() {
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.tacticsTabPlayerTabPlayerDeselected.Play();
    if (!isExpanded && lifetimeRewardsData.is_null()) {
        APICallManager::Instance().Post(
            platform::HttpFields{{"points", std::to_string(pointsTotal)}}, LIFETIME_REWARDS_CALL,
            APICallManager::SuccessCallback(WeakThis<WorldTourNew_Slide>(),
                                            [this](const Json& reply) {
                                                if (!HoldTier(reply))
                                                    return;
                                                // The page has to be chosen before the second call,
                                                // which lays out whatever expandedRewardPageInt
                                                // holds. A refused reply leaves lifetimeRewardsData
                                                // null, so the next tap posts again.
                                                expandedRewardPageInt = ExpandedViewFirstSetup();
                                                ExpandRewardTier();
                                            }),
            nullptr);
        return;
    }
    const auto owner = platform::Weak<void>(WeakThis<WorldTourNew_Slide>());
    auto* holder = expandedViewHolder ? &expandedViewHolder->GetSceneObject() : nullptr;
    auto* expandButton = buttonExpandRewards;
    if (!isExpanded) {
        HideArrowEffect();
        Show(holder, true);
        if (expandedViewHolder) {
            // Invisible and locked before the fade starts: the fade waits 0.2 s, runs for 0.2 s
            // and unlocks the group on completion, about 0.4 s after this point.
            expandedViewHolder->SetAlpha(0);
            expandedViewHolder->SetInteractable(false);
        }
        Show(objectIntroLayout, false);
        // Has to run before SetupExpandedViewRewards below, because it sets expandedViewTier,
        // which the bar's width depends on. It also refreshes lowerTierPreviousMin for the tier on
        // show.
        UpdateRank(expandedViewCurrentMin, imageExpandedViewRankBackground, imageExpandedViewRankHeader,
                   expandedViewRankLabel, true);
        EnableCountry(false);
        for (auto* arrow : {expandedLeftArrow, expandedRightArrow})
            if (arrow) {
                arrow->SetActive(true);
                Tweens::Scale(arrow, 1, 0.2f).SetTarget(arrow).SetOwner(owner);
            }
        Fade(nationalityCanvas, 0, 0.1f);
        Show(clubHolderCanvas, false);
        Show(pointScore, false);
        if (navigationCanvas)
            Tweens::Scale(&navigationCanvas->GetSceneObject(), platform::Vec3{1, 0, 1}, 0.1f).SetOwner(owner);
        if (buttonSeasonScore)
            buttonSeasonScore->GetSceneObject().SetActive(false);
        if (expandButton)
            Tweens::MoveLocalY(expandButton, 450, 0.2f)
                .SetEase(Ease::OutCirc)
                .SetTarget(expandButton)
                .SetOwner(owner);
        if (expandIcon)
            Tweens::Scale(expandIcon, platform::Vec3{1, 1, 1}, 0.3f)
                .SetEase(Ease::OutBack)
                .SetDelay(0.2f)
                .SetOwner(owner);
        if (expandedViewHolder)
            FadeTween::To(expandedViewHolder, 1, 0.2f).SetDelay(0.2f).OnComplete([this] {
                expandedViewHolder->SetInteractable(true);
            });
        Fade(campaignCanvasGroup, 0, 0.1f);
        SetupExpandedViewRewards(0);
        Show(objTicketButtonHolder, false);
        isExpanded = true;
    } else {
        if (currentLeagueStatus == LeagueStatus::NOT_ENTERED)
            Show(objectIntroLayout, true);
        UpdateRank(pointsTotal, imageRankBackground, imageRankHeader, labelRank, false);
        EnableCountry(true);
        for (auto* arrow : {expandedLeftArrow, expandedRightArrow})
            if (arrow)
                Tweens::Scale(arrow, 0, 0.2f).SetTarget(arrow).SetOwner(owner).OnComplete([arrow] {
                    arrow->SetActive(false);
                });
        Fade(nationalityCanvas, 1, 0.3f);
        Show(clubHolderCanvas, true);
        Show(pointScore, true);
        Fade(campaignCanvasGroup, 1, 0.3f);
        if (navigationCanvas)
            Tweens::Scale(&navigationCanvas->GetSceneObject(), 1, 0.3f)
                .SetEase(Ease::OutBack)
                .SetOwner(owner);
        if (expandButton)
            Tweens::MoveLocalY(expandButton, 0, 0.2f)
                .SetEase(Ease::OutCirc)
                .SetTarget(expandButton)
                .SetOwner(owner);
        if (expandIcon)
            Tweens::Scale(expandIcon, platform::Vec3{1, -1, 1}, 0.3f)
                .SetEase(Ease::OutBack)
                .SetDelay(0.2f)
                .SetOwner(owner);
        if (expandedViewHolder) {
            expandedViewHolder->SetInteractable(false);
            // The group is locked first, and the holder goes inactive when the fade has ended, so
            // the view does not vanish abruptly. holder is not null here: it was taken from this
            // same expandedViewHolder.
            FadeTween::To(expandedViewHolder, 0, 0.1f).OnComplete([holder] { holder->SetActive(false); });
        }
        if (pointsTotal != 0 && buttonSeasonScore) {
            auto* season = &buttonSeasonScore->GetSceneObject();
            season->SetActive(true);
            Tweens::Scale(season, 1, 0.25f).SetEase(Ease::OutExpo).SetTarget(season).SetOwner(owner);
        }
        Show(objTicketButtonHolder, true);
        isExpanded = false;
    }
    // isExpanded has already been flipped, so true means that the view has just opened: the
    // kick-off buttons shrink away then and grow back after a collapse.
    for (auto& slot : slots)
        if (slot.kickOff) {
            auto* kick = &slot.kickOff->GetSceneObject();
            if (isExpanded)
                Tweens::Scale(kick, 0, 0.25f).SetTarget(kick).SetOwner(owner);
            else
                Tweens::Scale(kick, 1, 0.15f).SetEase(Ease::OutExpo).SetTarget(kick).SetOwner(owner);
        }
}

// Picks the page to open on from the reward last reached. k / 4 turns a reward's index into its
// page, so points exactly on the reward at index 5 open page 1. Without a match the result is page
// 0.
int WorldTourNew_Slide::ExpandedViewFirstSetup() const {
    if (!lifetimeRewardsData.is_array())
        return 0;
    const int p = pointsTotal;
    // 730 is the width ProgressWidth gives for the strip's fourth mark, so a wider bar means
    // points beyond the strip. Points between the rewards at index 3 and 4 then give 3 / 4 = 0
    // plus 1, which is page 1.
    const bool wideFill = rectSliderSeasonProgress && rectSliderSeasonProgress->SizeDelta().x > 730;
    for (int k = 0; k + 1 < lifeTimeRewardsCount; ++k) {
        const int here = PointsOf(lifetimeRewardsData[k]);
        const int next = PointsOf(lifetimeRewardsData[k + 1]);
        if (here < p && p < next)
            return k / 4 + (wideFill ? 1 : 0);
        if (here == p)
            return k / 4;
    }
    return 0;
}

// Lays out one page in a fixed order: clear the four slots, settle the page number and the edge
// flags, size the bar, then fill the slots that have a reward. direction is added to the page
// first, and 0 redraws the current page. Paging within the tier stays blocked until the delayed
// call at the end.
void WorldTourNew_Slide::SetupExpandedViewRewards(int direction) {
    allowedToChangePage = false;
    expandedRewardPageInt += direction;
    Show(expandedLeftArrow, true);
    Show(expandedRightArrow, true);
    // The last page may hold fewer than four rewards. Without this reset, the slots it does not
    // fill would keep showing the previous page's rewards.
    for (int s = 0; s < 4; ++s) {
        if (expandedRewardsPointLabels[s])
            expandedRewardsPointLabels[s]->SetText("");
        if (expandedRewardsLabels[s])
            expandedRewardsLabels[s]->SetText("");
        if (expandedRewards[s])
            expandedRewards[s]->GetSceneObject().SetActive(false);
        if (auto* image = expandedRewardsImages[s]) {
            auto& transform = image->GetSceneObject().GetTransform();
            transform.SetLocalScale({0, 0, 1});
            transform.SetLocalEulerAngles({0, 0, 0});
        }
        if (auto* glow = extendedRewardsGlowEffectObject[s]) {
            glow->GetTransform().SetLocalScale({0, 0, 1});
            glow->SetActive(false);
        }
    }
    if (expandedRewardPageInt < 0)
        expandedRewardPageInt = 0;
    // PreviousPage requests nothing below a tier that starts at 2, so on that tier's page 0 the
    // left arrow has nowhere to lead.
    if (expandedViewCurrentMin == 2 && expandedRewardPageInt == 0)
        Show(expandedLeftArrow, false);
    // The last page holds the tier's last rewards, also when their count is no multiple of four.
    const int last = std::max(0, (lifeTimeRewardsCount + 3) / 4 - 1);
    if (expandedRewardPageInt == 0 && pointsTotal < expandedViewCurrentMin) {
        expandedFirstPage = true;
    } else if (expandedRewardPageInt < last) {
        expandedFirstPage = false;
        expandedLastPage = false;
    } else {
        // Pulls a page number past the end back to the last page. With 9 rewards, last is (9 + 3)
        // / 4 - 1 = 2, so page 8 becomes 2.
        expandedRewardPageInt = last;
        expandedLastPage = true;
    }

    const int page = expandedRewardPageInt;
    const int p = pointsTotal;
    auto x = [this](int s) { return expandedRewards[s] ? expandedRewards[s]->AnchoredPosition().x : 0.0f; };
    float fill = 0;
    // A passed mark stretches the bar to 0.875 of the next slot's x, an exact hit ends it at its
    // own slot, and an unreached later mark leaves it alone. With marks 10, 20, 30 and 40, 25
    // points end at 0.875 of slot 2's x, 20 points at slot 1's x, and 50 points at 1223.
    for (int s = 0; s < 4; ++s) {
        const int index = page * 4 + s;
        if (index >= lifeTimeRewardsCount)
            continue;
        const int mark = PointsOf(lifetimeRewardsData[index]);
        if (s == 3 && p > mark) {
            fill = 1223;
        } else if (p == mark) {
            fill = x(s);
            break;
        } else if (s == 0 && p < mark) {
            fill = 0;
            if (p != 0 && page == 0) {
                if (expandedViewTier == currentUserTier)
                    fill = 75;
                else if (static_cast<int>(expandedViewTier) < static_cast<int>(currentUserTier))
                    fill = x(0) * 0.875f;
            }
            break;
        } else if (p > mark && s < 3) {
            fill = x(s + 1) * 0.875f;
        }
    }
    if (rectSliderExpandedView)
        rectSliderExpandedView->SetSizeDelta({fill, rectSliderExpandedView->SizeDelta().y});

    const auto owner = platform::Weak<void>(WeakThis<WorldTourNew_Slide>());
    for (int s = 0; s < 4 && page * 4 + s < lifeTimeRewardsCount; ++s) {
        const Json& reward = lifetimeRewardsData[page * 4 + s];
        if (expandedRewards[s])
            expandedRewards[s]->GetSceneObject().SetActive(true);
        const Json* list = Key(reward, "reward");
        const Json* rewardInfo = list && list->is_array() && !list->empty() ? &(*list)[0] : nullptr;
        if (auto* image = expandedRewardsImages[s]) {
            auto* object = &image->GetSceneObject();
            Tweens::Scale(object, s == 3 ? 1.9f : 1.3f, 0.15f)
                .SetEase(Ease::OutBack)
                .SetDelay(s == 3 ? 0.15f : s * 0.05f)
                .SetTarget(object)
                .SetOwner(owner);
        }
        const Json* imageValue = Key(reward, "image");
        const std::string image = imageValue && imageValue->is_string() ? imageValue->get<std::string>() : "";
        int rarity = IntOr(reward, "rarity", 0);
        const Json* term = Key(reward, "i2l");
        const std::string caption = term && term->is_string() ? term->get<std::string>() : "";
        int amount = 0;
        if (rewardInfo && image != "chest") {
            const Json* typeValue = Key(*rewardInfo, "type");
            const std::string kind = typeValue && typeValue->is_string() ? typeValue->get<std::string>() : "";
            const Json* values = Key(*rewardInfo, "values");
            const Json none = Json::object();
            const Json& v = values ? *values : none;
            // For these two kinds "values" is the number itself, not an object with an "amount"; a
            // number out of range counts as 0.
            if (kind == "credits" || kind == "booster") {
                amount =
                    v.is_number() ? NumberInRange<int>(v, "values", -kMostCount, kMostCount).value_or(0) : 0;
            } else if (kind == "dna") {
                amount = IntOr(v, "amount", 0);
                rarity = IntOr(v, "rarity", rarity);
            } else if (kind == "dna_pack") {
                const Json* ids = Key(v, "ids");
                // Without an amount, the count is derived from the ids, five to one: 15 ids give
                // 3. With neither, it is -1.
                amount = Amount(v).value_or(ids && ids->is_array() ? static_cast<int>(ids->size()) / 5 : -1);
            } else if (kind == "item" || kind == "matchcard") {
                amount = Amount(v).value_or(0);
            } else {
                amount = -1;
            }
        }
        // Besides returning the sprite, the call sizes the picture, writes the caption and may
        // spawn an item icon, which RemoveItemAndMatchCards has to destroy later.
        if (auto* picture = expandedRewardsImages[s])
            picture->SetSprite(RewardImageSetup(
                image, rarity, picture->GetSceneObject().GetComponent<platform::RectTransform>(),
                expandedRewardsLabels[s], caption, amount, true, rewardInfo));
        if (expandedRewardsPointLabels[s])
            expandedRewardsPointLabels[s]->SetText(std::to_string(PointsOf(reward)) + " " +
                                                   LocalizeHelper::Get("Tournaments/points.abbr_pts"));
    }
    Tweens::DelayedCall(
        0.25f, [this] { allowedToChangePage = true; }, owner);
}

// Turns back within the tier or, from its first page, asks for the tier below. Spawned icons are
// removed first, because the layout hides the slots but does not destroy what was placed in them.
void WorldTourNew_Slide::PreviousPage() {
    if (allowedToChangePage && !expandedFirstPage) {
        RemoveItemAndMatchCards();
        SetupExpandedViewRewards(-1);
    } else if (expandedFirstPage && expandedViewCurrentMin != 2) {
        allowedToChangePage = false;
        RemoveItemAndMatchCards();
        GetLifetimeRewardData(lowerTierPreviousMin, -1);
    }
}

void WorldTourNew_Slide::NextPage() {
    if (allowedToChangePage && !expandedLastPage) {
        RemoveItemAndMatchCards();
        SetupExpandedViewRewards(+1);
    } else if (expandedLastPage) {
        // Paging stays blocked while the request runs. A refused reply lifts the block directly,
        // an accepted one through the delayed call in SetupExpandedViewRewards.
        allowedToChangePage = false;
        RemoveItemAndMatchCards();
        GetLifetimeRewardData(expandedViewCurrentMax, +1);
    }
}

void WorldTourNew_Slide::GetLifetimeRewardData(int points, int direction) {
    // Taken before the request, while expandedViewCurrentMin still belongs to the tier being left,
    // because HoldTier overwrites it in the reply. A minimum of 100 gives 72, which UpdateRank
    // then receives as the current value.
    if (points != 0 && direction == 1)
        lowerTierPreviousMin = expandedViewCurrentMin - 28;
    APICallManager::Instance().Post(
        platform::HttpFields{{"points", std::to_string(points)}}, LIFETIME_REWARDS_CALL,
        APICallManager::SuccessCallback(WeakThis<WorldTourNew_Slide>(),
                                        [this, direction](const Json& reply) {
                                            if (!HoldTier(reply)) {
                                                // The tier shown stays and can be paged again.
                                                allowedToChangePage = true;
                                                return;
                                            }
                                            expandedFirstPage = direction != -1;
                                            expandedLastPage = direction == -1;
                                            // Moving down should land on the tier's last page: 8
                                            // is clamped to it by SetupExpandedViewRewards for a
                                            // tier of up to 36 rewards. Moving up starts at page
                                            // 0.
                                            expandedRewardPageInt = direction == -1 ? 8 : 0;
                                            // Needs the minimum HoldTier has just stored, and has
                                            // to precede the layout, which compares
                                            // expandedViewTier with currentUserTier.
                                            UpdateRank(
                                                expandedViewCurrentMin, imageExpandedViewRankBackground,
                                                imageExpandedViewRankHeader, expandedViewRankLabel, true);
                                            SetupExpandedViewRewards(0);
                                        }),
        nullptr);
}

void WorldTourNew_Slide::RemoveItemAndMatchCards() {
    for (auto* item : spawnedItemPrefabs)
        if (item)
            item->Destroy();
    // Emptied after the destruction, so that the next page turn does not destroy the same objects
    // again.
    spawnedItemPrefabs.clear();
}

void WorldTourNew_Slide::OnDrag(const platform::PointerEventData& eventData) {
    // The page change itself holds further changes back while it lays the page out; holding them back
    // here already would leave the pages within a tier unreachable by dragging.
    if (!allowedToChangePage || switchingPage)
        return;
    // A share of the screen width, so the gesture scales with the device: 5 percent of 1000 pixels
    // would be 50. It is compared with the movement of a single event.
    const float threshold = platform::DeviceInfo::ScreenWidth() * DRAG_THRESHOLD_PERCENT / 100.0f;
    if (eventData.delta.x > threshold) {
        switchingPage = true;
        PreviousPage();
    } else if (eventData.delta.x < -threshold) {
        switchingPage = true;
        NextPage();
    }
}

void WorldTourNew_Slide::Update() {
    // Together with the check in OnDrag this limits one press to one page turn, however long the
    // drag goes on.
    if (switchingPage && !platform::Input::TouchOrMousePressed())
        switchingPage = false;
}

} // namespace Quorvela
