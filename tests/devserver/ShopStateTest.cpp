/*
 * Exercises the shop from a signed receipt to the credits, items, match cards and DNA it grants,
 * then the engagement offers by hub visit and the daily loyalty payouts. The shop state decides
 * whether a receipt counts, and the stock, research and card objects passed to it take the goods,
 * so the tests read those objects to see what was granted. Time is passed in as a number of
 * seconds, which lets the payout tests step to either side of a day boundary. A signing key must
 * be set before a receipt can be accepted.
 */
#include "devserver/ShopState.h"

#include "devserver/LoginEndpoints.h"
#include "devserver/TacticsEndpoints.h"

#include "tests/devserver/SampleWorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

// The club that the sample token logs in as; the endpoint test relies on the two belonging
// together.
constexpr std::int64_t kClub = 5001;
constexpr std::int64_t kNow = 1800000000;
constexpr char kKey[] = "shop-state-test-key";

// A payload as the client's sandbox store signs it.
std::string Signed(const std::string& payload, const std::string& key = kKey) {
    // The signature covers the whole payload, including the colon most payloads contain
    // themselves, and follows one more colon. For "sandbox-quorvela.credits.small:one" the text
    // sent is that payload, ":" and the signature.
    return payload + ":" + platform::ReceiptSignature::Sign(key, payload);
}

// The sample world's shop with a club's credits, items and DNA copies.
class ShopStateTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so control comes back here
        // with no world loaded. Without this check the next line would read an empty optional.
        if (HasFatalFailure())
            return;
        shop = ShopState::FromWorld(*world);
        shop.SetSigningKey(kKey);
        research = ResearchState::FromWorld(*world);
        cards = MatchCardStock::FromWorld(*world);
    }
    // The payload signed as the store issues it.
    ShopState::Result Validate(const std::string& payload, std::optional<std::string> transaction = "t-1") {
        return ValidateAsSent(Signed(payload), std::move(transaction));
    }
    // Passes the text on without signing it, for receipts whose signature is itself the thing
    // under test. Club, clock and stocks are the same as in the signed variant.
    ShopState::Result ValidateAsSent(const std::string& payload,
                                     std::optional<std::string> transaction = "t-1") {
        return shop.Validate(kClub, payload, transaction, stock, research, cards, kNow);
    }

    ShopState shop;
    ResearchState research;
    MatchCardStock cards;
    SquadLineUps squads{Json::object()};
    // Holds on to the order of declaration: squads must be initialised first, as the stock is
    // constructed from it.
    ClubStock stock{squads};
};

TEST_F(ShopStateTest, AReceiptTheStoreDidNotIssueGrantsNothing) {
    // These payloads are all signed with the right key, so each refusal comes from the payload's
    // own content: no sandbox prefix, no part after the product, an empty part, no product name,
    // or a product the shop doesn't have. The last one is a known product that can't be bought at
    // present, which has an error of its own.
    const struct {
        const char* payload;
        const char* error;
    } cases[] = {
        {"receipt-1", "receipt_invalid"},
        {"sandbox-quorvela.credits.small", "receipt_invalid"},
        {"sandbox-quorvela.credits.small:", "receipt_invalid"},
        {"sandbox-:abc", "receipt_invalid"},
        {"sandbox-quorvela.unknown:abc", "receipt_invalid"},
        {"sandbox-quorvela.loyalty.franchise:abc", "product_unavailable"},
    };
    for (const auto& c : cases) {
        const auto result = Validate(c.payload);
        EXPECT_EQ(result.error, std::optional<std::string>(c.error)) << c.payload;
    }
    EXPECT_EQ(stock.Credits(kClub), ClubStock::kStartCredits);
}

