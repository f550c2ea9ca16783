// The fan duel block of the fan section: the running duel with its countdown, scores and tug-of-war bar,
// or the won duel with its chest and claim.
#include "social/fanzone/FanSection_Slide.h"

#include "core/APICallManager.h"
#include "core/Color32.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/config/ClubLogoConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "social/fanzone/FanZone.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/labels/Countdown.h"
#include "ui/labels/WholeSecondsCountdown.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

namespace Quorvela {
namespace {

using platform::Json;

// Lets the callers fill labels without checking each one: a label that isn't wired is skipped.
void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// A null sprite hides the image instead of leaving an empty or former picture on screen;
// GiftSprite relies on this for rarities without a chest.
void ShowSprite(platform::Image* image, const platform::SpritePtr& sprite) {
    if (!image)
        return;
    image->SetSprite(sprite);
    image->GetSceneObject().SetActive(sprite != nullptr);
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower has undefined behaviour for negative
    // values, which a plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives an empty string when the quest has no type; FanSectionQuestDescription then finds no match
// and ScoreText adds no unit.
std::string QuestType(const Json& quest) {
    const Json* type = JsonRead::Present(quest, "type");
    return type ? JsonRead::TextOf(*type) : std::string();
}

// Side 0 is the home franchise and side 1 the away franchise. A missing score, one that isn't an
// array or one that is too short counts as 0, so a duel without points yet can still be drawn.
double Score(const Json& quest, std::size_t side) {
    const Json* scores = JsonRead::Present(quest, "score");
    if (!scores || !scores->is_array() || scores->size() <= side)
        return 0;
    return JsonRead::As<double>((*scores)[side], "score");
}

} // namespace

std::string FanSection_Slide::FanSectionQuestDescription(const std::string& type) {
    DebugLog::Log(type);
    if (type == "competitive_goals")
        return LocalizeHelper::Get("Clubs/FanSection/mostgoals");
    if (type == "most_quests")
        return LocalizeHelper::Get("Clubs/FanSection/mostquests");
    if (type == "competitive_wins")
        return LocalizeHelper::Get("Clubs/FanSection/mostwins");
    if (type == "sponsor_deals")
        return LocalizeHelper::Get("Clubs/FanSection/mostsponsor");
    if (type == "dna_draws")
        return LocalizeHelper::Get("Clubs/FanSection/mostdna");
    if (type == "competitive_kills")
        return "Get most competitive kills, this text needs (untranslated)!";
    return "missing";
}

// Uses the keys of the "replace" object as literal search strings and returns the text unchanged
// if there is no such object. Each key is looked up in the text as the keys before it left it.
// Keys containing "rarity" are passed over, and a null value removes its key: "Beat X" with X set
// to null becomes "Beat ".
std::string FanSection_Slide::ApplyPlaceholders(std::string text, const Json* replace) {
    if (!replace || !replace->is_object())
        return text;
    for (const auto& [key, value] : replace->items()) {
        if (key.find("rarity") != std::string::npos || text.find(key) == std::string::npos)
            continue;
        // The values name franchises: outside text.
        text = FanZone::Replace(std::move(text), key,
                                value.is_null() ? "" : platform::RichText::Escape(JsonRead::TextOf(value)));
    }
    return text;
}

// Cuts the fraction off instead of rounding: 12.9 becomes "12", or "12 M <sprite=4>" when the type
// contains "cash" in upper or lower case.
std::string FanSection_Slide::ScoreText(const std::string& type, double score) {
    const std::string whole = std::to_string(static_cast<long long>(std::trunc(score)));
    return Lower(type).find("cash") != std::string::npos ? whole + " M <sprite=4>" : whole;
}

platform::SpritePtr FanSection_Slide::GiftSprite(int rarity) const {
    // A rarity the sprites have no picture for shows none.
    if (rarity < 1 || rarity > 7 || static_cast<std::size_t>(rarity) > giftImageSprites.size())
        return nullptr;
    // Rarities count from 1 and the sprites from 0, so rarity 3 takes the element at index 2.
    return giftImageSprites[static_cast<std::size_t>(rarity) - 1];
}

// Stores what the reply tells about the duel, then picks the view. A claimable reward wins over a
// running duel; with neither, the block stays as it is. If questInfo is null or empty, the stored
// quest, rarity and claim flag of an earlier call are kept and shown again.
void FanSection_Slide::FillQuest(const Json* questInfo) {
    if (questInfo && JsonRead::HasContent(*questInfo)) {
        const Json* quest = JsonRead::Present(*questInfo, "quest");
        // The quest is copied, since questInfo points into a reply that this slide doesn't own,
        // while questData is still needed after the call.
        questData = quest ? std::optional<Json>(*quest) : std::nullopt;
        const Json* rewards = JsonRead::Present(*questInfo, "rewards");
        const Json* first = rewards && rewards->is_array() && !rewards->empty() ? &rewards->front() : nullptr;
        // Without a reward element the duel has no chest to show or claim.
        chestRarity = 0;
        isClaimable = false;
        if (first && first->is_object()) {
            JsonRead::Field(*first, "rarity", chestRarity);
            JsonRead::Field(*first, "claimable", isClaimable);
        }
    } else {
        DebugLog::Log("<color=teal>Quest Data still 'null'</color>");
    }
    SetText(improveText, FanZone::WithOwnFranchise("Clubs/FanSection/text_fanduel"));
    if (isClaimable)
        ShowClaimState();
    else if (questData)
        ShowRunningState(questInfo);
}

void FanSection_Slide::ShowClaimState() {
    // The countdown writes to questTimer, the label that gets the victory text below; left
    // running, it would overwrite that text at its next tick.
    countdownTask_.Stop();
    ShowSprite(questGiftImg, GiftSprite(chestRarity));
    if (questClaimHolder)
        questClaimHolder->SetActive(true);
    if (questDuelHolder)
        questDuelHolder->SetActive(false);
    SetText(questTimer, LocalizeHelper::Get("Matches/Postmatch/Victory"));
    if (questTimerBG)
        questTimerBG->SetSprite(questTimerBackgroundOrange);
    // FillQuest can come here with a claimable reward but no quest. The empty object then lets the
    // lookups below find nothing, where reading the empty optional would be undefined.
    const Json quest = questData.value_or(Json::object());
    SetText(questClaimDescription, ApplyPlaceholders(FanSectionQuestDescription(QuestType(quest)),
                                                     JsonRead::Present(quest, "replace")));
    SetText(questClaimRewardLabel, LocalizeHelper::Get("Clubs/FanSection/Reward"));
    if (buttonClaimReward)
        buttonClaimReward->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"),
                                 MainButtonColorPreset::ORANGE_IMPORTANT, [this] { ClaimReward(); });
}

// Needs questData to be set, as it is dereferenced at once; FillQuest calls this only after
// checking it.
void FanSection_Slide::ShowRunningState(const Json* questInfo) {
    const Json& quest = *questData;
    // Set to 0 before "ends" is read, so the time left of a former duel isn't carried over.
    timerValue = 0;
    JsonRead::Field(quest, "ends", timerValue);
    if (countDownLabel) {
        countDownLabel->SetSeconds(static_cast<float>(timerValue));
        // Only the splitter after the days is changed to "d "; the other three are passed back as
        // they are.
        countDownLabel->SetSplitterText("d ", countDownLabel->splitterHours, countDownLabel->splitterMinutes,
                                        countDownLabel->splitterSeconds);
    }
    // An earlier countdown has to end before a new one starts: both would call
    // UpdateCountDownTimer and lower the same timerValue, so the clock would run too fast.
    countdownTask_.Stop();
    countdownTask_ = StartTask(WholeSecondsCountdown::Run(timerValue, [this] { UpdateCountDownTimer(); }));
    if (questClaimHolder)
        questClaimHolder->SetActive(false);
    if (questDuelHolder)
        questDuelHolder->SetActive(true);
    const std::string type = QuestType(quest);
    SetText(questDescription,
            ApplyPlaceholders(FanSectionQuestDescription(type), JsonRead::Present(quest, "replace")));
    ShowSprite(questGiftImgSmall, GiftSprite(chestRarity));
    // Both clubs are cleared first, so a side the reply doesn't name stays null and is skipped by
    // the loop below instead of showing the club of a former duel.
    questHomeClub.reset();
    questAwayClub.reset();
    const Json* sides = questInfo ? JsonRead::Present(*questInfo, "franchises") : nullptr;
    if (sides && sides->is_array()) {
        if (sides->size() > 0)
            questHomeClub = Club::ClubFromToken((*sides)[0]);
        if (sides->size() > 1)
            questAwayClub = Club::ClubFromToken((*sides)[1]);
    }
    const auto& logos = ClubLogoConfig::Instance();
    // Home and away go through the same steps, each with its own name label and logo. The club
    // pointers are borrowed from questHomeClub and questAwayClub, which keep the ownership.
    for (auto [club, name, logo] : {std::tuple{questHomeClub.get(), questHomeTeamName, homeTeamLogo},
                                    std::tuple{questAwayClub.get(), questAwayTeamName, awayTeamLogo}}) {
        if (!club)
            continue;
        SetText(name, platform::RichText::Escape(club->NameMed()));
        if (logo)
            logo->SetSprite(logos.GetClubLogoSprite(static_cast<int>(club->ID)));
    }
    SetText(questHomeTeamPoints, ScoreText(type, Score(quest, 0)));
    SetText(questAwayTeamPoints, ScoreText(type, Score(quest, 1)));
    SetupQuestProgress();
}

// Shows the home side's share of all points in percent: scores of 30 and 10 give 100 * 30 / 40 =
// 75.
void FanSection_Slide::SetupQuestProgress() {
    if (!progressBar || !questData)
        return;
    const float first = static_cast<float>(Score(*questData, 0));
    const float second = static_cast<float>(Score(*questData, 1));
    // With no points on either side the share would be 0 divided by 0, so the bar is set to the
    // middle, 0.5 of 1.
    if (first == 0 && second == 0) {
        progressBar->Setup(0.5f, 1.0f);
        DebugLog::Log("Numbers are 0. Fallback mode engaged");
        return;
    }
    progressBar->Setup(100 * first / (first + second), true, Color32{0, 0, 255, 255},
                       Color32{255, 0, 0, 255});
}

// Shows the time first and lowers it afterwards, so the starting value is seen too: from 2 the
// calls show 2, 1, 0 and then stay at 0.
void FanSection_Slide::UpdateCountDownTimer() {
    const std::string time = WholeSecondsCountdown::Text(countDownLabel, timerValue);
    SetText(questTimer,
            FanZone::Replace(LocalizeHelper::Get("Clubs/FanSection/fanduel_endsin"), "[countdown]", time));
    // The duel's end stops the count: no negative times.
    if (timerValue > 0)
        --timerValue;
}

// Sends the claim and names ReloadQuest as the step after a lost reply: the slide then can't know
// whether the claim went through, so it asks for the duel's state again.
void FanSection_Slide::ClaimReward() {
    APICallManager::Instance()
        .AfterLostReply({WeakThis<FanSection_Slide>(), [this] { ReloadQuest(); }})
        .Post({{"reward_type", "fan"}}, CLAIM_CALL,
              APICallManager::SuccessCallback(WeakThis<FanSection_Slide>(),
                                              [this](const Json& reply) { OnClaimSuccess(reply); }),
              nullptr);
}

void FanSection_Slide::ReloadQuest() {
    APICallManager::Instance().Post(
        {{OPTS_FRANCHISE_ID, std::to_string(FranchiseIDGotten)}}, LOAD_CALL,
        APICallManager::SuccessCallback(
            WeakThis<FanSection_Slide>(),
            [this](const Json& reply) {
                const Json* data = JsonRead::Present(reply, "data");
                // An error or a reply without a data object leaves the block as it was.
                if (JsonRead::Present(reply, "error") || !data || !data->is_object())
                    return;
                // Keeps a failure to read the duel inside this callback and logs it. FillQuest
                // stores values as it goes, so those set before the exception remain.
                try {
                    FillQuest(JsonRead::Present(*data, "quest_info"));
                } catch (const std::exception& failure) {
                    platform::Log::Error(std::string("the fan duel could not be read: ") + failure.what());
                }
            }),
        nullptr);
}

void FanSection_Slide::OnClaimSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    const Json* rewards = data ? JsonRead::Present(*data, "rewards") : nullptr;
    // Without rewards in the reply the claim doesn't count as done: the button stays visible, so
    // the player can try again.
    if (JsonRead::Present(reply, "error") || !rewards || !JsonRead::HasContent(*rewards)) {
        if (buttonClaimReward)
            buttonClaimReward->GetSceneObject().SetActive(true);
        return;
    }
    // The button is hidden before the rewards are shown, so the same chest can't be claimed with a
    // second tap.
    if (buttonClaimReward)
        buttonClaimReward->GetSceneObject().SetActive(false);
    // The rarity comes from the last FillQuest, not from this reply.
    FanZone::ShowRewards(*rewards, chestRarity);
}

} // namespace Quorvela
