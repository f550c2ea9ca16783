/*
 * Composes the one-line header of a match page from translated terms and the server's tournament
 * information. Header takes the competition's name from CompetitionName and appends the stage
 * texts that the information holds, in a fixed order. Nothing is kept between calls except the
 * constant table of terms, so the result depends on the arguments and the current translations.
 */
#include "match/controller/MatchDescription.h"

#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "platform/i18n/Localization.h"

#include <map>

namespace Quorvela {

namespace {

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

std::string Text(const platform::Json& info, std::string_view key) {
    std::string text;
    JsonRead::Field(info, key, text);
    return text;
}

} // namespace

// Several types share one name, and a type that is not in the table, the empty one included,
// counts as a friendly.
std::string MatchDescription::CompetitionName(const std::string& matchType) {
    static const std::map<std::string, std::string, std::less<>> terms = {
        {"l", "Tournaments/TourneyNames/League"},
        {"c", "Tournaments/TourneyNames/Cup"},
        {"cl", "Tournaments/TourneyNames/Champions League"},
        {"clf", "Tournaments/TourneyNames/Champions League"},
        {"clknl", "Tournaments/TourneyNames/Champions League"},
        {"fl", "Tournaments/TourneyNames/Fan League"},
        {"wt", "Tournaments/TourneyNames/World Tour"},
        {"wt2", "Tournaments/TourneyNames/World Tour"},
        {"ld", "Tournaments/TourneyNames/Ladder Match"},
    };
    const auto it = terms.find(matchType);
    return Tr(it == terms.end() ? "Tournaments/TourneyNames/Friendly" : it->second);
}

std::string MatchDescription::Header(const std::string& matchType, bool tutorial,
                                     const platform::Json* tournamentInfo) {
    // The tutorial's header is fixed, so the match type and the tournament information are ignored
    // for it.
    if (tutorial)
        return Tr("Tournaments/TourneyNames/Pre-Season Tournament") + " - " +
               Tr("Tournaments/RoundNames/Final");
    const std::string name = CompetitionName(matchType);
    if (!tournamentInfo || !tournamentInfo->is_object())
        return name;
    const platform::Json& info = *tournamentInfo;
    std::string description;
    // The stage's texts (country, matchday, round) stand side by side; each text is also shown alone
    // elsewhere, so the space between two of them is added here.
    auto add = [&description](const std::string& part) {
        // A part without text adds no space, so "A", "" and "B" give "A B".
        if (!description.empty() && !part.empty())
            description += ' ';
        description += part;
    };
    if (JsonRead::Has(info, "country"))
        add(LocalizeHelper::CountryName(Text(info, "country")));
    if (JsonRead::Has(info, "match_day"))
        add(Tr("Tournaments/Matchday") + " " + Text(info, "match_day"));
    if (JsonRead::Has(info, "int_cup")) {
        int round = 0;
        JsonRead::Field(info, "cup_round", round);
        add(LocalizeHelper::SetChampionsLeagueHeader(Text(info, "int_cup"), round));
    }
    // Only "cl" leaves out the round name; "clf" and "clknl" still show it.
    if (JsonRead::Has(info, "round_name") && matchType != "cl")
        add(LocalizeHelper::SetCupRoundHeader(Text(info, "round_name")));
    if (JsonRead::Has(info, "legged_result")) {
        std::string leg = Tr("Matches/first_leg_result");
        const std::string result = Text(info, "legged_result");
        // The translation marks where the result goes: "First leg [match_result]" with "2:1"
        // becomes "First leg 2:1". A translation without the mark is shown as it stands, without
        // the result.
        if (const auto at = leg.find("[match_result]"); at != std::string::npos)
            leg.replace(at, std::string("[match_result]").size(), result);
        description += " - " + leg;
    }
    return name + " - " + description;
}

} // namespace Quorvela
