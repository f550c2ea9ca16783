/*
 * Follows a suggested build from the assistant's choice to the strands lying in their slots.
 * Suggest opens a new build, registers the verdict and sends the position; the canister row then
 * plays on the simulated clock, fills the slots and gives way to a message. The tests check this
 * by a table of verdicts, by the row's timing, by rendered pixels, by leaving midway and by the
 * tutorial's variant. Suggest itself uses up 0.1 s after the reply, which counts toward the times
 * in the tests.
 */
#include "tests/research/BuildChamberScene.h"
#include "tests/research/ResearchDrawing.h"
#include "tests/ui/effects/ArrowAim.h"

#include "research/buildchamber/ResearchBuildChamberCanisters.h"
#include "research/chamber/BuildChamberPlayerComplete_Modal.h"
#include "shop/rewards/CanisterTemplate.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/visuals/Canister.h"

#include "platform/text/RichText.h"

#include <algorithm>

namespace Quorvela::testing_research::build_chamber {
namespace {

constexpr char kSuggest[] = "/api/v1/player/suggest-build";

// A suggested build: the assistant's answer, the server's verdict and the canister row that places it.
class BuildChamberSuggestionTest : public BuildChamberTest {
protected:
    void SetUp() override {
        BuildChamberTest::SetUp();
        // The row takes its canisters from this template, so it has to be registered before a
        // suggestion is played.
        CanisterTemplate::Register();
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_ON_OWN_FIRST_TIME);
    }
    // Opens a new build and answers the assistant with a suggestion for the position.
    Slide* Suggest(const std::string& position, const Json& verdict) {
        // The pool mixes outfield and goalkeeper strands, so one reply serves any position a test
        // asks for.
        auto* slide = Open(NewBuild(1, 2, Owned({501, 502, 503, 504, 508})));
        auto* assistant = dynamic_cast<BuildChamberAssistant_Modal*>(modals->CurrentModal());
        // Fatal assertions need a void function, so this one records the failure and the null
        // return below lets the caller stop.
        EXPECT_NE(assistant, nullptr);
        if (!slide || !assistant)
            return nullptr;
        Answer(kSuggest, Ok(verdict));
        // The choice is made while the assistant is up and the modal is hidden before the poll, so
        // the verdict arrives after the assistant was told to go.
        assistant->OnReturnSuggested(position);
        modals->Hide();
        http->PollUntilIdle();
        // Long enough for a message that comes straight with the reply, but too short for the row
        // to have placed anything.
        world.Advance(0.1);
        return slide;
    }
    // The marker keeps a hidden modal apart from a visible one with empty text, which is what the
    // case without a verdict expects. Markup is stripped, so only the words are compared.
    std::string Message() const {
        return feedback->ModalIsVisible() ? platform::RichText::Plain(feedback->labelStaffText->GetText())
                                          : "(none)";
    }
    // The second passes even when there was nothing to close, so a call always moves the clock.
    void CloseMessage() {
        if (feedback->ModalIsVisible())
            feedback->StaffButtonClicked();
        world.Advance(1);
    }
    static std::string Term(const char* term) { return LocalizeHelper::Get(term); }
};

TEST_F(BuildChamberSuggestionTest, EachVerdictPlacesItsStrandsAndBringsItsMessage) {
    // This term holds a placeholder for the position; it is filled in the same way the shown
    // message should be, here for "d".
    const std::string defender = Extensions::ReplaceAll(Term("Players/build_assdone3"), "[position]",
                                                        LocalizeHelper::PlayerPosition("d"));
    struct Case {
        const char* name;
        std::string position;
        Json verdict;
        // The stored state before the case runs; it decides whether a perfect verdict still brings
        // its message.
        bool perfectShownBefore;
        std::string atOnce;     // the message right after the reply
        std::string afterwards; // the message after the placement
        // In slot order, so {503, 502} is not the same as {502, 503}.
        std::vector<std::int64_t> placed;
    };
    // Normally the message waits until the row has finished. It comes at once when strands are
    // short or the list is empty; the outfielder short of strands sees the same text again after
    // the two that exist are placed. Strands the pool does not know are dropped without leaving a
    // gap, so {501, 999999, 502} fills two slots.
    const Case cases[] = {
        {"perfect the first time",
         "a",
         {{"result", "perfect"}, {"dna", {501, 502, 503}}},
         false,
         "(none)",
         Term("Players/build_assdone1"),
         {501, 502, 503}},
        {"perfect again",
         "a",
         {{"result", "perfect"}, {"dna", {501, 502, 503}}},
         true,
         "(none)",
         "(none)",
         {501, 502, 503}},
        {"not perfect",
         "d",
         {{"result", "not_perfect"}, {"dna", {503, 502}}},
         false,
         "(none)",
         defender,
         {503, 502}},
        {"not full",
         "m",
         {{"result", "not_full"}, {"dna", {502}}},
         false,
         "(none)",
         Term("Players/build_assdone5"),
         {502}},
        {"a goalkeeper short of strands",
         "g",
         {{"result", "not_enough_dna"}},
         false,
         Term("Players/build_assdone2"),
         "(none)",
         {}},
        {"an outfielder short of strands",
         "a",
         {{"result", "not_enough_dna"}, {"dna", {501, 502}}},
         false,
         Term("Players/build_assdone4"),
         Term("Players/build_assdone4"),
         {501, 502}},
        {"no verdict", "a", {{"dna", {501}}}, false, "(none)", "", {501}},
        {"an unknown strand is left out",
         "m",
         {{"result", "not_full"}, {"dna", {501, 999999, 502}}},
         false,
         "(none)",
         Term("Players/build_assdone5"),
         {501, 502}},
        {"an empty list closes at once",
         "m",
         {{"result", "not_full"}, {"dna", Json::array()}},
         false,
         Term("Players/build_assdone5"),
         "(none)",
         {}},
    };
    // All cases share one scene, so request and engagement counts are compared with their values
    // at the start of the case, not with fixed numbers.
    for (const auto& c : cases) {
        // The flag is set either way, because an earlier perfect case leaves it complete.
        if (c.perfectShownBefore)
            PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::BUILD_CHAMBER_PERFECT_BUILD_SHOWN);
        else
            PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::BUILD_CHAMBER_PERFECT_BUILD_SHOWN);
        // The count is looked up first because at throws for a key that has not been recorded yet.
        const auto engaged = DeltaDNAEngageHelper::EngageCounts().count("build_chamber")
                                 ? DeltaDNAEngageHelper::EngageCounts().at("build_chamber")
                                 : 0;
        const auto previews = http->RequestsTo(kPreview).size();
        auto* slide = Suggest(c.position, c.verdict);
        ASSERT_NE(slide, nullptr) << c.name;
        EXPECT_EQ(Message(), c.atOnce) << c.name;
        // Closing the first message makes sure that the later reading sees a new one and not a
        // leftover, which matters where both texts are equal.
        if (c.atOnce != "(none)")
            CloseMessage();
        // The row needs about 2.5 s from the reply to its closing step, so three seconds cover it.
        world.Advance(3);
        EXPECT_EQ(slide->currentSlotIDs, c.placed) << c.name;
        EXPECT_EQ(Message(), c.afterwards) << c.name;
        EXPECT_FALSE(slide->buttonBlockerScreen->ActiveSelf()) << c.name;
        EXPECT_EQ(slide->viewState, State::EDITING) << c.name;
        EXPECT_GT(http->RequestsTo(kPreview).size(), previews) << c.name << ": a preview of the suggestion";
        const auto now = DeltaDNAEngageHelper::EngageCounts().count("build_chamber")
                             ? DeltaDNAEngageHelper::EngageCounts().at("build_chamber")
                             : 0;
        EXPECT_GT(now, engaged) << c.name << ": the engagement point";
        // Reads as an implication: a perfect verdict must leave the flag complete, other verdicts
        // are not checked. The default covers the case that has no result key.
        EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::BUILD_CHAMBER_PERFECT_BUILD_SHOWN) ||
                    c.verdict.value("result", "") != "perfect")
            << c.name;
        // A message left open here would be read as the immediate one of the next case.
        CloseMessage();
        world.ClearLogs();
    }
}

