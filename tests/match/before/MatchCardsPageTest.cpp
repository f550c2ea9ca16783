/*
 * Opens the match-cards page against a fake HTTP server and checks what it shows: the collection,
 * the queue of reveals for new cards, the discounted offer with its purchase, and the reloads when
 * an offer runs out. SetUp loads one sample reply, and tests hand it to Open, often as a copy with
 * a few fields changed. Open routes the reply before it shows the page, since showing the page
 * sends the request. After that, time moves through world.Advance, and the checks read the slide's
 * fields, the visible modals and the requests the fake client recorded.
 */
#include "match/before/MatchesMatchCards_Page.h"
#include "match/before/MatchesMatchCards_Slide.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "presentation/matchcards/MatchCardReveal_Modal.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "core/Alerts.h"
#include "core/PlayerPrefsHelper.h"
#include "tests/presentation/matchcards/MatchCardFacesSupport.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::Json;
using testing_matchcards::RecordingMatchCardViewer;

class MatchCardsPageTest : public OverlayScene {
protected:
    static constexpr char kGet[] = "/api/v1/club/get-match-cards";
    static constexpr char kBuy[] = "/api/v1/club/buy-match-card-upgrade";

    // The buy endpoint gets one fixed answer here for all tests, while the get endpoint is left to
    // Open because its reply differs from test to test.
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        RecordingMatchCardViewer::Register();
        MatchCardReveal_Modal::RegisterTemplate();
        MatchesMatchCards_Page::RegisterTemplate();
        ServePage(PageState::MATCHES_MATCH_CARDS, MatchesMatchCards_Page::LOAD_PATH, true);
        // A purchase answers with rewards, which ask for this modal type. The plain template
        // registered here is no real reward modal, hence the log line the buying test expects.
        RegisterModalTemplate("RewardChests_Modal", ModalType::REWARD_CHESTS);
        // With the first visit marked as done, the reveals open without the staff message in front
        // of them. The first-visit test takes this mark back before it opens the page.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_MATCHES_MATCH_CARDS_FIRST_VISIT);
        std::ifstream file(std::string(testing_support::DevServerWorldDir()) +
                           "/replies/club/get-match-cards.json");
        std::stringstream text;
        text << file.rdbuf();
        sample = Json::parse(text.str());
        http->Route(HttpMethod::Post, kBuy,
                    FakeHttpClient::Reply::With(200, R"({"data":{"rewards":[{"credits":5}]},"error":null})"));
    }
    void Answer(const Json& reply) {
        http->Route(HttpMethod::Post, kGet, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // Can be called again within a test: the new route then answers the next load. The one second
    // lets the reply arrive and the content fade in. Callers check the result for null before they
    // use the slide.
    MatchesMatchCards_Slide* Open(const Json& reply) {
        Answer(reply);
        pages->ShowPage(PageState::MATCHES_MATCH_CARDS, false);
        world.Advance(1);
        return ShownSlide<MatchesMatchCards_Slide>();
    }
    // Null also when a modal of another type is on top, so a non-null result proves that a reveal
    // is showing and not just some modal.
    MatchCardReveal_Modal* Reveal() const {
        return dynamic_cast<MatchCardReveal_Modal*>(modals->CurrentModal());
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    // The reply as read from disk. Tests change a copy of it, never this member.
    Json sample;
};

TEST_F(MatchCardsPageTest, TheCollectionShowsAndTheAlertIsCleared) {
    // The alert is raised by hand first, so that finding it inactive after Open shows that the
    // visit cleared it.
    Alerts::ForcedAlertAdd(Alerts::AlertType::MATCH_CARDS);
    auto* slide = Open(sample);
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(Alerts::AlertIsActive(Alerts::AlertType::MATCH_CARDS));
    ASSERT_EQ(1u, http->RequestsTo(kGet).size());
    ASSERT_EQ(15u, slide->matchCards.size());
    // Compares pointers: the cell on the page and the slide's list share one card object, not two
    // equal ones.
    EXPECT_EQ(slide->matchCards[3], slide->cards[3]->thisCard);
    EXPECT_FLOAT_EQ(1, slide->fadeGroup->Alpha());
}

TEST_F(MatchCardsPageTest, NewCardsAreRevealedOneAfterAnotherEachWhenTheViewerCloses) {
    auto* slide = Open(sample);
    ASSERT_NE(slide, nullptr);
    // Cards 2 and 9 are new in the sample: the first reveal is up, the second waits.
    ASSERT_NE(Reveal(), nullptr);
    // Opening a reveal takes its card out of the queue, so two new cards leave one waiting.
    EXPECT_EQ(1u, slide->cardsToHighlight.size());
    // Fired by hand in place of a viewer that closes; the slide listens to it to bring up the next
    // reveal.
    GameCardManager::OnMatchCardHide().Invoke();
    world.Advance(1);
    EXPECT_TRUE(slide->cardsToHighlight.empty());
    ASSERT_NE(Reveal(), nullptr);
    // The last viewer closing brings nothing more, and the subscription is gone.
    modals->Hide();
    world.Advance(1);
    GameCardManager::OnMatchCardHide().Invoke();
    world.Advance(1);
    EXPECT_FALSE(modals->ModalIsVisible());
}

TEST_F(MatchCardsPageTest, OfferPrices) {
    struct Case {
        float cost;
        int amount;
        float discount;
        float full, discounted;
    };
    // full is cost times amount, and discounted takes the percentage off that: 1000 * 6 = 6000,
    // less 20% is 4800. A discount of 0 leaves both equal, and 99 less 12.5% stays at 86.625
    // without rounding.
    const Case cases[] = {{1000, 6, 20, 6000, 4800},
                          {40000, 6, 20, 240000, 192000},
                          {250, 3, 0, 750, 750},
                          {99, 1, 12.5f, 99, 86.625f}};
    for (const auto& c : cases) {
        const auto price = MatchesMatchCards_Slide::OfferPrice(c.cost, c.amount, c.discount);
        EXPECT_FLOAT_EQ(c.full, price.full) << c.cost;
        EXPECT_FLOAT_EQ(c.discounted, price.discounted) << c.cost;
    }
    // Whole values print without a decimal point or group separator; a sign and a real fraction
    // are kept.
    EXPECT_EQ("4800", MatchesMatchCards_Slide::PlainNumber(4800));
    EXPECT_EQ("-25", MatchesMatchCards_Slide::PlainNumber(-25));
    EXPECT_EQ("12.5", MatchesMatchCards_Slide::PlainNumber(12.5f));
}

TEST_F(MatchCardsPageTest, TheOfferShowsTheMissingCardsAtTheDiscountAndBuysThem) {
    struct Case {
        float cost;
        bool secondTap;
    };
    // Six cards at 20% off come to 4800 in the first case and 192000 in the second. The cheap
    // offer is bought with one tap, the dear one has to be confirmed with a second.
    for (const Case c : {Case{1000, false}, Case{40000, true}}) {
        Json reply = sample;
        reply["data"]["card_cost"] = c.cost;
        auto* slide = Open(reply);
        ASSERT_NE(slide, nullptr);
        ASSERT_TRUE(slide->offerHolder->GetSceneObject().ActiveSelf());
        // Card 6: 9 held, 15 for the next level.
        auto* button = slide->offerBtn->PlacedPrefab();
        ASSERT_NE(button, nullptr);
        // The amount on offer is what is missing for the next level: 15 - 9 = 6.
        EXPECT_NE(std::string::npos, button->buttonLabelLeft->GetText().find("6"))
            << button->buttonLabelLeft->GetText();
        EXPECT_EQ("-20%", slide->offerDiscountStickerLabel->GetText());
        EXPECT_EQ(c.secondTap, button->useConfirm) << c.cost;
        // Holds on the second pass too, so opening the page again does not add the cards to those
        // already listed.
        EXPECT_EQ(slide->matchCards.size(), 15u);
        // The offer previews the card one rarity above the held one, which is what the missing
        // cards lead to. Card 6 sits at index 5.
        EXPECT_EQ(static_cast<int>(slide->matchCards[5]->Rarity) + 1,
                  static_cast<int>(slide->offerMatchCard->thisCard->Rarity));
        EXPECT_NE(std::string::npos, slide->offerCountdownLabel->GetText().find("Offer expires in"));
    }
}

TEST_F(MatchCardsPageTest, AnOfferForAKindNotHeldHidesTheOffer) {
    Json reply = sample;
    reply["data"]["offer"]["card_id"] = 99;
    // Has to be announced before Open, because the message is logged while the reply is being
    // handled.
    world.ExpectLog("which the collection does not hold");
    auto* slide = Open(reply);
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->offerHolder->GetSceneObject().ActiveSelf());
}

TEST_F(MatchCardsPageTest, TheOfferFindsItsCardByKindNotByPlace) {
    Json reply = sample;
    // Card 6 now comes first and another kind takes index 5, so a lookup by position would offer
    // the wrong card.
    std::swap(reply["data"]["cards"][5], reply["data"]["cards"][0]);
    auto* slide = Open(reply);
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(slide->offerHolder->GetSceneObject().ActiveSelf());
    EXPECT_EQ(MatchCardType{6}, slide->offerMatchCard->thisCard->Type);
}

TEST_F(MatchCardsPageTest, AnErrorReplyStillFadesTheContentIn) {
    // With data null there are no cards to read, yet the fade must still run, or the page would
    // stay invisible after an error.
    auto* slide = Open(Json{{"data", nullptr}, {"error", "club_not_found"}});
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->matchCards.empty());
    EXPECT_FLOAT_EQ(1, slide->fadeGroup->Alpha());
}

