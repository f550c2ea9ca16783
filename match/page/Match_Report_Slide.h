#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"

#include <functional>
#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ExpandPanel;
class MatchController;
class MatchEventTitleRow;
class PPMainButton;

// The match report: once the match has ended, one collapsible row per event of every minute, built one
// minute and one row per frame so that a long report never stalls a frame. A normally ended match is
// rendered once up to the minute before the current one; a skipped one from minute 1 to 120. Buttons
// open or close every row and choose the overview of important rows. Main thread only.
class Match_Report_Slide : public Slide {
public:
    static constexpr int FORCED_LAST_MINUTE = 120;

    // Builds the slide under parent (the match page's slide container).
    static Match_Report_Slide* Build(platform::SceneObject* parent);

    // --- Template parts ---
    platform::SceneObject* content = nullptr;
    std::function<ExpandPanel*(platform::SceneObject*)> expandPanel;
    std::function<MatchEventTitleRow*(platform::SceneObject*)> titleRow;
    std::function<platform::Text*(platform::SceneObject*)> textRow;
    PPMainButton* toggleOpenButton = nullptr;
    PPMainButton* toggleImportantButton = nullptr;
    platform::Image* toggleImportantImage = nullptr;
    platform::SceneObject* reportComingSign = nullptr;
    platform::Text* signPart1 = nullptr;
    platform::Text* signPart2 = nullptr;
    platform::SceneObject* header = nullptr;

    // --- State ---
    bool pushButton = false;
    bool _allOn = false;
    bool _important = false;
    bool _rendered = false;
    bool MatchEndRendered = false;
    int lastMinRendered = 0;

    std::string GetSlideName() override;
    void OnData(MatchController* controller);
    void ActivateReportElements();
    void OnMatchEnd();
    void ToggleAllEvents(bool open);
    void ToggleImportant(bool importantOn);
    // How many minutes the rendering has gone through (for the tests of the report's pace).
    int MinutesRendered() const { return minutesRendered_; }

protected:
    void Start() override;
    // Before the page's controller goes: the subscription is let go while its event still exists.
    void OnDestroy() override;

private:
    platform::Task RenderMinutes(int start, int end);
    platform::Task RenderMinute(int minute);
    bool IsForced() const;

    platform::Weak<MatchController> _matchController;
    platform::ScopedSubscription endSubscription_;
    int minutesRendered_ = 0;
};

} // namespace Quorvela