// Only what the client's store signed under the shared key is granted, within a sensible size.
TEST_F(ShopStateTest, AnUnsignedForgedOrOversizedReceiptIsRefused) {
    const std::string payload = "sandbox-quorvela.credits.small:forged";
    // In turn: no signature, an empty one, 64 characters that are no signature of this payload,
    // one made with another key, and a correct one short of its last character. The last receipt
    // is signed correctly but too long, since its tail alone already has the greatest length
    // allowed for a payload.
    const std::string sent[] = {
        payload,
        payload + ":",
        payload + ":" + std::string(64, 'a'),
        Signed(payload, "another-key"),
        Signed(payload).substr(0, Signed(payload).size() - 1),
        Signed("sandbox-quorvela.credits.small:" + std::string(ShopState::kLongestPayload, 'x')),
    };
    for (const auto& receipt : sent)
        EXPECT_EQ(ValidateAsSent(receipt).error, std::optional<std::string>("receipt_invalid")) << receipt;
    // One character above the limit for a transaction id, with a receipt that is otherwise good.
    EXPECT_EQ(Validate(payload, std::string(ShopState::kLongestTransaction + 1, 't')).error,
              std::optional<std::string>("receipt_invalid"));
    shop.SetSigningKey(std::nullopt);
    EXPECT_EQ(Validate(payload).error, std::optional<std::string>("receipt_invalid")) << "no key, no grant";
    EXPECT_EQ(stock.Credits(kClub), ClubStock::kStartCredits);
    shop.SetSigningKey(kKey);
    // The same payload is accepted once the key is back. This shows that the refusals above were
    // not due to the payload and that a refused receipt is not marked as used.
    EXPECT_FALSE(Validate(payload).error);
}

TEST_F(ShopStateTest, AReceiptIsGrantedOnceAndItsOwnDeliveryIsAnsweredAgain) {
    const std::string payload = "sandbox-quorvela.credits.small:one";
    const auto first = Validate(payload);
    ASSERT_FALSE(first.error);
    EXPECT_EQ(first.data["purchase"]["success"], true);
    EXPECT_EQ(first.data["purchase"]["rewards"], Json::parse(R"([{"type":"credits","amount":500}])"));
    EXPECT_EQ(stock.Credits(kClub), ClubStock::kStartCredits + 500);

    // Same club, payload and transaction as before: the first answer is repeated and no credits
    // are added. A client that lost the reply can therefore ask again.
    const auto again = Validate(payload);
    EXPECT_FALSE(again.error) << "the store delivering a purchase whose confirmation was lost";
    EXPECT_EQ(again.data, first.data);
    // A used receipt is refused when the transaction id is missing or differs, and below also when
    // another club sends it with the matching id.
    for (const auto& replay : {std::optional<std::string>(), std::optional<std::string>("t-2")})
        EXPECT_EQ(Validate(payload, replay).error, std::optional<std::string>("receipt_already_used"));
    EXPECT_EQ(shop.Validate(5003, Signed(payload), "t-1", stock, research, cards, kNow).error,
              std::optional<std::string>("receipt_already_used"))
        << "another club";
    EXPECT_EQ(stock.Credits(kClub), ClubStock::kStartCredits + 500) << "granted once";
}

