/*
 * Shows a ranking of clubs by strength or of managers by reputation, page by page and optionally
 * for one region. Whether on enabling, for a further page or after a new sort choice, loading goes
 * through Send, which remembers what it asked for, and OnReply, which accepts the reply, switches
 * to the matching list and fills it. The two sort modals change the selection and call Restart,
 * which begins again at offset 0. The loading_ flag keeps LoadNextPage from asking while a request
 * is under way. ClubManagerRanking_Page::Build creates both lists in the same place, and OnReply
 * decides which one shows.
 */
#include "club/info/ClubManagerRanking_Slide.h"

#include "club/info/ClubRankingControllers.h"

#include "competitions/modals/SortByRegion_Modal.h"
#include "competitions/modals/SortByStrengthReputation_Modal.h"
#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <cstdlib>

namespace Quorvela {

using platform::Json;

namespace {

// Prefers the options of the current page and falls back to PageOptions::GetInstance. Callers use
// the result without a null check.
PageOptionsPtr Options() {
    auto* pages = PageManager::Instance();
    auto options = pages ? pages->GetPageOptions() : nullptr;
    return options ? options : PageOptions::GetInstance();
}

// A reply counts only with non-empty "data" and no "error". Data may be an array or an object, but
// an object with "season_update" is refused as well, so the slide shows its error label then.
bool Usable(const Json& reply) {
    if (!reply.is_object() || JsonRead::Has(reply, "error"))
        return false;
    const Json* data = JsonRead::Present(reply, "data");
    return data && !data->empty() && !(data->is_object() && JsonRead::Present(*data, "season_update"));
}

// A template because the two list controllers are different classes; a null controller is skipped.
template <class C> void Activate(C* controller, bool shown) {
    if (controller)
        controller->GetSceneObject().SetActive(shown);
}

} // namespace

std::string ClubManagerRanking_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Manager Ranks");
}

void ClubManagerRanking_Slide::OnEnable() {
    Slide::OnEnable();
    entriesToLoad = RESULTS_PER_LOAD;
    isFirstLoad = true;
    // Apart from OnReply, only this line clears the flag, so a request that never got to OnReply
    // stops blocking LoadNextPage once the slide is enabled again.
    loading_ = false;
    // These texts have to be fetched before the two label updates further down, which put them on
    // the buttons.
    clubStrengthString = LocalizeHelper::Get("Clubs/Club Strength");
    managerReputationString = LocalizeHelper::Get("Clubs/Manager Reputation");
    globalRegionString = LocalizeHelper::Get("Clubs/Global");
    const auto options = Options();
    currentSelectedRegionSuffix = options->GetString("sort_type");
    // Club strength is the default: a missing "info_type" and any value other than
    // "manager_reputation" lead to it.
    currentSelectedSortingOption =
        options->Has("info_type") && options->GetString("info_type") == "manager_reputation"
            ? ManagerRankingSortingOption::MANAGER_REPUTATION
            : ManagerRankingSortingOption::CLUB_STRENGTH;
    if (clubStrengthScrollerController)
        clubStrengthScrollerController->isClubManagerRanking = true;
    // Both buttons are set up with an empty text; the Update calls below fill it in from the
    // current selection.
    if (sortByRegionButton)
        sortByRegionButton->Setup("", MainButtonColorPreset::WHITE_STANDARD,
                                  [this] { PopSortRegionModal(); });
    if (sortByStrengthReputationButton)
        sortByStrengthReputationButton->Setup("", MainButtonColorPreset::WHITE_STANDARD,
                                              [this] { PopSortStrengthReputationModal(); });
    UpdateSortCountryButtonLabel();
    UpdateSortClubStrengthReputationButtonLabel();
    if (reputationScrollerController)
        reputationScrollerController->OnShowMoreButtonPressed = [this] { LoadNextPage(); };
    // This list reports both kinds of tap through one callback, told apart by sign: "-1" loads the
    // next page, while "812" opens club 812. Text that isn't a number parses as 0 and goes to
    // CellPressed. The reputation list has a separate callback for its show-more button.
    if (clubStrengthScrollerController)
        clubStrengthScrollerController->OnCellClick = [this](const std::string& text) {
            if (std::strtoll(text.c_str(), nullptr, 10) < 0)
                LoadNextPage();
            else
                CellPressed(text);
        };
    LoadData();
}

