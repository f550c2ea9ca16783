/*
 * Checks a club's stock of match cards: granted copies raise a card's rarity, the offer is paid
 * from the club's credits, and both the card page and the live match show what the stock holds.
 * MatchCardStock keeps the cards per club, while ClubStock keeps the credits that BuyOffer spends.
 * Two tests call these objects directly; the third registers endpoints on them. The stock carries
 * over from step to step within a test, so the order of the steps matters.
 */
#include "devserver/MatchCardStock.h"
#include "devserver/MatchEndpoints.h"

#include "tests/devserver/SampleWorldTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

constexpr std::int64_t kClub = 5001;

// The sample world's match cards (fifteen kinds, the offer of card 6 at 1000 credits less 20 %) on a
// club's credits.
class MatchCardStockTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        // An ASSERT in the base class ends only the base's SetUp. Without this check a world that
        // failed to load would be dereferenced below.
        if (HasFatalFailure())
            return;
        cards = MatchCardStock::FromWorld(*world);
    }
    // Kinds count from 1 and the page's array from 0, so card 6 is at index 5. The page is asked
    // for anew at each call and so shows the stock after the latest grant.
    Json Card(int kind, std::int64_t club = kClub) { return cards.Page(club).data["cards"][kind - 1]; }
    // Works for the card and match endpoints only after a test has registered them; SetUp does
    // not.
    Json Call(const std::string& endpoint, Fields fields) {
        fields.emplace_back("token", devserver_tests::kSampleToken);
        return Json::parse(api->Handle({"POST", endpoint, std::move(fields), std::nullopt}).body);
    }

    MatchCardStock cards;
    LoginState login;
    SquadLineUps squads{Json::object()};
    ClubStock stock{squads};
};

TEST_F(MatchCardStockTest, GrantedCardsAreKeptAndACardReachingItsNextCountIsUpgraded) {
    struct Case {
        int kind;
        std::int64_t amount;
        // `current` and `next` are the copy counts between which the card stands. With 7 copies
        // card 1 lies between 2 and 10; with 10 it has reached the next rarity and lies between 10
        // and 18.
        int amountAfter, rarity, current, next;
        bool isNew;
    } cases[] = {
        // Card 1: 4 copies, common, the next rarity at 10 (from 2).
        {1, 3, 7, 1, 2, 10, false},
        {1, 3, 10, 2, 10, 18, false},
        // Card 13 is not discovered yet: it shows as new.
        {13, 1, 1, 1, 0, 6, true},
        // Two rarities at once.
        {5, 14, 22, 3, 22, 30, false},
        // A mythical card takes copies but no further rarity.
        {12, 5, 35, 7, 30, 30, false},
    };
    // The rows share one stock: card 1 goes from 4 to 7 in the first and from 7 to 10 in the
    // second.
    for (const auto& c : cases) {
        const Json reward = cards.Grant(kClub, c.kind, c.amount);
        EXPECT_EQ(reward["type"], "matchcard");
        EXPECT_EQ(reward["amount"], c.amount);
        const Json card = Card(c.kind);
        // The reward shows the card as it is after the grant, the same as the page does.
        EXPECT_EQ(reward["card"], card) << c.kind;
        EXPECT_EQ(card["amount"], c.amountAfter) << c.kind;
        EXPECT_EQ(card["rarity"], c.rarity) << c.kind;
        EXPECT_EQ(card["current"], c.current) << c.kind;
        EXPECT_EQ(card["next"], c.next) << c.kind;
        EXPECT_EQ(card["is_new"], c.isNew) << c.kind;
    }
    EXPECT_EQ(Card(1, 5003)["amount"], 4) << "each club has its own stock";
    // Kinds run from 1 to 15, so 0 and 16 are no cards. An unknown kind or an amount of zero gives
    // null instead of a reward.
    EXPECT_TRUE(cards.Grant(kClub, 0, 1).is_null());
    EXPECT_TRUE(cards.Grant(kClub, 16, 1).is_null());
    EXPECT_TRUE(cards.Grant(kClub, 1, 0).is_null());
}

