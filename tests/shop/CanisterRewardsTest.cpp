/*
 * Plays DNA rewards in Reward_Modal from opening to closing. DNA reach the modal either as tokens
 * given to Pop or as resolved lists given to Setup; the tests then advance the world's time and
 * tap whichever button shows, from reveal over next pack to continue and the overview of cards.
 * Buttons and animations follow world time, so a tap needs an Advance long enough for the step
 * before it. The hint and staff message tests also read FeedbackModal and flags that outlive a
 * modal. The last test checks CanisterOpener's tables and the shader check without a modal.
 */
#include "tests/shop/RewardModalFixture.h"

#include "core/Alerts.h"
#include "core/Extensions.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/DNAManager.h"
#include "session/TutorialManager.h"
#include "shop/rewards/CanisterOpener.h"
#include "shop/rewards/CanisterShaderCheck.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/visuals/ParticleEmitter.h"

#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using DNAList = std::vector<std::shared_ptr<DNAInfo>>;

// Expected texts are looked up by localisation term, so a reworded translation does not break the
// tests.
std::string Tr(const std::string& term) {
    return LocalizeHelper::Get(term);
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

std::string NextPackLabel(int left) {
    return Tr("Players/Next pack") + " - " +
           Replace(Tr("Players/amount left"), "[amount]", std::to_string(left));
}

std::string BonusLabel(int current, int total) {
    return Replace(Replace(Tr("Players/Bonus DNA"), "[currentdnabonus]", std::to_string(current)),
                   "[totaldnabonus]", std::to_string(total));
}

// Gives an empty text while the button has no placed prefab or label, so a missing label shows up
// as a plain mismatch.
std::string LabelOf(PPMainButton* button) {
    auto* placed = button->PlacedPrefab();
    return placed && placed->buttonLabel ? placed->buttonLabel->GetText() : "";
}

class CanisterRewardsTest : public RewardModalTest {
protected:
    void TearDown() override {
        // A static switch that the hint test turns off; set back so the next test does not start
        // with it off.
        TacticsField::brutTestMode = true;
        RewardModalTest::TearDown();
    }

    // The list comes through a callback, so the requests are run to their end and one step is made
    // before it is returned. If the callback has not come by then the list is empty, which is why
    // the pack test asserts the size of its main list.
    DNAList Resolve(const std::vector<int>& ids) {
        DNAList out;
        DNAManager::GetDNAList(Dna("dna", ids)["dnas"], {modals->WeakThis<ModalManager>(),
                                                         [&out](const DNAList& list) { out = list; }});
        http->PollUntilIdle();
        world.Step();
        return out;
    }
    // The modal opened empty, as the DNA market opens it before its Setup.
    Reward_Modal* OpenEmpty() {
        modals->SetModalAndShow(ModalType::REWARD_CHESTS, std::make_shared<ModalData>());
        world.Advance(0.5);
        return Modal();
    }

    // Taps through a DNA presentation with the reveal button, recording each pack (its size and bonus
    // counter), each next-pack label, the continue button and the overview (its counters and cards).
    std::vector<std::string> RunPacks() {
        std::vector<std::string> seen;
        // At most 30 taps, so a presentation that never ends still ends the test; the longest case
        // here takes nine.
        for (int i = 0; i < 30; ++i) {
            world.Advance(4.5);
            http->PollUntilIdle();
            world.Step();
            auto* modal = Modal();
            if (!modal)
                break;
            if (Shown(modal->revealBtn)) {
                std::string pack = "pack " + std::to_string(modal->canisterSpawnAmount);
                if (modal->bonusCountDNALabel->GetSceneObject().ActiveSelf())
                    pack += " " + modal->bonusCountDNALabel->GetText();
                seen.push_back(pack);
                Click(modal->revealBtn);
            } else if (Shown(modal->nextPackBtn)) {
                seen.push_back(LabelOf(modal->nextPackBtn));
                Click(modal->nextPackBtn);
            } else if (ContinueTakesTaps(modal)) {
                // The same button ends the last pack and the overview; the modal's state tells
                // which tap this is.
                if (modal->currentState == Reward_Modal::CurrentOjectType::DNA_OVERVIEW) {
                    seen.push_back(Overview(*modal));
                } else {
                    seen.push_back("continue");
                }
                Click(modal->continueBtn);
            } else {
                break;
            }
        }
        return seen;
    }

    // Seven counters, one per rarity from 1 to 7, then the names on the active cards. DNA 101,
    // 205, 311, 412, 501, 502 and 503 have rarities 3, 2, 4, 5, 1, 4 and 7, which gives 1 1 1 2 1
    // 0 1: two of rarity 4, none of 6.
    static std::string Overview(const Reward_Modal& modal) {
        std::string text = "overview";
        for (auto* label : modal.canisterCounterOverviewLabels)
            text += " " + label->GetText();
        text += " |";
        for (auto* placer : modal.DNACardObj)
            if (placer->GetSceneObject().ActiveSelf() && placer->PlacedPrefab())
                text += " " + placer->PlacedPrefab()->labelName->GetText();
        return text;
    }
};

TEST_F(CanisterRewardsTest, PacksBonusCanistersAndTheOverviewFollowTheirLists) {
    struct Case {
        const char* name;
        // Bonus DNA come first, in packs of one, and the main list follows in packs of up to five.
        // The next-pack label counts the DNA still closed: with two bonus and seven main it shows
        // 8, 7 and, after the pack of five, 2.
        std::vector<int> main, bonus;
        // The overview's names run from the highest rarity down and stop at six cards, so in the
        // pack of seven the rarity 1 card is left out while its counter still shows 1.
        std::vector<std::string> seen;
    };
    // Rarities: 101 3, 205 2, 311 4, 412 5, 501 1, 502 4, 503 7, 504 3, 505 6.
    const Case cases[] = {
        {"a pack of seven",
         {101, 205, 311, 412, 501, 502, 503},
         {},
         {"pack 5", NextPackLabel(2), "pack 2", "continue",
          "overview 1 1 1 2 1 0 1 | Aiko Tanaka Omar Diallo Nils Holm Marco Bellini Tomas Ferreira Ivo "
          "Brandt"}},
        {"a market pull of three and two bonus",
         {101, 205, 311},
         {412, 501},
         {"pack 1 " + BonusLabel(1, 2), NextPackLabel(4), "pack 1 " + BonusLabel(2, 2), NextPackLabel(3),
          "pack 3", "continue",
          "overview 1 1 1 1 1 0 0 | Omar Diallo Nils Holm Tomas Ferreira Ivo Brandt Lena Kovacs"}},
        {"a market pull of two bonus and seven",
         {101, 205, 311, 412, 502, 503, 504},
         {505, 501},
         {"pack 1 " + BonusLabel(1, 2), NextPackLabel(8), "pack 1 " + BonusLabel(2, 2), NextPackLabel(7),
          "pack 5", NextPackLabel(2), "pack 2", "continue",
          "overview 1 1 2 2 1 1 1 | Aiko Tanaka Sofia Marin Omar Diallo Nils Holm Marco Bellini Tomas "
          "Ferreira"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DNAList main = Resolve(c.main), bonus = Resolve(c.bonus);
        ASSERT_EQ(main.size(), c.main.size());
        auto* modal = OpenEmpty();
        ASSERT_NE(modal, nullptr);
        if (c.bonus.empty())
            modal->Setup(main);
        else
            modal->Setup(main, bonus);
        EXPECT_EQ(RunPacks(), c.seen);
        world.Advance(1);
        EXPECT_EQ(Modal(), nullptr);
    }
}

TEST_F(CanisterRewardsTest, ADnaPackTokenOfSevenOpensInPacksOfFiveAndTwo) {
    Pop(Json::array({Dna("dna_pack", {101, 205, 311, 412, 501, 502, 503})}));
    const auto seen = RunPacks();
    // Pack, label, pack, continue and overview: the token takes the same course as a list given to
    // Setup. The 22 characters compared below are the word overview and the seven counters,
    // without the names.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], "pack 5");
    EXPECT_EQ(seen[2], "pack 2");
    EXPECT_EQ(seen[4].substr(0, 22), "overview 1 1 1 2 1 0 1");
}

TEST_F(CanisterRewardsTest, ASingleDnaShowsItsBiographyAndEndsOnAwesome) {
    auto* modal = Pop(Json::array({Dna("dna", {412})}));
    world.Advance(1);
    ASSERT_TRUE(Shown(modal->revealBtn));
    Click(modal->revealBtn);
    auto canisters = modal->Canisters();
    ASSERT_EQ(canisters.size(), 1u);
    EXPECT_TRUE(canisters[0]->isSingleLayout);
    EXPECT_TRUE(canisters[0]->hasBeenRevealed) << "a single layout opens at once";
    // The biography appears between 0.6 s and 0.8 s after the tap; checking on both sides catches
    // a delay that is lost or grown.
    world.Advance(0.6);
    EXPECT_FALSE(modal->singleLayoutBioObj->ActiveSelf());
    world.Advance(0.2);
    EXPECT_TRUE(modal->singleLayoutBioObj->ActiveSelf());
    EXPECT_NE(modal->bioDescription->GetText().find("Diallo"), std::string::npos)
        << modal->bioDescription->GetText();
    // In the single layout the card moves sideways and stays at height 0; in a pack it ends at y
    // -160 instead.
    const auto at = canisters[0]->dnaCard->GetSceneObject().GetTransform().LocalPosition();
    EXPECT_EQ(at.x, 390);
    EXPECT_EQ(at.y, 0);
    world.Advance(1);
    // The next-pack button serves as the last one here. With a single DNA no overview follows, and
    // the tap closes the modal.
    ASSERT_TRUE(Shown(modal->nextPackBtn));
    EXPECT_EQ(LabelOf(modal->nextPackBtn), Tr("Misc/Buttons/Awesome"));
    Click(modal->nextPackBtn);
    world.Advance(1);
    EXPECT_EQ(Modal(), nullptr);
}

TEST_F(CanisterRewardsTest, CommonCanistersOpenAtOnceAndASecondRevealPressOpensEverything) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        int presses;
        std::vector<bool> revealedAtOnce;
    };
    // The ids have rarities 1, 2 and 7. After one press 205 and 503 still go through their
    // build-up, while 501 is open within 0.1 s.
    const Case cases[] = {
        {"one press: only the common one at once", {501, 205, 503}, 1, {true, false, false}},
        {"a second press during the build-up", {501, 205, 503}, 2, {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* modal = Pop(Json::array({Dna("dna_pack", c.ids)}));
        world.Advance(1);
        ASSERT_TRUE(Shown(modal->revealBtn));
        // A second press comes 0.1 s after the first, while the build-up is running, and the state
        // is read 0.1 s after the last press.
        for (int i = 0; i < c.presses; ++i) {
            Click(modal->revealBtn);
            world.Advance(0.1);
        }
        std::vector<bool> revealed;
        for (auto* canister : modal->Canisters())
            revealed.push_back(canister->hasBeenRevealed);
        EXPECT_EQ(revealed, c.revealedAtOnce);
        world.Advance(8);
        // Every card ends up shown under its canister, the rarity burst from rarity 3.
        for (auto* canister : modal->Canisters()) {
            const auto at = canister->dnaCard->GetSceneObject().GetTransform().LocalPosition();
            EXPECT_EQ(at.y, -160) << canister->dnaRarity;
            EXPECT_EQ(canister->rarityEffect->GetSceneObject().ActiveSelf(), canister->dnaRarity >= 3);
        }
        // 503 with rarity 7 is in both cases, so the confetti must run whichever way the pack was
        // opened.
        EXPECT_TRUE(modal->confettiController->isEmitting) << "the mythical canister";
        EXPECT_TRUE(ContinueTakesTaps(modal));
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(CanisterRewardsTest, TheFirstBrutalAndProtectiveDnaGiveTheirHintOnce) {
    struct Case {
        const char* name;
        bool brutTestMode;
        std::vector<int> ids;
        // The flags expected after the case. They stay set from one case to the next, so the order
        // of the rows matters.
        bool brutal, protective;
        // The assistant's message of the draw and the robot it names, or none.
        const char* message;
        // Two brutal DNA give one message, naming the first, 205. In the last row 509 is brutal
        // too, but that hint is spent and the message is about 101.
        const char* lastName;
    };
    // 205 and 509 are brutal, 101 protective, 311 neither.
    const Case cases[] = {
        {"brutality off", false, {205, 101}, false, false, nullptr, nullptr},
        {"neither", true, {311}, false, false, nullptr, nullptr},
        {"a brutal one", true, {205, 509}, true, false, "Staff/Staff_modals/brutdna_found", "Brandt"},
        {"then a protective one",
         true,
         {509, 101},
         true,
         true,
         "Staff/Staff_modals/protdna_found",
         "Ferreira"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TacticsField::brutTestMode = c.brutTestMode;
        Alerts::forcedAlerts.clear();
        auto* modal = Pop(Json::array({Dna("dna_pack", c.ids)}));
        world.Advance(1);
        Click(modal->revealBtn);
        world.Advance(8);
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_BRUT_DNA_GOTTEN), c.brutal);
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_PROT_DNA_GOTTEN), c.protective);
        EXPECT_EQ(Alerts::ForcedAlertExist(Alerts::AlertType::BUILD_CHAMBER), c.message != nullptr)
            << "a hint points at the build chamber's menu item";
        auto* feedback = FeedbackModal::Instance();
        EXPECT_EQ(feedback && feedback->ModalIsVisible(), c.message != nullptr);
        if (feedback && c.message) {
            EXPECT_EQ(feedback->labelStaffText->GetText(),
                      Replace(Tr(c.message), "[player_lastname]", c.lastName))
                << "the message shows, not only its flag";
        }
        modals->ForceHide();
        world.Advance(1);
        // The message is hidden separately from the reward modal, since one left open would pass
        // for the next case's.
        if (auto* feedback = FeedbackModal::Instance())
            feedback->Hide();
        world.Advance(1);
    }
}

// The modal closed before the hint's message: the flag is spent, so the alert must still be there.
TEST_F(CanisterRewardsTest, AHintClosedBeforeItsMessageStillLeavesTheBuildChamberAlert) {
    Alerts::forcedAlerts.clear();
    auto* modal = Pop(Json::array({Dna("dna", {205})}));
    world.Advance(1);
    Click(modal->revealBtn);
    // Long enough for the flag to be written, too short for the message.
    world.Advance(0.2);
    ASSERT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_BRUT_DNA_GOTTEN));
    modals->ForceHide();
    world.Advance(3);
    EXPECT_TRUE(Alerts::ForcedAlertExist(Alerts::AlertType::BUILD_CHAMBER));
}

