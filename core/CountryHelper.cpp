/*
 * Describes a country by its code for display: a translated name, a continent and the code itself.
 * GetCountry joins two independent lookups, CountryName in the localisation and getContinent in
 * the fixed table of Continents. Each falls back to "Unknown" on its own, so a code can have a
 * name and no continent, or the reverse. Nothing here reports an unknown code as an error.
 */
#include "core/CountryHelper.h"

#include "platform/i18n/Localization.h"

#include <algorithm>

namespace Quorvela {
namespace {
// The localisation vocabulary's country name: the translation of "Countries/Country/<code>", else
// "Unknown".
std::string CountryName(const std::string& code) {
    auto name = platform::Localization::Instance().TranslateOrEmpty("Countries/Country/" + code, true);
    // The word "Unknown" is fixed text and is not translated.
    return name.empty() ? "Unknown" : name;
}
} // namespace

const std::vector<std::pair<std::string, std::vector<std::string>>>& CountryHelper::Continents() {
    // The game's own table: kh stands under Africa, sx under Europe, and the game's codes ct (Scotland)
    // and en (England) under Europe.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> continents = {
        {"Africa",
         {"ao", "bf", "bi", "bj", "bw", "cd", "cf", "cg", "ci", "cm", "cv", "dj", "dz", "eg", "eh",
          "er", "et", "ga", "gh", "gm", "gn", "gq", "gw", "ke", "kh", "km", "lr", "ls", "ly", "ma",
          "mg", "ml", "mr", "mu", "mw", "mz", "na", "ne", "ng", "re", "rw", "sc", "sd", "sh", "sl",
          "sn", "so", "ss", "st", "sz", "td", "tf", "tg", "tn", "tz", "ug", "yt", "za", "zm", "zw"}},
        {"Antarctic", {"aq", "bv", "gs", "hm"}},
        {"Asia",
         {"ae", "af", "am", "bd", "bh", "bn", "bt", "cc", "cn", "cx", "hk", "id", "il", "in", "io", "iq",
          "ir", "jo", "jp", "kg", "kp", "kr", "kw", "la", "lb", "lk", "mm", "mn", "mo", "mv", "my", "np",
          "om", "ph", "pk", "ps", "qa", "sa", "sg", "sy", "th", "tj", "tl", "tm", "uz", "vn", "ye"}},
        {"Europe", {"sx", "ad", "al", "at", "ax", "az", "ba", "be", "bg", "by", "ch", "ct", "cy", "cz", "de",
                    "dk", "ee", "en", "es", "fi", "fo", "fr", "ge", "gg", "gi", "gr", "hr", "hu", "ie", "im",
                    "is", "it", "je", "kz", "li", "lt", "lu", "lv", "mc", "md", "me", "mk", "mt", "nl", "no",
                    "pl", "pt", "ro", "rs", "ru", "se", "si", "sj", "sk", "sm", "tr", "ua", "va"}},
        {"North America", {"ag", "ai", "bb", "bl", "bm", "bs", "bz", "ca", "cr", "cu", "dm", "do", "gd",
                           "gl", "gp", "gt", "hn", "ht", "jm", "kn", "ky", "lc", "mf", "mq", "ms", "mx",
                           "ni", "pa", "pm", "pr", "sv", "tc", "um", "us", "vc", "vg", "vi"}},
        {"Oceania", {"as", "au", "ck", "fj", "fm", "gu", "ki", "mh", "mp", "nc", "nf", "nr", "nu",
                     "nz", "pf", "pg", "pn", "pw", "sb", "tk", "to", "tv", "vu", "wf", "ws"}},
        {"South America",
         {"ar", "aw", "bo", "bq", "br", "cl", "co", "cw", "ec", "fk", "gf", "gy", "pe", "py", "sr", "tt",
          "uy", "ve"}},
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return continents;
}

// Goes through the continents in table order and compares whole codes, case included: "fr" gives
// "Europe", while "FR" gives "Unknown". Were a code listed under two continents, the earlier one
// would win, so moving a country means removing it from its old list too.
std::string CountryHelper::getContinent(std::string_view suffix) {
    for (const auto& [continent, codes] : Continents())
        if (std::find(codes.begin(), codes.end(), suffix) != codes.end())
            return continent;
    return "Unknown";
}

// The code is passed on unchanged, even when both lookups fail. "ct" gets the continent "Europe",
// and its name comes from the text under "Countries/Country/ct".
CountryHelper::Country CountryHelper::GetCountry(const std::string& countryCode) {
    return {CountryName(countryCode), getContinent(countryCode), countryCode};
}

} // namespace Quorvela
