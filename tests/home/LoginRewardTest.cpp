#include "tests/home/CanisterViewExpect.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"

#include "home/rewards/LoginReward2to4_Modal.h"
#include "home/rewards/LoginReward5to11_Modal.h"
#include "home/rewards/LoginRewardDay1_Modal.h"
#include "shop/rewards/CanisterTemplate.h"
#include "ui/confirm/RewardModal.h"

#include "client/services/LocalNotificationHelper.h"
#include "client/services/Vornic_PushNotifications.h"
#include "core/Extensions.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/DNAInfo.h"
#include "model/Gift.h"
#include "session/DataManager.h"
#include "ui/labels/Countdown.h"

#include "platform/engine/Clock.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScreenPixels.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;

// Used both to route the fake reply and to look up the requests sent, so the two always speak of
// the same path.
constexpr char kGiftClaim[] = "/api/v1/tutorial/claim-gift";
constexpr char kGiftEngage[] = "/api/v1/delta-dna/request-engagement";

// A reward modal that records the rewards it was handed.
class RecordingRewardModal : public RewardModal {
public:
    // Static because the modal is created by its template when a claim succeeds, so a test has no
    // pointer to the instance. The price is that the record outlives a test and has to be cleared
    // in SetUp.
    static inline std::vector<std::string> shown;
    void SpawnMultipleRewards(const Json& rewards, int chests, RarityConfig::Rarity rarity) override {
        // Joins the rewards' JSON, the chest count and the rarity's number with blanks, so one
        // string comparison covers the whole call. Rewards of 500 credits with 3 chests and rarity
        // 4 become [{"credits":500}] 3 4.
        shown.push_back(rewards.dump() + " " + std::to_string(chests) + " " +
                        std::to_string(static_cast<int>(rarity)));
    }
    // The ids of every DNA list it was handed, one entry a list.
    static inline std::vector<std::vector<std::int64_t>> dnaShown;
    // The path a DNA reward takes, recorded apart from SpawnMultipleRewards so that a test can
    // tell which of the two a claim used. A null entry is kept as -1, so a hole in the list shows
    // up in the comparison and is not skipped.
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>& dnaList) override {
        std::vector<std::int64_t> ids;
        for (const auto& dna : dnaList)
            ids.push_back(dna ? dna->ID : -1);
        dnaShown.push_back(ids);
    }
    // These two leave nothing in the records, so a test that finds the records empty has not shown
    // that they were not called.
    void SpawnGift(int, RarityConfig::Rarity, const Json&, const Json&) override {}
    void PrepareStaffModalPopAfterInvestorFlow(bool) override {}
};

// The countdown flag is set even when the time left is zero or negative. A gift without a
// countdown is a different case for the modals and has to be built otherwise, as NoCountdown does.
Gift DayGift(const std::string& type, std::int64_t timeLeft) {
    Gift gift;
    gift.type = type;
    gift.hasCountdown = true;
    gift.timeLeft = timeLeft;
    return gift;
}

// The client's layers with the first-day modal, a recording reward modal, a set-up notification
// scheduler and a game server behind a fake HTTP client.
class LoginRewardTest : public OverlayScene {
protected:
    // Derived fixtures call this first and then add their own templates. The claim path gets no
    // reply here: a test that claims has to call AnswerClaim before it taps.
    void SetUp() override {
        OverlayScene::SetUp();
        // The records are static and would still hold what an earlier test in the same process
        // left.
        RecordingRewardModal::shown.clear();
        RecordingRewardModal::dnaShown.clear();
        UseFakeGameServer(http);
        http->Route(platform::HttpMethod::Post, kGiftEngage,
                    FakeHttpClient::Reply::With(200, R"({"data":{}})"));
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        WidgetTemplates::RegisterAll();
        LoginRewardDay1_Modal::RegisterTemplate();
        CanisterTemplate::Register();
        // Puts the recorder where the claim flow expects the real reward modal. The factory sets
        // the modal type by hand, since the tests recognise the follow-up modal by CurrentType
        // being REWARD_CHESTS.
        platform::Resources::Register("Modals/RewardChests_Modal", [](SceneObject* parent) {
            auto* object = SceneObject::Create("RewardChests_Modal", parent);
            object->AddComponent<platform::RectTransform>();
            object->AddComponent<RecordingRewardModal>()->modalType = ModalType::REWARD_CHESTS;
            return object;
        });
        // Installed before the notifications are initialised, so that the initialisation already
        // meets the fake. The fixture keeps its own pointer to it, through which the tests read
        // what was scheduled.
        platform::LocalNotificationScheduler::Install(scheduler);
        Vornic_PushNotifications::Instance().InitLocalNotifications();
    }
    // The modal templates registered here would otherwise reach the hub's tests, which run without them.
    void TearDown() override {
        // The scene is taken down while the templates and the render backend are still registered;
        // the process-wide registrations go after it. Clearing the render system also undoes what
        // Use3D installed, so a later test does not inherit an OpenGL backend.
        OverlayScene::TearDown();
        platform::Resources::ClearTemplates();
        platform::RenderSystem::Install(nullptr);
    }

