/*
 * Buys a player from an open card and checks the form posted, the endpoint chosen and what the
 * reply does to the card, the feedback modal and the page. OpenOffer shows the club page with its
 * options and then the card, AnswerBuy sets the server's reply, and BuyPlayer starts the purchase,
 * so the reply has to be in place before that call. A success locks the card, stamps it, closes
 * it, raises OnPlayerBought and then moves to the squad page. A low charge can stop the first
 * attempt before anything is posted, and that warning is remembered in PlayerPrefsHelper across
 * cards.
 */
#include "tests/squad/card/PlayerCardTestSupport.h"

#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "squad/PlayersSquad_Page.h"
#include "ui/overlays/FeedbackModal.h"

#include "core/localization/LocalizeHelper.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace Quorvela::testing_card {
namespace {

// The card bought from: a page whose options may name the listing's endpoint.
class PlayerCardBuyTest : public PlayerCardScene {
protected:
    // The page comes first because the card takes its transferBuy choice from the page's options
    // while opening. With std::nullopt the option is left out altogether, which is different from
    // an empty value.
    PlayerCard3DController* OpenOffer(std::optional<std::string> transferBuy, int charge) {
        auto options = PageOptions::GetInstance();
        if (transferBuy)
            options->Add(PlayerCard3DController::TRANSFER_BUY_OPTION, *transferBuy);
        pages->ShowPage(PageState::CLUB, options);
        world.Advance(1);
        // The player, transfer and offer ids all differ (5150, 880, 31), so a form filled from the
        // wrong one is noticed.
        auto offered = Robot({{"id", 5150},
                              {"club_id", 77},
                              {"status", {{"charge", charge}}},
                              {"transfer", {{"transfer_id", 880}, {"price", 900}, {"offer_id", 31}}}});
        auto extra = std::make_shared<PlayerCardAdditionalData>();
        extra->IsTransferMarketPlayer = true;
        return Open(offered, extra);
    }
    // Refusals are sent with status 200 too; only the error field in the body tells them from a
    // success.
    void AnswerBuy(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    std::string StaffText() const { return feedback->labelStaffText->GetText(); }
    static std::string T(const char* term) { return LocalizeHelper::Get(term); }

    const Json bought{{"data", {{"player", RobotRecord({{"id", 5150}})}}}, {"error", nullptr}};
};

// The two charges sit on either side of the limit: 49 warns and posts nothing, 50 buys at once.
TEST_F(PlayerCardBuyTest, LowChargeWarnsOncePerDeviceThenBuys) {
    struct Case {
        int charge;
        bool warned;
    };
    for (const auto& c : {Case{49, true}, Case{50, false}}) {
        // The flag outlives a card, so it is reset for each charge; otherwise the warning could be
        // skipped, and the check that charge 50 leaves it unset would mean nothing.
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::LOW_CHARGE_PLAYER_BUY_ATTEMPTED);
        AnswerBuy(kBuyFreeAgent, bought);
        http->ClearRequests();
        auto* card = OpenOffer(std::nullopt, c.charge);
        card->BuyPlayer(card->playerData);
        world.Advance(0.5);
        EXPECT_EQ(http->RequestsTo(kBuyFreeAgent).size(), c.warned ? 0u : 1u) << c.charge;
        EXPECT_EQ(feedback->ModalIsVisible(), c.warned) << c.charge;
        EXPECT_FALSE(LoadingSpinner::IsActive()) << c.charge;
        if (c.warned) {
            world.Advance(2);
            EXPECT_EQ(StaffText(), T("Staff/Staff_modals/transfer2"));
            EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::LOW_CHARGE_PLAYER_BUY_ATTEMPTED));
            // The warning has to be gone before the second attempt, which then posts because the
            // flag is already complete.
            feedback->Hide();
            world.Advance(0.5);
            // Another low-charge player is bought at the next attempt.
            card->BuyPlayer(card->playerData);
            world.Advance(0.2);
            EXPECT_EQ(http->RequestsTo(kBuyFreeAgent).size(), 1u);
        } else {
            EXPECT_FALSE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::LOW_CHARGE_PLAYER_BUY_ATTEMPTED));
        }
        world.Advance(2);
        EXPECT_FALSE(GameCardManager::PlayerCardIsActive()) << c.charge;
    }
}

