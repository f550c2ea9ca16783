/*
 * Runs two sign-in chains that end in the same account switch. Google goes from
 * StartGoogleRecovery through OnSignIn and VerifyBackend to OnFirebaseUser; Facebook goes through
 * the shared module's callbacks to OnFBLogin, a server call and OnFBReconnect. A reply with an
 * account token goes to TakeOver, one without to NoAccount. Only the Facebook chain raises the
 * loading overlay here, and its failure and no-account ends lower it again. OnGameServiceToken is
 * a separate entry that already brings a token and switches without looking up an account first.
 */
#include "home/settings/TeamSelectAlreadyHaveClub_Modal.h"

#include "home/settings/AccountSwitch.h"
#include "home/settings/SettingsTemplates.h"

#include "client/AppManager.h"
#include "client/services/Vornic_SignIn.h"
#include "client/startup/LoginManager.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "core/services/Vornic_FBModule.h"
#include "session/DataManager.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// kNotFound reports an attempt that failed, such as a sign-in without a token or a failed Facebook
// call; kNoClub reports a server reply that names no account.
constexpr char kNotFound[] = "Game/Error/Club could not be found";
constexpr char kNoClub[] = "Users/Sorry, no club was found";
constexpr char kConnected[] = "Connected";

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "AlreadyHaveATeamLogin_Modal", {900, 900});
    auto* modal = object->AddComponent<TeamSelectAlreadyHaveClub_Modal>();
    modal->modalType = ModalType::ALREADY_HAVE_A_TEAM_LOGIN;
    modal->buttonGoogle = SettingsTemplates::Button(object, "buttonGoogle", {520, 120}, {0, 250});
    modal->buttonFacebook = SettingsTemplates::Button(object, "buttonFacebook", {520, 120}, {0, 100});
    modal->buttonApple =
        &TemplateBlocks::Child(object, "buttonApple", {520, 120}, {0, -50})->GetSceneObject();
    modal->buttonApple->SetActive(false);
    // The message lies across the area of the Google and Facebook buttons, which is why it starts
    // hidden and NoClubFound hides both buttons before showing it.
    modal->noClubFound = TemplateBlocks::Caption(object, "noClubFound", {800, 120}, 34, {0, 170});
    modal->noClubFound->GetSceneObject().SetActive(false);
    modal->buttonBack = SettingsTemplates::Button(object, "buttonBack", {380, 120}, {0, -300});
    object->SetActive(true);
    return object;
}

void PopError(const char* term) {
    AppManager::Instance().PopErrorMessage(LocalizeHelper::Get(term), false);
}

} // namespace

void TeamSelectAlreadyHaveClub_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

// Captions and actions are set at each enabling, so a button that NoAccount greyed out is set up
// afresh the next time.
void TeamSelectAlreadyHaveClub_Modal::OnEnable() {
    // The modal owns its buttons, which own these callbacks.
    if (buttonBack)
        buttonBack->Setup(LocalizeHelper::Get("Misc/Buttons/Back"), [this] { Close(); });
    if (buttonGoogle)
        buttonGoogle->Setup("Google", [this] { StartGoogleRecovery(); });
    // Leaves the whole method, so the Facebook set-up has to stay last.
    if (!buttonFacebook)
        return;
    // With a Facebook login already present no recovery is started; the greyed button's action
    // just closes the modal.
    if (Vornic_FBModule::Shared().Vornic_FBIsLoggedIn())
        buttonFacebook->Setup(kConnected, MainButtonColorPreset::GREY_DISABLED, [this] { Close(); });
    else
        buttonFacebook->Setup("Facebook", [this] { StartFacebookRecovery(); });
}

void TeamSelectAlreadyHaveClub_Modal::Close() {
    SettingsTemplates::HideModal();
}

void TeamSelectAlreadyHaveClub_Modal::StartGoogleRecovery() {
    DebugLog::Log("Club recovery: Google sign-in");
    // The answer comes later, and the lambda holds a bare this. The weak reference passed beside
    // it ties the callback to the modal's lifetime, so the two belong together here and in the
    // other calls.
    Vornic_SignIn::Instance().SignIn(platform::OwnedCallback<const std::optional<std::string>&>(
        WeakThis(), [this](const std::optional<std::string>& token) { OnSignIn(token); }));
}

void TeamSelectAlreadyHaveClub_Modal::OnSignIn(const std::optional<std::string>& token) {
    // No token and an empty token both count as a failed sign-in: the server is not asked, and the
    // modal stays open for another try.
    if (!token || token->empty()) {
        PopError(kNotFound);
        return;
    }
    VerifyBackend(*token);
}

void TeamSelectAlreadyHaveClub_Modal::VerifyBackend(const std::string& token) {
    APICallManager::Instance().Post({{"firebase_token", token}}, FIREBASE_USER_CALL,
                                    {WeakThis<TeamSelectAlreadyHaveClub_Modal>(),
                                     [this](const platform::Json& reply) { OnFirebaseUser(reply); }},
                                    nullptr);
}

void TeamSelectAlreadyHaveClub_Modal::TakeOver(const platform::Json& reply,
                                               std::function<void()> onAccepted) {
    // A refused switch ends here, with the music, the overlay and the modal left as they are.
    if (!AccountSwitch::SwitchTo(reply, PageState::MANAGER_HUB, true, std::move(onAccepted)))
        return;
    if (auto* sound = SoundManager::Instance())
        sound->AlterMusicVolume(1.0f, 0.08f);
    PageManager::HideLoadingOverlay();
    Close();
}

