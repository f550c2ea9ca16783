/*
 * Loads the hub's data once per opening and draws it section by section, or shows the investor
 * tutorial instead while that is unfinished. OnEnable leads to LoadData, and OnDataSuccess stores
 * a trimmed copy of the reply that the Render methods read back through Data(). Their order
 * matters: the league status is read before the fixtures, and the gift, connect and achievement
 * steps set flags that decide whether later panels appear. Season evaluation, welcome-back reward
 * and login gift compete for the modal manager, so shared flags settle which one is shown. Two
 * one-second tasks keep the match text and the gift timer running, and a timer that ends reloads
 * the page.
 */
#include "home/hub/ManagerHub_Slide.h"

#include "competitions/modals/SeasonEvaluation_Modal.h"
#include "home/hub/DailyQuest.h"
#include "home/hub/InvestorTutorialView.h"
#include "home/hub/LoginGiftRules.h"
#include "home/hub/ManagerHubFixtureScrollerController.h"
#include "home/rewards/LoginRewardModal.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/RarityConfig.h"
#include "core/StaffType.h"
#include "core/config/AchievementsConfig.h"
#include "core/config/ClubLogoConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"
#include "ui/visuals/CanisterStudio.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>

namespace Quorvela {
namespace {

using platform::Json;

// One section of the hub drawn from an outside reply: a value of the wrong kind skips that section
// (logged) and the others still draw.
template <class F> void Section(const char* name, F&& draw) {
    // Nothing is rolled back when draw throws: objects it had already switched on and fields it
    // had already set stay that way. Later sections therefore have to cope with a half-finished
    // earlier one.
    try {
        draw();
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("manager hub: the ") + name +
                               " section was skipped: " + failure.what());
    }
}

// A static object lets ObjectOf return a reference that stays valid after the call. It also makes
// nested ObjectOf calls work, since a missing link simply yields another empty object.
const Json& EmptyObject() {
    static const Json empty = Json::object();
    return empty;
}

// The object member, or an empty object when it is missing or no object.
const Json& ObjectOf(const Json& parent, std::string_view key) {
    // The result refers into parent and is not a copy, so it must not be used after parent is
    // changed or replaced.
    const Json* value = parent.is_object() ? JsonRead::Member(parent, key) : nullptr;
    return value && value->is_object() ? *value : EmptyObject();
}

// The fallback arrives by value and doubles as the output of the read, so a single variable
// carries either the value found or the default. The type of the default also fixes T, unless the
// caller names T.
template <class T> T Read(const Json& object, std::string_view key, T fallback) {
    if (object.is_object())
        JsonRead::Field(object, key, fallback);
    return fallback;
}

// Both overloads accept null, so an optional part of the layout can be left unset. The text
// overload switches the whole scene object that carries the text, not just its wording.
void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
void Show(platform::Text* text, bool shown) {
    if (text)
        text->GetSceneObject().SetActive(shown);
}

// The character goes through unsigned char because std::toupper is undefined for negative values,
// which a plain char can hold for bytes outside ASCII.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The callback captures nothing and looks up the page manager only when tapped, so it does not
// depend on the slide that set it.
std::function<void()> goToFixturesAction() {
    return [] {
        if (auto* pages = PageManager::Instance())
            pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("Fixtures")));
    };
}

// The reply as the hub keeps it: only the members the hub reads, with its fixture and quest lists cut
// to what the hub can show (the cut logged), so a reply of repeated or unknown entries is not held a
// second time whole.
Json KeptReply(const Json& reply) {
    // This list is the gate for every section: a member not named here never reaches Data(). Code
    // that starts to read a new member of the reply has to add its name here too, or it will find
    // the member missing.
    static constexpr std::string_view kRead[] = {
        "achievement",  "fake_match",    "gifts",    "league_status", "manager_info",
        "matches",      "next_match",    "quests",   "rookie_quests", "season_evaluation_claim",
        "show_connect", "to_next_quest", "wt_amount"};
    Json kept = Json::object();
    // The error is carried over because OnDataSuccess looks for it in the kept copy and ignores
    // the gifts when it is there.
    if (const Json* error = JsonRead::Member(reply, "error"))
        kept["error"] = *error;
    const Json* data = JsonRead::Member(reply, "data");
    if (!data)
        return kept;
    // Data that is no object is stored as it came. Data() then answers with the empty object, so
    // the sections behave as if no member had been sent.
    if (!data->is_object()) {
        kept["data"] = *data;
        return kept;
    }
    Json& keptData = kept["data"] = Json::object();
    for (auto item = data->begin(); item != data->end(); ++item) {
        const std::string& key = item.key();
        if (std::find(std::begin(kRead), std::end(kRead), key) == std::end(kRead))
            continue;
        // A limit of 0 stands for no limit and covers every member other than the three lists. A
        // list exactly as long as its limit is kept whole; one entry more and it is logged and
        // rebuilt from its first entries, in their order.
        const std::size_t most = key == "matches" ? ManagerHubFixtureScrollerController::kMostRows
                                 : key == "quests" || key == "rookie_quests"
                                     ? static_cast<std::size_t>(ManagerHub_Slide::kMostQuestTiles)
                                     : 0;
        if (most == 0 || !item.value().is_array() || item.value().size() <= most) {
            keptData[key] = item.value();
            continue;
        }
        platform::Log::Warning("manager hub: \"" + key + "\" holds " + std::to_string(item.value().size()) +
                               " entries; the first " + std::to_string(most) + " are kept");
        Json cut = Json::array();
        for (std::size_t i = 0; i < most; ++i)
            cut.push_back(item.value()[i]);
        keptData[key] = std::move(cut);
    }
    return kept;
}

} // namespace

// An unknown or empty text counts as ENTERED. A reply without the member does not end up there,
// because OnDataSuccess passes "not_entered" as its default.
ManagerHub_Slide::LeagueStatus ManagerHub_Slide::LeagueStatusFrom(const std::string& text) {
    if (text == "not_entered")
        return LeagueStatus::NOT_ENTERED;
    if (text == "pending")
        return LeagueStatus::PENDING;
    return LeagueStatus::ENTERED;
}

std::string ManagerHub_Slide::GetSlideName() {
    return LocalizeHelper::Get("Game/Overview");
}

// Refers into savedData, so a reference taken here must not be held across the next OnDataSuccess,
// which replaces that object.
const Json& ManagerHub_Slide::Data() const {
    return ObjectOf(savedData, "data");
}

