/*
 * Opens the build chamber assistant in a research scene, clicks through it on a stepped clock and
 * checks which buttons are locked or highlighted and what the modal hands back. OpenAssistant
 * shows the modal and connects its two return callbacks, which append to lists kept by the
 * fixture. The tutorial state, the player's event flags and the account's creation date are static
 * and shared, so a test sets them before it opens the modal. The last test draws the start group
 * offscreen and looks for the colours of its texts.
 */
#include "tests/research/ResearchDrawing.h"
#include "tests/research/ResearchTestSupport.h"

#include "research/buildchamber/BuildChamberAssistant_Modal.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/DateAndTimeHelper.h"
#include "core/PlayerPrefsHelper.h"
#include "session/TutorialManager.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/widgets/ButtonStyle.h"

#include "platform/engine/Clock.h"
#include "platform/ui/Image.h"

#include <chrono>
#include <optional>

namespace Quorvela::testing_research {
namespace {

using E = PlayerPrefsEvent;

// Seconds since the epoch by the platform's clock, not the system's, so the age agrees with the
// time the tests run on. Three days give now - 259200. The product is an int, which holds up to
// 24855 days.
std::int64_t DaysAgo(int days) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         platform::Clock::Current().UtcNow().time_since_epoch())
                         .count();
    return now - days * 86400;
}

class BuildChamberAssistantTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        // Both the template and the config entry that names it have to be there before SetModal is
        // asked for this type.
        BuildChamberAssistant_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::BUILD_CHAMBER_ASSISTANT, "BuildChamberAssistant_Modal"});
        // Thirty days is old enough that the rule for new accounts, which suggests a midfielder at
        // three days, stays out of the way; the table test sets its own ages.
        DateAndTimeHelper::UserCreatedDate() = DaysAgo(30);
    }
    void TearDown() override {
        // The date is static and would carry over into the next test.
        DateAndTimeHelper::UserCreatedDate() = 0;
        ResearchScene::TearDown();
    }
    BuildChamberAssistant_Modal* OpenAssistant() {
        auto* modal =
            dynamic_cast<BuildChamberAssistant_Modal*>(modals->SetModal(ModalType::BUILD_CHAMBER_ASSISTANT));
        // The ASSERT macros only work in functions returning void, so the failure is recorded
        // here, null is returned, and the callers assert on it.
        EXPECT_NE(modal, nullptr);
        if (!modal)
            return nullptr;
        // The hook is set before Show, so both callbacks are connected by the time the modal can
        // be clicked.
        modals->OnBeforeShow = [this, modal] {
            modal->OnReturnManual = [this](const auto* list, bool isGK) {
                // Keeps only whether the list was null, not the pointer, so nothing here depends
                // on how long the list lives.
                manual.push_back({list == nullptr, isGK});
            };
            modal->OnReturnSuggested = [this](const std::string& code) { suggested.push_back(code); };
        };
        modals->Show();
        world.Advance(1);
        return modal;
    }
    static bool Interactable(PPMainButton* button) { return button->PlacedPrefab()->IsInteractable(); }
    // Compares with an image filled by ButtonStyle instead of fixed numbers, so the check follows
    // the preset when its colour changes. Alpha is left out.
    static bool Orange(PPMainButton* button) {
        platform::Image reference;
        ButtonStyle::Fill(&reference, MainButtonColorPreset::ORANGE_IMPORTANT);
        const auto colour = button->PlacedPrefab()->holderDefault->GetColor();
        const auto orange = reference.GetColor();
        return colour.r == orange.r && colour.g == orange.g && colour.b == orange.b;
    }

    // First is true when no strand list was given, second when a goalkeeper was chosen.
    std::vector<std::pair<bool, bool>> manual;
    std::vector<std::string> suggested;
};

TEST_F(BuildChamberAssistantTest, TheTutorialOffersOnlyTheSuggestedAttackerAndCannotBeClosed) {
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::BUILD_PLAYER_ASSISTANT_SHOWN;
    auto* modal = OpenAssistant();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::BUILD_PLAYER_ASSISTANT_SHOWN));
    EXPECT_TRUE(modal->holderTutorial->ActiveSelf());
    EXPECT_FALSE(modal->holderStart->ActiveSelf());
    // The button comes only after the text has been revealed, and ten seconds are enough for that.
    world.Advance(10);
    ASSERT_TRUE(modal->buttonTutorial->GetSceneObject().ActiveSelf()) << "shown once the text is revealed";
    EXPECT_EQ(modal->buttonTutorial->PlacedPrefab()->buttonLabel->GetText(), "Got it");
    Click(modal->buttonTutorial);
    EXPECT_TRUE(modal->holderStart->ActiveSelf());
    // In the tutorial the player is led to one answer: No and the other three positions are
    // locked, which leaves Yes and then the attacker.
    for (auto* locked :
         {modal->buttonNo, modal->buttonYesDefender, modal->buttonYesMidfielder, modal->buttonYesGoalkeeper})
        EXPECT_FALSE(Interactable(locked));
    EXPECT_TRUE(Interactable(modal->buttonYesAttacker));
    // An ordinary hide is refused, and a second is given in which the modal could have gone.
    modals->Hide();
    world.Advance(1);
    EXPECT_EQ(modals->CurrentModal(), modal) << "hiding is blocked";

    Click(modal->buttonYes);
    EXPECT_TRUE(modal->holderYes->ActiveSelf());
    Click(modal->buttonYesAttacker);
    world.Advance(1);
    EXPECT_EQ(suggested, std::vector<std::string>{"a"});
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::BUILD_PLAYER_SETUP_CHOSEN));
    // Choosing the attacker lifts the block that refused the hide above.
    EXPECT_FALSE(modals->BlockHide());
}

