/*
 * Checks what the pitch shows for a given list of players: who gets a slot, how the rows are laid
 * out, who wears a star, when the overlay toggle appears and how the strength label moves. A test
 * builds players, hands them to Init and then reads the slots, rows and labels directly. Tests
 * that run several cases call Rebuild between them, which replaces the pitch, so pointers taken
 * from the old one have to be fetched again. Stored preferences and settings outlive a rebuild,
 * and some tests rely on that while others clear them first. Animations move only when the
 * simulated clock is advanced.
 */
#include "tests/tactics/pitch/PitchFixture.h"

#include "core/DateAndTimeHelper.h"
#include "core/PlayerPrefsHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Settings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela::tactics_test {
namespace {

using P = FieldPositions;

class TacticsFieldTest : public PitchFixture {
protected:
    bool Star(P position) const { return Slot(position)->playerbox->starPlayerStar->ActiveSelf(); }
    // The row passed in must carry its layout group on its own scene object, as the centre rows
    // and the forwards' row do.
    float Spacing(platform::RectTransform* row) const {
        return row->GetSceneObject().GetComponent<platform::HorizontalLayoutGroup>()->Spacing();
    }
};

// --- Set-up ---

TEST_F(TacticsFieldTest, AnEmptyListGivesAnEmptyPitchInTheNormalStance) {
    // The stance is moved away first so that the offsets below prove a reset: stance 7 would leave
    // the defenders at 156, while 104 belongs to stance 4.
    field->SetFieldStance(7);
    Init({});
    EXPECT_EQ(field->fieldPositions.size(), 27u);
    for (auto* slot : field->fieldPositions)
        EXPECT_FALSE(slot->boxSet);
    EXPECT_FALSE(field->toggleBrutProtButton->GetSceneObject().ActiveSelf());
    EXPECT_EQ(fieldChanges, 1);
    EXPECT_EQ(field->row_Defenders->OffsetMin(), (platform::Vec2{-280, 104}));
    EXPECT_EQ(field->row_Defenders->OffsetMax(), (platform::Vec2{280, 208}));
}

TEST_F(TacticsFieldTest, InitFieldPlacesElevenStartersAndEverySubstitute) {
    std::vector<PlayerPtr> players;
    // Twelve names for eleven places: the forward comes last, so he is the one who is turned away
    // and loses his position.
    const char* positions[] = {"gk", "dl", "dcl", "dc", "dcr", "dr", "ml", "mcl", "mc", "mcr", "mr", "fc"};
    for (int i = 0; i < 12; ++i)
        players.push_back(MakePlayer(i + 1, positions[i]));
    for (int i = 0; i < 3; ++i)
        players.push_back(MakePlayer(21 + i, "sub" + std::to_string(i + 1)));
    Init(players);
    // Substitutes are left out of this count, although their own onField flag is true as well.
    EXPECT_EQ(list->GetOnFieldCount(), 11);
    EXPECT_EQ(Player(12)->fieldPositionEnum, P::NONE);
    EXPECT_EQ(Player(12)->fieldPosition, "");
    EXPECT_FALSE(Slot(P::FC)->boxSet);
    for (int id : {21, 22, 23})
        EXPECT_TRUE(Player(id)->onField);
    // The slot list starts with the forwards' left slot. Its order is relied on elsewhere, since
    // equal candidates are told apart by their place in it.
    EXPECT_EQ(field->fieldPositions.front()->GetBoxPosition(), P::FCL);
    EXPECT_TRUE(Slot(P::SUB3)->bench);
}

TEST_F(TacticsFieldTest, InitFieldTakesOffPlayersWithoutASlot) {
    // These players are read from JSON so that the position text itself is tested: the short "dmc"
    // and the upper-case "OMC" must land on the left slots DMCL and OMCL.
    auto dmc = MatchPlayer::PlayerFromToken(platform::Json{{"id", 1}, {"field_position", "dmc"}});
    auto omc = MatchPlayer::PlayerFromToken(platform::Json{{"id", 2}, {"field_position", "OMC"}});
    auto subout = MatchPlayer::PlayerFromToken(platform::Json{{"id", 3}, {"field_position", "subout"}});
    auto noPosition = MatchPlayer::PlayerFromToken(platform::Json{{"id", 4}});
    auto first = MakePlayer(5, "gk");
    auto second = MakePlayer(6, "gk");
    Init({dmc, omc, subout, noPosition, first, second});
    EXPECT_EQ(Occupant(P::DMCL), 1);
    EXPECT_EQ(Occupant(P::OMCL), 2);
    EXPECT_EQ(subout->fieldPositionEnum, P::NONE);
    EXPECT_FALSE(subout->onField);
    // A reply without a position counts as none.
    EXPECT_EQ(noPosition->fieldPositionEnum, P::NONE);
    EXPECT_FALSE(noPosition->onField);
    // The later of two players listed for one slot takes it.
    EXPECT_EQ(Occupant(P::GK), 6);
    // The player who is pushed out must lose his flag and his position text too, otherwise he
    // would still count as placed without holding a slot.
    EXPECT_FALSE(first->onField);
    EXPECT_EQ(first->fieldPosition, "");
}

TEST_F(TacticsFieldTest, WithoutAFieldChangeListenerInitFieldComputesNothing) {
    field->OnFieldChange = nullptr;
    auto players = Squad();
    // A top skill of 90 would make the keeper a sure candidate for a star, so a missing star shows
    // that the stars were not worked out at all.
    players[0]->topSkillValue = 90;
    Init(players);
    EXPECT_FALSE(Star(P::GK));
    EXPECT_EQ(Spacing(field->row_Forewards), 0);
}

TEST_F(TacticsFieldTest, AnOldAccountHasBothPlacementEventsMarked) {
    for (bool newAccount : {false, true}) {
        SCOPED_TRACE(newAccount);
        // Both marks are cleared on every pass because the stored preferences would otherwise
        // carry over from the pass before.
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS);
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS);
        const auto now = DateAndTimeHelper::CurrentDateTimeInSeconds();
        // One hour and fifteen days lie on either side of the fourteen-day limit. The date has to
        // be stored before Rebuild, because the new pitch compares it while starting up.
        DataManager::Instance().SetCreatedDate(newAccount ? now - 3600 : now - 15 * 24 * 3600);
        world.ClearLogs();
        Rebuild();
        world.Step();
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS), !newAccount);
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS), !newAccount);
        // A diagnostic line, kept out of a release build's log.
        EXPECT_FALSE(world.Logged("IS NEWER THAN 14 days???? WHAT", platform::LogLevel::Info));
    }
}

