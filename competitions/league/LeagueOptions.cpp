/*
 * Turns the page options that name a league group into form fields, adding division and group
 * together or neither of them.
 */
#include "competitions/league/LeagueOptions.h"

#include <string>

namespace Quorvela {

void LeagueOptions::AddLeagueFields(const PageOptions& opts, platform::HttpFields& form) {
    if (!opts.Has(DIVISION_NUM))
        return;
    form.emplace_back("division", opts.GetString(DIVISION_TYPE) + std::to_string(opts.GetInt(DIVISION_NUM)));
    form.emplace_back("group", std::to_string(opts.GetInt(GROUP, 0)));
}

} // namespace Quorvela
