/*
 * Turns a ranking reply into list rows and supplies the cell for each row as the list asks for it.
 * Both controllers parse replies through the same helper, append the page's clubs, then add up to
 * two trailing rows: the own club's and "Show more". Three flags on each controller carry over
 * between loads: they record whether the own club has been listed and which trailing rows are
 * present, so the next page can be appended in the right place. The first list marks special rows
 * with fields in one row type, the second with separate row classes.
 */
#include "club/info/ClubRankingControllers.h"

#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/scroll/PagedRows.h"
#include "ui/scroll/ShowMoreCellView.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"

#include <exception>

namespace Quorvela {
namespace {

using platform::Json;

// Parsed form of one reply. `clubs` holds no null entries, since Read skips them, but `own` is
// null when the reply has no own club or it could not be read.
struct Page {
    std::vector<std::shared_ptr<Club>> clubs;
    std::shared_ptr<Club> own;
};

// The page's club records and the own club's; an unreadable record is logged and left out.
Page Read(const Json& reply, const char* key) {
    Page page;
    // A reply of the wrong shape gives an empty page instead of an error. FillData then still runs
    // to its end: a first load leaves an empty list, a later one adds no club rows.
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    if (!data || !data->is_object())
        return page;
    if (const Json* list = JsonRead::Present(*data, key); list && list->is_array())
        for (const Json& record : *list)
            try {
                // The try block sits inside the loop, so a record that throws costs only itself
                // and the records after it are still read. A null result is skipped too.
                if (auto club = Club::ClubFromToken(record))
                    page.clubs.push_back(std::move(club));
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("ranking: a club record is unreadable: ") +
                                       failure.what());
            }
    if (const Json* own = JsonRead::Present(*data, "own"); own && own->is_object())
        try {
            page.own = Club::ClubFromToken(*own);
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("ranking: the own club is unreadable: ") + failure.what());
        }
    return page;
}

// Decides whether the own club needs an extra row: it must be missing from the rows loaded so far,
// and the view must be global or the club's own region. With suffix "A", an own club in region "B"
// gets no row; with an empty suffix it does.
bool OwnRowWanted(const Page& page, bool onList, const std::string& regionSuffix) {
    return !onList && page.own && (regionSuffix.empty() || regionSuffix == page.own->Region);
}

} // namespace

void ClubManagerRanksScrollerController::AddShowMoreButton() {
    ClubManagerRanksScrollerData row;
    row.isShowMoreButton = true;
    listData.push_back(row);
    // Tells the next load that a button row sits at the end of the list and has to go before more
    // clubs are appended.
    showMoreButtonAdded = true;
}

// With firstLoad the list is rebuilt; otherwise the page is added to the existing rows.
// resultsToShow caps the club rows taken from this reply, not the length of the whole list.
void ClubManagerRanksScrollerController::FillData(const Json& reply, bool firstLoad, int resultsToShow,
                                                  const std::string& regionSuffix) {
    const Page page = Read(reply, "clubs");
    if (firstLoad) {
        listData.clear();
        playerClubIsOnList = showMoreButtonAdded = extraOwnCellAdded = false;
    } else {
        // The own club's extra row and the button sit after the last club, so they are dropped
        // first. Otherwise the new page would land below them.
        PagedRows::DropTrailingRows(listData, showMoreButtonAdded, extraOwnCellAdded);
    }
    const std::int64_t ownID = DataManager::Instance().CLUBID();
    // The clamp to 0 has to come before the conversion to size_t, where a negative count would
    // become a huge number and let the whole page through.
    const std::size_t shown = std::min<std::size_t>(std::max(resultsToShow, 0), page.clubs.size());
    for (std::size_t i = 0; i < shown; ++i) {
        listData.push_back(ClubManagerRanksScrollerData::From(*page.clubs[i]));
        // Once set, the flag lasts until the next first load. If the own club was on page 1, pages
        // 2 and 3 add no extra row for it either.
        if (page.clubs[i]->ID == ownID)
            playerClubIsOnList = true;
    }
    if (OwnRowWanted(page, playerClubIsOnList, regionSuffix)) {
        auto row = ClubManagerRanksScrollerData::From(*page.own);
        // Replaces the flag that From copied from the record with a comparison against the
        // session's club ID. Only a matching record gets the extra row.
        row.isOwnClub = page.own->ID == ownID;
        if (row.isOwnClub) {
            listData.push_back(row);
            extraOwnCellAdded = true;
        }
    }
    // Any club beyond the shown count means there is more to load. With resultsToShow at 20, a
    // reply of 21 clubs shows 20 and adds the button, while a reply of 20 adds none. This runs
    // after the own row so that the button stays last.
    if (static_cast<std::size_t>(std::max(resultsToShow, 0)) < page.clubs.size())
        AddShowMoreButton();
    PagedRows::Reload(scroller, this, firstLoad);
}

