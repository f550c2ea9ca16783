/*
 * Turns the numbers and short codes of the game's data into display text by building a translation
 * term and looking it up. Translate is the plain lookup and leaves a missing term empty, while Get
 * puts a fallback or the term itself in its place. The words in the local tables are parts of
 * terms, not display text. Methods differ on a value outside their range: some return an empty
 * string, some a default name, and some look up the bare prefix, so callers cannot count on one
 * sign of failure. CreateList stands apart and reads a list of languages from JSON.
 */
#include "core/localization/LocalizeHelper.h"

#include "core/Extensions.h"

#include "platform/i18n/Localization.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Quorvela {
namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The term of a one-based table, or the bare prefix when the number lies outside it.
template <std::size_t N>
std::string Numbered(const char* prefix, const std::array<const char*, N>& words, int number,
                     const char* suffix = "") {
    // With the regions, 2 gives "Countries/Region/Southern Europe" and 0 gives
    // "Countries/Region/". The suffix is dropped along with the word.
    if (number >= 1 && number <= static_cast<int>(N))
        return std::string(prefix) + words[static_cast<std::size_t>(number - 1)] + suffix;
    return prefix;
}

// Makes an untranslated name visible on screen instead of leaving a blank.
std::string OrMissing(std::string text) {
    return text.empty() ? "[missing]" : text;
}

// A decimal integer as int.Parse reads one: blanks around it, an optional sign, digits only, in range.
std::optional<int> ParseInteger(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Tested after the sign is removed, so a lone "-" is refused as well as blank text.
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // One more than the largest int is let through because the sign is applied later:
        // "-2147483648" is valid, while "2147483648" is refused by the range test below. Stopping
        // here also keeps value from overflowing on a long run of digits.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

// The position gives the number, DNA being 1, and each word is also the stem of the "_text" term
// of its description.
constexpr std::array<const char*, 10> kExpertise = {"DNA",          "Sales",     "Finances", "Recharging",
                                                    "Overclocking", "Endurance", "AI",       "Construction",
                                                    "Protection",   "Brutality"};
constexpr std::array<const char*, 8> kRegions = {
    "United Kingdom", "Southern Europe", "Northern Europe", "Eastern Europe",
    "Central Europe", "Americas",        "Asia & Africa",   "Row"};
// Parallel to kRegions: the code at a position belongs to the region at the same position, so the
// two arrays must change together.
constexpr std::array<const char*, 8> kRegionCodes = {"utk", "seu", "neu", "eeu", "ceu", "aer", "asa", "row"};

} // namespace

std::string LocalizeHelper::Translate(const std::string& term) {
    return platform::Localization::Instance().TranslateOrEmpty(term, true);
}

// A fallback that is given but empty is returned as empty; the term itself appears only when no
// fallback was passed.
std::string LocalizeHelper::Get(const std::string& term, const std::optional<std::string>& fallback,
                                bool fixRightToLeft) {
    const std::string text = platform::Localization::Instance().TranslateOrEmpty(term, fixRightToLeft);
    // The package answers a missing term with nothing; tables filled by tools may hold the marker text.
    if (text.empty() || Upper(text) == "TERM NOT FOUND")
        return fallback ? *fallback : term;
    return text;
}

// A value outside 1 to 7 gives an empty string here, whereas the overload taking an int moves it
// into range first.
std::string LocalizeHelper::GetRarityName(RarityConfig::Rarity rarity) {
    static constexpr std::array<const char*, 7> words = {"Common", "Uncommon",  "Rare",    "SuperRare",
                                                         "Epic",   "Legendary", "Mythical"};
    const int number = static_cast<int>(rarity);
    if (number < 1 || number > 7)
        return {};
    return Translate(std::string("Players/Rarity/") + words[static_cast<std::size_t>(number - 1)]);
}

std::string LocalizeHelper::GetRarityName(int rarity) {
    // 0 becomes 1, Common, and 9 becomes 7, Mythical, so each int gets the term of some rarity.
    return GetRarityName(static_cast<RarityConfig::Rarity>(rarity < 1 ? 1 : (rarity > 7 ? 7 : rarity)));
}

std::string LocalizeHelper::StaffTitle(int staffType) {
    // The words are looked up exactly as written, so their uneven spacing must match the
    // translation table.
    static constexpr std::array<const char*, 8> words = {
        "ClubPresident",   "Robot Constructor", "FinancialDirector", "AssistantManager",
        "Cryo Specialist", "Stadium Manager",   "DNA Scientist",     "Secretary"};
    if (staffType < 1 || staffType > 8)
        return {};
    return Translate(std::string("Staff/Titles/") + words[static_cast<std::size_t>(staffType - 1)]);
}

