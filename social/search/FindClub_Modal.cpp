/*
 * Runs the club search from text field to club page. Search resets the notice and the list, then
 * DoSearch posts the text under a loading overlay. OnSuccess reads the clubs from the reply and
 * either fills the list through UpdateClubsList or shows the notice that none were found. A tapped
 * row comes back through CellPressed, which opens the club's page and closes the modal.
 */
#include "social/search/FindClub_Modal.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "social/search/FindClubScrollerController.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::Json;

void FindClub_Modal::RegisterTemplate() {
    // Registers a builder under the PREFAB name; the widgets are created when the builder is
    // called, not here.
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "FindClub_Modal", {960, 1400});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {960, 1400}, ShapeSprites::RoundedRect(960, 1400, 40),
                                {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<FindClub_Modal>();
        modal->modalType = ModalType::FIND_CLUB;
        auto* field = &TemplateBlocks::Child(object, "searchField", {600, 90}, {-150, 600})->GetSceneObject();
        TemplateBlocks::Picture(field, "background", {600, 90}, ShapeSprites::RoundedRect(600, 90, 20));
        modal->searchField = field->AddComponent<platform::InputField>();
        auto* text = TemplateBlocks::Caption(field, "text", {560, 70}, 30);
        text->SetColor({0.1f, 0.1f, 0.1f, 1});
        // The input field needs a separate text component to draw what is typed, so the caption is
        // made first and then attached.
        modal->searchField->SetTextComponent(text);
        modal->searchButton = TemplateBlocks::Child(object, "searchButton", {260, 90}, {300, 600})
                                  ->GetSceneObject()
                                  .AddComponent<PPMainButton>();
        auto* list = TemplateBlocks::Child(object, "scrollerToFill", {900, 1100}, {0, -60});
        auto* listView = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
        listView->SetSpacing(6);
        modal->scrollerToFill = list->GetSceneObject().AddComponent<FindClubScrollerController>();
        // The controller and the list view sit on the same object but do not find each other;
        // without this link FillClubs returns at once.
        modal->scrollerToFill->scroller = listView;
        auto* notice = TemplateBlocks::Caption(object, "noCLubFound", {800, 80}, 30, {0, 300});
        notice->SetText(LocalizeHelper::Get("Clubs/No clubs found"));
        modal->noCLubFound = &notice->GetSceneObject();
        // Hidden until a search ends with an empty list.
        modal->noCLubFound->SetActive(false);
        object->SetActive(true);
        return object;
    });
}

void FindClub_Modal::OnEnable() {
    // The modal owns its button and list, which own the callbacks.
    if (searchButton)
        searchButton->Setup(LocalizeHelper::Get("Players/Transfer/Search"), [this] { Search(); });
    if (scrollerToFill)
        scrollerToFill->OnCellClick = [this](const std::string& clubId) { CellPressed(clubId); };
}

void FindClub_Modal::Search() {
    if (noCLubFound)
        noCLubFound->SetActive(false);
    // The text is taken over as typed, without trimming or a minimum length. A missing field gives
    // an empty text, and the search is still sent.
    _searchString = searchField ? searchField->GetText() : std::string();
    // FillClubs appends, so the previous result has to go before the new reply arrives.
    if (scrollerToFill)
        scrollerToFill->ClearList();
    DoSearch();
}

// Uses the text saved by Search and does not read the field itself, so a direct call sends
// whatever _searchString holds. OnSuccess empties it once a reply contains clubs.
void FindClub_Modal::DoSearch() {
    PageManager::ShowLoadingOverlay();
    APICallManager::Instance().Post(
        platform::HttpFields{{"q", _searchString}}, SEARCH_CALL,
        APICallManager::SuccessCallback(WeakThis<FindClub_Modal>(),
                                        [this](const Json& reply) { OnSuccess(reply); }),
        nullptr);
}

void FindClub_Modal::OnSuccess(const Json& reply) {
    // A reply without a "data" object or without "clubs" changes neither list nor notice; only the
    // overlay is taken down.
    const Json* data = JsonRead::Present(reply, "data");
    const Json* clubs = data && data->is_object() ? JsonRead::Present(*data, "clubs") : nullptr;
    if (clubs) {
        _searchString.clear();
        // Clubs that cannot be read count as an empty result: the failure is logged, the list is
        // cleared, and the player sees the notice.
        try {
            _clublist = Club::ClubsFromToken(*clubs);
        } catch (const std::exception& failure) {
            platform::Log::Error(std::string("the clubs found could not be read: ") + failure.what());
            _clublist.clear();
        }
        if (!_clublist.empty())
            UpdateClubsList();
        else if (noCLubFound)
            noCLubFound->SetActive(true);
    }
    // Outside the branch, so that the overlay from DoSearch also goes when the reply held no
    // clubs.
    PageManager::HideLoadingOverlay();
}

void FindClub_Modal::UpdateClubsList() {
    if (scrollerToFill)
        scrollerToFill->FillClubs(_clublist);
}

// The id is the row's identifier, the club's ID as text, and is passed on as the page's "club_id"
// option.
void FindClub_Modal::CellPressed(const std::string& clubId) {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", clubId), true, 0);
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

} // namespace Quorvela
