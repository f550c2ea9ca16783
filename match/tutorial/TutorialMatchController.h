#pragma once
#include "match/controller/MatchController.h"

#include "platform/engine/Json.h"

#include <functional>
#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class MatchTutorialOverlay;

// The scripted first match: a match controller that loads a fake match ("tutorial/get-fake-match"),
// plays it minute by minute as clip sequences without a timer, stops at scripted minutes to teach match
// cards, tactics and substitutions through the tutorial overlay, stores the last scripted minute on the
// device so that a restarted app resumes near it, and completes the server's tutorial steps of the first
// match. The match page puts it in place of its controller (Install sets the page's hook).
class TutorialMatchController : public MatchController {
public:
    static constexpr char FAKE_MATCH_CALL[] = "tutorial/get-fake-match";

    // The resume of a stored minute: where the match goes on and which steps are done by then.
    struct Resume {
        enum class Kind { START, TO_MINUTE, END };
        Kind kind = Kind::START;
        // TO_MINUTE: the sweep's target, the current minute afterwards and the minute announced.
        int target = 0;
        int current = 0;
        int announced = 0;
        // Steps marked done: 204020, 204030, 204040 in that order.
        int stepsDone = 0;
    };
    static Resume ResumeFor(int storedMinute);

    bool matchBoostersSetupOnce = false;
    // Called with the fake match's reply once it is built (the page prepares its intro from its clubs).
    std::function<void(const platform::Json& reply)> OnFakeMatch;

    // Sets the match page's hook: the page's controller is replaced by this one, which takes its state.
    static void Install();

    void InitTutMatch(const platform::Json* data);
    void SetNextMin() { SetCurrentMinute(currentMinute + 1); }
    void ContinueWithMatch();
    void RunTutorialMatchTimerActions();
    void OnTutMatchStart();
    void OnResetOverlay(bool deactivate);
    // The tired player of minute 78 (last name, or empty); may store "b" as the second answer letter.
    std::string ChooseTiredPlayer();

protected:
    // The minute pacing of the script in place of the controller's own step.
    void Update() override;
    void OnDestroy() override;

private:
    MatchTutorialOverlay* Overlay() const;
    void GoToLiveSlide(bool blockSliding);
    void Store(int minute);

    platform::ScopedSubscription continue_;
    platform::ScopedSubscription hideOverlay_;
    platform::ScopedSubscription tutStart_;
};

} // namespace Quorvela
