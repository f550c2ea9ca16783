/*
 * Turns the staff table into one configuration object and answers portrait and title lookups from
 * it. Instance supplies the object that FromJson builds from the default file. Both portrait
 * getters and the title first send the requested type through Shown, which may swap it for the
 * club president, and look up only the result. Small portraits are fields filled while the table
 * is read, whereas a large one is found through its definition and requested at call time. The
 * availability test reads the session's hired list, so the same lookup can answer differently as
 * that list changes.
 */
#include "session/config/StaffConfig.h"

#include "core/config/TableReader.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Quorvela {
namespace {
constexpr std::array<std::pair<const char*, StaffType>, 9> kMembers = {{
    {"NONE", StaffType::NONE},
    {"CLUB_PRESIDENT", StaffType::CLUB_PRESIDENT},
    {"ROBOT_CONSTRUCTOR", StaffType::ROBOT_CONSTRUCTOR},
    {"FINANCIAL_DIRECTOR", StaffType::FINANCIAL_DIRECTOR},
    {"ASSISTANT_MANAGER", StaffType::ASSISTANT_MANAGER},
    {"CRYO_SPECIALIST", StaffType::CRYO_SPECIALIST},
    {"STADIUM_MANAGER", StaffType::STADIUM_MANAGER},
    {"DNA_SPECIALIST", StaffType::DNA_SPECIALIST},
    {"SECRETARY", StaffType::SECRETARY},
}};
} // namespace

std::optional<StaffType> StaffConfig::TypeOf(const platform::Json& value) {
    return TableReader::Member(value, kMembers);
}

StaffConfig StaffConfig::FromJson(const platform::Json& table) {
    StaffConfig c;
    const TableReader read(table, "staff table");
    read.Folder(c.folder);
// The field's own name doubles as the JSON key, so renaming one of these fields also changes the
// key the table must hold.
#define QUORVELA_PICTURE(field) c.field = read.Picture(#field);
    QUORVELA_PICTURE(clear)
    QUORVELA_PICTURE(assistantManagerSmall)
    QUORVELA_PICTURE(clubPresidentSmall)
    QUORVELA_PICTURE(financialDirectorSmall)
    QUORVELA_PICTURE(cryoSpecialistSmall)
    QUORVELA_PICTURE(secretarySmall)
    QUORVELA_PICTURE(robotConstructorSmall)
    QUORVELA_PICTURE(stadiumManagerSmall)
    QUORVELA_PICTURE(dnaSpecialistSmall)
#undef QUORVELA_PICTURE
    read.Definitions("staffMembers", "type", c.staffMembers, &StaffDefinition::type, TypeOf);
    return c;
}

const StaffConfig& StaffConfig::Instance() {
    return LoadedTable<StaffConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

bool StaffConfig::CheckStaffAvailability(int type) {
    const auto& hired = DataManager::Instance().AvailableStaff;
    return hired && !hired->empty() && std::find(hired->begin(), hired->end(), type) != hired->end();
}

// Without the fallback the number passes through unchecked. With it, a type absent from the hired
// list becomes the president, and so does every type while that list is missing or empty.
int StaffConfig::Shown(int type, bool availabilityFallback) {
    if (availabilityFallback && !CheckStaffAvailability(type))
        return static_cast<int>(StaffType::CLUB_PRESIDENT);
    return type;
}

platform::SpritePtr StaffConfig::GetStaffSpriteLarge(int type, bool availabilityFallback) const {
    const int shown = Shown(type, availabilityFallback);
    // The first definition of a type wins and a later duplicate is never reached. A type with no
    // definition gives null here, while the small getter answers with a picture field.
    for (const auto& definition : staffMembers)
        if (static_cast<int>(definition.type) == shown)
            return TableReader::ShownPicture(folder, definition.loadPath);
    return nullptr;
}

platform::SpritePtr StaffConfig::GetStaffSpriteSmall(int type, bool availabilityFallback) const {
    // NONE and any number without a case of its own end at the clear picture.
    switch (static_cast<StaffType>(Shown(type, availabilityFallback))) {
    case StaffType::CLUB_PRESIDENT:
        return clubPresidentSmall;
    case StaffType::ROBOT_CONSTRUCTOR:
        return robotConstructorSmall;
    case StaffType::FINANCIAL_DIRECTOR:
        return financialDirectorSmall;
    case StaffType::ASSISTANT_MANAGER:
        return assistantManagerSmall;
    case StaffType::CRYO_SPECIALIST:
        return cryoSpecialistSmall;
    case StaffType::STADIUM_MANAGER:
        return stadiumManagerSmall;
    case StaffType::DNA_SPECIALIST:
        return dnaSpecialistSmall;
    case StaffType::SECRETARY:
        return secretarySmall;
    default:
        return clear;
    }
}

std::string StaffConfig::GetStaffTitle(int type, bool availabilityFallback) {
    return LocalizeHelper::StaffTitle(Shown(type, availabilityFallback));
}

void StaffConfig::EditorUpdateList() {
    showError = false;
    TableReader::UpdateDefinitions(staffMembers, folder, &StaffDefinition::type);
}

} // namespace Quorvela
