/*
 * Runs the scouting page against a fake game server, from the first request through the search
 * animation to the cards, offers, countdowns and saved progress. Tests choose the server's reply
 * with Answer before they call Open, because opening the page requests the batch. A batch of new
 * players waits behind the search button, while a known one is shown straight away. The search
 * counters, first-visit flag and forced alerts live outside the slide, so tests set or clear them
 * before the step they measure. The last fixture repeats the setup with an altered language table.
 */
#include "platform/engine/Resources.h"
#include "tests/support/TestResources.h"
#include "tests/ui/modals/OverlayScene.h"

#include "squad/scouting/PlayersScouting_CardInfo.h"
#include "squad/scouting/PlayersScouting_Page.h"
#include "squad/scouting/PlayersScouting_Slide.h"

#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/CardTemplates.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/labels/Countdown.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Time.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;

constexpr char kAgents[] = "/api/v1/transfer/get-free-agents";
constexpr char kEngage[] = "/api/v1/delta-dna/request-engagement";

// Builds one player as the server would send it. The default prices fit a 20 percent discount, 800
// instead of 1000, and the offer has a running time only when discount is not 0.
Json Agent(std::int64_t id, bool isNew, int discount = 0, bool bought = false) {
    return {{"id", id},
            {"names", {{"full_name", "Agent " + std::to_string(id)}}},
            {"skill_sum", {{"a", 30}, {"m", 40}, {"d", 52}}},
            {"transfer",
             {{"is_new", isNew},
              {"is_bought", bought},
              {"price", 800},
              {"price_before", 1000},
              {"discount", discount},
              {"offer_expires_in", discount ? 90061 : 0},
              {"offer_id", 31}}}};
}

Json Batch(Json players, std::int64_t countdown = 600) {
    return {{"data", {{"players", std::move(players)}, {"reset_countdown", countdown}}}, {"error", nullptr}};
}

class PlayersScoutingTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        http->Route(platform::HttpMethod::Post, kEngage, FakeHttpClient::Reply::With(200, R"({"data":{}})"));
        WidgetTemplates::RegisterAll();
        CardTemplates::RegisterAll();
        PlayersScouting_Page::RegisterTemplate();
        // This is a copy, so the added page takes effect only once it is handed back through
        // SetPageConfig.
        auto config = pages->PageConfig();
        config.pages.push_back({PageState::PLAYERS_SCOUTING, PlayersScouting_Page::LOAD_PATH, 0, true});
        pages->SetPageConfig(config);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        // Past the first visit, unless a test says otherwise.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SCOUTING_FIRST_VISIT);
        Answer(Batch({Agent(1, true), Agent(2, true), Agent(3, true)}));
    }
    // A later call replaces the reply set in SetUp, and requests already answered are not
    // affected.
    void Answer(const Json& reply) {
        http->Route(platform::HttpMethod::Post, kAgents, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // The second of world time lets the request be answered and the slide set itself up. The
    // result can be null, so tests that rely on it assert first.
    PlayersScouting_Slide* Open() {
        pages->ShowPage(PageState::PLAYERS_SCOUTING, PageOptions::GetInstance(), false);
        world.Advance(1);
        return ShownSlide<PlayersScouting_Slide>();
    }
    // Looks at the group's own active flag, not at its opacity or its parents.
    static bool Shown(platform::FadeGroup* group) { return group->GetSceneObject().ActiveSelf(); }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(PlayersScoutingTest, ANewBatchWaitsForTheSearchThenScansAndFliesTheCardsIn) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(http->RequestsTo(kAgents).size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kAgents)[0].request, "force_new"), std::nullopt);
    EXPECT_TRUE(Shown(slide->canvasGroupScanForNew));
    EXPECT_FALSE(Shown(slide->canvasGroupPlayers));
    EXPECT_EQ(slide->labelProperty->GetText(), "Property of QuorCorp");

    Click(slide->buttonScanForNew);
    world.Step();
    EXPECT_FALSE(Shown(slide->canvasGroupScanForNew));
    EXPECT_TRUE(Shown(slide->canvasGroupAnimation));
    EXPECT_EQ(slide->labelAnimationScanning->GetText(), "Searching for players");
    world.Advance(1.2);
    EXPECT_EQ(slide->labelAnimationScanningDots->GetText(), "...");
    // Three loops there and back of 0.75 s each.
    world.Advance(3.4);
    // Three loops of two 0.75 s legs last 4.5 s. The single step, 1.2 s and 3.4 s add up to just
    // over 4.6 s, so the scan has only just ended and the cards are still on their way.
    EXPECT_FALSE(Shown(slide->canvasGroupAnimation));
    EXPECT_TRUE(Shown(slide->canvasGroupPlayers));
    EXPECT_FALSE(slide->doAnimateSearchLabel);
    // The cards start far to the right and land one after another, 0.14 s apart.
    auto x = [&](int i) {
        return slide->playerCards[static_cast<std::size_t>(i)]
            ->GetSceneObject()
            .GetTransform()
            .LocalPosition()
            .x;
    };
    EXPECT_GT(x(2), 1000);
    const double homes[] = {-360, 0, 360};
    // A value of -1 means not landed yet. The first frame within half a unit of home is kept, and
    // later frames do not overwrite it.
    double landed[] = {-1, -1, -1};
    const double start = platform::Time::TimeSinceStart();
    for (int frame = 0; frame < 90; ++frame) {
        world.Step();
        for (int i = 0; i < 3; ++i)
            if (landed[i] < 0 && std::abs(x(i) - homes[i]) < 0.5)
                landed[i] = platform::Time::TimeSinceStart() - start;
    }
    EXPECT_GT(landed[0], 0);
    EXPECT_LE(landed[0], 0.72) << "landed after 0.2 + 0.5 s";
    // Landings are seen only at whole frames, so the 0.14 s gap gets a tolerance. A card that
    // never landed would keep its -1 and fail here too.
    EXPECT_NEAR(landed[1] - landed[0], 0.14, 0.04);
    EXPECT_NEAR(landed[2] - landed[1], 0.14, 0.04);
    EXPECT_EQ(slide->playerCards[1]->playerCard->PlacedPrefab()->PlayerID(), 2);
}

