#pragma once
#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <vector>

namespace Quorvela {

// Club logos by franchise id (a club shows its franchise's logo), from
// resources/config/clubLogoConfig.json; the pictures live in the "TeamLogos" folder, named
// "<word>_<franchise id>", and are loaded when asked for.
class ClubLogoConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/clubLogoConfig.json";

    struct ClubLogoDefinition {
        int id = 0;
        std::string loadPath;
    };

    std::string folder = "TeamLogos";
    std::vector<ClubLogoDefinition> clubLogos;

    static const ClubLogoConfig& Instance();
    static ClubLogoConfig FromJson(const platform::Json& table);

    // The logo of the first definition of that franchise, or one drawn for the franchise when no
    // definition names it, with the club's initials across it when its name is given; none for no
    // franchise (0 or below), and none with a missing-picture warning when a definition's picture is
    // missing.
    platform::SpritePtr GetClubLogoSprite(int franchiseId, const std::string& clubName = {}) const;
    platform::SpritePtr GetClubLogoSprite(long long franchiseId, const std::string& clubName = {}) const {
        return GetClubLogoSprite(static_cast<int>(franchiseId), clubName);
    }

    // Editor upkeep: one definition per picture of the folder, its id read after the first underscore.
    // A picture name without an integer there stops the run (false, error logged).
    bool EditorUpdateList();
};

} // namespace Quorvela