// An empty suffix stands for all regions and shows the global text; any other suffix is turned
// into a region name.
void ClubManagerRanking_Slide::UpdateSortCountryButtonLabel() {
    if (sortByRegionButton)
        sortByRegionButton->UpdateLabel(currentSelectedRegionSuffix.empty()
                                            ? globalRegionString
                                            : LocalizeHelper::RegionNameHelper(currentSelectedRegionSuffix));
}

void ClubManagerRanking_Slide::UpdateSortClubStrengthReputationButtonLabel() {
    if (sortByStrengthReputationButton)
        sortByStrengthReputationButton->UpdateLabel(currentSelectedSortingOption ==
                                                            ManagerRankingSortingOption::CLUB_STRENGTH
                                                        ? clubStrengthString
                                                        : managerReputationString);
}

void ClubManagerRanking_Slide::LoadData() {
    Send(offset, isFirstLoad);
}

// What was asked for is kept in requestedOffset_ and requestedFirstLoad_, and offset itself moves
// only when OnReply accepts the reply. After an unusable reply for the second page, offset is
// still that of the first, so the next try asks for the second page again.
void ClubManagerRanking_Slide::Send(int pageOffset, bool firstLoad) {
    ShowLoadingOverlay();
    loading_ = true;
    requestedOffset_ = pageOffset;
    requestedFirstLoad_ = firstLoad;
    const bool strength = currentSelectedSortingOption == ManagerRankingSortingOption::CLUB_STRENGTH;
    platform::HttpFields form;
    if (strength) {
        // The franchise goes only with the strength call, and is 0 as long as no region is
        // selected.
        const std::int64_t franchise =
            currentSelectedRegionSuffix.empty() ? 0 : Options()->GetLong("franchise_id", 0);
        form.emplace_back("franchise_id", std::to_string(franchise));
    }
    form.emplace_back("region", currentSelectedRegionSuffix);
    // Asks for one entry more than a page holds. If entriesToLoad were 50, the first request would
    // cover entries 0 to 50 and the next would start at 50, so the extra entry is also the first
    // of the following page.
    form.emplace_back("limit", std::to_string(entriesToLoad + 1));
    form.emplace_back("offset", std::to_string(pageOffset));
    // Copied now because the selection may change before the reply comes; OnReply then still
    // treats the data as the kind that was requested.
    const auto list = currentSelectedSortingOption;
    APICallManager::Instance().Post(
        std::move(form), strength ? getClubsCall : getManagerRepCall,
        {WeakThis<ClubManagerRanking_Slide>(), [this, list](const Json& reply) { OnReply(reply, list); }},
        nullptr);
}

void ClubManagerRanking_Slide::OnClubStrengthDataSuccess(const Json& reply) {
    OnReply(reply, ManagerRankingSortingOption::CLUB_STRENGTH);
}

void ClubManagerRanking_Slide::OnManagerReputationDataSuccess(const Json& reply) {
    OnReply(reply, ManagerRankingSortingOption::MANAGER_REPUTATION);
}

