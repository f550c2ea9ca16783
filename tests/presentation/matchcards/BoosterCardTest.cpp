/*
 * Drives a booster card on a match page through its whole life: setting it, tapping it, activating
 * it and showing it in its slot. The club, the build kind and the match's running type are chosen
 * before the card is set, because together they decide its button text and whether it can be
 * played. Taps and activations are read back through OnBoosterClick, which passes false for a tap
 * on the card and true for an activation. The flight to the slot is checked on the fake clock, up
 * to the moment the match bar takes over and the match continues.
 */
#include "presentation/matchcards/BoosterCard.h"
#include "tests/match/MatchTestSupport.h"
#include "tests/presentation/matchcards/MatchCardFacesSupport.h"

#include "core/Config.h"
#include "match/controller/MatchController.h"
#include "match/page/MatchBar.h"
#include "match/page/Match_Slide.h"
#include "model/MatchClub.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_matchcards {
namespace {

using testing_overlays::Click;
using RunType = MatchControllerData::MatchRunningType;

// The card starts out for an ordinary club in a release build; a test that needs another calls
// UseClub before setting the card. Most tests also call Prepare first, to give the controller a
// match of the wanted type.
class BoosterCardTest : public testing_overlays::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        WidgetTemplates::RegisterAll();
        UseClub(5001, false);
        page = SceneObject::Create("MatchPage", root);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<MatchController>();
        centre = &platform::RectTransform::Create("Centre", page)->GetSceneObject();
        slot = &platform::RectTransform::Create("Slot", page)->GetSceneObject();
        // Away from the centre in both directions, so a card that stayed in the middle could not
        // pass for one that reached its slot.
        slot->GetTransform().SetLocalPosition({-300, 800, 0});
        booster = BoosterCard::Build(page, "Booster");
        world.Step();
    }
    // The settings are shared by the whole process. Without the reset, a debug build chosen by one
    // test would carry over into the next.
    void TearDown() override {
        Config::LoadSettings({});
        OverlayScene::TearDown();
    }

    // Loads fresh settings in which just the debug flag is chosen, and replaces the current club
    // by a bare one with the given id.
    static void UseClub(std::int64_t id, bool debugBuild) {
        ConfigOverrides overrides;
        overrides.debug = debugBuild;
        Config::LoadSettings(overrides);
        auto club = std::make_shared<Club>();
        club->ID = id;
        DataManager::Instance().SetClub(club);
    }

    void Prepare(RunType type) {
        match_test::Prepare(*controller, type, {{"half1", match_test::Period(1, 45)}});
    }

    // The step after SetCard gives the widgets a frame to take up the new card before a test reads
    // them.
    void Set(MatchCardType type) {
        booster->SetCard(Card(type, 3, 75, 70, 250), centre, slot, MatchBarTeam::HOME, controller);
        world.Step();
    }
    // Gives an empty text when the button has no placed prefab, so a test fails on the comparison
    // and does not crash.
    std::string ButtonText() const {
        auto* placed = booster->activateButton->PlacedPrefab();
        return placed ? placed->buttonLabel->GetText() : "";
    }
    float Y() const { return booster->GetSceneObject().GetTransform().LocalPosition().y; }

    SceneObject* page = nullptr;
    SceneObject* centre = nullptr;
    SceneObject* slot = nullptr;
    MatchController* controller = nullptr;
    BoosterCard* booster = nullptr;
};

TEST_F(BoosterCardTest, StartsHidden) {
    EXPECT_FLOAT_EQ(booster->canvasGroup->Alpha(), 0);
}

