/*
 * Shows both clubs' players side by side and follows the match through the controller's events.
 * OnData subscribes, and the events lead to Render, which fills the rows the first time it finds a
 * match and afterwards only refreshes the cells in view. dataHasBeenFilled separates these two
 * phases. At full time OnEndMatch changes the layout, marks the rows as ended and passes the news
 * on through a static event.
 */
#include "match/page/Match_Players_Slide.h"

#include "core/DebugLog.h"
#include "match/controller/MatchController.h"
#include "match/page/Match_PlayersSlide_ScrollerController.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <exception>

namespace Quorvela {

Match_Players_Slide* Match_Players_Slide::Build(platform::SceneObject* parent) {
    auto* root = platform::RectTransform::Create("Match_Players_Slide", parent);
    root->Stretch();
    auto* object = &root->GetSceneObject();
    // The object stays inactive until its components exist and their pointers are set; switching
    // it on is the last step.
    object->SetActive(false);
    object->AddComponent<platform::FadeGroup>();
    auto* slide = object->AddComponent<Match_Players_Slide>();
    slide->holderContent =
        &TemplateBlocks::Child(object, "holderContent", {1060, 1300}, {0, -60})->GetSceneObject();
    auto* list = TemplateBlocks::Child(slide->holderContent, "scrollerContent", {1060, 1300});
    slide->scrollerContent = list;
    auto* view = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
    slide->scroller = list->GetSceneObject().AddComponent<Match_PlayersSlide_ScrollerController>();
    slide->scroller->myReportScroller = view;
    object->SetActive(true);
    return slide;
}

platform::Event<MatchController*>& Match_Players_Slide::OnMatchEnded() {
    // One event shared by every instance of the slide, created on the first call.
    static platform::Event<MatchController*> event;
    return event;
}

std::string Match_Players_Slide::GetSlideName() {
    return platform::Localization::Instance().TranslateOrEmpty("Matches/Match");
}

void Match_Players_Slide::OnDestroy() {
    subscriptions_.clear();
}

void Match_Players_Slide::OnData(MatchController* controller) {
    if (!controller)
        return;
    _matchController = controller->WeakThis<MatchController>();
    const auto owner = WeakThis<Match_Players_Slide>();
    // Dropping the old subscriptions first keeps a second OnData from having each event handled
    // twice.
    subscriptions_.clear();
    subscriptions_.push_back(controller->OnEndMatchAction.Subscribe(
        platform::OwnedCallback<int>(owner, [this](int min) { UpdatePlayersOnEndMatchAction(min); })));
    subscriptions_.push_back(
        controller->OnEndMatch.Subscribe(platform::OwnedCallback<>(owner, [this] { OnEndMatch(); })));
    subscriptions_.push_back(controller->OnPlayerConditionsUpdated.Subscribe(
        platform::OwnedCallback<>(owner, [this] { Render(); })));
}

void Match_Players_Slide::Render() {
    auto* c = _matchController.Get();
    if (!c || !c->match)
        return;
    if (!dataHasBeenFilled) {
        // Goalkeeper first, substitutes and players without a place last; the controller keeps its order.
        if (c->match->clubs)
            for (auto* club : {c->match->clubs->home.get(), c->match->clubs->away.get()})
                if (club) {
                    auto sorted = club->players;
                    // A null player counts as 99 and so goes behind every lower position value.
                    // The sort is stable, so players with equal values keep their order.
                    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
                        const int pa = a ? static_cast<int>(a->matchPositionEnum) : 99;
                        const int pb = b ? static_cast<int>(b->matchPositionEnum) : 99;
                        return pa < pb;
                    });
                    club->players = std::move(sorted);
                }
        if (scroller)
            scroller->FillData(*c->match, c);
        dataHasBeenFilled = true;
        return;
    }
    // Off screen the refresh is skipped, unless the controller's RunMatchEndCalled is set.
    if (!IsCurrentSlide() && !c->RunMatchEndCalled)
        return;
    auto* list = scroller ? scroller->myReportScroller : nullptr;
    if (!list)
        return;
    try {
        // The position is read before the refresh and put back after it, so an update does not
        // move the list under the user's finger.
        const float position = list->ScrollPosition();
        list->RefreshActiveCellViews();
        list->SetScrollPosition(position);
    } catch (const std::exception& error) {
        DebugLog::Log(std::string("players slide refresh: ") + error.what());
    }
}

void Match_Players_Slide::UpdatePlayersOnEndMatchAction(int) {
    auto* c = _matchController.Get();
    if (!c || !c->playerEventChange)
        return;
    if (c->matchState != MatchControllerData::MatchState::ENDGAME)
        Render();
    // Cleared in ENDGAME too, where the rendering itself is skipped, so one change is handled
    // once.
    c->playerEventChange = false;
}

void Match_Players_Slide::OnEndMatch() {
    auto* c = _matchController.Get();
    if (!c)
        return;
    if (holderContent)
        holderContent->GetTransform().SetLocalPosition({0, 75, 0});
    // The width is kept and only the height changes, from the 1300 set in Build to 480.
    if (scrollerContent)
        scrollerContent->SetSizeDelta({scrollerContent->SizeDelta().x, 480});
    // Rows not built yet (no player update came during the match) are built first, so they too end.
    if (!dataHasBeenFilled)
        Render();
    if (scroller)
        scroller->UpdateListMatchStatus(true);
    // By now the rows are filled and marked. Marking before filling would be lost, because
    // FillData writes matchEndStatus as false into each new row.
    OnMatchEnded().Invoke(c);
    Render();
}

} // namespace Quorvela