void ClubManagerRanking_Slide::OnReply(const Json& reply, ManagerRankingSortingOption list) {
    // Cleared before the checks, so an unusable reply doesn't block further loading.
    loading_ = false;
    // The lists, headers and offset stay as they were here; only the error label is added.
    if (!Usable(reply)) {
        if (errorLabel)
            errorLabel->SetActive(true);
        HideLoadingOverlay();
        return;
    }
    if (errorLabel)
        errorLabel->SetActive(false);
    const Json& data = *JsonRead::Present(reply, "data");
    // The choices for the region modal are rebuilt from each usable reply. Entries that aren't
    // strings are skipped, and a reply without regions leaves just the first entry.
    regionSuffixes = {""};
    if (const Json* regions = data.is_object() ? JsonRead::Present(data, "regions") : nullptr;
        regions && regions->is_array())
        for (const Json& region : *regions)
            if (region.is_string())
                regionSuffixes.push_back(region.get<std::string>());
    // Headers and lists switch together, so only the requested kind is visible. This happens here
    // and not on selection, so the former list stays in view until its replacement has arrived.
    const bool strength = list == ManagerRankingSortingOption::CLUB_STRENGTH;
    if (clubStrengthListHeaders)
        clubStrengthListHeaders->SetActive(strength);
    if (managerReputationListHeaders)
        managerReputationListHeaders->SetActive(!strength);
    Activate(clubStrengthScrollerController, strength);
    Activate(reputationScrollerController, !strength);
    // From here on the requested page is the current one, and LoadNextPage counts from it.
    offset = requestedOffset_;
    // The two FillData methods take the page size and the first-load flag in opposite order. Since
    // bool and int convert into each other, a mix-up would still compile.
    if (strength && clubStrengthScrollerController)
        clubStrengthScrollerController->FillData(reply, requestedFirstLoad_, entriesToLoad,
                                                 currentSelectedRegionSuffix);
    if (!strength && reputationScrollerController)
        reputationScrollerController->FillData(reply, entriesToLoad, requestedFirstLoad_,
                                               currentSelectedRegionSuffix);
    // isFirstLoad turns false only with the first further page; until then a call of LoadData
    // still counts as a first load.
    if (!requestedFirstLoad_)
        isFirstLoad = false;
    HideLoadingOverlay();
}

// Without this check, two quick taps would both count from the same offset and ask for the same
// page twice.
void ClubManagerRanking_Slide::LoadNextPage() {
    if (loading_)
        return;
    Send(offset + entriesToLoad, false);
}

// An offset belongs to one region and one sort order, so a changed selection has to begin at the
// first page.
void ClubManagerRanking_Slide::Restart() {
    offset = 0;
    isFirstLoad = true;
    LoadData();
}

// The modal is set first, its callback attached next and shown last; if it can't be set, the
// selection stays unchanged.
void ClubManagerRanking_Slide::PopSortRegionModal() {
    auto* modals = ModalManager::Instance();
    if (!modals || !modals->SetModal(ModalType::SORT_BY_REGION))
        return;
    // The callbacks can outlive the slide, so each holds a weak owner and tests it before touching
    // a member through this.
    modals->OnBeforeShow = [this, owner = WeakThis<ClubManagerRanking_Slide>()] {
        auto* manager = ModalManager::Instance();
        auto* modal = manager ? dynamic_cast<SortByRegion_Modal*>(manager->CurrentModal()) : nullptr;
        if (!modal || !owner)
            return;
        modal->Set(currentSelectedRegionSuffix, regionSuffixes);
        // The new region has to be stored before the label and Restart, as both read it.
        modal->OnSortSelection = [this, owner](const std::string& region) {
            if (!owner)
                return;
            currentSelectedRegionSuffix = region;
            UpdateSortCountryButtonLabel();
            Restart();
        };
    };
    modals->Show();
}

void ClubManagerRanking_Slide::PopSortStrengthReputationModal() {
    auto* modals = ModalManager::Instance();
    if (!modals || !modals->SetModal(ModalType::SORT_BY_STRENGTH_REPUTATION))
        return;
    // Works like the region modal: the weak owner is tested both when the modal is about to show
    // and when a choice is made.
    modals->OnBeforeShow = [this, owner = WeakThis<ClubManagerRanking_Slide>()] {
        auto* manager = ModalManager::Instance();
        auto* modal =
            manager ? dynamic_cast<SortByStrengthReputation_Modal*>(manager->CurrentModal()) : nullptr;
        if (!modal || !owner)
            return;
        // The modal gets the selection as the plain number of the enum value, and its answer is a
        // number too: 1 means manager reputation, anything else club strength. A change to the
        // enum's values has to keep this in step.
        modal->Set(static_cast<int>(currentSelectedSortingOption));
        modal->OnSortSelection = [this, owner](int option) {
            if (!owner)
                return;
            currentSelectedSortingOption = option == 1 ? ManagerRankingSortingOption::MANAGER_REPUTATION
                                                       : ManagerRankingSortingOption::CLUB_STRENGTH;
            UpdateSortClubStrengthReputationButtonLabel();
            // Restart reloads even if the option chosen is the one already selected.
            Restart();
        };
    };
    modals->Show();
}