TEST_F(BuildChamberSuggestionTest, TheRowComesInWaitsAndFliesEachCanisterToItsSlot) {
    auto* slide = Suggest("a", {{"result", "not_full"}, {"dna", {501, 502, 503}}});
    ASSERT_NE(slide, nullptr);
    auto* row = slide->canisterController;
    ASSERT_EQ(row->canisters.size(), 3u);
    EXPECT_TRUE(slide->buttonBlockerScreen->ActiveSelf()) << "the blocker is up while the row plays";
    // For three canisters the row's half length is 0.45: it starts three times that to the right.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(row->canisters[i].Get()->GetSceneObject().GetTransform().LocalPosition().x,
                        i * 0.45f);
    // At 0.6 s after the reply the row has come in. With canisters at 0, 0.45 and 0.9, a holder at
    // -0.45 puts the middle one in the centre.
    world.Advance(0.5);
    EXPECT_NEAR(row->canisterHolder->GetTransform().LocalPosition().x, -0.45f, 1e-4f);
    // This is 1.4 s after the reply, still within the wait.
    world.Advance(0.8);
    EXPECT_TRUE(slide->currentSlotIDs.empty()) << "the row waits a second before the first flight";
    // At 2.05 s all three have landed, but the row has not been cleared, so neither the blocker
    // nor the message may have changed yet.
    world.Advance(0.65);
    EXPECT_EQ(slide->currentSlotIDs, (std::vector<std::int64_t>{501, 502, 503}));
    EXPECT_TRUE(slide->buttonBlockerScreen->ActiveSelf())
        << "the closing step follows after a quarter second";
    EXPECT_EQ(Message(), "(none)");
    // At 2.55 s the closing step has run: it empties the row, lifts the blocker and brings the
    // message.
    world.Advance(0.5);
    EXPECT_TRUE(row->canisters.empty());
    EXPECT_FALSE(slide->buttonBlockerScreen->ActiveSelf());
    EXPECT_EQ(Message(), Term("Players/build_assdone5"));
}

