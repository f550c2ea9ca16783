// The match-card field effects: the family's spawn points, locks, events and stop times, a stop in
// mid-sequence, the player choice of the card members, the strike figures and the cannon's two cards.
#include "MatchCardEffectsSupport.h"

#include "match/page/MatchEnumNames.h"
#include "model/MatchClub.h"
#include "model/MatchPlayer.h"
#include "presentation/matchcards/MatchCardEffect_IonCannon.h"
#include "presentation/matchcards/MatchCardPlayerCardEffects.h"
#include "presentation/matchcards/MatchCardStrikeEffects.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace Quorvela::match_card_effects_test {
namespace {

using T = MatchCardType;
// None stands for a member that creates no field object; SpawnPoint gives null for it.
enum class Spot { Home, Middle, Away, None };

class MatchCardEffectsTest : public EffectScene {
protected:
    platform::SceneObject* SpawnPoint(Spot spot) const {
        switch (spot) {
        case Spot::Home:
            return slide->fieldEffectSpawnPointHome;
        case Spot::Middle:
            return slide->fieldEffectSpawnPointMiddle;
        case Spot::Away:
            return slide->fieldEffectSpawnPointAway;
        default:
            return nullptr;
        }
    }
    std::shared_ptr<MatchClub> Home() const { return controller->HomeClub(); }
    std::shared_ptr<MatchClub> Away() const { return controller->AwayClub(); }
};

// One member of the family with what is expected of it.
struct FamilyCase {
    T type;
    Spot homeOwner; // where a HOME owner's field object goes; the AWAY owner's mirrors it
    // Seconds from the start until the effect ends by itself; empty means that it stays until
    // StopAllEffects is called.
    std::optional<double> stopsAt;
};

// Swaps Home and Away and leaves Middle and None as they are. Hell fire, for example, lands on
// Away for a HOME owner and so on Home for an AWAY owner.
Spot Mirror(Spot spot) {
    return spot == Spot::Home ? Spot::Away : spot == Spot::Away ? Spot::Home : spot;
}

// Runs the fifteen types for both owners in one scene, thirty effects one after the other. Each
// must be gone before the next begins, since they share the slide's spawn points and the log.
TEST_F(MatchCardEffectsTest, EachMemberPlacesItsFieldObjectReleasesAndStopsOnItsOwnTime) {
    const FamilyCase cases[] = {
        {T::CROSSHAIR, Spot::Away, {}},        {T::HELL_FIRE, Spot::Away, 4.4},
        {T::DEFENSIVE_WALL, Spot::Home, {}},   {T::ANTISERUM, Spot::None, 3.1},
        {T::BLITZ_ATTACK, Spot::Middle, {}},   {T::CRYO_CUBE, Spot::None, 3.1},
        {T::ACHILLES_HEALER, Spot::None, 3.1}, {T::SAFE_ZONE, Spot::Home, {}},
        {T::INFERNO, Spot::Home, {}},          {T::MEMORY_OVERRIDE, Spot::Home, {}},
        {T::GAMMATORNADO, Spot::Home, 4.4},    {T::FORCE_FIELD, Spot::None, 2.1},
        {T::ION_CANNON, Spot::Middle, 3.0},    {T::IRON_FIST, Spot::Home, {}},
        {T::QUANTUM_CONFUSER, Spot::Away, {}},
    };
    for (const auto& c : cases)
        for (Team owner : {Team::HOME, Team::AWAY}) {
            SCOPED_TRACE(std::string(EnumName(c.type)) + (owner == Team::HOME ? " home" : " away"));
            // The exact comparisons below need a log that holds this run's entries alone.
            log.clear();
            // One home and one away player are hit, so that the types that read conditions find
            // one on either side; the same pair goes to every type.
            auto* effect = Start(c.type, owner, {Condition(9001, -10), Condition(9101, -20)});
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->matchCardType, c.type);
            const Spot spot = owner == Team::HOME ? c.homeOwner : Mirror(c.homeOwner);
            if (spot == Spot::None) {
                EXPECT_EQ(effect->fieldEffect, nullptr);
            } else {
                ASSERT_NE(effect->fieldEffect, nullptr);
                EXPECT_EQ(effect->fieldEffect->Parent(), SpawnPoint(spot));
            }
            // The effect and its field object are destroyed further down, which would leave raw
            // pointers dangling. These weak handles can still be asked afterwards whether the
            // objects exist.
            const auto alive = effect->WeakThis<MatchCardEffect>();
            const auto field = effect->fieldEffect ? effect->fieldEffect->WeakThis()
                                                   : platform::Weak<platform::SceneObject>{};
            if (!c.stopsAt) {
                // Released in the same frame as the start, in this order; then it stays.
                EXPECT_EQ(log, (std::vector<std::string>{"lockStart", "start", "lockStop"}));
                // Ten seconds is well past the longest stop time in the table, 4.4, so an effect
                // that wrongly ended by itself would show up here.
                world.Advance(10);
                EXPECT_NE(alive.Get(), nullptr);
                effect->StopAllEffects();
                world.Step();
                // The lock was already released at the start, so the stop adds "end" but no second
                // "lockStop".
                EXPECT_EQ(log, (std::vector<std::string>{"lockStart", "start", "lockStop", "end"}));
            } else {
                EXPECT_EQ(log, (std::vector<std::string>{"lockStart", "start"}));
                // Brackets the stop time from both sides. For 4.4 the effect must still hold its
                // lock at 4.35 s and must have released it and ended by 4.45 s.
                world.Advance(*c.stopsAt - 0.05);
                EXPECT_EQ(Count("lockStop"), 0u);
                EXPECT_NE(alive.Get(), nullptr);
                world.Advance(0.1);
                EXPECT_EQ(log, (std::vector<std::string>{"lockStart", "start", "lockStop", "end"}));
            }
            // The objects are checked one step after the end, not in the same frame.
            world.Step();
            EXPECT_EQ(alive.Get(), nullptr);
            EXPECT_FALSE(field.Alive());
        }
}

