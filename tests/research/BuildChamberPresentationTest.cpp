/*
 * Runs the modals that present a finished robot, name one and claim a discovery on a stepped
 * clock, and compares labels, fades, effects and returned values with what is due at that moment.
 * Present builds a robot from a short description and hands it to the completion modal before
 * showing it; the test then advances to the time it wants to look at. Loops over that modal share
 * one scene, so a round ends by lifting the hide block, forcing the modal away and advancing
 * before the next begins. The last test needs no scene and checks the particle holders directly.
 */
#include "tests/research/ResearchTestSupport.h"

#include <type_traits>

#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "research/chamber/BuildChamberNamePlayer_Modal.h"
#include "research/chamber/BuildChamberPlayerComplete_Modal.h"
#include "research/chamber/BuildChamberTriggers.h"
#include "research/modals/DiscoveryClaim_Modal.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/cards/SkillCircle_Poolable.h"
#include "ui/navigation/PageManager.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/visuals/ParticleEmitter.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Quorvela::testing_research {
namespace {

using Trait = Player::PersonalityType;

// The defaults describe a field robot of rarity 3 without a trait and with midfield on top. Tests
// override single members by designated initialisers, which must keep the order of declaration.
struct Robot {
    bool goalkeeper = false;
    int rarity = 3;
    Trait personality = Trait::NONE;
    // The eight values all differ, so a label that shows another skill's value is noticed. The
    // largest, 30, decides how long the count runs.
    std::vector<int> skills{30, 7, 12, 20, 1, 2, 3, 4};
    SkillCircleType top = SkillCircleType::PLAYER_MIDFIELD;
};

std::shared_ptr<Player> MakeRobot(const Robot& r) {
    auto robot = std::make_shared<Player>();
    robot->isGoalkeeper = r.goalkeeper;
    robot->Rarity = static_cast<RarityConfig::Rarity>(r.rarity);
    robot->skillsArray = r.skills;
    robot->skillSum = std::make_shared<Player::SkillSum>();
    // Four different sums, so the number in a circle tells which of them was read: 80 for a
    // goalkeeper, 72 for midfield.
    robot->skillSum->attack = 61;
    robot->skillSum->midfield = 72;
    robot->skillSum->defense = 55;
    robot->skillSum->goalkeeper = 80;
    robot->TopSkillSkillCircleType = r.top;
    robot->Personality = std::make_shared<Player::PersonalityInfo>();
    robot->Personality->type = r.personality;
    // A robot without a trait gets the value 0; any other gets 4.
    robot->Personality->value = r.personality == Trait::NONE ? 0 : 4;
    robot->names = std::make_shared<Player::Names>();
    robot->names->fullName = "Ada Volt";
    robot->names->lastName = "Volt";
    robot->status = std::make_shared<Player::Status>();
    robot->status->charge = 85;
    return robot;
}

class BuildChamberPresentationTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        BuildChamberPlayerComplete_Modal::RegisterTemplate();
        DiscoveryClaim_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::BUILD_CHAMBER_PLAYER_COMPLETE, "BuildChamberPlayerComplete_Modal"});
        modals->modalConfig.modals.push_back({ModalType::DISCOVERY_CLAIM, "DiscoveryClaim_Modal"});
        // The completion modal's close button leads to the tactics page, so the page has to exist
        // and be served.
        RegisterPageTemplate("Tactics", PageState::MATCHES_TACTICS);
        ServePage(PageState::MATCHES_TACTICS, "Tactics", true);
    }
    // Gives null when the modal is missing or of another type, which the tests assert on. Setup
    // comes before Show, so the robot is known when the presentation starts, and the times in the
    // tests count from Show.
    BuildChamberPlayerComplete_Modal* Present(const Robot& robot) {
        auto* modal = dynamic_cast<BuildChamberPlayerComplete_Modal*>(
            modals->SetModal(ModalType::BUILD_CHAMBER_PLAYER_COMPLETE));
        if (!modal)
            return nullptr;
        modal->Setup(MakeRobot(robot));
        modals->Show();
        return modal;
    }
    // A circle without a placed prefab or without a label gives an empty string, so a comparison
    // fails with a readable message instead of a crash.
    static std::string Value(PPSkillCircle* circle) {
        auto* placed = circle->PlacedPrefab();
        auto* text = placed && placed->skillCircleLogic ? placed->skillCircleLogic->textLabel : nullptr;
        return text ? text->GetText() : "";
    }
};

