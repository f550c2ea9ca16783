/*
 * Turns parts of the champions-league reply into rows for one bracket column and serves them to a
 * recycling list. FillData builds a knock-out round and FillGroupData the group tables; both clear
 * listOfCellData, rebuild it and finish with Publish, which makes the list reload. The list's
 * questions about row heights and cells are answered from listOfCellData and isGroupScroller, so
 * both must be final before Publish runs. A fixture that cannot be read stays as a null entry, so
 * the others keep their places.
 */
#include "competitions/knockout/CLMatchScrollerController.h"

#include "competitions/knockout/CLMatchCellView.h"
#include "core/JsonRead.h"
#include "model/Club.h"
#include "model/Fixture.h"

#include "platform/engine/Log.h"
#include "platform/ui/RecyclingListView.h"

#include <exception>

namespace Quorvela {

using platform::Json;

// Returns 1 for club A and 2 for club B. Each leg is passed with club A's goals first, and club A
// is at home in the first leg, so b1 and a2 are the away goals.
int CLMatchCellData::TieWinner(int a1, int b1, int a2, int b2) {
    // The server's own order of rules, first match wins; it is not the aggregate, so a drawn aggregate
    // and a lost first leg go to club B whatever the away goals.
    if (a1 > b1 && a2 > b2)
        return 1;
    // After the rule above this adds one case: a drawn first leg and a won second, such as 1-1
    // then 2-0.
    if (a1 >= b1 && a2 > b2)
        return 1;
    // The mirror case: a won first leg and a drawn second, such as 2-1 then 0-0.
    if (a1 > b1 && a2 >= b2)
        return 1;
    if (a1 < b1)
        return 2;
    // Away goals weigh three here. 1-0 then 1-2 compares 1 + 3 with 2 + 0 and gives club A; 2-1
    // then 1-2 compares 5 with 5, and equality gives club B.
    return a1 + 3 * a2 > b2 + 3 * b1 ? 1 : 2;
}

namespace {

// Returns null on a bad element instead of throwing, and FillData stores that null: legs are
// paired by position, so dropping an element would shift later fixtures into the wrong ties.
std::shared_ptr<Fixture> Parse(const Json& element, const std::string& round) {
    try {
        if (!element.is_object())
            throw std::runtime_error(std::string("a fixture is ") + std::string(JsonRead::KindOf(element)));
        return Fixture::FixtureFromToken(element);
    } catch (const std::exception& failure) {
        platform::Log::Warning("champions-league round " + round +
                               ": a fixture was skipped: " + failure.what());
        return nullptr;
    }
}

// Appends home, then away, to four parallel lists, so index 0 is club A and index 1 club B. A
// missing club still adds an entry to each list to keep the indices aligned. The lists must be
// empty on entry; clubIDs is left to the callers.
void TakeSides(CLMatchCellData& row, const Fixture& fixture) {
    for (auto* info : {fixture.homeTeam_Info.get(), fixture.awayTeam_Info.get()}) {
        row.clubNames.push_back(info ? info->name_medium : std::string());
        row.managerNames.push_back(info ? info->manager_name : std::string());
        row.clubKits.push_back(info ? info->clubkit : nullptr);
        row.franchiseIDs.push_back(info ? info->clubs_franchise_id : 0);
    }
}

bool BothSides(const Fixture& fixture) {
    return fixture.homeTeam_Info && fixture.awayTeam_Info;
}

} // namespace

// A cellAmount of 1 marks the final. For other rounds it counts the placeholders when the round is
// not an array; when it is one, the fixtures decide, so 16 of them make 8 rows.
void CLMatchScrollerController::FillData(const Json& data, const std::string& columnIndexJson, int,
                                         int cellAmount) {
    listOfCellData.clear();
    const Json* round = data.is_object() ? JsonRead::Present(data, columnIndexJson) : nullptr;
    if (!round || !round->is_array()) {
        for (int i = 0; i < cellAmount; ++i) {
            CLMatchCellData row;
            row.isEmpty = true;
            row.isLastDivision = cellAmount == 1;
            listOfCellData.push_back(row);
        }
        return Publish();
    }
    std::vector<std::shared_ptr<Fixture>> fixtures;
    for (const auto& element : *round)
        fixtures.push_back(Parse(element, columnIndexJson));
    if (cellAmount == 1) {
        CLMatchCellData row;
        row.isLastDivision = true;
        // An empty array or an unreadable first fixture gives the empty row below, so the final's
        // column has one row in either case.
        if (!fixtures.empty() && fixtures[0]) {
            const Fixture& final = *fixtures[0];
            row.homeExists = final.homeTeam_Info != nullptr;
            row.awayExists = final.awayTeam_Info != nullptr;
            row.clubIDs = {row.homeExists ? final.homeTeam_Info->id : 0,
                           row.awayExists ? final.awayTeam_Info->id : 0};
            // A final is a single match, so resultsClubA holds both clubs' goals, home first: 2-1
            // is stored as {2, 1} with winner 1. Without a shown score, winningTeam keeps its
            // default.
            if (BothSides(final) && final.show_score) {
                row.showScoreA = true;
                row.resultsClubA = {final.home_score, final.away_score};
                // A level final colours club B, as the server's brackets do.
                row.winningTeam = final.home_score > final.away_score ? 1 : 2;
            }
            TakeSides(row, final);
        } else {
            row.isEmpty = true;
        }
        listOfCellData.push_back(row);
        return Publish();
    }
    // Two legs per tie; an odd count leaves the last tie with its first leg only.
    for (std::size_t k = 0; k < fixtures.size(); k += 2) {
        CLMatchCellData row;
        const auto& first = fixtures[k];
        const auto second = k + 1 < fixtures.size() ? fixtures[k + 1] : nullptr;
        // The clubs are taken from the first leg, so without it the row is blank even if the
        // second leg was read. It is still added, to hold the tie's place.
        if (!first) {
            row.isEmpty = true;
            listOfCellData.push_back(row);
            continue;
        }
        row.homeExists = first->homeTeam_Info != nullptr;
        row.awayExists = first->awayTeam_Info != nullptr;
        row.clubIDs = {row.homeExists ? first->homeTeam_Info->id : 0,
                       row.awayExists ? first->awayTeam_Info->id : 0};
        if (BothSides(*first) && first->show_score) {
            row.showScoreA = true;
            row.cellMatchA = {first->home_score, first->away_score};
        }
        // A return leg that club B wins 3-1 at home is stored as {1, 3}, keeping club A first as
        // TieWinner expects. This relies on the reply listing the two legs next to each other with
        // the sides reversed.
        if (second && BothSides(*second) && second->show_score) {
            row.showScoreB = true;
            // The second leg's sides are exchanged: club A plays away.
            row.cellMatchB = {second->away_score, second->home_score};
        }
        // A winner needs both scores. A 2-0 first leg and the {1, 3} above call TieWinner(2, 0, 1,
        // 3), where 2 + 3 beats 3 + 0, so club A goes through.
        if (BothSides(*first) && row.showScoreA && row.showScoreB)
            row.winningTeam = CLMatchCellData::TieWinner(row.cellMatchA[0], row.cellMatchA[1],
                                                         row.cellMatchB[0], row.cellMatchB[1]);
        TakeSides(row, *first);
        listOfCellData.push_back(row);
    }
    return Publish();
}

// Adds a row for each group from A to H that the reply holds as an object; the others are skipped,
// so there may be fewer than eight.
void CLMatchScrollerController::FillGroupData(const Json& reply, int) {
    isGroupScroller = true;
    listOfCellData.clear();
    const Json* data = JsonRead::Present(reply, "data");
    const Json* groups = data ? JsonRead::Present(*data, "all_groups_standings") : nullptr;
    for (char letter = 'A'; letter <= 'H'; ++letter) {
        const Json* group = groups ? JsonRead::Present(*groups, std::string(1, letter)) : nullptr;
        if (!group || !group->is_object())
            continue;
        CLMatchCellData row;
        row.isGroupPlay = true;
        const Json* name = JsonRead::Present(*group, "group_name");
        row.groupLetter = name ? JsonRead::TextOf(*name) : std::string(1, letter);
        // Four blank entries let the loop below write by index and leave a position blank when no
        // club matches it.
        row.clubKits.assign(4, nullptr);
        row.franchiseIDs.assign(4, 0);
        row.clubIDs.assign(4, 0);
        row.clubNames.assign(4, "");
        row.managerNames.assign(4, "");
        const Json* clubs = JsonRead::Present(*group, "clubs");
        const Json* standings = JsonRead::Present(*group, "standings");
        // Maps table position j to its result field, stored as {goal difference, points}: 7 goals,
        // 4 against and 9 points give {3, 9}.
        std::array<int, 2>* results[4] = {&row.resultsClubA, &row.resultsClubB, &row.resultsClubC,
                                          &row.resultsClubD};
        for (int j = 0;
             j < 4 && standings && standings->is_array() && j < static_cast<int>(standings->size()); ++j) {
            const Json& line = (*standings)[j];
            try {
                std::int64_t id = 0;
                int goals = 0, against = 0, points = 0;
                JsonRead::Field(line, "club_id", id);
                JsonRead::Field(line, "goals", goals);
                JsonRead::Field(line, "goals_against", against);
                JsonRead::Field(line, "points", points);
                *results[j] = {goals - against, points};
                // Joins the standing to its club by id. Details are written at j, the table
                // position, whatever the order of clubs. The search runs on after a match, so the
                // later of two entries with the same id wins.
                for (int k = 0; clubs && clubs->is_array() && k < 4 && k < static_cast<int>(clubs->size());
                     ++k) {
                    auto club = Club::ClubFromToken((*clubs)[k]);
                    if (!club || club->ID != id)
                        continue;
                    row.clubKits[j] = club->Kit;
                    row.franchiseIDs[j] = club->FranchiseID;
                    row.clubIDs[j] = club->ID;
                    row.clubNames[j] = club->NameMed();
                    row.managerNames[j] = club->ManagerName;
                }
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("champions-league group ") + letter +
                                       ": a table row was left empty: " + failure.what());
            }
        }
        listOfCellData.push_back(row);
    }
    Publish();
}

