#pragma once

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The code-built templates of the club logo frame, the league level badge, the reputation icon and the
// progress bar, registered under "PoolablePrefabs/" by the names of the widget table.
class BadgeTemplates {
public:
    static constexpr char CLUB_LOGO_FRAME[] = "ClubLogoFrame";
    static constexpr char LEAGUE_LEVEL_BADGE[] = "LeagueLevelBadge";
    static constexpr char MANAGER_REPUTATION_ICON[] = "ReputationIcon";
    static constexpr char PROGRESS_BAR[] = "ProgressBar";

    static void RegisterAll();

    static platform::SceneObject* BuildClubLogoFrame(platform::SceneObject* parent);
    static platform::SceneObject* BuildLeagueLevelBadge(platform::SceneObject* parent);
    static platform::SceneObject* BuildReputationIcon(platform::SceneObject* parent);
    static platform::SceneObject* BuildProgressBar(platform::SceneObject* parent);
};

} // namespace Quorvela
