#pragma once
#include "ui/navigation/GamePage.h"

#include <cstdint>
#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class ClubFixtures_Slide;
class ClubHistory_Slide;
class ClubOwn_Slide;
class ClubPlayers_Slide;
class ClubStaff_Slide;
class PageOptions;

// The club page (CLUB): one club, the manager's own or another, on up to five slides. Its options pick
// the slides: none (or the own club's id) shows the overview alone, "club_slide" shows the named slide
// alone, and another club's "club_id" shows overview, fixtures, history and squad. A named slide is
// written back into the page's history entry, so going back reopens it.
class Club_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "Club_Page";
    static constexpr char OPTS_CLUB_ID[] = "club_id";
    static constexpr char OPTS_SLIDE[] = "club_slide";
    static constexpr char OPTS_SLIDE_OVERVIEW[] = "Overview";
    static constexpr char OPTS_SLIDE_STAFF[] = "Staff";
    static constexpr char OPTS_SLIDE_FIXTURES[] = "Fixtures";
    static constexpr char OPTS_SLIDE_HISTORY[] = "History";
    static constexpr char OPTS_CLUB_KIT[] = "club_kit";

    // Which slides stay for a set of options.
    struct SlideChoice {
        bool overview = true;
        bool staff = true;
        bool fixtures = true;
        bool history = true;
        bool players = true;
        // The slide named for the history entry; empty when none was named.
        std::string namedSlide;
        friend bool operator==(const SlideChoice&, const SlideChoice&) = default;
    };
    static SlideChoice ChooseSlides(const PageOptions& options, std::int64_t ownClubId);
    // The club the options name when it is not the own club, else 0 (absent, 0 and the own id alike).
    static std::int64_t OtherClubId(const PageOptions& options, std::int64_t ownClubId);

    // Held inactive by the layout until the page has chosen.
    ClubOwn_Slide* main = nullptr;
    ClubStaff_Slide* staff = nullptr;
    ClubFixtures_Slide* fixtures = nullptr;
    ClubHistory_Slide* history = nullptr;
    ClubPlayers_Slide* players = nullptr;
    platform::SceneObject* slideHolder = nullptr;
    std::string slideToOpen;

    // Registers the page template under "Pages/" + LOAD_PATH and the fixtures filter modal.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);

protected:
    void OnEnable() override;

private:
    bool chosen_ = false;
};

} // namespace Quorvela
