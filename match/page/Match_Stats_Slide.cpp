/*
 * Builds the slide around a statistics panel and refreshes that panel from the controller's
 * events. OnData has to come first: it keeps a weak handle to the controller, subscribes to its
 * events and fills the panel. From then on a new minute or the match end refreshes the panel even
 * when the slide is out of view, while the end of an action does so only for the current slide.
 * OnShow and OnMatchEnd share the flags that record what has been shown.
 */
#include "match/page/Match_Stats_Slide.h"

#include "core/DebugLog.h"
#include "match/controller/MatchController.h"
#include "match/page/MatchStatsPanel.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

using RunningType = MatchControllerData::MatchRunningType;

Match_Stats_Slide* Match_Stats_Slide::Build(platform::SceneObject* parent) {
    auto* root = platform::RectTransform::Create("Match_Stats_Slide", parent);
    root->Stretch();
    auto* object = &root->GetSceneObject();
    // Kept inactive until holderContent and statsPanel are assigned, so code that runs on
    // activation finds both set.
    object->SetActive(false);
    object->AddComponent<platform::FadeGroup>();
    auto* slide = object->AddComponent<Match_Stats_Slide>();
    slide->holderContent =
        &TemplateBlocks::Child(object, "holderContent", {1000, 800}, {0, 0})->GetSceneObject();
    slide->statsPanel = MatchStatsPanel::Build(slide->holderContent);
    object->SetActive(true);
    return slide;
}

std::string Match_Stats_Slide::GetSlideName() {
    return platform::Localization::Instance().TranslateOrEmpty("Matches/Match");
}

void Match_Stats_Slide::OnDestroy() {
    subscriptions_.clear();
}

bool Match_Stats_Slide::IsForced() const {
    const auto* c = _matchController.Get();
    return c && c->forceMatchEnd;
}

void Match_Stats_Slide::OnData(MatchController* controller) {
    if (!controller)
        return;
    _matchController = controller->WeakThis<MatchController>();
    const auto owner = WeakThis<Match_Stats_Slide>();
    // Lets go of an earlier controller's events; without this a second OnData call would handle
    // each event twice.
    subscriptions_.clear();
    subscriptions_.push_back(controller->OnEndMatchAction.Subscribe(
        platform::OwnedCallback<int>(owner, [this](int min) { UpdateEventsOnEndMatchAction(min); })));
    subscriptions_.push_back(
        controller->OnEndMatch.Subscribe(platform::OwnedCallback<>(owner, [this] { OnMatchEnd(); })));
    subscriptions_.push_back(controller->OnNewMinute.Subscribe(
        platform::OwnedCallback<int>(owner, [this](int min) { UpdateStats(min); })));
    // These matches count as rendered from the start, so action events can refresh the panel
    // before OnShow has run.
    if (controller->matchRunningType == RunningType::RELIVE ||
        controller->matchRunningType == RunningType::TUTORIALMATCH)
        _rendered = true;
    if (statsPanel) {
        statsPanel->InitStats(controller);
        statsPanel->UpdateStats();
    }
}

// In a match that is not forced, the first show sets _rendered and later ones change nothing. In a
// forced match the first show sets MatchEndRendered and _important instead, and only a later one
// reaches _rendered.
void Match_Stats_Slide::OnShow() {
    const auto* c = _matchController.Get();
    const bool forced = IsForced();
    DebugLog::Log(std::string("OnShow ? ") + (forced ? "True" : "False") + " - " +
                  (MatchEndRendered ? "True" : "False"));
    if (!forced || MatchEndRendered) {
        if (!_rendered) {
            DebugLog::Log("MINUTE:", c ? c->currentMinute : 0);
            _rendered = true;
        }
        return;
    }
    DebugLog::Log("OnShow ?  Should start render");
    MatchEndRendered = true;
    _important = true;
}

void Match_Stats_Slide::UpdateStats(int) {
    if (statsPanel)
        statsPanel->UpdateStats();
}

void Match_Stats_Slide::UpdateEventsOnEndMatchAction(int minute) {
    const auto* c = _matchController.Get();
    if (!c || !IsCurrentSlide())
        return;
    // An action ending in a minute without an entry in matchEvents leaves the panel and
    // lastMinRendered as they are.
    if (!IsForced() && _rendered && c->matchEvents.contains(minute)) {
        lastMinRendered = minute;
        if (statsPanel)
            statsPanel->UpdateStats();
    }
}

void Match_Stats_Slide::OnMatchEnd() {
    if (statsPanel)
        statsPanel->UpdateStats();
    if (holderContent)
        holderContent->GetTransform().SetLocalPosition({0, 75, 0});
    // With the slide out of view a forced end leaves the flags alone, so a later OnShow can still
    // take its render branch.
    if (IsForced()) {
        if (IsCurrentSlide()) {
            _important = true;
            MatchEndRendered = true;
        }
        return;
    }
    _important = true;
}

} // namespace Quorvela
