/*
 * Checks how match cards are read from JSON, made from a template and gathered into lists. The
 * same reader serves a player's collection and a live match, and its boolean argument decides
 * whether the amount sent is kept or replaced by one copy. A failing field ends the parse of a
 * single card without throwing, whereas the list readers throw when handed the wrong kind of
 * container.
 */
#include "model/MatchCard.h"
#include "core/ParseError.h"
#include "tests/core/DebugSwitch.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;
using Rarity = RarityConfig::Rarity;

TEST(MatchCardTest, ReadsTheCollectionEntry) {
    testing_support::TestWorld world;
    auto card = MatchCard::MatchCardFromToken(
        J(R"({"card_id": 6, "rarity": 3, "amount": 12, "current": 10, "next": 15, "value": 2.5, "is_new": true,
              "last_used": 1766700000})"),
        false);
    EXPECT_EQ(card->Type, MatchCardType::CRYO_CUBE);
    EXPECT_EQ(card->Rarity, Rarity::RARE);
    EXPECT_EQ(card->Amount, 12);
    EXPECT_EQ(card->Current, 10);
    EXPECT_EQ(card->Next, 15);
    EXPECT_FLOAT_EQ(card->Value, 2.5f);
    EXPECT_TRUE(card->IsNew);
    EXPECT_EQ(card->LastUsed, 1766700000);
    EXPECT_FALSE(card->IsLiveMatch);
    EXPECT_FALSE(card->IsUpgraded);
}

TEST(MatchCardTest, ALiveMatchCardHasOneCopyUnlessItsParseFailed) {
    testing_support::TestWorld world;
    core_test::SetDebug(true);
    // The live flag overrides the amount in the message: 12 is sent, 1 is stored.
    auto live = MatchCard::MatchCardFromToken(J(R"({"card_id": 1, "amount": 12})"), true);
    EXPECT_EQ(live->Amount, 1);
    EXPECT_TRUE(live->IsLiveMatch);

    // The card number is read before the rarity, so the type survives the failure. The amount
    // comes later and stays 0, and the live-match step is not reached either, so the card has
    // neither its one copy nor the IsLiveMatch flag.
    auto broken = MatchCard::MatchCardFromToken(J(R"({"card_id": 1, "rarity": "rare", "amount": 12})"), true);
    EXPECT_EQ(broken->Type, MatchCardType::CROSSHAIR);
    EXPECT_EQ(broken->Amount, 0);
    EXPECT_FALSE(broken->IsLiveMatch);
    EXPECT_TRUE(world.Logged("Construct match card error \"rarity\""));
}

TEST(MatchCardTest, DerivedValuesAndTemplates) {
    // IsDiscovered follows the amount and IsMaxLevel the rarity, independently of each other. The
    // last row shows it: a MYTHICAL card with amount 0 is at its top level and yet undiscovered.
    const struct {
        int amount;
        Rarity rarity;
        bool discovered;
        bool maxLevel;
    } cases[] = {
        {0, Rarity::COMMON, false, false},
        {1, Rarity::LEGENDARY, true, false},
        {30, Rarity::MYTHICAL, true, true},
        {0, Rarity::MYTHICAL, false, true},
    };
    for (const auto& c : cases) {
        MatchCard card;
        card.Amount = c.amount;
        card.Rarity = c.rarity;
        EXPECT_EQ(card.IsDiscovered(), c.discovered) << c.amount;
        EXPECT_EQ(card.IsMaxLevel(), c.maxLevel) << static_cast<int>(c.rarity);
    }
    // No amount is passed, so the template falls back to one copy; the INFERNO call below passes 4
    // and gets 4.
    auto crosshair = MatchCard::CreateMatchCardTemplate(MatchCardType::CROSSHAIR, Rarity::UNCOMMON);
    EXPECT_EQ(crosshair->Type, MatchCardType::CROSSHAIR);
    EXPECT_EQ(crosshair->Rarity, Rarity::UNCOMMON);
    EXPECT_EQ(crosshair->Amount, 1);
    EXPECT_EQ(crosshair->Value, 0);
    EXPECT_FALSE(crosshair->IsNew || crosshair->IsUpgraded || crosshair->UsedInMatch ||
                 crosshair->IsLiveMatch);
    EXPECT_EQ(MatchCard::CreateMatchCardTemplate(MatchCardType::INFERNO, Rarity::EPIC, 4)->Amount, 4);
}

TEST(MatchCardTest, AnUnknownCardNumberIsKept) {
    testing_support::TestWorld world;
    // The number is stored without being checked against the named card types, so code that
    // switches on Type must cope with values that match no enumerator. The test compares it as an
    // int for that reason.
    EXPECT_EQ(static_cast<int>(MatchCard::MatchCardFromToken(J(R"({"card_id": 16})"), false)->Type), 16);
}

TEST(MatchCardTest, ListsFromArraysAndObjects) {
    testing_support::TestWorld world;
    auto object = model_test::Fixture("match_cards.json")["data"]["match_cards"];
    auto fromObject = MatchCard::MatchCardsFromObject(object);
    ASSERT_EQ(fromObject.size(), 2u); // the null and the empty object are skipped
    EXPECT_EQ(fromObject[0]->Type, MatchCardType::FORCE_FIELD);
    EXPECT_TRUE(fromObject[0]->IsMaxLevel());
    EXPECT_FALSE(fromObject[0]->IsLiveMatch);
    EXPECT_FALSE(fromObject[1]->IsDiscovered());

    // The member names "a", "b" and "c" play no part; only the member values decide, and just the
    // first of them has content.
    auto three = MatchCard::MatchCardsFromObject(J(R"({"a": {"card_id": 2}, "b": null, "c": {}})"));
    EXPECT_EQ(three.size(), 1u);

    // The live flag given to the list reader reaches its cards, so the first one's amount of 5
    // becomes 1. Skipped elements leave no gap: card 3 is the fourth element sent but lands at
    // index 1.
    auto live =
        MatchCard::MatchCardsFromToken(J(R"([{"card_id": 2, "amount": 5}, null, {}, {"card_id": 3}])"), true);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[1]->Type, MatchCardType::DEFENSIVE_WALL);
    EXPECT_EQ(live[0]->Amount, 1);
    // The two list readers are not interchangeable. Each throws on the other's container, even
    // when it is empty.
    EXPECT_THROW(MatchCard::MatchCardsFromToken(J("{}"), true), ParseError);
    EXPECT_THROW(MatchCard::MatchCardsFromObject(J("[]")), ParseError);
}
