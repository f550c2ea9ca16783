// The card widget of the live slide on a fake clock: the three roads, shatter against park, the
// parking spots, the order of the creator's callback and the effect's start, the conditions each play
// hands on, and a card type without a template.
#include "MatchCardEffectsSupport.h"

#include "match/page/MatchBar.h"
#include "match/page/MatchCardUsedInfo.h"

#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace Quorvela::match_card_effects_test {
namespace {

using T = MatchCardType;

class MatchSlideMatchCardTest : public EffectScene {
protected:
    MatchCardUsedInfo Info(Team owner, Conditions conditions = {}) const {
        MatchCardUsedInfo info;
        info.MatchCardOwnerTeam = owner;
        info.Conditions = std::move(conditions);
        return info;
    }
    // Plays on the given road and returns when the effect was created, in seconds from the play.
    double PlayAndTime(MatchSlideMatchCard* widget, T type, Team owner, bool pending) {
        widget->Setup(Card(type), controller, pending);
        double created = -1;
        const double start = platform::Time::TimeSinceStart();
        bool completed = false;
        auto onEffect = [&](MatchCardEffect* effect) {
            created = platform::Time::TimeSinceStart() - start;
            Watch(effect);
            // The callback runs before the effect has started.
            EXPECT_EQ(Count("lockStart"), 0u);
        };
        auto onComplete = [&](MatchCard&) { completed = true; };
        if (pending)
            widget->PlayPendingCard(Info(owner), onComplete, onEffect);
        else
            widget->PlayOpponentCard(Info(owner), onComplete, onEffect);
        while (created < 0 && platform::Time::TimeSinceStart() - start < 5)
            world.Step();
        EXPECT_TRUE(completed);
        EXPECT_FALSE(widget->GetSceneObject().ActiveSelf());
        return created;
    }
};

TEST_F(MatchSlideMatchCardTest, AShatteringCardStartsItsEffectAt2Point3AndAParkingOneAt2Point4) {
    struct Case {
        T type;
        bool pending;
        double at;
    };
    const Case cases[] = {{T::HELL_FIRE, true, 2.3},
                          {T::CROSSHAIR, true, 2.4},
                          {T::ION_CANNON, false, 2.3},
                          {T::DEFENSIVE_WALL, false, 2.4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.pending ? " pending" : " grown"));
        auto* widget = c.pending ? slide->matchSlideMatchCardPlayer : slide->matchSlideMatchCardOpponent;
        log.clear();
        // Within one frame of the time.
        EXPECT_NEAR(PlayAndTime(widget, c.type, Team::HOME, c.pending), c.at, 0.034);
    }
    // The field-only member's immediate release reached the handler set in the creator's callback.
    EXPECT_EQ(log, (std::vector<std::string>{"lockStart", "start", "lockStop"}));
}

TEST_F(MatchSlideMatchCardTest, APendingCardWaitsAtItsHolderAndAParkedCardEndsAtItsSidesSpot) {
    auto* widget = slide->matchSlideMatchCardPlayer;
    widget->Setup(Card(T::CROSSHAIR), controller, true);
    EXPECT_TRUE(widget->cardIsPending);
    EXPECT_TRUE(widget->spinningBall->ActiveSelf());
    EXPECT_EQ(widget->GetSceneObject().Parent(), widget->holderPending);
    // Without a pending card the play does nothing.
    widget->ResetState();
    bool called = false;
    widget->PlayPendingCard(Info(Team::HOME), [&](MatchCard&) { called = true; },
                            [&](MatchCardEffect*) { called = true; });
    world.Advance(3);
    EXPECT_FALSE(called);

    // A bare widget keeps the default spots.
    auto* object = platform::SceneObject::Create("bareCard", page);
    auto* bare = object->AddComponent<MatchSlideMatchCard>();
    for (auto [owner, x] : {std::pair{Team::HOME, -600.0f}, std::pair{Team::AWAY, 600.0f}}) {
        bare->Setup(Card(T::SAFE_ZONE), controller, false);
        bare->PlayOpponentCard(Info(owner), {}, {});
        world.Advance(2.5);
        const auto& transform = object->GetTransform();
        EXPECT_NEAR(transform.LocalPosition().x, x, 0.01);
        EXPECT_NEAR(transform.LocalPosition().y, 252, 0.01);
        EXPECT_NEAR(transform.LocalScale().x, 0.175f, 0.001);
        EXPECT_NEAR(transform.LocalScale().y, 0.175f, 0.001);
    }
}

TEST_F(MatchSlideMatchCardTest, EachEffectGetsTheConditionsOfItsOwnPlayIncludingTheCatchUp) {
    auto* widget = slide->matchSlideMatchCardOpponent;
    const Conditions first = {Condition(9101, -25)};
    std::vector<Conditions> handed;
    auto keep = [&](MatchCardEffect* effect) { handed.push_back(effect->MatchCardPlayerConditions); };

    widget->Setup(Card(T::HELL_FIRE), controller, false);
    widget->PlayOpponentCard(Info(Team::HOME, first), {}, keep);
    world.Advance(2.5);
    // The catch-up road: a new card set up and started at once, with the conditions its report gave.
    const Conditions caughtUp = {Condition(9001, 14)};
    widget->Setup(Card(T::GAMMATORNADO), controller, false);
    widget->InstantiateMatchEffect(Team::HOME, controller, caughtUp, keep);
    // A later card without conditions of its own never gets an earlier play's.
    widget->Setup(Card(T::ION_CANNON), controller, false);
    widget->InstantiateMatchEffect(Team::AWAY, controller, keep);
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_EQ(handed[0], first);
    EXPECT_EQ(handed[1], caughtUp);
    EXPECT_TRUE(handed[2].empty());
}

TEST_F(MatchSlideMatchCardTest, ACardTypeWithoutATemplateLogsAndStillCompletes) {
    auto* widget = slide->matchSlideMatchCardOpponent;
    widget->Setup(Card(T::NONE), controller, false);
    bool completed = false;
    bool instantiated = false;
    widget->PlayOpponentCard(Info(Team::AWAY), [&](MatchCard&) { completed = true; },
                             [&](MatchCardEffect*) { instantiated = true; });
    world.Advance(2.5);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(instantiated);
    EXPECT_FALSE(widget->GetSceneObject().ActiveSelf());
}

TEST_F(MatchSlideMatchCardTest, TheLiveSlideCatchingUpHandsTheReportedConditionsToTheEffect) {
    controller->matchId = 700007;
    controller->matchActive = true;
    controller->currentMinute = 30;
    slide->matchbar = MatchBar::Build(page);
    world.Step();
    slide->matchbar->SetMatchBar(controller);
    slide->OnData(controller);
    slide->SetupMatchCards();
    auto use = std::make_shared<MatchReport::MatchCardParams>();
    use->team = 5002;
    use->mins = 10;
    use->type = T::HELL_FIRE;
    use->conditions = {Condition(9001, -20)};
    controller->OnBoostUsed.Invoke(25, use, true);
    ASSERT_TRUE(slide->activeCardInfoAway.has_value());
    auto* effect = slide->activeCardInfoAway->ActiveEffect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->MatchCardPlayerConditions, use->conditions);
    EXPECT_EQ(effect->MatchCardOwnerTeam, Team::AWAY);
}

} // namespace
} // namespace Quorvela::match_card_effects_test