TEST_F(BuildChamberPresentationTest, TheSkillsCountUpStepByStepAndEachLabelStopsAtItsValue) {
    auto* modal = Present({});
    ASSERT_NE(modal, nullptr);
    // The count starts at 5 s; 31 steps of 2/30 s from 0 to 30.
    world.Advance(5.0 + 0.02);
    EXPECT_EQ(modal->skillValuesLabel[0]->GetText(), "0");
    // Eight steps of 2/30 s, about 0.53 s, bring the common count to 8; the second label has a
    // value of 7 and is held there.
    world.Advance(8 * 2.0 / 30);
    EXPECT_EQ(modal->skillValuesLabel[0]->GetText(), "8");
    EXPECT_EQ(modal->skillValuesLabel[1]->GetText(), "7") << "it stopped at its value";
    // All 31 steps take about 2.07 s, and by now some 2.7 s have passed since the start.
    world.Advance(2.2);
    const std::vector<std::string> expected{"30", "7", "12", "20", "1", "2", "3", "4"};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(modal->skillValuesLabel[i]->GetText(), expected[i]) << i;
}

TEST_F(BuildChamberPresentationTest, TheNameInfoAndGlowFadeInOnTheirOwnTimes) {
    auto* modal = Present({});
    ASSERT_NE(modal, nullptr);
    struct Moment {
        double at;
        float name, info, glow;
    };
    // The name over 1 to 1.4 s, the frame down by 4.2 s and its glow over 0.9 s after it, the info
    // over 3 to 4 s.
    const Moment moments[] = {{0.1, 0, 0, 0},    {1.2, 0.5f, 0, 0},  {2, 1, 0, 0},
                              {3.5, 1, 0.5f, 0}, {4.65, 1, 1, 0.5f}, {6, 1, 1, 1}};
    // The table holds times from Show while Advance takes a difference: going from 0.1 to 1.2
    // advances by 1.1 s.
    double now = 0;
    for (const auto& m : moments) {
        world.Advance(m.at - now);
        now = m.at;
        // The half values are the middles of the fades: 1.2 s lies half-way between 1 and 1.4, and
        // 4.65 s is 4.2 plus half of 0.9. The tolerance of 0.06 is 0.024 s of the shortest fade.
        EXPECT_NEAR(modal->nameCanvasGroup->Alpha(), m.name, 0.06f) << m.at;
        EXPECT_NEAR(modal->infoCanvasGroup->Alpha(), m.info, 0.06f) << m.at;
        EXPECT_NEAR(modal->frameGlowEffectCanvasGroup->Alpha(), m.glow, 0.06f) << m.at;
    }
}

TEST_F(BuildChamberPresentationTest, AllSkillsZeroShowZeroWithoutCounting) {
    auto* modal = Present({.skills = {0, 0, 0, 0, 0, 0, 0, 0}});
    ASSERT_NE(modal, nullptr);
    // Past the start of the count at 5 s: with a highest value of 0 there is nothing to count, but
    // the labels must still read 0.
    world.Advance(5.5);
    for (auto* label : modal->skillValuesLabel)
        EXPECT_EQ(label->GetText(), "0");
}