// --- Frame ---

void ManagerHub_Slide::OnEnable() {
    Slide::OnEnable();
    // The overlay stays up until OnDataSuccess has drawn the sections. The tutorial branch below
    // has to lower it itself, because it returns without loading anything.
    PageManager::ShowLoadingOverlay();
    auto& menuOpen = TopBar::OnMainMenuOpen();
    // The subscription is a member, so the handler runs only while this slide lives.
    mainMenuSubscription_ = menuOpen.Subscribe([this] { DisableTutorialArrow(); });
    SetupButtons();
    // While the sponsor gift is unclaimed, the normal hub is neither shown nor requested, so none
    // of the reply-driven fields are filled on this path.
    if (TutorialManager::IsNotComplete(TutorialState::INVESTOR_SPONSOR_GIFT_CLAIMED)) {
        PageManager::HideLoadingOverlay();
        PrepareTutorialFlow();
        return;
    }
    tutorialHolder->SetActive(false);
    normalHolder->SetActive(true);
    LoadData();
}

// Ends the menu handler as soon as the slide is disabled, not only when it is destroyed, and gives
// back the canister camera and texture that InitCanister may have set up.
void ManagerHub_Slide::OnDisable() {
    mainMenuSubscription_.Reset();
    DisableTutorialArrow();
    CanisterStudio::Release(canisterCam, canisterImage, canisterRenderTexture);
}

void ManagerHub_Slide::OnDestroy() {
    // A page opened over the hub (a tapped push, a reload) takes the hub's unseen or unclaimed gift
    // modal away with the hub; the flag is set again so the next visit of the hub offers it.
    auto* modal = giftModal_.Get();
    auto* modals = ModalManager::Instance();
    // Only a gift modal that is still the current one is taken down. If it has been closed, or
    // another modal has replaced it, the session flag is left alone and the gift is not offered a
    // second time.
    if (!modal || !modals || modals->CurrentModal() != modal)
        return;
    modals->HideNow(*modal);
    DataManager::Instance().SetLoginRewardShowValue(true);
}

void ManagerHub_Slide::SetupButtons() {
    // A page opened without options gets a fresh default set, so ShowPage is not handed a null
    // pointer from here.
    auto open = [](PageState page, PageOptionsPtr options = nullptr) {
        if (auto* pages = PageManager::Instance())
            pages->ShowPage(page, options ? options : PageOptions::GetInstance());
    };
    goToFixturesBtn->Setup(LocalizeHelper::Get("Buttons/Go to fixture"), goToFixturesAction());
    nextMatchBtn->Setup(LocalizeHelper::Get("Matches/NextMatch/NextMatch"),
                        MainButtonColorPreset::ORANGE_IMPORTANT,
                        [open] { open(PageState::MATCHES_NEXTMATCH); });
    // This slide owns its buttons, which own the callbacks.
    managerInfoBtn->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"),
                          [this] { ManagerInfoButtonAction(); });
    fbConnectBtn->Setup(LocalizeHelper::Get("Users/Connect"), [] {});
    btnSeeAllAchievements->Setup(LocalizeHelper::Get("Buttons/All Achievements"),
                                 [open] { open(PageState::CLUB_ACHIEVEMENTS); });
    dailyQuestHeader->SetText(LocalizeHelper::Get("Game/Quests/daily_quests"));
    managerInfoHeader->SetText(LocalizeHelper::Get("Users/Manager"));
}

