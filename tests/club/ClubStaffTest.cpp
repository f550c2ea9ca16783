/*
 * Checks the club's staff slide: mapping the reply to eight slots, levelling up with boosters, the
 * paid reset, hiring and the countdown to the next hire. Each test routes canned replies through a
 * fake HTTP client and drives the slide by clicks or direct calls. A successful change makes the
 * slide fetch its data again, so a test routes the following get-staff reply before the click.
 * Hire mode and the countdown both come from the optional unlock block of that reply.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "club/page/ClubStaff_Slide.h"
#include "club/page/Club_Page.h"
#include "club/staff/ClubStaffHires.h"
#include "club/staff/StaffTexts.h"

#include "client/AppManager.h"
#include "client/services/Vornic_PushNotifications.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/cards/CardTemplates.h"
#include "ui/labels/Countdown.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "platform/text/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace club_staff {

using platform::FakeHttpClient;
using platform::Json;
using Icon = StaffTexts::PerkIcon;

constexpr char kGet[] = "/api/v1/club/get-staff";
constexpr char kBoost[] = "/api/v1/club/add-booster";
constexpr char kReset[] = "/api/v1/club/reset-boosters";
constexpr char kHire[] = "/api/v1/club/hire-staff";
constexpr char kTutorialHire[] = "/api/v1/tutorial/hire-staff";

// Eight entries in type order; the level of type t is levels[t - 1].
Json Staff(std::vector<int> levels, int boosters, int managerLevel = 10, Json unlock = nullptr,
           Json extra = Json::object()) {
    // The personnel types are numbered from 1, one above their array index. The eight levels_diff
    // entries are the boost sizes, 1.5 apart, that the perk texts quote.
    Json staff = Json::array();
    for (std::size_t i = 0; i < levels.size(); ++i)
        staff.push_back({{"personnel_type", static_cast<int>(i) + 1},
                         {"boost", levels[i]},
                         {"levels_diff", {0, 1.5, 3, 4.5, 6, 7.5, 9, 10.5}}});
    Json data = {{"id", 5001},
                 {"manager_level",
                  {{"xp", 1500},
                   {"percent", 50},
                   {"available_boosters", boosters},
                   {"current", {{"level", managerLevel}, {"xp", 1200}}},
                   {"next", {{"xp", 1800}}}}},
                 {"staff", staff}};
    // Without an unlock block the slide shows neither hire offers nor a countdown.
    if (!unlock.is_null())
        data["unlock"] = unlock;
    // Merged last and at the top level of data, so an entry such as reset_cost is added there and
    // one with an existing name replaces it.
    data.update(extra);
    return {{"data", data}, {"error", nullptr}};
}
// A toNext of 0 opens the hire with the available types as offers; above 0 it is the number of
// seconds until then.
Json Unlock(std::vector<int> hired, std::int64_t toNext, std::vector<int> available) {
    return {{"unlocked_staff", hired}, {"to_next_staff", toNext}, {"available", available}};
}
// Types 7 and 8 hold very different levels, 7 and 1, so mixing up the two shows at once.
const std::vector<int> kLevels{1, 2, 3, 4, 5, 6, 7, 1};

// Slots 6 and 7 take their entries crosswise: slot 6 reads entry 7, which is type 8, and slot 7
// reads entry 6, type 7. Portrait types are the entry plus one.
TEST(StaffTables, SlotsPortraitsIconsAndTheLevelUpButton) {
    const int entries[] = {0, 1, 2, 3, 4, 5, 7, 6};
    const int portraits[] = {1, 2, 3, 4, 5, 6, 8, 7};
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(StaffTexts::EntryOfSlot(slot), entries[slot]) << slot;
        EXPECT_EQ(StaffTexts::PortraitTypeOfSlot(slot), portraits[slot]) << slot;
    }
    // Perks up to the member's level are unlocked, and the one after it is marked for upgrade if a
    // booster is left. Two boosters still mark just the next perk.
    const struct {
        int level, boosters;
        std::vector<Icon> icons;
    } cases[] = {
        {0,
         1,
         {Icon::UNLOCKED, Icon::UPGRADE, Icon::LOCKED, Icon::LOCKED, Icon::LOCKED, Icon::LOCKED,
          Icon::LOCKED}},
        {0,
         0,
         {Icon::UNLOCKED, Icon::LOCKED, Icon::LOCKED, Icon::LOCKED, Icon::LOCKED, Icon::LOCKED,
          Icon::LOCKED}},
        {5,
         2,
         {Icon::UNLOCKED, Icon::UNLOCKED, Icon::UNLOCKED, Icon::UNLOCKED, Icon::UNLOCKED, Icon::UNLOCKED,
          Icon::UPGRADE}},
    };
    for (const auto& c : cases)
        for (int perk = 0; perk < 7; ++perk)
            EXPECT_EQ(StaffTexts::IconOf(perk, c.level, c.boosters), c.icons[static_cast<std::size_t>(perk)])
                << c.level << " " << c.boosters << " " << perk;
    // Level 6 is the top, so boosters do not bring the button back. Below it the button needs at
    // least one booster and a false last argument.
    EXPECT_FALSE(StaffTexts::LevelUpShown(6, 3, false));
    EXPECT_TRUE(StaffTexts::LevelUpShown(5, 1, false));
    EXPECT_FALSE(StaffTexts::LevelUpShown(5, 0, false));
    EXPECT_FALSE(StaffTexts::LevelUpShown(5, 1, true));
}

class ClubStaffTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        CardTemplates::RegisterAll();
        RegisterTutorialArrowTemplate();
        Club_Page::RegisterTemplate();
        ServePage(PageState::CLUB, Club_Page::LOAD_PATH, true);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        auto own = std::make_shared<Club>();
        // The same id as in the canned reply, and the one sent as club_id.
        own->ID = 5001;
        session.SetClub(own);
        session.AvailableStaff = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
        // Installed before the notifications are initialised, so that hire reminders end up in the
        // fake's list.
        platform::LocalNotificationScheduler::Install(scheduler);
        Vornic_PushNotifications::Instance().InitLocalNotifications();
        Answer(kGet, Staff(kLevels, 1));
        Answer(kBoost, {{"data", {{"success", true}}}, {"error", nullptr}});
        Answer(kReset, {{"data", {{"success", true}}}, {"error", nullptr}});
    }
    void TearDown() override {
        TopBar::BlockMainMenuOpen = false;
        OverlayScene::TearDown();
    }
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // The page option picks the staff slide among the club's slides. The second that follows
    // covers its load.
    ClubStaff_Slide* Open() {
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("Staff")));
        world.Advance(1);
        return ShownSlide<ClubStaff_Slide>();
    }
    // The label's text without its markup, or an empty string while the button has no prefab
    // placed.
    static std::string Label(PPMainButton* button) {
        return button->PlacedPrefab()
                   ? platform::RichText::Plain(button->PlacedPrefab()->buttonLabel->GetText())
                   : "";
    }
    // Asks whether the object is visible through its parents too, so a button inside a hidden
    // panel counts as not shown. Null also gives false.
    static bool Shown(platform::SceneObject* object) { return object && object->ActiveInHierarchy(); }
    // For widgets. The call inside passes a SceneObject pointer, for which the plain overload is
    // preferred over this template, so it does not call itself.
    template <class W> static bool Shown(W* widget) { return widget && Shown(&widget->GetSceneObject()); }
    std::size_t Requests(const char* path) const { return http->RequestsTo(path).size(); }
    // The two marker texts keep a request that was never sent apart from one that lacks the field,
    // which makes a failure readable.
    std::string LastField(const char* path, const char* field) const {
        const auto requests = http->RequestsTo(path);
        return requests.empty() ? "<none>"
                                : FakeHttpClient::Field(requests.back().request, field).value_or("<absent>");
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
};

// Also pins the level scale: the reply's boost counts from 1 and the slide's level from 0, so 1
// becomes 0 for the secretary and 7 becomes 6 for the DNA specialist.
TEST_F(ClubStaffTest, TheSecretaryAndTheDnaSpecialistSwapTheirEntries) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(LastField(kGet, "club_id"), "5001");
    EXPECT_EQ(slide->staffMembers[6].type, StaffType::SECRETARY);
    EXPECT_EQ(slide->staffMembers[6].level, 0);
    EXPECT_EQ(slide->staffMembers[7].type, StaffType::DNA_SPECIALIST);
    EXPECT_EQ(slide->staffMembers[7].level, 6);
    EXPECT_EQ(slide->pData.size(), 8u);
    // A short reply leaves its missing slots empty; their buttons select nothing.
    Answer(kGet, Staff({1, 2, 3, 4, 5}, 1));
    slide->LoadData(true);
    world.Advance(1);
    EXPECT_EQ(slide->staffMembers[5].id, -1);
    EXPECT_EQ(slide->staffMembers[6].id, -1);
    slide->SelectSlot(6);
    EXPECT_EQ(slide->SelectedSlot(), -1);
    slide->SelectSlot(4);
    EXPECT_EQ(slide->SelectedSlot(), 4);
}

// The label counts from 1 and names the level after the current one: slot 5 has boost 6 in the
// reply and offers level 7. Slot 7 is already at the top and stays hidden despite three boosters,
// and slot 0 has no booster to spend.
TEST_F(ClubStaffTest, TheLevelUpButtonNamesTheNextLevelAndThePerkTextsTheirSizes) {
    const struct {
        int slot, boosters;
        const char* label; // nullptr: hidden
    } cases[] = {{5, 1, "Unlock level 7"}, {7, 3, nullptr}, {0, 0, nullptr}, {6, 1, "Unlock level 2"}};
    for (const auto& c : cases) {
        Answer(kGet, Staff(kLevels, c.boosters));
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        slide->SelectSlot(c.slot);
        world.Step();
        EXPECT_EQ(Shown(slide->levelUpButton), c.label != nullptr) << c.slot;
        if (c.label) {
            EXPECT_EQ(Label(slide->levelUpButton), c.label) << c.slot;
        }
    }
    auto* slide = ShownSlide<ClubStaff_Slide>();
    // The secretary's sizes end with the credit sprite; the DNA specialist keeps "DNA" in capitals.
    EXPECT_EQ(slide->perkRows[1].description->GetText(), "Daily bonus of 3 <sprite=1>");
    slide->SelectSlot(7);
    EXPECT_NE(slide->perkRows[0].description->GetText().find("<uppercase>DNA</uppercase>"),
              std::string::npos);
    EXPECT_NE(slide->perkRows[2].description->GetText().find("4.5"), std::string::npos);
}

// The reset is offered from manager level 10 on. Its price is the reply's reset_cost, or 1900 when
// the reply has none.
TEST_F(ClubStaffTest, TheResetShowsFromManagerLevelTenWithItsPrice) {
    const struct {
        int managerLevel;
        Json extra;
        const char* price; // nullptr: no reset button
    } cases[] = {
        {9, Json::object(), nullptr}, {10, Json::object(), "1900"}, {12, {{"reset_cost", 2500}}, "2500"}};
    for (const auto& c : cases) {
        Answer(kGet, Staff(kLevels, 0, c.managerLevel, nullptr, c.extra));
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(Shown(slide->resetButton), c.price != nullptr) << c.managerLevel;
        if (!c.price)
            continue;
        const auto& right = slide->resetButton->PlacedPrefab()->buttonLabelRight->GetText();
        EXPECT_EQ(right.rfind(c.price, 0), 0u) << right;
        EXPECT_NE(right.find("<sprite"), std::string::npos);
    }
    // The slide of the last case, manager level 12, is still on show and has the button.
    auto* slide = ShownSlide<ClubStaff_Slide>();
    Answer(kReset, {{"data", nullptr}, {"error", "not_enough_credits"}});
    slide->ResetStaff();
    world.Advance(1);
    world.ExpectLog("not_enough_credits", platform::LogLevel::Warning);
    EXPECT_TRUE(Shown(slide->resetButton));
    // Counted after the refused reset, so the difference below belongs to the successful one
    // alone.
    const auto loads = Requests(kGet);
    Answer(kReset, {{"data", {{"success", true}}}, {"error", nullptr}});
    slide->ResetStaff();
    world.Advance(1);
    EXPECT_EQ(Requests(kReset), 2u);
    EXPECT_EQ(Requests(kGet), loads + 1);
}

// increaseLevelPressed is the guard. The first tap sets it, the second finds it set and sends
// nothing, and the reply clears it again, whether the booster was accepted or not.
TEST_F(ClubStaffTest, TwoQuickTapsSendOneBoosterAndAFailureAllowsAnother) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    slide->SelectSlot(1);
    world.Step();
    // The last booster is spent: the reload counts none.
    Answer(kGet, Staff(kLevels, 0));
    Click(slide->levelUpButton);
    Click(slide->levelUpButton);
    EXPECT_TRUE(slide->increaseLevelPressed);
    world.Advance(1);
    ASSERT_EQ(Requests(kBoost), 1u);
    // Slot 1 is sent as personnel type 2.
    EXPECT_EQ(LastField(kBoost, "type"), "2");
    // The level-up view stays with the member's panel open.
    EXPECT_TRUE(Shown(slide->staffInfoPanel));
    EXPECT_FALSE(Shown(slide->notReadyPanel));
    EXPECT_EQ(slide->boosterCounter->GetText(), "0");
    EXPECT_FALSE(slide->increaseLevelPressed);
    Answer(kBoost, {{"data", {{"success", false}}}, {"error", nullptr}});
    // Called directly, since with no boosters left the button is hidden. If the failure kept the
    // guard set, the second call would send nothing and the count would stop at 2.
    slide->IncreaseLevel();
    world.Advance(1);
    EXPECT_FALSE(slide->increaseLevelPressed);
    slide->IncreaseLevel();
    world.Advance(1);
    EXPECT_EQ(Requests(kBoost), 3u);
}

// The animation starts with the tap, and the lowest scale is gathered frame by frame, because the
// end state alone would look the same if nothing had moved.
TEST_F(ClubStaffTest, ALevelUpPunchesThePortraitSmallerAndBack) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    slide->SelectSlot(1);
    world.Step();
    Click(slide->levelUpButton);
    auto& portrait = slide->largePortrait->GetSceneObject().GetTransform();
    float least = 1;
    for (int frame = 0; frame < 45; ++frame) {
        world.Step();
        least = std::min(least, portrait.LocalScale().x);
    }
    // A punch toward 0.3: the portrait shrinks far below its size and springs back to it.
    EXPECT_LT(least, 0.5f);
    EXPECT_NEAR(portrait.LocalScale().x, 1, 1e-3f);
}

// In the tutorial a hire goes to its own endpoint with the tutorial's version. The offers are the
// types in available, in that order, so the second card is type 8, the secretary.
TEST_F(ClubStaffTest, AnOpenHireShowsTwoCardsAndTheTutorialHireGoesToItsTwin) {
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::INVESTOR_STAFF_HIRED;
    Answer(kGet, Staff(kLevels, 0, 10, Unlock({1, 2, 3, 5, 6, 7}, 0, {4, 8})));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(TopBar::BlockMainMenuOpen);
    ASSERT_TRUE(slide->hireMode);
    EXPECT_EQ(slide->hireCards[0]->typeOfStaff, 4);
    EXPECT_EQ(slide->hireCards[1]->typeOfStaff, 8);
    EXPECT_EQ(slide->hireCards[1]->boost->GetText(), "Boost: Collects a daily bonus of <sprite=1>");
    EXPECT_NE(slide->hireCards[0]->boost->GetText().find("Boost: "), std::string::npos);
    EXPECT_FALSE(Shown(slide->unlockCountdownObj));
    Answer(kTutorialHire, {{"data", {{"to_next_staff", 600}}}, {"error", nullptr}});
    // What the server holds after the hire: type 8 has moved to the hired and ten minutes remain.
    // Were the old reply still routed, the slide would return to hire mode.
    Answer(kGet, Staff(kLevels, 0, 10, Unlock({1, 2, 3, 5, 6, 7, 8}, 600, {4})));
    Click(slide->hireCards[1]->hireButton);
    world.Advance(0.5);
    EXPECT_EQ(Requests(kHire), 0u);
    ASSERT_EQ(Requests(kTutorialHire), 1u);
    EXPECT_EQ(LastField(kTutorialHire, "type"), "8");
    EXPECT_EQ(LastField(kTutorialHire, "tut_version"), "2");
    // Set by the hire's reply. A wait of 600 seconds is enough here; the half-hour limit of
    // stadium builds does not apply.
    ASSERT_EQ(scheduler->scheduled.size(), 1u);
    world.Advance(3);
    EXPECT_FALSE(slide->hireMode);
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::INVESTOR_STAFF_HIRED));
    auto* feedback = FeedbackModal::Instance();
    ASSERT_NE(feedback, nullptr);
    EXPECT_NE(feedback->labelStaffText->GetText().find("secretary"), std::string::npos);
    // Still one: the reload also reports 600 seconds to go, but must not schedule the same
    // reminder twice.
    EXPECT_EQ(scheduler->scheduled.size(), 1u);
}

// With this tutorial step already complete, the hire takes the ordinary endpoint. The test then
// compares the list's place before and after, as the hire view is left and the list returns.
TEST_F(ClubStaffTest, HireCardsFitTheScreenAndAfterAHireTheListRestsWhereItWas) {
    TutorialManager::MarkComplete(TutorialState::INVESTOR_STAFF_HIRED);
    Answer(kGet, Staff(kLevels, 0, 10, Unlock({1, 2, 3, 5, 6, 7}, 0, {4, 8})));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    const auto rest = slide->listFrames->GetTransform().LocalPosition();
    // Both cards lie inside the 1080 of the screen, about the middle of the slide's content.
    for (auto* card : slide->hireCards) {
        // The nested local positions add up to the card's middle, measured from the middle of the
        // screen. A card 500 wide centred at 270 would reach 270 + 250 = 520 and fit within 540.
        const float middle = slide->hireContent->GetTransform().LocalPosition().x +
                             slide->hireModeObj->GetTransform().LocalPosition().x +
                             card->GetSceneObject().GetTransform().LocalPosition().x;
        const float half = platform::RectTransform::Of(&card->GetSceneObject())->SizeDelta().x / 2;
        EXPECT_LE(std::abs(middle) + half, 540) << card->GetSceneObject().Name();
    }
    Answer(kHire, {{"data", {{"to_next_staff", 600}}}, {"error", nullptr}});
    Answer(kGet, Staff(kLevels, 0, 10, Unlock({1, 2, 3, 4, 5, 6, 7}, 600, {8})));
    Click(slide->hireCards[0]->hireButton);
    world.Advance(4);
    ASSERT_EQ(Requests(kHire), 1u);
    EXPECT_EQ(LastField(kHire, "type"), "4");
    EXPECT_FALSE(slide->hireMode);
    // Compared with the position taken before the hire, so an offset left behind by the change of
    // views would show.
    const auto after = slide->listFrames->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(after.x, rest.x);
    EXPECT_FLOAT_EQ(after.y, rest.y);
    // The road taps two members on the same visit; here their buttons answer again after the reload.
    std::vector<std::string> headers;
    // Taps the real buttons instead of calling SelectSlot, as something left lying over the list
    // or a button left disabled would show up here alone.
    for (int slot : {2, 0}) {
        Click(slide->staffButtons[static_cast<std::size_t>(slot)]);
        world.Step(2);
        EXPECT_TRUE(Shown(slide->staffInfoPanel)) << slot;
        headers.push_back(platform::RichText::Plain(slide->staffHeader->GetText()));
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"Financial Director", "Club President"}));
}

// A hire that fails leaves both offers tappable; one whose outcome is unknown shows what the server holds.
TEST_F(ClubStaffTest, AFailedHireGivesTheOffersBack) {
    AppManager::Instance(); // hands failures back to their callers
    // The slide tells a clear refusal from an unknown outcome. A JSON error, with status 200 or
    // 500, means that no one was hired, so there is no reload. An HTML page or a truncated reply
    // may hide a hire that went through, so the slide loads once to find out.
    const struct {
        const char* name;
        FakeHttpClient::Reply reply;
        std::size_t reloads;
    } cases[] = {
        {"refused", FakeHttpClient::Reply::With(200, R"({"data":null,"error":"not_enough_credits"})"), 0},
        {"an error in the server's words", FakeHttpClient::Reply::With(500, R"({"error":"broken"})"), 0},
        {"a gateway's page", FakeHttpClient::Reply::With(502, "<html>bad gateway</html>"), 1},
        {"a lost reply", FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated), 1},
    };
    world.ExpectLog("API CALL ERROR");
    for (const auto& c : cases) {
        Answer(kGet, Staff(kLevels, 0, 10, Unlock({1, 2, 3, 5, 6, 7}, 0, {4, 8})));
        auto* slide = Open();
        ASSERT_NE(slide, nullptr) << c.name;
        ASSERT_TRUE(slide->hireMode) << c.name;
        http->Route(platform::HttpMethod::Post, kHire, c.reply);
        const std::size_t loads = Requests(kGet);
        Click(slide->hireCards[0]->hireButton);
        // Checked before any frame passes: one tap withdraws the other offer as well, so two hires
        // cannot be under way together.
        EXPECT_FALSE(Shown(slide->hireCards[1]->hireButton)) << c.name;
        world.Advance(3);
        // Closes whatever message the failure brought up, so it does not cover the next case.
        modals->ForceHide();
        EXPECT_EQ(Requests(kHire), 1u) << c.name;
        EXPECT_EQ(Requests(kGet) - loads, c.reloads) << c.name;
        ASSERT_TRUE(slide->hireMode) << c.name;
        EXPECT_TRUE(Shown(slide->hireCards[0]->hireButton)) << c.name;
        EXPECT_TRUE(Shown(slide->hireCards[1]->hireButton)) << c.name;
        // Each case expects exactly one hire request, so the earlier ones are dropped.
        http->ClearRequests();
    }
}

// With all eight hired there is no one left to wait for, so the 500 seconds in the reply are
// ignored. With seven, the same field starts the countdown.
TEST_F(ClubStaffTest, TheUnlockCountdownRunsOnlyBelowEightHired) {
    const struct {
        std::vector<int> hired;
        std::int64_t toNext;
        bool countdown;
    } cases[] = {{{1, 2, 3, 4, 5, 6, 7, 8}, 500, false}, {{1, 2, 3, 4, 5, 6, 8}, 90000, true}};
    for (const auto& c : cases) {
        Answer(kGet, Staff(kLevels, 0, 10, Unlock(c.hired, c.toNext, {7})));
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        EXPECT_FALSE(slide->hireMode);
        EXPECT_EQ(Shown(slide->unlockCountdownObj), c.countdown) << c.hired.size();
        if (c.countdown) {
            // Open has already let a second pass, hence the tolerance of 2.
            EXPECT_NEAR(slide->unlockCountdown->seconds, 90000, 2);
        }
    }
    // Its end loads the slide again.
    Answer(kGet, Staff(kLevels, 0, 10, Unlock({1, 2, 3, 4, 5, 6, 8}, 2, {7})));
    auto* slide = Open();
    const auto loads = Requests(kGet);
    world.Advance(3);
    // Greater, not one more: the reply still says 2 seconds, so each load starts another short
    // countdown and further loads may follow.
    EXPECT_GT(Requests(kGet), loads);
    EXPECT_NE(slide, nullptr);
}

} // namespace club_staff
} // namespace Quorvela::testing_overlays