TEST_F(ShopStateTest, AProductsContentsGoIntoTheClubsState) {
    const auto bundle = Validate("sandbox-quorvela.bundle.professional:b");
    ASSERT_FALSE(bundle.error);
    const Json& rewards = bundle.data["purchase"]["rewards"];
    ASSERT_EQ(rewards.size(), 3u) << rewards.dump();
    EXPECT_EQ(rewards[0], (Json{{"type", "credits"}, {"amount", 2000}}));
    EXPECT_EQ(rewards[1]["type"], "item");
    EXPECT_EQ(rewards[1]["item"]["item_id"], ShopState::kPurchaseItemKind);
    EXPECT_EQ(rewards[2]["type"], "matchcard");
    const Json page = cards.Page(kClub).data["cards"];
    // Card kinds count from 1 and the page's entries from 0.
    const Json& card = page[ShopState::kPurchaseCardKind - 1];
    EXPECT_EQ(rewards[2]["card"], card) << "the stock the match-card screens read";
    EXPECT_EQ(card["amount"], 9 + rewards[2]["amount"].get<int>()) << "the kind's 9 and those bought";
    EXPECT_EQ(stock.Credits(kClub), ClubStock::kStartCredits + 2000);
    const Json items = stock.GetItems(kClub).data["items"];
    EXPECT_EQ(items[0]["amount"], rewards[1]["item"]["amount"]) << "the stock the item screens read";
    // The item in the reward carries the stock after the purchase, 3 + 2 = 5, not the 2 bought.
    // The match-card reward differs: its own "amount" is the number bought, and the total is
    // inside "card".
    EXPECT_EQ(rewards[1]["item"]["amount"], 3 + 2) << "the kind's stock of 3, and 2 bought";

    // Read before the purchase because the club may already hold copies; the test then expects
    // exactly one more.
    const int copiesBefore = research.CopiesOf(kClub, ShopState::kPurchaseDna[0]).total;
    const auto dna = Validate("sandbox-quorvela.dna.star:d");
    ASSERT_FALSE(dna.error);
    const Json& pack = dna.data["purchase"]["rewards"][0];
    EXPECT_EQ(pack["type"], "dna_pack");
    ASSERT_EQ(pack["dnas"].size(), 7u);
    EXPECT_EQ(pack["dnas"][0]["id"], ShopState::kPurchaseDna[0]);
    EXPECT_EQ(research.CopiesOf(kClub, ShopState::kPurchaseDna[0]).total, copiesBefore + 1);
}

TEST_F(ShopStateTest, TheShopClubIsOfferedABonusOfferThenTheStoreOnItsThirdAndFourthHubVisits) {
    // Uses up the hub visits that come before the bonus offer, each of which must give nothing.
    for (int visit = 1; visit < ShopState::kBonusOfferVisit; ++visit)
        EXPECT_FALSE(shop.Engagement(ShopState::kShopClub, "manager_hub")) << visit;
    // Neither another club's hub visit nor the shop club's visit to another place may advance the
    // shop club's count. If one did, the next call would skip the bonus offer and the check on its
    // action would fail.
    EXPECT_FALSE(shop.Engagement(kClub, "manager_hub"));
    EXPECT_FALSE(shop.Engagement(ShopState::kShopClub, "rewarded_videos"));
    const auto first = shop.Engagement(ShopState::kShopClub, "manager_hub");
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["engagement"]["parameters"]["action"], "bonus_offer");
    EXPECT_EQ((*first)["engagement"]["parameters"]["offer"]["type"], "items_discount");
    const auto second = shop.Engagement(ShopState::kShopClub, "manager_hub");
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["engagement"]["parameters"]["action"], "show_store");
    EXPECT_FALSE(shop.Engagement(ShopState::kShopClub, "manager_hub")) << "then the world's";
}

// The visits are counted by the calls themselves, so the order of these lines is part of the test:
// the first gives nothing, the second asks for the rating, the third gives nothing again.
TEST_F(ShopStateTest, TheHomeClubIsAskedForTheAppsRatingOnItsSecondHubVisit) {
    EXPECT_FALSE(shop.Engagement(ShopState::kHomeClub, "manager_hub")) << "the login gift's visit";
    const auto second = shop.Engagement(ShopState::kHomeClub, "manager_hub");
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["engagement"]["parameters"]["action"], "app_rating");
    EXPECT_FALSE(shop.Engagement(ShopState::kHomeClub, "manager_hub")) << "then the world's";
    EXPECT_FALSE(shop.Engagement(ShopState::kHomeClub, "postmatch"));
}

