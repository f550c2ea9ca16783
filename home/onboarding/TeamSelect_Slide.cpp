/*
 * Runs the franchise choice from page enable to the next page. Enabling wires the controls and
 * then loads data, from the server or, after a time-out, from the built-in file; both sources end
 * in OnDataLoaded, which fills the franchise lists and builds the filtered, sorted list that the
 * carousel walks through. Each filter change or reset rebuilds that list from the start, while the
 * arrows and swipes just move an index within it. Selecting sends the shown franchise either to
 * club creation, followed by the naming modal, or to a franchise change. The static time-out flag
 * outlives the page reload and decides which source, filters and buttons apply.
 */
#include "home/onboarding/TeamSelect_Slide.h"

#include "home/settings/SettingsChangeName_Modal.h"
#include "home/settings/TeamSelectFilterExpertise_Modal.h"
#include "home/settings/TeamSelectFilterRegion_Modal.h"

#include "client/startup/LoginManager.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/config/ClubLogoConfig.h"
#include "core/config/FlagConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/Franchise.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "shop/store/ShopManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/LoadingSpinner.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

using platform::Json;

// The two enums number the regions differently, so a cast can't replace this switch: NEU is 7 in
// the filter but 3 in the record, where 7 means ASIA_AFRICA. The result 0 stands for "no
// particular region", and SetupFranchiseList then skips its region test.
int TeamSelect_Slide::FranchiseRegionOf(FilterTypeRegion type) {
    switch (type) {
    case FilterTypeRegion::UTK:
        return 1; // UNITED_KINGDOM
    case FilterTypeRegion::SEU:
        return 2; // SOUTHERN_EUROPE
    case FilterTypeRegion::NEU:
        return 3; // NORTHERN_EUROPE
    case FilterTypeRegion::EEU:
        return 4; // EASTERN_EUROPE
    case FilterTypeRegion::CEU:
        return 5; // CENTRAL_EUROPE
    case FilterTypeRegion::AME:
        return 6; // AMERICAS
    case FilterTypeRegion::AAA:
        return 7; // ASIA_AFRICA
    case FilterTypeRegion::ROW:
        return 8; // REST_OF_WORLD
    default:
        return 0;
    }
}

// Same idea as the region mapping: FINANCES is 2 in the filter but 3 in the record, where 2 is
// what SALES maps to. A new filter value needs its own case here, or it falls to 0 and its label
// comes out empty.
int TeamSelect_Slide::FranchiseExpertiseOf(FilterTypeExpertise type) {
    switch (type) {
    case FilterTypeExpertise::FINANCES:
        return 3;
    case FilterTypeExpertise::CONSTRUCTION:
        return 8;
    case FilterTypeExpertise::DNA:
        return 1;
    case FilterTypeExpertise::PROTECTION:
        return 9;
    case FilterTypeExpertise::RECHARGING:
        return 4;
    case FilterTypeExpertise::ENDURANCE:
        return 6;
    case FilterTypeExpertise::SALES:
        return 2;
    case FilterTypeExpertise::BRUTALITY:
        return 10;
    case FilterTypeExpertise::OVERCLOCKING:
        return 5;
    case FilterTypeExpertise::AI:
        return 7;
    default:
        return 0;
    }
}

// ANY and SUGGESTED have texts of their own and must be handled before the mapping, which turns
// both into 0 and would give them an empty label.
std::string TeamSelect_Slide::GetTranslatedRegionType(FilterTypeRegion type) {
    if (type == FilterTypeRegion::ANY)
        return LocalizeHelper::Get("Clubs/Any");
    if (type == FilterTypeRegion::SUGGESTED)
        return LocalizeHelper::Get("Misc/Suggested");
    const int region = FranchiseRegionOf(type);
    return region == 0 ? std::string() : LocalizeHelper::FranchiseRegion(region);
}

std::string TeamSelect_Slide::GetTranslatedExpertiseType(FilterTypeExpertise type) {
    if (type == FilterTypeExpertise::ANY)
        return LocalizeHelper::Get("Clubs/Any");
    const int expertise = FranchiseExpertiseOf(type);
    return expertise == 0 ? std::string() : LocalizeHelper::FranchiseExpertiseTitle(expertise);
}

} // namespace Quorvela

