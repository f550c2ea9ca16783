/*
 * Shows one group of a competition on a slide: its table of clubs and its fixtures. A single view
 * is moved from slide to slide: SetupScroller hides it, hangs it under the chosen slide, has
 * FillData rewrite it from that slide's JSON and fades it in. Clubs and standings arrive as
 * separate lists that are joined by club id, and the standings set the order of the rows. Since
 * the same labels and cells serve group after group, whatever a group doesn't supply has to be
 * cleared or hidden.
 */
#include "competitions/knockout/TournamentsChampionsLeagueGroupViewScroller.h"

#include "club/FixtureCellData.h"
#include "club/FixtureCellView.h"
#include "competitions/knockout/KnockOutRowParts.h"
#include "competitions/knockout/TournamentsChampionsLeagueGroupView_Page.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/Fixture.h"
#include "session/DataManager.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/FadeTween.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <exception>

namespace Quorvela {

using platform::Json;
using namespace KnockOutRowParts;

void TournamentsChampionsLeagueGroupViewScroller::SetupScroller(int slideIndex) {
    if (scrollRect)
        scrollRect->SetVerticalNormalizedPosition(1);
    // Hidden before anything else, so that neither the change of parent nor the refill is seen.
    // With no page or an index out of range it stays hidden.
    canvasGroup->SetAlpha(0);
    if (!groupViewPage || slideIndex < 0 || slideIndex >= static_cast<int>(groupViewPage->slides.size()))
        return;
    auto& object = GetSceneObject();
    object.SetParent(&groupViewPage->slides[slideIndex]->GetSceneObject());
    object.GetTransform().SetLocalPosition({0, 0, 0});
    // dataForSlides is read with the index checked against slides, so the two must run in
    // parallel.
    FillData(groupViewPage->dataForSlides[slideIndex]);
    FadeTween::To(canvasGroup, 1, FADE_TIME).SetOwner(WeakThis());
}

// Resets the texts, the standings ids and the tap handlers; logos and colours are left alone.
void TournamentsChampionsLeagueGroupViewScroller::ClearRows() {
    clubStandingIDs = {};
    for (int i = 0; i < ROWS; ++i) {
        for (auto* label : {groupViewClubName[i], groupViewClubOwner[i], groupViewGamesPlayed[i],
                            groupViewWin[i], groupViewLosses[i], groupViewDraws[i], groupViewGFGA[i],
                            groupViewDifference[i], groupViewPoints[i]})
            label->SetText("");
        groupViewButtons[i]->OnButtonClick = nullptr;
    }
}

// Data that is no JSON object changes nothing. Otherwise the table is filled first and the
// fixtures after it, as the missing-matches case returns early.
void TournamentsChampionsLeagueGroupViewScroller::FillData(const Json& data) {
    if (!data.is_object())
        return;
    const Json* name = JsonRead::Present(data, "group_name");
    groupNameLabel->SetText(LocalizeHelper::Get("Tournaments/Group") + " " +
                            platform::RichText::Escape(name ? JsonRead::TextOf(*name) : std::string()));
    const Json* clubs = JsonRead::Present(data, "clubs");
    const Json* standings = JsonRead::Present(data, "standings");
    // Without standings the clubs are still read, but the rows stay blank, because the standings
    // decide which club stands where.
    const bool hasStandings = standings && standings->is_array() && JsonRead::HasContent(*standings);
    // An empty table would keep the previous group's rows: this group starts clean.
    ClearRows();
    int count = 0;
    if (clubs && clubs->is_array())
        for (const auto& element : *clubs) {
            if (count == ROWS)
                break; // a group has four clubs; more are not shown
            try {
                clubsInGroup[count] = Club::ClubFromToken(element);
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("a group club was skipped: ") + failure.what());
                // A club that can't be read still takes its slot, so count stays in step with the
                // standings, and the join below skips the null entry.
                clubsInGroup[count] = nullptr;
            }
            if (hasStandings && static_cast<std::size_t>(count) < standings->size()) {
                std::int64_t id = 0;
                JsonRead::Field((*standings)[count], "club_id", id);
                clubStandingIDs[count] = id;
            }
            ++count;
        }
    // The first two rows are marked green and the rest red, by position alone and whether or not
    // there are standings.
    for (int i = 0; i < ROWS; ++i)
        Fill(groupLeftSideGraphics[i],
             i < 2 ? MainButtonColorPreset::GREEN_WIN : MainButtonColorPreset::RED_LOSE);
    const std::int64_t own = DataManager::Instance().CLUBID();
    for (int i = 0; i < count && hasStandings; ++i) {
        // The two lists may be in different orders. If the standings begin with club 7 and the
        // clubs are listed as 3, 7, row 0 takes its names and logo from the second club.
        for (int k = 0; k < count; ++k) {
            const auto& club = clubsInGroup[k];
            if (!club || club->ID != clubStandingIDs[i])
                continue;
            groupViewClubName[i]->SetText(platform::RichText::Escape(club->Name()));
            groupViewClubOwner[i]->SetText(platform::RichText::Escape(club->ManagerName));
            groupClubLogoFrameTextures[i]->Setup(club->FranchiseID, true);
        }
        // There may be fewer standings than clubs: with four clubs and three standings, the last
        // row gets no figures and keeps club id 0.
        if (static_cast<std::size_t>(i) < standings->size()) {
            const Json& row = (*standings)[i];
            // A missing key gives an empty text, so one absent figure doesn't stop the rest of the
            // row.
            auto text = [&row](const char* key) {
                const Json* value = JsonRead::Present(row, key);
                return value ? JsonRead::TextOf(*value) : std::string();
            };
            groupViewGamesPlayed[i]->SetText(text("matches"));
            groupViewWin[i]->SetText(text("won"));
            groupViewLosses[i]->SetText(text("lost"));
            groupViewDraws[i]->SetText(text("drawn"));
            groupViewGFGA[i]->SetText(text("goals") + "-" + text("goals_against"));
            int goals = 0, against = 0;
            // The difference needs numbers, while the columns above take the values as text. Goals
            // of 5 and 7 show as 5-7 and -2. If reading fails, the row is kept and the difference
            // uses what was read up to then, starting from 0.
            try {
                JsonRead::Field(row, "goals", goals);
                JsonRead::Field(row, "goals_against", against);
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("a group row's goals: ") + failure.what());
            }
            groupViewDifference[i]->SetText(std::to_string(goals - against));
            groupViewPoints[i]->SetText(text("points"));
        }
        // The row of the user's own club gets white text on blue, the same pairing that ColourSide
        // uses in the bracket.
        const bool isOwn = clubStandingIDs[i] == own;
        const auto colour = isOwn ? ColorPresets::WHITE : ColorPresets::HEADER_GREY;
        for (auto* label : {groupViewClubName[i], groupViewClubOwner[i], groupViewGamesPlayed[i],
                            groupViewWin[i], groupViewLosses[i], groupViewDraws[i], groupViewGFGA[i],
                            groupViewDifference[i], groupViewPoints[i]})
            Paint(label, colour);
        groupViewManagerIcons[i]->SetColor(UIColorPresets::GetColorF(colour));
        Fill(groupViewCellBackgrounds[i],
             isOwn ? MainButtonColorPreset::BLUE_ALTERNATIVE : MainButtonColorPreset::WHITE_STANDARD);
        // For id 0 this sets no handler, so a row without a standing doesn't react to taps.
        SetClubTap(groupViewButtons[i], clubStandingIDs[i]);
    }
    const Json* matches = JsonRead::Present(data, "matches");
    // With no matches the fixture list is hidden and scrolling is switched off; both are switched
    // on again for the next group that has some.
    if (!matches || !matches->is_array() || !JsonRead::HasContent(*matches)) {
        fixtureListHolder->SetActive(false);
        if (scrollRect)
            scrollRect->SetEnabled(false);
        return;
    }
    fixtureListHolder->SetActive(true);
    if (scrollRect)
        scrollRect->SetEnabled(true);
    // The number of cells is fixed: cells without a match are hidden, and matches beyond the last
    // cell are not shown.
    for (std::size_t j = 0; j < fixtureCells.size(); ++j) {
        auto* cell = fixtureCells[j];
        if (j >= matches->size()) {
            cell->GetSceneObject().SetActive(false);
            continue;
        }
        auto fixture = std::make_shared<Fixture>();
        try {
            Fixture::FixtureFromToken((*matches)[j], *fixture);
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("a group fixture was skipped: ") + failure.what());
            // Only this cell is hidden; the later matches keep their own cells, so a gap can
            // remain in the list.
            cell->GetSceneObject().SetActive(false);
            continue;
        }
        clubFixtures[j] = fixture;
        FixtureCellData row;
        // Either team's details may be absent, in which case that side of the row keeps its
        // defaults.
        if (auto& home = fixture->homeTeam_Info) {
            row.clubName1 = home->name_medium;
            row.clubManagerName1 = home->manager_name;
            row.franchiseId1 = home->clubs_franchise_id;
            row.clubId1 = home->id;
            row.club1Kit = home->clubkit;
        }
        if (auto& away = fixture->awayTeam_Info) {
            row.clubName2 = away->name_medium;
            row.clubManagerName2 = away->manager_name;
            row.franchiseId2 = away->clubs_franchise_id;
            row.clubId2 = away->id;
            row.club2Kit = away->clubkit;
        }
        row.teamScore1 = std::to_string(fixture->home_score);
        row.teamScore2 = std::to_string(fixture->away_score);
        row.showScore = fixture->show_score;
        row.matchId = fixture->match_id;
        row.matchIsLive = fixture->is_live;
        row.matchReadyToBePlayed = fixture->is_playable;
        row.matchType = "cl";
        // Set when neither side is the user's club. For own club 7, a match of 3 against 5 sets it
        // and 7 against 3 doesn't.
        row.liveMatchBlock = row.clubId1 != own && row.clubId2 != own;
        // The cell may have been hidden for an earlier group, so it is switched on before it gets
        // its data.
        cell->GetSceneObject().SetActive(true);
        cell->SetData(row);
    }
}

} // namespace Quorvela
