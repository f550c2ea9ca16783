/*
 * Keeps one lazily created DataManager for the process and moves its values between memory and the
 * settings store. Setters of mirrored values write to the store at once, while getters follow one
 * of three ways: read the store on every call, read it once through Load and then answer from
 * memory, or, for the interview answers, read it whenever the memory copy is not three letters
 * long. When the store is wiped, its event runs ForgetStoredValues, which drops the memory copies
 * so that later reads go back to the store. Purely session-bound values, such as the user, the
 * club and the language, are untouched by a wipe.
 */
#include "session/DataManager.h"

#include "model/PlayerAppearance.h"

#include "core/Config.h"
#include "core/DebugLog.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Singleton.h"

namespace Quorvela {
namespace {
using platform::Settings;

// Must stay three letters long, because InterviewAnswers takes only a text of that length as
// already loaded.
constexpr char kInterviewAnswersDefault[] = "aaa";

// A stored value other than 1, such as 2, reads as false.
bool ReadFlag(const char* key) {
    return Settings::GetInt(key) == 1;
}

// A false is dropped rather than written, so a flag that holds 1 cannot be cleared through this
// function.
void WriteFlag(const char* key, bool value) {
    if (value)
        Settings::SetInt(key, 1);
}

// The unnamed pointer is never read. Its type alone picks the overload, since C++ cannot overload
// on the return type, and Load passes a null pointer of the wanted type.
std::string Read(const char* key, const std::string*) {
    return Settings::GetString(key);
}
float Read(const char* key, const float*) {
    return Settings::GetFloat(key);
}
int Read(const char* key, const int*) {
    return Settings::GetInt(key);
}
// A stored flag is true only when the key exists and holds 1.
bool Read(const char* key, const bool*) {
    return Settings::HasKey(key) && Settings::GetInt(key) == 1;
}

// Store passes a value already typed as T, which selects the matching overload. A bare string
// literal passed here would pick the bool overload instead, as pointer to bool is a built-in
// conversion and std::string is not.
void Write(const char* key, const std::string& value) {
    Settings::SetString(key, value);
}
void Write(const char* key, float value) {
    Settings::SetFloat(key, value);
}
void Write(const char* key, int value) {
    Settings::SetInt(key, value);
}
// Unlike WriteFlag this stores false as 0, so a value written here can be switched off again.
void Write(const char* key, bool value) {
    Settings::SetInt(key, value ? 1 : 0);
}

// Owns the single instance, which stays null until Instance() fills it, so callers can test for it
// without creating one.
std::unique_ptr<DataManager>& TheInstance() {
    // The store's event is made first so it outlives the instance's subscription at program exit.
    static auto& wiped = Settings::AllDeleted();
    (void)wiped;
    // The function given to Singleton undoes what outlives the object: the two static hooks would
    // otherwise stay set after the instance is gone.
    return platform::Singleton<std::unique_ptr<DataManager>>([](std::unique_ptr<DataManager>& instance) {
        instance.reset();
        DataManager::SendAttributionEvent = nullptr;
        PlayerAppearance::OwnClubKit = nullptr;
    });
}
} // namespace

// The first call reads the store and later calls answer from memory, so a change made to the key
// by other means goes unnoticed until Forget clears the loaded mark. For bool the typed null
// pointer selects the overload that also checks HasKey.
template <class T> T DataManager::Load(ReadOnce<T>& stored) {
    if (!stored.loaded) {
        stored.value = Read(stored.key, static_cast<const T*>(nullptr));
        stored.loaded = true;
    }
    return stored.value;
}

// Marks the value as loaded, so a Load that follows does not read the store: after storing level
// 4, Load returns 4 from memory.
template <class T> void DataManager::Store(ReadOnce<T>& stored, const T& value) {
    stored.value = value;
    stored.loaded = true;
    Write(stored.key, value);
}

// Creates the instance on first use, without a lock, which relies on the main-thread rule. The
// reference is valid only until the instance is reset.
DataManager& DataManager::Instance() {
    auto& instance = TheInstance();
    if (!instance) {
        DebugLog::Log("<color=green>************************** This is the first time DataManager is "
                      "instantiated **************************</color>");
        instance = std::make_unique<DataManager>();
    }
    return *instance;
}

// Constructing a DataManager replaces the global OwnClubKit hook, whichever object it is.
DataManager::DataManager() {
    // The hook looks the instance up on each call instead of capturing this, so it holds no
    // dangling pointer. It uses TheInstance rather than Instance so that asking for a kit never
    // creates a DataManager; without one, or without a club, it answers null.
    PlayerAppearance::OwnClubKit = []() -> std::shared_ptr<ClubKit> {
        const auto& instance = TheInstance();
        return instance ? instance->CLUBKIT() : nullptr;
    };
    auto& wiped = Settings::AllDeleted();
    // The callback captures this, so the subscription must not outlive the object. storeWiped_ is
    // the last member declared and therefore the first destroyed, before the fields that the
    // callback clears.
    storeWiped_ = wiped.Subscribe([this] { ForgetStoredValues(); });
}

// Changes memory only and writes nothing back to the store. A new field that caches a stored value
// has to be added here, or it would keep its old value after a wipe.
void DataManager::ForgetStoredValues() {
    loginRewardDay5t11FirstDate_.clear();
    showLoginReward2to4TutorialHand_ = 0;
    // An empty text fails the length test in InterviewAnswers, which forces a fresh read.
    interviewAnswers_.clear();
    Forget(stadiumDataBoostType1_);
    Forget(stadiumDataBoostType2_);
    Forget(stadiumDataBoostValue1_);
    Forget(stadiumDataBoostValue2_);
    Forget(stadiumDataLevel_);
    Forget(stadiumDataUpgradeInProgress_);
    Forget(stadiumDataTypeInProgress_);
    stadiumLevel_ = 0;
    worldTourPoints_ = 0;
    worldTourClaimPoints_ = 0;
}

// --- The signed-in user and the own club ---

std::string DataManager::UserID() const {
    // Reads user_ directly, because User() would create and keep an empty user merely to be asked
    // for its id.
    return std::to_string(user_ ? user_->id : 0);
}

bool DataManager::HasBoughtStarterPack() const {
    return user_ && user_->hasPurchasedStarterPack;
}

// Without the club_ test, the default id 0 that CLUBID() gives before login would be compared with
// the constant.
bool DataManager::CurrentClubIsHalviks() const {
    return club_ && CLUBID() == Config::HALVIKS_CLUB_ID;
}

// --- Session values ---

void DataManager::SetLanguage(const std::string& value) {
    language_ = value;
    DebugLog::Log("SET LANGUAGE", value);
}

void DataManager::SetFirebaseId(const std::string& value) {
    firebaseId_ = value;
    DebugLog::Log("SET FIREBASE ID", value);
}

// An empty type means that no reward is pending. A second call before the reward is taken replaces
// the first.
void DataManager::SetReturnReward(const std::string& rewardType) {
    returnReward_ = rewardType;
    hasReturnReward = !rewardType.empty();
}

// Takes the reward out: the first call returns it and the next returns an empty text until another
// is set.
std::string DataManager::GetReturnReward() {
    std::string reward = std::move(returnReward_);
    // A moved-from string has unspecified contents, so it is cleared explicitly.
    returnReward_.clear();
    hasReturnReward = false;
    return reward;
}

// The optional tells "not asked yet" from a negative answer, so a false is remembered as well and
// the check runs once.
bool DataManager::FACEBOOK_APP_IS_PRESENT_ON_DEVICE() {
    // The social network's app package would be named here; no package can be found on this platform.
    if (!facebookAppPresent_)
        facebookAppPresent_ = CheckPackageAppIsPresent("");
    return *facebookAppPresent_;
}

bool DataManager::CheckPackageAppIsPresent(const std::string& package) const {
    const std::vector<std::string> installed; // this platform cannot list installed apps
    for (const auto& name : installed)
        if (name == package)
            return true;
    return false;
}

// Built on first use and owned by this object, so callers must not keep the reference beyond its
// lifetime. ProfilePictures works the same way with a separate cache.
DataManager::DataFacebookPictures& DataManager::FacebookPictures() {
    if (!facebookPictures_)
        facebookPictures_ = std::make_unique<DataFacebookPictures>();
    return *facebookPictures_;
}

DataManager::DataProfilePictures& DataManager::ProfilePictures() {
    if (!profilePictures_)
        profilePictures_ = std::make_unique<DataProfilePictures>();
    return *profilePictures_;
}

// --- Values mirrored in the settings store ---

int DataManager::SquadSortingOption() const {
    // No copy is held in memory, so a wipe or an outside change to the key shows on the next call.
    return Settings::GetInt("SquadSortingOption");
}
void DataManager::SetSquadSortingOption(int value) {
    Settings::SetInt("SquadSortingOption", value);
}
int DataManager::SquadDisplayOption() const {
    return Settings::GetInt("SquadDispByOption");
}
void DataManager::SetSquadDisplayOption(int value) {
    Settings::SetInt("SquadDispByOption", value);
}

void DataManager::SetLoginRewardDay5t11FirstDate(const std::string& value) {
    // The getter reads the store, not this copy, so the write below is what makes a new date
    // visible.
    loginRewardDay5t11FirstDate_ = value;
    Settings::SetString("LoginRewardDay5t11FirstDate", value);
}
std::string DataManager::GetLoginRewardDay5t11FirstDateValue() const {
    return Settings::GetString("LoginRewardDay5t11FirstDate");
}

void DataManager::SetShowLoginReward2to4TutorialHandValue(int value) {
    showLoginReward2to4TutorialHand_ = value;
    Settings::SetInt("ShowLoginReward2to4TutorialHand", value);
}
int DataManager::GetShowLoginRewardDay2t4TutorialHandValue() const {
    return Settings::GetInt("ShowLoginReward2to4TutorialHand");
}

// Anything but three letters in memory counts as not loaded. A stored text of another length is
// returned as it stands and read again on each call; "ab", for example, comes back as "ab".
std::string DataManager::InterviewAnswers() {
    if (interviewAnswers_.size() != 3)
        interviewAnswers_ = Settings::GetString("InterviewAnswers", kInterviewAnswersDefault);
    return interviewAnswers_;
}
void DataManager::SetInterviewAnswers(const std::string& value) {
    interviewAnswers_ = value;
    Settings::SetString("InterviewAnswers", value);
}

// This and the flags below go to the store on every call and keep nothing in memory, so
// ForgetStoredValues need not know them.
bool DataManager::FIRSTPURCHASE() const {
    return ReadFlag("firstPurchase");
}
void DataManager::SetFirstPurchase(bool value) {
    WriteFlag("firstPurchase", value);
}
bool DataManager::LOGIN_FIRST_SESSION() const {
    return ReadFlag("LoginFirstSession");
}
void DataManager::SetLoginFirstSession(bool value) {
    WriteFlag("LoginFirstSession", value);
}
bool DataManager::FIRST_SESSION_LENGTH() const {
    // The key's spelling must match the one in SetFirstSessionLenght; altering it would lose flags
    // already stored.
    return ReadFlag("LoginFirstSessionLenght");
}
void DataManager::SetFirstSessionLenght(bool value) {
    WriteFlag("LoginFirstSessionLenght", value);
}
bool DataManager::LOGINDAY_5_10() const {
    return ReadFlag("LoginDay5-10");
}
void DataManager::SetLogin_Day_5_10(bool value) {
    WriteFlag("LoginDay5-10", value);
}
bool DataManager::LOGINDAY_9_16() const {
    return ReadFlag("LoginDay9-16");
}
void DataManager::SetLoginDay_9_16(bool value) {
    WriteFlag("LoginDay9-16", value);
}
bool DataManager::LOGINDAY_10_20() const {
    return ReadFlag("LoginDay10-20");
}
void DataManager::SetLogin_Day_10_20(bool value) {
    WriteFlag("LoginDay10-20", value);
}
bool DataManager::LOGINDAY_20() const {
    return ReadFlag("LoginDay20+");
}
void DataManager::SetLogin_Day_20(bool value) {
    WriteFlag("LoginDay20+", value);
}
bool DataManager::LOGINDAY_23_30() const {
    return ReadFlag("LoginDay23-30");
}
void DataManager::SetLoginDay_23_30(bool value) {
    WriteFlag("LoginDay23-30", value);
}

// Not const, because the first Load fills the cached member. The other StadiumData getters share
// this pattern.
std::string DataManager::StadiumDataBoostType1() {
    return Load(stadiumDataBoostType1_);
}
void DataManager::SetStadiumDataBoostType1(const std::string& value) {
    Store(stadiumDataBoostType1_, value);
}
std::string DataManager::StadiumDataBoostType2() {
    return Load(stadiumDataBoostType2_);
}
void DataManager::SetStadiumDataBoostType2(const std::string& value) {
    Store(stadiumDataBoostType2_, value);
}
float DataManager::StadiumDataBoostValue1() {
    return Load(stadiumDataBoostValue1_);
}
void DataManager::SetStadiumDataBoostValue1(float value) {
    Store(stadiumDataBoostValue1_, value);
}
float DataManager::StadiumDataBoostValue2() {
    return Load(stadiumDataBoostValue2_);
}
void DataManager::SetStadiumDataBoostValue2(float value) {
    Store(stadiumDataBoostValue2_, value);
}
int DataManager::StadiumDataLevel() {
    return Load(stadiumDataLevel_);
}
void DataManager::SetStadiumDataLevel(int value) {
    Store(stadiumDataLevel_, value);
}
// A missing key reads as false, and that answer is cached like a stored one.
bool DataManager::StadiumDataUpgradeInProgress() {
    return Load(stadiumDataUpgradeInProgress_);
}
void DataManager::SetStadiumDataUpgradeInProgress(bool value) {
    Store(stadiumDataUpgradeInProgress_, value);
}
std::string DataManager::StadiumDataTypeInProgress() {
    return Load(stadiumDataTypeInProgress_);
}
void DataManager::SetStadiumDataTypeInProgress(const std::string& value) {
    Store(stadiumDataTypeInProgress_, value);
}

// Refreshes the member from the store on each call, so the store wins over whatever the member
// held.
int DataManager::StadiumLevel() {
    return stadiumLevel_ = Settings::GetInt("StadiumLevel");
}
void DataManager::SetStadiumLevel(int value) {
    stadiumLevel_ = value;
    Settings::SetInt("StadiumLevel", value);
}

std::string DataManager::STADIUM_ALERT_TIMESTAMP() const {
    return Settings::GetString("StadiumAlertTimeStamp");
}
void DataManager::SetStadiumAlertTimeStamp(const std::string& value) {
    Settings::SetString("StadiumAlertTimeStamp", value);
}

// Like StadiumLevel, the member is overwritten by each read and never answers by itself.
int DataManager::WorldTourPoints() {
    return worldTourPoints_ = Settings::GetInt("WorldTourPoints");
}
void DataManager::SetWorldTourPoints(int value) {
    worldTourPoints_ = value;
    Settings::SetInt("WorldTourPoints", value);
}
int DataManager::WorldTourClaimPoints() {
    return worldTourClaimPoints_ = Settings::GetInt("WorldTourClaimPoints");
}
void DataManager::SetWorldTourClaimPoints(int value) {
    worldTourClaimPoints_ = value;
    Settings::SetInt("WorldTourClaimPoints", value);
}

int DataManager::SCOUTINGSEARCHES() const {
    return Settings::GetInt("ScoutingSearches");
}
void DataManager::SetScoutingSearches(int value) {
    Settings::SetInt("ScoutingSearches", value);
}
std::string DataManager::SCOUTING_SEARCH_TIMESTAMP() const {
    return Settings::GetString("ScoutingSearchTimeStamp");
}
void DataManager::SetScoutingSearchTimeStamp(const std::string& value) {
    Settings::SetString("ScoutingSearchTimeStamp", value);
}
// Widened on return only: the setter takes an int and the store holds an int, so the range is that
// of int.
std::int64_t DataManager::SCOUTING_SEARCH_COUNTDOWN_VALUE() const {
    return Settings::GetInt("ScoutingSearchCountDownValue");
}
void DataManager::SetScoutingSearchCountDownValue(int value) {
    Settings::SetInt("ScoutingSearchCountDownValue", value);
}

// Fires only while the counter is exactly 9, which nine SetDoubleDribbleValue calls reach from 0.
// It must be asked before the next start is counted: a count from 9 to 10 in between would skip
// the event for good.
bool DataManager::DOUBLEDRIBBLE10() {
    if (Settings::GetInt("DoubleDribble10") != 9)
        return false;
    // Stored before the event is sent, so a repeated call finds 10 and cannot report twice.
    Settings::SetInt("DoubleDribble10", 10);
    // The sender may be unset; the milestone is then still used up and true returned, with no
    // event sent.
    if (SendAttributionEvent)
        SendAttributionEvent("10_double_dribble_trainings",
                             {{"userId", UserID()}, {"clubId", std::to_string(CLUBID())}});
    return true;
}

// From 4 it stores 5, from 9 it stores 10, and from 10 or 37 it stores 10. Since DOUBLEDRIBBLE10
// also leaves 10 behind, counting after the milestone changes nothing.
void DataManager::SetDoubleDribbleValue() {
    const int count = Settings::GetInt("DoubleDribble10");
    // Counting stops at 10; a damaged larger value is pinned there rather than grown.
    Settings::SetInt("DoubleDribble10", count >= 10 ? 10 : count + 1);
}

} // namespace Quorvela