namespace Quorvela {
namespace {

// Null when there is no page manager or when its spinner is of another type, so callers test the
// result before hooking the time-out.
LoadingSpinner* Spinner() {
    auto* pages = PageManager::Instance();
    return pages ? dynamic_cast<LoadingSpinner*>(pages->loadingSpinner) : nullptr;
}

void SetLocalX(platform::SceneObject* object, float x) {
    auto p = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition({x, p.y, p.z});
}

// Fades and input switch together, so a view at alpha 0 doesn't go on taking touches meant for the
// view shown in its place. The object itself stays active.
void ShowView(platform::FadeGroup* view, bool shown) {
    if (!view)
        return;
    view->SetAlpha(shown ? 1.f : 0.f);
    view->SetBlocksInput(shown);
    view->SetInteractable(shown);
}

} // namespace

// Inverse of FranchiseRegionOf, found by trying the eight real regions: 3 gives NEU, 5 gives CEU.
// ANY, SUGGESTED and NONE are left out because they all map to 0, so 0 matches nothing and ends as
// NONE. A region added to the switch must be added to this list too.
TeamSelect_Slide::FilterTypeRegion
TeamSelect_Slide::ConvertRegionTypeToRegionFilterType(int franchiseRegion) {
    for (auto filter :
         {FilterTypeRegion::UTK, FilterTypeRegion::SEU, FilterTypeRegion::CEU, FilterTypeRegion::EEU,
          FilterTypeRegion::NEU, FilterTypeRegion::AME, FilterTypeRegion::AAA, FilterTypeRegion::ROW})
        if (FranchiseRegionOf(filter) == franchiseRegion)
            return filter;
    return FilterTypeRegion::NONE;
}

// Order matters: the time-out is hooked before loading starts, newClub is known before the first
// list is chosen, and SetupPageElements runs before LoadData. Built-in data is read within
// LoadData itself, so setting up afterwards would hide the list it had just shown.
void TeamSelect_Slide::OnEnable() {
    Slide::OnEnable();
    // The list loads from this enable, not from page data.
    UnsubscribePageUpdate();
    reloading_ = false;
    leaving_ = false;
    if (auto* spinner = Spinner())
        spinner->OnTimeOut = [self = WeakThis<TeamSelect_Slide>()] {
            // The flag is static and set before the reload, because the next enable reads it to
            // choose the built-in data. It is set even if this slide is already gone; reloading_
            // then tells a living slide's OnDisable not to clear it.
            hasBeenReloadedAfterTimeout = true;
            if (auto* slide = self.Get())
                slide->reloading_ = true;
            if (auto* pages = PageManager::Instance())
                pages->ReloadPage();
        };
    // A club id of 0 means the user has no club yet. This one value picks the first list
    // (suggested or all), the visibility of the "change later" text, and whether selecting creates
    // a club or changes the franchise.
    newClub = DataManager::Instance().CLUBID() == 0;
    introFlowActive = newClub;
    if (changeClubLaterObj) {
        changeClubLaterObj->GetSceneObject().SetActive(newClub);
        changeClubLaterObj->SetColor({1, 0.92941177f, 0.8901961f, 1});
    }
    SetupPageElements();
    LoadData();
}

// The spinner belongs to the page manager and is shared, so the hook is removed here; otherwise a
// later time-out on another page would switch on the built-in mode and reload that page.
void TeamSelect_Slide::OnDisable() {
    if (auto* spinner = Spinner())
        spinner->OnTimeOut = nullptr;
    // Leaving the page ends the built-in mode, so that a later visit asks the server again; only the
    // time-out's own reload keeps it.
    if (!reloading_)
        hasBeenReloadedAfterTimeout = false;
    Slide::OnDisable();
}

// Both views start hidden and stay so until SetupFranchiseList shows one of them, so an empty-list
// message doesn't appear while data is still loading.
void TeamSelect_Slide::SetupPageElements() {
    ShowView(franchiseViewer, false);
    ShowView(emptyView, false);
    if (buttonSelect)
        buttonSelect->Setup(LocalizeHelper::Get("Misc/Buttons/Select"), [this] {
            SelectTeamAndCreateClub();
            HideArrow();
        });
    // Built-in mode offers no filtering: the filter buttons are hidden and left without handlers,
    // and both reset buttons do nothing. The lambdas keep the value from this setup, which holds
    // until the page is enabled again.
    const bool builtIn = hasBeenReloadedAfterTimeout;
    for (auto* filter : {buttonFilterRegion, buttonFilterExpertise})
        if (filter)
            filter->GetSceneObject().SetActive(!builtIn);
    if (buttonReset)
        buttonReset->Setup(LocalizeHelper::Get("Misc/Buttons/Reset"), [this, builtIn] {
            if (!builtIn)
                ResetFilters();
        });
    if (buttonResetEmpty)
        buttonResetEmpty->Setup(LocalizeHelper::Get("Misc/Reset filters"), [this, builtIn] {
            if (!builtIn)
                ResetFilters();
        });
    if (!builtIn) {
        if (buttonFilterRegion)
            buttonFilterRegion->Setup("", [this] { OpenRegionFilter(); });
        if (buttonFilterExpertise)
            buttonFilterExpertise->Setup("", [this] { OpenExpertiseFilter(); });
    }
    if (buttonNext)
        buttonNext->Setup(">", [this] { CarousselController(CarousselDirection::RIGHT); });
    if (buttonPrevious)
        buttonPrevious->Setup("<", [this] { CarousselController(CarousselDirection::LEFT); });
    if (customSwipe) {
        // A drag to the left brings the next franchise.
        customSwipe->OnSwipeLeft +=
            platform::OwnedCallback<>(WeakThis(), [this] { CarousselController(CarousselDirection::RIGHT); });
        customSwipe->OnSwipeRight +=
            platform::OwnedCallback<>(WeakThis(), [this] { CarousselController(CarousselDirection::LEFT); });
    }
    if (labelExpertsIn)
        labelExpertsIn->SetText(LocalizeHelper::Get("Clubs/Experts in:"));
    if (labelNoClubs)
        labelNoClubs->SetText(LocalizeHelper::Get("Clubs/No clubs found"));
}

// Goes through the full list rebuild, so labels, arrows and the shown franchise all return to
// their first state, at index 0.
void TeamSelect_Slide::ResetFilters() {
    SetupFranchiseList(newClub ? FilterTypeRegion::SUGGESTED : FilterTypeRegion::ANY,
                       FilterTypeExpertise::ANY, 0);
    HideArrow();
}

// The overlay goes up before either source is read. OnDataLoaded takes it down for both; the
// built-in branch must do so itself when the file can't be used, since it then returns early with
// both views still hidden.
void TeamSelect_Slide::LoadData() {
    PageManager::ShowLoadingOverlay();
    if (hasBeenReloadedAfterTimeout) {
        const auto data = platform::Resources::LoadJson(HARD_CODED_DATA);
        if (!data || !data->is_object()) {
            DebugLog::LogError("Built-in franchise data missing or damaged");
            PageManager::HideLoadingOverlay();
            return;
        }
        OnDataLoaded(*data);
        return;
    }
    APICallManager::Instance().Post(
        {{"interview", DataManager::Instance().InterviewAnswers()}}, "public/get-team-select",
        APICallManager::SuccessCallback(WeakThis<TeamSelect_Slide>(),
                                        [this](const Json& reply) { OnDataLoaded(reply); }),
        nullptr);
}

// The server reply and the built-in file share one shape, "data" holding "team_select". With an
// error or no data the list is not rebuilt and the views keep their state, but the overlay is
// still removed and the staff message below can still appear.
void TeamSelect_Slide::OnDataLoaded(const Json& reply) {
    const Json* data = JsonRead::Member(reply, "data");
    if (data && JsonRead::Has(reply, "data") && !JsonRead::Has(reply, "error")) {
        if (const Json* teamSelect = JsonRead::Member(*data, "team_select");
            teamSelect && JsonRead::Has(*data, "team_select") && teamSelect->is_object()) {
            ReadTeamSelect(*teamSelect);
        }
        SetupFranchiseList(newClub ? FilterTypeRegion::SUGGESTED : FilterTypeRegion::ANY,
                           FilterTypeExpertise::ANY, 0);
    }
    PageManager::HideLoadingOverlay();
    // The thank-you message needs exactly three interview answers and a tutorial step that is
    // still open. The title is replaced after ShowStaff, which is called with a staff type and not
    // with a title.
    if (TutorialManager::IsNotComplete(TutorialState::TEAM_SELECT_TEAM_SELECTED) &&
        DataManager::Instance().InterviewAnswers().size() == 3)
        if (auto* feedback = FeedbackModal::Instance()) {
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Thanks"),
                                LocalizeHelper::Get("Game/TUT/staffresponsedone2"),
                                StaffType::ROBOT_CONSTRUCTOR, false);
            feedback->UpdateStaffTitleLabel(LocalizeHelper::Get("Game/QuorCorp Agent"));
        }
}

