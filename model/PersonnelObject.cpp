/*
 * Turns the club's staff reply into records keyed by staff type. The map builder checks the
 * array's shape and passes each element to the single-record reader, which catches its own
 * failures and returns whatever it had filled in by then.
 */
#include "model/PersonnelObject.h"

#include "core/DebugLog.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"

#include <exception>
#include <string>

using platform::Json;
using Quorvela::DebugLog;
using Quorvela::InRange;
using Quorvela::JsonRead;
using Quorvela::ParseError;

std::shared_ptr<PersonnelObject> PersonnelObject::CreateFromJObject(const Json& object) {
    auto personnel = std::make_shared<PersonnelObject>();
    try {
        // The type comes first because a failure ends the whole read: if it cannot be read, the
        // level and perks stay at their defaults too.
        if (const Json* type = JsonRead::Member(object, "personnel_type"))
            personnel->type = JsonRead::As<int>(*type, "personnel_type");
        personnel->personnelType = static_cast<StaffType>(personnel->type);
        if (const Json* boost = JsonRead::Member(object, "boost"))
            personnel->level = InRange("boost", JsonRead::As<int>(*boost, "boost"), 0, kMostLevel);
        if (JsonRead::Has(object, "levels_diff")) {
            const Json& levels = *JsonRead::Member(object, "levels_diff");
            auto perks = std::make_shared<PerkLevels>();
            // Seven amounts need eight elements: [0, 2, 4, 6, 8, 10, 12, 14] gives level1 = 2 and
            // level7 = 14.
            float* amounts[7] = {&perks->level1, &perks->level2, &perks->level3, &perks->level4,
                                 &perks->level5, &perks->level6, &perks->level7};
            // Index 0 is the amount below the first level, which the staff slide does not show.
            for (std::size_t i = 0; i < 7; ++i) {
                *amounts[i] =
                    JsonRead::As<float>(JsonRead::Element(levels, i + 1, "levels_diff"), "levels_diff");
                perks->levelArray[i] = *amounts[i];
            }
            // Attached only after the loop, so a bad or missing element leaves the pointer null.
            personnel->perkLevels = perks;
        }
    } catch (const std::exception& failure) {
        DebugLog::LogError("personnel object create error", std::string(failure.what()));
    }
    return personnel;
}

std::map<int, std::shared_ptr<PersonnelObject>> PersonnelObject::CreateDictFromJArray(const Json& array) {
    std::map<int, std::shared_ptr<PersonnelObject>> staff;
    for (const auto& element : JsonRead::Array(array, "staff")) {
        // Tested here because CreateFromJObject never throws and would return a record even for a
        // number or a string.
        if (!element.is_object())
            throw ParseError("\"staff\": expected an object, got " + std::string(JsonRead::KindOf(element)));
        auto personnel = CreateFromJObject(element);
        staff[personnel->type] = personnel;
    }
    return staff;
}
