/*
 * Builds the match report's rows from the controller's events in tasks spread over frames. Start
 * sets up the buttons and OnData listens for the end of the match; ActivateReportElements or
 * OnMatchEnd then starts RenderMinutes, which awaits RenderMinute for each minute that has events.
 * _rendered guards the normal rendering and MatchEndRendered the forced one against a second
 * start. _allOn and _important decide how each new row appears, and the weak controller is looked
 * up again after every wait.
 */
#include "match/page/Match_Report_Slide.h"

#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "match/controller/MatchController.h"
#include "match/page/ExpandPanel.h"
#include "match/page/MatchEventTitleRow.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// About 0.31: the indicator is dimmed while the overview is off, not hidden.
constexpr float kImportantOffAlpha = 80.0f / 255.0f;

} // namespace

std::string Match_Report_Slide::GetSlideName() {
    return Tr("Matches/Match");
}

void Match_Report_Slide::Start() {
    Slide::Start();
    const auto owner = WeakThis<Match_Report_Slide>();
    if (toggleOpenButton)
        toggleOpenButton->Setup(
            "+/- " + Tr("Matches/Show details"), platform::OwnedCallback<>(owner, [this] {
                // The label must be chosen before pushButton flips. With pushButton false, a press
                // writes "Matches/Show overview" and then sets it to true, so the next press
                // writes "Matches/Show details".
                if (auto* placed = toggleOpenButton->PlacedPrefab(); placed && placed->buttonLabel)
                    placed->buttonLabel->SetText(
                        "+/- " + Tr(pushButton ? "Matches/Show details" : "Matches/Show overview"));
                pushButton = !pushButton;
                _allOn = !_allOn;
                ToggleAllEvents(_allOn);
            }));
    if (toggleImportantImage)
        toggleImportantImage->SetColor({1, 1, 1, kImportantOffAlpha});
    if (toggleImportantButton)
        toggleImportantButton->Setup(Tr("Matches/Show overview"),
                                     platform::OwnedCallback<>(owner, [this] { _important = !_important; }));
    if (signPart1)
        signPart1->SetText(Tr("Matches/Report"));
    if (signPart2)
        signPart2->SetText(Tr("Game/Error/NoDataAvailable"));
}

void Match_Report_Slide::OnDestroy() {
    endSubscription_.Reset();
}

void Match_Report_Slide::OnData(MatchController* controller) {
    if (!controller)
        return;
    _matchController = controller->WeakThis<MatchController>();
    // Assigning replaces the subscription from an earlier OnData, so one controller at a time is
    // listened to.
    endSubscription_ = controller->OnEndMatch.Subscribe(
        platform::OwnedCallback<>(WeakThis<Match_Report_Slide>(), [this] { OnMatchEnd(); }));
}

bool Match_Report_Slide::IsForced() const {
    const auto* c = _matchController.Get();
    return c && c->forceMatchEnd;
}

void Match_Report_Slide::ActivateReportElements() {
    auto* c = _matchController.Get();
    if (!c)
        return;
    if (content)
        content->SetActive(true);
    if (header)
        header->SetActive(true);
    if (reportComingSign)
        reportComingSign->SetActive(false);
    const bool forced = IsForced();
    DebugLog::Log(std::string("OnShow ? ") + (forced ? "True" : "False") + " - " +
                  (MatchEndRendered ? "True" : "False"));
    if (!forced || MatchEndRendered) {
        // A skipped match whose whole report was rendered at its end keeps that one report.
        if (!_rendered && !forced) {
            DebugLog::Log("MINUTE:", c->currentMinute);
            // At current minute 90 this goes through minutes 0 to 89.
            StartTask(RenderMinutes(0, c->currentMinute - 1));
            _rendered = true;
        }
        return;
    }
    DebugLog::Log("OnShow ?  Should start render");
    // Set as the rendering is started, so an OnMatchEnd that comes later does not add the same
    // rows again.
    MatchEndRendered = true;
    // With lastMinRendered at 0 the range is minutes 1 to 120, the same as in OnMatchEnd.
    StartTask(RenderMinutes(lastMinRendered + 1, FORCED_LAST_MINUTE));
    _important = true;
}

