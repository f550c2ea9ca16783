/*
 * Shows the flag list and saves the flag that was tapped. Build links the modal, the list view and
 * the list's controller; Set has the controller fill the list. A tapped flag comes back through
 * SetNationality, which posts the country code, and OnDataSuccess then copies that code into the
 * local club and closes the modal.
 */
#include "home/settings/SettingsChangeNationality_Modal.h"

#include "home/settings/SettingsNationalityScrollerController.h"
#include "home/settings/SettingsTemplates.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "SettingsChangenationality_Modal", {1000, 1500});
    auto* modal = object->AddComponent<SettingsChangeNationality_Modal>();
    modal->modalType = ModalType::SETTINGS_CHANGENATIONALITY;
    modal->header = TemplateBlocks::Caption(object, "header", {900, 100}, 44, {0, 660});
    auto* list = &TemplateBlocks::Child(object, "myReportScroller", {920, 1280}, {0, -60})->GetSceneObject();
    auto* listView = list->AddComponent<platform::RecyclingListView>();
    // The controller sits on the same object as the list view it feeds. It also needs the modal,
    // because it passes that pointer to each row it hands out, and a row without it ignores taps.
    modal->scrollerController = list->AddComponent<SettingsNationalityScrollerController>();
    modal->scrollerController->myReportScroller = listView;
    modal->scrollerController->modalParent = modal;
    object->SetActive(true);
    return object;
}

} // namespace

void SettingsChangeNationality_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

void SettingsChangeNationality_Modal::Set() {
    if (scrollerController)
        scrollerController->FillFlagList();
}

void SettingsChangeNationality_Modal::SetNationality(const std::string& countryID) {
    PageManager::ShowLoadingOverlay();
    // Kept because the reply handler takes the country from here and not from the reply.
    newCountryId = countryID;
    APICallManager::Instance().Post({{"country", countryID}}, SET_COUNTRY_CALL,
                                    {WeakThis<SettingsChangeNationality_Modal>(),
                                     [this](const platform::Json& reply) { OnDataSuccess(reply); }},
                                    nullptr);
}

void SettingsChangeNationality_Modal::OnDataSuccess(const platform::Json& reply) {
    if (!JsonRead::Present(reply, "error")) {
        // Without a club only this assignment is skipped; the sound and the callback still follow.
        // The club is updated before OnNationalityChange, so a listener can read the new country
        // from it.
        if (auto club = DataManager::Instance().Club())
            club->ManagerCountry = newCountryId;
        if (auto* sound = SoundManager::Instance())
            sound->soundConfig.generalChangesMadeSaved.Play();
        if (OnNationalityChange)
            OnNationalityChange();
    }
    PageManager::HideLoadingOverlay();
    SettingsTemplates::HideModal();
}

} // namespace Quorvela
