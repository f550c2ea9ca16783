/*
 * Opens player cards in a simulated scene and checks what the controller leaves behind: the
 * texture the model draws into, the pose, the visible side, the requests posted and the active
 * flag in GameCardManager. A card comes up either through Open with a ready record or through
 * ShowPlayerCard with an id, which posts to kGetPlayer and fills the card from the reply. Closing,
 * spinning and loading take simulated time, so many checks depend on how far world.Advance has
 * moved since the last action. One controller and one model serve card after card, so state left
 * by one card matters to the next.
 */
#include "tests/squad/card/PlayerCardTestSupport.h"

#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "squad/PlayersSquad_Page.h"
#include "squad/card/PlayerCard3DBack.h"
#include "squad/card/PlayerCard3DFrontCover.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/scroll/CustomSwipe.h"

#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_card {
namespace {

using PlayerCardViewerTest = PlayerCardScene;

TEST_F(PlayerCardViewerTest, TheCardIsBuiltOnceAndItsModelDrawsIntoItsOwnTexture) {
    auto* card = Open(Robot({{"dna", Strands(3)}}));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->playerModel, nullptr);
    const auto& texture = card->PlayerModelRenderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), PlayerCard3DController::RENDER_TEXTURE_SIZE);
    EXPECT_EQ(texture->Height(), PlayerCard3DController::RENDER_TEXTURE_SIZE);
    EXPECT_EQ(texture->DepthBits(), 24);
    // Both cameras target the one texture, so the faces checked below keep the same picture source
    // whichever camera is enabled.
    EXPECT_EQ(card->playerModelCameraPortrait->TargetTexture(), texture);
    EXPECT_EQ(card->playerModelCameraLandscape->TargetTexture(), texture);
    EXPECT_TRUE(card->playerModelCameraPortrait->Enabled());
    EXPECT_FALSE(card->playerModelCameraLandscape->Enabled());
    EXPECT_TRUE(card->CardOwnedByPlayer());
    EXPECT_EQ(card->playerDNAInfos.size(), 3u);
    EXPECT_TRUE(Shown(card->frontCover));
    EXPECT_FALSE(Shown(card->backSides[0]));
    EXPECT_FALSE(Shown(card->backSides[1]));
    EXPECT_EQ(card->frontCover->labelName->GetText(), "Ada Gearwright");
    for (PlayerCardBase* face :
         {static_cast<PlayerCardBase*>(card->frontCover), card->backSides[0], card->backSides[1]})
        EXPECT_EQ(face->playerPicture->GetTexture(), texture);
    EXPECT_FLOAT_EQ(card->cardHolderAnchor->GetTransform().LocalScale().x, card->cardPortraitSize);
    // Index 2 is what PoseIndex gives for rarity 3, so this line depends on the rarity and
    // outfield role in Robot's default record.
    EXPECT_EQ(card->portraitPose, card->playerModel->arrayOfPosesTallOutField[2]);
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());

    auto* model = card->playerModel;
    card->ClosePlayerCard();
    world.Advance(1);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    // A second card dresses the same model again; nothing new is made.
    // Its rarity is beyond the table, which the record refuses with a warning.
    world.ExpectLog("Refused from the server: \"rarity\": outside 0 to 7", platform::LogLevel::Warning);
    // The is_gk flag moves the pose lookup from arrayOfPosesTallOutField to arrayOfPosesTallGK,
    // and the different club_id is what turns CardOwnedByPlayer false.
    auto other = Robot({{"id", 1000002}, {"club_id", 12}, {"is_gk", true}, {"rarity", 12}});
    auto* again = Open(other);
    EXPECT_EQ(again, card);
    EXPECT_EQ(again->playerModel, model);
    EXPECT_EQ(again->PlayerModelRenderTexture(), texture);
    EXPECT_FALSE(again->CardOwnedByPlayer());
    // A rarity beyond the table takes the last pose.
    EXPECT_EQ(again->portraitPose, model->arrayOfPosesTallGK[6]);
    EXPECT_EQ(again->landscapePose.empty(), false);
}

TEST_F(PlayerCardViewerTest, PoseIndexClampsTheRarity) {
    // The index is the rarity minus one, held within 0 to 6: 3 gives 2, 12 would give 11 and is
    // cut to 6, and both 0 and -4 end at 0.
    const std::pair<int, std::size_t> cases[] = {{1, 0}, {3, 2}, {7, 6}, {0, 0}, {-4, 0}, {12, 6}};
    for (auto [rarity, index] : cases)
        EXPECT_EQ(PlayerCard3DController::PoseIndex(rarity), index) << rarity;
}

