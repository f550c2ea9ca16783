#pragma once
#include <string>

namespace Quorvela {

// One franchise of the fan league's table, as the server lists it.
struct FanLeagueCellData {
    int id = 0;
    std::string name;
    int won = 0;
    int draw = 0;
    std::string points;
    int rank = 0;
    // Shown as the number of active managers.
    int reputation = 0;
    int thisSeasonsGoal = 0;
    // The JSON text of the value.
    std::string fanScore;
};

} // namespace Quorvela
