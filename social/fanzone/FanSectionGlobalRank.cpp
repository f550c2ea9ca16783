/*
 * Turns ranking replies into a flat list of rows and draws them in recycled cells. FillData
 * appends the franchises of a page to listData, followed by up to two trailing rows, the own
 * franchise and "Show More", which a later page has to remove before it adds its own. GetCellView
 * then gives single rows to SetData on demand. Taps lead back out: a franchise opens its fan
 * section, and "Show More" calls the slide, whose next reply arrives in FillData again.
 */
#include "social/fanzone/FanSectionGlobalRank.h"

#include "competitions/ladder/LadderMatch_Slide.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "social/fanzone/FanSectionClubFranchiseRank_Page.h"
#include "social/fanzone/FanSection_Slide.h"
#include "social/fanzone/FanZone.h"
#include "social/fanzone/FanZoneLayout.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/scroll/PagedRows.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <cstdio>

namespace Quorvela {

using platform::Json;
using platform::SceneObject;
using platform::TextAlignment;

namespace {

// The right part of a row is darker than the left. The own row takes its left colour from the
// button presets in SetData, so only its right one stands here; 0.79607844 is 203 / 255.
const platform::Color kOwnRight{0.5f, 0.5f, 0.5f, 1};
const platform::Color kOtherLeft{1, 1, 1, 1};
const platform::Color kOtherRight{0.79607844f, 0.79607844f, 0.79607844f, 1};

std::string TwoDecimals(float value) {
    // Large enough for any finite float: the biggest has 39 digits before the point, which with
    // sign, point, two decimals and the closing zero makes 44 characters.
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

} // namespace

FanSectionGlobalRankCellView* FanSectionGlobalRankCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "FanSectionGlobalRankCellView", {1000, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<FanSectionGlobalRankCellView>();
    // Each view holds both kinds of row as two children of the same size, and SetData shows one of
    // them. A recycled view can therefore change its kind without being rebuilt.
    view->playerCell = &TemplateBlocks::Child(object, "playerCell", {1000, ROW_HEIGHT})->GetSceneObject();
    auto* cell = view->playerCell;
    view->buttonClick = TemplateBlocks::Input(cell);
    const auto plain = ShapeSprites::Plain();
    // The two pictures fill the row of 1000 without a gap: 700 wide around -150 reaches from -500
    // to 200, and 300 wide around 350 from 200 to 500.
    view->buttonLeftGraphics =
        TemplateBlocks::Picture(cell, "buttonLeftGraphics", {700, 69}, plain, {1, 1, 1, 1}, {-150, 0});
    view->buttonRightGraphics =
        TemplateBlocks::Picture(cell, "buttonRightGraphics", {300, 69}, plain, {1, 1, 1, 1}, {350, 0});
    // The pictures cover the whole cell, so they are taken out of hit testing to let taps reach
    // the input on the cell.
    for (auto* part : {view->buttonLeftGraphics, view->buttonRightGraphics})
        part->SetRaycastTarget(false);
    view->clubPosition = TemplateBlocks::Caption(cell, "clubPosition", {70, 40}, 28, {-460, 0});
    view->logoFrame = TemplateBlocks::Child(cell, "logoFrame", {60, 66}, {-385, 0})
                          ->GetSceneObject()
                          .AddComponent<PPClubLogoFrame>();
    view->logoFrame->GetSceneObject().GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    view->clubNameLabel =
        TemplateBlocks::Caption(cell, "clubNameLabel", {330, 40}, 26, {-175, 0}, TextAlignment::Left);
    view->clubWins = TemplateBlocks::Caption(cell, "clubWins", {80, 40}, 26, {55, 0});
    view->clubDraws = TemplateBlocks::Caption(cell, "clubDraws", {80, 40}, 26, {135, 0});
    view->clubActiveManagers = TemplateBlocks::Caption(cell, "clubActiveManagers", {120, 40}, 26, {250, 0});
    view->clubTotalScore = TemplateBlocks::Caption(cell, "clubTotalScore", {140, 40}, 26, {400, 0});
    view->showMore = &TemplateBlocks::Child(object, "showMore", {1000, ROW_HEIGHT})->GetSceneObject();
    view->buttonShowMore = FanZoneLayout::Button(view->showMore, "buttonShowMore", {400, 66}, {0, 0});
    object->SetActive(true);
    return view;
}

// The view may have shown any other row before, so visibility, texts and colours are set anew for
// each franchise, not only where they differ from a default.
void FanSectionGlobalRankCellView::SetData(const FanSectionGlobalRankCellData& row) {
    // Kept in the view because the tap comes later, when the row passed in may be gone;
    // OpenFranchise reads this field.
    franchiseID = row.franchiseID;
    logoFrame->Setup(static_cast<int>(row.franchiseID), false);
    for (auto* label : {clubNameLabel, clubTotalScore, clubPosition, clubDraws, clubWins, clubActiveManagers})
        label->GetSceneObject().SetActive(!row.isShowMoreButton);
    buttonLeftGraphics->GetSceneObject().SetActive(!row.isShowMoreButton);
    buttonRightGraphics->GetSceneObject().SetActive(!row.isShowMoreButton);
    // This row owns its click behaviour, which owns the callback.
    buttonClick->OnButtonClick = [this] { OpenFranchise(); };
    showMore->SetActive(row.isShowMoreButton);
    playerCell->SetActive(!row.isShowMoreButton);
    // The "Show More" row has no franchise to show, so it ends here. Its callback looks up
    // slideParent at the tap and does nothing if that is null.
    if (row.isShowMoreButton) {
        buttonShowMore->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"), [this] {
            if (slideParent)
                slideParent->LoadNextPage();
        });
        return;
    }
    // Franchise names are text from outside; escaping keeps markup in a name from being read as
    // formatting.
    clubNameLabel->SetText(platform::RichText::Escape(row.franchiseName));
    clubTotalScore->SetText(TwoDecimals(row.totalFanScore));
    clubPosition->SetText(std::to_string(row.pos));
    clubDraws->SetText(LadderMatch_Slide::GeneralNumber(row.draws));
    clubWins->SetText(LadderMatch_Slide::GeneralNumber(row.wins));
    clubActiveManagers->SetText(FanZone::ActiveManagersText(static_cast<double>(row.activeManagers)));
    const bool own = row.franchiseID == DataManager::Instance().CLUBFRANCHISEID();
    const auto text = UIColorPresets::GetColorF(own ? ColorPresets::WHITE : ColorPresets::HEADER_GREY);
    for (auto* label : {clubPosition, clubNameLabel, clubWins, clubDraws, clubActiveManagers, clubTotalScore})
        label->SetColor(text);
    buttonLeftGraphics->SetColor(
        own ? MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::BLUE_ALTERNATIVE) : kOtherLeft);
    buttonRightGraphics->SetColor(own ? kOwnRight : kOtherRight);
}

