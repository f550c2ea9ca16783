#include "CardIntegrationFixture.h"
#include "ClientProcess.h"

#include "club/training/DoubleDribbleUI.h"
#include "club/training/StatOverlayScript.h"
#include "club/training/TrainingRedirect_Page.h"
#include "club/training/TrainingReportScrollerController.h"
#include "club/training/TrainingReport_Slide.h"
#include "core/PlayerPrefsHelper.h"
#include "squad/card/PlayerCard3DMiddle.h"
#include "tests/squad/card/PlayerCardTestSupport.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Random.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// A due training against the local game server: the routing page opens the mini-game, the skip runs the
// training, the skill-gain overlay counts the gain and opens the first robot's 3D card in its training
// mode, whose report button leads to the report counting down; a second visit opens the report.
namespace Quorvela::testing_card {
namespace {

class TrainingIntegrationTest : public CardIntegrationFixture<PlayerCardScene> {
protected:
    void SetUp() override {
        CardIntegrationFixture::SetUp();
        if (HasFatalFailure())
            return;
        TrainingRedirect_Page::RegisterTemplate();
        Training_Page::RegisterTemplate();
        TrainingReport_Page::RegisterTemplate();
        StatOverlayScript::RegisterTemplate();
        ServePage(PageState::TRAINING_REDIRECT, TrainingRedirect_Page::LOAD_PATH, true);
        ServePage(PageState::MINIGAME_TRAINING, Training_Page::LOAD_PATH, true);
        ServePage(PageState::TRAINING_REPORT, TrainingReport_Page::LOAD_PATH, true);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::TRAINING_REPORT_FIRST_VISIT);
    }
    // The lines of the server's log that name the endpoint, in order.
    std::vector<std::string> Calls(const std::string& endpoint) const {
        std::vector<std::string> lines;
        std::istringstream log(server.LogText());
        for (std::string line; std::getline(log, line);)
            if (line.find("/api/v1/" + endpoint + " ") != std::string::npos ||
                line.ends_with("/api/v1/" + endpoint))
                lines.push_back(line);
        return lines;
    }
    std::string Order() const {
        std::string order;
        std::istringstream log(server.LogText());
        for (std::string line; std::getline(log, line);)
            for (const char* endpoint :
                 {"training/get-training-report", "training/get-training", "training/run-training"})
                if (line.find(std::string("/api/v1/") + endpoint) != std::string::npos) {
                    order += std::string(order.empty() ? "" : ", ") + endpoint;
                    break;
                }
        return order;
    }
};

TEST_F(TrainingIntegrationTest, ASkippedTrainingShowsTheGainOnTheCardAndLeadsToTheReport) {
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE);
    pages->ShowPage(PageState::TRAINING_REDIRECT, false);
    ASSERT_TRUE(Settle());
    auto* game = ShownSlide<DoubleDribbleUI>();
    ASSERT_NE(game, nullptr) << server.LogText();
    // The skip shows once the game runs.
    Click(game->startGameBtn);
    world.Advance(1.5);
    auto* skip = game->skipToWinBtn->PlacedPrefab();
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->buttonLabelRight->GetText().rfind("150 ", 0), 0u);

    Click(skip->clickBehaviour);
    world.Step();
    ASSERT_TRUE(integration::StepUntilIdle(world, *curl, std::chrono::seconds(20)));
    const auto runs = Calls("training/run-training");
    ASSERT_EQ(runs.size(), 1u) << server.LogText();
    EXPECT_NE(runs[0].find("skip=1"), std::string::npos) << runs[0];
    EXPECT_NE(runs[0].find("minigame=120"), std::string::npos) << runs[0];
    auto* overlay = root->GetComponentInChildren<StatOverlayScript>(true);
    ASSERT_NE(overlay, nullptr);
    world.Advance(1.5);
    EXPECT_GT(overlay->totalTiNumber, 0);
    EXPECT_GT(overlay->extraTotalTiNumber, 0) << "the skip's bonus is split off";
    EXPECT_EQ(overlay->dataSquad.size(), 20u);

    // The card of the first robot, in its training mode.
    world.Advance(1);
    ASSERT_TRUE(Settle());
    auto* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->CurrentAdditionalData() && card->CurrentAdditionalData()->IsTrainingDribblePlayer);
    EXPECT_EQ(card->CurrentAdditionalData()->statoverlayScript.Get(), overlay);
    world.Advance(7);
    auto* main = dynamic_cast<PlayerCard3DMiddle*>(card->backSides[0]);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->dribbleTrainigModeHolder->ActiveSelf());
    Click(main->endDribbleModeButton);
    world.Step();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());

    auto* report = ShownSlide<TrainingReport_Slide>();
    ASSERT_NE(report, nullptr) << server.LogText();
    EXPECT_TRUE(report->showTeamImprovementEffects);
    EXPECT_EQ(report->trainingReportScrollerController->listOfCellData.size(), 20u);
    EXPECT_TRUE(report->timerHasBeenSet);
    EXPECT_GT(report->timeLeftBeforeTraining, 200);
    EXPECT_EQ(report->timeLeftText->GetText().substr(0, 2), "4:") << "counting down from five minutes";
    EXPECT_EQ(Order(), "training/get-training, training/run-training, training/get-training, "
                       "training/get-training-report")
        << server.LogText();

    // A second visit while the next training waits: the report again.
    pages->ShowPage(PageState::TRAINING_REDIRECT, false);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    EXPECT_NE(ShownSlide<TrainingReport_Slide>(), nullptr);
    EXPECT_EQ(ShownSlide<DoubleDribbleUI>(), nullptr);
}

