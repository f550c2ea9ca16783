/*
 * Checks how one player token on the tactics pitch picks its energy sprite, skill circle, label
 * and badges. The two rule tests call the static choosers BatteryFor and CircleFor with tables of
 * inputs and need no scene. The fixture tests build a token under a canvas, change fields on a
 * MatchPlayer, and pass it through SetPlayerBox before reading the widgets back. Several of them
 * reuse one token and one player across calls, so later expectations rest on state left by earlier
 * steps and the order of the steps matters.
 */
#include "tactics/TacticsPlayerBox.h"

#include "tests/tactics/pitch/PitchFixture.h"

#include "platform/text/RichText.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela::tactics_test {
namespace {

using Battery = TacticsPlayerBox::Battery;

class TacticsPlayerBoxTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so world already exists when the canvas and
    // the token are created. The canvas comes first because Build hangs the token under it.
    TacticsPlayerBoxTest() {
        auto* canvas = platform::RectTransform::Create("Canvas");
        canvas->GetSceneObject().AddComponent<platform::Canvas>();
        token = TacticsPlayerBox::Build(&canvas->GetSceneObject());
    }
    static bool Shown(platform::SceneObject* part) { return part->ActiveSelf(); }

    testing_support::TestWorld world;
    // Set by the constructor; the fixture holds it as a plain pointer and does not delete it.
    TacticsPlayerBox* token = nullptr;
};

TEST(TacticsPlayerBoxRules, TheEnergySpriteFollowsTheCondition) {
    // The pairs sit close to the edges of the bands. 84.5 is still GREEN while 84 is not, 49.9 is
    // YELLOW while 49 is ORANGE, and 29.5 is ORANGE while 29 is RED, so a fraction above the whole
    // number keeps the better sprite. EMPTY needs exactly 0, since 0.5 is RED, and a negative
    // condition gives KEEP.
    const struct {
        double condition;
        Battery battery;
    } cases[] = {{100, Battery::GREEN},       {85, Battery::GREEN},        {84.5, Battery::GREEN},
                 {84, Battery::YELLOW_GREEN}, {70, Battery::YELLOW_GREEN}, {69.5, Battery::YELLOW_GREEN},
                 {50, Battery::YELLOW},       {49.9, Battery::YELLOW},     {49, Battery::ORANGE},
                 {30, Battery::ORANGE},       {29.5, Battery::ORANGE},     {29, Battery::RED},
                 {1, Battery::RED},           {0.5, Battery::RED},         {0, Battery::EMPTY},
                 {-1, Battery::KEEP}};
    for (const auto& c : cases)
        EXPECT_EQ(TacticsPlayerBox::BatteryFor(c.condition), c.battery) << c.condition;
}

TEST(TacticsPlayerBoxRules, TheCircleFollowsTheSlotAndTheBenchSlotsStandForALine) {
    using C = SkillCircleType;
    // Bench slots map to lines: SUB1 to the keeper, SUB2 to defence, SUB3 and SUB4 to midfield,
    // SUB5 to attack. NONE and SUBOUT belong to no line and come out as midfield.
    const struct {
        FieldPositions position;
        SkillCircleType circle;
    } cases[] = {{FieldPositions::GK, C::PLAYER_GOALKEEPER}, {FieldPositions::SUB1, C::PLAYER_GOALKEEPER},
                 {FieldPositions::DL, C::PLAYER_DEFENSE},    {FieldPositions::DC, C::PLAYER_DEFENSE},
                 {FieldPositions::DR, C::PLAYER_DEFENSE},    {FieldPositions::SUB2, C::PLAYER_DEFENSE},
                 {FieldPositions::DML, C::PLAYER_MIDFIELD},  {FieldPositions::OMCR, C::PLAYER_MIDFIELD},
                 {FieldPositions::SUB3, C::PLAYER_MIDFIELD}, {FieldPositions::SUB4, C::PLAYER_MIDFIELD},
                 {FieldPositions::NONE, C::PLAYER_MIDFIELD}, {FieldPositions::SUBOUT, C::PLAYER_MIDFIELD},
                 {FieldPositions::FCL, C::PLAYER_ATTACK},    {FieldPositions::FCR, C::PLAYER_ATTACK},
                 {FieldPositions::SUB5, C::PLAYER_ATTACK}};
    for (const auto& c : cases)
        EXPECT_EQ(TacticsPlayerBox::CircleFor(c.position), c.circle)
            << MatchPlayer::FieldPositionText(c.position);
}

TEST_F(TacticsPlayerBoxTest, ABenchTokenShowsTheSumItsSlotStandsForNotTheBestOne) {
    auto player = MakePlayer(7, "sub5");
    // Defence is made far higher than attack, so a token that showed the best sum would read 60
    // instead of 12.
    player->skillSum->attack = 12;
    player->skillSum->defense = 60;
    token->SetPlayerBox(player, false);
    EXPECT_EQ(token->shownCircle, SkillCircleType::PLAYER_ATTACK);
    EXPECT_EQ(token->skillLabel->GetText(), "12");
    // Moving the same player to SUB1 must switch the label to the goalkeeping sum, even though 3
    // is the lowest of the sums set here.
    player->fieldPositionEnum = FieldPositions::SUB1;
    player->skillSum->goalkeeper = 3;
    token->SetPlayerBox(player, false);
    EXPECT_EQ(token->skillLabel->GetText(), "3");
    EXPECT_EQ(token->text_Name->GetText(), "P7") << "the last name, else the name";
    // Names come from players: their tags are shown, not applied.
    player->names->lastName = "<color=red>Vex";
    token->SetPlayerBox(player, false);
    EXPECT_EQ(token->text_Name->GetText(), platform::RichText::Escape("<color=red>Vex"));
    EXPECT_NE(token->text_Name->GetText(), "<color=red>Vex");
}

