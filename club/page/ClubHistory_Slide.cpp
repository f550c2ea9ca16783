/*
 * Fills a club's history slide from a single reply and links to three further club pages. OnEnable
 * must run before OnShow, because it reads the club id that the request sends. OnDataSuccess then
 * splits the reply into parts and gives each to its own fill method inside a guard, so that an
 * exception in one part does not stop the others. The achievement and record parts run even
 * without data, since they have texts for that case; the other parts are skipped. The labels and
 * buttons may be null, and the helpers check for that.
 */
#include "club/page/ClubHistory_Slide.h"

#include "club/page/Club_Page.h"

#include "core/APICallManager.h"
#include "core/DateAndTimeHelper.h"
#include "core/JsonRead.h"
#include "core/config/AchievementsConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace Quorvela {
namespace {

using platform::Json;

std::string Term(const std::string& key) {
    return LocalizeHelper::Get(key);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// A member's value as text, or nothing for a missing one.
void SetValue(platform::Text* label, const Json& object, std::string_view key) {
    // The text is escaped because it comes from the reply and the label reads rich text: markup
    // inside a value must show as plain characters.
    if (const Json* value = JsonRead::Present(object, key))
        SetText(label, platform::RichText::Escape(JsonRead::TextOf(*value)));
}

// Gives null when the parent is not an object, the key is missing or the value is of another kind,
// so callers need a single null check.
const Json* Object(const Json& parent, std::string_view key) {
    const Json* value = parent.is_object() ? JsonRead::Present(parent, key) : nullptr;
    return value && value->is_object() ? value : nullptr;
}

void Place(platform::SceneObject* object, platform::Vec3 position) {
    if (object)
        object->GetTransform().SetLocalPosition(position);
}

// Fills the two placeholders of the localized term. With count 5 and total 97, a term of
// "[amount1]/[amount2]" becomes "5/97". The first occurrence of each placeholder is replaced, and
// a term that lacks one is left as it is.
std::string ProgressText(int count, int total) {
    std::string text = Term("Clubs/Achievements/amount_achievements_completed");
    if (text.empty())
        return text;
    for (const auto& [key, value] : {std::pair<std::string, int>{"[amount1]", count}, {"[amount2]", total}})
        if (auto at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), std::to_string(value));
    return text;
}

} // namespace

std::string ClubHistory_Slide::GoalDifferenceText(int difference) {
    return difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
}