TEST_F(ShopStateTest, ThePurchaseEndpointChecksTheTokenAndEveryReplyAnswersTheClubsBalance) {
    LoginState login;
    RegisterShopEndpoints(*api, login, stock, shop, research, cards, [] { return kNow; });
    // An empty result means the router has no club balance for this token, and the reply then
    // keeps the figure from the world, as the last check of this test shows with 0.
    api->SetBalance([this](const std::string& token) -> std::optional<std::int64_t> {
        if (token != devserver_tests::kSampleToken)
            return std::nullopt;
        return stock.Credits(kClub);
    });
    // Sends the fields exactly as given. The fixture's Post adds a token to every request, so it
    // can't make the request without one that is needed below.
    auto call = [this](const std::string& endpoint, Fields fields) {
        return Json::parse(api->Handle({"POST", endpoint, std::move(fields), std::nullopt}).body);
    };
    const Fields purchase{{"payload", Signed("sandbox-quorvela.credits.small:p")}, {"transaction_id", "t-9"}};
    // The empty string stands for leaving the token field out altogether; the other is a token no
    // club belongs to.
    for (const char* token : {"", "d0d0c1ab-0000-4000-8000-00000000dead"}) {
        Fields fields = purchase;
        if (*token)
            fields.emplace_back("token", token);
        EXPECT_EQ(call("shop/validate-payment", fields)["error"], "no_club") << token;
    }
    Fields fields = purchase;
    fields.emplace_back("token", devserver_tests::kSampleToken);
    const Json accepted = call("shop/validate-payment", fields);
    EXPECT_EQ(accepted["data"]["purchase"]["success"], true);
    EXPECT_EQ(accepted["user"]["credits"], ClubStock::kStartCredits + 500);
    // The receipt just accepted, now under another transaction id. The reply has both an error and
    // a "purchase" whose success is false, so a client can read either.
    fields = {{"payload", Signed("sandbox-quorvela.credits.small:p")},
              {"transaction_id", "t-10"},
              {"token", devserver_tests::kSampleToken}};
    const Json replayed = call("shop/validate-payment", fields);
    EXPECT_EQ(replayed["data"]["purchase"]["success"], false);
    EXPECT_EQ(replayed["error"], "receipt_already_used");

    // The world's login reply carries the club's own balance, in "data" and beside it.
    const Json connect = call("public/connect", {{"token", devserver_tests::kSampleToken}});
    EXPECT_EQ(connect["data"]["user"]["credits"], ClubStock::kStartCredits + 500);
    EXPECT_EQ(connect["user"]["credits"], ClubStock::kStartCredits + 500);
    EXPECT_EQ(call("public/connect", {{"token", "d0d0e3e3-0000-4000-8000-000000000002"}})["user"]["credits"],
              0)
        << "a user without a club keeps the world's figure";
}

} // namespace

