#pragma once
#include "core/APICallManager.h"
#include "core/DateAndTimeHelper.h"
#include "core/PictureCache.h"
#include "model/Club.h"
#include "model/User.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct Sprite;
}

namespace Quorvela {

// Records of later subsystems that the session cache only holds.
class LiveMatch;
class Player;
class TransferSearchParameters;

// The session cache: the signed-in user and the own club, the credit balance, the running live matches,
// the login token and sign-in ids, server switches, small pieces of screen state that one screen leaves
// for another, values mirrored in the settings store, and the cache of profile pictures. It makes no
// server calls and parses nothing: each value is written by the code that owns it. Main thread only.
//
// Wiping the settings store (DeleteAll) also forgets the values read once from it, so they read as
// their defaults again.
class DataManager {
public:
    // Social-network profile pictures by social-network user id.
    class DataFacebookPictures : public PictureCache<const platform::Sprite> {
    public:
        DataFacebookPictures() : PictureCache(600.0, 200) {}
    };
    // Profile pictures by user id.
    class DataProfilePictures : public PictureCache<const platform::Sprite> {
    public:
        static constexpr double LIFE_TIME = 600.0;
        static constexpr int MAX_COUNT = 200;
        DataProfilePictures() : PictureCache(LIFE_TIME, MAX_COUNT) {}
    };

    using AttributionEventSender =
        std::function<void(const std::string& eventName, const std::map<std::string, std::string>& values)>;

    static DataManager& Instance();

    // The server's language suffixes, in the order the language choice lists them.
    static constexpr std::array<std::string_view, 19> languagesQuorvela = {
        "en-GB", "da-DK", "es-ES", "fr-FR", "de-DE", "pt-PT", "it-IT", "pl-PL", "ro-RO", "gr-GR",
        "tr-TR", "ru-RU", "ar-QA", "id-ID", "no-NO", "nl-NL", "pt-BR", "se-SE", "zh-CN"};

    // Where the tenth dribble start is reported as an attribution event; the analytics wrapper sets it.
    static inline AttributionEventSender SendAttributionEvent;

    DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // --- The signed-in user and the own club ---

    // The signed-in user; an empty one is created and stored when none is.
    std::shared_ptr<Quorvela::User> User() {
        if (!user_)
            user_ = std::make_shared<Quorvela::User>();
        return user_;
    }
    void SetUser(std::shared_ptr<Quorvela::User> user) { user_ = std::move(user); }
    // User.id as decimal text; "0" before login.
    std::string UserID() const;
    bool HasBoughtStarterPack() const;
    void SetHasBoughtStarterPack(bool value) { User()->SetHasPurchasedStarterPack(value); }

    // The own club, or null before login.
    std::shared_ptr<Quorvela::Club> Club() const { return club_; }
    void SetClub(std::shared_ptr<Quorvela::Club> club) { club_ = std::move(club); }

    // Views of the own club, read at the moment of the call; each answers its default when no club is
    // stored. Their setters accept a value and change nothing.
    std::int64_t CLUBID() const { return club_ ? club_->ID : 0; }
    void SetCLUBID(std::int64_t) {}
    std::shared_ptr<ClubKit> CLUBKIT() const { return club_ ? club_->Kit : nullptr; }
    void SetCLUBKIT(std::shared_ptr<ClubKit>) {}
    std::int64_t CLUBFRANCHISEID() const { return club_ ? club_->FranchiseID : 0; }
    void SetCLUBFRANCHISEID(std::int64_t) {}
    std::string CLUBNAME() const { return club_ ? club_->Name() : std::string(); }
    void SetCLUBNAME(const std::string&) {}
    std::string CLUBNAMEMED() const { return club_ ? club_->NameMed() : std::string(); }
    void SetCLUBNAMEMED(const std::string&) {}
    int GROUP() const { return club_ ? club_->Group : 0; }
    void SetGROUP(int) {}
    std::string CLUBCOUNTRY() const { return club_ ? club_->Country : std::string(); }
    void SetCLUBCOUNTRY(const std::string&) {}
    bool HASLEAGUETYPE() const { return club_ && club_->HasLeagueType; }
    void SetHASLEAGUETYPE(bool) {}
    int DIVISION() const { return club_ ? club_->league_division : 0; }
    void SetDIVISION(int) {}
    LeaguelLevelType LEAGUETYPE() const { return club_ ? club_->LeagueType : LeaguelLevelType{}; }
    void SetLEAGUETYPE(LeaguelLevelType) {}
    std::string NATIONALITY() const { return club_ ? club_->ManagerCountry : std::string(); }
    void SetNATIONALITY(const std::string&) {}
    bool ENTEREDLEAGUE() const { return club_ && club_->EnteredLeague; }
    void SetENTEREDLEAGUE(bool) {}
    // The own club is the fixed test club (Config::HALVIKS_CLUB_ID).
    bool CurrentClubIsHalviks() const;

    // --- Session values, in memory only ---

