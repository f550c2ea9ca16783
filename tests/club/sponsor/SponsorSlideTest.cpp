/*
 * Drives the sponsor page against scripted replies and checks the offer, the negotiation bonus,
 * signing, the countdown and the tutorial variant. A test first puts the server's answer and the
 * stored negotiation in place, then opens the page, clicks, and steps the world so that replies
 * and animations can run. Results are read from the slide's fields, the requests kept by the fake
 * client, the stored settings and the shared credits hold. The order matters: what is stored or
 * answered before opening decides what the page shows first.
 */
#include "tests/club/sponsor/SponsorScene.h"

#include "client/AppManager.h"

#include "club/sponsor/MiniGameTextBoxSystem.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/controls/FormButtonRadio_Poolable.h"
#include "ui/controls/PPFormButtonRadio.h"

#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <chrono>

namespace Quorvela::testing_overlays {
namespace {

using platform::Settings;

class SponsorSlideTest : public SponsorScene {
protected:
    // The expected strings carry no markup, so labels pass through RichText::Plain before they are
    // compared.
    static std::string Plain(const platform::Text* text) {
        return platform::RichText::Plain(text->GetText());
    }
    // The interactable flag sits on the prefab placed under the radio button, which is
    // dereferenced directly, so call this only once the slide is open.
    static bool Clickable(PPFormButtonRadio* button) {
        return button->PlacedPrefab()->clickBehaviour->isInteractable;
    }
    // Cleared means written back to 0, not deleted: the default of -1 would come back for an
    // absent key and fail the check. KEY_ANIMATED is not among the keys checked.
    void ExpectKeysCleared() {
        for (const char* key : {Sponsor_Slide::KEY_PLAYED, Sponsor_Slide::KEY_SKIPPED,
                                Sponsor_Slide::KEY_SCORE, Sponsor_Slide::KEY_SKIPPED_TUTORIAL})
            EXPECT_EQ(Settings::GetInt(key, -1), 0) << key;
    }
};

TEST_F(SponsorSlideTest, TheOfferShowsTheBoostedAmountsExactly) {
    // The score acts as a percentage of the deal's amount and never lowers it: 112 turns 100000
    // into 112000, while 0 and 95 both leave 100000 and show 100%.
    const struct {
        int score, tier;
        // Above 2^27 neighbouring floats lie 16 apart, so 135802467 falls between 135802464 and
        // 135802480 and only wider arithmetic can hit it.
        std::int64_t total;
        const char* label;
    } cases[] = {
        {112, 0, 112000, "112%"},
        {0, 0, 100000, "100%"},
        {95, 0, 100000, "100%"},
        // Single precision would make this 135802480.
        {110, 1, 135802467, "110%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        Negotiated(c.score);
        auto* slide = OpenSponsor();
        ASSERT_NE(slide, nullptr);
        slide->ChangeValueOfContract(c.tier, false);
        EXPECT_EQ(slide->contractAmountMoneyWithNegotiationBonus, c.total);
        EXPECT_EQ(Plain(slide->negotiationPerformanceLabel), c.label);
    }
    EXPECT_EQ(Sponsor_Slide::CashText(112000), "112,000");
}

TEST_F(SponsorSlideTest, OnlyOfferedDealsCanBeChosenAndTheServersBonusesLabelTheButtons) {
    // The one deal lasts 3 days at 30000 a day, 90000 in total, with a bonus of 40. The 7 and 14
    // day buttons therefore have no deal behind them.
    Answer(kGet, Offer(platform::Json::array({Deal(3, 90000, 30000, 40)})));
    auto* slide = OpenSponsor();
    EXPECT_EQ(slide->contractLength, 3);
    EXPECT_NE(Plain(slide->button3days->PlacedPrefab()->buttonLabel).find("+40%"), std::string::npos);
    EXPECT_NE(Plain(slide->button7days->PlacedPrefab()->buttonLabel).find("+20%"), std::string::npos)
        << "the fixed text stays where the server sent no bonus";
    Click(slide->button14days->PlacedPrefab()->clickBehaviour);
    EXPECT_EQ(slide->tierForDeal, 0) << "a deal the server did not offer";
    EXPECT_EQ(slide->contractAmountMoney, 90000);
}

// The list of deals ends at the first one lacking an amount. Its position matters, so each broken
// deal is tried both in front of and behind a whole one.
TEST_F(SponsorSlideTest, ADealMissingAnAmountIsNotOfferedNorAreTheDealsAfterIt) {
    const platform::Json lacksTotal = {{"days", 7}, {"credits_per_day", 5}, {"bonus_percent", 20}};
    const platform::Json lacksDaily = {{"days", 7}, {"total_credits", 5}, {"bonus_percent", 20}};
    world.ExpectLog("sponsors: no", platform::LogLevel::Warning);
    for (const auto& broken : {lacksTotal, lacksDaily}) {
        SCOPED_TRACE(broken.dump());
        // First the broken deal alone, then after a whole one.
        Answer(kGet, Offer(platform::Json::array({broken, Deal(14, 1400000, 100000, 0)})));
        // The whole 14 day deal stands second here and is dropped along with the broken one, so
        // even the first button finds no amount and the total stays 0.
        auto* slide = OpenSponsor();
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->tierForDeal, 0);
        Click(slide->button3days->PlacedPrefab()->clickBehaviour);
        EXPECT_EQ(slide->contractAmountMoney, 0) << "no deal is on offer";

        Answer(kGet, Offer(platform::Json::array({Deal(3, 90000, 30000, 40), broken})));
        slide = OpenSponsor();
        ASSERT_NE(slide, nullptr);
        // With the whole deal in front it stays selected: the click on the broken 7 day deal must
        // change neither tier, length nor amount.
        Click(slide->button7days->PlacedPrefab()->clickBehaviour);
        EXPECT_EQ(slide->tierForDeal, 0) << "the broken deal is not offered";
        EXPECT_EQ(slide->contractLength, 3);
        EXPECT_EQ(slide->contractAmountMoney, 90000);
    }
}

TEST_F(SponsorSlideTest, ARunningContractCountsDown) {
    // The shown time is already one second lower than the time sent: 90000 seconds are 25 hours
    // and read 24:59:59, 125 read 2:04 and 1 reads 0:00. The three day case only needs a 3
    // somewhere in the text.
    const struct {
        std::int64_t seconds;
        const char* shown;
    } cases[] = {
        {259200, "3"}, {90000, "Expires in 24:59:59"}, {125, "Expires in 2:04"}, {1, "Expires in 0:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Answer(kGet, Running(c.seconds));
        pages->ShowPage(PageState::CLUB_SPONSOR, PageOptions::GetInstance(), false);
        world.Step(3);
        auto* slide = ShownSlide<Sponsor_Slide>();
        ASSERT_NE(slide, nullptr);
        EXPECT_TRUE(slide->timerHasBeenSet);
        EXPECT_NE(Plain(slide->timeLeftText).find(c.shown), std::string::npos) << Plain(slide->timeLeftText);
        EXPECT_TRUE(slide->contractExpiration->ActiveSelf());
        EXPECT_FALSE(slide->buttonSignContract->GetSceneObject().ActiveSelf());
        // The signed paper, the expiry panel and the home button lie whole within the 1080 of the screen.
        for (auto* object :
             {slide->paperContract, slide->contractExpiration, &slide->homeButton->GetSceneObject()}) {
            const auto& t = object->GetTransform();
            // Local x is taken from the middle of the screen, so the distance from the centre plus
            // half the scaled width may reach 1080 / 2 = 540. A 1000 wide object at scale 1 may
            // sit at most 40 off centre.
            const float half = platform::RectTransform::Of(object)->SizeDelta().x / 2 * t.LocalScale().x;
            EXPECT_LE(std::abs(t.LocalPosition().x) + half, 540) << object->Name();
        }
    }
}

TEST_F(SponsorSlideTest, ASponsorWithoutALogoShowsNone) {
    // The default deals are reused and only the second argument differs, so nothing but the
    // sponsor can account for the hidden logo.
    Answer(kGet, Offer(Offer()["data"]["sponsors"]["deal_info"], 42));
    auto* slide = OpenSponsor();
    EXPECT_FALSE(slide->sponsorLogo->GetSceneObject().ActiveSelf());
}

// Without a call to Negotiated there is no result to send, and the same button that signs leads to
// the mini game instead.
TEST_F(SponsorSlideTest, SigningBeforeANegotiationOpensTheGameAndSendsNothing) {
    auto* slide = OpenSponsor();
    Click(slide->buttonSignContract);
    world.Step(3);
    EXPECT_TRUE(http->RequestsTo(kSign).empty());
    EXPECT_EQ(ShownPage(), PageState::MINIGAME_SPONSOR);
}

TEST_F(SponsorSlideTest, ASigningSendsTheDealClearsTheNegotiationAndSetsTheReminder) {
    Negotiated(110, 1);
    auto* slide = OpenSponsor();
    Click(slide->buttonSignContract);
    // Checked before the world steps: the click itself must set the hold, so that the credits
    // display is frozen before the reply can arrive.
    EXPECT_TRUE(TopBar::CreditsUpdatingHalted);
    world.Step(3);
    const auto requests = http->RequestsTo(kSign);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Field(requests[0], "sponsor_id"), "1");
    EXPECT_EQ(Field(requests[0], "sponsor_type"), "0");
    EXPECT_EQ(Field(requests[0], "minigame_result"), "110");
    EXPECT_EQ(Field(requests[0], "skip"), "1");
    ExpectKeysCleared();
    ASSERT_EQ(scheduler->scheduled.size(), 1u);
    // The reminder is due when the 3 day contract ends, 259200 seconds ahead. The tolerance of 5
    // seconds covers the time that passes between signing and this line.
    const auto ahead = scheduler->scheduled[0].deliveryTime - platform::Clock::Current().UtcNow();
    EXPECT_NEAR(std::chrono::duration<double>(ahead).count(), 3 * 86400, 5);
    world.Advance(4);
    EXPECT_TRUE(slide->contractExpiration->ActiveSelf());
    EXPECT_FALSE(TopBar::CreditsUpdatingHalted);
    EXPECT_NE(Plain(slide->timeLeftText).find("3"), std::string::npos);
}

TEST_F(SponsorSlideTest, EditedDeviceValuesAreSentOnlyInTheirRange) {
    const struct {
        int score, skip;
        // Results are held to 100 through 140, so 999 becomes 140 and 0 becomes 100. The skip
        // value is reduced to a flag where anything but 0 counts as 1; that is why -3 is sent as 1
        // and not as 0.
        const char *result, *skipSent;
    } cases[] = {{999, 7, "140", "1"}, {101, -3, "101", "1"}, {0, 0, "100", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // Earlier rounds leave their signing behind, and the count of exactly one request below
        // holds only after clearing.
        http->ClearRequests();
        Negotiated(c.score, c.skip);
        auto* slide = OpenSponsor();
        Click(slide->buttonSignContract);
        world.Step(3);
        const auto requests = http->RequestsTo(kSign);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(Field(requests[0], "minigame_result"), c.result);
        EXPECT_EQ(Field(requests[0], "skip"), c.skipSent);
    }
}

TEST_F(SponsorSlideTest, RefusedSigningsReleaseTheCreditHold) {
    world.ExpectLog("not_enough_credits", platform::LogLevel::Warning);
    world.ExpectLog("sponsor_running", platform::LogLevel::Warning);
    // Any other error keeps the offer and the negotiation.
    Answer(kSign, Refused("sponsor_running"));
    Negotiated(115);
    auto* slide = OpenSponsor();
    Click(slide->buttonSignContract);
    world.Step(3);
    EXPECT_FALSE(TopBar::CreditsUpdatingHalted);
    EXPECT_TRUE(slide->buttonSignContract->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Settings::GetInt(Sponsor_Slide::KEY_SCORE), 115);
    EXPECT_EQ(ShownPage(), PageState::CLUB_SPONSOR);
    // Too few credits discards the negotiation and goes to the club overview.
    Answer(kSign, Refused("not_enough_credits"));
    // The same slide is clicked again without a new negotiation. This reaches the server only
    // because the first refusal left the score of 115 stored.
    Click(slide->buttonSignContract);
    world.Step(3);
    EXPECT_FALSE(TopBar::CreditsUpdatingHalted);
    ExpectKeysCleared();
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    EXPECT_EQ(pages->GetPageOptions()->GetString("club_slide"), "Overview");
}

// A signing that fails frees the credits display and can be signed again; one whose outcome is unknown
// loads the page again.
TEST_F(SponsorSlideTest, FailedSigningsReleaseTheCreditHold) {
    AppManager::Instance(); // hands failures back to their callers
    world.ExpectLog("API CALL ERROR");
    // The three failures differ in what the caller can read: a JSON error, a body that is not
    // JSON, and a transport failure with no usable reply at all.
    const struct {
        const char* name;
        platform::FakeHttpClient::Reply reply;
    } cases[] = {
        {"an error in the server's words",
         platform::FakeHttpClient::Reply::With(500, R"({"error":"broken"})")},
        {"a gateway's page", platform::FakeHttpClient::Reply::With(502, "<html>bad gateway</html>")},
        {"a lost reply", platform::FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated)},
    };
    for (const auto& c : cases) {
        Negotiated(115);
        auto* slide = OpenSponsor();
        // Set after the page has opened and in each round, so only the signing fails while the
        // offer still loads.
        http->Route(platform::HttpMethod::Post, kSign, c.reply);
        Click(slide->buttonSignContract);
        EXPECT_TRUE(TopBar::CreditsUpdatingHalted) << c.name;
        world.Advance(2);
        // Closes whatever message the failure may have raised, so the checks below look at the
        // page itself.
        modals->ForceHide();
        EXPECT_FALSE(TopBar::CreditsUpdatingHalted) << c.name;
        EXPECT_TRUE(slide->buttonSignContract->GetSceneObject().ActiveInHierarchy()) << c.name;
        EXPECT_EQ(ShownPage(), PageState::CLUB_SPONSOR) << c.name;
    }
}

TEST_F(SponsorSlideTest, TheSponsorTutorialOffersTheShortDealAndSignsWithItsTwin) {
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::INVESTOR_SPONSOR_SIGN_DEAL;
    Answer(kTutorialSign, Signed());
    // The handler captures this by reference and runs when the request arrives, so it records
    // whether the tutorial step was already complete at that moment. Checking after the reply
    // could not tell the order.
    bool markedFirst = false;
    http->Route(platform::HttpMethod::Post, kTutorialSign, [&markedFirst](const platform::HttpRequest&) {
        markedFirst = TutorialManager::IsComplete(TutorialState::INVESTOR_SPONSOR_SIGN_DEAL);
        return platform::FakeHttpClient::Reply::With(200, Signed().dump());
    });
    Negotiated(104);
    platform::Settings::SetInt(Sponsor_Slide::KEY_SKIPPED_TUTORIAL, 1);
    auto* slide = OpenSponsor();
    EXPECT_TRUE(TopBar::BlockMainMenuOpen);
    EXPECT_TRUE(Clickable(slide->button3days));
    EXPECT_FALSE(Clickable(slide->button7days));
    EXPECT_FALSE(Clickable(slide->button14days));
    Click(slide->buttonSignContract);
    world.Step(3);
    // The tutorial has its own signing call, and the regular one must stay unused.
    EXPECT_TRUE(http->RequestsTo(kSign).empty());
    const auto requests = http->RequestsTo(kTutorialSign);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Field(requests[0], "tut_version"), "2");
    EXPECT_EQ(Field(requests[0], "skip"), "1");
    EXPECT_TRUE(markedFirst) << "303040 is complete when the request leaves";
    EXPECT_TRUE(slide->showStaffTut);
}

TEST_F(SponsorSlideTest, AHandedOverBoxAnimatesTheBoostOnceAndWithoutItTheBoostShowsAtOnce) {
    Negotiated(112);
    // 0 marks the boost as not yet animated. Opening the page with a box sets it to 1 at once,
    // before the animation has finished.
    Settings::SetInt(Sponsor_Slide::KEY_ANIMATED, 0);
    auto* box = MiniGameTextBoxSystem::Build(nullptr, "finalDealTextBox", 400, 200);
    box->GetSceneObject().SetActive(true);
    box->SetBoxInfo("Great", "+12%", true, true);
    // The box travels as a weak reference in the page options, so the options do not keep it
    // alive.
    auto* slide = OpenSponsor(
        PageOptions::GetInstance(Sponsor_Slide::FINAL_DEAL_OPTION, box->GetSceneObject().WeakThis()));
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->negotiationNumberHasNotBeenAnimatedYet);
    EXPECT_EQ(Settings::GetInt(Sponsor_Slide::KEY_ANIMATED), 1);
    EXPECT_EQ(slide->contractAmountMoneyWithNegotiationBonus, 100000) << "the animation adds the bonus";
    Click(slide->buttonSignContract);
    world.Step();
    EXPECT_TRUE(http->RequestsTo(kSign).empty()) << "locked while the boost animates";
    world.Advance(5);
    EXPECT_FALSE(slide->negotiationNumberHasNotBeenAnimatedYet);
    EXPECT_EQ(Plain(slide->negotiationPerformanceLabel), "112%");
    // The leading space makes sure that 112,000 is the whole number and not the tail of a longer
    // one.
    EXPECT_NE(Plain(slide->contractAmountMoneyLabel).find(" 112,000"), std::string::npos);
    EXPECT_EQ(Plain(slide->negotiationFinalDealAmount), "+12%") << "the result line alone flew to the label";

    // From the club overview (no box) after a negotiation whose animation was not shown.
    Settings::SetInt(Sponsor_Slide::KEY_ANIMATED, 0);
    auto* plain = OpenSponsor();
    EXPECT_FALSE(plain->negotiationNumberHasNotBeenAnimatedYet);
    EXPECT_EQ(Plain(plain->negotiationPerformanceLabel), "112%");
    EXPECT_EQ(plain->contractAmountMoneyWithNegotiationBonus, 112000);
}

} // namespace
} // namespace Quorvela::testing_overlays
