/*
 * Tests the pitch shown before a match: which players get a slot, the button and alert under it,
 * the spacing and stance of the rows, the strength total and the intro of the top players. The
 * fixture builds a field on a bare canvas, and Starter and Squad make players that differ in
 * position, club, rating and fitness. Each test calls InitField first, because it fills the slots
 * that the later calls and checks work on. Animated parts move only when the test world is stepped
 * or advanced.
 */
#include "match/before/MatchField.h"

#include "model/Club.h"
#include "session/DataManager.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "ui/buttons/CustomButton.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/GameCardManager.h"

#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"
#include "tests/tactics/pitch/PitchFixture.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using tactics_test::MakePlayer;
using P = MatchPlayer::FieldPositions;
using PlayerPtr = std::shared_ptr<MatchPlayer>;

// The first id is the club set as the session's own; the second is never set there and stands for
// an opponent.
constexpr std::int64_t kFieldOwnClub = 7001;
constexpr std::int64_t kOtherClub = 7002;

class MatchFieldTest : public ::testing::Test {
protected:
    // The member initialisers run before this body, so the test world already exists when the
    // templates are registered and the scene is built.
    MatchFieldTest() {
        testing_support::RegisterStartTemplates();
        auto club = std::make_shared<Club>();
        club->ID = kFieldOwnClub;
        DataManager::Instance().SetClub(club);
        // The page manager brings the widget pool the intro cards come from.
        platform::SceneObject::Create("PageManager")->AddComponent<PageManager>();
        auto* canvasRect = platform::RectTransform::Create("Canvas");
        canvasRect->GetSceneObject().AddComponent<platform::Canvas>();
        // Kept so that a test can build a fresh field on the same canvas.
        canvas = &canvasRect->GetSceneObject();
        field = MatchField::Build(canvas);
    }

    // A starter of a club on a position; `fit` false cannot play.
    static PlayerPtr Starter(std::int64_t id, const std::string& position, std::int64_t club = kFieldOwnClub,
                             int top = 40, bool fit = true) {
        // The position is passed on as text, so the same helper also makes substitutes such as
        // "sub1" and players without a slot such as "subout".
        auto player = MakePlayer(id, position, top);
        player->clubID = club;
        player->status->canPlay = fit;
        return player;
    }

    // 4-4-2 with ids 1 to 11, then substitutes 21 and 22.
    static std::vector<PlayerPtr> Squad(std::int64_t club = kFieldOwnClub, int starters = 11) {
        // One entry for each starter, so `starters` must not exceed 11. Ids 1 to 11 get ratings 40
        // to 50. Fewer starters leave the last positions open: ten means no "fcr".
        const char* positions[] = {"gk", "dl", "dcl", "dcr", "dr", "ml", "mcl", "mcr", "mr", "fcl", "fcr"};
        std::vector<PlayerPtr> players;
        for (int i = 0; i < starters; ++i)
            players.push_back(Starter(i + 1, positions[i], club, 40 + i));
        players.push_back(Starter(21, "sub1", club));
        players.push_back(Starter(22, "sub2", club));
        return players;
    }

    // Counts the slots flagged as filled; the list holds bare slots too.
    int Placed() const {
        int placed = 0;
        for (auto* slot : field->fieldPositions)
            placed += slot->boxSet ? 1 : 0;
        return placed;
    }

    testing_support::TestWorld world;
    platform::SceneObject* canvas = nullptr;
    MatchField* field = nullptr;
};

