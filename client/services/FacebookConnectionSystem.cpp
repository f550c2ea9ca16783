/*
 * Links and unlinks the account through a chain of static callbacks: the network module hands over
 * a token, which is parked in provisionalToken, checked against the server when the session
 * already reports a connection, and then posted for linking. The reply either ends the flow, logs
 * in again or opens the choice between two clubs. Service callbacks run inside RunGuarded, and the
 * finishing paths meet in RaiseDone. Because the token and the module callbacks are shared
 * statics, a second connect overwrites those of the first.
 */
#include "client/services/FacebookConnectionSystem.h"

#include "home/settings/SelectClub_ModalContent.h"

#include "client/startup/LoginManager.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/services/ServiceCallbacks.h"
#include "core/services/Vornic_FBModule.h"
#include "platform/engine/Log.h"
#include "platform/engine/Singleton.h"
#include "session/DataManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"

namespace Quorvela {

using platform::Json;

namespace {

// Both fields are static and would otherwise carry a callback or token from one test into the
// next.
[[maybe_unused]] const bool kFieldsReset = platform::ResetBetweenTests([] {
    FacebookConnectionSystem::onFacebookDone = nullptr;
    FacebookConnectionSystem::provisionalToken.clear();
});

// The result is borrowed from the reply, so use it only while the reply is alive; null means there
// is no data.
const Json* DataOf(const Json& reply) {
    return JsonRead::Present(reply, "data");
}

// A member read as text: a text as it is, a number as its decimal form; anything else is no text.
std::optional<std::string> TextOf(const Json* value) {
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return JsonRead::TextOf(*value);
    // Numbers are accepted so that an id compares equal in either form: 4711 and "4711" both give
    // "4711", while 4711.5, true or an object give nothing.
    if (value->is_number_integer())
        return value->dump();
    return std::nullopt;
}

} // namespace

void FacebookConnectionSystem::RaiseDone() {
    RunGuarded("Social-network link", "end of the link", [] {
        if (onFacebookDone)
            onFacebookDone();
    });
}

void FacebookConnectionSystem::FacebookConnect() {
    RunGuarded("Social-network link", "connect", [] {
        auto& module = Vornic_FBModule::Shared();
        // The callbacks are set before the module is asked to do anything, so the answer finds its
        // handler. The token must be stored first, because the check reads it from
        // provisionalToken.
        module.OnFBLogIn = [](const std::string& token) {
            provisionalToken = token;
            CheckUserAndFacebookToken();
        };
        if (module.Vornic_FBIsInitialized()) {
            module.Vornic_FBLogin();
            return;
        }
        // Logging in has to wait for the module, so the first connect chains the login onto the
        // end of the initialization.
        module.OnFBInit = [] { Vornic_FBModule::Shared().Vornic_FBLogin(); };
        module.Vornic_FBInitialize();
    });
}

void FacebookConnectionSystem::CheckUserAndFacebookToken() {
    // Without an existing connection there is no linked account to compare with, so the token goes
    // straight to linking.
    if (!DataManager::Instance().FacebookIsConnected()) {
        TeamAvailableToConnect(provisionalToken);
        return;
    }
    APICallManager::Instance().PostNoRepost(
        {{"facebook_token", provisionalToken}}, "public/get-facebook-user",
        [](const Json& reply) {
            RunGuarded("Social-network link", "account check", [&] { OnCheckFBUser(reply); });
        },
        nullptr);
}

void FacebookConnectionSystem::OnCheckFBUser(const Json& reply) {
    const Json* data = DataOf(reply);
    // A reply without data or without a usable user_id leaves userId empty, which counts as a
    // mismatch and leads to the logout below.
    const auto userId = TextOf(data ? JsonRead::Present(*data, "user_id") : nullptr);
    if (userId && *userId == DataManager::Instance().UserID()) {
        TeamAvailableToConnect(provisionalToken);
        return;
    }
    DebugLog::Log("The social-network account belongs to another user; logging out of it");
    Vornic_FBModule::Shared().Vornic_LogOut();
}

void FacebookConnectionSystem::TeamAvailableToConnect(const std::string& token) {
    // The session holds the token before the server has answered; FacebookDisconnect is what
    // empties it again.
    DataManager::Instance().FacebookToken = token;
    APICallManager::Instance().PostNoRepost(
        {{"facebook_token", token}}, "user/connect-facebook",
        [](const Json& reply) {
            RunGuarded("Social-network link", "link reply", [&] { OnGetFBTeamToken(reply); });
        },
        &OnFail);
}

void FacebookConnectionSystem::OnGetFBTeamToken(const Json& reply) {
    const Json* data = DataOf(reply);
    const Json* success = data ? JsonRead::Present(*data, "success") : nullptr;
    if (!success) {
        RaiseDone();
        return;
    }
    if (JsonRead::Flag(*success)) {
        auto& session = DataManager::Instance();
        const Json* sameUser = JsonRead::Present(*data, "same_user");
        // Only an explicit false switches accounts. For example, success true, same_user false and
        // token "abc" make "abc" the session's and the stored token, whereas a reply without
        // same_user leaves both as they are.
        if (sameUser && !JsonRead::Flag(*sameUser)) {
            // The network login belongs to another account: that account's token takes over. A reply
            // without a usable token keeps the device's own, so the player is never left without one.
            const auto token = TextOf(JsonRead::Present(*data, "token"));
            if (token && !token->empty()) {
                session.ApiToken = *token;
                LoginManager::SaveToken(*token);
            } else {
                platform::Log::Error(
                    "Social-network link: the server named another account but gave no token");
            }
        }
        if (const auto fbid = TextOf(JsonRead::Present(*data, "fbid")))
            session.SetFacebookId(*fbid);
        // The token and network id must be in place before this login starts. The argument is
        // false because true would skip the login for a session that is already connected.
        LoginManager::Instance().Connect(false);
        if (auto* sound = SoundManager::Instance())
            sound->AlterMusicVolume(1.0f, 0.08f);
        RaiseDone();
        return;
    }
    // This is reached only when success is present but false: the server then either offers two
    // clubs to choose from or has simply refused the link.
    if (JsonRead::Present(*data, "double_clubs")) {
        OnGetDoubleUsers(reply);
        return;
    }
    RaiseDone();
}

void FacebookConnectionSystem::OnGetDoubleUsers(const Json& reply) {
    const Json* data = DataOf(reply);
    const Json* clubs = data ? JsonRead::Present(*data, "double_clubs") : nullptr;
    // The chooser needs both clubs, so a reply with only "new" or only "old" ends the flow like a
    // refusal.
    if (clubs && JsonRead::Present(*clubs, "new") && JsonRead::Present(*clubs, "old")) {
        if (DataManager::Instance().FacebookIsLoggedIn())
            SelectClub_ModalContent::Open(*clubs, SelectClub_ModalContent::MultipleTeamsModalType::FACEBOOK,
                                          SOCIAL_NETWORK_NAME);
        PageManager::HideLoadingOverlay();
        return;
    }
    RaiseDone();
    PageManager::HideLoadingOverlay();
}

void FacebookConnectionSystem::OnFail(const std::string&) {}

void FacebookConnectionSystem::FacebookDisconnect() {
    RunGuarded("Social-network link", "disconnect", [] {
        Vornic_FBModule::Shared().Vornic_LogOut();
        DataManager::Instance().FacebookToken.clear();
    });
    // RaiseDone brings its own guard and so stands apart from the logout step.
    RaiseDone();
}

} // namespace Quorvela
