/*
 * Turns staff types, perk numbers and levels into the texts and icons of the staff slide. The
 * functions keep no state: they pick a term from the tables by type, look up its localized text,
 * and then replace the bracketed placeholders in it. The lookup has to come first, because the
 * placeholders are part of the localized text.
 */
#include "club/staff/StaffTexts.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"

#include <sstream>

namespace Quorvela {
namespace {

// The terms of one staff type: first serves perk 0, rest serves the perks after it.
struct PerkTerms {
    int type;
    const char* first;
    const char* rest;
};

constexpr PerkTerms kPerks[] = {
    {1, "Staff/StaffBooster/Club President1", "Staff/StaffBooster/Club President2-7"},
    {2, "Staff/StaffBooster/Robot Constructor1", "Staff/StaffBooster/Robot Constructor2-7"},
    {3, "Staff/StaffBooster/Financial Director1", "Staff/StaffBooster/Financial Director2-7"},
    {4, "Staff/StaffBooster/Assistant Manager quorv2", "Staff/StaffBooster/Assistant Manager quorv2"},
    {5, "Staff/StaffBooster/Cryo Specialist1", "Staff/StaffBooster/Cryo Specialist2-7"},
    {6, "Staff/StaffBooster/Stadium Manager1", "Staff/StaffBooster/Stadium Manager2-7"},
    {7, "Staff/StaffBooster/DNA Scientist1", "Staff/StaffBooster/DNA Scientist2-7"},
    {8, "Staff/StaffBooster/Secretary1", "Staff/StaffBooster/Secretary2-7"},
};

// Indexed by type - 1, so the order must follow types 1 to 8 and the length must match SLOTS.
constexpr const char* kBoosts[] = {
    "Staff/StaffBooster/Club President1",     "Staff/StaffBooster/Robot Constructor1",
    "Staff/StaffBooster/Financial Director1", "Staff/StaffBooster/Assistant Manager quor hire text",
    "Staff/StaffBooster/Cryo Specialist1",    "Staff/StaffBooster/Stadium Manager_quorboostexplain",
    "Staff/StaffBooster/DNA Scientist1",      "Staff/StaffBooster/Secretary1",
};

constexpr char kCreditSprite[] = "<sprite=1>";

} // namespace

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop: replacing "a" by "ab" in "aa" gives "abab". The searched text must not be empty,
// since an empty one is found at every position.
std::string StaffTexts::ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The stream's default format drops trailing zeros and keeps six significant digits, where
// std::to_string would give "2.500000".
std::string StaffTexts::Decimal(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string StaffTexts::PerkText(int type, int perk, float amount) {
    for (const auto& terms : kPerks) {
        if (terms.type != type)
            continue;
        std::string text = LocalizeHelper::Get(perk == 0 ? terms.first : terms.rest);
        // The capitals are corrected before the amount goes in, so the correction does not touch
        // the number.
        if (type == 7)
            text = Extensions::AllCapsWordCorrector(text);
        // For type 8 the credit sprite follows the number: an amount of 10 becomes "10
        // <sprite=1>".
        const std::string size = Decimal(amount) + (type == 8 ? std::string(" ") + kCreditSprite : "");
        return ReplaceAll(text, "[amount]", size);
    }
    return "";
}

std::string StaffTexts::BoostDescription(int type) {
    std::string text = LocalizeHelper::Get("Staff/Boost") + ": ";
    // An unknown type gets the heading alone; the check also guards the table index below.
    if (type < 1 || type > SLOTS)
        return text;
    std::string boost = LocalizeHelper::Get(kBoosts[type - 1]);
    if (type == 1)
        boost = ReplaceAll(boost, "[amount]", "5-20");
    else if (type == 8)
        boost = ReplaceAll(boost, "[amount]", kCreditSprite);
    text += boost;
    text = ReplaceAll(text, "[credits]", kCreditSprite);
    return ReplaceAll(text, "[cash]", kCreditSprite);
}

// perk counts from 0, like level. With level 2 and one booster, perks 0 to 2 are unlocked, perk 3
// can be upgraded and perks 4 to 6 are locked; with no booster perk 3 is locked too.
StaffTexts::PerkIcon StaffTexts::IconOf(int perk, int level, int boostersAvailable) {
    if (level >= perk)
        return PerkIcon::UNLOCKED;
    if (perk == level + 1 && boostersAvailable >= 1)
        return PerkIcon::UPGRADE;
    return PerkIcon::LOCKED;
}

} // namespace Quorvela