    // Opens the modal as the hub does: set, hand the gift over before it shows, show.
    LoginRewardDay1_Modal* Open(const Gift& gift) {
        // The cast gives null both when the manager returns nothing and when it returns a modal of
        // another class. Callers check the result before they use it.
        auto* modal = dynamic_cast<LoginRewardDay1_Modal*>(modals->SetModal(ModalType::LOGIN_REWARD_DAY_1));
        if (!modal)
            return nullptr;
        // The gift is captured by value, so the callback does not depend on the caller's object,
        // which is often a temporary. Assigning the callback anew on each opening replaces the one
        // that points at the previous modal.
        modals->OnBeforeShow = [modal, gift] { modal->SetData(gift); };
        modals->Show();
        world.Advance(1.5);
        return modal;
    }

    // The loops call this once per reply on the same path and rely on the latest one being served.
    void AnswerClaim(const std::string& body) {
        http->Route(platform::HttpMethod::Post, kGiftClaim, FakeHttpClient::Reply::With(200, body));
    }

    // The order matters: the tap sends the request, polling delivers the reply to the modal, and
    // the half second lets whatever the reply set off, such as the change to the reward modal,
    // take place.
    void Continue(LoginRewardDay1_Modal* modal) {
        Click(modal->continueBtn);
        http->PollUntilIdle();
        world.Advance(0.5);
    }

    // What the software renderer draws now, turning glow behind the modal included; null when it could
    // not be captured. QUORVELA_KEEP_DAYS_SHOT names a file to keep the picture in.
    std::shared_ptr<platform::Texture> CaptureOffscreen(platform::Renderer& renderer,
                                                        const std::string& name) {
        // The picture goes through a file in the test's data folder and is read back as a texture.
        // The result is therefore null either when the capture fails or when the file cannot be
        // loaded.
        const auto path = world.DataFolder() / name;
        if (!renderer.Capture(path))
            return nullptr;
        auto shot = platform::LoadTexture(path);
        // SavePng takes the texture by dereferencing the pointer, so a shot that failed to load
        // must not get there even when the variable is set.
        if (const char* keep = std::getenv("QUORVELA_KEEP_DAYS_SHOT"); keep && shot)
            platform::SavePng(*shot, keep);
        return shot;
    }

    // Whether the shot shows a drawn canister inside the picture's rect: the 3D drawing lights many
    // samples of what is otherwise the modal's dark blue.
    static bool CanisterDrawn(const platform::Texture& shot, platform::RawImage* picture) {
        const auto r = platform::RectTransform::Of(&picture->GetSceneObject())->WorldRect();
        int samples = 0;
        // Looks at every fourth pixel across and down, a sixteenth of the area. A picture 200 by
        // 200 gives 50 x 50 = 2500 samples.
        for (int y = int(r.y); y < int(r.YMax()); y += 4)
            for (int x = int(r.x); x < int(r.XMax()); x += 4) {
                const auto c = testing_support::At(shot, x, y);
                // Adds 1 when the three channels sum to more than 0.9, otherwise 0. A pixel of
                // 0.3, 0.3, 0.4 sums to 1.0 and counts; a dark blue of 0.1, 0.1, 0.3 sums to 0.5
                // and does not.
                samples += c.r + c.g + c.b > 0.9f;
            }
        // A threshold above zero keeps a few bright pixels, from an edge or a glow, from passing
        // as a drawn canister.
        return samples > 100;
    }
    // 3D drawing through OpenGL for the test; false (and a failure) without a context.
    static bool Use3D() {
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        // EXPECT records the failure but lets the function go on, hence the explicit return that
        // follows. Callers wrap the call in ASSERT_TRUE, which then ends the test.
        EXPECT_TRUE(backend) << "no OpenGL context: " << reason;
        if (!backend)
            return false;
        platform::RenderSystem::Install(std::move(backend));
        return true;
    }

    // The test framework builds a new fixture object for each test, so the request log and the
    // scheduled list start out empty without being cleared. Within one test they accumulate, which
    // the looping tests have to allow for.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
};

TEST_F(LoginRewardTest, AClaimableFirstGiftIsClaimedAndSchedulesTheSecond) {
    AnswerClaim(
        R"({"data":{"success":true,"rewards":[{"credits":500}],"gifts":{"type":"day2","countdown":86400}},"error":null})");
    // Set to false beforehand so that the later check for true shows that the claim itself raised
    // it.
    DataManager::Instance().SetLoginRewardShowValue(false);
    // Zero time left makes the day-1 gift claimable at once. In that state the block on hiding is
    // set and the close control is hidden, so the claim button is the way on.
    auto* modal = Open(DayGift("day1", 0));
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modals->BlockHide());
    EXPECT_FALSE(modal->closeModalBtn->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(modal->staffImageObj->ActiveSelf());
    EXPECT_EQ(modal->continueBtn->PlacedPrefab()->buttonLabel->GetText(),
              LocalizeHelper::Get("Misc/Buttons/Claim"));
    // The host's close does nothing while the gift waits.
    modals->Hide();
    world.Advance(0.5);
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_DAY_1);

    // Read before the first tap, so it cannot be later than the moment the reply was handled. That
    // makes now + 86400 seconds a firm lower bound for the delivery time.
    const auto now = platform::Clock::Current().UtcNow();
    // A second quick tap claims nothing more.
    Click(modal->continueBtn);
    // The reply to the first tap has not been polled for yet, so its request is still pending when
    // Continue taps again. The single request counted below shows that the second tap was ignored.
    Continue(modal);
    auto claims = http->RequestsTo(kGiftClaim);
    // An assertion that stops the test, since the lines below index into the list.
    ASSERT_EQ(claims.size(), 1u);
    ASSERT_FALSE(claims[0].request.fields.empty());
    EXPECT_EQ(claims[0].request.fields[0], (std::pair<std::string, std::string>{"type", "day1"}));
    ASSERT_EQ(scheduler->scheduled.size(), 1u);
    // A day from the moment the reply came, within the half second the test steps after the tap.
    EXPECT_GE(scheduler->scheduled[0].deliveryTime, now + std::chrono::seconds(86400));
    EXPECT_LE(scheduler->scheduled[0].deliveryTime, now + std::chrono::seconds(86401));
    EXPECT_EQ(scheduler->scheduled[0].body, LocalNotificationHelper::GetNotificationInfo(
                                                LocalNotificationHelper::NotificationType::DAY_2_GIFT_READY)
                                                .Description);
    EXPECT_TRUE(DataManager::Instance().SHOWLOGINREWARDMODAL());
    EXPECT_FALSE(modals->BlockHide());
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::REWARD_CHESTS);
    EXPECT_EQ(RecordingRewardModal::shown, (std::vector<std::string>{R"([{"credits":500}] 3 4)"}));
}

