#pragma once
#include "platform/engine/Math.h"

#include <string>

namespace platform {
class FadeGroup;
class RecyclingListView;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class LeagueFixtures_Slide;
class LeagueStats_Slide;
class LeagueTableScrollerController;
class MagicScroll;
class PPLeagueLevelBadge;

// The layout blocks the league and super-league pages share: both show a table, statistics and fixtures
// built the same way, and differ only in the table's header.
struct LeaguePageLayout {
    // The parts of a table slide's layout, for the slide to keep.
    struct Table {
        platform::RecyclingListView* scroller = nullptr;
        platform::FadeGroup* scrollerCanvasGroup = nullptr;
        LeagueTableScrollerController* controller = nullptr;
        // The header block that scrolls away with the list.
        platform::SceneObject* scrollMagicContent = nullptr;
        platform::SceneObject* header = nullptr;
        platform::Text* labelHeader = nullptr;
        PPLeagueLevelBadge* leagueLevelBadge = nullptr;
        platform::Text* teammanagerLabel = nullptr;
        MagicScroll* magicScroll = nullptr;
        platform::SceneObject* suPendingObj = nullptr;
        platform::SceneObject* objNoLeague = nullptr;
        platform::Text* labelNoLeague = nullptr;
    };

    static platform::Text* Label(platform::SceneObject* parent, const std::string& name, platform::Vec2 size,
                                 float fontSize, platform::Vec2 position);
    static platform::SceneObject* Panel(platform::SceneObject* parent, const std::string& name,
                                        platform::Vec2 size, platform::Vec2 position);
    // A further slide of a page's slide container.
    static platform::SceneObject* NewSlide(platform::SceneObject* container, const std::string& name);

    static Table BuildTable(platform::SceneObject* slide);
    static void BuildStats(LeagueStats_Slide* s, platform::SceneObject* slide);
    static void BuildFixtures(LeagueFixtures_Slide* s, platform::SceneObject* slide);
};

} // namespace Quorvela