void ManagerHub_Slide::LoadData() {
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::MANAGER_HUB, {});
    // Besides OnEnable, both claim calls hand this method to AfterLostReply, so the hub data can
    // be requested more than once in a visit.
    APICallManager::Instance().Post(GET_MANAGER_HUB_CALL,
                                    {Self(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void ManagerHub_Slide::OnDataSuccess(const Json& reply) {
    // Stored before anything is drawn, because each section reads through Data() into this member.
    // The arrival time is taken next to it, since TimeToNextQuestNow measures from the moment the
    // server's figures came in.
    savedData = KeptReply(reply);
    replyTime_ = platform::Time::TimeSinceStart();
    const Json& data = Data();
    // Two flags with separate jobs. showSeasonEvalModal says that an evaluation is still owed to
    // the player and holds back the gift, while popSeasonEval only triggers the claim call at the
    // end of this method and is cleared there.
    if (Read(data, "season_evaluation_claim", false)) {
        showSeasonEvalModal = true;
        popSeasonEval = true;
    }
    auto& session = DataManager::Instance();
    if (session.hasReturnReward) {
        // Set before the flow starts, so that OnSeasonEvaluationClaimed can tell that the
        // welcome-back reward goes first and leave the evaluation for later.
        welcomeBackStarted_ = true;
        StarterReturnRewardFlow(session.GetReturnReward());
    }
    // Read ahead of the fixtures, because RenderFixtures picks its text for an empty match list by
    // this status. If the read throws, the earlier status stays in force.
    Section("league status", [&] {
        currentLeagueStatus = LeagueStatusFrom(Read<std::string>(data, "league_status", "not_entered"));
    });
    Section("next quest", [&] { timeToNextQuestValue = Read<std::int64_t>(data, "to_next_quest", 0); });
    const bool replyHasError = JsonRead::Has(savedData, "error");
    const Json& gifts = ObjectOf(data, "gifts");
    if (!replyHasError && JsonRead::HasContent(gifts)) {
        hasGiftData = true;
        // Written out only for the debug log: a large reply costs its size again.
        if (DebugLog::DEBUG())
            DebugLog::Log("gift:", gifts.dump());
        giftForPlayer = Gift::GiftFromToken(gifts);
        // An owed evaluation goes ahead of the gift: SetGiftMode is skipped and the flag is
        // cleared. The evaluation is not lost, because hasGiftData is now true and
        // OnSeasonEvaluationClaimed shows it from its gift branch.
        if (showSeasonEvalModal)
            showSeasonEvalModal = false;
        else
            Section("gift", [&] { SetGiftMode(*giftForPlayer); });
    }
    // The session flag is read after SetGiftMode, which switches it off once it has used it. The
    // order of the three panels matters as well: the connect panel suppresses the other two, and a
    // recognised achievement suppresses the manager info.
    if (!hasGiftData || session.SHOWLOGINREWARDMODAL()) {
        Section("connect", [&] { RenderFacebook(); });
        Section("achievement", [&] { RenderAchievements(); });
        Section("manager info", [&] { RenderManagerInfo(); });
    }
    // Daily quests win when a reply holds both lists. The rookie list gets its own saved reply
    // because RefreshRookieQuests later replaces that one alone, leaving the rest of the hub data
    // untouched.
    if (JsonRead::Has(data, "quests")) {
        Section("quests", [&] { RenderQuests(); });
    } else if (JsonRead::Has(data, "rookie_quests")) {
        savedRookieQuestData = savedData;
        Section("rookie quests", [&] { RenderRookieQuests(); });
    }
    Section("next match", [&] { RenderNextMatch(); });
    Section("fixtures", [&] { RenderFixtures(); });
    // RenderNextMatch has just decided this flag. It is true only for a next match that is not
    // live, so the other cases start no per-second text updates.
    if (nextMatchCounter)
        StartTask(UpdateCounters());
    // With no match panel beside it, the empty-state panel moves to its parent's origin. When both
    // are active it keeps the place the layout gave it.
    if (noMatchesObj->ActiveSelf() && !matchesObj->ActiveSelf())
        noMatchesObj->GetTransform().SetLocalPosition({0, 0, 0});
    PageManager::HideLoadingOverlay();
    // The claim goes out last, when the gift and welcome-back flags that its reply handler reads
    // have been settled for this reply.
    if (popSeasonEval) {
        popSeasonEval = false;
        APICallManager::Instance()
            .AfterLostReply({WeakThis<ManagerHub_Slide>(), [this] { LoadData(); }})
            .Post(CLAIM_SEASON_EVALUATION_CALL,
                  {Self(), [this](const Json& r) { OnSeasonEvaluationClaimed(r); }}, nullptr);
    }
}

void ManagerHub_Slide::OnSeasonEvaluationClaimed(const Json& reply) {
    const Json& data = ObjectOf(reply, "data");
    // A missing or null evaluation ends the matter quietly. Any other value is kept in a member,
    // because the welcome-back flow may need it only after its own reward modal has closed.
    const Json* evaluation = JsonRead::Member(data, "season_evaluation");
    if (!evaluation || evaluation->is_null())
        return;
    seasonEvalModalData = *evaluation;
    if (hasGiftData) {
        ShowSeaonEvalModal(*seasonEvalModalData, giftForPlayer ? typeOfModalToPopAfterSeason::Gift
                                                               : typeOfModalToPopAfterSeason::Nothing);
        return;
    }
    if (welcomeBackStarted_) {
        // Shown by the welcome-back flow once its reward modal has closed.
        return;
    }
    ShowSeaonEvalModal(*seasonEvalModalData, typeOfModalToPopAfterSeason::Nothing);
}

void ManagerHub_Slide::ShowSeaonEvalModal(const Json& data, typeOfModalToPopAfterSeason modalAfterSeason,
                                          const std::string&, std::shared_ptr<Gift>) {
    // An evaluation without a tournament_status is not shown, and returning this early leaves
    // showSeasonEvalModal as it was.
    if (!data.is_object() || !JsonRead::Has(data, "tournament_status"))
        return;
    showSeasonEvalModal = false;
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    auto* modal = dynamic_cast<SeasonEvaluation_Modal*>(modals->SetModal(ModalType::SEASON_EVALUATION));
    if (!modal) {
        platform::Log::Error("the season evaluation is not shown: no SEASON_EVALUATION modal is available");
        return;
    }
    modal->Set(data);
    // In the gift case the modal manager's OnHide is emptied once the evaluation has been hidden,
    // so a callback still waiting there does not run for a later modal.
    if (modalAfterSeason == typeOfModalToPopAfterSeason::Gift)
        modal->OnAfterHideThis = [] {
            if (auto* manager = ModalManager::Instance())
                manager->OnHide = nullptr;
        };
    modals->Show();
}

void ManagerHub_Slide::StarterReturnRewardFlow(const std::string&) {
    auto* feedback = FeedbackModal::Instance();
    if (!feedback) {
        platform::Log::Error("the welcome-back reward waits: there is no staff message overlay");
        return;
    }
    feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Claim"),
                        LocalizeHelper::Get("Staff/Staff_modals/inactivewelcome"), StaffType::SECRETARY,
                        true);
    auto self = Self();
    // The message outlives no visit: a closed hub claims nothing.
    feedback->OnHide = platform::OwnedCallback<>(self, [this, self] {
        // The claim is sent when the staff message is hidden, not when it appears, so the player
        // has seen the message before the reward is taken. The reward modal then follows from the
        // reply.
        APICallManager::Instance()
            .AfterLostReply({WeakThis<ManagerHub_Slide>(), [this] { LoadData(); }})
            .Post({{"type", "welcome_back"}}, CLAIM_GIFTS_CALL,
                  {self, [this](const Json& r) { OnWelcomeBackClaimed(r); }}, nullptr);
    });
}

void ManagerHub_Slide::OnWelcomeBackClaimed(const Json& reply) {
    if (JsonRead::Has(reply, "error"))
        return;
    const Json& data = ObjectOf(reply, "data");
    const Json* rewards = JsonRead::Member(data, "rewards");
    // The clamp keeps the cast within 1 to 7 whatever the server sends: 0 becomes 1 and 9 becomes
    // 7, while a missing rarity reads as 1.
    const int rarity = std::clamp(Read(data, "rarity", 1), 1, 7);
    ModalHelper::PopRewardsModal(rewards ? *rewards : Json::array(), 3,
                                 static_cast<RarityConfig::Rarity>(rarity));
    // Still true only if an evaluation is owed and the gift branch of OnDataSuccess has not
    // already taken it over.
    if (!showSeasonEvalModal)
        return;
    showSeasonEvalModal = false;
    auto* modals = ModalManager::Instance();
    if (!modals || !modals->CurrentModal())
        return;
    // The evaluation waits for the reward modal to close. Its data is looked up inside the
    // callback and not here, because the reply to the season claim may still be on its way at this
    // point.
    modals->OnHide = platform::OwnedCallback<>(Self(), [this] {
        if (seasonEvalModalData)
            ShowSeaonEvalModal(*seasonEvalModalData, typeOfModalToPopAfterSeason::Nothing);
    });
}

// --- Quests ---

DailyQuest* ManagerHub_Slide::PlaceTile(platform::SceneObject* holder, const Json& data, bool isEmpty,
                                        int questPlacement, bool rookie) {
    // The tile has to exist under the holder before it can be filled. If SetValues refuses the
    // data, the tile is destroyed at once and null is returned, which keeps refused quests out of
    // RenderList's vector and count.
    auto* tile = DailyQuest::Create(holder);
    if (!tile->SetValues(this, data, isEmpty, questPlacement, rookie)) {
        tile->GetSceneObject().Destroy();
        return nullptr;
    }
    return tile;
}

// Works in two passes, first the real quests and then empty tiles up to the minimum. The vector
// and the count are the caller's members and are added to, not reset, so a redraw has to clear
// them first, as OnQuestRefreshSuccess does.
void ManagerHub_Slide::RenderList(const Json* quests, platform::SceneObject* holder,
                                  std::vector<DailyQuest*>& tiles, int& count, bool rookie) {
    if (quests && quests->is_array())
        for (const auto& quest : *quests) {
            // Empty entries and refused tiles take no place, so the limit below counts tiles
            // actually placed. It matters most for a rookie refresh, whose reply does not pass
            // through KeptReply and its cut.
            if (!JsonRead::HasContent(quest))
                continue;
            // Each quest is a tile of its own: a reply cannot make more than the hub shows.
            if (count == kMostQuestTiles) {
                platform::Log::Warning("manager hub: " + std::to_string(quests->size()) +
                                       " quests; the first " + std::to_string(kMostQuestTiles) +
                                       " are shown");
                break;
            }
            if (auto* tile = PlaceTile(holder, quest, false, 0, rookie)) {
                tiles.push_back(tile);
                ++count;
            }
        }
    // count holds real quests only, so the empty tiles are counted from the vector by their own
    // flag. With 1 quest and a minimum of 3, for example, two empty tiles would follow. The loop
    // relies on every added tile reporting emptyQuest, and a tile that cannot be placed breaks it
    // off.
    while (count + static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                                  [](DailyQuest* t) { return t->emptyQuest; })) <
           MIN_QUEST_PLACES) {
        auto* tile = PlaceTile(holder, Json::object(), true, placement, rookie);
        if (!tile)
            break;
        tiles.push_back(tile);
        firstEmptyHasSpawned = true;
        ++placement;
    }
}