// The franchises must be read first, because the suggested entries are ids looked up among them.
void TeamSelect_Slide::ReadTeamSelect(const Json& teamSelect) {
    // Static because the helper returns a reference: a missing key or a value that isn't an array
    // reads as this empty list, so the loops below need no checks.
    static const Json kNone = Json::array();
    auto list = [&](const char* key) -> const Json& {
        const Json* member = JsonRead::Member(teamSelect, key);
        return member && member->is_array() ? *member : kNone;
    };
    try {
        allFranchises = Franchise::FranchisesFromToken(list("franchises"));
    } catch (const std::exception& e) {
        // A failed parse leaves no franchises instead of those of an earlier load. The suggested
        // ids then find nothing either, and the page shows its empty view.
        DebugLog::LogError(std::string("Franchise list unreadable: ") + e.what());
        allFranchises.clear();
    }
    suggestedFranchises.clear();
    // Suggested entries share the objects of the full list. Ids that aren't integers, or that
    // aren't in the full list, are dropped without a log entry.
    for (const auto& id : list("suggested")) {
        if (!id.is_number_integer())
            continue;
        const auto wanted = id.get<std::int64_t>();
        const auto found = std::find_if(allFranchises.begin(), allFranchises.end(),
                                        [wanted](const auto& f) { return f->ID == wanted; });
        if (found != allFranchises.end())
            suggestedFranchises.push_back(*found);
    }
    regionFilterSortList.clear();
    // Entries that aren't strings become region 0 and so NONE; they are kept, so this list has as
    // many entries as the reply's.
    for (const auto& code : list("region_sort"))
        regionFilterSortList.push_back(ConvertRegionTypeToRegionFilterType(
            code.is_string() ? static_cast<int>(Franchise::GetRegionType(code.get<std::string>())) : 0));
}