// Only a success value of true grants the gift. False, null, a missing field, missing data and
// data of the wrong type all have to end the same way: no reward, no notification, the block
// lifted and the modal still open for another try.
TEST_F(LoginRewardTest, ARefusedClaimReleasesTheBlockAndStaysOpen) {
    const char* refusals[] = {
        R"({"data":{"success":false},"error":null})",
        R"({"data":{"success":null},"error":null})",
        R"({"data":{},"error":null})",
        R"({"error":null})",
        R"({"data":"nonsense","error":null})",
    };
    for (const char* reply : refusals) {
        SCOPED_TRACE(reply);
        AnswerClaim(reply);
        // A negative time left counts as claimable for this modal, just as zero does. The 5 to 11
        // modal treats a negative time differently: it offers no claim.
        auto* modal = Open(DayGift("day1", -5));
        ASSERT_NE(modal, nullptr);
        Continue(modal);
        EXPECT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_DAY_1);
        EXPECT_FALSE(modals->BlockHide());
        // The claim can be pressed again.
        const std::size_t sent = http->RequestsTo(kGiftClaim).size();
        Continue(modal);
        // The log keeps growing across the replies in the loop, so the check compares with the
        // count just before the press and not with a fixed number.
        EXPECT_EQ(http->RequestsTo(kGiftClaim).size(), sent + 1);
        EXPECT_TRUE(scheduler->scheduled.empty());
        EXPECT_TRUE(RecordingRewardModal::shown.empty());
        // Now the host's close works.
        modals->Hide();
        world.Advance(0.5);
        // This also prepares the next pass, which opens the modal anew through the same manager.
        EXPECT_FALSE(modals->ModalIsVisible());
    }
}

// A locked day-1 gift does not turn claimable when its countdown ends. The modal for days 2 to 4
// behaves differently and does offer the claim at zero.
TEST_F(LoginRewardTest, ALockedGiftCountsDownAndFliesAwayWhenClosed) {
    auto* modal = Open(DayGift("day1", 1));
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->continueBtn->PlacedPrefab()->buttonLabel->GetText(),
              LocalizeHelper::Get("Game/Come back tomorrow"));
    EXPECT_EQ(modal->availableInLabel->GetText(), LocalizeHelper::Get("Game/Available in"));
    EXPECT_TRUE(modal->closeModalBtn->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(modals->BlockHide());
    // After zero the modal still offers only the fly-away.
    world.Advance(2);
    // By now 3.5 simulated seconds have passed since the opening, well beyond the gift's single
    // second.
    EXPECT_FALSE(modal->Claimable());

    Click(modal->closeModalBtn);
    world.Advance(0.5);
    // Half a second after the tap the gift is still flying and the modal is up; after two more
    // seconds it has closed itself and lifted the block, without a claim having been sent.
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_DAY_1);
    world.Advance(2);
    EXPECT_TRUE(http->RequestsTo(kGiftClaim).empty());
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(modals->BlockHide());
}

TEST_F(LoginRewardTest, ClosingTheModalAnyWayReleasesTheBlock) {
    auto* modal = Open(DayGift("day1", 0));
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modals->BlockHide());
    // Hide is refused while the block is set, whereas ForceHide closes regardless. The block
    // belongs to the manager, so if it were left set it would still be in force for the next
    // modal.
    modals->ForceHide();
    world.Advance(0.5);
    EXPECT_FALSE(modals->BlockHide());
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

// Reuses the day-1 fixture for its fakes and recorder. In the arrays of this modal, index 0 stands
// for day 2, index 1 for day 3 and index 2 for day 4.
class LoginReward2to4Test : public LoginRewardTest {
protected:
    void SetUp() override {
        LoginRewardTest::SetUp();
        LoginReward2to4_Modal::RegisterTemplate();
        RegisterTutorialArrowTemplate();
    }
    // Works as Open does, but lets the caller choose how long to run, so that a test can stop in
    // the middle of the opening animation or wait for the tutorial arrow.
    LoginReward2to4_Modal* OpenDays(const Gift& gift, double seconds = 1.5) {
        auto* modal = dynamic_cast<LoginReward2to4_Modal*>(modals->SetModal(ModalType::LOGIN_REWARD_2_TO_4));
        if (!modal)
            return nullptr;
        modals->OnBeforeShow = [modal, gift] { modal->SetData(gift); };
        modals->Show();
        world.Advance(seconds);
        return modal;
    }
    // Leaves the countdown fields at the defaults of Gift, unlike DayGift, which sets the flag
    // even for a time of zero.
    static Gift NoCountdown(const std::string& type) {
        Gift gift;
        gift.type = type;
        return gift;
    }
};

