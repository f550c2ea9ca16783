/*
 * Adapts the league fixtures slide to a super-league group, with its own title and with request
 * fields taken from the page options.
 */
#include "competitions/league/SuperLeagueFixtures_Slide.h"

#include "competitions/league/SuperLeague_Page.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/navigation/PageOptions.h"

namespace Quorvela {

std::string SuperLeagueFixtures_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/Super League");
}

platform::HttpFields SuperLeagueFixtures_Slide::Form(const PageOptions& options) {
    if (!options.Has(SuperLeague_Page::OPTS_DIVISION_NUM))
        return {};
    // Type and number are joined into one value: "sl" with number 3 is sent as "sl3".
    return {{"division", options.GetString(SuperLeague_Page::OPTS_DIVISION_TYPE) +
                             std::to_string(options.GetInt(SuperLeague_Page::OPTS_DIVISION_NUM))},
            {"group", options.GetString(SuperLeague_Page::OPTS_GROUP)}};
}

} // namespace Quorvela
