/*
 * Loads the fan league from the server and spreads the reply over the page. OnEnable resets the
 * view and starts LoadData; OnDataSuccess then shows the relegation notice, the season update
 * notice or the full page through SetUpPageElements. The reply stays in pageData for the table,
 * which is filled a moment later; timerValue and the chest rarities are kept for the countdown and
 * the claims. A claim hides its button, posts, and either shows the rewards or brings the button
 * back, while a lost reply leads to ReloadGoals.
 */
#include "social/fanzone/FanLeague_Slide.h"

#include "competitions/ladder/LadderMatch_Slide.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "social/fanzone/FanLeagueScrollerController.h"
#include "social/fanzone/FanZone.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/labels/Countdown.h"
#include "ui/labels/WholeSecondsCountdown.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Json;

// A null part is skipped. A SceneObject pointer takes the plain overload below, because a
// non-template function wins over an equally good template.
template <class T> void Show(T* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void SetHeight(platform::RectTransform* rect, float height) {
    if (rect)
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void ScaleTo(platform::Image* image, float scale) {
    if (image)
        image->GetSceneObject().GetTransform().SetLocalScale({scale, scale, scale});
}

// Accepts a null parent so that lookups can be chained: a missing rewards object simply gives a
// missing personal one.
const Json* Child(const Json* parent, std::string_view key) {
    return parent ? JsonRead::Present(*parent, key) : nullptr;
}

bool Claimable(const Json& goal) {
    const Json* claimable = JsonRead::Present(goal, "claimable");
    return claimable && JsonRead::Flag(*claimable);
}

} // namespace

std::string FanLeague_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/Fan League");
}

void FanLeague_Slide::OnEnable() {
    Slide::OnEnable();
    // Scale 0 and alpha 0 are the values FadeIn later animates from.
    ScaleTo(personalChest, 0);
    ScaleTo(seasonChest, 0);
    for (auto* group : {personalGoalHolderObj, seasonGoalHolderObj})
        if (group)
            group->SetAlpha(0);
    // The buttons are in this slide's subtree, which owns their callbacks.
    if (relegatedBtn)
        relegatedBtn->Setup("Relegated", [] { DebugLog::Log("Relegated pressed"); });
    if (seasonClaimButton)
        seasonClaimButton->Setup("Claim", [this] {
            DebugLog::Log("Season Claim Pressed");
            ClaimSeasonReward();
        });
    if (friendsInviteBtn)
        friendsInviteBtn->Setup("Invite Friends", [] { DebugLog::Log("Invite Friends Pressed"); });
    if (personalClaimButton)
        personalClaimButton->Setup("Claim", [this] { ClaimPersonalReward(); });
    // Hidden until the reply reports a claimable goal; SetUpPersonalGoal shows its button but does
    // not hide it.
    Show(personalClaimButton, false);
    Show(seasonClaimButton, false);
    LoadData();
    ShowLoadingOverlay();
}

void FanLeague_Slide::LoadData() {
    APICallManager::Instance().Post(
        {{"franchise_id", std::to_string(DataManager::Instance().CLUBFRANCHISEID())}}, LOAD_CALL,
        APICallManager::SuccessCallback(WeakThis<FanLeague_Slide>(),
                                        [this](const Json& reply) { OnDataSuccess(reply); }),
        nullptr);
}

// Leaves pageData, table and countdown alone. It must not go through SetUpPageElements, which adds
// the rows to the holder's current height and would lengthen the page a second time. If the reply
// holds an error, the goals stay as they are.
void FanLeague_Slide::ReloadGoals() {
    APICallManager::Instance().Post(
        {{"franchise_id", std::to_string(DataManager::Instance().CLUBFRANCHISEID())}}, LOAD_CALL,
        APICallManager::SuccessCallback(
            WeakThis<FanLeague_Slide>(),
            [this](const Json& reply) {
                const Json* data = JsonRead::Present(reply, "data");
                if (JsonRead::Present(reply, "error") || !data || !data->is_object())
                    return;
                // One try for both: if the personal goal throws, the season goal is not updated
                // either.
                try {
                    SetUpPersonalGoal(*data);
                    SetUpSeasonGoal(*data);
                } catch (const std::exception& failure) {
                    platform::Log::Error(std::string("the fan league's goals could not be read: ") +
                                         failure.what());
                }
            }),
        nullptr);
}