// The burst starts with the settling turns, and the card follows them; the removed pack's particles
// leave at their stop speeds.
TEST_F(CanisterRewardsTest, TheRevealGrowsWithTheSettlingTurnsAndRemovedParticlesSpeedAway) {
    // Rarities 2 and 4, so neither canister opens at once and there is a build-up to watch.
    auto* modal = Pop(Json::array({Dna("dna_pack", {205, 311})}));
    world.Advance(1);
    Click(modal->revealBtn);
    auto canisters = modal->Canisters();
    ASSERT_EQ(canisters.size(), 2u);
    auto* canister = canisters[0];
    ASSERT_NE(canister->animatorComponent, nullptr);
    bool revealedBeforeCard = false, grewBeforeCard = false;
    // Up to 300 frames of 1/30 s, 10 s in total. The loop ends once the card is out, so both flags
    // can be set just by frames before it.
    for (int i = 0; i < 300 && !canister->hasBeenRevealed; ++i) {
        if (canister->animatorComponent->IsInState(0, "DNACanisterReveal"))
            revealedBeforeCard = true;
        if (canister->canisterObj->GetTransform().LocalScale().x > 1.01f)
            grewBeforeCard = true;
        world.Advance(1.0f / 30);
    }
    ASSERT_TRUE(canister->hasBeenRevealed);
    EXPECT_TRUE(revealedBeforeCard);
    EXPECT_TRUE(grewBeforeCard);
    world.Advance(8);
    ASSERT_TRUE(Shown(modal->nextPackBtn) || ContinueTakesTaps(modal));
    if (Shown(modal->nextPackBtn))
        Click(modal->nextPackBtn);
    else
        Click(modal->continueBtn);
    // Read straight after the tap, before time moves on, through the pointers taken from the old
    // pack earlier. The two charge systems share one stop speed, the two spark systems another.
    for (auto* opener : canisters) {
        EXPECT_EQ(opener->particleChargeSpark->System().simulationSpeed, CanisterOpener::CHARGE_STOP_SPEED);
        EXPECT_EQ(opener->particleChargeCrosses->System().simulationSpeed, CanisterOpener::CHARGE_STOP_SPEED);
        EXPECT_EQ(opener->particleSpark->System().simulationSpeed, CanisterOpener::SPARK_STOP_SPEED);
        EXPECT_EQ(opener->particleCrosses->System().simulationSpeed, CanisterOpener::SPARK_STOP_SPEED);
        EXPECT_FALSE(opener->particleSpark->System().IsEmitting());
    }
}

