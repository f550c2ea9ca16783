/*
 * Requests one page of the ranking at a time and passes each reply to the list controller.
 * OnEnable, LoadNextPage and a region choice all go through LoadData, which reads
 * currentSelectedRegionSuffix, entriesToLoad and offset, so these must be set before it is called.
 * The reply comes back in OnDataSuccess, where isFirstLoad decides whether the list starts anew or
 * grows. Build creates the objects and wires the fields that these methods use, with the list and
 * its controller on one object.
 */
#include "social/fanzone/FanSectionClubFranchiseRank_Page.h"

#include "competitions/modals/SortByRegion_Modal.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "social/fanzone/FanSectionGlobalRank.h"
#include "social/fanzone/FanZoneLayout.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/scroll/MagicScroll.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::Json;
using platform::SceneObject;
using L = FanZoneLayout;

std::string FanSectionClubFranchiseRank_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Club Ranks");
}

void FanSectionClubFranchiseRank_Slide::OnEnable() {
    entriesToLoad = RESULTS_PER_LOAD;
    isFirstLoad = true;
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    // The page options can preselect a region through "sort_type"; without a page manager, options
    // or that entry the suffix is empty, which stands for the whole world.
    currentSelectedRegionSuffix = options ? options->GetString("sort_type", "") : "";
    const std::pair<platform::Text*, const char*> headers[] = {
        {labelClub, "Clubs/Club"},
        {labelWon, "Tournaments/Won"},
        {labelDrawn, "Tournaments/Drawn"},
        {labelActiveManager, "Clubs/FanSection/active_managers"},
        {labelAverageFanScore, "Clubs/FanSection/total_fanscore"}};
    for (const auto& [label, term] : headers)
        if (label)
            label->SetText(LocalizeHelper::Get(term));
    // Setup gives the button the global caption at first; UpdateSortLabel below then replaces it
    // with the label of the selected region, so it has to run after Setup.
    if (sortButton)
        sortButton->Setup(LocalizeHelper::Get("Clubs/Global"), MainButtonColorPreset::WHITE_STANDARD,
                          [this] { PopSortRegionModal(); });
    UpdateSortLabel();
    LoadData();
}

void FanSectionClubFranchiseRank_Slide::UpdateSortLabel() {
    if (sortButton)
        sortButton->UpdateLabel(SortByRegion_Modal::RegionLabel(currentSelectedRegionSuffix));
}

void FanSectionClubFranchiseRank_Slide::LoadData() {
    DebugLog::Log("currentSelectedRegionSuffix: " + currentSelectedRegionSuffix);
    ShowLoadingOverlay();
    // One entry more than a page shows is requested, so that FillData can tell whether another
    // page follows. With entriesToLoad at 20 the limit is 21: up to 20 entries are read as rows
    // and the 21st only decides about the "Show More" row.
    APICallManager::Instance().Post(
        {{"region", currentSelectedRegionSuffix},
         {"limit", std::to_string(entriesToLoad + 1)},
         {"offset", std::to_string(offset)}},
        LOAD_CALL,
        APICallManager::SuccessCallback(WeakThis<FanSectionClubFranchiseRank_Slide>(),
                                        [this](const Json& reply) { OnDataSuccess(reply); }),
        nullptr);
}

// Moves on by the entries of one page, not by the limit sent, so the extra entry of the last reply
// is the first of the next one: offset 0 with limit 21 is followed by offset 20. Clearing
// isFirstLoad makes FillData append instead of emptying the list.
void FanSectionClubFranchiseRank_Slide::LoadNextPage() {
    isFirstLoad = false;
    offset += entriesToLoad;
    LoadData();
}

void FanSectionClubFranchiseRank_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    // A reply can arrive and still hold no ranking: an error, missing or empty data, or a
    // "season_update" entry all count as failed. The test below can use data without a null check
    // because failed is already true when it is null.
    const bool failed = JsonRead::Present(reply, "error") || !data || data->empty() ||
                        (data->is_object() && JsonRead::Present(*data, "season_update"));
    if (failed || !data->is_object()) {
        if (errorLabel)
            errorLabel->GetSceneObject().SetActive(true);
    } else {
        // The controller takes the whole reply and finds "data" in it by itself.
        if (scroller)
            scroller->FillData(reply, isFirstLoad, entriesToLoad, currentSelectedRegionSuffix);
        for (auto* follower : {magicScrollContent, magicScrollButton})
            if (follower)
                follower->Set();
        // The list is rebuilt from each good reply, so codes don't pile up from page to page. The
        // empty suffix for the whole world comes first, and entries that aren't strings are left
        // out.
        regionSuffixes.assign(1, "");
        if (const Json* regions = JsonRead::Present(*data, "regions"); regions && regions->is_array())
            for (const auto& code : *regions)
                if (code.is_string())
                    regionSuffixes.push_back(code.get<std::string>());
    }
    // Runs after both branches, so the overlay that LoadData showed also goes away when the reply
    // held no ranking.
    HideLoadingOverlay();
}

