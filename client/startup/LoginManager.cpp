/*
 * Logs the user in and applies what the server answers. Connect sends the request; OnConnect gives
 * the user to OnUserData, sets the tutorial position, and then either shows an intro or
 * team-select page when there is no club or hands the club to OnClubData, which fires the
 * login-day events and ends in ClubLoaded. CreateClub joins the same path through
 * OnCreateClubSuccess. The user id and creation time kept by OnUserData feed the events and the
 * push registration, so a login must apply the user before the club.
 */
#include "client/startup/LoginManager.h"

#include "client/AppManager.h"
#include "client/services/Vornic_Analytics.h"
#include "client/startup/TokenStores.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/DateAndTimeHelper.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/JsonUtility.h"
#include "core/services/Vornic_FBModule.h"
#include "model/Club.h"
#include "model/User.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Singleton.h"
#include "platform/i18n/Localization.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "shop/store/ShopManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

using platform::Json;

namespace {

std::shared_ptr<LoginManager>& Slot() {
    // The reset drops the object and clears IsInstantiated together, so the flag keeps agreeing
    // with the slot; the next call to Instance makes a new manager.
    return platform::Singleton<std::shared_ptr<LoginManager>>([](std::shared_ptr<LoginManager>& slot) {
        slot.reset();
        LoginManager::IsInstantiated = false;
    });
}

// The server's tutorial position is part × 100000 + step × 1000 + 10, six digits: a part or step past
// that numbering would overflow the state or land on an unrelated step, so it is refused and the tutorial
// on the device stays as it is.
void ResumeTutorialAt(std::int64_t part, std::int64_t step) {
    // This gives 100000 / 1000 - 1 = 99, the largest step that stays below the part's digit. Step
    // 100 of part 1 would come out as 200010, which is part 2, step 0. Both numbers are checked as
    // 64-bit values, before the cast could cut them short.
    const std::int64_t lastStep = TutorialManager::PART_MULTIPLIER / TutorialManager::STEP_MULTIPLIER - 1;
    if (part < 1 || part > 9 || step < 0 || step > lastStep) {
        platform::Log::Warning("login: ignored the tutorial position part " + std::to_string(part) +
                               " step " + std::to_string(step) + ", which is out of range");
        return;
    }
    // Part 2 and step 3 give 200000 + 3000 + 10 = 203010.
    TutorialManager::Initialize(static_cast<TutorialState>(part * TutorialManager::PART_MULTIPLIER +
                                                           step * TutorialManager::STEP_MULTIPLIER +
                                                           TutorialManager::SUBSTEP_DEFAULT_VALUE));
}

// A key whose value is null counts as there; a token that is not an object has no keys.
bool HasKey(const Json& token, std::string_view key) {
    return token.is_object() && token.contains(key);
}

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// The login jingle, with the background music scheduled after it.
void PlayLoginMusic() {
    auto* sound = SoundManager::Instance();
    if (!sound)
        return;
    sound->soundConfig.generalMusicIntroLogIn.Play();
    // The background music starts when the jingle has ended.
    sound->soundConfig.generalMusicBackground.PlayScheduled(12.304f);
}

// The staff on offer. A list that does not read offers none (logged) rather than failing the login.
std::optional<std::vector<int>> StaffOnOffer(const Json& staff) {
    try {
        return JsonUtility::CreateList<int>(staff);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("login: the staff on offer could not be read: ") + failure.what());
        return std::nullopt;
    }
}

} // namespace

LoginManager& LoginManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_shared<LoginManager>();
        IsInstantiated = true;
    }
    return *slot;
}

void LoginManager::RunTokenStoresInit() {
    VornicGames::TokenStores::Instance().Init(Config::DEBUG(),
                                              Config::ANDROID_STORE() == Config::ANDROID_STORES::AMAZON
                                                  ? VornicGames::Platforms::AMAZON
                                                  : VornicGames::Platforms::NONE);
}

void LoginManager::SaveToken(const std::string& token) {
    // The token is written to the device's settings first, so it is kept there whatever the token
    // stores do with it afterwards.
    platform::Settings::SetString(PLAYERPREF_LOGIN_TOKEN, token);
    if (!VornicGames::TokenStores::IsInitiated)
        RunTokenStoresInit();
    auto& stores = VornicGames::TokenStores::Instance();
    // The handler is set before SaveToken, so a store that answers at once still finds it. It logs
    // the status and leaves the token out.
    stores.OnTokenSaved = [](VornicGames::TokenStatus status, const std::string&) {
        DebugLog::Log("Login token saved, status", static_cast<int>(status));
    };
    stores.SaveToken(token);
}

