/*
 * Checks the modal that picks a saved or built-in formation and a line-up for the tactics pitch.
 * Open passes in formations and line-ups the way SetContent expects them, with the current ones
 * last, and the tests then press cards and slots and call ApplyTactics. Saved slots live in the
 * platform settings as comma-separated text, so the tests compare both the widgets and the stored
 * keys. The tutorial test follows the forced order of card, best players and apply, and the last
 * test renders the modal to an image and looks for the dot colours.
 */
#include "tests/ui/effects/ArrowAim.h"
#include "tests/ui/modals/OverlayScene.h"

#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "tactics/TacticsPresetSelect_Modal.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/WidgetTemplates.h"

#include "tests/support/ScreenPixels.h"

#include "platform/engine/Settings.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

using P = MatchPlayer::FieldPositions;
using Formation = std::vector<P>;
using LineUp = std::vector<std::int64_t>;

const Formation k442 = {P::GK, P::DL, P::DCL, P::DCR, P::DR, P::ML, P::MCL, P::MCR, P::MR, P::FCL, P::FCR};
// By line, without the keeper: four in defence, one DMCL, two in midfield, OML and OMR, and one
// FC, which is where 4-1-2-2-1 comes from.
const Formation k41221 = {P::GK,  P::DL,  P::DCL, P::DCR, P::DR, P::DMCL,
                          P::MCL, P::MCR, P::OML, P::OMR, P::FC};

// Makes consecutive ids from 910001, so Ids(16) ends at 910016. Sixteen is the one length that the
// modal accepts for a line-up.
LineUp Ids(int count) {
    LineUp ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(910001 + i);
    return ids;
}

TEST(TacticsPresetFormationTest, TheNameCountsTheLinesFromDefenceToAttack) {
    struct Case {
        Formation positions;
        const char* name;
    };
    // The keeper is never counted and an empty line is skipped, so 4-4-2 shows no zeros. The dash
    // belongs to the lines before attack: four defenders, five midfielders, one OMCL and no
    // forward give "4-5-1-", dash included. A keeper alone gives an empty name.
    const Case cases[] = {
        {k442, "4-4-2"},
        {k41221, "4-1-2-2-1"},
        {{P::GK, P::DCL, P::DC, P::DCR, P::DML, P::DMR, P::MCL, P::MCR, P::OMCL, P::FCL, P::FCR},
         "3-2-2-1-2"},
        {{P::GK, P::DL, P::DCL, P::DCR, P::DR, P::ML, P::MCL, P::MC, P::MCR, P::MR, P::OMCL}, "4-5-1-"},
        {{P::GK}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TacticsPresetFormation::FormationName(c.positions), c.name);
}

class TacticsPresetSelectModalTest : public OverlayScene {
protected:
    // The tutorial arrow has a template of its own and is registered with the modal's, since the
    // tutorial test needs both.
    void SetUp() override {
        OverlayScene::SetUp();
        WidgetTemplates::RegisterAll();
        RegisterTutorialArrowTemplate();
        TacticsPresetSelect_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::TACTICS_PRESET_SELECT, TacticsPresetSelect_Modal::LOAD_PATH});
        // Settings outlast a single modal, so a slot saved by one test would be found by the next.
        // Clearing all six keys makes each test start with empty slots.
        for (const char* key : {"playerSavedLineup1", "playerSavedLineup2", "playerSavedLineup3",
                                "playerSavedFormation1", "playerSavedFormation2", "playerSavedFormation3"})
            platform::Settings::DeleteKey(key);
    }

    // The modal as the pitch opens it: the built-in formations, the saved slots, the current ones.
    TacticsPresetSelect_Modal* Open(Formation current = k442, LineUp currentLineUp = Ids(16),
                                    std::vector<Formation> saved = {{}, {}, {}},
                                    std::vector<LineUp> savedLineUps = {{}, {}, {}}) {
        auto* modal =
            dynamic_cast<TacticsPresetSelect_Modal*>(modals->SetModal(ModalType::TACTICS_PRESET_SELECT));
        if (!modal)
            return nullptr;
        // Indices 0 to 3 are the built-in cards, 4 to 6 the three saved ones, and the current
        // formation is at the end. The tests address the cards by these indices, so another
        // built-in formation would shift them all.
        std::vector<Formation> formations = {k442, k41221, k442, k442};
        formations.insert(formations.end(), saved.begin(), saved.end());
        formations.push_back(current);
        // The parameter is a copy, so adding the current line-up after the three saved ones leaves
        // the caller's list as it was.
        savedLineUps.push_back(currentLineUp);
        modal->SetContent(formations, savedLineUps, 20);
        modals->Show();
        world.Advance(1);
        return modal;
    }

    // Returns false, not a crash, when the placer has put no button in place yet.
    static bool Blue(PPMainButton* placer) {
        auto* button = placer->PlacedPrefab();
        return button && button->holderDefault->GetColor() == MainButtonDefinitions::colorBlue;
    }
    static bool Shown(platform::Component* component) { return component->GetSceneObject().ActiveSelf(); }
    std::string Error(TacticsPresetSelect_Modal* modal) const { return modal->labelError->GetText(); }
};