// Single place where the shown list is built. It stores the filters, updates their labels, then
// filters, removes duplicates, sorts and shows the result.
void TeamSelect_Slide::SetupFranchiseList(FilterTypeRegion region, FilterTypeExpertise expertise,
                                          int startIndex) {
    // A real expertise is searched among all franchises, not just the suggested ones. A new club
    // that starts on SUGGESTED and picks FINANCES gets region ANY, and the region label says so; a
    // region such as UTK is kept. Picking SUGGESTED while an expertise is set also becomes ANY.
    if (static_cast<int>(expertise) > static_cast<int>(FilterTypeExpertise::ANY) &&
        (region == FilterTypeRegion::NONE || region == FilterTypeRegion::SUGGESTED))
        region = FilterTypeRegion::ANY;
    CurrentFilterRegion = region;
    CurrentFilterExpertise = expertise;
    CurrentFranchiseListIndex = startIndex;
    // Built-in mode shows the whole list whatever was asked for. Locals and fields are both
    // overwritten, since the labels and the filtering below use the locals.
    if (hasBeenReloadedAfterTimeout) {
        CurrentFilterRegion = region = FilterTypeRegion::ANY;
        CurrentFilterExpertise = expertise = FilterTypeExpertise::ANY;
    }
    if (buttonFilterRegion)
        buttonFilterRegion->UpdateLabel(LocalizeHelper::Get("Clubs/Region") + " - " +
                                        GetTranslatedRegionType(region));
    if (buttonFilterExpertise)
        buttonFilterExpertise->UpdateLabel(LocalizeHelper::Get("Clubs/Expertise") + " - " +
                                           GetTranslatedExpertiseType(expertise));

    const auto& source = region == FilterTypeRegion::SUGGESTED ? suggestedFranchises : allFranchises;
    // For ANY and SUGGESTED this is 0, which turns the region test off. The expertise test is
    // turned off by ANY itself, not by 0.
    const int modelRegion = FranchiseRegionOf(region);
    const int modelExpertise = FranchiseExpertiseOf(expertise);
    CurrentFranchiseList.clear();
    for (const auto& franchise : source) {
        if (!franchise)
            continue;
        if (modelRegion != 0 && static_cast<int>(franchise->Region) != modelRegion)
            continue;
        if (expertise != FilterTypeExpertise::ANY &&
            std::none_of(
                franchise->Expertises.begin(), franchise->Expertises.end(),
                [modelExpertise](const auto& e) { return static_cast<int>(e.type) == modelExpertise; }))
            continue;
        // The first entry with a given id wins. The same franchise listed twice would otherwise
        // take two steps of the carousel.
        if (std::any_of(CurrentFranchiseList.begin(), CurrentFranchiseList.end(),
                        [&](const auto& listed) { return listed->ID == franchise->ID; }))
            continue;
        CurrentFranchiseList.push_back(franchise);
    }
    // Franchises with equal names keep the order of the source list, so the same data gives the
    // same carousel order.
    std::stable_sort(CurrentFranchiseList.begin(), CurrentFranchiseList.end(),
                     [](const auto& a, const auto& b) { return a->Name < b->Name; });

    const bool several = CurrentFranchiseList.size() > 1;
    for (auto* arrow : {buttonNext, buttonPrevious})
        if (arrow)
            arrow->GetSceneObject().SetActive(several);
    const bool any = !CurrentFranchiseList.empty();
    ShowView(franchiseViewer, any);
    ShowView(emptyView, !any);
    // The clamp needs a list with at least one entry, as its upper bound would otherwise be -1,
    // below the lower one. With three franchises a start index of 5 becomes 2.
    if (any) {
        CurrentFranchiseListIndex =
            std::clamp(startIndex, 0, static_cast<int>(CurrentFranchiseList.size()) - 1);
        UpdateFranchiseInfo(*CurrentFranchiseList[CurrentFranchiseListIndex], CarousselDirection::LEFT);
    }
}