platform::RecyclingCellView*
ClubManagerRanksScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex, int) {
    auto* view = dynamic_cast<ClubManagerRanksCellView*>(
        list.GetCellView(ClubManagerRanksCellView::ROW_KIND, [](platform::SceneObject* parent) {
            return &ClubManagerRanksCellView::Create(parent)->GetSceneObject();
        }));
    // An index outside the list still returns the cell, but without giving it any row's data.
    if (!view || dataIndex < 0 || dataIndex >= static_cast<int>(listData.size()))
        return view;
    // "-1" stands in for a club ID to signal "Show more" through the same callback. The callback
    // is looked up when the button is pressed, so it may be assigned after the cell was built.
    if (view->buttonShowMore)
        view->buttonShowMore->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"),
                                    MainButtonColorPreset::WHITE_STANDARD, [this] {
                                        if (OnCellClick)
                                            OnCellClick("-1");
                                    });
    // Clears the label and handler; SetData below then installs the handler for this row's club.
    if (view->buttonStandardCell)
        view->buttonStandardCell->Setup("", MainButtonColorPreset::WHITE_STANDARD, nullptr);
    view->SetData(listData[dataIndex]);
    return view;
}

// Follows the same steps as the other FillData, but note that resultsToShow and firstLoad come in
// the opposite order. An int and a bool convert silently into each other, so swapped arguments
// would still compile.
void ManagerReputationScrollerController::FillData(const Json& reply, int resultsToShow, bool firstLoad,
                                                   const std::string& regionSuffix) {
    const Page page = Read(reply, "managers");
    if (firstLoad) {
        listData.clear();
        playerClubIsOnList = showMoreButtonAdded = extraOwnCellAdded = false;
    } else {
        PagedRows::DropTrailingRows(listData, showMoreButtonAdded, extraOwnCellAdded);
    }
    const std::int64_t ownID = DataManager::Instance().CLUBID();
    const std::size_t shown = std::min<std::size_t>(std::max(resultsToShow, 0), page.clubs.size());
    for (std::size_t i = 0; i < shown; ++i) {
        listData.push_back(std::make_shared<ManagerReputationScrollerData>(*page.clubs[i]));
        if (page.clubs[i]->ID == ownID)
            playerClubIsOnList = true;
    }
    if (OwnRowWanted(page, playerClubIsOnList, regionSuffix)) {
        // The row's class alone marks it as the own club's, and GetCellView picks the highlighted
        // cell from it. An own club found among the page's clubs keeps the ordinary class and
        // look.
        listData.push_back(std::make_shared<OwnManagerReputationScrollerData>(*page.own));
        extraOwnCellAdded = true;
    }
    if (static_cast<std::size_t>(std::max(resultsToShow, 0)) < page.clubs.size()) {
        listData.push_back(
            std::make_shared<ShowMoreScrollerData>(LocalizeHelper::Get("Misc/Buttons/Show More")));
        showMoreButtonAdded = true;
    }
    PagedRows::Reload(managerReputationScroller, this, firstLoad);
}

platform::RecyclingCellView*
ManagerReputationScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(listData.size()))
        return nullptr;
    const auto& row = listData[dataIndex];
    if (!row)
        return nullptr;
    // Rows are told apart by their exact class.
    const ScrollerData& data = *row;
    // typeid on a reference to a polymorphic object gives its dynamic class and does not match
    // base classes. A new row class derived from one of these would fall through to the null at
    // the end until it gets a branch here.
    const auto& kind = typeid(data);
    if (kind == typeid(ManagerReputationScrollerData) || kind == typeid(OwnManagerReputationScrollerData)) {
        const bool own = kind == typeid(OwnManagerReputationScrollerData);
        // The two kinds build different view classes, so they need separate kind names; a cell
        // built for ordinary rows must not be reused for the own club's row.
        auto* view = dynamic_cast<ManagerReputationCellView*>(list.GetCellView(
            own ? ManagerReputationCellView::OWN_ROW_KIND : ManagerReputationCellView::ROW_KIND,
            [own](platform::SceneObject* parent) {
                return &ManagerReputationCellView::Create(parent, own)->GetSceneObject();
            }));
        if (view)
            view->SetData(static_cast<const ManagerReputationScrollerData&>(*row), nullptr);
        return view;
    }
    if (kind == typeid(ShowMoreScrollerData)) {
        auto* view = dynamic_cast<ShowMoreCellView*>(
            list.GetCellView(ShowMoreCellView::ROW_KIND, [](platform::SceneObject* parent) {
                return &ShowMoreCellView::Create(parent, 1040, ROW_HEIGHT)->GetSceneObject();
            }));
        if (view)
            view->SetData(static_cast<const ShowMoreScrollerData&>(*row), OnShowMoreButtonPressed);
        return view;
    }
    return nullptr;
}

} // namespace Quorvela