    std::int64_t Credits = 0;
    // The running live matches; nothing when the latest user block had none.
    std::optional<std::vector<std::shared_ptr<LiveMatch>>> LiveMatches;
    // StaffType numbers of the hired staff.
    std::optional<std::vector<int>> AvailableStaff;
    bool IsLoggedIn = false;
    bool OldClubWasDeleted = false;
    bool SL_ENABLED = false;
    // -1 until known.
    int FactoryLevel = -1;

    // Creation time of the user, Unix seconds; 0 until the login stores it.
    std::int64_t CREATED_DATE() const { return DateAndTimeHelper::UserCreatedDate(); }
    void SetCreatedDate(std::int64_t value) { DateAndTimeHelper::UserCreatedDate() = value; }
    const std::string& LANGUAGE() const { return language_; }
    void SetLanguage(const std::string& value);
    const std::string& FIREBASEID() const { return firebaseId_; }
    void SetFirebaseId(const std::string& value);
    std::string FIREBASETOKEN;
    const std::string& FACEBOOK_ID() const { return facebookId_; }
    void SetFacebookId(const std::string& value) { facebookId_ = value; }
    bool FacebookIsConnected() const { return !facebookId_.empty(); }
    std::string FacebookToken;
    bool FacebookIsLoggedIn() const { return !FacebookToken.empty(); }
    // The device's login token, sent with every request; the API client holds it.
    std::string& ApiToken = APICallManager::LoginToken();
    bool BuildWithTokenAndroid = false;
    bool SHOWLOGINREWARDMODAL() const { return showLoginRewardModal_; }
    void SetLoginRewardShowValue(bool value) { showLoginRewardModal_ = value; }

    // A pending welcome-back reward, handed out once.
    bool hasReturnReward = false;
    void SetReturnReward(const std::string& rewardType);
    std::string GetReturnReward();

    std::shared_ptr<TransferSearchParameters> SearchParameters;
    // The DNA inventory's filter (a DNAFilter::FilterOptions once set).
    std::any PageDNAInventoryFilterOptions;
    std::string AchievementCompletedPopped;
    int InboxMessageID() const { return inboxMessageId_; }
    void SetInboxMessageID(int value) { inboxMessageId_ = value; }
    int InboxMessageSelectionID() const { return inboxMessageSelectionId_; }
    void SetInboxMessageSelectionID(int value) { inboxMessageSelectionId_ = value; }
    // Whether the inbox, shown again, opens the remembered row itself rather than the first unread one:
    // a conversation a line was just sent in stays open.
    bool InboxReopensSelection() const { return inboxReopensSelection_; }
    void SetInboxReopensSelection(bool value) { inboxReopensSelection_ = value; }
    bool IsWTBannerShownOnCompletedTour = false;
    int ClaimingWorldTourPoints = 0;
    bool IsBrutalityFlowInProgress = false;
    bool IsProtFlowInProgress = false;
    std::shared_ptr<Player> TacticsSavedPlayer;
    // Local time at which the store wrapper last built its catalogue.
    platform::SystemTimePoint shopTimer{};
    std::optional<std::vector<std::string>> ServerProductIDs;
    int MINIGAMERESULT() const { return miniGameResult_; }
    void SetMiniGameResult(int value) { miniGameResult_ = value; }
    const std::shared_ptr<const platform::Sprite>& DefaultManagerPicture() const {
        return defaultManagerPicture_;
    }
    void SetDefaultManagerPicture(std::shared_ptr<const platform::Sprite> picture) {
        defaultManagerPicture_ = std::move(picture);
    }

    // Whether the social network's own app is installed; asked once per run.
    bool FACEBOOK_APP_IS_PRESENT_ON_DEVICE();
    // Whether an app package of that name is installed. This platform cannot list installed apps, so
    // none is.
    bool CheckPackageAppIsPresent(const std::string& package) const;

    DataFacebookPictures& FacebookPictures();
    DataProfilePictures& ProfilePictures();

    // --- Values mirrored in the settings store ---

    // "SquadSortingOption": the squad list's sorting (QUALITY 0, ENERGY 1, RARITY 2, VALUE 3, POSITION 4).
    int SquadSortingOption() const;
    void SetSquadSortingOption(int value);
    // "SquadDispByOption": the squad list's display (OVERVIEW 0, LIST 1).
    int SquadDisplayOption() const;
    void SetSquadDisplayOption(int value);

    // "LoginRewardDay5t11FirstDate": Unix seconds, as decimal text.
    void SetLoginRewardDay5t11FirstDate(const std::string& value);
    std::string GetLoginRewardDay5t11FirstDateValue() const;
    // "ShowLoginReward2to4TutorialHand"
    void SetShowLoginReward2to4TutorialHandValue(int value);
    int GetShowLoginRewardDay2t4TutorialHandValue() const;

    // "InterviewAnswers": three answer letters, "aaa" when none are stored.
    std::string InterviewAnswers();
    void SetInterviewAnswers(const std::string& value);

