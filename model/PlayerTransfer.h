#pragma once
#include "model/Club.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

// A robot's club history. One class is both the row (one season at one club, with the robot's figures
// there and the transfer that brought it) and the container, whose only filled field is transferList.
class PlayerTransfer {
public:
    int season = 0;
    std::int64_t club_id = 0;
    int goals = 0;
    int assists = 0;
    int cards = 0;
    int mom = 0;
    float rating = 0;
    float avg_rating = 0;
    int matches = 0;
    // The row's type text, sent beside its division and group.
    std::string type;
    int group = 0;
    std::int64_t transfer_price = 0;
    std::int64_t drop_per_second = 0;
    int division = 0;
    std::shared_ptr<Club> club;
    std::string clubName;
    // The rows; set only on the container.
    std::vector<std::shared_ptr<PlayerTransfer>> transferList;

    // A container of the rows of an array; every element must be an object. Guarded ("Construct player
    // error "): at a failure the rows before it are kept and the row being read is dropped.
    static std::shared_ptr<PlayerTransfer> TransferFromToken(const platform::Json& token);
    static void TransferFromToken(const platform::Json& token, PlayerTransfer& container);
};

} // namespace Quorvela
