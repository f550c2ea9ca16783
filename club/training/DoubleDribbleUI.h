#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButtonDivided;

// The training mini-game's page (MINIGAME_TRAINING): a plain page with one slide, DoubleDribbleUI.
class Training_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "Training_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The slide that starts a daily training. For now it offers the skip only: the skip pays the page's
// "skip_cost" for the best result, posts the run and hands the trained squad to the skill-gain overlay
// (or opens the report when the server refuses). The game freezes while the run is awaited and, after a
// refusal for want of credits, resumes when the shop closes.
class DoubleDribbleUI : public Slide {
public:
    static constexpr char RUN_CALL[] = "training/run-training";
    static constexpr int BEST_RESULT = 120;
    // The training-ready notification follows every run after this many seconds (54 hours).
    static constexpr std::int64_t TRAINING_READY_SECONDS = 194400;
    static constexpr float RESUME_DELAY = 1.3f;

    platform::SceneObject* miniGameHolder = nullptr;
    PPMainButtonDivided* skipToWinBtn = nullptr;
    platform::Text* getReadyLabel = nullptr;
    // The skill-gain overlay's template.
    std::string statOverlay;
    // The training result, 100 to 120.
    float gameScoreCalc = 100;
    float gameTimerModifier = 1;
    bool isPaused = false;

    std::string GetSlideName() override;
    void SkipGame();
    void StartDailyTraining(bool shouldSkip);
    void OnMiniGameDataSuccess(const platform::Json& reply);
    void ResumeGame();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenReport();

    platform::ScopedSubscription shopClosed_;
};

} // namespace Quorvela
