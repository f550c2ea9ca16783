#pragma once
#include "core/StaffType.h"

#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// Staff portraits and titles, from resources/config/staffConfig.json: the large portraits live in the
// "StaffLarge" folder and are loaded when asked for; the small ones and the empty picture are named by
// path. With the availability fallback asked for, a staff member the club has not hired answers as the
// club president.
class StaffConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/staffConfig.json";

    struct StaffDefinition {
        std::string loadPath;
        StaffType type = StaffType::NONE;
    };

    std::string folder = "StaffLarge";
    platform::SpritePtr clear, assistantManagerSmall, clubPresidentSmall, financialDirectorSmall,
        cryoSpecialistSmall, secretarySmall, robotConstructorSmall, stadiumManagerSmall, dnaSpecialistSmall;
    std::vector<StaffDefinition> staffMembers;
    bool showError = false;
    std::string errorMessage;

    static const StaffConfig& Instance();
    static StaffConfig FromJson(const platform::Json& table);
    static std::optional<StaffType> TypeOf(const platform::Json& value);

    platform::SpritePtr GetStaffSpriteLarge(int type, bool availabilityFallback) const;
    platform::SpritePtr GetStaffSpriteLarge(StaffType type, bool availabilityFallback) const {
        return GetStaffSpriteLarge(static_cast<int>(type), availabilityFallback);
    }
    platform::SpritePtr GetStaffSpriteSmall(int type, bool availabilityFallback) const;
    platform::SpritePtr GetStaffSpriteSmall(StaffType type, bool availabilityFallback) const {
        return GetStaffSpriteSmall(static_cast<int>(type), availabilityFallback);
    }
    static std::string GetStaffTitle(int type, bool availabilityFallback);
    static std::string GetStaffTitle(StaffType type, bool availabilityFallback) {
        return GetStaffTitle(static_cast<int>(type), availabilityFallback);
    }
    // The session's list of hired staff exists, is not empty and holds the type.
    static bool CheckStaffAvailability(int type);
    static bool CheckStaffAvailability(StaffType type) {
        return CheckStaffAvailability(static_cast<int>(type));
    }

    // Editor upkeep: keeps the definitions in step with the pictures of the folder.
    void EditorUpdateList();

private:
    static int Shown(int type, bool availabilityFallback);
};

} // namespace Quorvela