TEST_F(CanisterRewardsTest, ThreeDnaFromAChestSlideOutOfTheChestAndTilt) {
    auto* modal = Pop(Json::array({Dna("dna_pack", {101, 205, 311})}), 1, Rarity::EPIC);
    ASSERT_NE(modal, nullptr);
    world.Advance(1.2);
    ASSERT_EQ(modal->Chests().size(), 1u);
    Click(modal->Chests()[0]->collider.Get());
    // Stepped frame by frame to catch the moment the third canister exists, because the spacing is
    // checked at its start value. After 600 frames the assertion below reports a chest that did
    // not deliver.
    for (int frame = 0; frame < 600 && modal->Canisters().size() < 3; ++frame)
        world.Step();
    ASSERT_EQ(modal->Canisters().size(), 3u);
    EXPECT_EQ(modal->headerLabel->GetText(),
              "3 " + Extensions::AllCapsWordCorrector(LocalizeHelper::Get("Players/DNA Strands")));
    // Negative spacing stacks the canisters on each other; it grows towards 0 as they slide apart,
    // and the check at the end allows a difference of 1.
    EXPECT_EQ(modal->canisterLayoutGroup->Spacing(), -1100);
    world.Advance(0.3);
    const auto canisters = modal->Canisters();
    EXPECT_GT(canisters[0]->GetSceneObject().GetTransform().LocalEulerAngles().z, 5);
    EXPECT_EQ(canisters[1]->GetSceneObject().GetTransform().LocalEulerAngles().z, 0);
    EXPECT_LT(canisters[2]->GetSceneObject().GetTransform().LocalEulerAngles().z, -5);
    world.Advance(2);
    EXPECT_NEAR(modal->canisterLayoutGroup->Spacing(), 0, 1);
}