// The data source is set before the reload so that the reload has this controller to ask. Without
// a list the rows are just kept.
void CLMatchScrollerController::Publish() {
    if (list) {
        list->SetDataSource(this);
        list->ReloadData();
    }
}

// A group row holds four clubs and takes two match heights: 300 for a match height of 150.
float CLMatchScrollerController::GetCellViewSize(platform::RecyclingListView&, int) {
    const float h = knockOutScroller ? knockOutScroller->matchCellSize.y : 0;
    return isGroupScroller ? 2 * h : h;
}

platform::RecyclingCellView* CLMatchScrollerController::GetCellView(platform::RecyclingListView& view,
                                                                    int dataIndex, int) {
    const platform::Vec2 size = knockOutScroller ? knockOutScroller->matchCellSize : platform::Vec2{360, 150};
    auto* cell =
        view.GetCellView<CLMatchCellView>(CLMatchCellView::ROW_KIND, [size](platform::SceneObject* parent) {
            return &CLMatchCellView::Create(parent, size)->GetSceneObject();
        });
    // Cells are reused for different rows, so the slide and the data are set again on each
    // request. An index out of range returns the cell without binding it.
    if (cell && dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size())) {
        cell->slideParent = championsLeagueKnockOutSlide;
        cell->SetData(listOfCellData[dataIndex]);
    }
    return cell;
}

} // namespace Quorvela
