// The cross-promotion page and the club search as the client builds them.
#include "core/APICallManager.h"
#include "social/crosspromo/CrossPromoCodes_Slide.h"
#include "social/crosspromo/CrossPromoTemplate.h"
#include "social/crosspromo/CrossPromo_Page.h"
#include "social/search/FindClubScrollerController.h"
#include "social/search/FindClub_Modal.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"

#include "tests/ui/modals/OverlayScene.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RecyclingListView.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::Json;
using Game = CrossPromoTemplate::Game;

// Wraps the games in the reply shape the page reads, with "data" beside a null "error". The keys
// of extra are merged into "data" next to "games", so "promos_enabled" and "promo_codes" end up as
// siblings of the games.
Json Games(Json games, Json extra = Json::object()) {
    Json data{{"games", std::move(games)}};
    data.update(extra);
    return {{"data", data}, {"error", nullptr}};
}

class CrossPromoTest : public OverlayScene {
protected:
    static constexpr char kGames[] = "/api/v1/user/get-promo-games";
    static constexpr char kCode[] = "/api/v1/user/get-promo-code";
    static constexpr char kClaim[] = "/api/v1/user/claim-promo";

    // The base fixture is set up before anything uses it, and the fake server and templates are in
    // place before a test can show the page.
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        CrossPromo_Page::RegisterTemplate();
        ServePage(PageState::CROSS_PROMO, CrossPromo_Page::LOAD_PATH, true);
    }
    // The reply is routed before the page is shown, because showing it sends the request. The
    // short advance lets the answer arrive and the slide fill. Callers check the result for null,
    // and take the new slide after every further call instead of keeping the old pointer.
    CrossPromoCodes_Slide* Open(const Json& reply) {
        http->Route(HttpMethod::Post, kGames, FakeHttpClient::Reply::With(200, reply.dump()));
        pages->ShowPage(PageState::CROSS_PROMO, false);
        world.Advance(0.1);
        return ShownSlide<CrossPromoCodes_Slide>();
    }
    // Null counts as not shown, and so does an object that is active itself but sits under an
    // inactive parent.
    static bool Shown(platform::SceneObject* object) { return object && object->ActiveInHierarchy(); }
    // Takes components and asks about the object that holds them. For a SceneObject pointer the
    // non-template overload above is preferred, so the inner call ends there and does not recurse.
    template <class C> static bool Shown(C* part) { return part && Shown(&part->GetSceneObject()); }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

// The reply names trvl first, yet pellar is the first card. The panel's height and position depend
// on the number of games and promo rows together.
TEST_F(CrossPromoTest, CardsComeInTheirOwnOrderAndTheirPanelGrowsWithTheRows) {
    auto* slide =
        Open(Games({{"trvl", {{"reward", 250}}}, {"pellar", {{"claimed", true}, {"reward", 500}}}}));
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->cards.size(), 2u);
    EXPECT_EQ(slide->cards[0]->gameToClaim, "pellar");
    EXPECT_EQ(slide->cards[1]->gameToClaim, "trvl");
    // Two games and no promo rows: n = -1.
    EXPECT_FLOAT_EQ(slide->pagePanel->SizeDelta().y, 760);
    EXPECT_FLOAT_EQ(slide->pagePanel->GetSceneObject().GetTransform().LocalPosition().y, 340);
    // A claimed card hides its field and says so; an unclaimed one shows its reward.
    EXPECT_FALSE(Shown(slide->cards[0]->codeField));
    EXPECT_EQ(slide->cards[0]->claimButton->PlacedPrefab()->buttonLabel->GetText(), "Claimed");
    EXPECT_EQ(slide->cards[1]->reward->GetText(), "+250<sprite=1>");
    EXPECT_EQ(slide->cards[1]->objective->GetText(),
              "Reach league level 3 in <uppercase>TRVL</uppercase> to get a promo code.");

    Json five = Json::object();
    // Empty game objects are enough to get a card, so neither a reward nor a claimed flag is
    // required.
    for (const char* key : {"quorvela", "pellar", "nestrum", "trvl", "vm"})
        five[key] = Json::object();
    slide = Open(Games(five, {{"promos_enabled", {"trvl", "pellar", "vm"}}}));
    EXPECT_EQ(slide->cards.size(), 5u);
    // Five games and three promo rows make the panel 850 taller than two games alone (1610 against
    // 760) and place it 1020 lower (-680 against 340). Size and position therefore do not change
    // by the same amount.
    EXPECT_FLOAT_EQ(slide->pagePanel->SizeDelta().y, 1610);
    EXPECT_FLOAT_EQ(slide->pagePanel->GetSceneObject().GetTransform().LocalPosition().y, -680);
}