TEST_F(MatchCardStockTest, TheOfferIsPaidForAndItsCardsKept) {
    // Card and offer must belong together, and the amount must be a number of at least 1; 101 is
    // already too many.
    struct Case {
        const char* card;
        const char* offer;
        const char* amount;
        const char* error;
    } refusals[] = {{"5", "301", "6", "unknown_offer"},
                    {"6", "302", "6", "unknown_offer"},
                    {"6", "301", "0", "invalid_amount"},
                    {"6", "301", "x", "invalid_amount"},
                    {"6", "301", "101", "invalid_amount"}};
    for (const auto& c : refusals)
        EXPECT_EQ(
            cards.BuyOffer(kClub, std::string(c.card), std::string(c.offer), std::string(c.amount), stock)
                .error.value_or(""),
            c.error)
            << c.card << " " << c.offer << " " << c.amount;
    // None of the refusals may have taken credits.
    EXPECT_EQ(stock.Credits(kClub), ClubStock::kStartCredits);

    const auto bought = cards.BuyOffer(kClub, std::string("6"), std::string("301"), std::string("6"), stock);
    ASSERT_FALSE(bought.error);
    // Six cards at 1000 make 6000, and 20 % less is 4800.
    EXPECT_EQ(stock.Credits(kClub), ClubStock::kStartCredits - 4800) << "6 at 1000, less 20 %";
    EXPECT_EQ(bought.data["rewards"][0]["card"], Card(6));
    // Nine copies before the purchase and six bought make 15, the count at which the next rarity
    // begins.
    EXPECT_EQ(Card(6)["amount"], 15);
    EXPECT_EQ(Card(6)["rarity"], 3) << "the six missing for the next rarity";

    // Leaves 100 credits, too few for a single card at 800. The check below rests on this, hence
    // the ASSERT.
    ASSERT_TRUE(stock.Spend(kClub, stock.Credits(kClub) - 100));
    EXPECT_EQ(cards.BuyOffer(kClub, std::string("6"), std::string("301"), std::string("1"), stock)
                  .error.value_or(""),
              "not_enough_credits");
    // A purchase that cannot be paid for adds no card.
    EXPECT_EQ(Card(6)["amount"], 15);
}

TEST_F(MatchCardStockTest, ThePageAndTheLiveMatchAnswerTheClubsStock) {
    RegisterMatchCardEndpoints(*api, login, stock, cards);
    FinalMatchState finals;
    RegisterMatchEndpoints(*api, finals, [] { return std::chrono::steady_clock::now(); });
    // Granted after the endpoints were registered, so they must answer from this very stock and
    // not from its state at registration.
    cards.Grant(kClub, 13, 2);

    const Json page = Call("club/get-match-cards", {});
    EXPECT_EQ(page["data"]["cards"][12]["amount"], 2);
    EXPECT_EQ(page["data"]["offer"]["offer_id"], 301);

    const Json live = Call("match/play-match-live", {{"match_id", "700001"}});
    const Json& home = live["data"]["match"]["clubs"]["home"];
    ASSERT_EQ(home["id"], kClub) << live.dump();
    ASSERT_EQ(home["match_cards"], cards.Held(kClub));
    // The page lists all kinds, while the live match has only those with at least one copy. Card
    // 13 had none before the grant, so finding it shows that the match follows the stock.
    bool hasNewCard = false;
    for (const auto& card : home["match_cards"]) {
        EXPECT_GE(card["amount"].get<int>(), 1) << "only cards the club holds";
        hasNewCard = hasNewCard || card["card_id"] == 13;
    }
    EXPECT_TRUE(hasNewCard) << "the card just granted";
    EXPECT_EQ(live["data"]["match"]["clubs"]["away"]["match_cards"].size(), 3u) << "the opponent's own";
}

} // namespace