TEST_F(TacticsFieldTest, TheToggleCyclesThroughTheOverlayModesAndRemembersThem) {
    auto players = Squad();
    // The toggle is shown only while a player with an overlay personality is among the starters,
    // so one brutal player is enough to make it clickable.
    players[2]->Personality->type = Player::PersonalityType::BRUTAL;
    Init(players);
    auto* toggle = field->toggleBrutProtButton;
    ASSERT_TRUE(toggle->GetSceneObject().ActiveSelf());
    // Until the first click the mode is -1, and a click moves on by one, so the cycle begins at 0.
    EXPECT_EQ(field->currentToggle, -1);
    auto click = [&] {
        // Past the button's guard against double clicks.
        world.Advance(1);
        toggle->GetSceneObject().GetComponent<platform::Button>()->Click();
        // The fallback of -9 is no mode, so a click that stored nothing would fail the comparison
        // instead of passing by chance.
        return platform::Settings::GetInt(TacticsField::LAST_TOGGLE_KEY, -9);
    };
    EXPECT_EQ(click(), 0);
    EXPECT_EQ(click(), 1);
    EXPECT_EQ(click(), 2);
    EXPECT_EQ(click(), 3);
    // After mode 3 the count wraps to 0 and does not return to the unset -1.
    EXPECT_EQ(click(), 0);
    EXPECT_EQ(field->currentToggle, 0);
    // A new pitch starts from the stored mode.
    platform::Settings::SetInt(TacticsField::LAST_TOGGLE_KEY, 3);
    Rebuild();
    Init(players);
    // Rebuild has replaced the pitch, so the pointer to the old toggle must not be used any more.
    toggle = field->toggleBrutProtButton;
    EXPECT_EQ(field->currentToggle, 3);
    EXPECT_EQ(click(), 0);
}