TEST_F(PlayersScoutingTest, AKnownBatchShowsAtOnceAndADiscountShowsItsOffer) {
    Answer(Batch({Agent(1, false, 20), Agent(2, false, 0, true)}));
    auto* slide = Open();
    EXPECT_FALSE(Shown(slide->canvasGroupScanForNew));
    EXPECT_TRUE(Shown(slide->canvasGroupPlayers));
    auto* offer = slide->playerCards[0];
    EXPECT_EQ(offer->stickerLabel->GetText(), "-20%");
    EXPECT_FALSE(offer->labelPrice->GetSceneObject().ActiveSelf());
    ASSERT_TRUE(offer->offerHolder->ActiveSelf()) << "shown 0.05 s after the set-up";
    EXPECT_NEAR(platform::RectTransform::Of(offer->graphicsSaleStrikeOut)->SizeDelta().x,
                offer->labelPreviousPrice->RenderedWidth() + 10, 0.01);
    EXPECT_TRUE(slide->timerHolder->ActiveSelf());
    EXPECT_EQ(slide->labelTimer->GetSceneObject().GetTransform().LocalPosition().y, -234);
    // One day, one hour, one minute and one second: days as a number and "d ".
    EXPECT_EQ(slide->countdownOffer->SecondsToTimeString(90061), "Offer expires in: 01d 01:01:01");
    auto* bought = slide->playerCards[1];
    EXPECT_TRUE(bought->boughtStamp->ActiveSelf());
    EXPECT_FALSE(bought->priceTagObject->ActiveSelf());
    EXPECT_EQ(bought->labelBought->GetText(), "Bought!");
    // A third slot without a player is left out, and a full batch brings it back.
    EXPECT_EQ(slide->playerCards[2]->playerCard->PlacedPrefab(), nullptr);
    EXPECT_FALSE(slide->playerCards[2]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(slide->playerCards[1]->GetSceneObject().ActiveSelf());
    // The players are replaced on the slide itself and the view is set up again, so the third slot
    // returns without another request.
    slide->players =
        Player::PlayersFromToken(Json::array({Agent(1, false), Agent(2, false), Agent(3, false)}));
    slide->SetupPlayersView(false);
    EXPECT_TRUE(slide->playerCards[2]->GetSceneObject().ActiveSelf());
}

TEST_F(PlayersScoutingTest, SearchesTwoToSixAreRecordedAndTheSeventhEndsTheSeries) {
    auto& session = DataManager::Instance();
    auto* slide = Open();
    slide->resetCountDownValue = 600;
    std::vector<int> counts;
    std::vector<bool> stamped;
    for (int press = 1; press <= 8; ++press) {
        // Emptied before each press, so a timestamp found afterwards was written by that very
        // press.
        session.SetScoutingSearchTimeStamp("");
        slide->Search();
        counts.push_back(session.SCOUTINGSEARCHES());
        stamped.push_back(!session.SCOUTING_SEARCH_TIMESTAMP().empty());
        world.Advance(5);
    }
    // The first press is not counted. Presses two to six raise the count from 1 to 5 and leave a
    // timestamp, and from the seventh on the count stays at 5 with no timestamp written.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 5}));
    EXPECT_EQ(stamped, (std::vector<bool>{false, true, true, true, true, true, false, false}));
    EXPECT_EQ(session.SCOUTING_SEARCH_COUNTDOWN_VALUE(), 600);
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::SCOUTING_SEARCH_5_TIMES_COMPLETED));
}

