/*
 * Draws the evaluation modal from a sample reply into an offscreen picture and checks that the
 * expected colours show up where its images and login bar lie. The reply is read from the
 * development server's data, the secretary's welcome is confirmed away, the glows are switched off
 * and then the frame is captured and loaded again. The labels are compared as text rather than
 * pixels.
 */
#include "tests/competitions/modals/CompetitionModalsScene.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TestPaths.h"

#include "competitions/modals/SeasonEvaluation_Modal.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Quorvela::testing_overlays {
namespace {

class SeasonEvaluationDrawingTest : public CompetitionModalsScene {
protected:
    // Turns the object's world rectangle into whole pixel bounds and looks for the colour inside
    // them. It proves that the colour occurs in that area, not that it fills it.
    static bool Has(const platform::Texture& shot, platform::SceneObject* object, platform::Color colour) {
        const auto r = platform::RectTransform::Of(object)->WorldRect();
        return testing_support::BoxHas(shot, int(r.x), int(r.y), int(r.XMax()), int(r.YMax()), colour, 8);
    }
};

TEST_F(SeasonEvaluationDrawingTest, TheSampleEvaluationDrawsItsPicturesAndLoginBar) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    std::ifstream in(std::string(testing_support::DevServerWorldDir()) +
                     "/replies/club/claim-season-evaluation.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto reply = platform::Json::parse(text.str());
    auto* modal = Open<SeasonEvaluation_Modal>(ModalType::SEASON_EVALUATION, "SeasonEvaluation_Modal");
    ASSERT_NE(modal, nullptr);
    // Set takes the inner evaluation, not the whole reply, so the two outer keys are peeled off
    // here.
    modal->Set(reply["data"]["season_evaluation"]);
    // The secretary's welcome comes first; confirmed, it leaves the evaluation.
    world.Advance(4);
    ASSERT_TRUE(feedback->ModalIsVisible());
    // The welcome lies above the modal and would cover the pixels that are sampled, so it is
    // confirmed before the capture.
    Click(feedback->buttonStaffConfirm);
    world.Advance(1);
    // The glows are drawn into the same frame and could change the sampled colours. Each may be
    // missing, hence the check before it is switched off.
    for (auto* glow : {modals->glowRectA, modals->glowRectB, modals->glowRectC})
        if (glow)
            glow->SetActive(false);
    const auto path = world.DataFolder() / "evaluation.png";
    ASSERT_TRUE(renderer->Capture(path));
    auto shot = platform::LoadTexture(path);
    // Keeps a copy of the picture when the variable names a path. It runs before the assertion on
    // the loaded picture, so it checks for itself that there is one.
    if (const char* keep = std::getenv("QUORVELA_KEEP_EVALUATION_SHOT"); keep && shot)
        platform::SavePng(*shot, keep);
    ASSERT_TRUE(shot);
    // The promotion picture for the league, the standard ones for the cup and champions league.
    EXPECT_TRUE(Has(*shot, &modal->imageLeague->GetSceneObject(), {0.3f, 0.75f, 0.4f, 1}));
    EXPECT_TRUE(Has(*shot, &modal->imageCup->GetSceneObject(), {0.55f, 0.6f, 0.7f, 1}));
    EXPECT_TRUE(Has(*shot, &modal->imageChampionsLeague->GetSceneObject(), {0.35f, 0.4f, 0.7f, 1}));
    // Nine of fourteen days: the bar's fill reaches about two thirds of its width.
    const auto bar = platform::RectTransform::Of(&modal->progressBarFill->GetSceneObject())->WorldRect();
    const platform::Color fill{0.3f, 0.7f, 0.4f, 1};
    // Samples the first 20 units from the bar's left edge, where the fill must show however far it
    // reaches.
    EXPECT_TRUE(
        testing_support::BoxHas(*shot, int(bar.x), int(bar.y), int(bar.x + 20), int(bar.YMax()), fill, 8));
    // Nine fourteenths of a 540 wide bar is about 347, which lies well inside these loose limits.
    EXPECT_GT(bar.width, 300);
    EXPECT_LT(bar.width, 400);
    EXPECT_EQ(modal->labelProgressBarText->PlainText(), "9 / 14");
    EXPECT_EQ(modal->labelLeaguePosition->PlainText(), LocalizeHelper::Get("Help/Advice/league10"));
    EXPECT_EQ(modal->labelCupPosition->PlainText(),
              LocalizeHelper::Get("Tournaments/RoundNames/QuarterFinal"));
    EXPECT_EQ(modal->labelChampionsLeaguePosition->PlainText(),
              LocalizeHelper::Get("Tournaments/RoundNames/Group Stage"));
}

} // namespace
} // namespace Quorvela::testing_overlays
