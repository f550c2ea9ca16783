/*
 * Checks how a finished drag on the pitch becomes an order in the live tactics list, and how a row
 * then displays that order. Each case hands one or two players to a new list, compares the
 * recorded order, and passes it on to a row to compare texts and arrow.
 */
#include "tactics/live/LiveTacticsList.h"

#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using P = MatchPlayer::FieldPositions;
using Type = LiveTacticsList::LiveOrderType;
using PlayerPtr = std::shared_ptr<MatchPlayer>;

// A player standing where the pitch has just put him.
PlayerPtr At(std::int64_t id, P position, const std::string& lastName) {
    auto player = std::make_shared<MatchPlayer>();
    player->id = id;
    player->fieldPositionEnum = position;
    // Any slot counts here, the bench included: a player on SUB2 also has onField set.
    player->onField = position != P::NONE;
    player->names = std::make_shared<Player::Names>();
    player->names->lastName = lastName;
    return player;
}

TEST(LiveTacticsListTest, EachChangeIsRecordedWithThePlayerGoingOffFirst) {
    testing_support::TestWorld world;
    struct Case {
        const char* what;
        PlayerPtr moved;
        PlayerPtr displaced;
        Type type;
        std::int64_t player1;
        std::int64_t player2; // 0: none
        // Filled when a starter moves to an empty field slot, as with OMCL below; substitutions
        // and swaps leave it NONE.
        P position1;
        std::int64_t subbedOut; // 0: nobody
        const char* left;
        const char* right; // unchanged ("-") when the order has no second player
        const char* arrow;
    };
    // Positions are those after the drag. Player 7 on SUB2 and 21 on MCL means 7 has just gone
    // off, so the first two cases give the same order although the dragged player differs.
    const Case cases[] = {
        {"a field player dragged onto a substitute's slot", At(7, P::SUB2, "Seven"), At(21, P::MCL, "Sub"),
         Type::SUBSTITUTION, 7, 21, P::NONE, 7, "Seven", "Sub", "round"},
        {"a substitute dragged onto a field player's slot", At(21, P::MCL, "Sub"), At(7, P::SUB2, "Seven"),
         Type::SUBSTITUTION, 7, 21, P::NONE, 7, "Seven", "Sub", "round"},
        {"a field player dropped on an empty bench slot", At(7, P::SUB4, "Seven"), nullptr,
         Type::SUBSTITUTION, 7, 0, P::NONE, 7, "Seven", "-", "round"},
        {"a starter moved to an empty field slot", At(7, P::OMCL, "Seven"), nullptr, Type::POSITION_CHANGE, 7,
         0, P::OMCL, 0, "Seven", "-", "single"},
        {"two starters swapped", At(7, P::FCR, "Seven"), At(11, P::MCL, "Eleven"), Type::POSITION_CHANGE, 7,
         11, P::NONE, 0, "Seven", "Eleven", "double"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list for every case, so the one entry expected below can only come from this
        // change.
        LiveTacticsList list;
        list.MakeListChange(c.moved, c.displaced);
        ASSERT_EQ(list.listData.size(), 1u);
        const auto& order = list.listData[0];
        EXPECT_EQ(order.type, c.type);
        ASSERT_TRUE(order.player1);
        EXPECT_EQ(order.player1->id, c.player1);
        EXPECT_EQ(order.player2 ? order.player2->id : 0, c.player2);
        EXPECT_EQ(order.position1, c.position1);
        for (const auto& player : {c.moved, c.displaced})
            if (player) {
                // The flag is set on the caller's own players, not just on the order's copies, and
                // solely for the one going off: in the first case 7 has it and 21 does not.
                EXPECT_EQ(player->subbedOut, player->id == c.subbedOut) << player->id;
            }
        // The order keeps copies: a later move leaves it as recorded.
        const P recorded = order.player1->fieldPositionEnum;
        // No case places anyone on GK, so an order that shared the player would show the change.
        c.moved->fieldPositionEnum = P::GK;
        if (c.displaced)
            c.displaced->fieldPositionEnum = P::GK;
        EXPECT_EQ(order.player1->fieldPositionEnum, recorded);

        auto* row = PlayerChangeRow::Create(platform::SceneObject::Create("Rows"));
        // A mark is put in beforehand to tell a text left alone from one overwritten: without a
        // second player it must still read "-".
        row->rightText->SetText("-");
        row->SetRow(order);
        EXPECT_EQ(row->leftText->GetText(), c.left);
        EXPECT_EQ(row->rightText->GetText(), c.right);
        // Round stands for a substitution, double for a swap of two starters, single for a move to
        // an empty slot. The sprites come from the row itself, so the test needs no picture names.
        const auto arrow = std::string(c.arrow) == "round"    ? row->roundArrow
                           : std::string(c.arrow) == "double" ? row->doubleArrow
                                                              : row->singleArrow;
        EXPECT_EQ(row->icon->GetSprite(), arrow);
        EXPECT_TRUE(row->icon->PreserveAspect());
    }
}

} // namespace
} // namespace Quorvela