TEST_F(BoosterCardTest, OutsideTheTutorialAndTheDebugClubOnlyTheCrosshairIsActivatable) {
    struct Case {
        std::int64_t club;
        bool debugBuild;
        MatchCardType type;
        const char* button;
        bool used;
    };
    // Unlocking the other cards takes both the debug club's id and a debug build. A locked card
    // reads "Coming soon" and is marked as used; NONE reads "Undiscovered" and is not.
    const Case cases[] = {
        {5001, false, MatchCardType::CROSSHAIR, "Activate", false},
        {5001, false, MatchCardType::INFERNO, "Coming soon", true},
        {5001, true, MatchCardType::BLITZ_ATTACK, "Coming soon", true},
        // The debug club's id unlocks nothing in a release build.
        {Config::HALVIKS_CLUB_ID, false, MatchCardType::INFERNO, "Coming soon", true},
        {Config::HALVIKS_CLUB_ID, true, MatchCardType::INFERNO, "Activate", false},
        {Config::HALVIKS_CLUB_ID, true, MatchCardType::NONE, "Undiscovered", false},
    };
    Prepare(RunType::LIVEMATCH);
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.club) + (k.debugBuild ? " debug " : " release ") +
                     std::to_string(static_cast<int>(k.type)));
        // Before Set, since the card is judged by the club and build in force when it is set. The
        // same booster goes through all the cases, so each must overwrite the last one's label and
        // mark.
        UseClub(k.club, k.debugBuild);
        Set(k.type);
        EXPECT_EQ(ButtonText(), k.button);
        EXPECT_EQ(booster->thisCard->UsedInMatch, k.used);
    }
}

// The click is answered by the staff message alone: it does not reach OnBoosterClick, and the
// button stays, whereas a real activation hides it.
TEST_F(BoosterCardTest, ALockedCardAnswersWithAStaffMessage) {
    Prepare(RunType::LIVEMATCH);
    Set(MatchCardType::INFERNO);
    int clicks = 0;
    booster->OnBoosterClick = [&](auto, bool) { ++clicks; };
    Click(booster->activateButton);
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_EQ(feedback->buttonStaffConfirm->buttonLabel->GetText(), "Okay");
    EXPECT_EQ(clicks, 0);
    world.Advance(3);
    EXPECT_TRUE(booster->activateButton->GetSceneObject().ActiveSelf());
}

// The card is dimmed and its amount is 0, yet the button still offers to activate it. The
// tutorial's own card, the crosshair, has an amount of 1.
TEST_F(BoosterCardTest, InTheTutorialMatchAnotherCardShowsUndiscoveredYetPlays) {
    Prepare(RunType::TUTORIALMATCH);
    Set(MatchCardType::INFERNO);
    EXPECT_EQ(booster->thisCard->Amount, 0);
    EXPECT_FLOAT_EQ(booster->matchCard2D->fadeGroup->Alpha(), MatchCard2D::UNDISCOVERED_ALPHA);
    EXPECT_EQ(ButtonText(), "Activate");
    Set(MatchCardType::CROSSHAIR);
    EXPECT_EQ(booster->thisCard->Amount, 1);
}