TEST_F(TacticsPresetSelectModalTest, EachLineUpSlotCanBeSavedOnceTheSlotBeforeItIs) {
    auto* modal = Open();
    ASSERT_NE(modal, nullptr);
    // Save buttons unlock in sequence, so with nothing saved only the first can be pressed.
    auto usable = [&](int n) {
        return modal->saveLineUpButtons[static_cast<std::size_t>(n)]->IsInteractable();
    };
    EXPECT_TRUE(usable(0));
    EXPECT_FALSE(usable(1));
    EXPECT_FALSE(usable(2));
    EXPECT_EQ(modal->saveLineUpButtons[1]->buttonLabel->GetText(),
              TacticsPresetSelect_Modal::GetSaveLineUpString(false));

    Click(modal->saveLineUpButtons[0]);
    std::string stored;
    // The stored text has a comma after every id, the last one included.
    for (auto id : Ids(16))
        stored += std::to_string(id) + ",";
    EXPECT_EQ(platform::Settings::GetString("playerSavedLineup1"), stored);
    EXPECT_TRUE(Shown(modal->choseLineUpButtons[0]));
    EXPECT_TRUE(Blue(modal->choseLineUpButtons[0])) << "the saved slot is picked at once";
    EXPECT_FALSE(Shown(modal->saveLineUpButtons[0]));
    EXPECT_TRUE(usable(1));

    // Deleting undoes each effect of the save: the key goes, the pick that pointed at this slot is
    // reset, the save button returns, and the next slot is locked again.
    Click(modal->deleteLineUpButtons[0]);
    EXPECT_FALSE(platform::Settings::HasKey("playerSavedLineup1"));
    EXPECT_EQ(modal->currentLineUpChosen, TacticsPresetSelect_Modal::NO_LINEUP);
    EXPECT_TRUE(Shown(modal->saveLineUpButtons[0]));
    EXPECT_FALSE(usable(1));
}

TEST_F(TacticsPresetSelectModalTest, ALineUpOfOtherThanSixteenIsNotSaved) {
    auto* modal = Open(k442, Ids(15));
    // Called directly, so the length check inside SaveLineUp is tested whatever state the button
    // is in. The error text takes the place of the separator line until the next pick.
    modal->SaveLineUp(0);
    EXPECT_FALSE(platform::Settings::HasKey("playerSavedLineup1"));
    EXPECT_EQ(Error(modal), LocalizeHelper::Get("Matches/Preset/errortxt_lineupsave"));
    EXPECT_FALSE(modal->seperatorLine->ActiveSelf());
    modal->ChoseLineUp(TacticsPresetSelect_Modal::BEST_AVAILABLE);
    EXPECT_EQ(Error(modal), "") << "the next pick clears it";
    EXPECT_TRUE(modal->seperatorLine->ActiveSelf());
}