TEST_F(PlayerCardBuyTest, TheFormAndEndpointFollowTheListingOrTheFreeAgent) {
    struct Case {
        const char* name;
        std::optional<std::string> option;
        const char* endpoint;
        std::string transferId;
        std::optional<std::string> offerId;
        bool warned;
    };
    // A free agent is bought with the player's own id as transfer_id plus the offer_id, a listing
    // with its transfer id 880 and no offer_id field. The match is exact, so even a trailing space
    // falls back to the free agent form.
    const Case cases[] = {
        {"free agent", std::nullopt, kBuyFreeAgent, "5150", "31", false},
        {"listing", "transfer/buy", kBuyListing, "880", std::nullopt, false},
        // Options can come from a push message: any other value buys as a free agent, and says so.
        {"foreign endpoint", "user/delete-user", kBuyFreeAgent, "5150", "31", true},
        {"near miss", "transfer/buy ", kBuyFreeAgent, "5150", "31", true},
    };
    for (const auto& c : cases) {
        world.ClearLogs();
        // Both endpoints can answer, so a wrong choice shows up as a request in the wrong place
        // and not as a failed call.
        AnswerBuy(kBuyListing, bought);
        AnswerBuy(kBuyFreeAgent, bought);
        http->ClearRequests();
        auto* card = OpenOffer(c.option, 80);
        // This compares pointers, not text. It works because the rows hold the constants
        // themselves; a row with the path written out as a literal might not compare equal.
        EXPECT_EQ(card->transferBuy, c.endpoint == kBuyListing) << c.name;
        card->BuyPlayer(card->playerData);
        world.Advance(0.2);
        const auto posted = http->RequestsTo(c.endpoint);
        ASSERT_EQ(posted.size(), 1u) << c.name;
        EXPECT_TRUE(http->RequestsTo(c.endpoint == kBuyListing ? kBuyFreeAgent : kBuyListing).empty())
            << c.name;
        EXPECT_EQ(FakeHttpClient::Field(posted[0].request, "transfer_id"), c.transferId) << c.name;
        EXPECT_EQ(FakeHttpClient::Field(posted[0].request, "offer_id"), c.offerId) << c.name;
        EXPECT_EQ(world.Logged("ignoring the buy endpoint", platform::LogLevel::Warning), c.warned) << c.name;
        world.Advance(2);
    }
}

// The steps after BuyPlayer add up as follows: at 0.3 and 0.6 s the card is locked and nothing is
// raised, by 1.8 s the event has come and the card is gone, and by 2.8 s the squad page is shown.
TEST_F(PlayerCardBuyTest, ASuccessStampsThenHandsTheBoughtPlayerToTheSquad) {
    AnswerBuy(kBuyFreeAgent, bought);
    std::shared_ptr<Player> raised;
    PageState pageWhenRaised = PageState::EMPTY;
    auto follow = GameCardManager::OnPlayerBought().Subscribe([&](std::shared_ptr<Player> p) {
        raised = p;
        pageWhenRaised = ShownPage();
    });
    auto* card = OpenOffer(std::nullopt, 80);
    card->BuyPlayer(card->playerData);
    world.Advance(0.3);
    EXPECT_TRUE(card->BlockCloseCard);
    EXPECT_TRUE(card->cardTurnDisabled);
    EXPECT_EQ(effects->GetSceneObject().GetComponentInChildren<EffectBoughtStamp>(true) != nullptr, true);
    // Closing and turning are both attempted during the stamp; either one getting through would
    // end or change the card before the purchase is announced.
    card->ClosePlayerCard();
    card->CardTurn(+1);
    world.Advance(0.3);
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
    EXPECT_EQ(card->currentCardSideIndex, 0);
    EXPECT_FALSE(raised);
    world.Advance(1.2);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->id, 5150);
    EXPECT_EQ(pageWhenRaised, PageState::CLUB);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    EXPECT_FALSE(card->BlockCloseCard);
    world.Advance(1);
    EXPECT_EQ(ShownPage(), PageState::PLAYERS_SQUAD);
    // The page must receive the very object that was raised, as the comparison is between shared
    // pointers and not between ids.
    auto handed = pages->GetPageOptions()->GetObject<std::shared_ptr<Player>>(
        PlayersSquad_Page::NEW_PLAYER_FROM_TRANSFER_ID);
    EXPECT_EQ(handed, raised);
}

TEST_F(PlayerCardBuyTest, AFullSquadClosesTheCardAndOtherErrorsChangeNothing) {
    // A charge of 30 is below the limit, so without this mark the first attempt would stop at the
    // warning and never reach the server's error.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::LOW_CHARGE_PLAYER_BUY_ATTEMPTED);
    int boughtCount = 0;
    auto follow =
        GameCardManager::OnPlayerBought().Subscribe([&](std::shared_ptr<Player>) { ++boughtCount; });
    AnswerBuy(kBuyFreeAgent, {{"data", nullptr}, {"error", "max_players_reached"}});
    auto* card = OpenOffer(std::nullopt, 30);
    card->BuyPlayer(card->playerData);
    world.Advance(2);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    ASSERT_TRUE(feedback->ModalIsVisible());
    EXPECT_EQ(StaffText(), T("Staff/Staff_modals/transferblockquor"));
    EXPECT_EQ(feedback->RedirectPageState(), PageState::PLAYERS_SQUAD);
    feedback->Hide();
    world.Advance(1);

    // Unlike the full squad, this error leaves the card open and gives back closing and turning,
    // so the player can carry on from the same card.
    AnswerBuy(kBuyFreeAgent, {{"data", nullptr}, {"error", "offer_expired"}});
    card = OpenOffer(std::nullopt, 30);
    card->BuyPlayer(card->playerData);
    world.Advance(2);
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
    EXPECT_FALSE(card->BlockCloseCard);
    EXPECT_FALSE(card->cardTurnDisabled);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::LOW_CHARGE_PLAYER_BUY_ATTEMPTED));
    EXPECT_EQ(boughtCount, 0);
}

} // namespace
} // namespace Quorvela::testing_card
