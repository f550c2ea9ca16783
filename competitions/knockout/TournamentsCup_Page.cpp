/*
 * Builds the cup page: one slide holding two brackets and the notices that can take their place.
 * BuildView runs once for each bracket and stores its parts in the slide's fields for view 1 or
 * view 2. Brackets, notices and the back button all start hidden, so what is seen depends on what
 * gets switched on later.
 */
#include "competitions/knockout/TournamentsCup_Page.h"

#include "competitions/CompetitionPages.h"
#include "competitions/knockout/CupScheduleScrollerController.h"
#include "competitions/knockout/Cup_Schedule_Slide.h"
#include "competitions/knockout/KnockOutBoard.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::SceneObject;
using Frame = CompetitionPages::OneSlidePage<TournamentsCup_Page, Cup_Schedule_Slide>;

constexpr float kBracketHeight = 1500;

// view is 1 or 2; another number would land in the fields of view 2, since the choices below test
// for 1 alone.
void BuildView(Cup_Schedule_Slide* s, SceneObject* frame, int view) {
    const auto& rounds = Cup_Schedule_Slide::RoundsOfView(view);
    // One column for each round of this view. A width of 1080 / 3 = 360 lets three columns fill
    // the frame.
    auto board =
        KnockOutBoard::Make(frame, "knockoutView" + std::to_string(view), static_cast<int>(rounds.size()),
                            {1080.0f / 3, TournamentsCup_Page::ROW_HEIGHT}, kBracketHeight);
    auto& controllers = view == 1 ? s->scrollerControllersView1 : s->scrollerControllersView2;
    for (auto* column : board.columns) {
        // The scroll rect and the list are looked up on the column, not added here, so the board
        // has to be made first.
        auto* controller = column->AddComponent<CupScheduleScrollerController>();
        controller->knockOutScroller = board.scroller;
        controller->cupScheduleSlide = s;
        controller->linkedScrollRectExtended = column->GetComponent<ScrollRectExtended>();
        controller->list = column->GetComponent<platform::RecyclingListView>();
        controllers.push_back(controller);
    }
    auto* group = board.root->GetComponent<platform::FadeGroup>();
    // Hidden in two ways, transparent and inactive: showing a view takes both activation and a
    // raised alpha.
    group->SetAlpha(0);
    (view == 1 ? s->knockoutView1 : s->knockoutView2) = board.scroller;
    (view == 1 ? s->canvasGroupView1 : s->canvasGroupView2) = group;
    (view == 1 ? s->headersView1 : s->headersView2) = board.headers;
    board.root->SetActive(false);
}

} // namespace

SceneObject* TournamentsCup_Page::Build(SceneObject* parent) {
    auto frame = Frame::Make(parent, {0, -60});
    auto* s = frame.slide;
    s->frameHolder = ScreenBlocks::Holder(frame.content, "frameHolder", {1080, kBracketHeight}, {0, 0});
    BuildView(s, s->frameHolder, 1);
    BuildView(s, s->frameHolder, 2);
    // This label and the two panels below share the spot {0, 300}, so they are meant to be shown
    // one at a time.
    s->errorLabel = ScreenBlocks::Label(frame.content, "errorLabel", {960, 200}, 36, {0, 300});
    s->errorLabel->GetSceneObject().SetActive(false);
    s->backButton =
        CompetitionPages::Placer<PPMainButton>(frame.content, "backButton", {400, 100}, {0, -200});
    s->backButton->GetSceneObject().SetActive(false);
    s->suPendingObj = ScreenBlocks::Panel(frame.content, "suPendingObj", {1000, 300}, {0, 300});
    ScreenBlocks::Label(s->suPendingObj, "labelSeasonUpdate", {900, 200}, 32, {0, 0})
        ->SetText(LocalizeHelper::Get("Misc/Season update"));
    s->suPendingObj->SetActive(false);
    s->nullLeagueHolder = ScreenBlocks::Panel(frame.content, "nullLeagueHolder", {1000, 300}, {0, 300});
    s->labelNullLeague = ScreenBlocks::Label(s->nullLeagueHolder, "labelNullLeague", {900, 200}, 32, {0, 0});
    s->nullLeagueHolder->SetActive(false);
    return frame.Finish(PageState::TOURNAMENTS_CUP);
}

void TournamentsCup_Page::RegisterTemplate() {
    Frame::Register(Build);
}

} // namespace Quorvela