TEST_F(CanisterRewardsTest, TheTutorialsFirstDrawAndTheInvestorTaskBringTheirStaffMessages) {
    RegisterTutorialArrowTemplate();
    struct Case {
        const char* name;
        bool tutorial, investor;
        std::string firstMessage, overviewMessage;
    };
    // The message takes the last name of 311, with rarity 4 the highest of the three. This text
    // goes through the word corrector, the investor's does not.
    const std::string draw = Extensions::AllCapsWordCorrector(
        Replace(Tr("Staff/Staff_modals/first_dnadraw"), "[dna_lastname]", "Holm"));
    const Case cases[] = {
        {"the tutorial's first draw", true, false, draw, ""},
        {"the investor task", false, true, "", Tr("Staff/Staff_modals/post_investorreveal")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialManager::TutorialInProgress = c.tutorial;
        auto* modal = Pop(Json::array({Dna("dna_pack", {101, 205, 311})}));
        // Called after the modal opens and before the reveal; the message then waits for the
        // overview.
        if (c.investor)
            modal->PrepareStaffModalPopAfterInvestorFlow(false);
        auto* feedback = FeedbackModal::Instance();
        world.Advance(1);
        Click(modal->revealBtn);
        world.Advance(6);
        EXPECT_EQ(feedback->ModalIsVisible(), c.tutorial);
        if (c.tutorial) {
            EXPECT_EQ(feedback->labelStaffText->GetText(), c.firstMessage);
            feedback->Hide();
            world.Advance(1);
            EXPECT_TRUE(modal->showTutorialArrow) << "the arrow points at the continue button";
        }
        ASSERT_TRUE(ContinueTakesTaps(modal));
        Click(modal->continueBtn);
        world.Advance(0.5);
        EXPECT_EQ(modal->currentState, Reward_Modal::CurrentOjectType::DNA_OVERVIEW);
        EXPECT_EQ(ContinueTakesTaps(modal), !c.investor) << "the investor's continue waits 2 s";
        // 0.5 s + 2 s lie past the investor's wait, so the button must take taps in both cases by
        // now.
        world.Advance(2);
        EXPECT_TRUE(ContinueTakesTaps(modal));
        if (c.investor) {
            EXPECT_TRUE(feedback->ModalIsVisible());
            EXPECT_EQ(feedback->labelStaffText->GetText(), c.overviewMessage);
            feedback->Hide();
        }
        // A static flag, taken back before the modal closes so that neither the closing nor the
        // next case runs as a tutorial.
        TutorialManager::TutorialInProgress = false;
        Click(modal->continueBtn);
        world.Advance(2);
        EXPECT_EQ(Modal(), nullptr);
    }
}

TEST_F(CanisterRewardsTest, SkipJumpsFromAPackToTheOverviewOfAllItsDna) {
    auto* modal = Pop(Json::array({Dna("dna_pack", {101, 205, 311, 412, 501, 502, 503})}));
    world.Advance(1);
    ASSERT_TRUE(Shown(modal->revealBtn));
    // What the skip button does.
    modal->SkipAction();
    world.Advance(2);
    EXPECT_EQ(modal->currentState, Reward_Modal::CurrentOjectType::DNA_OVERVIEW);
    EXPECT_TRUE(modal->canisterOverviewObj->ActiveSelf());
    // The counters cover all seven DNA, although the first pack holds five and its reveal button
    // was never tapped.
    EXPECT_EQ(Overview(*modal).substr(0, 22), "overview 1 1 1 2 1 0 1");
    world.Advance(2);
    EXPECT_TRUE(modal->Canisters().empty() || !modal->Canisters()[0]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Shown(modal->revealBtn));
}

TEST_F(CanisterRewardsTest, ADnaOfNoKnownRarityGetsNoCanisterAndThePackGoesOn) {
    world.ExpectLog("has no canister for rarity 9", platform::LogLevel::Warning);
    auto odd = std::make_shared<DNAInfo>();
    odd->ID = 999;
    odd->Rarity = static_cast<RarityConfig::Rarity>(9);
    DNAList main = Resolve({205});
    main.push_back(odd);
    auto* modal = OpenEmpty();
    modal->Setup(main);
    world.Advance(1);
    // One canister for two DNA: the second is passed over with the expected warning, and the pack
    // still reaches its continue button.
    EXPECT_EQ(modal->Canisters().size(), 1u);
    Click(modal->revealBtn);
    world.Advance(8);
    EXPECT_TRUE(ContinueTakesTaps(modal));
    // Counted from 0, so index 1 is rarity 2, that of 205.
    EXPECT_EQ(modal->canisterCounterOverviewAmount[1], 1);
}

TEST(CanisterOpenerTest, SoundTablesShakeRoundsAndTheShaderCheck) {
    // This table and the next both give nothing at 7, but 0 differs: it has no build-up time, yet
    // it has a reveal sound, the same as 1.
    const std::pair<int, std::optional<float>> buildUp[] = {
        {0, std::nullopt}, {1, 1.64f}, {4, 3.9f}, {6, 5.59f}, {7, std::nullopt}};
    for (const auto& [value, seconds] : buildUp)
        EXPECT_EQ(CanisterOpener::BuildUpSeconds(value), seconds) << value;
    const std::pair<int, AudioContainerSound SoundConfig::*> reveal[] = {
        {-1, nullptr},
        {0, &SoundConfig::rewardsCanisterReveal1},
        {1, &SoundConfig::rewardsCanisterReveal1},
        {2, &SoundConfig::rewardsCanisterReveal2},
        {3, &SoundConfig::rewardsCanisterReveal3},
        {6, &SoundConfig::rewardsCanisterReveal4},
        {7, nullptr}};
    for (const auto& [value, slot] : reveal)
        EXPECT_EQ(CanisterOpener::RevealSlot(value), slot) << value;
    // Rounds come in whole numbers, and 0.05 s more is enough here for one further round.
    EXPECT_EQ(CanisterOpener::ShakeRounds(1.2f), 8);
    EXPECT_EQ(CanisterOpener::ShakeRounds(1.25f), 9);

    testing_support::TestWorld world;
    // The second number is how many materials are left. The internal error shader in second place
    // is dropped, two ordinary ones stay, and a third one named ERROR stays too.
    const std::pair<std::vector<const char*>, std::size_t> shaders[] = {
        {{"Lit", "Hidden/InternalErrorShader"}, 1},
        {{"Lit", "Lit"}, 2},
        {{"Lit", "Lit", "ERROR"}, 3},
    };
    for (const auto& [names, kept] : shaders) {
        auto* object = platform::SceneObject::Create("mesh");
        auto* renderer = object->AddComponent<platform::MeshRenderer>();
        std::vector<platform::MaterialPtr> materials;
        for (const char* name : names)
            materials.push_back(platform::Material::Create(name));
        renderer->SetSharedMaterials(materials);
        CanisterShaderCheck::Check(*renderer);
        EXPECT_EQ(renderer->SharedMaterials().size(), kept) << names[1];
        object->Destroy();
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
