#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Quorvela {

class ClubKit;

// The league level of a club (0 when the server sent none).
enum class LeaguelLevelType { NORMAL = 1, BRONZE = 2, SILVER = 3, GOLD = 4 };

// What the session cache reads of the own club. The data model's Club implements it, so the session
// cache can hold the club without depending on the data model.
class SessionClub {
public:
    virtual ~SessionClub() = default;

    // The club's fields as they read at this moment.
    struct Facts {
        std::int64_t ID = 0;
        std::shared_ptr<ClubKit> Kit; // the club's own kit object, not a copy
        std::int64_t FranchiseID = 0;
        std::string Name; // as the club's Name getter answers it (capital words already corrected)
        std::string NameMed;
        int Group = 0;
        std::string Country;
        bool HasLeagueType = false;
        int league_division = 0;
        LeaguelLevelType LeagueType = static_cast<LeaguelLevelType>(0);
        std::string ManagerCountry;
        bool EnteredLeague = false;
    };
    virtual Facts SessionFacts() const = 0;
};

} // namespace Quorvela