// Gets the id as text from the cell and parses it again here; negative numbers have already been
// taken out by the callback in OnEnable.
void ClubManagerRanking_Slide::CellPressed(const std::string& clubId) {
    auto* pages = PageManager::Instance();
    if (!pages)
        return;
    auto options = PageOptions::GetInstance();
    options->Add("club_id", static_cast<std::int64_t>(std::strtoll(clubId.c_str(), nullptr, 10)));
    pages->ShowPage(PageState::CLUB, options, true);
}

platform::SceneObject* ClubManagerRanking_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "ClubManagerRanking_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // Two levels up from the slide is the page object, which gets the page component at the end.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<ClubManagerRanking_Slide>();
    s->sortByRegionButton = WidgetTemplates::BuildCustomButton(slideObject, "sortByRegionButton", {480, 90});
    s->sortByRegionButton->GetSceneObject().GetTransform().SetLocalPosition({-260, 780, 0});
    s->sortByStrengthReputationButton =
        WidgetTemplates::BuildCustomButton(slideObject, "sortByStrengthReputationButton", {480, 90});
    s->sortByStrengthReputationButton->GetSceneObject().GetTransform().SetLocalPosition({260, 780, 0});
    // Builds one row of column titles. Each term serves both as object name and as localization
    // key, and x is the column's offset within the row. The row starts hidden, because OnReply
    // shows the one that fits the list.
    auto headers = [slideObject](const char* name, std::vector<std::pair<std::string, float>> columns) {
        auto* object = &TemplateBlocks::Child(slideObject, name, {1040, 50}, {0, 700})->GetSceneObject();
        for (const auto& [term, x] : columns) {
            auto* text = TemplateBlocks::Caption(object, term, {200, 40}, 20, {x, 0});
            text->SetText(LocalizeHelper::Get(term));
        }
        object->SetActive(false);
        return object;
    };
    s->clubStrengthListHeaders = headers("clubStrengthListHeaders", {{"Clubs/Club Strength", 350}});
    s->managerReputationListHeaders =
        headers("managerReputationListHeaders", {{"Clubs/Manager Reputation", 420}});
    // The text is a child of errorLabel, so switching that object on or off in OnReply shows or
    // hides the message with it.
    s->errorLabel = &TemplateBlocks::Child(slideObject, "errorLabel", {1000, 80}, {0, 300})->GetSceneObject();
    TemplateBlocks::Caption(s->errorLabel, "errorText", {1000, 80}, 30)
        ->SetText(LocalizeHelper::Get("Clubs/Ranking not available"));
    s->errorLabel->SetActive(false);
    // Both lists get the same size and position, so they cover each other unless one is inactive.
    auto list = [slideObject](const char* name) {
        return &TemplateBlocks::Child(slideObject, name, {1040, 1380}, {0, -40})->GetSceneObject();
    };
    auto* strength = list("clubStrengthScroller");
    s->clubStrengthScrollerController = strength->AddComponent<ClubManagerRanksScrollerController>();
    s->clubStrengthScrollerController->scroller = strength->AddComponent<platform::RecyclingListView>();
    auto* reputation = list("managerReputationScroller");
    // The list component sits on the same object as its controller, so Activate hides both at once
    // by switching that object.
    s->reputationScrollerController = reputation->AddComponent<ManagerReputationScrollerController>();
    s->reputationScrollerController->managerReputationScroller =
        reputation->AddComponent<platform::RecyclingListView>();
    page->AddComponent<ClubManagerRanking_Page>()->pageState = PageState::CLUB_MANAGER_RANKING;
    page->SetActive(true);
    return page;
}

// Hands Build to the resource registry under the page's path; nothing is built at this point.
void ClubManagerRanking_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