TEST_F(LoginReward2to4Test, ADay3GiftWithTimeLeftCountsDownInItsSlotThenOffersTheClaim) {
    auto* modal = OpenDays(DayGift("day3", 2));
    ASSERT_NE(modal, nullptr);
    // Day 2 lies before the gift's day, so its slot shows the check mark, at a size of its own,
    // and its header is gone. Only the slot of the day still ahead keeps a header.
    EXPECT_EQ(modal->giftImage[0]->GetSprite(), modal->checkmarkSprite);
    EXPECT_EQ(modal->giftImageObj[0]->GetComponent<platform::RectTransform>()->SizeDelta(),
              (platform::Vec2{200, 200}));
    EXPECT_FALSE(modal->headerObj[0]->ActiveSelf());
    EXPECT_FALSE(modal->headerObj[1]->ActiveSelf());
    EXPECT_TRUE(modal->headerObj[2]->ActiveSelf());
    EXPECT_EQ(modal->headerLabel[2]->GetText(),
              Extensions::ReplaceAll(LocalizeHelper::Get("Game/in x days"), "[days]", "3"));
    EXPECT_TRUE(modal->countdownObj[1]->ActiveSelf());
    EXPECT_FALSE(modal->claimBtn[1]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(modal->giftDayIndex, 1);
    EXPECT_FALSE(modal->giftClaimable);

    // Opening took 1.5 seconds and this adds 2, so 3.5 seconds have passed against a countdown of
    // 2. The claim becomes available in the open modal, without a new SetData.
    world.Advance(2);
    EXPECT_TRUE(modal->giftClaimable);
    EXPECT_TRUE(modal->claimBtn[1]->GetSceneObject().ActiveSelf());
    // Claimable: the close control is put away, and would do nothing.
    EXPECT_FALSE(modal->closeModalBtn->GetSceneObject().ActiveSelf());
    // The control is already inactive; its handler is triggered all the same to show that it
    // refuses while a claim is waiting. The three seconds that follow give a wrongly started
    // fly-away time to show.
    Click(modal->closeModalBtn);
    world.Advance(3);
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_2_TO_4);
    EXPECT_TRUE(modals->BlockHide());
}

TEST_F(LoginReward2to4Test, ADay2GiftWithoutCountdownOnlyFliesAway) {
    auto* modal = OpenDays(NoCountdown("day2"));
    ASSERT_NE(modal, nullptr);
    // Without a countdown there is nothing to wait for and nothing to claim, so no slot may show
    // either control, not even the gift's own.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(modal->countdownObj[i]->ActiveSelf());
        EXPECT_FALSE(modal->claimBtn[i]->GetSceneObject().ActiveSelf());
    }
    Click(modal->closeModalBtn);
    world.Advance(1.2);
    // Samples the flight 1.2 seconds after the tap, when the first slot's image is expected within
    // half a unit of (659, 50.7). A change to the path or the timing of the animation moves these
    // numbers.
    const auto at = modal->giftImageObj[0]->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, 659, 0.5);
    EXPECT_NEAR(at.y, 50.7, 0.5);
    world.Advance(2);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(modals->BlockHide());
    EXPECT_TRUE(http->RequestsTo(kGiftClaim).empty());
}