TEST_F(BuildChamberPresentationTest, CirclesFollowTheGoalkeeperOrTheTopCircle) {
    struct Case {
        const char* name;
        Robot robot;
        std::array<bool, 3> shown;
        std::array<std::string, 3> titles;
        std::string middleValue;
    };
    // The titles are looked up through the same helper as the game's texts, so the test does not
    // depend on the wording.
    auto tr = [](const char* term) { return LocalizeHelper::Get(term); };
    const Case cases[] = {
        {"goalkeeper",
         {.goalkeeper = true},
         {false, true, false},
         {"", tr("Players/Quality/Goalkeeper"), ""},
         "80"},
        {"midfield on top",
         {},
         {true, true, true},
         {tr("Players/Defense.abbr"), tr("Players/Quality/Midfield"), tr("Players/Attack.abbr")},
         "72"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* modal = Present(c.robot);
        ASSERT_NE(modal, nullptr);
        world.Advance(9);
        for (int i = 0; i < 3; ++i) {
            // A goalkeeper has only the middle circle, and the titles of the hidden ones must be
            // empty as well.
            EXPECT_EQ(modal->skillCircles[i]->GetSceneObject().ActiveSelf(), c.shown[i]) << i;
            EXPECT_EQ(modal->skillCirclesLabels[i]->GetText(), c.titles[i]) << i;
        }
        EXPECT_EQ(Value(modal->skillCircles[1]), c.middleValue);
        // The raised position of the left circle matters only for a field robot, since a
        // goalkeeper does not show it.
        if (!c.robot.goalkeeper) {
            EXPECT_EQ(modal->skillCircles[0]->GetSceneObject().GetTransform().LocalPosition().y, 10);
        }
        // The modal blocks hiding while it presents, so the block is lifted first; the second that
        // follows lets it go before the next round asks for it again.
        modals->SetBlockHide(false);
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(BuildChamberPresentationTest, TheRarityStepPicksEffectConfettiAndSound) {
    struct Case {
        int rarity;
        std::optional<BuildChamberPlayerComplete_Modal::RarityStep> step;
    };
    // Rarities 1 and 3 share effect 0, and from 4 to 7 the effect is the rarity minus 3, so 6
    // gives 3. Confetti begins at 6. The values 0 and 8 lie outside the scale and give no step.
    const Case cases[] = {{0, std::nullopt},    {1, {{0, false, 2}}}, {3, {{0, false, 2}}},
                          {4, {{1, false, 3}}}, {5, {{2, false, 3}}}, {6, {{3, true, 4}}},
                          {7, {{4, true, 4}}},  {8, std::nullopt}};
    for (const auto& c : cases) {
        const auto step = BuildChamberPlayerComplete_Modal::RarityStepFor(c.rarity);
        // An assertion and not an expectation, because the block below reads the expected step as
        // soon as the returned one exists.
        ASSERT_EQ(step.has_value(), c.step.has_value()) << c.rarity;
        if (step) {
            EXPECT_EQ(step->effect, c.step->effect) << c.rarity;
            EXPECT_EQ(step->confetti, c.step->confetti) << c.rarity;
            EXPECT_EQ(step->revealSound, c.step->revealSound) << c.rarity;
        }
    }
    // The table checked only the choice; this shows that the modal acts on it: rarity 6 switches
    // on effect 3 and the confetti.
    auto* modal = Present({.rarity = 6});
    ASSERT_NE(modal, nullptr);
    world.Advance(9);
    EXPECT_TRUE(modal->rarityEffects[3]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(modal->confettiController->isEmitting);
}

TEST_F(BuildChamberPresentationTest, TheStaffTipComesOncePerPersonalityFlag) {
    struct Case {
        Trait personality;
        bool tutorial;
        bool brutal, protective;
    };
    // The order of the rows matters, because the flags are not cleared between them. The tutorial
    // row comes before the other brutal one to show that it leaves the flag unset, and the last
    // row still finds the brutal flag from the row before it.
    const Case cases[] = {
        {Trait::NONE, false, false, false},
        {Trait::BRUTAL, true, false, false},
        {Trait::BRUTAL, false, true, false},
        {Trait::PROTECTIVE, false, true, true},
    };
    for (const auto& c : cases) {
        TutorialManager::TutorialInProgress = c.tutorial;
        auto* modal = Present({.personality = c.personality});
        ASSERT_NE(modal, nullptr);
        // The label and icon depend on the trait alone and appear during the tutorial too; only
        // the flag is held back.
        EXPECT_EQ(modal->labelBrutality->GetSceneObject().ActiveSelf(), c.personality != Trait::NONE);
        EXPECT_EQ(modal->imageBrutalityIcon->GetSceneObject().ActiveSelf(), c.personality != Trait::NONE);
        world.Advance(10);
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT), c.brutal);
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_PROT_PLAYER_BUILT), c.protective);
        TutorialManager::TutorialInProgress = false;
        modals->SetBlockHide(false);
        modals->ForceHide();
        // The tip is a feedback modal of its own, which ForceHide above does not stand in for. Not
        // all rounds need have one, hence the check for null.
        if (auto* feedback = FeedbackModal::Instance())
            feedback->Hide();
        world.Advance(1);
    }
}