void LoginManager::Connect(bool alreadyHaveATeamConnect) {
    // The call is skipped when both hold: the caller has a team and a user was already applied.
    // ConnectToServersClub clears IsConnected so that this test lets the next login through.
    if (alreadyHaveATeamConnect && IsConnected)
        return;
    auto self = Self();
    APICallManager::Instance().GetNoReget(
        {{"tut_version", "2"}}, API_CALL_CONNECT,
        APICallManager::SuccessCallback(self, [this](const Json& reply) { OnConnect(reply); }),
        APICallManager::FailCallback(self, [this](const std::string& text) { OnFail(text); }));
}

void LoginManager::OnConnect(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    const Json* error = JsonRead::Present(reply, "error");
    // A reply counts as a success when it has data with a "success" entry and carries no error; an
    // error wins even beside good data. The translated default text is shown unless the server
    // sent its own.
    if (!data || !JsonRead::Present(*data, "success") || error) {
        std::string text =
            Tr("Game/Connection fail") + "<br><size=30>" + Tr("Game/Error/An Error occured when loading");
        if (error)
            text = JsonRead::TextOf(*error);
        OnConnectResult.Invoke(false);
        if (OnConnectFail)
            OnConnectFail(text);
        return;
    }
    OnConnectResult.Invoke(true);
    auto& session = DataManager::Instance();
    // The member is set before the club is handled, because ClubLoaded reads it to decide whether
    // to go to the home page.
    newUser = HasKey(*data, "new_user") && JsonRead::Flag((*data)["new_user"]);

    if (const Json* staff = JsonRead::Present(*data, "staff"); staff && !newUser)
        session.AvailableStaff = StaffOnOffer(*staff);

    if (const Json* user = JsonRead::Present(*data, "user")) {
        if (const Json* deleted = JsonRead::Present(*data, "club_deleted"))
            session.OldClubWasDeleted = JsonRead::Flag(*deleted);
        OnUserData(*user, newUser);
    }

    // In testing mode the server's position is ignored, so the state chosen by the testing
    // switches stays.
    if (!TutorialManager::IsInTestingMode) {
        if (const Json* tutorial = JsonRead::Present(*data, "tutorial")) {
            const Json* version = JsonRead::Present(*tutorial, "version");
            // A position without a version, or from a newer tutorial than this client has, cannot
            // be placed, so the tutorial is ended. An equal or older version is resumed, provided
            // both part and step are there.
            if (!version || JsonRead::As<int>(*version, "version") > TutorialManager::TUTORIAL_VERSION) {
                TutorialManager::FinishTutorialPrematurely();
            } else {
                const Json* part = JsonRead::Present(*tutorial, "part");
                const Json* step = JsonRead::Present(*tutorial, "step");
                if (part && step)
                    ResumeTutorialAt(JsonRead::As<std::int64_t>(*part, "part"),
                                     JsonRead::As<std::int64_t>(*step, "step"));
            }
        } else if (!newUser && TutorialManager::TutorialInProgress) {
            // The server sent no tutorial for a known user, so one still running on the device is
            // ended. A new user's tutorial goes on.
            TutorialManager::FinishTutorialPrematurely();
        }
    }

    if (const Json* enabled = JsonRead::Present(*data, "sl_enabled"))
        session.SL_ENABLED = JsonRead::Flag(*enabled);
    if (HasKey(*data, "languages"))
        languages = (*data)["languages"];

    // Without a club there is nothing more to load: the user goes to the interview, or to the
    // intro video with the tutorial at its start when not logged in to Facebook. The page is shown
    // without a history entry, and the music, the login-day events and the shop request are
    // skipped.
    if (!HasKey(*data, "club")) {
        PageState page = PageState::TEAM_SELECT_INTERVIEW;
        if (!Vornic_FBModule::Shared().Vornic_FBIsLoggedIn()) {
            TutorialManager::Initialize(TutorialState::INTRO_VIDEO_START);
            page = PageState::INTRO_VIDEO;
        }
        ShowFirstPage(page, {}, false);
        return;
    }

    PlayLoginMusic();
    OnClubData((*data)["club"]);
    // Just the first entry of the list is used; an empty list or another type sets no reward.
    if (const Json* reward = JsonRead::Present(*data, "welcome_back_reward");
        reward && reward->is_array() && !reward->empty())
        session.SetReturnReward(JsonRead::TextOf((*reward)[0]));
    if (const Json* club = JsonRead::Present(*data, "club"))
        if (const Json* factory = JsonRead::Present(*club, "factory"))
            if (const Json* level = JsonRead::Present(*factory, "level"))
                session.FactoryLevel = JsonRead::As<int>(*level, "level");
}