void ManagerHub_Slide::RenderQuests() {
    dailyQuestMainObj->SetActive(true);
    Show(dailyQuestHeader, true);
    RenderList(JsonRead::Member(Data(), "quests"), dailyQuestsHolder, dailyObjects, currentDailyQuestAmount,
               false);
}

void ManagerHub_Slide::RenderRookieQuests() {
    Show(rookieQuestHeader, true);
    rookieQuestHeader->SetText(LocalizeHelper::Get("Game/Rookie Quests"));
    dailyQuestMainObj->SetActive(false);
    rookieQuestMainObj->SetActive(true);
    // Until the rookie quests are recorded as completed, the hub raises its alert and the panel
    // wears its red border. Afterwards neither is switched on here.
    const bool done = PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::ROOKIE_QUEST_HAS_BEEN_COMPLETED);
    if (!done)
        Alerts::ForcedAlertAdd(Alerts::AlertType::MANAGER_HUB);
    rookieQuestsRedBorder->SetActive(!done);
    // Reads the separate rookie reply and not Data(), so the same method serves both the first hub
    // reply and a later refresh.
    RenderList(JsonRead::Member(ObjectOf(savedRookieQuestData, "data"), "rookie_quests"), rookieQuestsHolder,
               rookieObjects, currentRookieQuestAmount, true);
}

void ManagerHub_Slide::SpawnEmptyQuest(int questPlacement) {
    auto* tile = PlaceTile(dailyQuestsHolder, Json::object(), true, questPlacement, false);
    // Puts the new tile behind those already in the holder. It joins dailyObjects too, so later
    // counts of empty tiles include it.
    tile->GetSceneObject().SetAsLastSibling();
    dailyObjects.push_back(tile);
    firstEmptyHasSpawned = true;
}

void ManagerHub_Slide::RefreshRookieQuests() {
    APICallManager::Instance().Post(GET_ROOKIE_QUESTS_CALL,
                                    {Self(), [this](const Json& reply) { OnQuestRefreshSuccess(reply); }},
                                    nullptr);
}

void ManagerHub_Slide::OnQuestRefreshSuccess(const Json& reply) {
    // A reply that is no object becomes an empty one. The redraw then finds no quests and falls
    // back to empty tiles.
    savedRookieQuestData = reply.is_object() ? reply : Json::object();
    // The old tiles, their pointers and the count go together. Pointers left behind would refer to
    // destroyed tiles, and a stale count would use up places in RenderList.
    for (auto* tile : rookieObjects)
        tile->GetSceneObject().Destroy();
    rookieObjects.clear();
    currentRookieQuestAmount = 0;
    if (DebugLog::DEBUG())
        DebugLog::Log("rookie quests:", savedRookieQuestData.dump());
    Section("rookie quests", [&] { RenderRookieQuests(); });
}

std::int64_t ManagerHub_Slide::TimeToNextQuestNow() const {
    // Derives the remaining time from the reply instead of counting it down. If the server said
    // 3600 and 90.7 seconds have passed, the elapsed part is cut to 90 and the result is 3510. It
    // goes below zero once the time has run out.
    return timeToNextQuestValue - static_cast<std::int64_t>(platform::Time::TimeSinceStart() - replyTime_);
}

// --- Next match and fixtures ---

NextMatchPlayState ManagerHub_Slide::PlayState() const {
    // One snapshot feeds both the choice of the countdown's start and the choice of its text, so
    // the two work from the same fields. The designated initialisers have to stay in the order in
    // which the struct declares them.
    return {.matchType = matchType,
            .playNow = playNow,
            .playIn = playIn,
            .playBefore = playBefore,
            .nextHomeMatch = nextHomeMatch};
}