std::string LocalizeHelper::CountryName(const std::string& code) {
    // The translation is tried first, then the built-in names, and last the untranslated
    // "Unknown".
    std::string name = Translate("Countries/Country/" + code);
    if (!name.empty())
        return name;
    const auto& names = CountryNames();
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : it->second;
}

std::string LocalizeHelper::SetChampionsLeagueHeader(const std::string& stage, int round) {
    if (stage == "final")
        return Translate("Tournaments/RoundNames/Final");
    if (stage == "group")
        return Translate("Tournaments/RoundNames/Group Stage");
    if (stage != "knockout")
        return {};
    // The rounds count back from the final, so the field doubles with each step: 2 is the
    // semi-final and 5 the round of 32. The other stages ignore round, and 1 or 6 gets the general
    // knockout title.
    switch (round) {
    case 2:
        return Translate("Tournaments/RoundNames/SemiFinal");
    case 3:
        return Translate("Tournaments/RoundNames/QuarterFinal");
    case 4:
        return Translate("Tournaments/RoundNames/Roundof16");
    case 5:
        return Translate("Tournaments/RoundNames/Roundof32");
    default:
        return Translate("Tournaments/Knockout Phase");
    }
}

std::string LocalizeHelper::SetCupRoundHeader(const std::string& round) {
    // Works on a copy without one leading 'q', so "q1/8" is titled like "1/8" and "q2" like "2".
    std::string code = round;
    if (!code.empty() && code.front() == 'q')
        code.erase(code.begin());
    if (code == "final")
        return Translate("Tournaments/RoundNames/Final");
    if (code == "1/2")
        return Translate("Tournaments/RoundNames/SemiFinals");
    if (code == "1/4")
        return Translate("Tournaments/RoundNames/QuarterFinals");
    // The fraction counts matches, so "1/8" means eight matches and is the round of 16.
    if (code == "1/8")
        return Translate("Tournaments/RoundNames/Roundof16");
    if (code == "1/16")
        return Translate("Tournaments/RoundNames/Roundof32");
    // The number is appended after the translated word, so "3" reads as the translation of "Round"
    // followed by " 3".
    if (code == "1" || code == "2" || code == "3" || code == "4")
        return Translate("Tournaments/RoundNames/Round") + " " + code;
    return {};
}

std::string LocalizeHelper::AttackingStyle(int style) {
    static constexpr std::array<const char*, 5> words = {"Wing", "ThroughBalls", "Direct", "LongBalls",
                                                         "Shortpassing"};
    // The table starts at style 2, so 4 selects "Direct". Style 1 and each number outside 2 to 6
    // mean balanced play.
    if (style >= 2 && style <= 6)
        return OrMissing(
            Translate(std::string("Matches/AttackStyle/") + words[static_cast<std::size_t>(style - 2)]));
    return OrMissing(Translate("Matches/Balanced"));
}

std::string LocalizeHelper::Mentality(int mentality) {
    static constexpr std::array<const char*, 7> words = {
        "Catenaccio",        "Defensive", "SlightlyDefensive", "Normal",
        "SlightlyAttacking", "Attacking", "AllOutAttack"};
    // An unknown mentality is shown as 4, "Normal", and not as an error.
    const int index = mentality >= 1 && mentality <= 7 ? mentality : 4;
    return OrMissing(
        Translate(std::string("Matches/Mentality/") + words[static_cast<std::size_t>(index - 1)]));
}

std::string LocalizeHelper::FocusSide(int side) {
    static constexpr std::array<const char*, 3> words = {"Left", "Central", "Right"};
    // Side 3 selects "Central"; side 1 and unknown numbers fall through to the balanced text.
    if (side >= 2 && side <= 4)
        return OrMissing(
            Translate(std::string("Matches/FocusSide/") + words[static_cast<std::size_t>(side - 2)]));
    return OrMissing(Translate("Matches/Balanced"));
}