// With an empty list the index may still be 0, so it is checked against the size; 0 >= 0 gives
// null, and selecting then does nothing.
std::shared_ptr<Franchise> TeamSelect_Slide::ShownFranchise() const {
    if (CurrentFranchiseListIndex < 0 ||
        CurrentFranchiseListIndex >= static_cast<int>(CurrentFranchiseList.size()))
        return nullptr;
    return CurrentFranchiseList[CurrentFranchiseListIndex];
}

// Direction affects just the logo's entry: RIGHT starts it 30 to the right, LEFT 30 to the left,
// and it glides to 0 while fading in. A list of one is shown without movement.
void TeamSelect_Slide::UpdateFranchiseInfo(const Franchise& franchise, CarousselDirection direction) {
    if (CurrentFranchiseList.size() > 1 && logoFadeHolder) {
        auto* holder = &logoFadeHolder->GetSceneObject();
        // Quick steps can arrive before the last 0.2 second move has ended; the old move is
        // cancelled so that it doesn't compete with the new start position.
        platform::Tweens::CancelAll(holder);
        SetLocalX(holder, direction == CarousselDirection::RIGHT ? 30.f : -30.f);
        platform::Tweens::MoveLocalX(holder, 0, 0.2f)
            .SetOwner(platform::Weak<void>(WeakThis<TeamSelect_Slide>()));
        logoFadeHolder->SetAlpha(0);
        FadeTween::To(logoFadeHolder, 1, 0.3f).SetOwner(platform::Weak<void>(WeakThis<TeamSelect_Slide>()));
    }
    if (imageLogo)
        imageLogo->SetSprite(ClubLogoConfig::Instance().GetClubLogoSprite(
            static_cast<long long>(franchise.ID), franchise.Name));
    if (imageFlag)
        imageFlag->SetSprite(FlagConfig::Instance().GetFlagSprite(franchise.Country));
    // The text is set before its width is read, as the flag's place depends on the new name.
    // Header and flag both shift left by half a flag: for a width of 200 the header sits at -24
    // and the flag at 100 + 10 - 24 = 86.
    if (labelHeader) {
        labelHeader->SetText(franchise.Name);
        SetLocalX(&labelHeader->GetSceneObject(), -FLAG_WIDTH_HALF);
        if (flagHolder)
            SetLocalX(flagHolder, labelHeader->RenderedWidth() / 2 + FLAG_OFFSET - FLAG_WIDTH_HALF);
    }
    for (std::size_t i = 0; i < franchise.Expertises.size(); ++i) {
        const auto& expertise = franchise.Expertises[i];
        const int type = static_cast<int>(expertise.type);
        if (expertiseSquares[i])
            expertiseSquares[i]->Setup(static_cast<float>(expertise.value), 4, ColorPresets::BLACK,
                                       ColorPresets::YELLOW);
        if (expertiseLabels[i])
            expertiseLabels[i]->SetText("<size=26>" + LocalizeHelper::FranchiseExpertiseTitle(type) +
                                        "</size> - " + LocalizeHelper::FranchiseExpertiseDescription(type));
    }
}