void ManagerHub_Slide::RenderNextMatch() {
    const Json& data = Data();
    const bool hasNext = JsonRead::Has(data, "next_match");
    const bool hasFake = JsonRead::Has(data, "fake_match");
    if (hasNext) {
        const Json& next = ObjectOf(data, "next_match");
        matchesObj->SetActive(true);
        // Without play_info the timing fields keep what they held before. Within it, a missing
        // next_home_match reads as -1, where the other two times read as 0, so its absence can be
        // told from a real zero.
        if (JsonRead::Has(next, "play_info")) {
            const Json& info = ObjectOf(next, "play_info");
            playIn = Read<std::int64_t>(info, "play_in", 0);
            playBefore = Read<std::int64_t>(info, "play_before", 0);
            nextHomeMatch = Read<std::int64_t>(info, "next_home_match", -1);
            isLive = Read(info, "is_live", false);
            playNow = Read(info, "play_now", false);
        }
        nextMatchBtn->GetSceneObject().SetActive(true);
        if (JsonRead::Has(next, "match_type")) {
            matchType = Read<std::string>(next, "match_type", "");
            matchTypeLabel->SetText(
                platform::RichText::Escape(LocalizeHelper::GetMatchTypeNameFromAbbre(matchType)));
        }
        if (JsonRead::Has(next, "opponent_info")) {
            const Json& opponent = ObjectOf(next, "opponent_info");
            if (JsonRead::Has(opponent, "kit"))
                if (auto logo = ClubLogoConfig::Instance().GetClubLogoSprite(
                        Read(opponent, "franchise_id", 0), Read<std::string>(opponent, "name", "")))
                    nextMatchClubLogo->SetSprite(logo);
            // Another manager's club and name.
            matchOpponent->SetText(platform::RichText::Escape(Read<std::string>(opponent, "name", "")));
            matchOpponentUser->SetText(
                platform::RichText::Escape(Read<std::string>(opponent, "manager_name", "")));
        }
        // Has to follow the reads of play_info and match_type, since PlayState packs those fields.
        // It also has to come before SetTimerSeconds, which looks at this member as well as at its
        // argument.
        matchTimeCountdownValue = NextMatchCountdownStart(PlayState());
        if (!isLive) {
            matchCountdown->SetText(LocalizeHelper::Get("Matches/homematch_playbefore_countdown"));
            SetTimerSeconds(matchTimeCountdownValue);
            nextMatchCounter = true;
        } else {
            matchCountdown->SetText(LocalizeHelper::Get("Matches/Live"));
            nextMatchCounter = false;
        }
        return;
    }
    // Neither kind of match is there, so the season message takes over and the button, logo, names
    // and countdown are hidden. These parts are not switched back on by the other branches, except
    // for the button.
    if (!hasFake) {
        Show(noMoreMatchesSeasonLabel, true);
        noMoreMatchesSeasonLabel->SetText(
            LocalizeHelper::Get("Matches/NextMatch/No More Matches This Season") + "<br>" +
            LocalizeHelper::Get("Matches/NextMatch/New Season Starts Monday"));
        nextMatchCounter = false;
        nextMatchBtn->GetSceneObject().SetActive(false);
        Show(matchCountdown, false);
        Show(&nextMatchClubLogo->GetSceneObject(), false);
        Show(matchOpponent, false);
        Show(matchOpponentUser, false);
        Show(matchTypeLabel, false);
        return;
    }
    // Any missing link in this chain ends in the empty object, so a partial reply gives blank
    // names instead of an error. There is no kick-off time in this case, so the countdown is
    // blanked and the counter stays off.
    const Json& away = ObjectOf(ObjectOf(ObjectOf(ObjectOf(data, "fake_match"), "match"), "clubs"), "away");
    nextMatchBtn->GetSceneObject().SetActive(true);
    matchOpponent->SetText(platform::RichText::Escape(Read<std::string>(away, "name", "")));
    matchOpponentUser->SetText(platform::RichText::Escape(Read<std::string>(away, "manager_name", "")));
    matchTypeLabel->SetText(LocalizeHelper::GetMatchTypeNameFromAbbre("l"));
    matchCountdown->SetText("");
    nextMatchCounter = false;
}

void ManagerHub_Slide::SetTimerSeconds(std::int64_t secondsLeft) {
    // The countdown is reset and its end event emptied before each start, so calling this again
    // does not leave an earlier handler to fire a second reload.
    timeLeft = static_cast<float>(secondsLeft);
    countdownObj->Reset();
    countdownObj->LeadingZeros = true;
    countdownObj->splitterDays = "d ";
    countdownObj->_splittersSet = true;
    countdownObj->SetSeconds(timeLeft);
    countdownObj->OnCountdownEnd = {};
    // A start of 0 or less gets no end handler. Otherwise a time that had already passed could
    // reload the page, receive the same time again and repeat.
    if (matchTimeCountdownValue >= 1) {
        // The countdown is part of this slide, so its event dies with it.
        countdownObj->OnCountdownEnd.Add([this](float) {
            PageManager::ShowLoadingOverlay();
            // The reload waits briefly behind the overlay. The slide is passed along as a weak
            // owner, which ties the delayed call to this visit without keeping the slide alive.
            platform::Tweens::DelayedCall(
                1,
                [] {
                    if (auto* pages = PageManager::Instance())
                        pages->ReloadPage();
                },
                platform::Weak<void>(Self()));
        });
    }
    countdownObj->Play();
}

platform::Task ManagerHub_Slide::UpdateCounters() {
    while (true) {
        if (isLive)
            co_return;
        // Counts before it writes, so a start of 3661 first shows the text for 3660. This task
        // only updates the label; the reload at the end comes from the countdown object set up in
        // SetTimerSeconds.
        --matchTimeCountdownValue;
        std::string text = LocalizeHelper::Get(NextMatchCountdownTerm(PlayState()));
        const std::string placeholder = "[countdown]";
        const auto at = text.find(placeholder);
        if (at != std::string::npos)
            text.replace(at, placeholder.size(), DateAndTimeHelper::SecondsToHours(matchTimeCountdownValue));
        matchCountdown->SetText(text);
        co_await platform::Seconds(1);
    }
}