TEST_F(PlayersScoutingTest, TheFirstVisitMessageShowsOnceEvenAfterAnError) {
    // Undoes the mark made in SetUp, so that this opening counts as the first visit.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::SCOUTING_FIRST_VISIT);
    Alerts::ForcedAlertAdd(Alerts::AlertType::SCOUTING);
    Answer({{"data", nullptr}, {"error", "server_busy"}});
    auto* slide = Open();
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::SCOUTING_FIRST_VISIT));
    EXPECT_TRUE(FeedbackModal::Instance()->ModalIsVisible());
    EXPECT_FALSE(Alerts::ForcedAlertExist(Alerts::AlertType::SCOUTING));
    EXPECT_FALSE(Shown(slide->canvasGroupPlayers));
    EXPECT_FALSE(Shown(slide->canvasGroupScanForNew));
}

TEST_F(PlayersScoutingTest, TheFirstPurchaseBadgesTheMarketOnce) {
    Open();
    // Cleared after opening, so an alert found below can only come from the purchase.
    Alerts::ForcedAlertRemove(Alerts::AlertType::TRANSFER_MARKET);
    GameCardManager::OnPlayerBought().Invoke(Player::PlayerFromToken(Agent(1, false)));
    EXPECT_TRUE(Alerts::ForcedAlertExist(Alerts::AlertType::TRANSFER_MARKET));
    Alerts::ForcedAlertRemove(Alerts::AlertType::TRANSFER_MARKET);
    GameCardManager::OnPlayerBought().Invoke(Player::PlayerFromToken(Agent(1, false)));
    EXPECT_FALSE(Alerts::ForcedAlertExist(Alerts::AlertType::TRANSFER_MARKET));
}

TEST_F(PlayersScoutingTest, TheBatchCountdownReloadsAtZeroButANoneCountdownNever) {
    Answer(Batch(Json::array({Agent(1, false)}), 3));
    Open();
    world.Advance(4);
    // At least two, not exactly two, because the reloaded batch again carries a 3 s countdown that
    // may run out as well.
    EXPECT_GE(http->RequestsTo(kAgents).size(), 2u) << "reloaded when the batch ran out";

    Answer(Batch(Json::array({Agent(1, false)}), 0));
    Open();
    // Counted after the page has opened, since the first half of the test and this opening have
    // already sent requests.
    const auto before = http->RequestsTo(kAgents).size();
    world.Advance(5);
    EXPECT_EQ(http->RequestsTo(kAgents).size(), before);
}

// A language whose batch text names the countdown twice: the label's text before the time has neither.
class PlayersScoutingTwoSlotsTest : public PlayersScoutingTest {
protected:
    void SetUp() override {
        // The altered table must be in place before the base SetUp registers templates and
        // prepares the page. The world is a member of the fixture, so its data folder can be used
        // this early.
        const auto resources = testing_support::MakeResourcesFolder(world.DataFolder() / "resources");
        const auto table = resources / "i18n" / "English.json";
        Json terms = Json::parse(std::ifstream(table));
        terms["Players/transfer_txt1"] = "New players in [countdown] ([countdown] to go)";
        // The temporary stream is closed at the end of this statement, so the whole table is on
        // disk before the folder is switched.
        std::ofstream(table) << terms.dump();
        platform::Resources::SetFolder(resources);
        PlayersScoutingTest::SetUp();
    }
    void TearDown() override {
        PlayersScoutingTest::TearDown();
        // Put back last, so that later tests in the same process read the usual resources.
        platform::Resources::SetFolder(original);
    }
    // Initialised when the fixture is constructed, before SetUp switches folders, so it holds the
    // folder to return to.
    std::filesystem::path original = platform::Resources::Folder();
};

TEST_F(PlayersScoutingTwoSlotsTest, TheBatchCountdownLeavesNoSlotOfItsText) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    world.Advance(1);
    const std::string shown = slide->labelTimer->GetText();
    // Taking both slots out of the text leaves two spaces after "in" and one after the bracket.
    // Only the start is compared, because the running time follows it.
    EXPECT_EQ(shown.rfind("New players in  ( to go)", 0), 0u) << shown;
    EXPECT_EQ(shown.find("[countdown]"), std::string::npos) << shown;
}

} // namespace
} // namespace Quorvela::testing_overlays