void FanSectionClubFranchiseRank_Slide::PopSortRegionModal() {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    auto* modal = dynamic_cast<SortByRegion_Modal*>(modals->SetModal(ModalType::SORT_BY_REGION));
    if (!modal)
        return;
    // The picker gets the current choice and the codes gathered from the last good reply; before
    // one has come, the list of codes is empty.
    modal->Set(currentSelectedRegionSuffix, regionSuffixes);
    // The modal lives shorter than this page's run; the handler checks this slide is still there.
    modal->OnSortSelection = [weak = WeakThis<FanSectionClubFranchiseRank_Slide>()](const std::string& code) {
        auto* slide = weak.Get();
        if (!slide)
            return;
        // The suffix is stored first because both UpdateSortLabel and LoadData read it.
        slide->currentSelectedRegionSuffix = code;
        slide->UpdateSortLabel();
        DebugLog::Log("CHANGING SUFFIX TO: " + code);
        // Another region is another ranking: paging goes back to the start, and isFirstLoad makes
        // FillData drop the rows of the former region.
        slide->offset = 0;
        slide->isFirstLoad = true;
        slide->LoadData();
    };
    modals->Show();
}

SceneObject* FanSectionClubFranchiseRank_Page::Build(SceneObject* parent) {
    auto* slideRect =
        TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "FanSectionClubFranchiseRank_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // The template hands back the slide's rectangle; the page object, which Build returns, sits
    // two levels above it.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<FanSectionClubFranchiseRank_Slide>();
    auto* content = platform::RectTransform::Create("content", slideObject);
    content->Stretch(0, 0, 0, 140);
    auto* root = &content->GetSceneObject();

    // Each follower moves inside a holder of its own, from the holder's origin.
    auto* buttonHolder = L::Holder(L::Holder(root, "sortHolder", {1080, 100}, {0, 800}), "magicScrollButton",
                                   {1080, 100}, {0, 0});
    slide->sortButton = L::Button(buttonHolder, "sortButton", {420, 86}, {0, 0});
    auto* header = L::Holder(L::Holder(root, "headerHolder", {1000, 50}, {0, 710}), "magicScrollContent",
                             {1000, 50}, {0, 0});
    // The header columns have the same x positions and widths as the cells in
    // FanSectionGlobalRankCellView::Create, for example 55 and 80 for the wins. Change both
    // together or the captions no longer stand over their numbers.
    slide->labelClub = L::Label(header, "labelClub", {330, 40}, 22, {-175, 0}, true);
    slide->labelWon = L::Label(header, "labelWon", {80, 40}, 22, {55, 0});
    slide->labelDrawn = L::Label(header, "labelDrawn", {80, 40}, 22, {135, 0});
    slide->labelActiveManager = L::Label(header, "labelActiveManager", {120, 40}, 22, {250, 0});
    slide->labelAverageFanScore = L::Label(header, "labelAverageFanScore", {140, 40}, 22, {400, 0});

    auto* cells = TemplateBlocks::Child(root, "myReportScroller", {1000, 1380}, {0, -10});
    auto* list = cells->GetSceneObject().AddComponent<platform::RecyclingListView>();
    slide->scroller = cells->GetSceneObject().AddComponent<FanSectionGlobalRankScrollerController>();
    // Slide and controller point at each other: the slide sends replies to the controller, and the
    // controller gives the slide to its rows so that "Show More" can call LoadNextPage.
    slide->scroller->myReportScroller = list;
    slide->scroller->fanSectionClubFranchiseRankSlide = slide;
    slide->magicScrollButton = buttonHolder->AddComponent<MagicScroll>();
    slide->magicScrollContent = header->AddComponent<MagicScroll>();
    for (auto* follower : {slide->magicScrollButton, slide->magicScrollContent}) {
        follower->scroller = list;
        follower->magicScrollContent = &follower->GetSceneObject();
        // The blocks stay above the rows and follow only a pull past the top.
        follower->scrollType = MagicScroll::ScrollType::Lock;
    }
    slide->errorLabel = L::Label(root, "errorLabel", {900, 100}, 30, {0, 0});
    slide->errorLabel->SetText(LocalizeHelper::Get("Game/Error/NoDataAvailable"));
    slide->errorLabel->GetSceneObject().SetActive(false);

    page->AddComponent<FanSectionClubFranchiseRank_Page>()->pageState =
        PageState::FANZONE_FANSECTION_FRANCHISE_RANK;
    // The page is activated last, when the labels, the button and the scroller that OnEnable works
    // with are in place.
    page->SetActive(true);
    return page;
}

void FanSectionClubFranchiseRank_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