// A seeded game on the engine clock: the tutorial, then taps at a steady pace with lane switches; the
// result the game reaches is the one the server is sent.
TEST_F(TrainingIntegrationTest, AScriptedGamePostsTheResultItPlayedFor) {
    platform::Random::InitState(2024);
    platform::DeviceInfo::SetScreen(1080, 1920, 400);
    pages->ShowPage(PageState::TRAINING_REDIRECT, false);
    ASSERT_TRUE(Settle());
    auto* game = ShownSlide<DoubleDribbleUI>();
    ASSERT_NE(game, nullptr) << server.LogText();
    auto press = [&](float x) {
        platform::PointerEventData event;
        event.position = {x, 900};
        game->OnPointerDown(event);
        world.Step();
    };
    Click(game->startGameBtn);
    world.Advance(1.5);
    ASSERT_EQ(game->currentGameState, DoubleDribbleUI::GameState::TUTORIAL);
    for (int tap = 0; tap < 10; ++tap)
        press(100);
    world.Step(2);
    ASSERT_TRUE(game->tutorialPart2Playing);
    press(900);
    world.Advance(0.5);
    press(900);
    world.Advance(1.5);
    ASSERT_EQ(game->currentGameState, DoubleDribbleUI::GameState::PLAYING);
    int frame = 0;
    while (game->currentGameState == DoubleDribbleUI::GameState::PLAYING && frame < 600) {
        // Three taps a second on the left half (back to lane 0 when in lane 1), and every other second
        // one on the right half (over to lane 1).
        if (frame % 10 == 0)
            press(frame % 60 == 0 ? 900.0f : 100.0f);
        else
            world.Step();
        ++frame;
    }
    ASSERT_EQ(game->currentGameState, DoubleDribbleUI::GameState::END_SCREEN);
    const int result = static_cast<int>(game->gameScoreCalc);
    EXPECT_EQ(result, 117) << "the seeded script plays the same game every run";
    // The first game posts from the result box only at 110 or more; proceed accepts a lower one.
    if (result < 110) {
        ASSERT_TRUE(game->proceedButtonContainer->ActiveSelf());
        Click(game->proceedBtn);
    } else {
        world.Advance(2.1);
    }
    world.Step();
    ASSERT_TRUE(integration::StepUntilIdle(world, *curl, std::chrono::seconds(20)));
    const auto runs = Calls("training/run-training");
    ASSERT_EQ(runs.size(), 1u) << server.LogText();
    EXPECT_NE(runs[0].find("minigame=" + std::to_string(result)), std::string::npos) << runs[0];
    EXPECT_EQ(runs[0].find("skip="), std::string::npos) << runs[0];
    ASSERT_TRUE(Settle());
    EXPECT_NE(root->GetComponentInChildren<StatOverlayScript>(true), nullptr)
        << "the overlay follows the run";
}

} // namespace
} // namespace Quorvela::testing_card
