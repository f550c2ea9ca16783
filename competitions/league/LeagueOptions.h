#pragma once
#include "ui/navigation/PageOptions.h"

#include "platform/net/HttpClient.h"

namespace Quorvela {

// The page options that name a league group, and the form fields the league calls send for them.
struct LeagueOptions {
    static constexpr char CLUB_ID[] = "club_id";
    static constexpr char DIVISION_NUM[] = "division_num";
    static constexpr char DIVISION_TYPE[] = "division_type";
    static constexpr char GROUP[] = "group";

    // With "division_num": "division" (the type followed by the number, "ll3") and "group" ("0" when
    // missing). Without it nothing: the server answers the own club's league.
    static void AddLeagueFields(const PageOptions& opts, platform::HttpFields& form);
};

} // namespace Quorvela