TEST_F(PlayerCardViewerTest, APlayerByIdFollowsWhatTheReplyHolds) {
    struct Case {
        const char* name;
        Json reply;
        bool shownAsPlayer;
        bool emptyBot;
        bool contentShown;
    };
    // An empty data object without an error stands for an empty bot, while the same object with an
    // error shows no content at all, so the error outranks the data.
    const Case cases[] = {
        {"player",
         {{"data", {{"player", RobotRecord({{"id", 4242}})}}}, {"error", nullptr}},
         true,
         false,
         true},
        {"data without player", {{"data", Json::object()}, {"error", nullptr}}, false, true, true},
        {"no data", {{"error", nullptr}}, false, false, false},
        {"error", {{"data", Json::object()}, {"error", "player_not_found"}}, false, false, false},
    };
    for (const auto& c : cases) {
        AnswerGetPlayer(c.reply);
        // Requests of the previous row would otherwise add to the count, which must be exactly one
        // here.
        http->ClearRequests();
        GameCardManager::ShowPlayerCard("4242", false, nullptr);
        world.Advance(1);
        auto* card = Card();
        ASSERT_NE(card, nullptr) << c.name;
        ASSERT_EQ(http->RequestsTo(kGetPlayer).size(), 1u) << c.name;
        EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kGetPlayer)[0].request, "player_id"), "4242");
        // The null test comes first because a reply without usable data may leave playerData
        // unset; that then counts as false instead of crashing the loop.
        EXPECT_EQ(card->playerData && card->playerData->id == 4242, c.shownAsPlayer) << c.name;
        EXPECT_EQ(card->playerData && card->playerData->isEmptyBot, c.emptyBot) << c.name;
        EXPECT_EQ(Shown(card->buttonBuildPlayerHolder), c.emptyBot) << c.name;
        EXPECT_EQ(Shown(card->frontCover->labelName), c.contentShown) << c.name;
        EXPECT_EQ(card->cardTurnDisabled, !c.shownAsPlayer) << c.name;
        EXPECT_FALSE(LoadingSpinner::IsActive()) << c.name;
        // Every outcome shows a card that closes as usual.
        EXPECT_GT(card->cardHolderAnchor->GetTransform().LocalScale().x, 0.9f) << c.name;
        // Each row must end with no active card, so that the next ShowPlayerCard starts from a
        // closed state.
        card->ClosePlayerCard();
        world.Advance(1);
        EXPECT_FALSE(GameCardManager::PlayerCardIsActive()) << c.name;
    }
}

TEST_F(PlayerCardViewerTest, AnAnswerOfAnEarlierLoadIsDropped) {
    http->Route(platform::HttpMethod::Post, kGetPlayer, [](const platform::HttpRequest& request) {
        // A request without a player_id falls back to "0", which keeps std::stoll from throwing on
        // a missing field.
        const auto id = FakeHttpClient::Field(request, "player_id").value_or("0");
        Json reply{{"data", {{"player", RobotRecord({{"id", std::stoll(id)}})}}}, {"error", nullptr}};
        // The first load's answer comes last.
        return FakeHttpClient::Reply::With(200, reply.dump(), id == "1" ? 20 : 0);
    });
    GameCardManager::ShowPlayerCard("1", false, nullptr);
    // A single step brings the card up while the delayed answer for player 1 is still outstanding;
    // a long advance here would let it arrive before the second load and the race would be gone.
    world.Step();
    auto* card = Card();
    ASSERT_NE(card, nullptr);
    card->LoadData("2", false, nullptr);
    world.Advance(2);
    ASSERT_TRUE(card->playerData);
    EXPECT_EQ(card->playerData->id, 2);
    // Two requests prove that the load for player 1 was really sent, so the id check above cannot
    // pass merely because there was no late answer to drop.
    EXPECT_EQ(http->RequestsTo(kGetPlayer).size(), 2u);
}

TEST_F(PlayerCardViewerTest, AnEmptyBotShowsOnlyTheCoverAndLeadsToTheBuildChamber) {
    auto* card = Open(Player::GetEmptyBot(), nullptr, true);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->buttonBuildPlayerHolder));
    EXPECT_TRUE(card->cardTurnDisabled);
    // A turn is tried through the swipe event and through a direct call, since the lock has to
    // hold on both paths; side 0 is the front cover.
    card->customSwipe->OnSwipeRight.Invoke();
    card->CardTurn(+1);
    world.Advance(1);
    EXPECT_EQ(card->currentCardSideIndex, 0);
    EXPECT_FALSE(Shown(card->navigationArrowNextRect));
    Click(card->buttonBuildPlayer);
    world.Advance(1);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    EXPECT_EQ(ShownPage(), PageState::RESEARCH_BUILD_CHAMBER);
}

