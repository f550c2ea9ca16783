#pragma once
#include "client/services/GooglePlayGames.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <optional>
#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

class PPMainButton;

// The recovery of an existing club from the new-user road (ALREADY_HAVE_A_TEAM_LOGIN): the manager signs
// in with Google or the social network; when the server knows an account for that login, the game
// switches to it and opens on the manager hub (AccountSwitch).
class TeamSelectAlreadyHaveClub_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/AlreadyHaveATeamLogin_Modal";
    static constexpr char FIREBASE_USER_CALL[] = "public/get-firebase-user";
    static constexpr char FACEBOOK_USER_CALL[] = "public/get-facebook-user";
    static constexpr char RECONNECT_GOOGLE_CALL[] = "user/reconnect-google";
    static void RegisterTemplate();

    PPMainButton* buttonGoogle = nullptr;
    PPMainButton* buttonFacebook = nullptr;
    PPMainButton* buttonBack = nullptr;
    platform::Text* noClubFound = nullptr;
    platform::SceneObject* buttonApple = nullptr; // in the layout, without behaviour

    void StartGoogleRecovery();
    void StartFacebookRecovery();
    void VerifyBackend(const std::string& token);
    void OnFBLogin(const std::string& token);
    void OnFBReconnect(const platform::Json& reply);
    void OnFBReconnectFail(const std::string& error);
    void NoClubFound();
    void OnGameServiceToken(GooglePlayGames::TokenStatus status, const std::string& loadToken);

protected:
    void OnEnable() override;

private:
    void OnSignIn(const std::optional<std::string>& token);
    void OnFirebaseUser(const platform::Json& reply);
    // The other account's token from the reply: the switch to it, the music faded, the modal closed.
    void TakeOver(const platform::Json& reply, std::function<void()> onAccepted);
    void NoAccount(PPMainButton* button);
    void Close();
};

} // namespace Quorvela