// --- Stances and spacing ---

TEST_F(TacticsFieldTest, EachStanceLaysOutTheRows) {
    // Holds the lower edge of each row for one stance. Only the keeper's upper edge is listed,
    // since that row starts at 0 and grows, while the others keep a height of 104.
    struct Row {
        int stance;
        float forwards, offensive, midfield, holding, defence, keeperMax, centreMin;
    };
    // Stance 4 is the normal one. From 1 to 4 the rows move up together by 6.5 a step, as with the
    // defenders' 84.5, 91, 97.5 and 104; from 5 on the gaps between them change as well.
    const Row rows[] = {
        {1, 500.5f, 396.5f, 292.5f, 188.5f, 84.5f, 104, 0},
        {2, 507, 403, 299, 195, 91, 110.5f, 0},
        {3, 513.5f, 409.5f, 305.5f, 201.5f, 97.5f, 117, 0},
        {4, 520, 416, 312, 208, 104, 117, 0},
        {5, 520, 429, 325, 221, 117, 117, -13},
        {6, 526.5f, 442, 338, 234, 130, 123.5f, -19.5f},
        {7, 533, 468, 364, 260, 156, 130, -39},
    };
    Init(Squad());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stance);
        field->SetFieldStance(row.stance);
        const std::pair<platform::RectTransform*, float> extents[] = {
            {field->row_Forewards, row.forwards},   {field->row_OffensiveMids, row.offensive},
            {field->row_Midfielders, row.midfield}, {field->row_DefensiveMids, row.holding},
            {field->row_Defenders, row.defence},
        };
        for (auto [rect, min] : extents) {
            EXPECT_EQ(rect->OffsetMin(), (platform::Vec2{-280, min}));
            EXPECT_EQ(rect->OffsetMax(), (platform::Vec2{280, min + 104}));
        }
        EXPECT_EQ(field->row_Goalkeeper->OffsetMin(), (platform::Vec2{-280, 0}));
        EXPECT_EQ(field->row_Goalkeeper->OffsetMax(), (platform::Vec2{280, row.keeperMax}));
        // The centre groups are checked by one edge each. At stance 7 the lower edge is -39 and
        // the upper one -39 + 104 = 65.
        EXPECT_EQ(field->row_OffensiveMids_Center->OffsetMin(), (platform::Vec2{-150, row.centreMin}));
        EXPECT_EQ(field->row_DefensiveMids_Center->OffsetMax(), (platform::Vec2{150, row.centreMin + 104}));
        EXPECT_EQ(field->row_Midfielders_Center->OffsetMin(), (platform::Vec2{-154, row.centreMin}));
        EXPECT_EQ(field->row_Defenders_Center->OffsetMax(), (platform::Vec2{154, row.centreMin + 104}));
        // Tokens keep their slots.
        EXPECT_EQ(Occupant(P::DCL), 3);
    }
    // The loop above ended on stance 7, so the defenders must still stand at its 156: a number
    // outside 1 to 7 neither moves the rows nor brings back the normal stance.
    for (int outside : {0, 8, -1}) {
        field->SetFieldStance(outside);
        EXPECT_EQ(field->row_Defenders->OffsetMin(), (platform::Vec2{-280, 156}));
    }
}