TEST_F(MatchFieldTest, PlacesAtMostElevenStartersAndClearsTheRest) {
    // The twelfth starter goes in at index 11, behind the eleven and before the substitutes, so he
    // is reached when the pitch is already full.
    auto players = Squad();
    // A twelfth starter, a substitute and a player whose position has no slot.
    players.insert(players.begin() + 11, Starter(12, "mc"));
    players.push_back(Starter(30, "subout"));
    field->InitField(players, kFieldOwnClub, false);

    EXPECT_EQ(22u, field->fieldPositions.size());
    // The slots run from attack to goal, with the keeper last.
    EXPECT_EQ(P::FCL, field->fieldPositions.front()->GetBoxPosition());
    EXPECT_EQ(P::GK, field->fieldPositions.back()->GetBoxPosition());
    EXPECT_EQ(11, Placed());
    // A player who is not placed loses both forms of his position, the enum and the text, so
    // neither can still claim a slot.
    EXPECT_EQ(P::NONE, players[11]->fieldPositionEnum);
    EXPECT_EQ("", players[11]->fieldPosition);
    // Nobody else plays on this slot, so it is the limit of eleven that keeps the player out, not
    // a taken place.
    EXPECT_FALSE(field->FindSlot(P::MC)->boxSet);
    for (std::int64_t sub : {21, 22}) {
        // Looked up by id, since the insert above shifted the substitutes.
        auto it = std::find_if(players.begin(), players.end(), [sub](auto& p) { return p->id == sub; });
        EXPECT_EQ(P::NONE, (*it)->fieldPositionEnum) << sub;
        EXPECT_EQ("", (*it)->fieldPosition) << sub;
    }
    EXPECT_FALSE(players.back()->onField);
    EXPECT_TRUE(players[0]->onField);
    EXPECT_EQ("gk", players[0]->fieldPosition);
    // The token sits on its slot at the pitch's token scale.
    auto* token = field->FindSlot(P::GK)->playerbox;
    ASSERT_NE(nullptr, token);
    EXPECT_FLOAT_EQ(0.53f, token->GetSceneObject().GetTransform().LocalScale().x);
    // The token holds the very player object from the list, not a copy.
    EXPECT_EQ(players[0], token->player);
}

