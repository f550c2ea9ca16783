/*
 * Turns a league type and division into a badge with a picture and a caption. The text form of the
 * placer's Setup first parses its input, asks Club for the league type and then calls the typed
 * form, which prepares the widget, fills it and activates it. Picture and caption are chosen
 * separately from the same type, so a new type needs a case in both switches.
 */
#include "ui/badges/LeagueLevelBadge_Poolable.h"

#include "core/DebugLog.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <charconv>

namespace Quorvela {

platform::SpritePtr LeagueLevelBadgeConfig::GetLeagueLevelSprite(LeaguelLevelType type) const {
    switch (type) {
    case LeaguelLevelType::BRONZE:
        return iconSuperLeagueBronze;
    case LeaguelLevelType::SILVER:
        return iconSuperLeagueSilver;
    case LeaguelLevelType::GOLD:
        return iconPremierLeague;
    default:
        return iconNormalLeague;
    }
}

// SILVER with division 2 gives the Super League abbreviation followed by 2, and with 0 the
// abbreviation alone. GOLD ignores the division, and other types show the bare number.
std::string LeagueLevelBadge_Poolable::LabelFor(LeaguelLevelType type, int divisionNumber) {
    switch (type) {
    case LeaguelLevelType::BRONZE:
    case LeaguelLevelType::SILVER:
        return LocalizeHelper::Get("Tournaments/TourneyNames/Super League.abbr") +
               (divisionNumber != 0 ? std::to_string(divisionNumber) : std::string());
    case LeaguelLevelType::GOLD:
        return LocalizeHelper::Get("Tournaments/TourneyNames/Premier Division.abbr");
    default:
        return std::to_string(divisionNumber);
    }
}

void LeagueLevelBadge_Poolable::Setup(LeaguelLevelType type, int divisionNumber) {
    GetTransform().SetLocalPosition({0, 0, 0});
    if (label)
        label->SetText(LabelFor(type, divisionNumber));
    if (image)
        image->SetSprite(config.GetLeagueLevelSprite(type));
}

std::optional<PPLeagueLevelBadge::ParsedLevel>
PPLeagueLevelBadge::ParseFormattedLeagueLevel(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ParsedLevel> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Guards the substr and the pointer offset below. A bare "sl" passes here and is rejected
    // later for its empty division.
    if (text.size() < 2)
        return fail("League level text too short: \"" + text + "\"");
    ParsedLevel parsed;
    parsed.abbreviation = text.substr(0, 2);
    const char* begin = text.data() + 2;
    const char* end = text.data() + text.size();
    // A leading plus sign reads like a leading minus: a signed decimal number.
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, parsed.division);
    // The ptr check rejects trailing characters, as in "sl2x", and ec also reports a number too
    // large for int.
    if (ec != std::errc() || ptr != end || begin == end)
        return fail("League level division is no integer: \"" + text + "\"");
    return parsed;
}

void PPLeagueLevelBadge::Setup(const std::string& formattedLeagueLevel) {
    std::string error;
    auto parsed = ParseFormattedLeagueLevel(formattedLeagueLevel, &error);
    if (!parsed) {
        DebugLog::LogError(error);
        return;
    }
    // The type is looked up with the division as parsed; false then lets "sl0" show as division 1.
    Setup(Club::GetLeagueLevelType(parsed->abbreviation, parsed->division), parsed->division, false);
}

platform::SceneObject* PPLeagueLevelBadge::Setup(LeaguelLevelType type, int division,
                                                 bool skipNullLeagueCheck) {
    auto* badge = PrepareWidget(placed_);
    if (!badge)
        return nullptr;
    if (division == 0 && !skipNullLeagueCheck)
        division = 1;
    badge->Setup(type, division);
    badge->Activate();
    return &badge->GetSceneObject();
}

} // namespace Quorvela