TEST_F(TacticsFieldTest, CentreSpacingFollowsTheOccupiedCentralSlots) {
    using Row = TacticsField::PaddingFixEnumRow;
    struct Case {
        std::vector<const char*> positions;
        // A pointer to a member rather than to a row, because each case rebuilds the pitch and the
        // row has to be looked up on the new one.
        platform::RectTransform* TacticsField::*row;
        int spacing;
    };
    // The spacing depends on the row as well as on the number of players: three central defenders
    // get 8, three midfielders 0 and three forwards 30.
    const Case cases[] = {
        {{"dcl"}, &TacticsField::row_Defenders_Center, 0},
        {{"dcl", "dcr"}, &TacticsField::row_Defenders_Center, 30},
        {{"dcl", "dc", "dcr"}, &TacticsField::row_Defenders_Center, 8},
        {{"dmcl", "dmcr"}, &TacticsField::row_DefensiveMids_Center, 30},
        {{"mcl", "mc"}, &TacticsField::row_Midfielders_Center, 35},
        {{"mcl", "mc", "mcr"}, &TacticsField::row_Midfielders_Center, 0},
        {{"omcl", "omcr"}, &TacticsField::row_OffensiveMids_Center, 25},
        {{"fcl", "fcr"}, &TacticsField::row_Forewards, 45},
        {{"fcl", "fc", "fcr"}, &TacticsField::row_Forewards, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.positions.size());
        Rebuild();
        std::vector<PlayerPtr> players;
        for (std::size_t i = 0; i < c.positions.size(); ++i)
            players.push_back(MakePlayer(static_cast<std::int64_t>(i + 1), c.positions[i]));
        Init(players);
        EXPECT_EQ(Spacing(field->*c.row), c.spacing);
    }
    // While a player is placed the centres close up; the forwards keep theirs.
    field->SetMidAndDefSpacing(true);
    EXPECT_EQ(Spacing(field->row_Forewards), 30);
    for (auto* row : {field->row_Defenders_Center, field->row_Midfielders_Center,
                      field->row_OffensiveMids_Center, field->row_DefensiveMids_Center})
        EXPECT_EQ(Spacing(row), 0);
    // Three empty slots must be accepted and give no spacing.
    EXPECT_EQ(field->FixPaddingForCenterPlayers(nullptr, nullptr, nullptr, Row::FORWARD), 0);
}

// --- Stars ---

TEST_F(TacticsFieldTest, TheThreeStrongestAvailableStartersGetStars) {
    struct Case {
        const char* what;
        std::vector<int> tops; // starters on dl, dcl, dc, dcr, dr
        std::vector<bool> starred;
        // Both are indexes into tops, counted from 0, and -1 means that nobody is affected.
        int redOn = -1, injuredOn = -1;
    };
    // In the second case 70 and 65 are sure of a star and two players tie on 60 for the third. The
    // one on dcl gets it because his slot comes before dcr. In the third case the 90 drops out
    // with his red card, so the next three, 65, 65 and 60, move up.
    const Case cases[] = {
        {"70 65 65 60 50", {70, 65, 65, 60, 50}, {true, true, true, false, false}},
        {"ties for third keep slot order", {70, 60, 65, 60, 50}, {true, true, true, false, false}},
        {"a red card never gets a star", {90, 65, 65, 60, 50}, {false, true, true, true, false}, 0},
        {"an injury never gets a star", {70, 90, 65, 60, 50}, {true, false, true, true, false}, -1, 1},
    };
    const P slots[] = {P::DL, P::DCL, P::DC, P::DCR, P::DR};
    const char* names[] = {"dl", "dcl", "dc", "dcr", "dr"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        std::vector<PlayerPtr> players;
        for (int i = 0; i < 5; ++i)
            players.push_back(MakePlayer(i + 1, names[i], c.tops[i]));
        if (c.redOn >= 0)
            players[c.redOn]->status->red = 1;
        if (c.injuredOn >= 0)
            players[c.injuredOn]->status->injury = 3600;
        // The substitute has the highest skill of all, so he would take a star if the bench were
        // counted.
        players.push_back(MakePlayer(21, "sub1", 99));
        Init(players);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Star(slots[i]), c.starred[i]) << names[i];
        EXPECT_FALSE(Star(P::SUB1));
    }
}

TEST_F(TacticsFieldTest, FewCandidatesAllShineAndTheToggleFollowsOverlayPlayers) {
    auto brute = MakePlayer(1, "dcl", 50, Player::PersonalityType::BRUTAL);
    // With only two starters there are fewer candidates than stars, and both get one whatever
    // their skill.
    Init({brute, MakePlayer(2, "gk", 40), MakePlayer(3, "sub1", 90)});
    EXPECT_TRUE(Star(P::DCL));
    EXPECT_TRUE(Star(P::GK));
    EXPECT_TRUE(field->toggleBrutProtButton->GetSceneObject().ActiveSelf());
    // Moving the brutal player to the bench takes the last overlay personality off the pitch, and
    // the toggle has to vanish with him.
    field->SetPlayerFieldBox(Slot(P::SUB2), brute, false, false);
    EXPECT_FALSE(field->toggleBrutProtButton->GetSceneObject().ActiveSelf());
    // This takes the last starter away, so the stars are worked out with no candidates at all, and
    // the bench must not fill the gap.
    field->RemovePlayerFromField(Player(2), false);
    EXPECT_FALSE(Star(P::SUB2));
    EXPECT_FALSE(Star(P::SUB1));
}