std::string ClubHistory_Slide::ScoreText(const std::string& score) {
    std::string text = score;
    // The parameter is an unsigned char because isspace is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII. A score of "3 - 1" becomes "3-1".
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

std::string ClubHistory_Slide::GetSlideName() {
    return Term("Clubs/Club") + " - " + Term("Clubs/History");
}

void ClubHistory_Slide::OnEnable() {
    Slide::OnEnable();
    // Hides the content until OnDataSuccess fades it in, so that unfilled labels do not show while
    // the reply is awaited.
    if (content)
        content->SetAlpha(0);
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    clubID = options->GetLong(Club_Page::OPTS_CLUB_ID, 0);
    // Built once here and captured by both the statistics and the achievements button, so these
    // carry the club id read at this enabling.
    const auto clubOptions = PageOptions::GetInstance(Club_Page::OPTS_CLUB_ID, clubID);
    auto open = [](PageState page, PageOptionsPtr opts) {
        if (auto* manager = PageManager::Instance())
            manager->ShowPage(page, std::move(opts));
    };
    if (statsButton)
        statsButton->Setup(Term("Tournaments/Stats"),
                           [open, clubOptions] { open(PageState::CLUB_HISTORY_STATS, clubOptions); });
    if (achievementsButton)
        achievementsButton->Setup(Term("Clubs/Achievements"),
                                  [open, clubOptions] { open(PageState::CLUB_ACHIEVEMENTS, clubOptions); });
    // Unlike the two buttons above, this one looks up the page options at the time of the press
    // and passes them on whole.
    if (recordsButton)
        recordsButton->Setup(Term("Clubs/Records"), [open] {
            auto* manager = PageManager::Instance();
            open(PageState::CLUB_HISTORY_RECORDS,
                 manager ? manager->GetPageOptions() : PageOptions::GetInstance());
        });
}

void ClubHistory_Slide::OnShow() {
    if (onShowAlreadyRun)
        return;
    // Set before the request, so later showings return early and the reply is fetched once.
    onShowAlreadyRun = true;
    if (auto* group = CanvasGroup())
        FadeTween::To(group, 1, 0.5f);
    PageManager::ShowLoadingOverlay();
    APICallManager::Instance().Post(
        platform::HttpFields{{"club_id", std::to_string(clubID)}}, GET_HISTORY_CALL,
        {WeakThis<ClubHistory_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void ClubHistory_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = Object(reply, "data");
    // Stands in for missing data, so that the lookups below find nothing instead of needing their
    // own checks. It must live as long as the reference d, which may point to it.
    const Json empty = Json::object();
    const Json& d = data ? *data : empty;
    // Each part is read on its own: a damaged one leaves its labels as they were.
    auto part = [](const char* name, auto&& fill) {
        try {
            fill();
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("club history: the ") + name +
                                   " could not be read: " + failure.what());
        }
    };
    if (const Json* trophies = Object(d, "trophies"))
        part("trophies", [&] { FillTrophies(*trophies); });
    if (const Json* performance = Object(d, "performance_history"))
        part("record", [&] { FillPerformance(*performance); });
    if (const Json* club = Object(d, "club"))
        part("club", [&] { FillClub(*club); });
    // The lookup may give null, and that is passed on deliberately: FillAchievement and FillRecord
    // show their "no data" texts for it.
    part("achievement", [&] { FillAchievement(Object(d, "achievement")); });
    part("biggest win", [&] { FillRecord(Object(d, "records")); });
    if (content)
        LeanTweenHelper::FadeInContent(content);
    PageManager::HideLoadingOverlay();
}

void ClubHistory_Slide::FillTrophies(const Json& trophies) {
    const Json* counts = Object(trophies, "trophy_count");
    if (!counts)
        return;
    // Each entry names the group and place for the trophy label at the same index. Index 2 reads
    // group "1", place "3", and index 3 moves on to group "2", place "1". The loop is bounded by
    // the labels, so this table needs at least as many entries as there are labels, in the same
    // order.
    const struct {
        const char* group;
        const char* place;
    } slots[] = {{"1", "1"}, {"1", "2"}, {"1", "3"}, {"2", "1"}, {"2", "2"}, {"3", "1"}, {"3", "2"}};
    for (std::size_t i = 0; i < trophyLabels.size(); ++i)
        if (const Json* group = Object(*counts, slots[i].group))
            SetValue(trophyLabels[i], *group, slots[i].place);
}

void ClubHistory_Slide::FillPerformance(const Json& p) {
    SetValue(matchesLabel, p, "matches");
    SetValue(wonLabel, p, "won");
    SetValue(drawnLabel, p, "drawn");
    SetValue(lostLabel, p, "lost");
    const Json* goals = JsonRead::Present(p, "goals");
    const Json* against = JsonRead::Present(p, "goals_against");
    // Both numbers are needed: 41 and 17 show as "41-17", while a lone one leaves the label
    // unchanged.
    if (goals && against)
        SetText(goalsLabel,
                platform::RichText::Escape(JsonRead::TextOf(*goals) + "-" + JsonRead::TextOf(*against)));
    // The difference is read as a number, not as text, because its sign decides whether a plus is
    // put in front. Should the conversion throw, the labels above keep their new values and the
    // points are not reached.
    if (const Json* difference = JsonRead::Present(p, "goals_diff"))
        SetText(goalDifferenceLabel, GoalDifferenceText(JsonRead::As<int>(*difference, "goals_diff")));
    SetValue(pointsLabel, p, "points");
}

void ClubHistory_Slide::FillClub(const Json& club) {
    const Json* created = JsonRead::Present(club, "created_date");
    const Json* id = JsonRead::Present(club, "id");
    // One of the two is enough to write the line; the missing one leaves its place blank.
    if (created || id)
        SetText(foundedLabel,
                Term("Clubs/Founded") + ": " +
                    platform::RichText::Escape(created ? JsonRead::TextOf(*created) : std::string()) + " (" +
                    Term("Users/Club ID") + ": " +
                    platform::RichText::Escape(id ? JsonRead::TextOf(*id) : std::string()) + ")");
    const Json* login = JsonRead::Present(club, "last_login_date");
    // A missing date and an empty one are treated alike: the label is cleared, so no heading
    // stands without a value.
    const std::string text = login ? JsonRead::TextOf(*login) : std::string();
    SetText(lastLoginLabel,
            text.empty() ? std::string() : Term("Misc/Last_login") + ": " + platform::RichText::Escape(text));
}

void ClubHistory_Slide::FillAchievement(const Json* achievement) {
    if (achievement) {
        if (achievementObj)
            achievementObj->SetActive(true);
        // Reset first, so that counts from an earlier fill do not carry over if the record lacks
        // them.
        achCount = 0;
        achMaxAmount = 0;
        JsonRead::Field(*achievement, "complete", achCount);
        JsonRead::Field(*achievement, "total", achMaxAmount);
        std::string type;
        JsonRead::Field(*achievement, "type", type);
        // A type unknown to the configuration gives no info: the name is then blank and the icon
        // keeps its sprite, while the progress is still shown.
        const auto info = AchievementsConfig::Instance().GetAchievementInfo(type);
        SetText(achievementName, info ? info->title : std::string());
        SetText(achievementProgress, ProgressText(achCount, achMaxAmount));
        if (achievementIcon && info)
            achievementIcon->SetSprite(info->icon);
        int claimed = 0;
        JsonRead::Field(*achievement, "claimed_level", claimed);
        // Level 3 gets the gold frame and 2 the silver one. Whatever else comes, including 0 for
        // nothing claimed, falls to bronze.
        const auto frame = claimed == 3   ? AchievementSoloFrames::FRAME_GOLD
                           : claimed == 2 ? AchievementSoloFrames::FRAME_SILVER
                                          : AchievementSoloFrames::FRAME_BRONZE;
        if (achievementIconBorder)
            achievementIconBorder->SetSprite(AchievementsConfig::Instance().GetAchievementFrameSolo(frame));
        if (achievementProgressBar)
            achievementProgressBar->Setup(static_cast<float>(achCount), static_cast<float>(achMaxAmount));
        return;
    }
    // Without an achievement the bar stands at 0 of 97, both icons are hidden, and the name,
    // progress and bar move to fixed places that suit the layout without icons.
    SetText(achievementProgress, ProgressText(0, NO_ACHIEVEMENT_TOTAL));
    if (achievementProgressBar) {
        achievementProgressBar->Setup(0.0f, static_cast<float>(NO_ACHIEVEMENT_TOTAL));
        Place(&achievementProgressBar->GetSceneObject(), {420, -25, 0});
    }
    if (achievementIcon)
        achievementIcon->GetSceneObject().SetActive(false);
    if (achievementIconBorder)
        achievementIconBorder->GetSceneObject().SetActive(false);
    SetText(achievementName, Term("Game/Error/NoDataAvailable"));
    if (achievementName)
        Place(&achievementName->GetSceneObject(), {373, 160, 0});
    if (achievementProgress)
        Place(&achievementProgress->GetSceneObject(), {420, 5, 0});
}

void ClubHistory_Slide::FillRecord(const Json* records) {
    SetText(recordTitleLabel, Term("Clubs/Records/BiggestWin") + ":");
    const Json* match = records ? Object(*records, "match") : nullptr;
    const Json* score = match ? JsonRead::Present(*match, "score") : nullptr;
    // White space is stripped before the test for emptiness, so a score of blanks alone counts as
    // missing and gives the "no data" text.
    const std::string scoreText = score ? ScoreText(JsonRead::TextOf(*score)) : std::string();
    SetText(recordScoreLabel,
            scoreText.empty() ? Term("Game/Error/NoDataAvailable") : platform::RichText::Escape(scoreText));
    const Json* opponent = match ? JsonRead::Present(*match, "opponent") : nullptr;
    SetText(recordOpponentLabel,
            opponent ? "v " + platform::RichText::Escape(JsonRead::TextOf(*opponent)) : std::string());
    // The date comes last: if its conversion throws, the score and opponent are already on their
    // labels.
    const Json* time = match ? JsonRead::Present(*match, "time") : nullptr;
    SetText(recordDateLabel,
            time ? DateAndTimeHelper::TimeConverter(
                       JsonRead::As<std::int64_t>(*time, "time"),
                       DateAndTimeHelper::TimeConvertOptionsEnum::DateMonthAbbrYearAbbar, false)
                 : std::string());
}

} // namespace Quorvela
