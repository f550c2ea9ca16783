/*
 * Takes one club's balance through a row of purchases and two payments, checking the outcome of
 * each purchase and the balance left, then looks at a second club that was not touched.
 */
#include "devserver/ClubStock.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;

// The one balance every feature's purchase spends: a refusal changes nothing.
TEST(ClubStockTest, SpendAndPayKeepOneBalancePerClub) {
    SquadLineUps squads(platform::Json::object());
    ClubStock stock(squads);
    struct Row {
        std::int64_t price;
        bool spent;
        std::int64_t after;
    };
    // The rows share one balance and so depend on their order: 500 is paid, the full starting sum
    // is then too much, and the exact remainder brings it to 0.
    const Row rows[] = {
        {.price = 500, .spent = true, .after = ClubStock::kStartCredits - 500},
        {.price = -1, .spent = false, .after = ClubStock::kStartCredits - 500},
        {.price = ClubStock::kStartCredits, .spent = false, .after = ClubStock::kStartCredits - 500},
        {.price = ClubStock::kStartCredits - 500, .spent = true, .after = 0},
        {.price = 0, .spent = true, .after = 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(stock.Spend(5001, row.price), row.spent) << row.price;
        EXPECT_EQ(stock.Credits(5001), row.after) << row.price;
    }
    stock.Pay(5001, 300);
    stock.Pay(5001, -50);
    EXPECT_EQ(stock.Credits(5001), 300);
    EXPECT_EQ(stock.Credits(5002), ClubStock::kStartCredits);
}

} // namespace
