/*
 * Runs the confirmation dialog for quitting the app, skipping a match, and closing or restarting
 * an account. RegisterTemplate builds the prefab, and SetData fills in the texts and button
 * actions, which must happen before the dialog is shown. For the account kinds a press on confirm
 * posts callString, and OnDataSuccess then wipes the local data and sets clubClosed. From then on
 * the same button quits the app instead of posting again.
 */
#include "ui/confirm/Confirm_Modal.h"

#include "core/APICallManager.h"
#include "core/localization/LocalizeHelper.h"
#include "core/services/Vornic_FBModule.h"
#include "platform/engine/OwnedCallback.h"
#include "session/DataManager.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// A free function, so the cancel button's callback needs no pointer to the modal.
void HideModal() {
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

// Creates a 600 by 130 rectangle under the parent. The two outer holders sit 150 apart, at -100
// and -250, which leaves a gap of 20 between them.
platform::SceneObject* Holder(const std::string& name, platform::SceneObject* parent, float y) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition({0, y});
    rect->SetSizeDelta({600, 130});
    return &rect->GetSceneObject();
}

} // namespace

void Confirm_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = platform::RectTransform::Create("Confirm_Modal", parent);
        root->SetSizeDelta({800, 700});
        auto* object = &root->GetSceneObject();
        // The parts are wired before the behaviour wakes.
        object->SetActive(false);
        auto* modal = object->AddComponent<Confirm_Modal>();
        modal->modalType = ModalType::CONFIRM;
        auto* label = platform::RectTransform::Create("mainLabel", object);
        label->SetAnchoredPosition({0, 150});
        label->SetSizeDelta({700, 300});
        modal->mainLabel = label->GetSceneObject().AddComponent<platform::Text>();
        modal->confirrmHolderObj = Holder("confirrmHolderObj", object, -100);
        modal->confirmButton =
            Holder("confirmButton", modal->confirrmHolderObj, 0)->AddComponent<PPMainButton>();
        modal->cancelHolderObj = Holder("cancelHolderObj", object, -250);
        // The button is a child of its holder, so switching cancelHolderObj off later hides the
        // whole button.
        modal->cancelButton = Holder("cancelButton", modal->cancelHolderObj, 0)->AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

void Confirm_Modal::ShowQuitConfirmation() {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    // The data goes in before Show, so the dialog never appears with the texts of an earlier use.
    // If SetModal gives no Confirm_Modal, nothing is shown.
    if (auto* confirm = dynamic_cast<Confirm_Modal*>(modals->SetModal(ModalType::CONFIRM))) {
        confirm->SetData(ConfirmType::QUIT_APP);
        modals->Show();
    }
}

void Confirm_Modal::SetData(ConfirmType typeOfConfirm) {
    // Callbacks that use `this` are tied to this weak owner, because a button press may come after
    // the modal is gone. The quit and cancel callbacks capture nothing and need no owner.
    const auto owner = WeakThis<Confirm_Modal>();
    auto setLabel = [this](const char* term) {
        if (mainLabel)
            mainLabel->SetText(LocalizeHelper::Get(term));
    };
    // The action is a template parameter because callers pass both plain lambdas and owned
    // callbacks.
    auto setConfirm = [this](const char* term, auto action) {
        if (confirmButton)
            confirmButton->Setup(LocalizeHelper::Get(term), std::move(action));
    };
    switch (typeOfConfirm) {
    case ConfirmType::CLOSE_ACCOUNT:
    case ConfirmType::RESTART_ACCOUNT:
        // Both account kinds send the same call and differ only in their texts. The kind is kept
        // so that OnDataSuccess can choose the matching closing message once the reply arrives.
        confirmEnumUsed = typeOfConfirm;
        callString = DELETE_USER_CALL;
        setLabel(typeOfConfirm == ConfirmType::CLOSE_ACCOUNT ? "Users/confirm_closeaccount"
                                                             : "Users/confirm_restartaccount");
        setConfirm("Misc/Buttons/Okay", platform::OwnedCallback<>(owner, [this] { AccountAction(); }));
        // The flag belongs to the placed button, not to the PPMainButton that places it, and there
        // may be none; OnDataSuccess clears it again.
        if (auto* button = confirmButton ? confirmButton->PlacedPrefab() : nullptr)
            button->SetUseConfirm(true);
        break;
    case ConfirmType::QUIT_APP:
        setLabel("Game/quit_txt1");
        setConfirm("Game/Close app", [] { QuitApplication(); });
        break;
    case ConfirmType::END_MATCH:
        setLabel("Matches/confirm_skipmatch");
        setConfirm("Misc/Buttons/Confirm", platform::OwnedCallback<>(owner, [this] { EndMatchAction(); }));
        break;
    // Any other kind leaves the label and the confirm button as they were; only the cancel button
    // below is set up.
    default:
        break;
    }
    if (cancelButton)
        cancelButton->Setup(LocalizeHelper::Get("Misc/Buttons/Cancel"),
                            MainButtonColorPreset::ORANGE_IMPORTANT, [] { HideModal(); });
}