TEST_F(MatchCardsPageTest, AnExpiringOfferReloadsThePageAtZero) {
    Json reply = sample;
    reply["data"]["offer"]["expires_in"] = 3;
    // Cards 2 and 9 are the new ones in the sample. Clearing their flags keeps a reveal from
    // opening over the page while the countdown runs.
    reply["data"]["cards"][1]["is_new"] = false;
    reply["data"]["cards"][8]["is_new"] = false;
    ASSERT_NE(Open(reply), nullptr);
    // Counted after Open so that the first load is not taken for a reload.
    const auto before = http->RequestsTo(kGet).size();
    world.Advance(4);
    EXPECT_GT(http->RequestsTo(kGet).size(), before);
}

// An offer the server counts as ended is asked for again ever more rarely, not every second for good.
TEST_F(MatchCardsPageTest, AnEndedOfferReloadsThePageWithGrowingWaits) {
    Json reply = sample;
    // The route keeps giving this same reply, so each reload finds the offer ended again and the
    // wait grows once more.
    reply["data"]["offer"]["expires_in"] = 0;
    reply["data"]["cards"][1]["is_new"] = false;
    reply["data"]["cards"][8]["is_new"] = false;
    ASSERT_NE(Open(reply), nullptr);
    const auto before = http->RequestsTo(kGet).size();
    // Waits of 1, 2, 4, 8 and 16 seconds: five reloads in the next 40 seconds, where a reload a second
    // would make forty.
    world.Advance(40);
    const auto reloads = http->RequestsTo(kGet).size() - before;
    // The waits add up to reloads at about 1, 3, 7, 15 and 31 seconds, and the next would come
    // only at 63. The bounds leave room for the second already spent in Open and for the time the
    // replies take.
    EXPECT_GE(reloads, 3u);
    EXPECT_LE(reloads, 6u);
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

TEST_F(MatchCardsPageTest, BuyingPostsTheOfferAndReloadsThePageBehindTheRewards) {
    Json reply = sample;
    reply["data"]["cards"][1]["is_new"] = false;
    reply["data"]["cards"][8]["is_new"] = false;
    auto* slide = Open(reply);
    ASSERT_NE(slide, nullptr);
    auto* button = slide->offerBtn->PlacedPrefab();
    ASSERT_NE(button, nullptr);
    // The reward modal of the shop is a stand-in here.
    world.ExpectLog("the REWARD_CHESTS modal is no reward modal");
    Click(button->clickBehaviour);
    world.Advance(1);
    const auto sent = http->RequestsTo(kBuy);
    ASSERT_EQ(1u, sent.size());
    // The values are compared as text. A field that was not sent becomes an empty string and fails
    // the check instead of being read without a value.
    EXPECT_EQ("6", FakeHttpClient::Field(sent[0].request, "card_id").value_or(""));
    EXPECT_EQ("301", FakeHttpClient::Field(sent[0].request, "offer_id").value_or(""));
    EXPECT_EQ("6", FakeHttpClient::Field(sent[0].request, "amount").value_or(""));
    world.Advance(2);
    // One request comes from Open, the second from the reload after the purchase.
    EXPECT_GE(http->RequestsTo(kGet).size(), 2u) << "the page behind the rewards reloaded";
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

TEST_F(MatchCardsPageTest, OnTheFirstVisitTheStaffMessageComesBeforeTheReveals) {
    // Must come before Open, as the page looks at this mark when it decides whether to show the
    // message.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_MATCHES_MATCH_CARDS_FIRST_VISIT);
    auto* slide = Open(sample);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_FALSE(modals->ModalIsVisible()) << "no reveal under the message";
    // Both new cards are still queued: the message holds the reveals back without dropping any.
    EXPECT_EQ(2u, slide->cardsToHighlight.size());
    // The visit counts as done while the message is still up, not only once it is closed.
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_MATCHES_MATCH_CARDS_FIRST_VISIT));
    feedback->Hide();
    world.Advance(1);
    EXPECT_NE(Reveal(), nullptr);
    EXPECT_EQ(1u, slide->cardsToHighlight.size());
}

} // namespace
} // namespace Quorvela::testing_overlays
