#pragma once
#include "core/PageState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "session/TutorialState.h"

#include <functional>
#include <string>

namespace Quorvela {

// The main scene's start-up: creates the client's services one per frame behind the loading page,
// raises the loader-progress event after each of the nine creation steps, applies the testing switches
// and finally starts the application.
class AppInitializer : public platform::Component {
public:
    static constexpr int PROGRESS_STEPS = 9;
    // Set by the loading bar; raised after each of the nine steps.
    static inline std::function<void()> OnLoaderUpdate;

    // Testing switches; all off in release builds.
    bool isInTestingMode = false;
    bool isInTutorialTestingMode = false;
    bool bypassTutorial = false;
    bool errorsPresent = false;
    bool isTestOptionFull = false;
    bool isTestOptionSpecific = false;
    bool playAsHalvik = false;
    bool buildWithToken = false;
    bool showPerformanceMonitor = false;
    std::string accessToken;
    std::string mobileToken;
    PageState testPageStateSpecific = PageState::MANAGER_HUB;
    TutorialState tutorialTestingModeState = TutorialState::INTRO_VIDEO_START;

    // The steps done so far (0 to 11), for whoever watches start-up.
    int StepsDone() const { return stepsDone_; }

protected:
    void Start() override;

private:
    platform::Task Run();
    void Step(int index);
    void ApplyTestingSwitches();
    int stepsDone_ = 0;
};

} // namespace Quorvela
