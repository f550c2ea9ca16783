#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;

// The yes/no dialog of the CONFIRM modal, in four variants: closing or restarting the account (the user is
// deleted on the server, then everything the device holds for it is wiped), quitting the app and ending a
// running match. The opener sets the modal, calls SetData and shows it.
class Confirm_Modal : public Modal {
public:
    enum class ConfirmType : std::int32_t {
        CLOSE_ACCOUNT = 0,
        RESTART_ACCOUNT = 1,
        QUIT_APP = 2,
        END_MATCH = 3,
    };
    static constexpr char DELETE_USER_CALL[] = "user/delete-user";
    static constexpr char PREFAB[] = "Modals/Confirm_Modal";

    // Registers the modal's template under PREFAB.
    static void RegisterTemplate();
    // Sets and shows the quit variant: what back does when there is no page to go back to.
    static void ShowQuitConfirmation();
    // Unlinks the social-network login on this device after the account was closed or restarted. The
    // link lives with login, above the framework; the game sets it.
    static inline void (*UnlinkSocialNetwork)() = nullptr;
    // Clears the game-service sign-in and its saved token, where the device has the game service; set by
    // the game like the unlink.
    static inline void (*ClearGameServiceSignIn)() = nullptr;

    // Template parts.
    platform::Text* mainLabel = nullptr;
    PPMainButton* confirmButton = nullptr;
    PPMainButton* cancelButton = nullptr;
    platform::SceneObject* confirrmHolderObj = nullptr;
    platform::SceneObject* cancelHolderObj = nullptr;

    // The endpoint of the account variants.
    std::string callString;
    // The account call succeeded: the next confirm quits the app.
    bool clubClosed = false;
    // Set when the end-match variant is confirmed; the opener reads it once the modal has hidden.
    bool skipMatch = false;
    ConfirmType confirmEnumUsed = ConfirmType::CLOSE_ACCOUNT;

    void SetData(ConfirmType typeOfConfirm);
    // Posts the account request.
    void ConfirmSelection();
    void OnDataSuccess(const platform::Json& data);
    // Wipes what the device holds for the account: the settings store (login token included) and the
    // social-network link.
    static void ClearTokensAndData();

private:
    void AccountAction();
    void EndMatchAction();
    static void QuitApplication();
    static bool IsAccountVariant(ConfirmType type) {
        return type == ConfirmType::CLOSE_ACCOUNT || type == ConfirmType::RESTART_ACCOUNT;
    }
};

} // namespace Quorvela