void FanLeague_Slide::OnDataSuccess(const Json& reply) {
    // A copy, because the delayed call in SetUpPageElements reads it after this callback has
    // returned.
    pageData = reply;
    const Json* data = JsonRead::Present(reply, "data");
    if (const Json* error = JsonRead::Present(reply, "error")) {
        if (JsonRead::TextOf(*error) == "franchise_inactive") {
            Show(relegatedObj, true);
            SetText(relegatedLabel, FanZone::RelegationText());
        }
    } else if (data && data->is_object()) {
        const Json* seasonUpdate = JsonRead::Present(*data, "season_update");
        if (seasonUpdate && JsonRead::Flag(*seasonUpdate)) {
            Show(suPendingObj, true);
        } else {
            try {
                // The standings lie one data object deeper, on the same path FillData takes.
                // RowsShown applies FillData's limit, so the height fits the rows that will exist:
                // 1200 standings count as 1000.
                const Json* standings = Child(JsonRead::Present(*data, "data"), "standings");
                numberOfCells =
                    standings && standings->is_array()
                        ? static_cast<int>(FanLeagueScrollerController::RowsShown(standings->size()))
                        : 0;
                if (JsonRead::Field(*data, "tournament_countdown", timerValue)) {
                    if (countDownLabel) {
                        countDownLabel->SetSeconds(static_cast<float>(timerValue));
                        countDownLabel->LeadingZeros = false;
                        countDownLabel->SetSplitterText("d ", countDownLabel->splitterHours,
                                                        countDownLabel->splitterMinutes,
                                                        countDownLabel->splitterSeconds);
                    }
                    // The former countdown is stopped first, as two of them would both lower
                    // timerValue and the time would run too fast.
                    countdownTask_.Stop();
                    countdownTask_ =
                        StartTask(WholeSecondsCountdown::Run(timerValue, [this] { UpdateCountDownTimer(); }));
                }
                SetUpPageElements(*data);
            } catch (const std::exception& failure) {
                platform::Log::Error(std::string("the fan league could not be read: ") + failure.what());
            }
        }
    }
    // Reached after a notice, the full page or a caught exception alike, so the overlay does not
    // stay up.
    HideLoadingOverlay();
}

void FanLeague_Slide::SetUpPageElements(const Json& data) {
    // For 20 rows this is 1500. The holder, 1150 as built, already includes two rows, hence the
    // 150 taken off: 1150 + 1500 - 150 = 2500. The frame is set outright to 1500 + 452 = 1952, so
    // only the holder's result depends on its present height.
    const float rows = static_cast<float>(numberOfCells) * ROW_HEIGHT;
    if (holder)
        SetHeight(holder, holder->SizeDelta().y + rows - 150);
    SetHeight(backgroundFrame, rows + 452);
    platform::Tweens::DelayedCall(
        0.05f,
        [this, rows] {
            // The cell holder gets its height before FillData reloads the list on it. rows is
            // captured by value, as the function has returned by then.
            SetHeight(cellHolder, rows);
            if (scroller)
                scroller->FillData(pageData);
        },
        platform::Weak<void>(WeakThis<FanLeague_Slide>()));
    SetUpPersonalGoal(data);
    SetUpSeasonGoal(data);
    SetText(improvementDescription, FanZone::WithOwnFranchise("Clubs/FanSection/text_fanleague"));
    FanZone::FirstVisit(PlayerPrefsEvent::INTRO_FLOW_FAN_LEAGUE_FIRST_VISIT,
                        "Staff/Staff_modals/fanleague_new");
}

void FanLeague_Slide::SetUpPersonalGoal(const Json& data) {
    const Json* personal = Child(JsonRead::Present(data, "rewards"), "personal");
    // Without a personal goal the block is not faded in and keeps the alpha 0 from OnEnable.
    if (!personal)
        return;
    // The rarity is stored even without a chest image, since OnPersonalClaimSuccess passes it on
    // to ShowRewards.
    if (JsonRead::Field(*personal, "gift_rarity", personalChestRarity) && personalChest)
        personalChest->SetSprite(RarityConfig::Instance().GetChest(personalChestRarity, false));
    if (Claimable(*personal)) {
        Show(personalClaimButton, true);
        Show(personalTextHolder, false);
    } else {
        SetText(personalGoalDescription, FanZone::WithOwnFranchise("Clubs/FanSection/personal_goal_text"));
        if (const Json* score = JsonRead::Present(data, "personal_score")) {
            float points = 0;
            if (JsonRead::Field(*score, "points", points))
                SetText(personalGoalYouScore, LadderMatch_Slide::GeneralNumber(points));
            float average = 0;
            if (JsonRead::Field(*score, "franchise_points", average))
                SetText(personalGoalAvgScore, LadderMatch_Slide::GeneralNumber(average));
        }
    }
    FadeIn(personalGoalHolderObj, personalChest);
}