// Day 2 schedules the notice for day 3 and day 3 the one for day 4, while day 4 schedules none,
// although the reply carries a countdown of 600 in each case.
TEST_F(LoginReward2to4Test, ClaimsScheduleTheNextDayAndShowTheRewards) {
    using Type = LocalNotificationHelper::NotificationType;
    struct Case {
        const char* type;
        std::optional<Type> notification; // the next day's
        // A null pointer means that the exact text is not compared, only that one reward call was
        // made.
        const char* shown;
    };
    const Case cases[] = {
        {"day2", Type::DAY_3_GIFT_READY, R"([{"credits":1}] 3 4)"},
        {"day3", Type::DAY_4_GIFT_READY, R"([{"credits":1}] 3 5)"},
        {"day4", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The scheduler and the recorder live through the whole loop, so both are emptied to make
        // the counts below belong to this gift alone.
        scheduler->scheduled.clear();
        RecordingRewardModal::shown.clear();
        AnswerClaim(
            R"({"data":{"success":true,"rewards":[{"credits":1}],"gifts":{"countdown":600}},"error":null})");
        auto* modal = OpenDays(DayGift(c.type, 0));
        ASSERT_NE(modal, nullptr);
        ASSERT_TRUE(modal->giftClaimable);
        // The index comes from the gift's type: day2 gives 0, day3 gives 1 and day4 gives 2, so
        // the tap lands on the button in the gift's own slot.
        Click(modal->claimBtn[modal->giftDayIndex]);
        http->PollUntilIdle();
        world.Advance(1);
        ASSERT_EQ(scheduler->scheduled.size(), c.notification ? 1u : 0u);
        if (c.notification) {
            EXPECT_EQ(scheduler->scheduled[0].body,
                      LocalNotificationHelper::GetNotificationInfo(*c.notification).Description);
        }
        EXPECT_EQ(ModalManager::CurrentType(), ModalType::REWARD_CHESTS);
        if (c.shown)
            EXPECT_EQ(RecordingRewardModal::shown, (std::vector<std::string>{c.shown}));
        else
            EXPECT_EQ(RecordingRewardModal::shown.size(), 1u);
        EXPECT_FALSE(modals->BlockHide());
        // The reward modal is what is open now; it has to go before the next pass sets the login
        // modal again.
        modals->ForceHide();
        world.Advance(0.5);
    }
    // The request log is not emptied in the loop, so index 2 is the third pass, the day4 gift.
    EXPECT_EQ(http->RequestsTo(kGiftClaim)[2].request.fields[0],
              (std::pair<std::string, std::string>{"type", "day4"}));
}

// A refusal closes this modal, whereas the day-1 modal stays open and lets the player try again.
TEST_F(LoginReward2to4Test, ARefusedClaimClosesTheModal) {
    AnswerClaim(R"({"data":{"success":false},"error":null})");
    auto* modal = OpenDays(DayGift("day2", 0));
    ASSERT_NE(modal, nullptr);
    Click(modal->claimBtn[0]);
    http->PollUntilIdle();
    world.Advance(1);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(modals->BlockHide());
    EXPECT_TRUE(scheduler->scheduled.empty());
}

TEST_F(LoginReward2to4Test, TheTutorialArrowShowsOncePerDeviceForALockedGift) {
    // Claimable: no arrow, and the device still has it to show.
    auto* modal = OpenDays(DayGift("day2", 0), 7);
    // Seven seconds is longer than the arrow's delay, so its absence is due to the gift being
    // claimable and not to the test looking too early.
    EXPECT_EQ(modal->effect.Get(), nullptr);
    modals->ForceHide();
    world.Advance(0.5);
    // Closed before the five seconds: never shown, but spent.
    modal = OpenDays(DayGift("day2", 900), 2);
    modals->ForceHide();
    world.Advance(6);
    // A value of 1 marks the arrow as used up. It is set although the modal closed after 2
    // seconds, before the arrow came, so the opening that follows shows none even after 7 seconds.
    EXPECT_EQ(DataManager::Instance().GetShowLoginRewardDay2t4TutorialHandValue(), 1);
    modal = OpenDays(DayGift("day2", 900), 7);
    EXPECT_EQ(modal->effect.Get(), nullptr);

    modals->ForceHide();
    world.Advance(0.5);
    // Puts the device back to not having seen the arrow, so that its delay can be measured:
    // nothing at 5.3 seconds after opening, present at 5.8.
    DataManager::Instance().SetShowLoginReward2to4TutorialHandValue(0);
    modal = OpenDays(DayGift("day2", 900), 5.3);
    EXPECT_EQ(modal->effect.Get(), nullptr);
    world.Advance(0.5);
    ASSERT_NE(modal->effect.Get(), nullptr);
    EXPECT_FLOAT_EQ(modal->effect.Get()->GetTransform().LocalPosition().x, 508);
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

// The canister view must be built whichever day the gift is for, and also for a type the modal
// does not know. For day9 the error has to be announced before the opening that logs it.
TEST_F(LoginReward2to4Test, TheDay4SlotIsTheEpicCanisterWhosePictureIsGivenBackOnClosing) {
    for (const char* type : {"day2", "day4", "day9"}) {
        if (std::string(type) == "day9")
            world.ExpectLog("something went wrong");
        auto* modal = OpenDays(DayGift(type, 3600));
        ASSERT_NE(modal, nullptr) << type;
        // The last argument is 4 here and 5 for the modal of days 5 to 11, in step with the epic
        // and the legendary canister in the two tests' names.
        home_test::ExpectCanisterView(modal->canisterCam, modal->canisterImage, modal->canisterHolder, 4);
        EXPECT_EQ(modal->canisterImage->GetSceneObject().Parent(), modal->giftImageObj[2])
            << type << ": the canister is day 4's gift and flies with it";
        // A copy of the shared pointer, taken while the modal is open. It keeps the texture alive,
        // so a use count of 1 after closing means that this copy is the sole owner left.
        const auto texture = modal->canisterRenderTexture;
        modals->HideNow(*modal);
        world.Advance(0.5);
        EXPECT_EQ(texture.use_count(), 1) << type << ": released on closing";
    }
}

// Follows one splitter by its scale. At 0.5 seconds the height is still 0; at 1.45 it is full and
// the width peaks at 1.3; at 1.6 the width is back to 1. After the close tap the height is gone at
// 0.1 seconds while the width is still above 0.3, and at 0.2 the width is gone too.
TEST_F(LoginReward2to4Test, TheSplittersGrowPulseAndFoldAwayHeightFirst) {
    auto* modal = OpenDays(DayGift("day2", 3600), 0.5);
    ASSERT_NE(modal, nullptr);
    auto* splitter = modal->splitters[0];
    EXPECT_NEAR(splitter->GetTransform().LocalScale().y, 0, 0.01);
    world.Advance(0.5 + 0.3 + 0.15);
    EXPECT_NEAR(splitter->GetTransform().LocalScale().y, 1, 0.01);
    EXPECT_NEAR(splitter->GetTransform().LocalScale().x, 1.3, 0.02) << "the pulse at its widest";
    world.Advance(0.15);
    EXPECT_NEAR(splitter->GetTransform().LocalScale().x, 1, 0.02);
    Click(modal->closeModalBtn);
    world.Advance(0.1);
    EXPECT_NEAR(splitter->GetTransform().LocalScale().y, 0, 0.01) << "the height folds first";
    EXPECT_GT(splitter->GetTransform().LocalScale().x, 0.3);
    world.Advance(0.1);
    EXPECT_NEAR(splitter->GetTransform().LocalScale().x, 0, 0.01);
}

TEST_F(LoginReward2to4Test, TheDay3ViewDrawsOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // The backend goes in before the modal opens, so the canister's camera finds it in place. A
    // machine without an OpenGL context fails here and does not go on to compare an empty picture.
    ASSERT_TRUE(Use3D());
    auto* modal = OpenDays(DayGift("day3", 3600), 2);
    auto shot = CaptureOffscreen(*renderer, "days.png");
    ASSERT_TRUE(shot);
    // The thirds are whole-number divisions. On a shot 1080 wide the left slot spans 0 to 360, the
    // middle 360 to 720, and the boxes take the middle third of the height.
    const int w = shot->Width(), h = shot->Height();
    // The left slot: day 2's check mark in green.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, h / 3, w / 3, h * 2 / 3, {0.3f, 0.8f, 0.35f}, 6));
    // The middle slot: the epic yellow chest of day 3 still to come; the right slot: day 4's canister.
    EXPECT_TRUE(
        testing_support::BoxHas(*shot, w / 3, h / 3, w * 2 / 3, h * 2 / 3, {0.99f, 0.79f, 0.31f}, 10));
    EXPECT_TRUE(CanisterDrawn(*shot, modal->canisterImage)) << "the canister is drawn in day 4's slot";
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

constexpr char kDnaData[] = "/api/v1/public/get-dna-data";

// A reply as the local game server answers it.
std::string ServerReply(const std::string& path) {
    // Reads the file as it stands, blanks included. A file that cannot be opened yields an empty
    // string and no error here, so the trouble only shows later, as a reply without data.
    std::ifstream file(std::string(testing_support::DevServerWorldDir()) + "/replies/" + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class LoginReward5to11Test : public LoginRewardTest {
protected:
    void SetUp() override {
        LoginRewardTest::SetUp();
        LoginReward5to11_Modal::RegisterTemplate();
        // A day-11 claim names DNA by id, and this reply supplies the data that those ids are
        // looked up in.
        http->Route(platform::HttpMethod::Post, kDnaData,
                    FakeHttpClient::Reply::With(200, ServerReply("public/get-dna-data/all.json")));
    }
    LoginReward5to11_Modal* OpenRun(int day, std::int64_t timeLeft, double seconds = 1.5) {
        auto* modal =
            dynamic_cast<LoginReward5to11_Modal*>(modals->SetModal(ModalType::LOGIN_REWARD_5_TO_11));
        if (!modal)
            return nullptr;
        Gift gift;
        // The type stays day11 whatever the day: this modal's progress is carried by the day
        // field, not by the type.
        gift.type = "day11";
        // Zero stands for no countdown at all, while a negative value gives a gift whose countdown
        // has already run out. DayGift, in contrast, keeps the flag set for zero.
        gift.hasCountdown = timeLeft != 0;
        gift.timeLeft = timeLeft;
        gift.day = day;
        modals->OnBeforeShow = [modal, gift] { modal->SetData(gift); };
        modals->Show();
        world.Advance(seconds);
        return modal;
    }
    // Two rounds of requests are needed. The first poll delivers the claim's reply; only after the
    // reward modal has come up is the DNA data asked for, which the second poll delivers.
    void ClaimAndWait(LoginReward5to11_Modal* modal) {
        Click(modal->claimBtn);
        http->PollUntilIdle();
        world.Advance(1);
        // The DNA cache loads once the reward modal shows.
        http->PollUntilIdle();
        world.Advance(0.5);
    }
    static float ScaleOf(platform::SceneObject* object) { return object->GetTransform().LocalScale().x; }
};

TEST_F(LoginReward5to11Test, DaysAndTimeLeftDecideTheLayoutAndWhichMarkFills) {
    // What shows below the canister; only a gift offered at once is claimable.
    enum Shows { NOTHING, COUNTDOWN, CLAIM };
    // The number of marks is the day capped at 7. The mark that fills is the newest one, at index
    // day - 1: day 3 fills index 2. For day 0 there is none, and for day 9 the run is past the
    // last mark, so both give -1.
    struct Case {
        int day;
        std::int64_t left;
        Shows shows;
        int marks;
        // The mark that fills in, or -1.
        int fills;
    };
    // A positive time left gives the countdown whatever the day. With zero left, the claim appears
    // for day 7 but not for day 2, and a negative time shows nothing even on day 7.
    const Case cases[] = {
        {.day = 7, .left = 0, .shows = CLAIM, .marks = 7, .fills = 6},
        {.day = 7, .left = 90, .shows = COUNTDOWN, .marks = 7, .fills = 6},
        {.day = 3, .left = 90, .shows = COUNTDOWN, .marks = 3, .fills = 2},
        {.day = 2, .left = 0, .shows = NOTHING, .marks = 2, .fills = 1},
        {.day = 7, .left = -4, .shows = NOTHING, .marks = 7, .fills = 6},
        {.day = 9, .left = 90, .shows = COUNTDOWN, .marks = 7, .fills = -1},
        {.day = 0, .left = 90, .shows = COUNTDOWN, .marks = 0, .fills = -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + ", time left " + std::to_string(c.left));
        // Past every mark's pop, before the newest mark starts filling.
        auto* modal = OpenRun(c.day, c.left, 1.2);
        ASSERT_NE(modal, nullptr);
        EXPECT_TRUE(modals->BlockHide());
        const bool counting = c.shows == COUNTDOWN;
        EXPECT_EQ(modal->giftClaimable, c.shows == CLAIM);
        EXPECT_EQ(modal->countdownObj->ActiveSelf(), counting);
        EXPECT_EQ(modal->claimBtn->GetSceneObject().ActiveSelf(), c.shows == CLAIM);
        EXPECT_EQ(modal->headerLabel[6]->GetSceneObject().ActiveSelf(), !counting);
        // The canister sits 62 units lower while the countdown is shown, and the last header makes
        // way at the same time.
        EXPECT_NEAR(modal->canisterImage->GetSceneObject().GetTransform().LocalPosition().y,
                    counting ? -31 : 31, 0.5);
        ASSERT_EQ(modal->checkmarkImage.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE("mark " + std::to_string(i));
            EXPECT_NEAR(ScaleOf(modal->checkmarkImageObjs[i]), i < c.marks ? 1 : 0, 0.01);
            // A mark not yet earned is hidden by its scale of 0, not by its fill, which is already
            // 1. Only the newest mark starts with an empty fill.
            EXPECT_FLOAT_EQ(modal->checkmarkImage[i]->FillAmount(), i == c.fills ? 0 : 1);
        }
        // Brings the time since opening to 2.7 seconds, by which the newest mark must have filled
        // completely.
        world.Advance(1.5);
        if (c.fills >= 0) {
            EXPECT_FLOAT_EQ(modal->checkmarkImage[c.fills]->FillAmount(), 1);
        }
        // Hide would be refused here, since the opened gift keeps the block set in each of these
        // layouts.
        modals->ForceHide();
        world.Advance(0.5);
    }
    EXPECT_FALSE(modals->BlockHide());
    EXPECT_TRUE(http->RequestsTo(kGiftClaim).empty());
}

TEST_F(LoginReward5to11Test, AtZeroTheClaimButtonShowsButTheCloseControlStillFliesAway) {
    auto* modal = OpenRun(7, 1);
    ASSERT_NE(modal, nullptr);
    world.Advance(1.5);
    EXPECT_FALSE(modal->countdownObj->ActiveSelf());
    EXPECT_TRUE(modal->claimBtn->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(ScaleOf(&modal->claimBtn->GetSceneObject()), 1, 0.01);
    EXPECT_NEAR(modal->canisterImage->GetSceneObject().GetTransform().LocalPosition().y, 31, 0.5);
    // When the countdown ends the button appears, but the flag keeps the value it got at the
    // opening. The flag is what holds back the close control, so here the player may still leave
    // without claiming.
    EXPECT_FALSE(modal->giftClaimable);

    Click(modal->closeModalBtn);
    world.Advance(0.5);
    const auto at = modal->canisterImage->GetSceneObject().GetTransform().LocalPosition();
    // Checkpoints of the fly-away, counted from the tap: this position at 0.5 seconds, a scale of
    // 0.66 at 1.1, and the modal gone by 2.1.
    EXPECT_NEAR(at.x, -173.6, 0.5);
    EXPECT_NEAR(at.y, 123.9, 0.5);
    world.Advance(0.6);
    EXPECT_NEAR(ScaleOf(&modal->canisterImage->GetSceneObject()), 0.66, 0.01);
    world.Advance(1);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(modals->BlockHide());
    EXPECT_TRUE(http->RequestsTo(kGiftClaim).empty());
}

TEST_F(LoginReward5to11Test, AClaimableCanisterIsLeftOnlyThroughAClaimThatShowsItsDNA) {
    AnswerClaim(ServerReply("tutorial/claim-gift/day11.json"));
    auto* modal = OpenRun(7, 0);
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(modal->closeModalBtn->GetSceneObject().ActiveSelf());
    // Tries both ways out, the modal's own control and the host's Hide. Neither may work while a
    // gift offered at the opening is unclaimed.
    Click(modal->closeModalBtn);
    modals->Hide();
    world.Advance(3);
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_5_TO_11);
    EXPECT_TRUE(modals->BlockHide());

    DataManager::Instance().SetLoginRewardShowValue(false);
    ClaimAndWait(modal);
    auto claims = http->RequestsTo(kGiftClaim);
    ASSERT_EQ(claims.size(), 1u);
    ASSERT_FALSE(claims[0].request.fields.empty());
    EXPECT_EQ(claims[0].request.fields[0], (std::pair<std::string, std::string>{"type", "day11"}));
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::REWARD_CHESTS);
    // One call with one list of two ids. The DNA goes to the reward modal through Setup, so the
    // record of SpawnMultipleRewards has to stay empty.
    EXPECT_EQ(RecordingRewardModal::dnaShown, (std::vector<std::vector<std::int64_t>>{{205, 311}}));
    EXPECT_TRUE(RecordingRewardModal::shown.empty());
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::LOGIN_REWARDS_CLAIMED_DAY_12));
    EXPECT_TRUE(DataManager::Instance().SHOWLOGINREWARDMODAL());
    // The run ends with this gift, so there is no next one to announce.
    EXPECT_TRUE(scheduler->scheduled.empty());
    EXPECT_FALSE(modals->BlockHide());
}

TEST_F(LoginReward5to11Test, ARefusedOrUnshowableClaimClosesTheModal) {
    struct Case {
        const char* reply;
        // The server granted the gift, so the run moves on.
        bool granted;
        const char* error;
    };
    // The first three replies are refusals and leave no trace. In the last two the server did
    // grant the gift but sent nothing with a DNA id, so there is nothing to show: the modal closes
    // and logs the reason.
    const Case cases[] = {
        {R"({"data":{"success":false},"error":null})", false, nullptr},
        {R"({"data":{"success":null},"error":null})", false, nullptr},
        {R"({"error":null})", false, nullptr},
        {R"({"data":{"success":true,"rewards":[]},"error":null})", true, "names no DNA"},
        {R"({"data":{"success":true,"rewards":[{"credits":5}]},"error":null})", true, "names no DNA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // A granted case leaves the event complete and a line in the log. Both are reset so that
        // the next reply is judged by its own effects.
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::LOGIN_REWARDS_CLAIMED_DAY_12);
        world.ClearLogs();
        AnswerClaim(c.reply);
        // Three days done: at zero the button shows and the server decides.
        auto* modal = OpenRun(3, 1);
        ASSERT_NE(modal, nullptr);
        world.Advance(1.5);
        ASSERT_TRUE(modal->claimBtn->GetSceneObject().ActiveSelf());
        ClaimAndWait(modal);
        EXPECT_FALSE(modals->ModalIsVisible());
        EXPECT_FALSE(modals->BlockHide());
        EXPECT_TRUE(RecordingRewardModal::dnaShown.empty());
        // Completion follows the server's grant and not whether a reward could be shown.
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::LOGIN_REWARDS_CLAIMED_DAY_12), c.granted);
        if (c.error) {
            EXPECT_TRUE(world.Logged(c.error));
        }
    }
}