// "promos_enabled" decides which rows appear, and "promo_codes" what they offer. Here trvl has an
// unused code and shows it, vm has a used one, and pellar is enabled without a code and so shows
// its Activate button. The two games that are not enabled have no visible row.
TEST_F(CrossPromoTest, RewardCodeRowsFollowTheServersCodes) {
    auto* slide =
        Open(Games(Json::object(), {{"promos_enabled", {"trvl", "pellar", "vm"}},
                                    {"promo_codes",
                                     {{"trvl", {{"code", "T-1"}, {"claimed", false}, {"show", true}}},
                                      {"vm", {{"code", "V-<b>1"}, {"claimed", true}, {"show", true}}}}}}));
    ASSERT_NE(slide, nullptr);
    auto& trvl = slide->Row(Game::TRVL);
    auto& pellar = slide->Row(Game::PELLAR);
    auto& vm = slide->Row(Game::VM);
    EXPECT_TRUE(Shown(trvl.codeText));
    EXPECT_EQ(trvl.codeText->GetText(), "T-1");
    EXPECT_FALSE(Shown(trvl.activate));
    EXPECT_TRUE(Shown(pellar.activate));
    // A used code is struck through and reads as the server sent it.
    EXPECT_EQ(vm.codeText->GetText().rfind("<s>", 0), 0u);
    // The raw text begins with the strike-through tag, while the plain text still contains a
    // literal "<b>". Markup inside a server code must be displayed as characters, not applied as
    // formatting.
    EXPECT_EQ(vm.codeText->PlainText(), "V-<b>1");
    for (Game hidden : {Game::NESTRUM, Game::QUORVELA})
        EXPECT_FALSE(Shown(slide->Row(hidden).row));
    EXPECT_EQ(
        pellar.rewardText->GetText(),
        "<size=32>Pellar - Football Manager\n<size=20>Use this code in Pellar - Football Manager to get a "
        "reward there.");

    // Activate fetches the code for that row alone; a refusal brings the button back.
    http->Route(HttpMethod::Post, kCode, FakeHttpClient::Reply::With(200, R"({"data":null,"error":"busy"})"));
    // The refusal arrives with status 200 and is recognised by the "error" field in the body, not
    // by the HTTP status.
    Click(pellar.activate);
    world.Advance(0.1);
    EXPECT_TRUE(Shown(pellar.activate));
    http->Route(HttpMethod::Post, kCode,
                FakeHttpClient::Reply::With(200, R"({"data":{"promo":{"code":"P-9"}},"error":null})"));
    Click(pellar.activate);
    world.Advance(0.1);
    // Two requests have gone out by now, the refused one and this one, so the last is the one to
    // inspect.
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kCode).back().request, "game"), "pellar");
    EXPECT_EQ(pellar.codeText->GetText(), "P-9");
    EXPECT_FALSE(Shown(pellar.activate));
    // The neighbouring row keeps its code, which shows that the new code went to the clicked row
    // only.
    EXPECT_EQ(trvl.codeText->GetText(), "T-1");

    // Without any codes every row shows its level requirement.
    slide = Open(Games(Json::object(), {{"promos_enabled", {"trvl"}}}));
    // The row is enabled, but the reply has no "promo_codes" at all, so the requirement takes the
    // place of the Activate button.
    EXPECT_TRUE(Shown(slide->Row(Game::TRVL).levelRequirement));
    EXPECT_FALSE(Shown(slide->Row(Game::TRVL).activate));
}