TEST_F(BoosterCardTest, TwoTapsRaiseAndLowerTheCard) {
    Prepare(RunType::LIVEMATCH);
    Set(MatchCardType::CROSSHAIR);
    std::vector<bool> events;
    booster->OnBoosterClick = [&](auto, bool activate) { events.push_back(activate); };
    Click(booster->boosterClick);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(Y(), BoosterCard::RAISED_Y);
    EXPECT_TRUE(booster->boosterSelected);
    Click(booster->boosterClick);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(Y(), BoosterCard::LOWERED_Y);
    // Both taps report false, the raising one too: the flag tells whether the card was activated,
    // not whether it is selected.
    EXPECT_EQ(events, (std::vector<bool>{false, false}));
    // Disabled taps and locked match buttons do nothing.
    booster->boostersDisabled = true;
    Click(booster->boosterClick);
    booster->boostersDisabled = false;
    controller->SetMatchButtonsLocked(true);
    world.Advance(0.2);
    Click(booster->boosterClick);
    // As long as the earlier moves took, so a card that had wrongly started to rise would be seen.
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(Y(), BoosterCard::LOWERED_Y);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(BoosterCardTest, ActivatingFliesTheCardToItsSlotWhereTheMatchBarShowsIt) {
    Prepare(RunType::TUTORIALMATCH);
    auto* slide = Match_Slide::Build(page);
    controller->_matchSlide = slide->WeakThis<Slide>();
    if (!slide->matchbar)
        slide->matchbar = MatchBar::Build(page);
    world.Step();
    // The bar is built and set up before the click, because it takes over the card's display when
    // the flight ends.
    slide->matchbar->SetMatchBar(controller);
    world.Step();
    // Set by hand because the burst is chosen from this field, and SetCard alone leaves no burst
    // to play.
    booster->cardType = MatchCardType::CROSSHAIR;
    Set(MatchCardType::CROSSHAIR);
    int continued = 0;
    controller->OnContinue.Add([&] { ++continued; });
    std::vector<bool> events;
    booster->OnBoosterClick = [&](auto, bool activate) { events.push_back(activate); };
    Click(booster->activateButton);
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_FALSE(booster->activateButton->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(booster->boosterClick->GetSceneObject().ActiveSelf());
    // Recorded at the click, not when the card lands.
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_BOOSTER_USED));
    world.Advance(0.3);
    EXPECT_TRUE(booster->attSysm->IsPlaying());
    // 0.3 + 2.3 = 2.6 s: the card is still on its way, and the match must not go on yet.
    world.Advance(2.3);
    EXPECT_TRUE(booster->GetSceneObject().ActiveSelf());
    EXPECT_EQ(continued, 0);
    // At 3.0 s the card has landed. It hides itself, the small burst plays in the slot, the match
    // continues once and the bar shows the home side's card.
    world.Advance(0.4);
    EXPECT_FALSE(booster->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(booster->miniAttSysm->IsPlaying());
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(slide->matchbar->matchCardHolderHome->ActiveSelf());
}

// Same steps as an activation, but cardType is left alone. After 3 s the card has landed, so
// neither the large nor the small bursts can still be due.
TEST_F(BoosterCardTest, WithoutACardTypeNoBurstPlays) {
    Prepare(RunType::LIVEMATCH);
    Set(MatchCardType::CROSSHAIR);
    Click(booster->activateButton);
    world.Advance(3);
    for (auto* burst : {booster->defSysm, booster->midSysm, booster->attSysm, booster->miniDdefSysm,
                        booster->miniMidSysm, booster->miniAttSysm})
        EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(BoosterCardTest, AnActiveCardTakesItsClubsRarityAndShowsInTheSlot) {
    Prepare(RunType::LIVEMATCH);
    // The club holds the card as an epic one, and that rarity must reach the drawn card, since the
    // call itself names only the type.
    controller->HomeClub()->availableMatchCards = {Card(MatchCardType::INFERNO, 5, 1)};
    booster->SetActiveCard(MatchCardType::INFERNO, slot, true, controller, true, false);
    world.Step();
    EXPECT_EQ(booster->matchCard2D->thisCard->Rarity, RarityConfig::Rarity::EPIC);
    EXPECT_FLOAT_EQ(booster->canvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(booster->GetSceneObject().GetTransform().LocalScale().x, BoosterCard::SLOT_SCALE);

    // The tutorial's own card, and a turn on the way to the slot.
    booster->SetActiveCard(MatchCardType::INFERNO, slot, false, controller, true, true);
    // The inferno was asked for, but in the tutorial the crosshair is shown, with a rarity of its
    // own and not one looked up in the club.
    EXPECT_EQ(booster->matchCard2D->thisCard->Type, MatchCardType::CROSSHAIR);
    EXPECT_EQ(booster->matchCard2D->thisCard->Rarity, RarityConfig::Rarity::UNCOMMON);
    // The flight is over by now, and the card stands on the slot in world space.
    world.Advance(1.7);
    EXPECT_NEAR(booster->GetSceneObject().GetTransform().Position().x, slot->GetTransform().Position().x,
                1e-3);

    // A club without the card: logged, shown as common.
    booster->SetActiveCard(MatchCardType::ION_CANNON, slot, true, controller, false, false);
    EXPECT_EQ(booster->matchCard2D->thisCard->Rarity, RarityConfig::Rarity::COMMON);
    // A card the club does not hold is no hard failure: it is drawn as common and leaves a warning
    // that gives the type as its number.
    EXPECT_TRUE(world.Logged("holds no card of type 13", platform::LogLevel::Warning));
}

} // namespace
} // namespace Quorvela::testing_matchcards