// Stops effects before their own time and checks that what they had scheduled does not run
// afterwards. The lock matters most here: it must be released once, neither kept nor released a
// second time.
TEST_F(MatchCardEffectsTest, AStopInMidSequenceReleasesAtOnceAndRemovesTheCardsWithNoLaterStep) {
    auto* effect = static_cast<MatchCardEffect_IonCannon*>(
        Start(T::ION_CANNON, Team::HOME, {Condition(9001, -10), Condition(9101, -20)}));
    // Halfway through the cannon's 3.0 s, when both player cards are on show and the lock is still
    // held.
    world.Advance(1.5);
    auto* left = effect->obj1.Get();
    auto* right = effect->obj2.Get();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Taken before the stop, because left and right must not be used once the cards are destroyed.
    const auto leftCard = left->WeakThis<MatchEffectAnimatedPlayerCard>();
    const auto rightCard = right->WeakThis<MatchEffectAnimatedPlayerCard>();
    effect->StopAllEffects();
    // Read before the world steps, so the release and the end event have to come from the stop
    // call itself.
    EXPECT_EQ(log, (std::vector<std::string>{"lockStart", "start", "lockStop", "end"}));
    world.Step();
    EXPECT_EQ(leftCard.Get(), nullptr);
    EXPECT_EQ(rightCard.Get(), nullptr);
    // Goes past the moment at which the cannon would have stopped by itself; a leftover step would
    // add a fifth entry.
    world.Advance(3);
    EXPECT_EQ(log.size(), 4u);

    // A card member stopped within its first 0.1 s shows no card at all.
    log.clear();
    auto* healer = static_cast<MatchCardEffect_AchillesHealer*>(Start(T::ACHILLES_HEALER, Team::HOME));
    const auto healerAlive = healer->WeakThis<MatchCardEffect>();
    healer->StopAllEffects();
    // A second stop in the same frame must change nothing: the log below still has a single
    // "lockStop" and a single "end".
    healer->StopAllEffects();
    // Long enough to pass the healer's own stop at 3.1 s as well.
    world.Advance(4);
    EXPECT_EQ(healerAlive.Get(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"lockStart", "start", "lockStop", "end"}));
}