TEST_F(MatchFieldTest, TheButtonUnderThePitchAndTheTacticsAlert) {
    struct Case {
        const char* name;
        std::int64_t club;
        int starters;
        bool unfitStarter;
        bool amPlaying;
        bool homeField;
        bool amHomeTeam;
        bool tactics;
        bool alert;
    };
    // The tactics button shows only for the user's own side in a match he plays in; otherwise the
    // club button takes its place. The alert also needs a line-up that is short or has an unfit
    // player, so an opponent with ten raises none.
    const Case cases[] = {
        {"own full line-up", kFieldOwnClub, 11, false, true, true, true, true, false},
        {"own with ten", kFieldOwnClub, 10, false, true, true, true, true, true},
        {"own with an unfit starter", kFieldOwnClub, 11, true, true, false, false, true, true},
        {"opponent with ten", kOtherClub, 10, false, true, false, true, false, false},
        {"other clubs' match", kFieldOwnClub, 11, false, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        // Each case gets a new field, so no filled slot, button or alert is left over from the
        // case before.
        field->GetSceneObject().DestroyImmediate();
        field = MatchField::Build(canvas);
        auto players = Squad(c.club, c.starters);
        if (c.unfitStarter)
            players[3]->status->canPlay = false;
        field->InitField(players, c.club, false);
        field->SetButtonClicks(c.amPlaying, c.homeField, c.amHomeTeam, c.club);
        EXPECT_EQ(c.tactics, field->gotoTactics->GetSceneObject().ActiveSelf()) << c.name;
        EXPECT_EQ(!c.tactics, field->gotoClub->GetSceneObject().ActiveSelf()) << c.name;
        EXPECT_EQ(c.alert, field->alertFieldOutLine->ActiveSelf()) << c.name;
    }
}

TEST_F(MatchFieldTest, CentreRowSpacingByFilledSlots) {
    using Row = MatchField::PaddingFixEnumRow;
    field->InitField({}, kOtherClub, false);
    // Sets only the flag and places no player, as the spacing depends on which slots are filled
    // and not on who fills them.
    auto fill = [this](P position) { field->FindSlot(position)->boxSet = true; };
    // The three midfield slots serve for all rows below, because the row is chosen by the last
    // argument and not by the slots passed in.
    auto* mcl = field->FindSlot(P::MCL);
    auto* mc = field->FindSlot(P::MC);
    auto* mcr = field->FindSlot(P::MCR);
    EXPECT_EQ(0, MatchField::FixPaddingForCenterPlayers(mcl, mc, mcr, Row::MIDFIELD));
    fill(P::MCL);
    fill(P::MCR);
    // With the two outer slots filled and the middle one empty, the pair is spaced by 30. Filling
    // the middle brings the midfield back to 0.
    EXPECT_EQ(30, MatchField::FixPaddingForCenterPlayers(mcl, mc, mcr, Row::MIDFIELD));
    fill(P::MC);
    EXPECT_EQ(0, MatchField::FixPaddingForCenterPlayers(mcl, mc, mcr, Row::MIDFIELD));
    // The same three filled in defence, and two in each two-slot row.
    EXPECT_EQ(8, MatchField::FixPaddingForCenterPlayers(mcl, mc, mcr, Row::DEFENSIVE));
    // Null stands for a row without a third slot. The same pair gets a different spacing in each
    // row: 44, 34 and 15.
    EXPECT_EQ(44, MatchField::FixPaddingForCenterPlayers(mcl, mcr, nullptr, Row::DEFENSIVE));
    EXPECT_EQ(34, MatchField::FixPaddingForCenterPlayers(mcl, mcr, nullptr, Row::DEFENSIVE_MID));
    EXPECT_EQ(15, MatchField::FixPaddingForCenterPlayers(mcl, mcr, nullptr, Row::OFFENSIVE_MID));
    // A lone player has no neighbour to be spaced from.
    EXPECT_EQ(0, MatchField::FixPaddingForCenterPlayers(mcl, nullptr, nullptr, Row::DEFENSIVE));
}

TEST_F(MatchFieldTest, StancesMoveTheRowsAndOtherValuesLeaveThem) {
    field->InitField(Squad(), kFieldOwnClub, false);
    auto* forwards = field->rows.row_Forewards;
    auto* centre = field->rows.row_Midfielders_Center;
    // A copy taken before any stance is set, so later moves of the row do not change it.
    const auto start = forwards->OffsetMin();
    // Stances run from 1 to 7; the values just outside, 0 and 8, and the negative one must leave
    // the row where it was.
    for (int stance : {0, 8, -1}) {
        field->SetFieldStance(stance);
        EXPECT_EQ(start.y, forwards->OffsetMin().y) << stance;
    }
    field->SetFieldStance(7);
    // A stance sets both edges of the row, here 637 - 533 = 104 apart.
    EXPECT_FLOAT_EQ(533, forwards->OffsetMin().y);
    EXPECT_FLOAT_EQ(637, forwards->OffsetMax().y);
    EXPECT_FLOAT_EQ(-154, centre->OffsetMin().x);
    EXPECT_FLOAT_EQ(-39, centre->OffsetMin().y);
    // Set straight after 7, without going back to the start position in between.
    field->SetFieldStance(1);
    EXPECT_FLOAT_EQ(84.5f, field->rows.row_Defenders->OffsetMin().y);
    EXPECT_FLOAT_EQ(-150, field->rows.row_DefensiveMids_Center->OffsetMin().x);
}

TEST_F(MatchFieldTest, StrengthSumsTheSkillOfEachStartersPosition) {
    auto keeper = Starter(1, "gk");
    keeper->skillSum->goalkeeper = 70;
    auto holder = Starter(2, "dmc"); // stored on the DMCL slot
    holder->skillSum->midfield = 55;
    // A decoy: this position counts by its midfield skill, so 55 goes into the sum and 99 must
    // not.
    holder->skillSum->defense = 99;
    auto back = Starter(3, "dl");
    back->skillSum->defense = 30;
    auto forward = Starter(4, "fc");
    forward->skillSum->attack = 44;
    auto sub = Starter(5, "sub3");
    // So large that a substitute counted by mistake could not go unnoticed.
    sub->skillSum->attack = 1000;
    field->InitField({keeper, holder, back, forward, sub}, kFieldOwnClub, false);
    field->CalculateStrength({keeper, holder, back, forward, sub});
    // Goalkeeper, midfield, defence and attack skill, one for each starter: 70 + 55 + 30 + 44 =
    // 199.
    EXPECT_EQ(70 + 55 + 30 + 44, field->teamStrength);
    // The total is known, but the label stays at zero until the count-up runs.
    EXPECT_EQ("0", field->strength->GetText());
}

TEST_F(MatchFieldTest, CountUpShowsGroupedValuesAndEndsInPlainDigits) {
    field->InitField({}, kOtherClub, false);
    // Set by hand, so the count has a four-digit target without any players.
    field->teamStrength = 1234;
    field->ActivateCountUp();
    EXPECT_TRUE(field->strenghtBox->ActiveSelf());
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
        // Read before the step, so the first entry is the text from before the count has moved.
        shown.push_back(field->strength->GetText());
        world.Step();
    }
    EXPECT_EQ("1234", field->strength->GetText());
    EXPECT_EQ(1234, field->teamStrength);
    EXPECT_EQ("0", shown.front());
    // Matches values such as "1,100": five characters with the comma second. The final "1234" has
    // four and cannot match.
    const bool grouped = std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
        return text.size() == 5 && text[1] == ',';
    });
    EXPECT_TRUE(grouped) << "no intermediate value with a group separator";
    // The flag marks the last value, which drops the separator; the values on the way there keep
    // it.
    EXPECT_EQ("1234", MatchField::CountUpText(1234, true));
    EXPECT_EQ("1,234", MatchField::CountUpText(1234, false));
}