    // One-way flags: true once set; setting false changes nothing.
    bool FIRSTPURCHASE() const;
    void SetFirstPurchase(bool value);
    bool LOGIN_FIRST_SESSION() const;
    void SetLoginFirstSession(bool value);
    bool FIRST_SESSION_LENGTH() const;
    void SetFirstSessionLenght(bool value);
    bool LOGINDAY_5_10() const;
    void SetLogin_Day_5_10(bool value);
    bool LOGINDAY_9_16() const;
    void SetLoginDay_9_16(bool value);
    bool LOGINDAY_10_20() const;
    void SetLogin_Day_10_20(bool value);
    bool LOGINDAY_20() const;
    void SetLogin_Day_20(bool value);
    bool LOGINDAY_23_30() const;
    void SetLoginDay_23_30(bool value);

    // The stadium upgrade in progress, read from the store once per run.
    std::string StadiumDataBoostType1();
    void SetStadiumDataBoostType1(const std::string& value);
    std::string StadiumDataBoostType2();
    void SetStadiumDataBoostType2(const std::string& value);
    float StadiumDataBoostValue1();
    void SetStadiumDataBoostValue1(float value);
    float StadiumDataBoostValue2();
    void SetStadiumDataBoostValue2(float value);
    int StadiumDataLevel();
    void SetStadiumDataLevel(int value);
    // True only when the key exists and holds 1.
    bool StadiumDataUpgradeInProgress();
    void SetStadiumDataUpgradeInProgress(bool value);
    std::string StadiumDataTypeInProgress();
    void SetStadiumDataTypeInProgress(const std::string& value);

    // "StadiumLevel", read on every get.
    int StadiumLevel();
    void SetStadiumLevel(int value);
    // "StadiumAlertTimeStamp": a UTC time in DateAndTimeHelper::UtcTimeToText's form.
    std::string STADIUM_ALERT_TIMESTAMP() const;
    void SetStadiumAlertTimeStamp(const std::string& value);
    // "WorldTourPoints" and "WorldTourClaimPoints", read on every get.
    int WorldTourPoints();
    void SetWorldTourPoints(int value);
    int WorldTourClaimPoints();
    void SetWorldTourClaimPoints(int value);
    // "ScoutingSearches"
    int SCOUTINGSEARCHES() const;
    void SetScoutingSearches(int value);
    // "ScoutingSearchTimeStamp": a UTC time in DateAndTimeHelper::UtcTimeToText's form.
    std::string SCOUTING_SEARCH_TIMESTAMP() const;
    void SetScoutingSearchTimeStamp(const std::string& value);
    // "ScoutingSearchCountDownValue": seconds until the next free search at that time.
    std::int64_t SCOUTING_SEARCH_COUNTDOWN_VALUE() const;
    void SetScoutingSearchCountDownValue(int value);

    // "DoubleDribble10": asked at every dribble start. At the tenth start (the counter at 9) it stores
    // 10, reports "10_double_dribble_trainings" and answers true; otherwise false.
    bool DOUBLEDRIBBLE10();
    // Counts a start, up to 10.
    void SetDoubleDribbleValue();

private:
    // A stored value that is read from the settings store at most once per run.
    template <class T> struct ReadOnce {
        explicit ReadOnce(const char* key) : key(key) {}
        const char* key;
        bool loaded = false;
        T value{};
    };

    template <class T> static T Load(ReadOnce<T>& stored);
    template <class T> static void Store(ReadOnce<T>& stored, const T& value);
    template <class T> static void Forget(ReadOnce<T>& stored) {
        stored.loaded = false;
        stored.value = T{};
    }

    // Forgets what was read from the settings store, after it was wiped.
    void ForgetStoredValues();

    std::shared_ptr<Quorvela::User> user_;
    std::shared_ptr<Quorvela::Club> club_;
    std::string language_;
    std::string firebaseId_;
    std::string facebookId_;
    bool showLoginRewardModal_ = true;
    std::string returnReward_;
    int inboxMessageId_ = 0;
    int inboxMessageSelectionId_ = 0;
    bool inboxReopensSelection_ = false;
    int miniGameResult_ = 0;
    std::shared_ptr<const platform::Sprite> defaultManagerPicture_;
    std::optional<bool> facebookAppPresent_;
    std::unique_ptr<DataFacebookPictures> facebookPictures_;
    std::unique_ptr<DataProfilePictures> profilePictures_;

    std::string loginRewardDay5t11FirstDate_;
    int showLoginReward2to4TutorialHand_ = 0;
    std::string interviewAnswers_;
    ReadOnce<std::string> stadiumDataBoostType1_{"StadiumDataBoostType1"};
    ReadOnce<std::string> stadiumDataBoostType2_{"StadiumDataBoostType2"};
    ReadOnce<float> stadiumDataBoostValue1_{"StadiumDataBoostValue1"};
    ReadOnce<float> stadiumDataBoostValue2_{"StadiumDataBoostValue2"};
    ReadOnce<int> stadiumDataLevel_{"StadiumDataLevel"};
    ReadOnce<bool> stadiumDataUpgradeInProgress_{"StadiumDataUpgradeInProgress"};
    ReadOnce<std::string> stadiumDataTypeInProgress_{"StadiumDataTypeInProgress"};
    int stadiumLevel_ = 0;
    int worldTourPoints_ = 0;
    int worldTourClaimPoints_ = 0;

    platform::ScopedSubscription storeWiped_;
};

} // namespace Quorvela
