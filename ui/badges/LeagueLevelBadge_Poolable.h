#pragma once
#include "model/Club.h"
#include "ui/widgets/PoolablePrefab.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

#include "platform/ui/Sprite.h"

#include <optional>
#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// The pictures of the league level badge.
struct LeagueLevelBadgeConfig {
    platform::SpritePtr iconNormalLeague, iconSuperLeagueBronze, iconSuperLeagueSilver, iconPremierLeague;

    // BRONZE the bronze picture, SILVER the silver one, GOLD the premier one, anything else the normal one.
    platform::SpritePtr GetLeagueLevelSprite(LeaguelLevelType type) const;
};

// A club's league and division as a badge.
class LeagueLevelBadge_Poolable : public PoolablePrefab {
public:
    LeagueLevelBadgeConfig config;
    platform::Image* image = nullptr;
    platform::Text* label = nullptr;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::LEAGUE_LEVEL_BADGE; }
    void Setup(LeaguelLevelType type, int divisionNumber);
    // The badge's caption for a type and division.
    static std::string LabelFor(LeaguelLevelType type, int divisionNumber);
};

class PPLeagueLevelBadge : public PoolablePrefabPlacer {
public:
    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::LEAGUE_LEVEL_BADGE; }
    LeagueLevelBadge_Poolable* PlacedPrefab() const { return placed_.Get(); }

    // A two-letter league abbreviation followed by the division ("sl2"); a text that does not read so is
    // logged and leaves the badge as it was.
    void Setup(const std::string& formattedLeagueLevel);
    // A division of 0 shows as 1 unless skipNullLeagueCheck is set.
    platform::SceneObject* Setup(LeaguelLevelType type, int division, bool skipNullLeagueCheck);

    struct ParsedLevel {
        std::string abbreviation;
        int division = 0;
    };
    // The parts of a formatted league level; nullopt with the reason in error when it does not read.
    static std::optional<ParsedLevel> ParseFormattedLeagueLevel(const std::string& text, std::string* error);

private:
    platform::Weak<LeagueLevelBadge_Poolable> placed_;
};

} // namespace Quorvela
