#pragma once
#include "core/PageState.h"
#include "core/localization/LocalizeHelper.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "ui/navigation/PageOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// Opens the login session with "public/connect" and turns the reply into the session's user, club,
// staff, tutorial position and language; then either leads a new user towards club creation or opens
// the first page for an existing club. One per run; main thread only.
class LoginManager : public std::enable_shared_from_this<LoginManager> {
public:
    static constexpr char API_CALL_CONNECT[] = "public/connect";

    static constexpr char PLAYERPREF_LOGIN_TOKEN[] = "user_login_token";

    static LoginManager& Instance();
    static inline bool IsInstantiated = false;
    // Keeps a login token: in the settings store and through the token store.
    static void SaveToken(const std::string& token);
    static void RunTokenStoresInit();

    std::optional<platform::Json> languages;
    bool IsConnected = false;
    // The connecting page waits at least this long (seconds from its appearing) before its next login,
    // then clears it: set when the server refused the session, so refusals are not answered at once.
    double ReloginWaitSeconds = 0;
    bool IsClubLoaded = false;
    bool newUser = false;
    std::function<void(const std::string&)> OnConnectFail;
    // Raised with each answer to "public/connect": true once the reply passed its checks (before the
    // session is refilled from it), false for a refused reply or a failed request.
    platform::Event<bool> OnConnectResult;
    std::function<void(bool)> createClubCallback;

    void Connect(bool alreadyHaveATeamConnect);
    void OnConnect(const platform::Json& reply);
    void OnFail(const std::string& text);
    void CreateClub(long franchiseId, std::function<void(bool)> callback);
    void LoadShopProducts();
    void GoToHome();
    // The friend lists of the social network ("get/friends" with "action" "friends" or "get_invitable");
    // the reply is not used, a failure is logged.
    static constexpr char API_CALL_FRIENDS[] = "get/friends";
    void GetFriends();
    void GetInvitableFriends();
    // Hides the loading overlay and goes home.
    void OnFriendsLoaded();
    std::optional<LocalizeHelper::Language> GetLanguage() const;
    static std::optional<LocalizeHelper::Language> GetLanguage(const platform::Json* list);

    // One login-day window: an analytics event for an account between two ages (hours, exclusive).
    struct LoginDayWindow {
        const char* eventName;
        float above; // negative: no lower bound
        float below; // negative: no upper bound
        bool attribution;
    };
    static const std::vector<LoginDayWindow>& LoginDayWindows();
    // The windows an account of this age (hours) is in, in the order they are tested.
    static std::vector<const LoginDayWindow*> WindowsFor(float hours);

    // After a creation or club change whose outcome is unknown, or a creation the server answers
    // "club_exists": logs in again, which goes on with the club the server holds.
    void ConnectToServersClub();

private:
    void OnUserData(const platform::Json& user, bool isNewUser);
    void OnClubData(const platform::Json& club);
    void ClubLoaded();
    void FireLoginDayEvents(float hours);
    void OnCreateClubSuccess(const platform::Json& reply);
    void ShowFirstPage(PageState page, PageOptionsPtr options, bool addHistory);
    std::weak_ptr<LoginManager> Self() { return weak_from_this(); }

    std::int64_t userId_ = 0;
    std::int64_t userCreated_ = 0;
};

} // namespace Quorvela