TEST_F(TacticsPresetSelectModalTest, ApplyNeedsSixteenIdsAndWithALineUpPickedElevenPositions) {
    struct Case {
        const char* what;
        Formation current;
        LineUp currentLineUp;
        int card;   // -1: none
        int lineUp; // picked line-up
        bool closes;
        bool lineUpChanged;
    };
    // Best available needs no ids, which is why three are enough there, but it does need eleven
    // positions. In the last case card 1 brings the eleven positions and slot 1 the sixteen ids,
    // so the short current formation and the four current ids no longer matter.
    const Case cases[] = {
        {"nothing picked, 16 ids", k442, Ids(16), -1, -1, true, false},
        {"nothing picked, 15 ids", k442, Ids(15), -1, -1, false, false},
        {"best available with 11 positions and few ids", k442, Ids(3), -1, 3, true, true},
        {"best available with a short current formation", {P::GK, P::DC}, Ids(16), -1, 3, false, true},
        {"a card and the saved slot 1", {P::GK}, Ids(4), 1, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* modal = Open(c.current, c.currentLineUp, {{}, {}, {}}, {Ids(16), {}, {}});
        ASSERT_NE(modal, nullptr);
        if (c.card >= 0)
            modal->formationsArray[static_cast<std::size_t>(c.card)]->ClickAction();
        if (c.lineUp >= 0)
            modal->ChoseLineUp(c.lineUp);
        modal->ApplyTactics();
        world.Advance(1);
        EXPECT_EQ(!modals->ModalIsVisible(), c.closes);
        // When the modal stays open, its error and its change flag can be read. It is then hidden
        // by hand so that the next case can open a new one.
        if (!c.closes) {
            EXPECT_EQ(Error(modal), LocalizeHelper::Get("Matches/Preset/errortxt_applyerror"));
            EXPECT_EQ(modal->lineUpHasChanged, c.lineUpChanged);
            modals->ForceHide();
            world.Advance(1);
        }
    }
}

TEST_F(TacticsPresetSelectModalTest, TheResultOfAnApplyCarriesThePickedCardAndSlot) {
    // The current formation and line-up are both too short to apply, so the results can come only
    // from card 1 and the second slot.
    auto* modal = Open({P::GK}, Ids(4), {{}, {}, {}}, {{}, Ids(16), {}});
    modal->formationsArray[1]->ClickAction();
    modal->ChoseLineUp(1);
    TacticsPresetSelect_Modal* kept = modal;
    bool read = false;
    modals->OnHide = [&] { read = true; };
    kept->ApplyTactics();
    // The results are read straight after ApplyTactics, before time moves on and the hide callback
    // has been awaited. The opener reads them from the modal in the same way.
    EXPECT_EQ(kept->savedFormation, k41221);
    EXPECT_EQ(kept->savedLineup, Ids(16));
    EXPECT_TRUE(kept->formationHasChanged);
    EXPECT_TRUE(kept->lineUpHasChanged);
    EXPECT_FALSE(kept->useBestLineUp);
    EXPECT_EQ(kept->tacticsChosenFormation, 1);
    EXPECT_EQ(platform::Settings::GetInt("lastUsedFormaion"), 1);
    world.Advance(1);
    EXPECT_TRUE(read);
}

TEST_F(TacticsPresetSelectModalTest, SavedCardsShowTheirDeleteMarkAndGoBackToEmpty) {
    auto* modal = Open(k442, Ids(16), {{}, {}, {}});
    // Card 4 is the first saved card, after the four built-in ones, and is stored under the key
    // that ends in 1.
    auto* card4 = modal->formationsArray[4];
    auto* card0 = modal->formationsArray[0];
    EXPECT_EQ(card4->formationNameLabel->GetText(), LocalizeHelper::Get("Matches/Empty slot"));
    EXPECT_EQ(card4->formationBackground->GetColor(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    card0->ClickAction();
    EXPECT_TRUE(card0->formationSelected);
    EXPECT_FALSE(card0->formationDeleteObj->ActiveSelf()) << "built-in cards are never deleted";
    EXPECT_EQ(card0->formationNameLabel->GetText(), "4-4-2");

    // A tap on an empty saved card stores the current formation there and selects the card at the
    // same time. As with line-ups, each position is followed by a comma.
    card4->ClickAction();
    EXPECT_EQ(platform::Settings::GetString("playerSavedFormation1"),
              "GK,DL,DCL,DCR,DR,ML,MCL,MCR,MR,FCL,FCR,");
    EXPECT_TRUE(card4->formationSelected);
    EXPECT_FALSE(card0->formationSelected) << "one card at a time";
    EXPECT_TRUE(card4->formationDeleteObj->ActiveSelf());
    card4->ClickAction();
    EXPECT_TRUE(card4->formationSelected) << "a tap never deselects";

    // Deleting the selected card must clear its key and its selection, restore the empty label and
    // hide the player dots.
    card4->ClickDelete();
    EXPECT_FALSE(platform::Settings::HasKey("playerSavedFormation1"));
    EXPECT_FALSE(card4->formationSelected);
    EXPECT_EQ(card4->formationNameLabel->GetText(), LocalizeHelper::Get("Matches/Empty slot"));
    EXPECT_FALSE(card4->formationPlayerObj->ActiveSelf());
}

TEST_F(TacticsPresetSelectModalTest, AFormationOfOtherThanElevenIsNotSavedIntoACard) {
    auto* modal = Open({P::GK, P::DC});
    // Card 5 is stored under the key that ends in 2. With two positions instead of eleven, the tap
    // shows an error and writes nothing.
    modal->formationsArray[5]->ClickAction();
    EXPECT_FALSE(platform::Settings::HasKey("playerSavedFormation2"));
    EXPECT_EQ(Error(modal), LocalizeHelper::Get("Matches/Preset/errortxt_formationsave"));
    EXPECT_FALSE(modal->formationsArray[5]->formationSaved);
}

TEST_F(TacticsPresetSelectModalTest, TheTutorialPointsAtTheCardOfTheSecondInterviewAnswer) {
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP;
    // The second letter decides: b leads to card 2 and a to card 1. "aab" and "bab" differ in the
    // first letter alone and must point at the same card.
    for (const auto& [answers, target] : {std::pair{"aba", 2}, std::pair{"aab", 1}, std::pair{"bab", 1}}) {
        SCOPED_TRACE(answers);
        DataManager::Instance().SetInterviewAnswers(answers);
        auto* modal = Open();
        // Every card but the target is locked, and apply is locked as well, so the player cannot
        // leave the path the tutorial sets.
        for (auto* card : modal->formationsArray)
            EXPECT_EQ(card->formationButton->IsInteractable(), card->formationIndex == target)
                << card->formationIndex;
        EXPECT_FALSE(modal->applyTacticsButton->PlacedPrefab()->IsInteractable());
        auto* card = modal->formationsArray[static_cast<std::size_t>(target)];
        // The arrow is checked after a step, here and after the card and the line-up pick below,
        // to give it a frame in which to move to its new target.
        world.Step();
        EXPECT_TRUE(testing_effects::AimsAt(modal->tutorialArrow.Get(), &card->GetSceneObject()));
        card->ClickAction();
        // Each action unlocks the next: the card frees the best players button, and that pick
        // frees apply.
        EXPECT_TRUE(modal->bestPlayersButton->PlacedPrefab()->IsInteractable());
        world.Step();
        EXPECT_TRUE(
            testing_effects::AimsAt(modal->tutorialArrow.Get(), &modal->bestPlayersButton->GetSceneObject()));
        modal->ChoseLineUp(TacticsPresetSelect_Modal::BEST_AVAILABLE);
        EXPECT_TRUE(modal->applyTacticsButton->PlacedPrefab()->IsInteractable());
        world.Step();
        EXPECT_TRUE(testing_effects::AimsAt(modal->tutorialArrow.Get(),
                                            &modal->applyTacticsButton->GetSceneObject()));
        EXPECT_TRUE(Blue(modal->bestPlayersButton));
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(TacticsPresetSelectModalTest, TheModalDrawsSavedAndEmptyCardsAndTheSelectedCardsOrangeDots) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // One formation is saved, so card 4 is filled while 5 and 6 stay empty. Together with the
    // selected card 1 that gives all three looks in one picture.
    auto* modal = Open(k442, Ids(16), {k41221, {}, {}});
    ASSERT_NE(modal, nullptr);
    modal->formationsArray[1]->ClickAction();
    world.Advance(0.5);
    const auto path = world.DataFolder() / "presets.png";
    ASSERT_TRUE(renderer->Capture(path));
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    // Set this variable to a path to keep a copy of the picture for viewing; without it the
    // picture stays in the test's data folder.
    if (const char* keep = std::getenv("QUORVELA_KEEP_PRESETS_SHOT"))
        platform::SavePng(*shot, keep);
    auto box = [](platform::SceneObject* object) { return platform::RectTransform::Of(object)->WorldRect(); };
    auto has = [&](platform::SceneObject* object, platform::Color colour) {
        const auto r = box(object);
        // The world rectangle of the object is used directly as pixel bounds in the picture, cut
        // down to whole numbers.
        return testing_support::BoxHas(*shot, int(r.x), int(r.y), int(r.XMax()), int(r.YMax()), colour, 8);
    };
    const platform::Color blue{0.25f, 0.55f, 1, 1};
    const platform::Color orange{1, 0.6f, 0.15f, 1};
    const platform::Color grey{0.5f, 0.5f, 0.5f, 1};
    // Card 0 and the saved card 4 show blue dots; the selected card 1 orange ones; an empty card grey.
    EXPECT_TRUE(has(modal->formationsArray[0]->formationPlayerObj, blue));
    // The colours are searched for within the dots of the filled cards. For the empty card 5 the
    // whole card is searched, and finding no blue there proves that no dots are drawn on it.
    EXPECT_TRUE(has(modal->formationsArray[4]->formationPlayerObj, blue));
    EXPECT_FALSE(has(modal->formationsArray[0]->formationPlayerObj, orange));
    EXPECT_TRUE(has(modal->formationsArray[1]->formationPlayerObj, orange));
    EXPECT_TRUE(has(&modal->formationsArray[5]->GetSceneObject(), grey));
    EXPECT_FALSE(has(&modal->formationsArray[5]->GetSceneObject(), blue));
    EXPECT_EQ(modal->formationsArray[4]->formationNameLabel->GetText(), "4-1-2-2-1");
}

} // namespace
} // namespace Quorvela::testing_overlays
