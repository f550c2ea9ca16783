/*
 * Fetches a club's records and writes them into two blocks of text lines, one all-time and one by
 * season. Build creates the lines in a fixed order and stores their labels in vectors, and
 * OnDataSuccess later addresses them by index, so the two must agree on positions. Showing the
 * slide makes both blocks transparent and posts the request; the reply fills the lines, starts the
 * fade-in and removes the loading overlay. Small converters turn each kind of record into its pair
 * of texts, and a record absent from the reply becomes dashes.
 */
#include "club/info/ClubRecords_Slide.h"

#include "core/APICallManager.h"
#include "core/DateAndTimeHelper.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Record.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Json;

// Zero seconds means "no date" and gives a dash instead of a date in 1970.
std::string Date(std::int64_t seconds) {
    return seconds == 0
               ? "-"
               : DateAndTimeHelper::TimeConverter(
                     seconds, DateAndTimeHelper::TimeConvertOptionsEnum::DateMonthAbbrYearAbbar, false);
}

// An index past the end of the block is ignored, and each label is checked on its own, so a partly
// wired line still shows what it can.
void Fill(std::vector<ClubRecord>& block, std::size_t entry, const char* term, const std::string& stat1,
          const std::string& stat2) {
    if (entry >= block.size())
        return;
    if (block[entry].header)
        block[entry].header->SetText(LocalizeHelper::Get(term));
    if (block[entry].stat1)
        block[entry].stat1->SetText(stat1);
    if (block[entry].stat2)
        block[entry].stat2->SetText(stat2);
}

// A missing block shows dashes under its header.
template <class R, class F>
void FillFrom(std::vector<ClubRecord>& block, std::size_t entry, const char* term,
              const std::shared_ptr<R>& record, F texts) {
    // The converter takes a reference, so the null case has to leave before the record is
    // dereferenced.
    if (!record) {
        Fill(block, entry, term, "-", "-");
        return;
    }
    const auto [stat1, stat2] = texts(*record);
    Fill(block, entry, term, stat1, stat2);
}

// Player and opponent names come from other managers: escaped before they reach rich text.
std::string Name(const std::string& name) {
    return platform::RichText::Escape(name);
}

// The converters return the stat1 text first and the stat2 text second, the order in which
// FillFrom unpacks them.
std::pair<std::string, std::string> Player(const Record::AllTimePlayerRecord& r) {
    return {Name(r.player_name), std::to_string(r.amount)};
}
// A result of "3-0" against Rovers gives "3-0 v Rovers" beside the match date.
std::pair<std::string, std::string> Match(const Record::MatchResultRecord& r) {
    return {r.result + " v " + Name(r.opponent), Date(r.time)};
}
// A zero start gives one dash for the whole period, without looking at the end. With a start but a
// zero time_to, the end alone is shown as a dash.
std::pair<std::string, std::string> Streak(const Record::StreakRecord& r) {
    return {std::to_string(r.amount), r.time == 0 ? "-" : Date(r.time) + " - " + Date(r.time_to)};
}
// Here the amount comes before the name, unlike in Player, because the second column is needed for
// the season: 31 by Smith in season 12 gives "31 - Smith" and "12".
std::pair<std::string, std::string> SeasonPlayer(const Record::SeasonPlayerRecord& r) {
    return {std::to_string(r.amount) + " - " + Name(r.player_name), std::to_string(r.season)};
}
std::pair<std::string, std::string> Extreme(const Record::SeasonExtremeRecord& r) {
    return {std::to_string(r.amount), std::to_string(r.season)};
}

} // namespace

std::string ClubRecords_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Records");
}

// Runs on every showing, so the blocks are hidden again and the records are requested afresh. The
// alpha stays at 0 until OnDataSuccess starts the fade.
void ClubRecords_Slide::OnShow() {
    for (auto* group : {canvasClub, canvasSeason})
        if (group)
            group->SetAlpha(0);
    LoadData();
}