TEST_F(BuildChamberPresentationTest, HidingIsBlockedUntilTheCloseButtonLeadsToTheTactics) {
    auto* modal = Present({});
    ASSERT_NE(modal, nullptr);
    modal->SetRedirectInfo(PageOptions::GetInstance("from_chamber", 1));
    // The block is still there long after the presentation's fades have ended, so waiting alone
    // does not free the modal.
    world.Advance(9.5);
    EXPECT_TRUE(modals->BlockHide());
    modals->Hide();
    world.Advance(0.5);
    ASSERT_EQ(modals->CurrentModal(), modal) << "the back button does not close it";
    Click(modal->closeBtn);
    // One second after the click the page has changed and the block is lifted; the modal itself is
    // given two more seconds to go.
    world.Advance(1);
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::MATCHES_TACTICS);
    EXPECT_FALSE(modals->BlockHide());
    world.Advance(2);
    EXPECT_EQ(modals->CurrentModal(), nullptr);
}

TEST_F(BuildChamberPresentationTest, AnEarlyClaimCancelsTheDiscoveryConfetti) {
    // One claim before the confetti starts and one after it, so both the cancelled and the running
    // case are covered.
    for (double claimAfter : {0.5, 1.5}) {
        auto* modal = dynamic_cast<DiscoveryClaim_Modal*>(modals->SetModal(ModalType::DISCOVERY_CLAIM));
        ASSERT_NE(modal, nullptr);
        modals->Show();
        world.Advance(claimAfter);
        const bool started = modal->confettiController->isEmitting;
        EXPECT_EQ(started, claimAfter > 1);
        // The confetti may go with the modal: it is looked at only while it is there.
        const auto confetti =
            modal->confettiController->WeakThis<std::remove_pointer_t<decltype(modal->confettiController)>>();
        Click(modal->button);
        // Past the confetti's start: a claim before it stopped it from starting.
        world.Advance(0.6);
        if (auto* left = confetti.Get()) {
            // Asked in both rounds: the early claim must keep the confetti from starting, and
            // after the late one it must no longer be emitting if it still exists.
            EXPECT_FALSE(left->isEmitting) << claimAfter;
        }
        world.Advance(1.4);
        EXPECT_EQ(modals->CurrentModal(), nullptr);
        world.Advance(1);
    }
}