// The row as the player sees it: bright canisters in front of a backdrop that dims the slots until the
// row has flown in.
TEST_F(BuildChamberSuggestionTest, TheRowIsDrawnBeforeItsBackdrop) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    DrawPages(pages);
    auto* slide = Suggest("a", {{"result", "not_full"}, {"dna", {501, 502, 503}}});
    ASSERT_NE(slide, nullptr);
    // 1.3 s after the reply the row stands still in its place, before the first flight, so the
    // picture does not depend on a movement.
    world.Advance(1.2);
    auto during = Shoot(*renderer, world, modals, "build-chamber-canister-row");
    ASSERT_TRUE(during);
    auto* row = slide->canisterController;
    ASSERT_EQ(row->canisters.size(), 3u);
    // The brightest pixel of an object's box.
    auto scan = [](const platform::Texture& shot, platform::SceneObject* object) {
        const auto r = platform::RectTransform::Of(object)->WorldRect();
        float brightest = 0;
        for (int y = int(r.y); y < int(r.YMax()); y += 2)
            for (int x = int(r.x); x < int(r.XMax()); x += 2) {
                const auto c = testing_support::At(shot, x, y);
                brightest = std::max(brightest, c.r + c.g + c.b);
            }
        return brightest;
    };
    // The canister's steel caps shine undimmed.
    EXPECT_GT(scan(*during, &row->canisters[0].Get()->GetSceneObject()), 2.0f) << "the first canister";
    // Three strands leave slot 8 empty, so its own look stays the same and a difference between
    // the two pictures comes from the backdrop.
    auto* slot = &slide->skillButtons[8]->GetSceneObject();
    const float dimmed = scan(*during, slot);
    // The row has to be finished and the message closed before the second picture, or they could
    // still cover or dim the slot.
    world.Advance(3);
    CloseMessage();
    auto after = Shoot(*renderer, world, modals, "build-chamber-canister-row-done");
    ASSERT_TRUE(after);
    EXPECT_LT(dimmed, scan(*after, slot) - 0.3f) << "the backdrop dims an empty slot";
}