void Match_Report_Slide::OnMatchEnd() {
    if (IsForced()) {
        // If the slide is not the current one, MatchEndRendered stays false and
        // ActivateReportElements does the rendering when it is called.
        if (IsCurrentSlide() && !MatchEndRendered) {
            MatchEndRendered = true;
            StartTask(RenderMinutes(1, FORCED_LAST_MINUTE));
            _important = true;
        }
        return;
    }
    _important = true;
}

platform::Task Match_Report_Slide::RenderMinutes(int start, int end) {
    // Rows already there keep their minute order; new ones go after them.
    for (int minute = start; minute <= end; ++minute) {
        // Fetched anew for each minute, because the controller may go during the waits; the task
        // then simply ends.
        auto* c = _matchController.Get();
        if (!c)
            co_return;
        ++minutesRendered_;
        if (c->matchEvents.contains(minute))
            co_await RenderMinute(minute);
        // A minute without events takes a frame too, and has been counted in minutesRendered_.
        co_await platform::NextFrame();
    }
}

platform::Task Match_Report_Slide::RenderMinute(int minute) {
    auto* c = _matchController.Get();
    if (!c || !content || !expandPanel || !titleRow || !textRow)
        co_return;
    // A copy: the minute's list may grow while the rows are built.
    const auto events = c->matchEvents[minute];
    for (const auto& event : events) {
        // The loop waited a frame after the previous row, so the pointer from before that wait is
        // not reused.
        c = _matchController.Get();
        if (!c)
            co_return;
        // Only the first part of the first text decides: if it is missing or empty, the event gets
        // no row, even when later parts have text.
        if (event.text.empty() || !event.text.front() || event.text.front()->texts.empty() ||
            !event.text.front()->texts.front() || event.text.front()->texts.front()->text.empty())
            continue;
        auto* row = expandPanel(content);
        if (!row)
            co_return;
        row->expanded = false;
        auto* title = titleRow(row->titleBox ? row->titleBox : &row->GetSceneObject());
        if (title)
            title->SetTitle(minute, "", event.eventIcon1, event.playerName1, event.eventIcon2,
                            event.playerName2, c, event.club);
        const auto home = c->HomeClub();
        const auto away = c->AwayClub();
        // An event that does not carry the away club's ID counts as the home club's, including one
        // with no club set.
        const auto club = away && event.club == away->ID ? away : home;
        // The name is escaped so that characters in it are not read as rich text markup. Without a
        // club the placeholder becomes empty.
        const std::string fans =
            Extensions::ReplaceAll(Tr("Clubs/The franchise's fans"), "[franchise_name_medium]",
                                   club ? platform::RichText::Escape(club->NameMed()) : "");
        for (const auto& minuteContent : event.text) {
            if (!minuteContent)
                continue;
            auto* line = textRow(row->dataBox ? row->dataBox : &row->GetSceneObject());
            if (!line)
                continue;
            // Parts are added after whatever text the new line already has, each on a line of its
            // own.
            std::string text = line->GetText();
            for (const auto& part : minuteContent->texts)
                if (part)
                    text += "\n " + c->FormatMatchText(part->text);
            line->SetText(Extensions::ReplaceAll(text, "[fanclub]", fans));
        }
        row->SetImportant(_important, title && title->importantEvent);
        row->GetSceneObject().SetAsLastSibling();
        co_await platform::NextFrame();
        if (!_matchController.Get())
            co_return;
        // _allOn is read after the wait, so a press on the open button during that frame still
        // counts for this row.
        row->SetState(_allOn, false);
    }
}

void Match_Report_Slide::ToggleAllEvents(bool open) {
    if (!content)
        return;
    for (auto& child : content->Children())
        if (auto* row = child->GetComponent<ExpandPanel>())
            row->SetState(open, true);
}

void Match_Report_Slide::ToggleImportant(bool importantOn) {
    if (toggleImportantImage)
        toggleImportantImage->SetColor({1, 1, 1, importantOn ? 1.0f : kImportantOffAlpha});
    if (!content)
        return;
    for (auto& child : content->Children()) {
        if (child->Name() == "ToggleImportanceButton" || child->Name() == "ToggleOpenButton")
            continue;
        auto* row = child->GetComponent<ExpandPanel>();
        auto* title = child->GetComponentInChildren<MatchEventTitleRow>(true);
        // A row without a title component counts as not important.
        if (row)
            row->SetImportant(importantOn, title && title->importantEvent);
    }
}

} // namespace Quorvela