TEST_F(BuildChamberPresentationTest, TheNamePickerShowsTheServersNameAndKeepsItsIdsOnAnError) {
    // Registered here because SetUp prepares only the completion and discovery modals.
    BuildChamberNamePlayer_Modal::RegisterTemplate();
    modals->modalConfig.modals.push_back(
        {ModalType::BUILD_CHAMBER_NAME_PLAYER, "BuildChamberNamePlayer_Modal"});
    struct Case {
        const char* name;
        std::string reply;
        std::string label;
        std::array<int, 3> ids;
    };
    // The name has three parts with a space between them, so an error that leaves all parts empty
    // shows just two spaces, and the ids stay at 0.
    const Case cases[] = {
        {"the goalkeeper's name",
         ServerReply("player/get-random-name/goalkeeper.json"),
         "Iker GK-7 Walla",
         {41, 7, 63}},
        {"an error", R"({"data": null, "error": "no_names"})", "  ", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply is set before Setup asks for a name.
        http->Route(platform::HttpMethod::Post, "/api/v1/player/get-random-name",
                    FakeHttpClient::Reply::With(200, c.reply));
        auto* modal = dynamic_cast<BuildChamberNamePlayer_Modal*>(
            modals->SetModal(ModalType::BUILD_CHAMBER_NAME_PLAYER));
        ASSERT_NE(modal, nullptr);
        // An optional tells a callback that was not called from one that returned three zeros,
        // which is the expected result of the error row.
        std::optional<std::array<int, 3>> chosen;
        modal->OnIDsSelected = [&chosen](const std::array<int, 3>& ids) { chosen = ids; };
        modals->Show();
        modal->Setup("g");
        // The request gets time to go out, the client is polled until the reply is in, and one
        // more step lets the modal show it.
        world.Advance(0.2);
        http->PollUntilIdle();
        world.Step();
        EXPECT_EQ(modal->labelName->GetText(), c.label);
        // An error must not leave the picker stuck: shuffling is possible again, and confirming
        // below still returns ids and closes the modal.
        EXPECT_TRUE(modal->buttonShuffle->IsInteractable());
        Click(modal->buttonConfirm);
        world.Advance(1);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(*chosen, c.ids);
        EXPECT_EQ(modals->CurrentModal(), nullptr);
    }
    // The type given to Setup has to reach the server; the request looked at is the last round's.
    const auto& fields = http->Requests().back().request.fields;
    EXPECT_NE(std::find(fields.begin(), fields.end(), std::pair<std::string, std::string>{"type", "g"}),
              fields.end());
}

TEST(BuildChamberTriggersTest, EachEffectPlaysItsHolders) {
    // There is no fixture here, so the test makes its own world, which has to exist before the
    // scene objects.
    testing_support::TestWorld world;
    using E = BuildChamberTriggers::effectsEnum;
    // Holders 0 and 1 belong to start and end. Purple plays its own pair on top, so startPurple
    // runs 0 and 2 and endPurple 1 and 3. The value 7 is no effect and plays nothing.
    const std::pair<E, std::vector<bool>> cases[] = {
        {E::startBlue, {true, false, false, false}},       {E::endBlue, {false, true, false, false}},
        {E::startPurple, {true, false, true, false}},      {E::endPurple, {false, true, false, true}},
        {static_cast<E>(7), {false, false, false, false}},
    };
    for (const auto& [effect, played] : cases) {
        auto* root = platform::SceneObject::Create("chamber");
        auto* triggers = root->AddComponent<BuildChamberTriggers>();
        std::vector<ParticleEmitter*> systems;
        for (int i = 0; i < 4; ++i) {
            triggers->particleSystemHolder[i] =
                platform::SceneObject::Create("holder" + std::to_string(i), root);
            // The emitter sits on a child of the holder, so EmitParticles has to reach below the
            // holder to start it.
            systems.push_back(platform::SceneObject::Create("system", triggers->particleSystemHolder[i])
                                  ->AddComponent<ParticleEmitter>());
        }
        triggers->EmitParticles(effect);
        std::vector<bool> playing;
        // Collected in holder order, so the list can be compared with the row as a whole.
        for (auto* system : systems)
            playing.push_back(system->IsPlaying());
        EXPECT_EQ(playing, played) << static_cast<int>(effect);
        // The rounds share one world, so the objects of this one are destroyed and a step is run
        // before the next are made.
        root->Destroy();
        world.Step();
    }
}

} // namespace
} // namespace Quorvela::testing_research
