/*
 * Lets the manager type a name or draw a random one, and saves it on the server. Set picks the
 * mode: a new club gets the shuffle button and a first random name, an existing manager gets the
 * current name to edit. The confirm button and the Return key both go through SubmitData, which
 * filters out names not worth sending and posts the rest. The reply ends in OnDataSuccess, where
 * the local user is updated only after the server has accepted the name.
 */
#include "home/settings/SettingsChangeName_Modal.h"

#include "home/settings/SettingsTemplates.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/User.h"
#include "session/DataManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "SettingsChangename_Modal", {900, 620});
    auto* modal = object->AddComponent<SettingsChangeName_Modal>();
    modal->modalType = ModalType::SETTINGS_CHANGENAME;
    modal->header = TemplateBlocks::Caption(object, "header", {800, 90}, 42, {0, 220});
    modal->inputField = SettingsTemplates::TextField(object, "inputField", {640, 110}, {-60, 40});
    modal->shuffleButton = SettingsTemplates::TapButton(object, "shuffleButton", {110, 110}, {330, 40});
    // Dark on the white button (the icon's own white left a blank square).
    IconTable::Show(
        TemplateBlocks::Picture(&modal->shuffleButton->GetSceneObject(), "icon", {72, 72}, nullptr), "random",
        {0.16f, 0.2f, 0.3f, 1});
    // The shuffle button starts hidden, and only Set(true) shows it and gives it an action.
    modal->shuffleButton->GetSceneObject().SetActive(false);
    modal->buttonConfirm = SettingsTemplates::Button(object, "buttonConfirm", {420, 120}, {0, -190});
    object->SetActive(true);
    return object;
}

// True when no character other than whitespace is found, so an empty string counts as blank too. "
// \t" is blank, " Al" is not.
bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

} // namespace

void SettingsChangeName_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

void SettingsChangeName_Modal::OnEnable() {
    // The modal owns its button, which owns this callback.
    if (buttonConfirm)
        buttonConfirm->Setup(LocalizeHelper::Get("Misc/Buttons/Confirm"), [this] { SubmitData(); });
}

// The new-club mode asks the server for a name at once, so the field is filled when that reply
// arrives and not by this call. The edit mode fills it straight away from the local user.
void SettingsChangeName_Modal::Set(bool teamSelectName) {
    if (teamSelectName) {
        if (header)
            header->SetText(LocalizeHelper::Get("Users/Select manager name"));
        if (shuffleButton) {
            shuffleButton->GetSceneObject().SetActive(true);
            shuffleButton->Setup("", [this] { ShuffleName(); });
        }
        ShuffleName();
    } else {
        if (header)
            header->SetText(LocalizeHelper::Get("Users/Settings/Edit name"));
        if (inputField)
            inputField->SetText(DataManager::Instance().User()->managerName);
    }
    if (inputField)
        inputField->SetSelectionColor({1, 1, 1, 1});
}

void SettingsChangeName_Modal::ShuffleName() {
    APICallManager::Instance().Post({{"country", DataManager::Instance().CLUBCOUNTRY()}}, RANDOM_NAME_CALL,
                                    {WeakThis<SettingsChangeName_Modal>(),
                                     [this](const platform::Json& reply) {
                                         // An error, or a reply without a "name" in its "data"
                                         // object, leaves the field as it was. A name that is
                                         // present but null empties it.
                                         if (JsonRead::Present(reply, "error"))
                                             return;
                                         const platform::Json* data = JsonRead::Present(reply, "data");
                                         if (!data || !data->is_object() || !data->contains("name"))
                                             return;
                                         const platform::Json& name = (*data)["name"];
                                         if (inputField)
                                             inputField->SetText(name.is_null() ? std::string()
                                                                                : JsonRead::TextOf(name));
                                     }},
                                    nullptr);
}

void SettingsChangeName_Modal::SubmitData() {
    const std::string text = inputField ? inputField->GetText() : std::string();
    // The comparison is exact and nothing is trimmed, so adding one space to the end of the
    // current name counts as a change and is sent with the space.
    if (text == DataManager::Instance().User()->managerName || Blank(text)) {
        SettingsTemplates::HideModal();
        return;
    }
    // The overlay goes up only once a request is really sent. OnDataSuccess takes it down again,
    // whether the reply holds an error or not.
    PageManager::ShowLoadingOverlay();
    APICallManager::Instance().Post(
        {{"manager_name", text}}, SET_NAME_CALL,
        {WeakThis<SettingsChangeName_Modal>(), [this](const platform::Json& reply) { OnDataSuccess(reply); }},
        nullptr);
}

void SettingsChangeName_Modal::OnDataSuccess(const platform::Json& reply) {
    if (!JsonRead::Present(reply, "error")) {
        // The local user gets the name before OnNameChange runs, so a listener that redraws from
        // the user already reads the new one.
        DataManager::Instance().User()->SetManagerName(inputField ? inputField->GetText() : std::string());
        if (OnNameChange)
            OnNameChange();
    }
    PageManager::HideLoadingOverlay();
    SettingsTemplates::HideModal();
}

// Takes the same path as the confirm button, so the checks for an unchanged or blank name hold for
// the key as well.
void SettingsChangeName_Modal::Update() {
    if (platform::Input::GetKeyDown(platform::Key::Return))
        SubmitData();
}

} // namespace Quorvela