namespace {

// The loyalty product of the shop as a club sees it.
Json LoyaltyProduct(ShopState& shop, std::int64_t club, const std::string& sku, std::int64_t now) {
    // Kept in a local so that the loops below run over JSON that lives until the function returns.
    const Json data = shop.Get(club, now).data;
    for (const auto& section : data["sections"])
        if (section["section"] == "loyalty")
            for (const auto& product : section["products"])
                if (product["sku"] == sku)
                    return product;
    // Becomes a null JSON value when the club's shop has no such product.
    return nullptr;
}

constexpr char kLoyaltyClub[] = "quorvela.loyalty.club";
constexpr char kLoyaltyFranchise[] = "quorvela.loyalty.franchise";

TEST_F(ShopStateTest, ABoughtLoyaltyProductPaysAtOnceThenItsDailyAmountAtTheFirstLoginOfEachNewDay) {
    // The world's shop without its running subscription, whose payouts would mix in.
    ApiRequest request;
    request.method = "POST";
    request.endpoint = "shop/get-shop";
    // A copy, so removing products from it leaves the loaded world as it was.
    Json data = (*world->Find(request).reply)["data"];
    for (auto& section : data["sections"])
        if (section["section"] == "loyalty") {
            auto& products = section["products"];
            // Drops the products that can't be bought, which here are the running subscriptions.
            // With the franchise product still in place, its 800 a day would be added to the 300
            // expected below.
            products.erase(std::remove_if(products.begin(), products.end(),
                                          [](const Json& p) { return !p["can_buy"].get<bool>(); }),
                           products.end());
        }
    shop = ShopState(data);
    // The line above replaced the whole shop, and the new one has no key until it is set here.
    shop.SetSigningKey(kKey);
    const auto bought =
        shop.Validate(kClub, Signed("sandbox-quorvela.loyalty.club:l"), "t-l", stock, research, cards, kNow);
    ASSERT_FALSE(bought.error);
    EXPECT_EQ(bought.data["purchase"]["rewards"][0], (Json{{"type", "credits"}, {"amount", 2000}}));
    const std::int64_t afterPurchase = ClubStock::kStartCredits + 2000;
    EXPECT_EQ(stock.Credits(kClub), afterPurchase);
    Json running = LoyaltyProduct(shop, kClub, kLoyaltyClub, kNow + 600);
    EXPECT_FALSE(running["can_buy"].get<bool>());
    // The 2000 paid at purchase doesn't use up one of the 30 days. "last_payout" is the age of the
    // last payment in seconds, 600 here as the shop is read ten minutes after buying.
    EXPECT_EQ(running["days_left"], 30);
    EXPECT_EQ(running["daily_payout"], 300);
    EXPECT_EQ(running["last_payout"], 600);
    // A new payload and a new transaction id, so the refusal can't come from the check for used
    // receipts.
    EXPECT_EQ(shop.Validate(kClub, Signed("sandbox-quorvela.loyalty.club:m"), "t-m", stock, research, cards,
                            kNow + 600)
                  .error.value_or(""),
              "product_unavailable")
        << "a running subscription is not sold again";

    // The day boundary: a second before it nothing is due, at it one payout, and only one per day.
    const std::int64_t day = LoyaltyPayouts::kDay;
    EXPECT_EQ(shop.PayLoyalty(kClub, kNow + day - 1, stock), 0);
    EXPECT_EQ(stock.Credits(kClub), afterPurchase);
    EXPECT_EQ(shop.PayLoyalty(kClub, kNow + day, stock), 300);
    EXPECT_EQ(stock.Credits(kClub), afterPurchase + 300);
    EXPECT_EQ(shop.PayLoyalty(kClub, kNow + day + 3600, stock), 0) << "paid once a day";
    running = LoyaltyProduct(shop, kClub, kLoyaltyClub, kNow + day + 60);
    EXPECT_EQ(running["days_left"], 29);
    EXPECT_EQ(running["last_payout"], 60);
    // Logging in again after three days pays one day, and the next falls due a day after that login.
    EXPECT_EQ(shop.PayLoyalty(kClub, kNow + 4 * day, stock), 300);
    // The login at day 4 came three days after the payout at day 1 and still paid a single 300.
    // The next is due at day 5, so one second earlier pays nothing.
    EXPECT_EQ(shop.PayLoyalty(kClub, kNow + 5 * day - 1, stock), 0);
}

TEST_F(ShopStateTest, TheLastPayoutEndsTheSubscriptionAndTheProductIsOfferedAgain) {
    ASSERT_FALSE(
        shop.Validate(kClub, Signed("sandbox-quorvela.loyalty.club:l"), "t-l", stock, research, cards, kNow)
            .error);
    std::int64_t paid = 0;
    // One login a day for 31 days. The club product pays 300 on 30 of them, 9000 in all. The
    // franchise product, left in the world's shop in this test, has 12 days to run and adds 12
    // times 800, or 9600. The 31st day checks that an ended subscription pays no more.
    for (int day = 1; day <= 31; ++day)
        paid += shop.PayLoyalty(kClub, kNow + day * LoyaltyPayouts::kDay, stock);
    EXPECT_EQ(paid, 30 * 300 + 12 * 800)
        << "thirty days of payouts, then none; and the world's franchise product";
    const Json product = LoyaltyProduct(shop, kClub, kLoyaltyClub, kNow + 32 * LoyaltyPayouts::kDay);
    EXPECT_EQ(product["days_left"], 0);
    EXPECT_TRUE(product["can_buy"].get<bool>());
    // A fresh receipt is accepted again after the end, whereas the same product was refused while
    // it was running.
    EXPECT_FALSE(shop.Validate(kClub, Signed("sandbox-quorvela.loyalty.club:n"), "t-n", stock, research,
                               cards, kNow + 32 * LoyaltyPayouts::kDay)
                     .error);
}

TEST_F(ShopStateTest, TheWorldsRunningSubscriptionIsEveryClubsAndTheLoyalClubsIsDueAtItsFirstLogin) {
    // Every club: the franchise product paid an hour before its first look, 12 days left.
    Json franchise = LoyaltyProduct(shop, kClub, kLoyaltyFranchise, kNow);
    EXPECT_EQ(franchise["last_payout"], 3600);
    EXPECT_EQ(franchise["days_left"], 12);
    // The last payout was 3600 seconds before kNow, so the next falls due at kNow plus a day less
    // 3600 seconds. At kNow nothing is paid; at that later second the 800 is.
    EXPECT_EQ(shop.PayLoyalty(kClub, kNow, stock), 0);
    EXPECT_EQ(shop.PayLoyalty(kClub, kNow + LoyaltyPayouts::kDay - 3600, stock), 800);

    // The loyal club (store/loyalty.json) was last paid more than a day ago.
    constexpr std::int64_t kLoyal = 5009;
    // More than a whole day has passed since this club's last payout, so the login at kNow pays at
    // once and sets the age of the last payout back to 0.
    EXPECT_EQ(LoyaltyProduct(shop, kLoyal, kLoyaltyFranchise, kNow)["last_payout"].get<int>(),
              LoyaltyPayouts::kDay + 3600);
    EXPECT_EQ(shop.PayLoyalty(kLoyal, kNow, stock), 800);
    franchise = LoyaltyProduct(shop, kLoyal, kLoyaltyFranchise, kNow);
    EXPECT_EQ(franchise["last_payout"], 0);
    EXPECT_EQ(franchise["days_left"], 4);
}

} // namespace