void ClubRecords_Slide::LoadData() {
    ShowLoadingOverlay();
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    platform::HttpFields form;
    // Without page options, or without a club_id in them, the request is sent with id 0.
    form.emplace_back("club_id", std::to_string(options ? options->GetLong("club_id", 0) : 0));
    // The callback captures a raw this, which is why a weak handle to the slide is passed along
    // with it.
    APICallManager::Instance().Post(
        std::move(form), GET_CALL,
        {WeakThis<ClubRecords_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void ClubRecords_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    // Each level is checked to be an object before the next key is looked up, so a reply of
    // another shape ends in a null pointer here rather than a failed access.
    const Json* records = data && data->is_object() ? JsonRead::Present(*data, "records") : nullptr;
    // Missing records are read as an empty object, which lets the code below run unchanged and
    // fill in dashes.
    const auto record = Record::RecordFromToken(records ? *records : Json::object());
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the method.
    const Record& r = record ? *record : Record{};
    auto& all = overallRecords;
    // The number is the line's position in the block, counted from the top as Build created it.
    // With 12 overall lines the last usable index is 11.
    FillFrom(all, 0, "Clubs/Records/MostMatchesPlayed", r.mostMatches, Player);
    FillFrom(all, 1, "Clubs/Records/MostGoals", r.mostGoals, Player);
    FillFrom(all, 2, "Clubs/Records/MostAssists", r.mostAssists, Player);
    FillFrom(all, 5, "Clubs/Records/BiggestWin", r.biggestVictory, Match);
    FillFrom(all, 6, "Clubs/Records/GreatestLoss", r.biggestDefeat, Match);
    FillFrom(all, 7, "Clubs/Records/MostGoalsInAMatch", r.mostGoalsInMatch, Match);
    FillFrom(all, 8, "Clubs/Records/MostMatchesWonInARow", r.matchesWonInARow, Streak);
    FillFrom(all, 9, "Clubs/Records/MostMatchesLostInARow", r.matchesLostInARow, Streak);
    FillFrom(all, 10, "Clubs/Records/LongestStreakWithoutConceeding", r.matchesWithoutConceding, Streak);
    FillFrom(all, 11, "Clubs/Records/LongestStreakWithoutScoring", r.matchesWithoutScoring, Streak);
    auto& season = seasonRecords;
    FillFrom(season, 0, "Clubs/Records/MostGoalsScored", r.seasonGoals, SeasonPlayer);
    FillFrom(season, 1, "Clubs/Records/MostAssists", r.seasonAssists, SeasonPlayer);
    FillFrom(season, 2, "Clubs/Records/BestAverageRating", r.seasonRating, SeasonPlayer);
    // From here on the records belong to the club, not a player, so no name is shown. That is why
    // the MostGoalsScored term can head both entry 0 and entry 4.
    FillFrom(season, 3, "Clubs/Records/MostPoints", r.mostPointsSeason, Extreme);
    FillFrom(season, 4, "Clubs/Records/MostGoalsScored", r.mostGoalsSeason, Extreme);
    FillFrom(season, 5, "Clubs/Records/MostGoalsAgainst", r.mostGoalsAgainstSeason, Extreme);
    FillFrom(season, 6, "Clubs/Records/FewestGoalsAgainst", r.fewestGoalsAgainstSeason, Extreme);
    FillFrom(season, 7, "Clubs/Records/FewestGoalsScored", r.fewestGoalsSeason, Extreme);
    FillFrom(season, 8, "Clubs/Records/FewestPoints", r.fewestPointsSeason, Extreme);
    // Fades both blocks in together from 0 to 1. The lambda copies the two pointers instead of
    // capturing the slide, and the owner set below ties the tween to the slide's lifetime.
    platform::Tweens::Value(0, 1, 0.2f, [club = canvasClub, seasonGroup = canvasSeason](float alpha) {
        for (auto* group : {club, seasonGroup})
            if (group)
                group->SetAlpha(alpha);
    }).SetOwner(platform::Weak<void>(WeakThis<ClubRecords_Slide>()));
    // In a first season the season block is hidden, and the overall block moves from y 400 to 152
    // while the scroll content shrinks from 1700 to 1009, so no empty space is left to scroll
    // through.
    if (r.first_season) {
        if (seasonRecordsObj)
            seasonRecordsObj->SetActive(false);
        if (overallRecordObj)
            if (auto* rect = overallRecordObj->GetComponent<platform::RectTransform>())
                rect->SetAnchoredPosition({0, 152});
        if (scrollContentRect)
            scrollContentRect->SetSizeDelta({1280, 1009});
    }
    HideLoadingOverlay();
}

platform::SceneObject* ClubRecords_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "ClubRecords_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The slide sits two levels below the page, so the page object is its grandparent.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<ClubRecords_Slide>();
    s->scrollContentRect = TemplateBlocks::Child(slideObject, "scrollContent", {1280, 1700}, {0, 0});
    auto* content = &s->scrollContentRect->GetSceneObject();
    // Creates one block of 70-high lines and appends their labels to the given vector, returning
    // the block's object so that it can be hidden, moved or faded as a whole.
    auto block = [content](const char* name, int entries, float y, std::vector<ClubRecord>& records) {
        auto* object =
            &TemplateBlocks::Child(content, name, {1040, 70.0f * entries}, {0, y})->GetSceneObject();
        for (int i = 0; i < entries; ++i) {
            // Centres the lines on the block: with 12 entries the first is at 385 and the last at
            // -385, with 9 they run from 280 to -280.
            const float row = 35.0f * entries - 35 - 70.0f * i;
            // Each shade is 66 high in a 70-high line, leaving a gap of 4, and the opacity
            // alternates between 0.5 and 0.12, starting with the darker one.
            TemplateBlocks::Picture(object, "backGroundShade" + std::to_string(i), {1040, 66},
                                    ShapeSprites::Plain(), {0, 0, 0, i % 2 ? 0.12f : 0.5f}, {0, row});
            ClubRecord record;
            record.header = TemplateBlocks::Caption(object, "header" + std::to_string(i), {420, 50}, 24,
                                                    {-300, row}, platform::TextAlignment::Left);
            record.stat1 =
                TemplateBlocks::Caption(object, "stat1_" + std::to_string(i), {380, 50}, 24, {100, row});
            record.stat2 =
                TemplateBlocks::Caption(object, "stat2_" + std::to_string(i), {240, 50}, 22, {400, row});
            // The append order is what makes the vector index equal the line number used in
            // OnDataSuccess.
            records.push_back(record);
        }
        return object;
    };
    // The blocks must not overlap: the overall one is 840 high around 400 and reaches down to -20,
    // the season one is 630 high around -480 and starts at -165.
    s->overallRecordObj =
        block("overallRecordObj", ClubRecords_Slide::OVERALL_ENTRIES, 400, s->overallRecords);
    s->seasonRecordsObj =
        block("seasonRecordsObj", ClubRecords_Slide::SEASON_ENTRIES, -480, s->seasonRecords);
    // The fade group sits on the block object, so one alpha value covers its lines and shades
    // together.
    s->canvasClub = s->overallRecordObj->AddComponent<platform::FadeGroup>();
    s->canvasSeason = s->seasonRecordsObj->AddComponent<platform::FadeGroup>();
    page->AddComponent<ClubRecords_Page>()->pageState = PageState::CLUB_HISTORY_RECORDS;
    page->SetActive(true);
    return page;
}

void ClubRecords_Page::RegisterTemplate() {
    // Build uses the same LOAD_PATH for the page it creates, so the registered name and the built
    // page stay in step.
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
