/*
 * Turns the stadium reply into sorted records, feeds them to the recycling list and tracks which
 * one is selected. A load runs through FillData, which parses, sorts, reloads the list and then
 * lets SelectAfterFill choose a row. Selection is an index into listData, so it is meaningful only
 * for the current order of that list. Status changes are written to the records first and then
 * drawn, because a record may have no view at the time. PressRow is the common path for taps and
 * automatic selection.
 */
#include "club/stadium/StadiumUpgradeScrollerController.h"

#include "club/stadium/ClubStadium_Slide.h"
#include "club/stadium/StadiumTables.h"

#include "core/JsonRead.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <exception>

namespace Quorvela {

using platform::Json;

// The fields present decide the status. A readable upgrade_cost ends the work with an empty
// status, meaning upgradeable, and so does a missing upgrade_finished. Otherwise a nonzero
// upgrade_finished, such as 3600, is the remaining build time and gives BUILDING, while zero leads
// to MAX or LOCKED.
std::shared_ptr<StadiumUpgradeCellData>
StadiumUpgradeScrollerController::RowFromFacility(const std::string& key, const Json& facility, bool& atMax) {
    atMax = false;
    auto row = std::make_shared<StadiumUpgradeCellData>();
    row->type = key;
    row->sortPos = StadiumTables::SortPosition(key);
    JsonRead::Field(facility, "level", row->level);
    JsonRead::Field(facility, "can_upgrade", row->canUpgrade);
    JsonRead::Field(facility, "min_level", row->minLevel);
    if (const Json* next = JsonRead::Present(facility, "next_level"); next && next->is_object()) {
        row->showBoosts = true;
        // Ties a reply key to the record's fields by reference, so the loop writes straight into
        // the row. Note that repair_discount lands in the InjuryRed fields.
        struct Slot {
            const char* key;
            bool& shown;
            float& percentage;
            std::string& kind;
        };
        const Slot slots[] = {
            {"match_revenue", row->showBoostMatchRev, row->boostPercentageMatchRev, row->boostTypeMatchRev},
            {"home_advantage", row->showBoostHomeAdv, row->boostPercentageHomeAdv, row->boostTypeHomeAdv},
            {"repair_discount", row->showBoostInjuryRed, row->boostPercentageInjuryRed,
             row->boostTypeInjuryRed},
            {"sponsor_revenue", row->showBoostSponsorRev, row->boostPercentageSponsorRev,
             row->boostTypeSponsorRev},
        };
        for (const auto& slot : slots)
            if (JsonRead::Field(*next, slot.key, slot.percentage)) {
                slot.shown = true;
                slot.kind = slot.key;
            }
    }
    if (JsonRead::Field(facility, "upgrade_cost", row->upgradeCost))
        return row;
    if (!JsonRead::Field(facility, "upgrade_finished", row->buildingTimer))
        return row;
    if (row->buildingTimer != 0) {
        row->cellStatus = StadiumUpgradeCellData::BUILDING;
    } else if (row->level != 0 || row->level >= row->minLevel) {
        row->cellStatus = StadiumUpgradeCellData::MAX;
        atMax = true;
    } else {
        row->upgradeCost = -1;
        // The view takes the locked look from isLocked and not from cellStatus, so the two must be
        // set together.
        row->isLocked = true;
        row->cellStatus = StadiumUpgradeCellData::LOCKED;
    }
    return row;
}

// Works in two modes. With a key, and facilities kept from an earlier load, it only marks the
// matching records as building and returns without reading data, reloading or redrawing. In all
// other cases data is read as a full reply.
void StadiumUpgradeScrollerController::FillData(const Json& data, const std::string& type,
                                                std::int64_t updateTime) {
    if (!type.empty() && JsonRead::HasContent(facilitiesData)) {
        for (auto& row : listData)
            if (row->type == type) {
                row->buildingTimer = updateTime;
                row->cellStatus = StadiumUpgradeCellData::BUILDING;
            }
        return;
    }
    if (!myReportScroller)
        return;
    const Json* body = JsonRead::Present(data, "data");
    const Json* stadium = body ? JsonRead::Present(*body, "stadium") : nullptr;
    const Json* facilities = stadium ? JsonRead::Present(*stadium, "facilities") : nullptr;
    if (facilities && facilities->is_object()) {
        // Kept because the check at the top uses it to tell whether a load has already taken
        // place.
        facilitiesData = *facilities;
        for (const auto& [key, facility] : facilities->items()) {
            if (!facility.is_object())
                continue;
            // A facility whose fields throw while being read costs just its own row; the others
            // are still listed.
            try {
                bool atMax = false;
                auto row = RowFromFacility(key, facility, atMax);
                // Set while filling, so SelectAfterFill knows of a build anywhere in the list
                // before it looks at the first row.
                if (row->cellStatus == StadiumUpgradeCellData::BUILDING)
                    buildingInProgress = true;
                if (atMax)
                    ++maxCounter;
                listData.push_back(std::move(row));
            } catch (const std::exception& failure) {
                platform::Log::Warning("stadium: facility " + key + " skipped: " + failure.what());
            }
        }
    }
    // Unknown keys all share position 99; the stable sort keeps them in the order in which they
    // were read.
    std::stable_sort(listData.begin(), listData.end(),
                     [](const auto& a, const auto& b) { return a->sortPos < b->sortPos; });
    // The list asks for rows by index, so sorting has to be finished before the reload. Selecting
    // comes last, as it may jump within the reloaded list.
    myReportScroller->SetDataSource(this);
    myReportScroller->ReloadData(0);
    SelectAfterFill();
}

// Stops at the first row that matches either case. The check for all facilities at their maximum
// follows the loop and applies whichever way it ended.
void StadiumUpgradeScrollerController::SelectAfterFill() {
    auto& session = DataManager::Instance();
    for (std::size_t i = 0; i < listData.size(); ++i) {
        const auto& row = listData[i];
        if (row->cellStatus == StadiumUpgradeCellData::BUILDING) {
            // The row's place in the sorted list; a key outside the table has no place to jump to.
            if (row->sortPos == StadiumTables::UNKNOWN_SORT_POSITION)
                break;
            const int index = static_cast<int>(i);
            myReportScroller->JumpToDataIndex(index);
            // The index is captured by value, and PressRow checks it against the list again when
            // the call fires. The weak handle ties the call to this controller, which the lambda
            // holds as a plain pointer.
            platform::Tweens::DelayedCall(
                PRESS_DELAY, [this, index] { PressRow(index); },
                platform::Weak<void>(WeakThis<StadiumUpgradeScrollerController>()));
            break;
        }
        // The buildingInProgress test matters because the remembered facility can sort before the
        // one being built; without it the banner would start although a build is still running.
        if (row->type == session.StadiumDataTypeInProgress() && session.StadiumDataUpgradeInProgress() &&
            !buildingInProgress) {
            if (thisStadiumClubSlide) {
                thisStadiumClubSlide->GenerateTempStadiumData();
                thisStadiumClubSlide->currentFacilitySelection = row->type;
                thisStadiumClubSlide->ShowUpgradeBanner(false);
            }
            WidgetSound::Play(&SoundConfig::stadiumUpgradeStampAndCountingUp);
            break;
        }
    }
    if (maxCounter == StadiumTables::FACILITY_COUNT && !listData.empty())
        PressRow(0);
}

// An index outside the list does nothing at all: no info box, no sound, and the old selection
// stays.
void StadiumUpgradeScrollerController::PressRow(int index) {
    if (index < 0 || index >= static_cast<int>(listData.size()))
        return;
    if (thisStadiumClubSlide)
        thisStadiumClubSlide->UpdateInfoBox(listData[static_cast<std::size_t>(index)], nullptr);
    // Has to precede the loop, since ChangeButtonColor compares each row's index with it. Rows not
    // active now are recoloured by the visibility handler from OnEnable.
    currentSelectionID = index;
    if (myReportScroller)
        for (auto* cell : myReportScroller->ActiveCellViews())
            if (auto* view = dynamic_cast<StadiumUpgradeCellView*>(cell))
                view->ChangeButtonColor();
    WidgetSound::Play(&SoundConfig::generalClickOnButtonDown);
}

void StadiumUpgradeScrollerController::RedrawSelected() {
    if (currentSelectionID < 0 || currentSelectionID >= static_cast<int>(listData.size()))
        return;
    auto& row = listData[static_cast<std::size_t>(currentSelectionID)];
    // The weak link may still lead to a view that has since been given another record. Comparing
    // cellData prevents drawing this facility's squares on a different row. In the tutorial state
    // level 1 is passed, which yields no star and one square.
    if (auto* view = row->ownCellView.Get(); view && view->cellData == row)
        view->ConditionHandler(row->cellStatus == StadiumUpgradeCellData::TUTORIAL ? 1 : row->level);
}

// The flag is raised even when nothing is selected. For a selected row at level 4 the redraw then
// shows 4.5 squares.
void StadiumUpgradeScrollerController::ConditionUpdateOnUpgradeSuccess() {
    buildingInProgress = true;
    if (currentSelectionID < 0 || currentSelectionID >= static_cast<int>(listData.size()))
        return;
    listData[static_cast<std::size_t>(currentSelectionID)]->cellStatus = StadiumUpgradeCellData::BUILDING;
    RedrawSelected();
}

// Changes the status, not the level: the stored level stays as it is and only the drawing switches
// to the tutorial look.
void StadiumUpgradeScrollerController::CellLevelUpdater() {
    if (currentSelectionID < 0 || currentSelectionID >= static_cast<int>(listData.size()))
        return;
    listData[static_cast<std::size_t>(currentSelectionID)]->cellStatus = StadiumUpgradeCellData::TUTORIAL;
    RedrawSelected();
}

platform::RecyclingCellView* StadiumUpgradeScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                           int dataIndex, int) {
    auto* view = list.GetCellView<StadiumUpgradeCellView>(StadiumUpgradeCellView::ROW_KIND, [](auto* parent) {
        return &StadiumUpgradeCellView::Create(parent)->GetSceneObject();
    });
    if (!view || dataIndex < 0 || dataIndex >= static_cast<int>(listData.size()))
        return view;
    // Must be set before SetData, which ends by colouring the button and asks the controller for
    // the selection.
    view->ownScrollerController = this;
    view->SetData(listData[static_cast<std::size_t>(dataIndex)]);
    return view;
}

void StadiumUpgradeScrollerController::OnEnable() {
    if (!myReportScroller)
        return;
    // The handler captures this controller; OnDisable resets the subscription so that it is not
    // called while the controller is disabled.
    visibility_ =
        myReportScroller->OnCellViewVisibilityChanged.Subscribe([this](platform::RecyclingCellView& cell) {
            if (auto* view = dynamic_cast<StadiumUpgradeCellView*>(&cell))
                view->ChangeButtonColor();
            // Until this tutorial state is complete, a visibility change of any row, for example
            // by scrolling, also turns the arrow off.
            if (TutorialManager::IsNotComplete(TutorialState::INVESTOR_STADIUM_UPGRADE_STARTED) &&
                thisStadiumClubSlide)
                thisStadiumClubSlide->DisableTutorialArrow();
        });
}

void StadiumUpgradeScrollerController::OnDisable() {
    visibility_.Reset();
}

} // namespace Quorvela