// Builds a player with just the fields that the choice reads. The quality goes into the midfield
// value only; a test that needs a goalkeeper value sets it itself.
std::shared_ptr<MatchPlayer> Member(std::int64_t id, double condition, int quality,
                                    MatchPlayer::FieldPositions position = MatchPlayer::FieldPositions::MC,
                                    bool keeper = false) {
    auto player = std::make_shared<MatchPlayer>();
    player->id = id;
    player->status = std::make_shared<Player::Status>();
    player->status->condition = condition;
    player->skillSum = std::make_shared<Player::SkillSum>();
    player->skillSum->midfield = quality;
    player->matchPositionEnum = position;
    player->isGoalkeeper = keeper;
    return player;
}

// Calls the two choosing functions directly, without starting an effect. Ties are resolved in
// opposite ways, so the order of the list is part of the result.
TEST_F(MatchCardEffectsTest, TheCardMembersChooseAmongNonSubstitutesWithStableTies) {
    using Pos = MatchPlayer::FieldPositions;
    using E = MatchCardPlayerCardEffect;
    // Players 2 and 3 are equal in both figures, which makes them the tie in either choice. Player
    // 5 would win both choices if substitutes counted.
    const std::vector<std::shared_ptr<MatchPlayer>> side = {Member(1, 80, 50, Pos::GK, true),
                                                            Member(2, 60, 70), Member(3, 60, 70),
                                                            Member(4, 90, 40), Member(5, 10, 99, Pos::SUB2)};
    // The lowest condition, the later of the two at 60; the substitute at 10 never.
    EXPECT_EQ(E::WorstCondition(side)->id, 3);
    // The best quality value, the earlier of the two at 70; the substitute at 99 never.
    EXPECT_EQ(E::BestQuality(side)->id, 2);
    // A keeper above everyone is skipped when only outfield players count.
    auto keeperFirst = side;
    // The copied vector shares its players with side, so this changes the keeper in both lists.
    // The checks on side that come before it rely on the old value. With 95 the keeper beats the
    // two at 70.
    keeperFirst[0]->skillSum->goalkeeper = 95;
    EXPECT_EQ(E::BestQuality(keeperFirst)->id, 1);
    EXPECT_EQ(E::BestQuality(keeperFirst, true)->id, 2);
    // With a substitute as the only candidate there is nobody to choose, and the result is null
    // instead of a fallback.
    EXPECT_EQ(E::WorstCondition({side[4]}), nullptr);
}

// Two things are looked up from different clubs: the player comes from the side that the card acts
// on, the number from the home club, which is the user's own here.
TEST_F(MatchCardEffectsTest, TheHealIsTheOwnClubsCardValueWhoeverPlayedIt) {
    auto own = Card(T::ACHILLES_HEALER);
    // The fraction is cut off, not rounded: 12.9 becomes a heal of 12.
    own->Value = 12.9f;
    // Another type stands first, so taking the first card of the list instead of the matching one
    // would fail.
    Home()->availableMatchCards = {Card(T::CROSSHAIR), own};
    // The opponent holds the same type with 40, a value that must not appear although the opponent
    // plays the card.
    Away()->availableMatchCards = {[] {
        auto other = Card(T::ACHILLES_HEALER);
        other->Value = 40;
        return other;
    }()};
    // The lowest condition, 5, belongs to a substitute, so the choice falls on player 21 with 30.
    Away()->players = {Member(20, 70, 50), Member(21, 30, 50),
                       Member(22, 5, 50, MatchPlayer::FieldPositions::SUB1)};
    // The opponent plays it: the opponent's weakest starter, with the user's own card's heal.
    auto* healer = static_cast<MatchCardEffect_AchillesHealer*>(Start(T::ACHILLES_HEALER, Team::AWAY));
    EXPECT_EQ(healer->healAmount, 12);
    ASSERT_NE(healer->worstCondition, nullptr);
    EXPECT_EQ(healer->worstCondition->id, 21);
    // The player card appears 0.1 s after the start, so obj can be read from here on.
    world.Advance(0.15);
    ASSERT_NE(healer->obj.Get(), nullptr);
    EXPECT_EQ(healer->obj.Get()->ShownPlayer()->id, 21);

    // Without such a card of its own the number is 0.
    Home()->availableMatchCards.clear();
    auto* antiserum = static_cast<MatchCardEffect_Antiserum*>(Start(T::ANTISERUM, Team::HOME));
    EXPECT_EQ(antiserum->healAmount, 0);

    // The frozen player is the best outfield player of the side that did not play the card.
    Away()->players = {Member(30, 70, 90, MatchPlayer::FieldPositions::GK, true), Member(31, 70, 60),
                       Member(32, 70, 80)};
    // The keeper's 90 is passed over, and 80 beats 60. HOME plays the card, so the player comes
    // from the away list.
    auto* cryo = static_cast<MatchCardEffect_CryoCube*>(Start(T::CRYO_CUBE, Team::HOME));
    ASSERT_NE(cryo->bestPlayerOpponent, nullptr);
    EXPECT_EQ(cryo->bestPlayerOpponent->id, 32);
}