namespace {

TEST_F(ShopStateTest, TheLoyalClubsLoginPaysItsDuePayoutBeforeTheReplyAnswersItsBalance) {
    LoginState login;
    // The last argument is called with the club's id at login, and the payout is made there.
    RegisterLoginEndpoints(
        *api, login, [] { return kNow; }, {},
        [this](std::int64_t club) { shop.PayLoyalty(club, kNow, stock); });
    // Looks the club up from the token, so the balance is that of the club logging in. The first
    // reply must already include the 800, which holds only if the payout comes before this is
    // asked.
    api->SetBalance([this, &login](const std::string& token) -> std::optional<std::int64_t> {
        const auto club = ClubOfToken(*api, login, token);
        return club ? std::optional(stock.Credits(*club)) : std::nullopt;
    });
    auto connect = [this] {
        return Json::parse(api->Handle({"POST",
                                        "public/connect",
                                        {{"token", "d0d0c0c0-0000-4000-8000-000000000009"}},
                                        std::nullopt})
                               .body);
    };
    const Json first = connect();
    EXPECT_EQ(first["data"]["club"]["id"], 5009);
    EXPECT_EQ(first["data"]["user"]["credits"], ClubStock::kStartCredits + 800);
    // The clock stands still at kNow, so the second login falls on the same day and adds nothing.
    EXPECT_EQ(connect()["data"]["user"]["credits"], ClubStock::kStartCredits + 800) << "once a day";
}

} // namespace