std::string LocalizeHelper::PlayerPosition(const std::string& position) {
    if (position == "a")
        return Translate("Players/Tactics/Subs/Forward");
    if (position == "m")
        return Translate("Players/Tactics/Subs/Midfielder");
    if (position == "d")
        return Translate("Players/Tactics/Subs/Defender");
    if (position == "g")
        return Translate("Players/Tactics/Subs/Goalkeeper");
    // Returned untranslated for an unknown code. The comparison is case-sensitive, so "A" ends
    // here too.
    return "position not found";
}

std::string LocalizeHelper::Skills(int skill, bool isGoalkeeper) {
    static constexpr std::array<const char*, 8> outfield = {
        "Robustness", "Vision", "Resistance", "Speed", "Tackling", "Heading", "Shooting", "Technique"};
    static constexpr std::array<const char*, 8> goalkeeper = {
        "Robustness", "Vision", "Resistance", "Speed", "Handling", "Reflexes", "OneOnOnes", "AerialAbility"};
    // Skills 1 to 4 have the same names in both tables and 5 to 8 depend on the role: 5 is
    // "Tackling" for an outfield player and "Handling" for a goalkeeper.
    return Translate(Numbered("Players/Attributes/", isGoalkeeper ? goalkeeper : outfield, skill));
}

std::string LocalizeHelper::FranchiseExpertiseTitle(int expertise) {
    return Extensions::AllCapsWordCorrector(Translate(Numbered("Clubs/Expertise/", kExpertise, expertise)));
}

std::string LocalizeHelper::FranchiseExpertiseDescription(int expertise) {
    return Extensions::AllCapsWordCorrector(
        Translate(Numbered("Clubs/Expertise/", kExpertise, expertise, "_text")));
}

std::string LocalizeHelper::FranchiseRegion(int region) {
    return Translate(Numbered("Countries/Region/", kRegions, region));
}

std::string LocalizeHelper::RegionNameHelper(const std::string& code) {
    for (std::size_t i = 0; i < kRegionCodes.size(); ++i)
        if (code == kRegionCodes[i])
            return FranchiseRegion(static_cast<int>(i) + 1);
    // The franchises' own codes for the two regions this table spells otherwise ("ame", "aaa"): the
    // server's rankings name regions as its franchises do.
    if (code == "ame")
        return FranchiseRegion(6);
    if (code == "aaa")
        return FranchiseRegion(7);
    // An unknown code looks up the bare prefix, as FranchiseRegion does for a number outside its
    // table.
    return Translate("Countries/Region/");
}

// Names the competition, where GetMatchTypeNameForMatch names a single match in it. Three codes
// share the Champions League name, and an unknown code gives the literal "xx".
std::string LocalizeHelper::GetMatchTypeNameFromAbbre(const std::string& code) {
    if (code == "l")
        return Translate("Tournaments/TourneyNames/League");
    if (code == "c")
        return Translate("Tournaments/TourneyNames/Cup");
    if (code == "cl" || code == "clf" || code == "clknl")
        return Translate("Tournaments/TourneyNames/Champions League");
    if (code == "fl")
        return Translate("Tournaments/TourneyNames/Fan League");
    if (code == "f")
        return Translate("Tournaments/TourneyNames/Friendly");
    if (code == "wt2")
        return Translate("Tournaments/TourneyNames/World Tour");
    return "xx";
}

std::string LocalizeHelper::GetMatchTypeNameForMatch(const std::string& code) {
    if (code == "l")
        return Translate("Matches/MatchType/LeagueMatch");
    if (code == "c")
        return Translate("Matches/MatchType/CupMatch");
    if (code == "cl")
        return Translate("Matches/MatchType/CLMatch");
    if (code == "fl")
        return Translate("Matches/MatchType/FanLeagueMatch");
    if (code == "f")
        return Translate("Matches/MatchType/FriendlyMatch");
    if (code == "wt2")
        return Translate("Matches/MatchType/WorldTourMatch");
    // Codes without a term of their own, "clf" and "clknl" among them, get the general word for a
    // match.
    return Translate("Matches/Match");
}

std::string LocalizeHelper::GetItemName(int itemType) {
    std::string term = "Players/Items/item";
    // Outside 1 to 10 the number is left off and the term "Players/Items/item" is looked up.
    if (itemType >= 1 && itemType <= 10)
        term += std::to_string(itemType);
    return Translate(term);
}

std::string LocalizeHelper::GetMatchCardName(int matchCardType) {
    std::string term = "Matches/Matchcards/card";
    if (matchCardType >= 1 && matchCardType <= 15)
        term += std::to_string(matchCardType);
    return Translate(term);
}

