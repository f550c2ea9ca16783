/*
 * Builds the scene tree of the bracket page and wires it to its slide. Build makes the frame and
 * the board, gives each board column a controller, then sets the headers and a hidden message
 * label. The slide later fills the controllers by index, so the order in which they are added here
 * matters.
 */
#include "competitions/knockout/ChampionsLeagueKnockOut_Page.h"

#include "competitions/CompetitionPages.h"
#include "competitions/knockout/CLMatchScrollerController.h"
#include "competitions/knockout/ChampionsLeagueKnockOut_Slide.h"
#include "competitions/knockout/KnockOutBoard.h"
#include "core/localization/LocalizeHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::SceneObject;
using Frame = CompetitionPages::OneSlidePage<ChampionsLeagueKnockOut_Page, ChampionsLeagueKnockOut_Slide>;

} // namespace

SceneObject* ChampionsLeagueKnockOut_Page::Build(SceneObject* parent) {
    auto frame = Frame::Make(parent, {0, -60});
    auto* s = frame.slide;
    auto board = KnockOutBoard::Make(frame.content, "knockOutScroller",
                                     ChampionsLeagueKnockOut_Slide::COLUMNS, {1080.0f / 3, ROW_HEIGHT}, 1500);
    s->knockOutScroller = board.scroller;
    // Added in board order: the slide treats controllers[0] as the groups and 1 to 4 as the rounds
    // with keys "4" down to "1". Each controller needs the shared scroller for its row size and
    // its own column's list for reloading.
    for (auto* column : board.columns) {
        auto* controller = column->AddComponent<CLMatchScrollerController>();
        controller->knockOutScroller = board.scroller;
        controller->championsLeagueKnockOutSlide = s;
        controller->linkedScrollRectExtended = column->GetComponent<ScrollRectExtended>();
        controller->list = column->GetComponent<platform::RecyclingListView>();
        s->controllers.push_back(controller);
    }
    // Same order as the columns. The numbers 4 to 1 are also the round keys the slide reads, so a
    // change to the rounds has to be made in both places.
    const std::string headers[] = {LocalizeHelper::SetChampionsLeagueHeader("group", 5),
                                   LocalizeHelper::SetChampionsLeagueHeader("knockout", 4),
                                   LocalizeHelper::SetChampionsLeagueHeader("knockout", 3),
                                   LocalizeHelper::SetChampionsLeagueHeader("knockout", 2),
                                   LocalizeHelper::SetChampionsLeagueHeader("final", 1)};
    for (std::size_t i = 0; i < board.headers.size(); ++i)
        board.headers[i]->SetText(headers[i]);
    // Starts hidden; the slide's SetupPage shows it when the bracket cannot be filled.
    s->errorLabel = ScreenBlocks::Label(frame.content, "errorLabel", {960, 200}, 36, {0, 300});
    s->errorLabel->SetText(LocalizeHelper::Get("Matches/NextMatch/WaitingForDraw"));
    s->errorLabel->GetSceneObject().SetActive(false);
    return frame.Finish(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT);
}

void ChampionsLeagueKnockOut_Page::RegisterTemplate() {
    Frame::Register(Build);
}

} // namespace Quorvela
