#pragma once
#include <string>

namespace Quorvela {

// The staff slide's tables: which reply entry and portrait each list slot shows, the perk and boost
// texts of each staff type, and the icon each perk row shows.
class StaffTexts {
public:
    static constexpr int SLOTS = 8;
    static constexpr int PERKS = 7;
    static constexpr int MAX_LEVEL_INDEX = 6;

    enum class PerkIcon { UNLOCKED, LOCKED, UPGRADE };

    // The secretary's button sits before the DNA specialist's: slots 6 and 7 swap their entries.
    static int EntryOfSlot(int slot) { return slot == 6 ? 7 : slot == 7 ? 6 : slot; }
    // The staff type whose small portrait a slot shows.
    static int PortraitTypeOfSlot(int slot) { return slot == 6 ? 8 : slot == 7 ? 7 : slot + 1; }
    // The title type of each button, by slot.
    static int ButtonTypeOfSlot(int slot) { return PortraitTypeOfSlot(slot); }

    // Perk k (0 to 6) of a staff type with its size; empty for an unknown type.
    static std::string PerkText(int type, int perk, float amount);
    // "Staff/Boost: " and the candidate's text, with the credit placeholders shown as the credit sprite.
    static std::string BoostDescription(int type);
    // level: the staff member's level minus 1 (0 to 6).
    static PerkIcon IconOf(int perk, int level, int boostersAvailable);
    // The level-up button: below the top level, a booster left, and the first reply handled.
    static bool LevelUpShown(int level, int boostersAvailable, bool firstTimeSet) {
        return level != MAX_LEVEL_INDEX && boostersAvailable >= 1 && !firstTimeSet;
    }
    // A perk's size as a plain decimal number ("2.5", "10").
    static std::string Decimal(float value);
    static std::string ReplaceAll(std::string text, const std::string& what, const std::string& with);
};

} // namespace Quorvela
