#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <functional>

namespace platform {
class InputField;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PPMainButton;

// The manager-name modal (SETTINGS_CHANGENAME): edits the manager's name, or picks one for a new club
// with a shuffle for a random name, and saves it with "user/set-manager-name".
class SettingsChangeName_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/SettingsChangename_Modal";
    static constexpr char RANDOM_NAME_CALL[] = "public/get-random-manager-name";
    static constexpr char SET_NAME_CALL[] = "user/set-manager-name";
    static void RegisterTemplate();

    platform::Text* header = nullptr;
    PPMainButton* buttonConfirm = nullptr;
    platform::InputField* inputField = nullptr;
    std::function<void()> OnNameChange;
    CustomButton* shuffleButton = nullptr;

    void Set(bool teamSelectName);
    void ShuffleName();
    // Sends the typed name as it is; an unchanged or blank name only closes the modal.
    void SubmitData();
    void OnDataSuccess(const platform::Json& reply);

protected:
    void OnEnable() override;
    // Return and the keypad's Enter submit.
    void Update() override;
};

} // namespace Quorvela