void LoginManager::OnUserData(const Json& token, bool isNewUser) {
    auto& session = DataManager::Instance();
    auto user = User::UserFromToken(token);
    // A user that cannot be read changes nothing: the kept id stays and IsConnected is not set.
    if (!user)
        return;
    session.SetUser(user);
    userId_ = user->id;
    userCreated_ = user->userCreated;
    if (!user->firebaseId.empty())
        session.SetFirebaseId(user->firebaseId);
    // For a known user the language stored on the server replaces the device's. A new user keeps
    // the current one, which CreateClub later sends to the server.
    if (!isNewUser) {
        session.SetLanguage(user->language);
        // A name without a table (none at all, too) is logged and keeps the language shown.
        platform::Localization::Instance().SetCurrentLanguage(user->localisationLanguage);
    }
    // Zero means no date is stored yet; a date already stored is not overwritten.
    if (session.CREATED_DATE() == 0)
        session.SetCreatedDate(user->userCreated);
    Vornic_Analytics::Instance().SetUserId(std::to_string(user->id));
    AppManager::Instance().InitOffersManager();
    if (!user->facebookId.empty()) {
        session.SetFacebookId(user->facebookId);
        auto& facebook = Vornic_FBModule::Shared();
        // The handler is set before the start-up call, so it is in place when Facebook reports
        // that it is ready. A null or empty token neither activates the module nor replaces the
        // session's token.
        facebook.OnFBInit = [] {
            auto& module = Vornic_FBModule::Shared();
            auto token = module.GetToken();
            if (token && !token->empty()) {
                module.Activate();
                DataManager::Instance().FacebookToken = *token;
            }
        };
        facebook.Vornic_FBInitialize();
    }
    IsConnected = true;
}

void LoginManager::OnClubData(const Json& club) {
    auto& session = DataManager::Instance();
    // The club is stored before the events are fired, because they read the club id from the
    // session.
    session.SetClub(Club::ClubFromToken(club));
    session.IsLoggedIn = true;
    // The difference is in seconds and its sign is dropped, so the order of the two dates does not
    // matter: 900000 seconds either way make 250 hours.
    const float hours =
        static_cast<float>(std::llabs(DateAndTimeHelper::TimeDifferenceDates(userCreated_))) / 3600.0f;
    FireLoginDayEvents(hours);
    ClubLoaded();
}

const std::vector<LoginManager::LoginDayWindow>& LoginManager::LoginDayWindows() {
    // Bounds are in hours and -1 leaves that side open. The windows overlap on purpose of their
    // ranges, so one login can match two of them. The names must equal those tested in
    // FireLoginDayEvents.
    static const std::vector<LoginDayWindow> windows = {
        {"FirstSession", -1, 24, false}, {"LoginDay5", 120, 240, false}, {"LoginDay9", 216, 384, true},
        {"LoginDay10", 240, 480, false}, {"LoginDay23", 552, 720, true}, {"LoginDay20", 480, -1, false},
    };
    return windows;
}

std::vector<const LoginManager::LoginDayWindow*> LoginManager::WindowsFor(float hours) {
    std::vector<const LoginDayWindow*> due;
    // Both bounds are exclusive. At 250 hours LoginDay9 (216 to 384) and LoginDay10 (240 to 480)
    // are due, but LoginDay5 (120 to 240) is over; at exactly 24 hours nothing is due.
    for (const auto& window : LoginDayWindows())
        if ((window.above < 0 || hours > window.above) && (window.below < 0 || hours < window.below))
            due.push_back(&window);
    return due;
}