// Reads clubClosed at the moment of the press, so the button set up by SetData changes its meaning
// without a second Setup.
void Confirm_Modal::AccountAction() {
    if (clubClosed) {
        QuitApplication();
        return;
    }
    ConfirmSelection();
}

void Confirm_Modal::EndMatchAction() {
    // Set before hiding, so code that runs because of the hide already sees the choice.
    skipMatch = true;
    HideModal();
}

// Needs callString, which SetData fills for the account kinds only.
void Confirm_Modal::ConfirmSelection() {
    // The call layer adds the login token, app version and platform; a transport failure shows its error
    // popup and leaves this modal as it is, so the player may confirm again.
    APICallManager::Instance().Post(
        platform::HttpFields{}, callString,
        APICallManager::SuccessCallback(WeakThis<Confirm_Modal>(),
                                        [this](const platform::Json& data) { OnDataSuccess(data); }),
        nullptr);
}

void Confirm_Modal::OnDataSuccess(const platform::Json& data) {
    // The key is read only once it is known to exist. A reply with "error" set to null counts as a
    // success, and so does one that is not an object, such as a list; an object with "error": "x"
    // counts as failed.
    const bool failed = data.is_object() && data.contains("error") && !data["error"].is_null();
    if (!failed) {
        if (auto* button = confirmButton ? confirmButton->PlacedPrefab() : nullptr)
            button->SetUseConfirm(false);
        if (IsAccountVariant(confirmEnumUsed)) {
            // Only now that the server has deleted the user: a failed call keeps the social login.
            auto& social = Vornic_FBModule::Shared();
            if (social.Vornic_FBIsLoggedIn())
                social.Vornic_LogOut();
            if (cancelHolderObj)
                cancelHolderObj->SetActive(false);
            // The account is gone: the modal is left through its confirm button only, neither by the close
            // button nor by the back key.
            if (auto* modals = ModalManager::Instance())
                modals->SetBlockHide(true);
            // Has to be set before the check at the end, which would otherwise hide the modal and
            // its closing message.
            clubClosed = true;
            if (mainLabel)
                mainLabel->SetText(LocalizeHelper::Get(confirmEnumUsed == ConfirmType::CLOSE_ACCOUNT
                                                           ? "Users/account_closed"
                                                           : "Users/account_restarted"));
            DataManager::Instance().ApiToken.clear();
            ClearTokensAndData();
        }
    }
    // Reached with clubClosed false when the server reported an error: the dialog closes, while
    // the token, the settings and the social login stay as they were.
    if (!clubClosed)
        HideModal();
}

void Confirm_Modal::ClearTokensAndData() {
    platform::Settings::DeleteAll();
    // A failed write is only logged, and the remaining clean-up still runs.
    if (!platform::Settings::Save())
        platform::Log::Error("account data: the emptied settings store could not be written");
    // This hook and UnlinkSocialNetwork are optional: an unset one is skipped.
    if (ClearGameServiceSignIn)
        ClearGameServiceSignIn();
    auto& data = DataManager::Instance();
    if (data.FacebookIsConnected() && data.FacebookIsLoggedIn() && UnlinkSocialNetwork)
        UnlinkSocialNetwork();
}

void Confirm_Modal::QuitApplication() {
    // Where the app cannot close itself the screen simply stays.
    if (platform::Engine::HasCurrent())
        platform::Engine::Current().Quit();
}

} // namespace Quorvela
