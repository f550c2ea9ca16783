#pragma once

namespace Quorvela {

// The club's staff members, numbered as the server's "personnel_type". Staff messages without a named
// sender come from the SECRETARY.
enum class StaffType : int {
    NONE = 0,
    CLUB_PRESIDENT = 1,
    ROBOT_CONSTRUCTOR = 2,
    FINANCIAL_DIRECTOR = 3,
    ASSISTANT_MANAGER = 4,
    CRYO_SPECIALIST = 5,
    STADIUM_MANAGER = 6,
    DNA_SPECIALIST = 7,
    SECRETARY = 8,
};

} // namespace Quorvela