// Shared by the arrow buttons and the swipes. The arrows are hidden for a single franchise but a
// swipe still gets here, and the index then stays 0.
void TeamSelect_Slide::CarousselController(CarousselDirection direction) {
    if (CurrentFranchiseList.empty())
        return;
    HideArrow();
    const int size = static_cast<int>(CurrentFranchiseList.size());
    // Wraps at both ends. With three franchises LEFT from 0 gives (0 + 3 - 1) % 3 = 2 and RIGHT
    // from 2 gives 0; adding the size first keeps the left step from going negative.
    CurrentFranchiseListIndex = direction == CarousselDirection::LEFT
                                    ? (CurrentFranchiseListIndex + size - 1) % size
                                    : (CurrentFranchiseListIndex + 1) % size;
    // Counts distinct positions reached by stepping; the franchise shown at the start isn't
    // counted until the user returns to it. With three franchises, going right visits 1, 2 and 0,
    // so the hint comes on the third step.
    if (!hasBeenReloadedAfterTimeout) {
        if (std::find(introFlowVisitedIndexes.begin(), introFlowVisitedIndexes.end(),
                      CurrentFranchiseListIndex) == introFlowVisitedIndexes.end())
            introFlowVisitedIndexes.push_back(CurrentFranchiseListIndex);
        if (introFlowActive && static_cast<int>(introFlowVisitedIndexes.size()) == size)
            ShowBrowsingHint();
    }
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.teamSelectCaroussel.Play();
    UpdateFranchiseInfo(*CurrentFranchiseList[CurrentFranchiseListIndex], direction);
}

// The flag is cleared first, so the hint comes at most once per enable, even when there is no
// feedback modal to show it. The arrow waits for the message to close.
void TeamSelect_Slide::ShowBrowsingHint() {
    introFlowActive = false;
    auto* feedback = FeedbackModal::Instance();
    if (!feedback)
        return;
    feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                        LocalizeHelper::Get("Staff/Staff_modals/moreclubsavailable"),
                        StaffType::CLUB_PRESIDENT, true);
    feedback->OnHide = platform::OwnedCallback<>(WeakThis(), [this] {
        // Beside the franchise's logo, which a swipe or the arrows change, wherever the layout puts it.
        if (logoFadeHolder)
            EffectTutorialArrow::ShowAt(effectArrow, &logoFadeHolder->GetSceneObject(), 45);
    });
}

void TeamSelect_Slide::HideArrow() {
    if (auto* arrow = effectArrow.Get())
        arrow->Hide();
}

// Opening a filter shows that the user has found the other clubs, so the browsing hint is switched
// off for this visit.
void TeamSelect_Slide::OpenRegionFilter() {
    introFlowActive = false;
    HideArrow();
    auto* modals = ModalManager::Instance();
    auto* modal = modals ? dynamic_cast<TeamSelectFilterRegion_Modal*>(
                               modals->SetModal(ModalType::TEAM_SELECT_FILTER_REGION))
                         : nullptr;
    if (!modal)
        return;
    modal->Setup(regionFilterSortList);
    modal->OnFilterClicked =
        platform::OwnedCallback<FilterTypeRegion>(WeakThis(), [this](FilterTypeRegion region) {
            // Changes one filter and keeps the other, starting again at the first franchise, since
            // the old index means nothing in the new list.
            SetupFranchiseList(region, CurrentFilterExpertise, 0);
        });
    modals->Show();
}

