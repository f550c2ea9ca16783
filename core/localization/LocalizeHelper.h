#pragma once
#include "core/RarityConfig.h"
#include "core/StaffType.h"

#include "platform/engine/Json.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorvela {

// The game's own vocabulary (rarities, staff, countries, rounds, tactics, skills, match types ...) as
// display text: each input is mapped through a fixed table to a localisation term, and the term's
// translation in the current language is returned. Every mapping asks with the right-to-left fix on.
//
// The data model's enumerations and records (item kinds, skills, reputation ranks, match cards) come
// after this layer, so they are taken as numbers, as any enumeration, or as any record with the match
// card's `Type` and `Value` fields.
class LocalizeHelper {
public:
    // One language the server offers (one element of its languages array).
    struct Language {
        std::string suffix;
        std::string name;
        std::string nameEN;
        std::string suffixTwoChar;
        std::string nameForLocalisation;
        std::string country;

        // The elements in the server's order; an empty list for a missing or null token. A field that
        // cannot be read as text ends that element's reading (it is kept with what was read); a token
        // that is no array ends the list with what was built.
        static std::vector<Language> CreateList(const platform::Json* token);
        static std::vector<Language> CreateList(const platform::Json& token) { return CreateList(&token); }
    };

    // The translation of term; when the package has none (empty, or its "term not found" marker) the
    // fallback when one is given, else the term itself.
    static std::string Get(const std::string& term, const std::optional<std::string>& fallback = std::nullopt,
                           bool fixRightToLeft = false);

    // Empty text for a value that is no rarity.
    static std::string GetRarityName(RarityConfig::Rarity rarity);
    // Held within 1 to 7 first.
    static std::string GetRarityName(int rarity);
    static std::string StaffTitle(int staffType);
    static std::string StaffTitle(StaffType staffType) { return StaffTitle(static_cast<int>(staffType)); }
    // The translation of "Countries/Country/<code>", else the built-in English name, else "Unknown".
    static std::string CountryName(const std::string& code);
    static std::string SetChampionsLeagueHeader(const std::string& stage, int round);
    static std::string SetCupRoundHeader(const std::string& round);
    static std::string AttackingStyle(int style);
    static std::string Mentality(int mentality);
    static std::string FocusSide(int side);
    static std::string PlayerPosition(const std::string& position);
    static std::string Skills(int skill, bool isGoalkeeper);
    template <class E>
    requires std::is_enum_v<E>
    static std::string Skills(E skill, bool isGoalkeeper) {
        return Skills(static_cast<int>(skill), isGoalkeeper);
    }
    static std::string FranchiseExpertiseTitle(int expertise);
    static std::string FranchiseExpertiseDescription(int expertise);
    static std::string FranchiseRegion(int region);
    static std::string RegionNameHelper(const std::string& code);
    static std::string GetMatchTypeNameFromAbbre(const std::string& code);
    static std::string GetMatchTypeNameForMatch(const std::string& code);

    static std::string GetItemName(int itemType);
    template <class E>
    requires std::is_enum_v<E>
    static std::string GetItemName(E itemType) { return GetItemName(static_cast<int>(itemType)); }

    static std::string GetMatchCardName(int matchCardType);
    static std::string GetMatchCardDescription(int matchCardType, float value);
    template <class Card>
    requires requires(const Card& card) { card.Type; }
    static std::string GetMatchCardName(const Card& card) {
        return GetMatchCardName(static_cast<int>(card.Type));
    }
    template <class Card>
    requires requires(const Card& card) {
        card.Type;
        card.Value;
    }
    static std::string GetMatchCardDescription(const Card& card) {
        return GetMatchCardDescription(static_cast<int>(card.Type), static_cast<float>(card.Value));
    }

    static std::string GetFormattedLeagueNameFromAbbreviation(const std::string& abbreviation);

    // Only ever receives 0 to 19 (the reputation helper maps every level into that range).
    static std::string GetManagerRankTextFromManagerType(int rank);
    template <class E>
    requires std::is_enum_v<E>
    static std::string GetManagerRankTextFromManagerType(E rank) {
        return GetManagerRankTextFromManagerType(static_cast<int>(rank));
    }

    // Two-letter lower-case code to English country name; 229 entries.
    static const std::map<std::string, std::string, std::less<>>& CountryNames();

private:
    static std::string Translate(const std::string& term);
};

} // namespace Quorvela