std::string LocalizeHelper::GetMatchCardDescription(int matchCardType, float value) {
    std::string term = "Matches/Matchcards/card";
    if (matchCardType >= 1 && matchCardType <= 15)
        term += std::to_string(matchCardType);
    // The description's term is the card's name term plus "txt": card 3 uses
    // "Matches/Matchcards/card3txt".
    std::string text = Translate(term + "txt");
    // Whole number, halves away from zero, no group separators.
    std::string shown;
    if (std::isfinite(value)) {
        const double rounded = std::round(static_cast<double>(value));
        char buffer[64];
        // -0.4 rounds to negative zero, which would print as "-0", so zero is replaced by 0.0. 2.5
        // prints as "3" and -2.5 as "-3". The largest float has 39 digits before the point and
        // fits the buffer.
        std::snprintf(buffer, sizeof buffer, "%.0f", rounded == 0 ? 0.0 : rounded);
        shown = buffer;
    } else {
        shown = std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    const std::string placeholder = "[value]";
    // Replaces each occurrence and goes on searching behind the inserted number, so the inserted
    // text is not scanned again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + shown.size()))
        text.replace(at, placeholder.size(), shown);
    return text;
}

// Splits the abbreviation into two letters, taken in either case, and a number: "LL3" gives the
// translated "League Level" term followed by " 3". Text shorter than two characters, or without a
// valid number after the letters, gives an empty string.
std::string LocalizeHelper::GetFormattedLeagueNameFromAbbreviation(const std::string& abbreviation) {
    if (abbreviation.size() < 2)
        return {};
    std::string prefix = abbreviation.substr(0, 2);
    for (char& c : prefix)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto number = ParseInteger(std::string_view(abbreviation).substr(2));
    if (!number)
        return {};
    std::string name;
    if (prefix == "ll")
        name = Translate("Misc/Stats/League Level");
    else if (prefix == "sl")
        name = Translate("Tournaments/TourneyNames/Super League");
    else if (prefix == "pd")
        name = Translate("Tournaments/TourneyNames/Premier Division");
    return name + " " + std::to_string(*number);
}

std::string LocalizeHelper::GetManagerRankTextFromManagerType(int rank) {
    static constexpr std::array<const char*, 20> words = {
        "Novice",  "Rookie",       "Prospect",  "Promising", "Intermediate", "Upcoming",      "Noteworthy",
        "Skilled", "Well-known",   "Respected", "Reputable", "Outstanding",  "Extraordinary", "Renowned",
        "Expert",  "World famous", "Legend",    "Myth",      "Divine",       "Alien"};
    // Ranks count from zero and Numbered from one, hence the + 1: 0 is "Novice" and 19 is "Alien",
    // while 20 looks up the bare "Misc/Rank/".
    return Translate(Numbered("Misc/Rank/", words, rank + 1));
}

std::vector<LocalizeHelper::Language> LocalizeHelper::Language::CreateList(const platform::Json* token) {
    std::vector<Language> list;
    // A missing, null or non-array token gives an empty list, not an error.
    if (!token || token->is_null() || !token->is_array())
        return list;
    // A field's value as text, as the JSON library would give it; an object or array cannot be.
    auto text = [](const platform::Json& element, const char* key, std::string& out) {
        if (!element.is_object())
            return false;
        auto it = element.find(key);
        // An absent or null field counts as read and leaves an empty text, so the fields after it
        // are still read.
        if (it == element.end() || it->is_null()) {
            out.clear();
            return true;
        }
        if (it->is_string())
            out = it->get<std::string>();
        else if (it->is_number() || it->is_boolean())
            out = it->dump();
        else
            return false;
        return true;
    };
    for (const auto& element : *token) {
        // The && chain stops at the first field that cannot be text, and the fields after it stay
        // empty. The language is appended all the same, so the result has one entry for each array
        // element.
        Language language;
        (void)(text(element, "suffix", language.suffix) && text(element, "language", language.name) &&
               text(element, "language_en", language.nameEN) &&
               text(element, "suffix_2char", language.suffixTwoChar) &&
               text(element, "language_unity", language.nameForLocalisation) &&
               text(element, "country", language.country));
        // Replaces this one name with the spelling "Portuguese/Brazil"; other names stay as they
        // came.
        if (language.nameForLocalisation == "Brazilian")
            language.nameForLocalisation = "Portuguese/Brazil";
        list.push_back(std::move(language));
    }
    return list;
}

} // namespace Quorvela