TEST_F(TacticsFieldTest, AStarHidesTheInjuryIcon) {
    Init({MakePlayer(1, "gk", 40)});
    auto* token = Slot(P::GK)->playerbox;
    // The icon is switched on by hand, so that its being hidden below can only come from the star.
    token->injuryIcon->SetActive(true);
    token->ActivateStar();
    EXPECT_TRUE(token->starPlayerStar->ActiveSelf());
    EXPECT_FALSE(token->injuryIcon->ActiveSelf());
}

// --- Strength ---

TEST_F(TacticsFieldTest, ARiseFloatsAGreenLabelThatFades) {
    Init(Squad());
    field->AnimateTeamStrength(true, 2.5f);
    EXPECT_EQ(field->strengthIntLabel->GetText(), "+2.5");
    world.Advance(1.0);
    // After one second the label has risen to its full height of 65 and is opaque, while the
    // bounce and the flare are already back at rest.
    EXPECT_FLOAT_EQ(field->strengthIntLabel->GetTransform().LocalPosition().y, 65);
    EXPECT_FLOAT_EQ(field->strengthIntLabel->Alpha(), 1);
    auto green = UIColorPresets::GetColorF(ColorPresets::GREEN);
    EXPECT_FLOAT_EQ(field->strengthIntLabel->GetColor().g, green.g);
    EXPECT_FLOAT_EQ(field->strength->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(field->button_flareEffect->GetTransform().LocalEulerAngles().z, 0);
    // The clock is now 4.5 seconds past the start, by which time the fade is over.
    world.Advance(3.5);
    EXPECT_FLOAT_EQ(field->strengthIntLabel->Alpha(), 0);
    EXPECT_FLOAT_EQ(field->strObj->GetTransform().LocalScale().x, 1);
}

TEST_F(TacticsFieldTest, WholeNumbersAndStickyRises) {
    Init(Squad());
    // The flag holds for one rise only: the label is still opaque after five seconds, when a plain
    // one would have faded, and the flag has been cleared again.
    field->stickyNumbers = true;
    field->AnimateTeamStrength(true, 3);
    EXPECT_EQ(field->strengthIntLabel->GetText(), "+3");
    world.Advance(5);
    EXPECT_FLOAT_EQ(field->strengthIntLabel->Alpha(), 1);
    EXPECT_FALSE(field->stickyNumbers);
}

TEST_F(TacticsFieldTest, AFallShowsNothing) {
    Init(Squad());
    field->AnimateTeamStrength(false, -4);
    world.Step();
    // A fall must neither write a text nor start a tween, so the label stays empty and the scale
    // untouched.
    EXPECT_EQ(field->strengthIntLabel->GetText(), "");
    EXPECT_FLOAT_EQ(field->strength->GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(platform::Tweens::IsTweening(field->strength));
}

TEST_F(TacticsFieldTest, ASecondRiseStartsAfresh) {
    Init(Squad());
    field->AnimateTeamStrength(true, 2);
    // Short enough to catch the first rise in the middle of its movement.
    world.Advance(0.15);
    field->AnimateTeamStrength(true, 5);
    EXPECT_EQ(field->strengthIntLabel->GetText(), "+5");
    // No frame has run since the second call, so the call itself must reset alpha, height and
    // scale. If they kept their halfway values, the new rise would start from there.
    EXPECT_FLOAT_EQ(field->strengthIntLabel->Alpha(), 0);
    EXPECT_FLOAT_EQ(field->strengthIntLabel->GetTransform().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(field->strObj->GetTransform().LocalScale().x, 1);
    world.Advance(1.0);
    // The height is again 65, so the second rise has not been added on top of the first.
    EXPECT_FLOAT_EQ(field->strengthIntLabel->GetTransform().LocalPosition().y, 65);
    EXPECT_EQ(field->strengthIntLabel->GetText(), "+5");
}

} // namespace
} // namespace Quorvela::tactics_test
