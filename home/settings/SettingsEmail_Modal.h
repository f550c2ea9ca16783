#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <functional>
#include <string>

namespace platform {
class InputField;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;

// The e-mail login modal (SETTINGS_EMAIL): one field for the address, saved with "user/set-user-email".
class SettingsEmail_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/SettingsEmail_Modal";
    static constexpr char SET_EMAIL_CALL[] = "user/set-user-email";
    static void RegisterTemplate();

    PPMainButton* buttonConfirm = nullptr;
    PPMainButton* buttonCancel = nullptr;
    platform::Text* header = nullptr;
    platform::InputField* inputField = nullptr;
    std::function<void()> OnEmailChanged;
    std::string previousEmailInput;

    // Starts the field with the saved address and opens the keyboard.
    void SetData(const std::string& savedEmail);
    // Sends the typed address as it is; the address it started with, or an empty field, only closes.
    void SubmitData();
    // Only a reply the server accepted counts as a change.
    void OnDataSuccess(const platform::Json& reply);

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace Quorvela