// The claim button follows the field's text on every change: one character enables it and clearing
// the field disables it again. The code is not judged on the client, so "WRONG" is sent and the
// server's "invalid_code" becomes a message that names the game.
TEST_F(CrossPromoTest, ACodeIsClaimedOnlyOnceTypedAndAWrongOneSaysSo) {
    auto* slide = Open(Games({{"pellar", {{"reward", 500}}}}));
    ASSERT_NE(slide, nullptr);
    auto* card = slide->cards.at(0);
    auto* claim = card->claimButton->PlacedPrefab();
    card->codeField->SetText("P");
    EXPECT_TRUE(claim->IsInteractable());
    card->codeField->SetText("");
    EXPECT_FALSE(claim->IsInteractable());
    card->codeField->SetText("WRONG");
    http->Route(HttpMethod::Post, kClaim,
                FakeHttpClient::Reply::With(200, R"({"data":null,"error":"invalid_code"})"));
    Click(card->claimButton);
    world.Advance(0.1);
    const auto sent = http->RequestsTo(kClaim);
    // Exactly one request also proves that the earlier edits of the field sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "game"), "pellar");
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "code"), "WRONG");
    EXPECT_EQ(card->invalidCode->GetText(), "Invalid code. Please check the code you got in Pellar.");

    // The fake opener records the address instead of leaving the app. It is taken out again before
    // the assertions, because a failing ASSERT returns from the test at once.
    auto opener = std::make_shared<platform::FakeUrlOpener>();
    platform::UrlOpener::Install(opener);
    Click(card->playButton);
    platform::UrlOpener::Install(nullptr);
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened[0], "https://play.google.com/store/apps/details?id=com.vornicgames.pellar");
}

// With a truncated reply the client cannot tell whether the claim succeeded, so it loads the games
// again and shows what the server now holds. The second route for the games plays that part, with
// pellar marked as claimed.
TEST_F(CrossPromoTest, AClaimWhoseReplyIsLostShowsThatCardAsTheServerHoldsItAndNoCardTwice) {
    // The failure handler's part: it calls the caller's failure callback, after which the reload runs.
    const auto handler = APICallManager::OnApiError.Add(
        [](APICallManager::ErrorType, std::shared_ptr<APICallManager::Request> request) {
            // Without this call the caller's failure callback would not run, and the reload that
            // follows it would not start.
            request->CallOnFail(request->error);
        });
    auto* slide = Open(Games({{"pellar", {{"reward", 500}}}, {"trvl", {{"reward", 250}}}}));
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->cards.size(), 2u);
    auto* card = slide->cards.at(0);
    card->codeField->SetText("PELLAR-2026");
    http->Route(HttpMethod::Post, kClaim,
                FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated));
    // The claim went through.
    http->Route(
        HttpMethod::Post, kGames,
        FakeHttpClient::Reply::With(
            200,
            Games({{"pellar", {{"reward", 500}, {"claimed", true}}}, {"trvl", {{"reward", 250}}}}).dump()));
    Click(card->claimButton);
    // There are two round trips to drain: first the failed claim, then the reload it causes. Each
    // needs the client polled until idle and time advanced, so the pair is repeated.
    http->PollUntilIdle();
    world.Advance(0.2);
    http->PollUntilIdle();
    world.Advance(0.1);
    // One request from opening the page and one from the reload.
    EXPECT_EQ(http->RequestsTo(kGames).size(), 2u);
    EXPECT_EQ(slide->cards.size(), 2u) << "no card is made twice";
    // The card pointer was taken before the claim, so the reload has to update the existing cards
    // in place and not build new ones.
    EXPECT_FALSE(Shown(card->codeField)) << "the claimed card takes no more codes";
    EXPECT_EQ(card->claimButton->PlacedPrefab()->buttonLabel->GetText(), "Claimed");
    // The event belongs to the class and outlives this test, so the handler is removed to keep it
    // out of later ones.
    APICallManager::OnApiError.Remove(handler);
}