// The flight to the list ends between 0.4 and 0.6 s after it starts, whereas the ordinary close
// below is done within 0.25 s.
TEST_F(PlayerCardViewerTest, ClosingFromTheTacticsListFliesTowardItOnce) {
    int beforeHide = 0;
    auto counting = GameCardManager::OnPlayerCardBeforeHide().Subscribe([&] { ++beforeHide; });
    auto* card = Open(Robot());
    card->AnimateCloseTacticsNewCard();
    // This second close arrives while the flight is running and must neither raise the before-hide
    // event again nor replace the flight, hence the count of one.
    card->ClosePlayerCard();
    EXPECT_EQ(beforeHide, 1);
    world.Advance(0.4);
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
    world.Advance(0.2);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    // The canvas keeps its flown-to position after hiding; it is the next Open that brings it back
    // to zero, so both halves are checked.
    auto p = card->canvasObj->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, -110, 0.01);
    EXPECT_NEAR(p.y, 42, 0.01);
    // The next card starts where cards belong and closes in 0.2 s.
    Open(Robot());
    EXPECT_NEAR(card->canvasObj->GetTransform().LocalPosition().x, 0, 0.01);
    card->ClosePlayerCard();
    world.Advance(0.25);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    EXPECT_EQ(beforeHide, 2);
}

TEST_F(PlayerCardViewerTest, ATrainingCardCannotBeClosedTurnsOnceAndShowsNoArrows) {
    auto training = std::make_shared<PlayerCardAdditionalData>();
    training->IsTrainingDribblePlayer = true;
    auto* card = Open(Robot(), training, true);
    EXPECT_TRUE(card->BlockCloseCard);
    // Side 1 is backSides[0], so a training card opens past its cover and then stays there because
    // turning is disabled.
    EXPECT_EQ(card->currentCardSideIndex, 1);
    EXPECT_TRUE(card->cardTurnDisabled);
    EXPECT_FALSE(Shown(card->navigationArrowNextRect));
    EXPECT_FALSE(Shown(card->navigationArrowPreviousRect));
    card->customSwipe->OnClick.Invoke();
    world.Advance(1);
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
    EXPECT_EQ(card->playerModel->anim->CurrentState(0), "FP_celebration_05");
    // ClosePlayerCard is refused while this flag is set, so it is cleared to let the test finish
    // without an active card.
    card->BlockCloseCard = false;
    card->ClosePlayerCard();
    world.Advance(1);
}

TEST_F(PlayerCardViewerTest, AnItemChangeSpinsTheModelUntilTheNextTurn) {
    auto* card = Open(Robot({{"items", Json::array()}, {"item_slots", 2}}));
    // No real item count is negative, so a callback that never runs leaves (-1, -1) and fails the
    // comparison with (0, 1).
    std::pair<int, int> seen{-1, -1};
    card->OnCardUpdateData = [&](std::shared_ptr<Player> before, std::shared_ptr<Player> after) {
        seen = {before->EquippedItemsCount(), after->EquippedItemsCount()};
    };
    auto fitted = Robot({{"items", {{{"item_id", 1}, {"rarity", 2}}}}, {"item_slots", 2}});
    GameCardManager::OnPlayerCardUpdate().Invoke(fitted);
    EXPECT_EQ(seen, (std::pair<int, int>{0, 1}));
    EXPECT_EQ(card->playerData, fitted);
    EXPECT_EQ(card->playerModel->anim->CurrentState(0), "FP_Pose_00");
    // A nonzero id means the spin is running and zero means there is none; the checks below rely
    // on this convention.
    EXPECT_NE(card->tweenUpdate3DModelWithNewItemsID, 0u);
    // The advance stays inside the half second the spin needs, so the turn request interrupts it
    // midway instead of finding it already finished.
    world.Advance(0.2);
    // A turn request stops the spin and puts the model back at rest.
    card->CardTurn(-1);
    EXPECT_EQ(card->tweenUpdate3DModelWithNewItemsID, 0u);
    EXPECT_NEAR(card->playerModel->GetSceneObject().GetTransform().LocalEulerAngles().y,
                PlayerCard3DController::MODEL_REST_YAW, 1e-3);
    // Without a turn the energy pose follows half a second after the start.
    GameCardManager::OnPlayerCardUpdate().Invoke(fitted);
    // At 0.6 s the half second has passed, so the id is cleared by the spin's own end and the
    // model has left FP_Pose_00 for its idle state.
    world.Advance(0.6);
    EXPECT_EQ(card->tweenUpdate3DModelWithNewItemsID, 0u);
    EXPECT_EQ(card->playerModel->anim->CurrentState(0), "FP_idle_standing_01");
}

} // namespace
} // namespace Quorvela::testing_card