void FanLeague_Slide::SetUpSeasonGoal(const Json& data) {
    if (const Json* team = Child(JsonRead::Present(data, "rewards"), "team")) {
        // Chest and logo share one place, so each branch shows one and hides the other. The rarity
        // is read only for a claimable reward, when the chest is visible and a claim can need it.
        if (Claimable(*team)) {
            if (JsonRead::Field(*team, "gift_rarity", seasonChestRarity) && seasonChest)
                seasonChest->SetSprite(RarityConfig::Instance().GetChest(seasonChestRarity, false));
            Show(seasonClaimButton, true);
            Show(headerSeasonGoalLabel, false);
            Show(timerText, false);
            Show(seasonChest, true);
            Show(seasonGoalHeaderObj, true);
            Show(clubLogo, false);
        } else {
            Show(clubLogo, true);
            if (clubLogo)
                clubLogo->Setup(static_cast<int>(DataManager::Instance().CLUBFRANCHISEID()), false);
            Show(seasonClaimButton, false);
            Show(seasonChest, false);
        }
    }
    // Runs without a team reward as well, so the season block appears in either case.
    FadeIn(seasonGoalHolderObj, seasonChest);
}

void FanLeague_Slide::FadeIn(platform::FadeGroup* group, platform::Image* chest) {
    const auto owner = platform::Weak<void>(WeakThis<FanLeague_Slide>());
    if (group)
        FadeTween::To(group, 1, 0.3f).SetOwner(owner);
    // The chest starts 0.1 s after the block and takes 0.3 s, so it is done at 0.4 s.
    if (chest)
        platform::Tweens::Scale(&chest->GetSceneObject(), 1.0f, 0.3f)
            .SetEase(platform::Ease::OutExpo)
            .SetDelay(0.1f)
            .SetOwner(owner);
}

void FanLeague_Slide::UpdateCountDownTimer() {
    // The text is written before the step down, so the first value is shown too: from 2 the values
    // go 2, 1, 0 and then stay at 0.
    const std::string time = WholeSecondsCountdown::Text(countDownLabel, timerValue);
    SetText(timerText,
            FanZone::Replace(LocalizeHelper::Get("Tournaments/Tournament ends in"), "[countdown]", time));
    // The season's end stops the count: no negative times.
    if (timerValue > 0)
        --timerValue;
}

void FanLeague_Slide::ClaimPersonalReward() {
    // Hidden before the request goes out, so that a second tap finds no button. It returns if the
    // claim is refused, or through ReloadGoals if the reply was lost and the goal is still
    // claimable.
    Show(personalClaimButton, false);
    APICallManager::Instance()
        .AfterLostReply({WeakThis<FanLeague_Slide>(), [this] { ReloadGoals(); }})
        .Post({{"reward_type", "personal"}}, CLAIM_CALL,
              APICallManager::SuccessCallback(WeakThis<FanLeague_Slide>(),
                                              [this](const Json& reply) { OnPersonalClaimSuccess(reply); }),
              nullptr);
}

void FanLeague_Slide::ClaimSeasonReward() {
    // Same course as the personal claim; the request calls the season goal team, as the rewards
    // object does.
    Show(seasonClaimButton, false);
    APICallManager::Instance()
        .AfterLostReply({WeakThis<FanLeague_Slide>(), [this] { ReloadGoals(); }})
        .Post({{"reward_type", "team"}}, CLAIM_CALL,
              APICallManager::SuccessCallback(WeakThis<FanLeague_Slide>(),
                                              [this](const Json& reply) { OnSeasonClaimSuccess(reply); }),
              nullptr);
}

void FanLeague_Slide::OnPersonalClaimSuccess(const Json& reply) {
    const Json* rewards = Child(JsonRead::Present(reply, "data"), "rewards");
    // An empty rewards array counts as a refusal too, and the button comes back for another try.
    if (JsonRead::Present(reply, "error") || !rewards || (rewards->is_array() && rewards->empty())) {
        Show(personalClaimButton, true);
        return;
    }
    FanZone::ShowRewards(*rewards, personalChestRarity);
}

void FanLeague_Slide::OnSeasonClaimSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    // Unlike in the personal claim, a reply with data but no rewards counts as a success here.
    if (JsonRead::Present(reply, "error") || !data) {
        Show(seasonClaimButton, true);
        return;
    }
    Show(headerSeasonGoalLabel, true);
    const Json* rewards = JsonRead::Present(*data, "rewards");
    // Missing rewards are passed as an empty array. Both arms give a Json value, so this is a
    // temporary copy that lives until ShowRewards returns.
    FanZone::ShowRewards(rewards ? *rewards : Json::array(), seasonChestRarity);
}

} // namespace Quorvela