void LoginManager::FireLoginDayEvents(float hours) {
    auto& session = DataManager::Instance();
    auto& analytics = Vornic_Analytics::Instance();
    const std::map<std::string, std::string> ids = {{"userId", std::to_string(userId_)},
                                                    {"clubId", std::to_string(session.CLUBID())}};
    // Each window has its own flag in the session, set just before its event is sent, so a second
    // login inside the same window sends nothing. A window added to the table needs a branch here
    // as well, or it is passed over silently.
    for (const LoginDayWindow* window : WindowsFor(hours)) {
        const std::string name = window->eventName;
        if (name == "FirstSession") {
            if (!session.LOGIN_FIRST_SESSION()) {
                session.SetLoginFirstSession(true);
                analytics.SetFirstSession();
            }
        } else if (name == "LoginDay5") {
            if (!session.LOGINDAY_5_10()) {
                session.SetLogin_Day_5_10(true);
                analytics.LogFirebaseAnalyticsEvent(name);
            }
        } else if (name == "LoginDay9") {
            if (!session.LOGINDAY_9_16()) {
                session.SetLoginDay_9_16(true);
                analytics.LogApsFlyerEvent(name, ids);
            }
        } else if (name == "LoginDay10") {
            if (!session.LOGINDAY_10_20()) {
                session.SetLogin_Day_10_20(true);
                analytics.LogFirebaseAnalyticsEvent(name);
            }
        } else if (name == "LoginDay23") {
            if (!session.LOGINDAY_23_30()) {
                session.SetLoginDay_23_30(true);
                analytics.LogApsFlyerEvent(name, ids);
            }
        } else if (name == "LoginDay20") {
            if (!session.LOGINDAY_20()) {
                session.SetLogin_Day_20(true);
                analytics.LogFirebaseAnalyticsEvent(name);
            }
        }
    }
}

void LoginManager::ClubLoaded() {
    // The id is 0 or less when no user has been applied, and then there is nobody to register for
    // push messages.
    if (userId_ > 0)
        AppManager::Instance().RegisterPushNotifications();
    // A new user is not sent home from here: after CreateClub it is the callback that tells the
    // waiting screen the club is ready. The shop products are requested in both cases.
    if (!newUser)
        GoToHome();
    LoadShopProducts();
    IsClubLoaded = true;
}

void LoginManager::GoToHome() {
    auto& app = AppManager::Instance();
    // EMPTY means that no page was chosen.
    if (app.FirstPageAfterLogin == PageState::EMPTY)
        app.FirstPageAfterLogin = PageState::MANAGER_HUB;
    // The page, its options and its slide are copied before the fields are cleared, since
    // ShowFirstPage needs the old values. They are used up even if that page then turns out to
    // have no template.
    const PageState page = app.FirstPageAfterLogin;
    auto options = PageOptions::FromEntries(app.FirstPageOptionsAfterLogin);
    if (!app.FirstPageSlideAfterLogin.empty())
        options->SetSlide(app.FirstPageSlideAfterLogin);
    app.FirstPageOptionsAfterLogin.clear();
    app.FirstPageSlideAfterLogin.clear();
    // Used once: a later login (after a 403 or an account switch) goes to the home page unless something
    // chooses another page again.
    app.FirstPageAfterLogin = PageState::MANAGER_HUB;
    ShowFirstPage(page, options, true);
}

void LoginManager::ShowFirstPage(PageState page, PageOptionsPtr options, bool addHistory) {
    // The check needs a page manager; when there is none, the navigation is asked for unchecked.
    if (auto* pages = PageManager::Instance(); pages && !pages->PageConfig().CheckIfPageExists(page)) {
        platform::Log::Warning("the first page after login (" + std::to_string(static_cast<int>(page)) +
                               ") has no template in this build; staying on the connecting page");
        return;
    }
    PageManager::Navigate(page, std::move(options), addHistory, 0);
}

void LoginManager::LoadShopProducts() {
    APICallManager::Instance().Post(
        {{"platform", ShopManager::PlatformName(ShopManager::GetStorePlatform())}}, "shop/get-skus",
        [](const Json& reply) {
            const Json* data = JsonRead::Present(reply, "data");
            const Json* skus = data ? JsonRead::Present(*data, "skus") : nullptr;
            // A reply without a list of products is reported to the shop as missing products. An
            // empty list is not: it starts the shop with no ids.
            if (!skus || !skus->is_array()) {
                DebugLog::LogError("OnShopProduct Success: no Products ->", reply.dump());
                ShopManager::Instance().ShopProductsMissing();
                return;
            }
            std::vector<std::string> ids;
            // Entries that are not text are skipped, so ["a", 5, "b"] gives the two ids a and b.
            for (const auto& sku : *skus)
                if (sku.is_string())
                    ids.push_back(JsonRead::TextOf(sku));
            ShopManager::Instance().InitializeShop(ids);
        },
        nullptr);
}

namespace {
// The reply is ignored and a failure is logged; neither changes the login.
void RequestFriends(const std::string& action) {
    APICallManager::Instance().Post(
        {{"action", action}}, LoginManager::API_CALL_FRIENDS, [](const Json&) {},
        [](const std::string& text) { DebugLog::LogError("Login config error", text); });
}
} // namespace

void LoginManager::GetFriends() {
    RequestFriends("friends");
}

void LoginManager::GetInvitableFriends() {
    RequestFriends("get_invitable");
}