TEST_F(TacticsPlayerBoxTest, StatusBadgesTakeTurnsAndAMatchShowsEnergyInstead) {
    auto player = MakePlayer(3, "dl");
    // All three conditions are set at once, so the badge that shows reveals the priority: injury
    // hides red, and red hides yellow.
    player->status->injury = 3600;
    player->status->red = 1;
    player->status->yellow = 2;
    token->SetPlayerBox(player, false);
    EXPECT_TRUE(Shown(token->injuryIcon));
    EXPECT_TRUE(Shown(token->bloodAndGore));
    EXPECT_FALSE(Shown(token->redCardIcon));
    EXPECT_FALSE(Shown(token->yellowCardIcon));
    EXPECT_FALSE(token->batteryHolder->GetSceneObject().ActiveSelf());

    // With the second argument true the badges give way to the battery, although the injury and
    // the cards are still set. 29.5 falls in the ORANGE band.
    player->status->condition = 29.5;
    token->SetPlayerBox(player, true);
    EXPECT_FALSE(Shown(token->injuryIcon));
    EXPECT_FALSE(Shown(token->redCardIcon));
    ASSERT_TRUE(token->batteryHolder->GetSceneObject().ActiveSelf());
    EXPECT_EQ(token->batteryHolder->GetSprite(), token->batOrange);
    // A negative condition keeps the sprite the image has.
    player->status->condition = -5;
    // This proves something only because the call before left batOrange on the image; -5 maps to
    // KEEP, which assigns no sprite.
    token->SetPlayerBox(player, true);
    EXPECT_EQ(token->batteryHolder->GetSprite(), token->batOrange);

    // The red and yellow counts from the start are still in place, so clearing the injury uncovers
    // red, and clearing red then uncovers yellow.
    player->status->injury = 0;
    token->SetPlayerBox(player, false);
    EXPECT_TRUE(Shown(token->redCardIcon));
    player->status->red = 0;
    token->SetPlayerBox(player, false);
    EXPECT_TRUE(Shown(token->yellowCardIcon));
    EXPECT_FALSE(Shown(token->bloodAndGore));
}

TEST_F(TacticsPlayerBoxTest, AnEmptyBotShowsOneAndNoBadges) {
    // Injury and red are set on purpose: the isEmptyBot flag has to win over both. The defence sum
    // of 0 has to read as 1.
    auto bot = MakePlayer(0, "dc", 0);
    bot->isEmptyBot = true;
    bot->skillSum->defense = 0;
    bot->status->injury = 100;
    bot->status->red = 2;
    token->SetPlayerBox(bot, false);
    EXPECT_EQ(token->skillLabel->GetText(), "1");
    EXPECT_FALSE(Shown(token->injuryIcon));
    EXPECT_FALSE(Shown(token->redCardIcon));
    EXPECT_FALSE(Shown(token->bloodAndGore));
    // The look of a placeholder corrects a label that reads 0.
    token->skillLabel->SetText("0");
    token->SetNullBotGraphics();
    EXPECT_EQ(token->skillLabel->GetText(), "1");
}

TEST_F(TacticsPlayerBoxTest, PersonalitySubstitutionAndCharging) {
    auto player = MakePlayer(9, "mc", 40, Player::PersonalityType::BRUTAL);
    player->Personality->value = 4;
    token->SetPlayerBox(player, false);
    EXPECT_TRUE(Shown(token->mentalityHolder));
    EXPECT_EQ(token->mentalityLabel->GetText(), "4");
    EXPECT_EQ(token->mentalityIcon->GetSprite(), token->brutalityIcon);
    EXPECT_FLOAT_EQ(token->fader->Alpha(), 1);

    // The player now differs in three ways at once: another personality icon, a fade to 0.6 for
    // having been substituted, and bloodAndGore shown while charging, with no injury set in this
    // test.
    player->Personality->type = Player::PersonalityType::PROTECTIVE;
    player->subbedOut = true;
    player->is_charging = true;
    token->SetPlayerBox(player, false);
    EXPECT_EQ(token->mentalityIcon->GetSprite(), token->protectionIcon);
    EXPECT_FLOAT_EQ(token->fader->Alpha(), 0.6f);
    EXPECT_TRUE(Shown(token->bloodAndGore));

    // The value is still 4 here, so it is the type NONE that hides the holder, not a missing
    // number.
    player->Personality->type = Player::PersonalityType::NONE;
    token->SetPlayerBox(player, false);
    EXPECT_FALSE(Shown(token->mentalityHolder));
}

} // namespace
} // namespace Quorvela::tactics_test
