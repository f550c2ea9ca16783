/*
 * Edits the login address and saves it on the server. SetData puts the saved address in the field
 * and remembers it, so that SubmitData can tell an edit from an untouched field. The confirm
 * button and the Return key share SubmitData, and its reply goes to OnDataSuccess, which tells the
 * opener about an accepted change and closes the modal.
 */
#include "home/settings/SettingsEmail_Modal.h"

#include "home/settings/SettingsTemplates.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "SettingsEmail_Modal", {900, 620});
    auto* modal = object->AddComponent<SettingsEmail_Modal>();
    modal->modalType = ModalType::SETTINGS_EMAIL;
    modal->header = TemplateBlocks::Caption(object, "header", {800, 90}, 42, {0, 220});
    modal->inputField = SettingsTemplates::TextField(object, "inputField", {760, 110}, {0, 40});
    modal->buttonConfirm = SettingsTemplates::Button(object, "buttonConfirm", {380, 120}, {200, -190});
    // Activation comes last, after the pointers that OnEnable and SetData use have been filled in.
    modal->buttonCancel = SettingsTemplates::Button(object, "buttonCancel", {380, 120}, {-200, -190});
    object->SetActive(true);
    return object;
}

} // namespace

void SettingsEmail_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

void SettingsEmail_Modal::OnEnable() {
    // The modal owns its buttons, which own these callbacks.
    if (buttonConfirm)
        buttonConfirm->Setup(LocalizeHelper::Get("Misc/Buttons/Confirm"), [this] { SubmitData(); });
    SettingsTemplates::CloseButton(buttonCancel, "Misc/Buttons/Cancel");
}

void SettingsEmail_Modal::SetData(const std::string& savedEmail) {
    if (header)
        header->SetText(LocalizeHelper::Get("Users/Settings/Edit"));
    if (buttonConfirm)
        buttonConfirm->Setup(LocalizeHelper::Get("Misc/Buttons/Confirm"), [this] { SubmitData(); });
    // This must be the same text the field starts with. If the two differed, confirming without an
    // edit would send a request.
    previousEmailInput = savedEmail;
    if (inputField) {
        inputField->SetText(savedEmail);
        inputField->ActivateInputField();
    }
}

void SettingsEmail_Modal::SubmitData() {
    const std::string text = inputField ? inputField->GetText() : std::string();
    // An exact comparison, with no trimming or check of the address's form. Unlike the name modal,
    // which treats blanks as empty, a field holding a single space is sent.
    if (text == previousEmailInput || text.empty()) {
        SettingsTemplates::HideModal();
        return;
    }
    PageManager::ShowLoadingOverlay();
    APICallManager::Instance().Post(
        {{"email", text}}, SET_EMAIL_CALL,
        {WeakThis<SettingsEmail_Modal>(), [this](const platform::Json& reply) { OnDataSuccess(reply); }},
        nullptr);
}

// OnEmailChanged carries no address, so a listener has to get the new one elsewhere. It runs
// before the overlay and the modal are taken away. After an error reply it is skipped, but both
// are still closed.
void SettingsEmail_Modal::OnDataSuccess(const platform::Json& reply) {
    if (!JsonRead::Present(reply, "error") && OnEmailChanged)
        OnEmailChanged();
    PageManager::HideLoadingOverlay();
    SettingsTemplates::HideModal();
}

void SettingsEmail_Modal::Update() {
    if (platform::Input::GetKeyDown(platform::Key::Return))
        SubmitData();
}

} // namespace Quorvela
