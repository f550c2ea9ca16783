#pragma once
#include "tests/competitions/LeagueScene.h"

#include "competitions/knockout/ChampionsLeagueKnockOut_Page.h"
#include "competitions/knockout/ChampionsLeaguePages.h"
#include "competitions/knockout/CupScheduleScrollerController.h"
#include "competitions/knockout/Cup_Schedule_Slide.h"
#include "competitions/knockout/KnockOutScroller.h"
#include "competitions/knockout/TournamentsChampionsLeagueGroupView_Page.h"
#include "competitions/knockout/TournamentsCup_Page.h"
#include "ui/scroll/ScrollRectExtended.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RecyclingListView.h"

namespace Quorvela::testing_overlays {

// The league scene with the cup and champions-league pages served, and touches injected into a bracket
// as its own area, its columns and its rows hand them on.
class KnockOutScene : public LeagueScene {
protected:
    void SetUp() override {
        LeagueScene::SetUp();
        TournamentsCup_Page::RegisterTemplate();
        TournamentsChampionsLeagueHub_Page::RegisterTemplate();
        TournamentsChampionsLeagueGroupView_Page::RegisterTemplate();
        TournamentsChampionsLeagueDNQ_Page::RegisterTemplate();
        ServePage(PageState::TOURNAMENTS_CUP, TournamentsCup_Page::LOAD_PATH, true);
        ServePage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE, TournamentsChampionsLeagueHub_Page::LOAD_PATH,
                  true);
        ServePage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW,
                  TournamentsChampionsLeagueGroupView_Page::LOAD_PATH, true);
        ServePage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ, TournamentsChampionsLeagueDNQ_Page::LOAD_PATH,
                  true);
        ChampionsLeagueKnockOut_Page::RegisterTemplate();
        ServePage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT, ChampionsLeagueKnockOut_Page::LOAD_PATH,
                  true);
    }

    Cup_Schedule_Slide* OpenCup(const Json& reply) {
        Answer(Cup_Schedule_Slide::GET_CUP_CALL, reply);
        return OpenPage<Cup_Schedule_Slide>(PageState::TOURNAMENTS_CUP);
    }
    // The bracket of the cup that is shown now.
    static KnockOutScroller* ShownView(Cup_Schedule_Slide* cup) {
        for (auto* view : {cup->knockoutView1, cup->knockoutView2})
            if (view->GetSceneObject().ActiveInHierarchy())
                return view;
        return nullptr;
    }

    static platform::PointerEventData Move(float dx, float dy) {
        platform::PointerEventData event;
        event.delta = {dx, dy};
        return event;
    }
    // A finger down on a column of the bracket: it becomes the active one.
    static void Press(KnockOutScroller* bracket, int column) {
        auto event = Move(0, 0);
        bracket->OnPointerDown(event);
        bracket->StartSyncDrag(bracket->divisionScrollRects[column]);
    }
    static void Drag(KnockOutScroller* bracket, float dx, float dy) {
        auto event = Move(dx, dy);
        bracket->OnDrag(event);
    }
    static void Lift(KnockOutScroller* bracket) {
        auto event = Move(0, 0);
        bracket->OnEndDrag(event);
    }
    // A short sideways swipe on the bracket's leftmost visible column: negative dx shows later rounds.
    void Swipe(KnockOutScroller* bracket, float dx) {
        Press(bracket, bracket->currentDivisionAnchor);
        Drag(bracket, dx, 0);
        Lift(bracket);
        world.Advance(1);
    }
    static platform::RecyclingListView* List(KnockOutScroller* bracket, int column) {
        return KnockOutScroller::ListOf(bracket->divisionScrollRects[column]);
    }
};

} // namespace Quorvela::testing_overlays