// Both chains end here when the sign-in worked but the reply has no account token. The caller
// passes the button it used, which then shows as connected and does nothing when tapped.
void TeamSelectAlreadyHaveClub_Modal::NoAccount(PPMainButton* button) {
    Close();
    PageManager::HideLoadingOverlay();
    PopError(kNoClub);
    if (button)
        button->Setup(kConnected, MainButtonColorPreset::GREY_DISABLED, [] {});
}

void TeamSelectAlreadyHaveClub_Modal::OnFirebaseUser(const platform::Json& reply) {
    if (AccountSwitch::TokenOf(reply).empty()) {
        NoAccount(buttonGoogle);
        return;
    }
    // The id is optional. A reply with "firebase_id" set to "f1" passes on a function that stores
    // "f1"; without the field an empty function goes along and the stored id is not touched. The
    // lambda copies the string and does not use the modal.
    std::string firebaseId;
    if (const platform::Json* data = JsonRead::Present(reply, "data"))
        if (const platform::Json* id = JsonRead::Present(*data, "firebase_id"))
            firebaseId = JsonRead::TextOf(*id);
    // The identity-service id belongs to the new account: kept only once its login was accepted.
    TakeOver(
        reply, firebaseId.empty() ? std::function<void()>()
                                  : [firebaseId] { DataManager::Instance().SetFirebaseId(firebaseId); });
}

void TeamSelectAlreadyHaveClub_Modal::StartFacebookRecovery() {
    PageManager::ShowLoadingOverlay();
    // The module is shared, so these assignments replace the handlers set before. They are all in
    // place before the start-up or login below, so no event can come too early for them.
    auto& module = Vornic_FBModule::Shared();
    module.OnFBInitNoToken = [] {
        DebugLog::Log("Club recovery: the social network started without a token");
    };
    module.OnFBLogIn = platform::OwnedCallback<const std::string&>(
        WeakThis(), [this](const std::string& token) { OnFBLogin(token); });
    // Without a token the wait ends at once rather than at the overlay's time-out.
    module.OnFBLoginFail = platform::OwnedCallback<>(WeakThis(), [] { PageManager::HideLoadingOverlay(); });
    // Start-up leads on to the login, whose result arrives in OnFBLogIn or OnFBLoginFail. The
    // lambda uses no member, so it needs no owner.
    module.OnFBInit = [] { Vornic_FBModule::Shared().Vornic_FBLogin(); };
    // A module that is started already raises no start-up: the login starts at once.
    if (module.Vornic_FBIsInitialized())
        module.Vornic_FBLogin();
    else
        module.Vornic_FBInitialize(Config::FB_APP_ID(), "");
}

void TeamSelectAlreadyHaveClub_Modal::OnFBLogin(const std::string& token) {
    // Stored before the server answers, so the session keeps the token even when no account is
    // found for it.
    DataManager::Instance().FacebookToken = token;
    // A failure handler is passed here, unlike in VerifyBackend, because the loading overlay is up
    // and OnFBReconnectFail has to take it down.
    APICallManager::Instance().PostNoRepost({{"facebook_token", token}}, FACEBOOK_USER_CALL,
                                            {WeakThis<TeamSelectAlreadyHaveClub_Modal>(),
                                             [this](const platform::Json& reply) { OnFBReconnect(reply); }},
                                            {WeakThis<TeamSelectAlreadyHaveClub_Modal>(),
                                             [this](const std::string& error) { OnFBReconnectFail(error); }});
}

void TeamSelectAlreadyHaveClub_Modal::OnFBReconnect(const platform::Json& reply) {
    if (AccountSwitch::TokenOf(reply).empty())
        NoAccount(buttonFacebook);
    else
        TakeOver(reply, nullptr);
}

// The error text is not used. The buttons keep their state, unlike in NoAccount, since a failed
// call says nothing about the account.
void TeamSelectAlreadyHaveClub_Modal::OnFBReconnectFail(const std::string&) {
    Close();
    PageManager::HideLoadingOverlay();
    PopError(kNotFound);
}

void TeamSelectAlreadyHaveClub_Modal::NoClubFound() {
    if (buttonGoogle)
        buttonGoogle->GetSceneObject().SetActive(false);
    if (buttonFacebook)
        buttonFacebook->GetSceneObject().SetActive(false);
    if (noClubFound)
        noClubFound->GetSceneObject().SetActive(true);
}

void TeamSelectAlreadyHaveClub_Modal::OnGameServiceToken(GooglePlayGames::TokenStatus status,
                                                         const std::string& loadToken) {
    if (status != GooglePlayGames::TokenStatus::SUCCESS) {
        PopError(kNotFound);
        return;
    }
    auto& session = DataManager::Instance();
    // Copied before the switch, which can replace the session's token. If the session holds "A"
    // and "B" arrives, the server is told to disconnect "A" with the current user id, and then the
    // game switches to "B". If both are equal, the message is left out but the switch still runs.
    const std::string previous = session.ApiToken;
    if (loadToken != previous)
        APICallManager::Instance().PostSilent(
            {{"disconnect_token", previous}, {"disconnect_user_id", session.UserID()}}, RECONNECT_GOOGLE_CALL,
            nullptr, nullptr);
    // The bare token is wrapped in the shape of a server reply, because SwitchTo takes one. Unlike
    // TakeOver, this opens the first page after login and does not close the modal itself.
    AccountSwitch::SwitchTo(platform::Json{{"data", {{"token", loadToken}}}},
                            AppManager::Instance().FirstPageAfterLogin, false);
    if (auto* sound = SoundManager::Instance())
        sound->AlterMusicVolume(1.0f, 0.08f);
}

} // namespace Quorvela