class FindClubTest : public OverlayScene {
protected:
    static constexpr char kSearch[] = "/api/v1/club/search";

    // The club page is registered as well as the modal, because tapping a search result leads
    // there.
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        FindClub_Modal::RegisterTemplate();
        RegisterPageTemplate("Club", PageState::CLUB);
        ServePage(PageState::CLUB, "Club", true);
    }
    // Returns null if the modal on show is of another type, which is why the tests assert the
    // result first. The half second gives the modal time to open.
    FindClub_Modal* Open() {
        modals->SetModal(ModalType::FIND_CLUB);
        modals->Show();
        world.Advance(0.5);
        return dynamic_cast<FindClub_Modal*>(modals->CurrentModal());
    }
    // Sets the reply for the next search. It must be called before the click that sends the
    // request.
    void Answer(const Json& clubs) {
        http->Route(
            HttpMethod::Post, kSearch,
            FakeHttpClient::Reply::With(200, Json{{"data", {{"clubs", clubs}}}, {"error", nullptr}}.dump()));
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

// The null between the two clubs is skipped, so three entries give two rows. The second search
// returns one club and must leave one row, not three.
TEST_F(FindClubTest, EachSearchStartsFromAnEmptyListAndATapOpensTheClub) {
    auto* modal = Open();
    ASSERT_NE(modal, nullptr);
    Answer(Json::array({{{"id", 5002}, {"name", "Copper Valley FC"}, {"ranks", {{"world", 44}}}},
                        nullptr,
                        {{"id", 5101}, {"name", "Relay <b>Rovers</b>"}}}));
    modal->searchField->SetText("r");
    Click(modal->searchButton);
    world.Advance(0.1);
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kSearch).back().request, "q"), "r");
    ASSERT_EQ(modal->scrollerToFill->rows.size(), 2u);
    EXPECT_EQ(modal->scrollerToFill->rows[0].worldRank, 44);
    // A club without "ranks" has no rank at all, which is kept apart from a number and shown as
    // "-" in its cell.
    EXPECT_EQ(modal->scrollerToFill->rows[1].worldRank, std::nullopt);
    Answer(Json::array({{{"id", 5003}, {"name", "Solo"}}}));
    Click(modal->searchButton);
    world.Advance(0.1);
    ASSERT_EQ(modal->scrollerToFill->rows.size(), 1u);
    // The numeric id from the reply is held as text, and the same text is later passed to the club
    // page.
    EXPECT_EQ(modal->scrollerToFill->rows[0].identifier, "5003");
    EXPECT_FALSE(modal->noCLubFound->ActiveSelf());

    auto* cell = dynamic_cast<FindClubCellView*>(modal->scrollerToFill->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->worldRank->GetText(), "-");
    Click(cell->buttonStandardCell);
    // Covers both effects of the tap: the club page opens with the id in its options, and the
    // modal closes.
    world.Advance(0.5);
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    EXPECT_EQ(pages->GetPageOptions()->GetString("club_id"), "5003");
    EXPECT_FALSE(modals->ModalIsVisible());
}

// The notice depends on the reply having a "clubs" array that is empty. When the key is missing
// the notice is not shown, although the list is empty in both cases.
TEST_F(FindClubTest, NothingFoundShowsTheNotice) {
    auto* modal = Open();
    ASSERT_NE(modal, nullptr);
    Answer(Json::array());
    Click(modal->searchButton);
    world.Advance(0.1);
    EXPECT_TRUE(modal->noCLubFound->ActiveSelf());
    // A reply without clubs leaves the notice hidden and the list empty.
    http->Route(HttpMethod::Post, kSearch, FakeHttpClient::Reply::With(200, R"({"data":{},"error":null})"));
    Click(modal->searchButton);
    world.Advance(0.1);
    // The notice was visible after the first search, so the second one must have hidden it again.
    EXPECT_FALSE(modal->noCLubFound->ActiveSelf());
    EXPECT_TRUE(modal->scrollerToFill->rows.empty());
}

} // namespace
} // namespace Quorvela::testing_overlays