void TeamSelect_Slide::OpenExpertiseFilter() {
    introFlowActive = false;
    HideArrow();
    auto* modals = ModalManager::Instance();
    auto* modal = modals ? dynamic_cast<TeamSelectFilterExpertise_Modal*>(
                               modals->SetModal(ModalType::TEAM_SELECT_FILTER_EXPERTISE))
                         : nullptr;
    if (!modal)
        return;
    modal->OnFilterClicked =
        platform::OwnedCallback<FilterTypeExpertise>(WeakThis(), [this](FilterTypeExpertise expertise) {
            SetupFranchiseList(CurrentFilterRegion, expertise, 0);
        });
    modals->Show();
}

// A user with a club posts a franchise change and returns early; a user without one goes on to
// club creation. The overlay covers both requests and is taken down when either fails.
void TeamSelect_Slide::SelectTeamAndCreateClub() {
    const auto franchise = ShownFranchise();
    if (!franchise)
        return;
    PageManager::ShowLoadingOverlay();
    if (!newClub) {
        // A lost reply may hide a change the server made: log in again with the club it holds.
        APICallManager::Instance()
            .AfterLostReply(
                {WeakThis<TeamSelect_Slide>(), [] { LoginManager::Instance().ConnectToServersClub(); }})
            .Post({{"franchise_id", std::to_string(franchise->ID)}}, "user/change-franchise",
                  APICallManager::SuccessCallback(WeakThis<TeamSelect_Slide>(),
                                                  [this](const Json& reply) { OnChangeFranchise(reply); }),
                  APICallManager::FailCallback(WeakThis<TeamSelect_Slide>(), [](const std::string&) {
                      PageManager::HideLoadingOverlay();
                  }));
        return;
    }
    LoginManager::Instance().CreateClub(
        static_cast<long>(franchise->ID), platform::OwnedCallback<bool>(WeakThis(), [this](bool created) {
            if (!created) {
                PageManager::HideLoadingOverlay();
                return;
            }
            auto* modals = ModalManager::Instance();
            auto* modal = modals ? dynamic_cast<SettingsChangeName_Modal*>(
                                       modals->SetModal(ModalType::SETTINGS_CHANGENAME))
                                 : nullptr;
            // The club already exists at this point, so a missing name modal skips the naming step
            // instead of stopping the flow.
            if (!modal) {
                GoToCelebration();
                return;
            }
            modal->Set(true);
            // Confirming the name and closing the modal both lead on, so the user can't get stuck
            // here by dismissing it. Both hooks are in place before the modal is shown.
            modal->OnNameChange = platform::OwnedCallback<>(WeakThis(), [this] { GoToCelebration(); });
            modals->OnHide = platform::OwnedCallback<>(WeakThis(), [this] { GoToCelebration(); });
            modals->Show();
            if (!ShopManager::Instance().IsInitialized())
                LoginManager::Instance().LoadShopProducts();
        }));
}

// The change counts as done only if the reply has no error and its data holds a true "success"; a
// missing field leaves the false default. Otherwise the user stays on this page with the overlay
// gone.
void TeamSelect_Slide::OnChangeFranchise(const Json& reply) {
    PageManager::HideLoadingOverlay();
    const Json* data = JsonRead::Member(reply, "data");
    bool success = false;
    if (JsonRead::Has(reply, "error") || !data || !JsonRead::Has(reply, "data") ||
        !JsonRead::Field(*data, "success", success) || !success)
        return;
    // The new club is stored before the hub page opens, so the hub finds it in DataManager. A
    // reply without "club" still goes to the hub.
    if (const Json* club = JsonRead::Member(*data, "club"); club && JsonRead::Has(*data, "club"))
        DataManager::Instance().SetClub(Club::ClubFromToken(*club));
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MANAGER_HUB, true);
}

void TeamSelect_Slide::GoToCelebration() {
    // Whichever of the name's confirmation and the modal's closing comes first goes on; the other is
    // unhooked.
    if (leaving_)
        return;
    leaving_ = true;
    // Cleared here as well as in OnDisable, because the choice is finished and a later visit
    // should ask the server again.
    hasBeenReloadedAfterTimeout = false;
    if (auto* modals = ModalManager::Instance()) {
        modals->OnHide = nullptr;
        if (auto* modal = dynamic_cast<SettingsChangeName_Modal*>(modals->CurrentModal()))
            modal->OnNameChange = nullptr;
    }
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::TEAM_SELECT_FISTBUMP, false);
}

} // namespace Quorvela