// Checks the number that rises over the field: its text, the moment it appears and, for the
// tornado, its colour. Later conditions are left out of it, so -15 followed by -30 shows "-15%".
TEST_F(MatchCardEffectsTest, TheStrikesFloatTheFirstConditionsFigure) {
    struct Case {
        T type;
        Conditions conditions;
        // Seconds from the start until the label carries the text.
        double shownAt;
        std::string text;
    };
    // An empty list counts as zero, and only the tornado puts a plus sign before it: "0%" against
    // "+0%".
    const Case cases[] = {{T::HELL_FIRE, {}, 1.75, "0%"},
                          {T::HELL_FIRE, {Condition(9101, -15), Condition(9102, -30)}, 1.75, "-15%"},
                          {T::GAMMATORNADO, {}, 1.25, "+0%"},
                          {T::GAMMATORNADO, {Condition(9001, 12)}, 1.25, "+12%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* strike = static_cast<MatchCardStrikeEffect*>(Start(c.type, Team::HOME, c.conditions));
        ASSERT_FALSE(strike->dmgNumbers.empty());
        auto* label = strike->dmgNumbers.front();
        // For hell fire this is 1.65 s, when the text may not be there yet; the next 0.1 s brings
        // it to 1.75 s.
        world.Advance(c.shownAt - 0.1);
        EXPECT_NE(label->GetText(), c.text);
        world.Advance(0.1);
        EXPECT_EQ(label->GetText(), c.text);
        if (c.type == T::GAMMATORNADO) {
            EXPECT_EQ(label->GetColor(), (platform::Color{0, 0.99215686f, 0.2f, 1}));
        }
        // Ends this strike before the next case starts, so that two do not overlap.
        strike->StopAllEffects();
        world.Step();
    }
    // A HOME owner's hell fire is turned by 330 degrees; an AWAY owner's keeps the template's turn.
    auto* home = static_cast<MatchCardEffect_HellFire*>(Start(T::HELL_FIRE, Team::HOME));
    EXPECT_EQ(home->fieldEffectHolder->GetTransform().LocalEulerAngles().y, 330);
    // The first hell fire is still running; the turn belongs to each effect's own holder, so the
    // two do not disturb each other.
    auto* away = static_cast<MatchCardEffect_HellFire*>(Start(T::HELL_FIRE, Team::AWAY));
    EXPECT_EQ(away->fieldEffectHolder->GetTransform().LocalEulerAngles().y, 0);
    // The tornado's impact enters from its owner's side and is back there after 1.2 s.
    auto* tornado = static_cast<MatchCardEffect_GammaTornado*>(Start(T::GAMMATORNADO, Team::AWAY));
    EXPECT_EQ(tornado->fieldImpactHolder->GetTransform().LocalPosition().x, 100);
    // For an AWAY owner the impact starts at x = 100, crosses the middle at 0.6 s and is back at
    // 100 by 1.2 s. The last check is made at 1.4 s, so it also shows that the impact stays there.
    world.Advance(0.6);
    EXPECT_NEAR(tornado->fieldImpactHolder->GetTransform().LocalPosition().x, 0, 0.01);
    world.Advance(0.8);
    EXPECT_NEAR(tornado->fieldImpactHolder->GetTransform().LocalPosition().x, 100, 0.01);
}

// The order of the conditions alone decides which card is on which side. Here the away player
// comes first and so stands on the left, even though the away side also owns the card.
TEST_F(MatchCardEffectsTest, TheCannonShowsTheFirstConditionLeftAndTheSecondRight) {
    // 9001 is a home player; the away list gets a player of the same id, which is never taken.
    auto twin = std::make_shared<MatchPlayer>(*Away()->players.front());
    twin->id = 9001;
    Away()->players.push_back(twin);
    auto* cannon = static_cast<MatchCardEffect_IonCannon*>(
        Start(T::ION_CANNON, Team::AWAY, {Condition(9101, -20), Condition(9001, -35)}));
    // These compare the shared pointers, not the ids, so the twin with id 9001 would not pass for
    // the home player.
    EXPECT_EQ(cannon->player1, Away()->players.front());
    EXPECT_EQ(cannon->player2, Home()->players.front());
    EXPECT_EQ(cannon->amountPlayer2, -35);
    world.Advance(0.75);
    ASSERT_NE(cannon->obj1.Get(), nullptr);
    EXPECT_EQ(cannon->obj1.Get()->ShownPlayer()->id, 9101);
    EXPECT_EQ(cannon->obj2.Get()->ShownPlayer()->id, 9001);
    // A negative x is the left half.
    EXPECT_LT(cannon->obj1.Get()->GetSceneObject().GetTransform().LocalPosition().x, 0);
    // Each card shows its own player's damage.
    world.Advance(0.35);
    ASSERT_NE(cannon->obj1.Get()->damageNumberLabel, nullptr);
    EXPECT_EQ(cannon->obj1.Get()->damageNumberLabel->PlainText(), "-20%");
    EXPECT_EQ(cannon->obj2.Get()->damageNumberLabel->PlainText(), "-35%");

    cannon->StopAllEffects();
    world.Step();

    // A player found in neither club gets no card, and the strike still stops on time.
    log.clear();
    // Neither club has a player 123, and there is no second condition either, so both sides lack a
    // player in different ways.
    auto* lonely =
        static_cast<MatchCardEffect_IonCannon*>(Start(T::ION_CANNON, Team::HOME, {Condition(123, -5)}));
    const auto alive = lonely->WeakThis<MatchCardEffect>();
    // Later than the 0.75 s at which the cards were present above, so null means that they were
    // never made, not that they are still to come.
    world.Advance(1);
    EXPECT_EQ(lonely->obj1.Get(), nullptr);
    EXPECT_EQ(lonely->obj2.Get(), nullptr);
    // Brings the total to 3.1 s, just past the cannon's stop at 3.0 s.
    world.Advance(2.1);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(Count("lockStop"), 1u);
}

// The field objects hang under the slide's spawn points, so they die with it while the effects are
// still running. The later steps must cope with that, or the locks would stay held.
TEST_F(MatchCardEffectsTest, StrikesWhoseFieldObjectsWentWithTheSlideStillEndAndRelease) {
    const Conditions hits = {Condition(9001, -10), Condition(9101, -20)};
    // Weak handles again, since the effects are expected to be gone at the end. The three run at
    // the same time, which is why the totals below are counted and not compared as a sequence.
    std::vector<platform::Weak<MatchCardEffect>> effects;
    for (T type : {T::HELL_FIRE, T::GAMMATORNADO, T::ION_CANNON})
        effects.push_back(Start(type, Team::HOME, hits)->WeakThis<MatchCardEffect>());
    world.Advance(0.6);
    // Only the slide goes. The page with the controller remains, so the end events still reach the
    // log.
    slide->GetSceneObject().Destroy();
    // Reaches 5.6 s, beyond the latest of the three stop times, 4.4 s.
    world.Advance(5);
    for (const auto& effect : effects)
        EXPECT_EQ(effect.Get(), nullptr);
    EXPECT_EQ(Count("lockStop"), 3u);
    EXPECT_EQ(Count("end"), 3u);
}

} // namespace
} // namespace Quorvela::match_card_effects_test