TEST_F(BuildChamberSuggestionTest, LeavingDuringThePlacementKeepsWhatWasPlacedAndShowsNoMessage) {
    auto* slide = Suggest("a", {{"result", "not_full"}, {"dna", {501, 502, 503}}});
    ASSERT_NE(slide, nullptr);
    // The page is left 1.3 s after the reply, with the row still up and its closing step to come.
    world.Advance(1.2);
    RegisterPageTemplate("Other", PageState::MATCHES_TACTICS);
    ServePage(PageState::MATCHES_TACTICS, "Other", true);
    pages->ShowPage(PageState::MATCHES_TACTICS, false);
    // The clock passes 4 s, beyond the 2.55 s or so at which the message would have appeared on
    // the open page.
    world.Advance(3);
    EXPECT_EQ(Message(), "(none)");
}

TEST_F(BuildChamberSuggestionTest, TheTutorialHandsOverToTheBuildButtonWhenTheMessageCloses) {
    // Both values are set before the page opens, so the slide meets the tutorial from its first
    // moment. The base TearDown clears the flag.
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::BUILD_PLAYER_SETUP_CHOSEN;
    // In the tutorial the suggestion goes to a path of its own, so the answer Suggest registers
    // would not be used. The strand 501 comes three times although the pool lists two as
    // available, and all three are expected in the slots.
    Answer("/api/v1/tutorial/suggest-build", Ok({{"result", "perfect"}, {"dna", {501, 501, 501}}}));
    auto* slide = Open(NewBuild(1, 3, Owned({501, 502, 503})));
    ASSERT_NE(slide, nullptr);
    auto* assistant = dynamic_cast<BuildChamberAssistant_Modal*>(modals->CurrentModal());
    ASSERT_NE(assistant, nullptr);
    assistant->OnReturnSuggested("a");
    // Lifts any block on hiding first, so that the assistant can close during the tutorial.
    modals->SetBlockHide(false);
    modals->Hide();
    http->PollUntilIdle();
    world.Advance(3);
    // The comparison is exact: the version is the only field besides the common ones, so the
    // chosen position is not sent.
    const std::vector<std::pair<std::string, std::string>> twin = {{"tut_version", "2"}};
    EXPECT_EQ(Fields("/api/v1/tutorial/suggest-build"), twin);
    EXPECT_EQ(slide->currentSlotIDs, (std::vector<std::int64_t>{501, 501, 501}));
    ASSERT_TRUE(feedback->ModalIsVisible());
    // The arrow has to wait for the message to close; until then the tutorial step is not handed
    // over.
    EXPECT_EQ(slide->tutorialArrow.Get(), nullptr);
    CloseMessage();
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::BUILD_PLAYER_DNA_FOUND));
    ASSERT_NE(slide->tutorialArrow.Get(), nullptr) << "the arrow points at the build button";
    // One step lets the arrow take up its position before its aim is measured.
    world.Step();
    EXPECT_TRUE(testing_effects::AimsAt(slide->tutorialArrow.Get(), &slide->buttonBuild->GetSceneObject()));
    // The tutorial build also has its own path, and this answer must be in place before the click
    // handler sends the request.
    Answer(kTutorialBuild, Ok({{"success", true}, {"player", {{"id", 910101}, {"is_gk", false}}}}));
    slide->ButtonBuildClick();
    http->PollUntilIdle();
    world.Advance(1);
    EXPECT_EQ(slide->tutorialArrow.Get(), nullptr) << "the build reply hides it";
}

} // namespace
} // namespace Quorvela::testing_research::build_chamber