void LoginManager::OnFriendsLoaded() {
    PageManager::HideLoadingOverlay();
    GoToHome();
}

void LoginManager::OnFail(const std::string& text) {
    PageManager::HideLoadingOverlay();
    DebugLog::LogError("Connect Error", text);
    // The result event comes before the text handler, in the same order as for a refused reply in
    // OnConnect, so listeners see one sequence for both kinds of failure.
    OnConnectResult.Invoke(false);
    if (OnConnectFail)
        OnConnectFail(text);
}

std::optional<LocalizeHelper::Language> LoginManager::GetLanguage() const {
    return GetLanguage(languages ? &*languages : nullptr);
}

std::optional<LocalizeHelper::Language> LoginManager::GetLanguage(const Json* list) {
    const std::string& current = platform::Localization::Instance().CurrentLanguage();
    // The first entry whose localisation name equals the current language wins. No match gives
    // none, and CreateClub then falls back to "en-GB".
    for (auto& language : LocalizeHelper::Language::CreateList(list))
        if (language.nameForLocalisation == current)
            return language;
    return std::nullopt;
}

void LoginManager::CreateClub(long franchiseId, std::function<void(bool)> callback) {
    // The callback is stored before the request, and a second call replaces it, so an answer to
    // the first call would reach the second caller.
    createClubCallback = std::move(callback);
    PageManager::ShowLoadingOverlay();
    auto language = GetLanguage();
    const std::string suffix = language ? language->suffix : "en-GB";
    // The language is stored before the server answers and stays stored if the creation fails.
    DataManager::Instance().SetLanguage(suffix);
    auto self = Self();
    APICallManager::Instance()
        .AfterLostReply({self, [this] { ConnectToServersClub(); }})
        .Post(
            {{"franchise_id", std::to_string(franchiseId)},
             {"language", suffix},
             {"interview", DataManager::Instance().InterviewAnswers()},
             {"no_league", "true"}},
            "public/create-club",
            APICallManager::SuccessCallback(self, [this](const Json& reply) { OnCreateClubSuccess(reply); }),
            // The team-select screen waits for an answer: a failed call must reach it too.
            APICallManager::FailCallback(self, [this](const std::string& text) {
                PageManager::HideLoadingOverlay();
                DebugLog::LogError("Club create error", text);
                // A copy is called, so the function being run stays alive even if the callback
                // starts another CreateClub and replaces the member.
                if (auto callback = createClubCallback)
                    callback(false);
            }));
}

void LoginManager::ConnectToServersClub() {
    DebugLog::Log("the server may hold the created club: logging in again");
    // Without this the connecting page's login could be skipped as already done.
    IsConnected = false;
    PageManager::Navigate(PageState::CONNECTING, nullptr, false, 0);
}

void LoginManager::OnCreateClubSuccess(const Json& reply) {
    PageManager::HideLoadingOverlay();
    const Json* data = JsonRead::Present(reply, "data");
    const Json* error = JsonRead::Present(reply, "error");
    if (error || !data || !JsonRead::Present(*data, "club")) {
        DebugLog::LogError("Club create error");
        // The waiting screen is told of the failure first; the move to the connecting page
        // follows, so it is the last navigation asked for when the club exists already.
        if (auto callback = createClubCallback)
            callback(false);
        // The user has a club already (one made by a call whose reply was lost): go on with it.
        if (error && JsonRead::TextOf(*error) == "club_exists")
            ConnectToServersClub();
        return;
    }
    OnClubData((*data)["club"]);
    auto& session = DataManager::Instance();
    if (HasKey(*data, "user")) {
        if (const Json* deleted = JsonRead::Present(*data, "club_deleted"))
            session.OldClubWasDeleted = JsonRead::Flag(*deleted);
        // This flag goes to OnUserData alone; the member newUser keeps the value from the last
        // login reply.
        const bool isNew = HasKey(*data, "new_user") && JsonRead::Flag((*data)["new_user"]);
        OnUserData((*data)["user"], isNew);
    }
    if (const Json* staff = JsonRead::Present(*data, "staff"))
        session.AvailableStaff = StaffOnOffer(*staff);
    // Sent after the club and the user have been applied, so the ids and the creation date are
    // those of the new account.
    Vornic_Analytics::Instance().LogApsFlyerEvent("Signup",
                                                  {{"userId", std::to_string(userId_)},
                                                   {"clubId", std::to_string(session.CLUBID())},
                                                   {"creationDate", std::to_string(session.CREATED_DATE())}});
    if (auto callback = createClubCallback)
        callback(true);
}

} // namespace Quorvela