TEST_F(MatchFieldTest, ABotTokenOpensNoCard) {
    // A club id of 0 makes this player a bot.
    auto bot = Starter(9, "fc", 0);
    field->InitField({bot}, kOtherClub, false);
    auto* button = field->FindSlot(P::FC)->GetSceneObject().GetComponent<platform::Button>();
    // Without a button on the slot the click below would prove nothing.
    ASSERT_NE(nullptr, button);
    button->OnClick.Invoke();
    world.Step();
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
}

TEST_F(MatchFieldTest, TopPlayersAndTheIntroWithFewerThanThree) {
    auto strong = Starter(1, "fc", kFieldOwnClub, 90);
    auto sentOff = Starter(2, "gk", kFieldOwnClub, 99);
    // Has the highest rating, but the red card keeps him out of both the top players and the
    // strength.
    sentOff->status->red = 1;
    auto second = Starter(3, "dc", kFieldOwnClub, 60);
    field->InitField({strong, sentOff, second}, kFieldOwnClub, false);
    field->CalculateStrength({strong, sentOff, second});
    // Order matters: positions are hidden and the objects put outside before the top players are
    // picked, and only then may MoveObjectsIn bring everything in.
    field->HidePositions();
    field->HomeMoveObjectsOut();
    field->SetTopPlayers();

    auto* fc = field->FindSlot(P::FC)->playerbox;
    auto* dc = field->FindSlot(P::DC)->playerbox;
    // Sorted by rating, 90 before 60. With only two eligible players the third entry stays null,
    // and the intro has to cope with that.
    EXPECT_EQ(&fc->GetSceneObject(), field->bestPlayerField[0]);
    EXPECT_EQ(&dc->GetSceneObject(), field->bestPlayerField[1]);
    EXPECT_EQ(nullptr, field->bestPlayerField[2]);
    EXPECT_FALSE(field->FindSlot(P::GK)->playerbox->starPlayerStar->ActiveSelf());
    // The token stays invisible until its card has landed on it.
    EXPECT_FLOAT_EQ(0, fc->fader->Alpha());
    // Empty slots are hidden whole; filled ones keep only their token.
    EXPECT_FALSE(field->FindSlot(P::MC)->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(field->FindSlot(P::FC)->positionHighlight->GetSceneObject().ActiveSelf());

    EXPECT_FLOAT_EQ(-500, field->bestPlayer3->GetTransform().LocalPosition().x);
    field->MoveObjectsIn();
    // Long enough for the pitch to slide in, the cards to land and the strength to count up.
    world.Advance(5);
    // The two landed tokens show, the third card holder stays where it was put out.
    EXPECT_FLOAT_EQ(1, fc->fader->Alpha());
    EXPECT_FLOAT_EQ(1, dc->fader->Alpha());
    EXPECT_FLOAT_EQ(0, field->innerField->GetTransform().LocalPosition().x);
    EXPECT_FLOAT_EQ(-500, field->bestPlayer3->GetTransform().LocalPosition().x);
    // A card that has landed is shrunk to nothing, leaving the token in its place.
    EXPECT_FLOAT_EQ(0, field->bestPlayer2->GetTransform().LocalScale().x);
    // 90 + 60, without the 99 of the player who was sent off.
    EXPECT_EQ("150", field->strength->GetText()) << "the strength counted up once the pitch arrived";
}

} // namespace
} // namespace Quorvela
