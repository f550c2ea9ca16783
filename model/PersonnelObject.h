#pragma once
#include "core/StaffType.h"
#include "platform/engine/Json.h"

#include <array>
#include <map>
#include <memory>

// One hired staff member of the club's staff reply: who, at which level, and the perk amount at each
// of the seven levels. "personnel_type" and "boost" are only tested for presence, so a JSON null there
// is a failure.
//
// Unlike the other records it lives outside the game's namespace.
class PersonnelObject {
public:
    using StaffType = Quorvela::StaffType;

    class PerkLevels {
    public:
        float level1 = 0;
        float level2 = 0;
        float level3 = 0;
        float level4 = 0;
        float level5 = 0;
        float level6 = 0;
        float level7 = 0;
        // The seven amounts in order, for the staff slide.
        std::array<float, 7> levelArray{};
    };

    // A StaffType number; SECRETARY unless sent.
    int type = static_cast<int>(StaffType::SECRETARY);
    // The staff member's level, 0 (none yet) to kMostLevel; it picks the perk rows shown.
    static constexpr int kMostLevel = 7;
    int level = 0;
    StaffType personnelType = StaffType::SECRETARY;
    // Null unless "levels_diff" was read whole.
    std::shared_ptr<PerkLevels> perkLevels;

    PersonnelObject() = default;

    // Guarded: a failure keeps what was read ("personnel object create error" and the failure's message
    // through DebugLog). Never throws.
    static std::shared_ptr<PersonnelObject> CreateFromJObject(const platform::Json& object);
    // Records by type, a later element replacing an earlier one of the same type. Throws ParseError when
    // the value is no array or an element is no object.
    static std::map<int, std::shared_ptr<PersonnelObject>> CreateDictFromJArray(const platform::Json& array);

    // Sets only the enumeration; `type` keeps its number.
    void SetPersonnelType(StaffType staffType) { personnelType = staffType; }
};
