#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"

#include <optional>
#include <string>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;
class PPProgressBar;
class TrainingReportScrollerController;

// The training report's page (TRAINING_REPORT): a plain page with one slide, TrainingReport_Slide.
class TrainingReport_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "TrainingReport_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The report of the last training: the squad's total AI gain (animated when the page comes from the
// skill-gain overlay with "animate"), one row per player, and a countdown to the next training whose end
// offers the start button back to the training. The countdown is for display only: the server decides
// whether a training is due. Page data holding "data"."seconds" spares the first call. The first visit
// on a device runs three staff messages.
class TrainingReport_Slide : public Slide {
public:
    static constexpr char GET_TRAINING_CALL[] = "training/get-training";
    static constexpr char GET_REPORT_CALL[] = "training/get-training-report";
    static constexpr float STAFF_DELAY = 0.1f;

    TrainingReportScrollerController* trainingReportScrollerController = nullptr;
    PPMainButton *buttonPersonalTraining = nullptr, *buttonTrainingCamp = nullptr,
                 *buttonStartDailyTraining = nullptr;
    platform::SceneObject* errorLabel = nullptr;
    bool hasNonKeepers = false;
    platform::SceneObject *trainingCampAlert = nullptr, *personalTrainingAlert = nullptr;
    platform::Text* timeLeftText = nullptr;
    PPProgressBar* timeLeftSlider = nullptr;
    platform::SceneObject* timerObject = nullptr;
    bool timerHasBeenSet = false;
    float timeLeftBeforeTraining = 0;
    // The seconds left when the timer data arrived: the bar drains over them.
    float timeLeftAtArrival = 0;
    int hours = 0, minutes = 0, seconds = 0;
    std::optional<platform::Json> pageOptionsDataKeeper;
    platform::Text *nextTrainingTimer = nullptr, *personalTraining = nullptr, *campTraining = nullptr;
    platform::Text *totalTeamImprovementLabel = nullptr, *totalTeamImprovementHeader = nullptr;
    platform::FadeGroup *totalTeamImprovementHolder = nullptr, *flareEffect = nullptr;
    bool showTeamImprovementEffects = false;
    float playerGainsTotal = 0;
    bool isPaused = false;
    double savedTime = 0;

    std::string GetSlideName() override;
    void OnShow() override;
    int SecondsBeforeNextTraining() const { return static_cast<int>(timeLeftBeforeTraining); }
    void SetSecondsBeforeNextTraining(int value);
    void LoadTimerData();
    void LoadTimerDataSuccess(const platform::Json& reply);
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void SetupSkillGainsOverview();
    void TrainingTimer();
    void Staff1();
    void Staff2();
    void Staff3();
    // Bindable to the two further training buttons and the start button's scene binding.
    void ButtonTrainingCamp() {}
    void ButtonPersonalTraining() {}
    void StartDailyTraining() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void StartCountdown(float secondsLeft);
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<TrainingReport_Slide>()); }
};

} // namespace Quorvela