TEST_F(LoginReward5to11Test, TheGiftIsTheLegendaryCanisterWhosePictureIsGivenBackOnClosing) {
    auto* modal = OpenRun(3, 3600);
    ASSERT_NE(modal, nullptr);
    home_test::ExpectCanisterView(modal->canisterCam, modal->canisterImage, modal->canisterHolder, 5);
    const auto texture = modal->canisterRenderTexture;
    // Leaves through the close control, so the release of the texture is checked at the end of the
    // fly-away, where the test for days 2 to 4 hides its modal directly.
    Click(modal->closeModalBtn);
    world.Advance(2);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_EQ(texture.use_count(), 1) << "released on closing";
}

TEST_F(LoginReward5to11Test, TheRoutinesALayoutMayCallWriteHeadersBobTheCanisterAndLeaveAtOnce) {
    auto* modal = OpenRun(3, 3600);
    ASSERT_NE(modal, nullptr);
    modal->SetHeaderTexts();
    EXPECT_EQ(modal->headerLabel[0]->GetText(), LocalizeHelper::Get("Game/Tomorrow"));
    EXPECT_EQ(modal->headerLabel[6]->GetText(),
              Extensions::ReplaceAll(LocalizeHelper::Get("Game/in x days"), "[days]", "7"));
    auto& picture = modal->canisterImage->GetSceneObject().GetTransform();
    // Measured and not assumed, because the resting height depends on the layout; with a countdown
    // the canister sits lower.
    const float rest = picture.LocalPosition().y;
    // One bob takes 3 seconds: 10 units up after 1.5, back at rest after 3.
    modal->CanisterIdle();
    world.Advance(1.5);
    EXPECT_NEAR(picture.LocalPosition().y, rest + 10, 0.5);
    world.Advance(1.5);
    EXPECT_NEAR(picture.LocalPosition().y, rest, 0.5);
    // Called directly, this closes the modal within half a second, without the flight that the
    // close control starts.
    modal->CloseButtonPressed();
    world.Advance(0.5);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(modals->BlockHide());
}

TEST_F(LoginReward5to11Test, TheThirdDayViewDrawsOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(Use3D());
    auto* modal = OpenRun(3, 3600, 2.5);
    auto shot = CaptureOffscreen(*renderer, "days5to11.png");
    ASSERT_TRUE(shot);
    // Heights in the shot count upwards from the bottom, so h / 2 to h * 3 / 4 is the band just
    // above the middle.
    const int w = shot->Width(), h = shot->Height();
    const platform::Color green{0.3f, 0.8f, 0.35f};
    // The row of days above the middle: days 5 to 7 checked on the left, days 10 and 11 not on the right.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, h / 2, w / 2, h * 3 / 4, green, 6));
    // Starts at seven tenths of the width, clear of the checked days. Without this negative check,
    // a row with all its days marked would pass as well.
    EXPECT_FALSE(testing_support::BoxHas(*shot, w * 7 / 10, h / 2, w, h * 3 / 4, green, 6));
    // The canister in the middle, as its camera draws it.
    EXPECT_TRUE(CanisterDrawn(*shot, modal->canisterImage));
}

} // namespace
} // namespace Quorvela::testing_overlays
