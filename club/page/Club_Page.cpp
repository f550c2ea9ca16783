/*
 * Settles which of the club page's five prebuilt slides survive for the options it was opened
 * with. ChooseSlides works that out from the options and the own club's id alone; OnEnable then
 * applies it once, waking the kept slides, destroying the others and recording which slide to
 * open. The slide pointers have to be set before the page is first enabled, since later enables do
 * nothing.
 */
#include "club/page/Club_Page.h"

#include "club/page/ClubFixtureFilter_Modal.h"
#include "club/page/ClubFixtures_Slide.h"
#include "club/page/ClubHistory_Slide.h"
#include "club/page/ClubOwn_Slide.h"
#include "club/page/ClubPlayers_Slide.h"
#include "club/page/ClubStaff_Slide.h"

#include "session/DataManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace Quorvela {

std::int64_t Club_Page::OtherClubId(const PageOptions& options, std::int64_t ownClubId) {
    const std::int64_t named = options.Has(OPTS_CLUB_ID) ? options.GetLong(OPTS_CLUB_ID, 0) : 0;
    return named != 0 && named != ownClubId ? named : 0;
}

Club_Page::SlideChoice Club_Page::ChooseSlides(const PageOptions& options, std::int64_t ownClubId) {
    SlideChoice choice;
    const std::int64_t other = OtherClubId(options, ownClubId);
    if (other != 0)
        choice.staff = false;
    std::string slide = options.Has(OPTS_SLIDE) ? options.GetString(OPTS_SLIDE) : std::string();
    // Copied before the default below, so an own club opened without a name shows the overview yet
    // leaves namedSlide empty, and nothing is added to the history.
    choice.namedSlide = slide;
    if (slide.empty() && other == 0)
        slide = OPTS_SLIDE_OVERVIEW;
    // A name outside these four narrows nothing: the own club keeps all five slides, another club
    // all but staff.
    const bool single = slide == OPTS_SLIDE_OVERVIEW || slide == OPTS_SLIDE_STAFF ||
                        slide == OPTS_SLIDE_FIXTURES || slide == OPTS_SLIDE_HISTORY;
    if (single) {
        choice.overview = choice.overview && slide == OPTS_SLIDE_OVERVIEW;
        choice.staff = choice.staff && slide == OPTS_SLIDE_STAFF;
        choice.fixtures = choice.fixtures && slide == OPTS_SLIDE_FIXTURES;
        choice.history = choice.history && slide == OPTS_SLIDE_HISTORY;
        // No option value names the squad slide, so any single choice drops it.
        choice.players = false;
    }
    return choice;
}

void Club_Page::OnEnable() {
    // The page is built anew for every showing; the choice is made once, before the slides wake.
    if (chosen_)
        return;
    chosen_ = true;
    auto* manager = PageManager::Instance();
    const auto options = manager ? manager->GetPageOptions() : PageOptions::GetInstance();
    const SlideChoice choice = ChooseSlides(*options, DataManager::Instance().CLUBID());
    // For another club with no slide named this stays empty, leaving the opening slide undecided
    // here.
    slideToOpen = choice.namedSlide;
    if (!slideToOpen.empty() && manager)
        manager->AddOptionsToCurrentPageHistory(PageOptions::GetInstance(OPTS_SLIDE, slideToOpen));
    else if (slideToOpen.empty() && OtherClubId(*options, DataManager::Instance().CLUBID()) == 0)
        slideToOpen = OPTS_SLIDE_OVERVIEW;

    auto keep = [](auto*& slide, bool kept) {
        if (!slide)
            return;
        if (kept) {
            slide->GetSceneObject().SetActive(true);
        } else {
            // Last, so the kept slides are the container's first children when the page counts them.
            slide->GetSceneObject().SetAsLastSibling();
            slide->GetSceneObject().Destroy();
            // The destroyed slide must not stay reachable through the page's field.
            slide = nullptr;
        }
    };
    keep(main, choice.overview);
    keep(staff, choice.staff);
    keep(fixtures, choice.fixtures);
    keep(history, choice.history);
    keep(players, choice.players);
}

void Club_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
    ClubFixtureFilter_Modal::RegisterTemplate();
}

} // namespace Quorvela