void ManagerHub_Slide::RenderFixtures() {
    const Json& data = Data();
    const Json* matches = JsonRead::Member(data, "matches");
    // Separates a missing or null list from one that is there but empty. Missing gives a fixed
    // message, while an empty list gets a message chosen by the league status.
    const bool present = matches && !matches->is_null();
    if (present && JsonRead::HasContent(*matches)) {
        managerHubFixtureScrollerController->FillData(savedData);
        // RenderNextMatch switches this panel on only for a next match, so with past fixtures
        // alone it has to be switched on here for the rows to be seen.
        if (!JsonRead::HasContent(ObjectOf(data, "next_match")))
            matchesObj->SetActive(true);
        return;
    }
    if (scrollView)
        scrollView->SetVertical(false);
    noMatchesObj->SetActive(true);
    if (!present) {
        goToFixturesBtn->GetSceneObject().SetActive(false);
        noMatchesLabel->SetText(LocalizeHelper::Get("Game/No matches played yet this season"));
        goToFixturesBtn->Setup(LocalizeHelper::Get("Tournaments/Fixtures"), goToFixturesAction());
        return;
    }
    noMatchesLabel->GetSceneObject().GetTransform().SetLocalPosition({0, -165, 0});
    if (currentLeagueStatus == LeagueStatus::ENTERED) {
        noMatchesLabel->SetText(LocalizeHelper::Get("Game/No matches played yet this season"));
        goToFixturesBtn->Setup(LocalizeHelper::Get("Tournaments/Fixtures"), goToFixturesAction());
        goToFixturesBtn->GetSceneObject().GetTransform().SetLocalPosition({0, -238, 0});
        return;
    }
    if (currentLeagueStatus == LeagueStatus::PENDING) {
        noMatchesLabel->SetText(LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext2"));
    } else {
        std::string text = LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext1");
        // The 8 is the length of "[amount]", so the two have to change together. A translation
        // without the placeholder is shown as it stands.
        const auto at = text.find("[amount]");
        if (at != std::string::npos)
            text.replace(at, 8, std::to_string(Read<std::int64_t>(data, "wt_amount", 0)));
        noMatchesLabel->SetText(text);
    }
    // Reached only by clubs that are pending or not entered. They have no fixtures to go to, so
    // the text is enlarged and the button hidden.
    noMatchesLabel->GetSceneObject().GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    goToFixturesBtn->GetSceneObject().SetActive(false);
}

// --- Login gift ---

void ManagerHub_Slide::SetGiftMode(const Gift& gift) {
    rewardTimerObj->SetActive(true);
    // Both conditions are needed: a gift that carries a countdown with nothing left on it is drawn
    // as one without a timer.
    const bool counting = gift.hasCountdown && gift.timeLeft > 0;
    const auto picture = LoginGiftRules::PictureFor(gift.type, counting);
    if (counting) {
        // Set before the counter starts, because the timer task subtracts from this member on its
        // first pass.
        timeLeftReward = gift.timeLeft;
        StartRewardCounter();
        Show(timeLeftRewardLabel, true);
        rewardGiftObj->GetSceneObject().SetActive(true);
    }
    // Comes after the countdown block, which shows the flat gift image. InitCanister hides that
    // image again, so with the order reversed both pictures would be visible. LAYOUT leaves the
    // sprite that is already in place.
    switch (picture) {
    case LoginGiftRules::Picture::SUPER_RARE_CHEST:
        rewardGiftObj->SetSprite(RarityConfig::Instance().chestSuperRare);
        break;
    case LoginGiftRules::Picture::EPIC_CHEST:
        rewardGiftObj->SetSprite(RarityConfig::Instance().chestEpic);
        break;
    case LoginGiftRules::Picture::CANISTER_EPIC:
        InitCanister(4);
        break;
    case LoginGiftRules::Picture::CANISTER_LEGENDARY:
        InitCanister(5);
        break;
    case LoginGiftRules::Picture::LAYOUT:
        break;
    }
    // The days left are counted towards 7, so a gift on day 3 reads as 4 days. A gift with a
    // running countdown skips this, as the timer task owns the label then.
    if (!counting && gift.type == "day11") {
        Show(timeLeftRewardLabel, true);
        std::string text = LocalizeHelper::Get("Game/in x days");
        const auto at = text.find("[days]");
        if (at != std::string::npos)
            text.replace(at, 6, std::to_string(7 - gift.day));
        timeLeftRewardLabel->SetText(text);
    }
    auto& session = DataManager::Instance();
    if (!session.SHOWLOGINREWARDMODAL())
        return;
    // Used up before the gift type is looked at, so a type without a modal spends it too. It comes
    // back when the reward timer ends or when OnDestroy takes down an open gift modal.
    session.SetLoginRewardShowValue(false);
    const auto modal = LoginGiftRules::ModalFor(gift.type);
    if (!modal)
        return;
    if (*modal == ModalType::LOGIN_REWARD_5_TO_11) {
        // The stored date has to be read before it is overwritten with the present time, or the
        // check would compare now with now. The new time is stored even when the modal turns out
        // not to be due.
        const bool due = LoginGiftRules::Day11ModalDue(session.GetLoginRewardDay5t11FirstDateValue(),
                                                       gift.day, gift.timeLeft);
        session.SetLoginRewardDay5t11FirstDate(std::to_string(DateAndTimeHelper::CurrentDateTimeInSeconds()));
        if (!due)
            return;
    }
    OpenLoginRewardModal(*modal);
}

void ManagerHub_Slide::OpenLoginRewardModal(ModalType type) {
    auto* modals = ModalManager::Instance();
    // A missing modal manager gives a null definition, so the one test below covers both cases and
    // the pointer can be used freely after it.
    const ModalDefinition* definition = modals ? modals->GetModalDefinition(type) : nullptr;
    if (!definition || !platform::Resources::Has("Modals/" + definition->loadPath)) {
        // The login-reward modals are not part of every build; the hub goes on without them.
        platform::Log::Info("the login-reward modal is not in this build");
        return;
    }
    auto* modal = dynamic_cast<LoginRewardModal*>(modals->SetModal(type));
    if (!modal)
        return;
    // Remembered so that OnDestroy can recognise this modal if the hub goes away while it is still
    // open.
    giftModal_ = modal->WeakThis<Modal>();
    // Copied into the callback, so the modal does not depend on the slide's own gift, which the
    // timer task keeps changing. The callback is owned by the modal because it holds a plain
    // pointer to it, and it must be in place before Show.
    const Gift gift = giftForPlayer ? *giftForPlayer : Gift();
    modals->OnBeforeShow =
        platform::OwnedCallback<>(modal->WeakThis(), [modal, gift] { modal->SetData(gift); });
    modals->Show();
}

void ManagerHub_Slide::StartRewardCounter() {
    rewardTimerObj->SetActive(true);
    Show(timeLeftRewardLabel, true);
    // The running task is stopped first. Two tasks would both subtract from timeLeftReward and the
    // timer would run at double speed.
    rewardTimerTask_.Stop();
    rewardTimerTask_ = StartTask(RewardTimer());
}

void ManagerHub_Slide::StartRewardCounterIsGift(std::int64_t seconds) {
    // The gift and card variants differ only in whether the flat gift image is visible. In both,
    // the seconds have to be set before the counter starts.
    timeLeftReward = seconds;
    rewardGiftObj->GetSceneObject().SetActive(true);
    StartRewardCounter();
}

void ManagerHub_Slide::StartRewardCounterIsCard(std::int64_t seconds) {
    timeLeftReward = seconds;
    rewardGiftObj->GetSceneObject().SetActive(false);
    StartRewardCounter();
}

platform::Task ManagerHub_Slide::RewardTimer() {
    while (true) {
        // Subtracts before it draws, so a start of 60 shows 59 at once and a start of 1 reaches 0
        // and reloads without waiting. The result is written back to the gift, so a modal opened
        // later receives the time really left.
        --timeLeftReward;
        if (giftForPlayer)
            giftForPlayer->timeLeft = timeLeftReward;
        // Time spent away from the app can push the value below zero in one step. The label is
        // then left alone and the check below ends the task.
        if (timeLeftReward >= 0)
            timeLeftRewardLabel->SetText(LoginGiftRules::TimerText(timeLeftReward));
        if (timeLeftReward < 1) {
            // Set before the reload so that the reopened hub offers the gift that has now come
            // due.
            DataManager::Instance().SetLoginRewardShowValue(true);
            if (auto* pages = PageManager::Instance())
                pages->ReloadPage();
            co_return;
        }
        co_await platform::Seconds(1);
    }
}

void ManagerHub_Slide::OnApplicationFocus(bool focused) {
    if (!focused) {
        // The real-time clock is used to measure the absence, and only the loss of focus starts
        // it. Focus lost at 100.0 and regained at 130.9 takes 30 whole seconds off the timer.
        focusLostAt_ = platform::Time::RealTimeSinceStart();
        return;
    }
    if (!focusLostAt_)
        return;
    const auto away = static_cast<std::int64_t>(platform::Time::RealTimeSinceStart() - *focusLostAt_);
    // Cleared so that one absence is subtracted only once. The timer task notices a value that has
    // run out on its next pass, so no reload is needed here.
    focusLostAt_.reset();
    if (rewardTimerObj->ActiveInHierarchy() && away > 0)
        timeLeftReward -= away;
}

void ManagerHub_Slide::InitCanister(int tier) {
    // The rendered canister takes the place of the flat gift picture, which is hidden at the end.
    // The camera, image and texture handed over here are the ones OnDisable releases.
    canisterMainHolderObj->SetActive(true);
    canisterTier = tier;
    CanisterStudio::ShowOne({canisterImage, canisterCam, canisterHolder}, tier, canisterRenderTexture,
                            "HubCanister");
    rewardGiftObj->GetSceneObject().SetActive(false);
}

// --- Information panels ---

void ManagerHub_Slide::RenderFacebook() {
    const Json& data = Data();
    if (!JsonRead::Has(data, "show_connect"))
        return;
    // The panel needs both the server's wish and a player who is not logged in. The flag matters
    // beyond this method, because the achievement and manager panels stay away while it is set.
    if (Read(data, "show_connect", false) && !DataManager::Instance().FacebookIsLoggedIn()) {
        showFacebookElement = true;
        fbDescription->SetText(LocalizeHelper::Get("Users/Settings/Connect to never lose your club"));
        fbHeader->SetText(LocalizeHelper::Get("Users/Facebook"));
        facebookObj->SetActive(true);
    } else {
        showFacebookElement = false;
    }
}

void ManagerHub_Slide::RenderAchievements() {
    const Json& data = Data();
    if (!JsonRead::Has(data, "achievement") || showFacebookElement) {
        achObj->SetActive(false);
        return;
    }
    achievementData = ObjectOf(data, "achievement");
    const Json& a = achievementData;
    const std::string type = Read<std::string>(a, "type", "");
    // The type arrives in lower case and is looked up in upper case, so "up_rising" becomes
    // "UP_RISING". An unknown type leaves showAchievementPanel unset, which lets RenderManagerInfo
    // draw its panel.
    const auto member = AchievementsConfig::TypeOf(Json(Upper(type)));
    if (member && *member != AchievementType::UNSIGNED) {
        showAchievementPanel = true;
        achObj->SetActive(true);
        const auto info = AchievementsConfig::Instance().GetAchievementInfo(*member);
        achName->SetText(info->title);
        achDescription->SetText(info->description);
        achIcon->SetSprite(info->icon);
    }
    if (JsonRead::Has(a, "progress"))
        achProgressBar->Setup(Read(a, "progress", 0.0f));
    if (JsonRead::Has(a, "gift_rarity")) {
        // A rarity outside the table hides the picture rather than reading past it.
        const int rarity = Read(a, "gift_rarity", 0);
        const bool known = rarity >= 1 && rarity <= static_cast<int>(giftImageSprites.size());
        achGiftImg->GetSceneObject().SetActive(known);
        // Rarities count from 1 and the array from 0, so rarity 3 takes the sprite at index 2.
        if (known)
            achGiftImg->SetSprite(giftImageSprites[rarity - 1]);
    }
    if (JsonRead::Has(a, "current_level")) {
        const int level = Read(a, "current_level", 0);
        // Only levels 3 and 2 have frames of their own. Every other level, 0 included, gets
        // bronze.
        const auto frame = level == 3   ? AchievementSoloFrames::FRAME_GOLD
                           : level == 2 ? AchievementSoloFrames::FRAME_SILVER
                                        : AchievementSoloFrames::FRAME_BRONZE;
        achIconBorder->SetSprite(AchievementsConfig::Instance().GetAchievementFrameSolo(frame));
    }
    const bool claimable = Read(a, "claimable", false);
    // Has to follow the choice of the gift sprite, because it shows the picture only if one is
    // set. It also has to come before AchievementsExceptions, which overrides some of what it
    // switches on.
    ToggleAchievementClaimObject(claimable);
    if (claimable) {
        buttonAchievementClaim->Setup(
            LocalizeHelper::Get("Misc/Buttons/Claim"), MainButtonColorPreset::ORANGE_IMPORTANT, [] {
                if (auto* pages = PageManager::Instance())
                    pages->ShowPage(PageState::CLUB_ACHIEVEMENTS, PageOptions::GetInstance());
            });
        platform::Tweens::Scale(achievementClaimGlowImage, {1.5f, 1.5f, 1}, 1.5f)
            .SetEase(platform::Ease::InOutQuad)
            .SetLoops(-1, platform::LoopType::PingPong)
            .SetOwner(platform::Weak<void>(Self()));
    } else {
        // The button's prefab may not be placed yet, in which case the label given in SetupButtons
        // remains.
        if (auto* button = btnSeeAllAchievements->PlacedPrefab())
            button->UpdateLabel(LocalizeHelper::Get("Misc/Buttons/Show More"));
        if (JsonRead::Has(a, "current_level") && JsonRead::Has(a, "goal_value")) {
            const auto current = Read<std::int64_t>(a, "current_value", 0);
            const auto goal = Read<std::int64_t>(a, "goal_value", 0);
            achProgressBar->Setup(static_cast<float>(current), static_cast<float>(goal));
            achProgressLabel->SetText(std::to_string(current) + " / " + std::to_string(goal));
        }
    }
    AchievementsExceptions();
}

void ManagerHub_Slide::ToggleAchievementClaimObject(bool on) {
    achievementClaimObject->SetActive(on);
    btnSeeAllAchievements->GetSceneObject().SetActive(!on);
    Show(achProgressLabel, !on);
    achProgressBar->GetSceneObject().SetActive(!on);
    achGiftImg->GetSceneObject().SetActive(!on && achGiftImg->GetSprite() != nullptr);
    // Both league badges are switched on here for every unclaimed achievement.
    // AchievementsExceptions runs later and hides them again for all types but "up_rising".
    currentLeague->GetSceneObject().SetActive(!on);
    goalLeague->GetSceneObject().SetActive(!on);
}

void ManagerHub_Slide::AchievementsExceptions() {
    const Json& a = achievementData;
    const std::string type = Read<std::string>(a, "type", "");
    const bool claimable = Read(a, "claimable", false);
    const auto current = Read<std::int64_t>(a, "current_value", 0);
    const auto goal = Read<std::int64_t>(a, "goal_value", 0);
    const bool upRising = type == "up_rising";
    currentLeague->GetSceneObject().SetActive(upRising && !claimable);
    goalLeague->GetSceneObject().SetActive(upRising && !claimable);
    if (upRising) {
        // This type measures progress in leagues, so the bar gives way to two badges with a slash
        // between them: the club's present league and the goal league. Without a club the first
        // badge falls back to a default league type.
        achProgressBar->GetSceneObject().SetActive(false);
        if (!claimable) {
            achProgressLabel->SetText(" / ");
            auto club = DataManager::Instance().Club();
            currentLeague->Setup(club ? club->LeagueType : LeaguelLevelType{}, static_cast<int>(current),
                                 false);
            const int division = Read(a, "league_division", 0);
            goalLeague->Setup(Club::GetLeagueLevelType(Read<std::string>(a, "league_type", ""), division),
                              division, false);
        }
    } else if (type == "world_beater") {
        // Here the bar is replaced by text. With a current value of 5 and a goal of 1, the label
        // names both figures, and once the achievement is claimable it names the goal alone.
        achProgressBar->GetSceneObject().SetActive(false);
        const std::string goalText = LocalizeHelper::Get("Clubs/Goal") + ": " + std::to_string(goal);
        achProgressLabel->SetText(claimable ? goalText
                                            : LocalizeHelper::Get("Clubs/FanSection/you") + ": " +
                                                  std::to_string(current) + "   " + goalText);
    }
}

void ManagerHub_Slide::RenderManagerInfo() {
    const Json& data = Data();
    // Last in line of the three panels, so it has to run after the connect and achievement
    // sections have set their flags.
    if (!JsonRead::Has(data, "manager_info") || showFacebookElement || showAchievementPanel)
        return;
    const Json& info = ObjectOf(data, "manager_info");
    managerInfoObj->SetActive(true);
    auto club = DataManager::Instance().Club();
    managerName->SetText(platform::RichText::Escape(club ? club->ManagerName : ""));
    managerXPLabel->SetText(LocalizeHelper::Get("Clubs/Experience Level") + " " +
                            Read<std::string>(ObjectOf(info, "current"), "level", ""));
    managerProgressBar->Setup(Read(info, "percent", 0.0f));
    auto* button = managerInfoBtn->PlacedPrefab();
    if (Read(info, "available_boosters", 0) > 0) {
        // The effect also serves as state: ManagerInfoButtonAction looks at whether it is active
        // to choose its target. Switching it for looks alone would change where the button leads.
        levelUpEffect->SetActive(true);
        if (button) {
            button->UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
            button->UpdateLabel("");
        }
        staffUpgradeAvailableLabel->SetText(LocalizeHelper::Get("Staff/StaffBooster/Staff Booster Earned"));
        managerProgressBar->GetSceneObject().SetActive(false);
        Show(managerProgressLabel, false);
        return;
    }
    levelUpEffect->SetActive(false);
    managerProgressBar->GetSceneObject().SetActive(true);
    managerProgressLabel->SetText(Read<std::string>(info, "xp", "") + " / " +
                                  Read<std::string>(ObjectOf(info, "next"), "xp", ""));
    if (button) {
        button->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
        button->UpdateLabel(LocalizeHelper::Get("Misc/Buttons/Show More"));
    }
}

void ManagerHub_Slide::ManagerInfoButtonAction() {
    auto* pages = PageManager::Instance();
    if (!pages)
        return;
    // An earned booster leads straight to the staff slide of the club page, and otherwise the club
    // page opens with default options.
    if (levelUpEffect->ActiveSelf())
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("Staff")));
    else
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance());
}

// --- Investor tutorial ---

void ManagerHub_Slide::PrepareTutorialFlow() {
    // The two holders are switched as a pair, the reverse of what OnEnable does for the normal
    // hub, so that only one of them is visible.
    tutorialHolder->SetActive(true);
    normalHolder->SetActive(false);
    investorView->PrepareTutorialFlow();
}

void ManagerHub_Slide::DisableTutorialArrow() {
    // Called from the menu handler and from OnDisable, whether or not the tutorial was shown, so a
    // missing view has to be accepted.
    if (investorView)
        investorView->DisableTutorialArrow();
}

} // namespace Quorvela