void FanSectionGlobalRankCellView::OpenFranchise() {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(
            PageState::FANZONE_FANSECTION,
            PageOptions::GetInstance(FanSection_Slide::OPTS_FRANCHISE_ID, std::to_string(franchiseID)), true,
            0);
}

// Copies a franchise into a row and picks the rank that fits the list: WorldRank for the empty
// suffix, RegionRank otherwise. The position stays 0, since the caller decides whether to count or
// to use the rank.
FanSectionGlobalRankCellData FanSectionGlobalRankScrollerController::Row(const Franchise& franchise,
                                                                         const std::string& regionSuffix) {
    FanSectionGlobalRankCellData row;
    row.franchiseName = franchise.Name;
    row.franchiseReputationRank = regionSuffix.empty() ? franchise.WorldRank : franchise.RegionRank;
    row.activeManagers = franchise.Reputation;
    row.wins = franchise.Won;
    row.draws = franchise.Draw;
    row.totalFanScore = franchise.FanScore;
    row.franchiseID = franchise.ID;
    return row;
}

void FanSectionGlobalRankScrollerController::FillData(const Json& reply, bool firstLoad, int resultsToShow,
                                                      const std::string& regionSuffix) {
    const Json* data = JsonRead::Present(reply, "data");
    const Json* franchises = data ? JsonRead::Present(*data, "franchises") : nullptr;
    // Anything but an array is treated like a missing list, so the code below only has to check
    // for null.
    if (franchises && !franchises->is_array())
        franchises = nullptr;
    if (const Json* own = data ? JsonRead::Present(*data, "own") : nullptr) {
        try {
            // Read into a local first, so an exception halfway leaves the ownFranchise of an
            // earlier reply untouched.
            Franchise read;
            Franchise::FranchiseFromToken(*own, read);
            ownFranchise = read;
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("the own franchise of the ranking was not read: ") +
                                   failure.what());
        }
    }
    // A first load forgets the former list and counts from 1 again. A later page keeps rows and
    // count, but the trailing rows must go first, or they would end up in the middle of the list.
    if (firstLoad) {
        listData.clear();
        playerFranchiseIsOnList = showMoreButtonAdded = extraOwnCellAdded = false;
        numberOfCells = 1;
    } else {
        PagedRows::DropTrailingRows(listData, showMoreButtonAdded, extraOwnCellAdded);
    }
    const std::int64_t ownId = DataManager::Instance().CLUBFRANCHISEID();
    // Leaves out the extra entry the slide asked for: of 21 received with resultsToShow at 20,
    // only 20 are read here.
    const std::size_t count =
        franchises ? std::min(franchises->size(), static_cast<std::size_t>(resultsToShow)) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        Franchise franchise;
        // One unreadable entry costs only its own row, not the whole page.
        try {
            Franchise::FranchiseFromToken((*franchises)[i], franchise);
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("a franchise of the ranking was skipped: ") + failure.what());
            continue;
        }
        // Skipped before a position is given out, so the numbering has no holes: 20 entries with 2
        // inactive ones become positions 1 to 18, and the next page begins at 19.
        if (!franchise.Active)
            continue;
        auto row = Row(franchise, regionSuffix);
        row.pos = numberOfCells++;
        if (row.franchiseID == ownId)
            playerFranchiseIsOnList = true;
        listData.push_back(std::move(row));
    }
    // The own franchise is added only if no page so far has listed it, and in a regional list only
    // if it belongs to that region.
    if (!playerFranchiseIsOnList && ownFranchise && ownFranchise->Active &&
        (regionSuffix.empty() || regionSuffix == ownFranchise->Country)) {
        auto row = Row(*ownFranchise, regionSuffix);
        // This row stands outside the running count, so it shows its rank: 137 can follow 20.
        // numberOfCells isn't advanced, and the next page still goes on with 21.
        row.pos = row.franchiseReputationRank;
        listData.push_back(std::move(row));
        extraOwnCellAdded = true;
    }
    // More entries than resultsToShow means that the extra one arrived and another page exists.
    // That entry, the last of the array, must also be active for the "Show More" row to appear.
    if (franchises && !franchises->empty() && franchises->size() > static_cast<std::size_t>(resultsToShow)) {
        const Json* active = JsonRead::Present(franchises->back(), "active");
        if (active && JsonRead::Flag(*active)) {
            FanSectionGlobalRankCellData row;
            row.isShowMoreButton = true;
            listData.push_back(row);
            showMoreButtonAdded = true;
        }
    }
    PagedRows::Reload(myReportScroller, this, firstLoad);
}

platform::RecyclingCellView*
FanSectionGlobalRankScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex, int) {
    auto* view = list.GetCellView<FanSectionGlobalRankCellView>(ROW_KIND, [](SceneObject* parent) {
        return &FanSectionGlobalRankCellView::Create(parent)->GetSceneObject();
    });
    // The index is checked against listData before use; a view for an index outside it is returned
    // without being filled.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listData.size())) {
        view->slideParent = fanSectionClubFranchiseRankSlide;
        view->SetData(listData[static_cast<std::size_t>(dataIndex)]);
    }
    return view;
}

} // namespace Quorvela