TEST_F(BuildChamberAssistantTest, TheFirstRuleThatAppliesHighlightsYesAndOnePosition) {
    struct Case {
        std::vector<E> complete;
        int ageDays;
        const char* orange; // "d", "a", "m" or "" for none
        bool marks55;
    };
    // The order of the rules shows in the rows. With both visits made the defender comes first;
    // once a first brutal player is built, the attacker follows. The midfielder needs a young
    // account and the first-visit flag unset, and the last two rows each drop one of these. The
    // first-visit flag is left alone when one of the first two rules applies.
    const Case cases[] = {
        {{E::BUILD_CHAMBER_VISITED_AFTER_FIRST_BRUT_DNA, E::BUILD_CHAMBER_VISITED_AFTER_FIRST_PROT_DNA},
         30,
         "d",
         false},
        {{E::BUILD_CHAMBER_VISITED_AFTER_FIRST_BRUT_DNA, E::FIRST_BRUT_PLAYER_BUILT,
          E::BUILD_CHAMBER_VISITED_AFTER_FIRST_PROT_DNA},
         30,
         "a",
         false},
        {{}, 3, "m", true},
        {{E::BUILD_CHAMBER_FIRST_VISIT_AFTER_TUT}, 3, "", true},
        {{}, 30, "", true},
    };
    for (const auto& c : cases) {
        // Flags outlive a round, including the one the modal itself may set, so all numbers from 0
        // to 99 are cleared before the row's own are marked.
        for (int flag = 0; flag < 100; ++flag)
            PlayerPrefsHelper::MarkAsIncomplete(static_cast<E>(flag));
        for (auto flag : c.complete)
            PlayerPrefsHelper::MarkAsComplete(flag);
        DateAndTimeHelper::UserCreatedDate() = DaysAgo(c.ageDays);
        auto* modal = OpenAssistant();
        ASSERT_NE(modal, nullptr);
        const std::string orange = c.orange;
        // Yes is highlighted exactly when one of the positions is, so an empty string expects no
        // orange at all.
        EXPECT_EQ(Orange(modal->buttonYes), !orange.empty()) << orange;
        EXPECT_EQ(Orange(modal->buttonYesDefender), orange == "d");
        EXPECT_EQ(Orange(modal->buttonYesAttacker), orange == "a");
        EXPECT_EQ(Orange(modal->buttonYesMidfielder), orange == "m");
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(E::BUILD_CHAMBER_FIRST_VISIT_AFTER_TUT), c.marks55) << orange;
        for (auto* button : {modal->buttonNo, modal->buttonYesDefender, modal->buttonYesGoalkeeper})
            EXPECT_TRUE(Interactable(button));
        modals->Hide();
        world.Advance(1);
    }
}

TEST_F(BuildChamberAssistantTest, NoThenGoalkeeperReturnsAManualBuildAndAsksTheEngagement) {
    auto* modal = OpenAssistant();
    ASSERT_NE(modal, nullptr);
    Click(modal->buttonNo);
    EXPECT_TRUE(modal->holderNo->ActiveSelf());
    EXPECT_FALSE(modal->holderYes->ActiveSelf());
    // A reference image again, here for the alternative blue that No carries after the click; only
    // the blue channel is compared.
    platform::Image blue;
    ButtonStyle::Fill(&blue, MainButtonColorPreset::BLUE_ALTERNATIVE);
    EXPECT_EQ(modal->buttonNo->PlacedPrefab()->holderDefault->GetColor().b, blue.GetColor().b);
    Click(modal->buttonNoGoalkeeper);
    world.Advance(1);
    ASSERT_EQ(manual.size(), 1u);
    EXPECT_TRUE(manual[0].first) << "no strand list";
    EXPECT_TRUE(manual[0].second);
    EXPECT_EQ(DeltaDNAEngageHelper::EngageCounts().count("build_chamber"), 1u);
    EXPECT_EQ(modals->CurrentModal(), nullptr);
}

TEST_F(BuildChamberAssistantTest, TheStartGroupIsDrawnWithItsQuestionAndBothAnswers) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* modal = OpenAssistant();
    ASSERT_NE(modal, nullptr);
    // Six seconds in all with the one in OpenAssistant, so that the question is revealed before
    // the picture is taken.
    world.Advance(5);
    auto shot = Shoot(*renderer, world, modals, "assistant");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Has(*shot, &modal->buttonYes->GetSceneObject(), platform::Color{1, 1, 1, 1}));
    EXPECT_TRUE(Has(*shot, &modal->buttonNo->GetSceneObject(), platform::Color{1, 1, 1, 1}));
    EXPECT_TRUE(Has(*shot, &modal->labelStart->GetSceneObject(), platform::Color{0.92f, 0.94f, 0.98f, 1}))
        << "the revealed question";
}

} // namespace
} // namespace Quorvela::testing_research
