#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/ui/PointerEventData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class ParticleSystem;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ConeMovement;
class PPMainButton;
class PPMainButtonDivided;
class TexScroll;

// The training mini-game's page (MINIGAME_TRAINING): a plain page with one slide, DoubleDribbleUI.
class Training_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "Training_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The dribble game that starts a daily training. The manager taps as fast as he can to raise a pulsing
// score (95 to 190, sampled four times a second of game time) and switches the runner between two
// lanes to dodge the tacklers; at the end the score becomes the training result 100 to 120, which is
// posted as the run, and the reply opens the skill-gain overlay (a refusal opens the report). The first
// game on a device runs a three-part tutorial and is offered a retry below 110; the first five starts
// are scored leniently. The skip pays the page's "skip_cost" for the best result; the game freezes while
// the run is awaited and, after a refusal for want of credits, resumes when the shop closes.
//
// The scene's moving parts read this slide's state through `instance`; game time is the frame time
// times `gameTimerModifier` (1 running, 0 frozen).
class DoubleDribbleUI : public Slide, public platform::PointerDownHandler {
public:
    enum class GameState : std::int32_t {
        START_SCREEN = 0,
        PLAYING = 1,
        END_SCREEN = 2,
        HELP = 3,
        TUTORIAL = 4
    };

    static constexpr char RUN_CALL[] = "training/run-training";
    static constexpr int BEST_RESULT = 120;
    // The training-ready notification follows every run after this many seconds (54 hours).
    static constexpr std::int64_t TRAINING_READY_SECONDS = 194400;
    static constexpr float RESUME_DELAY = 1.3f;
    static constexpr float CAMERA_MOVE_TIME = 1.2f;
    static constexpr float POST_DELAY = 2;
    static constexpr float RETRY_DELAY = 0.25f;
    // The render layer of the game's scene, by name: a fixed number could be one another screen's named
    // layer took (the 3D player card's), and each camera would then draw the other's scene.
    static constexpr char RENDER_LAYER_NAME[] = "DribbleMiniGame";
    static int RenderLayer();

    static inline DoubleDribbleUI* instance = nullptr;

    platform::SceneObject* miniGameHolder = nullptr;
    platform::SceneObject* mainCam = nullptr;
    int maxPulse = 95;
    float minClicksPerSecondForMaxScore = 8;
    float timeGameWillLast = 10;
    platform::Text* scoreCountText = nullptr;
    std::string praiseLabel; // template
    platform::SceneObject* praiseSpawnHolder = nullptr;
    platform::Image* scoreLine = nullptr;
    platform::Image* scoreImg = nullptr;
    platform::SceneObject* scoreCounter = nullptr;
    int clickCount = 0;
    float gameScore = 0;
    platform::ParticleSystem *psTop = nullptr, *psTopMid = nullptr, *psMid = nullptr, *psBottomMid = nullptr,
                             *psBottom = nullptr;
    platform::Color startColor{0.55f, 0.8f, 1, 1};
    platform::Color endColor{1, 0.78f, 0.1f, 1};
    std::vector<bool> clicks;
    float nextActionTime = 0;
    static constexpr float period = 0.25f;
    std::string getReadyLabelSpawnObject; // template
    GameState currentGameState = GameState::START_SCREEN;
    float gameEndTime = 0;
    float intensity = 0;
    platform::SceneObject* spawnedPlayer = nullptr;
    platform::SceneObject *mainMenuUI = nullptr, *startScreenScenery = nullptr,
                          *mainMenuModelHolder = nullptr;
    platform::SceneObject* gameMenuUI = nullptr;
    TexScroll* fieldTexScroller = nullptr;
    platform::SceneObject *scoreObj = nullptr, *progressObj = nullptr, *gameStateObj = nullptr;
    std::string enemyToSpawn; // template
    platform::SceneObject* enemySpawnPoint = nullptr;
    platform::SceneObject* progressMarker = nullptr;
    float progressMarkerTimer = 0, endlineTimer = 0;
    platform::Vec3 startVectorMarker, endVectorMarker;
    int enemySpawnCounter = 0;
    int totalEnemiesToSpawn = 5;
    float enemySpawnDelay = 0;
    std::vector<platform::SceneObject*> enemiesSpawned;
    std::vector<float> SpawnTimers;
    std::vector<std::string> praiseArray;
    int lastChosenPraise = -1;
    int tabCount = 0;
    int tabCountPerPoint = 0;
    ConeMovement* conesObject = nullptr;
    platform::SceneObject* finishLineObject = nullptr;
    platform::Vec3 finishLineObjectStartVector3, finishLineObjectEndVector3;
    platform::FadeGroup* fullScreenImpact = nullptr;
    platform::SceneObject* gameModelHolder = nullptr;
    platform::SceneObject *endGameOverlay = nullptr, *endTextBoxHolder = nullptr;
    // The training result, 100 to 120.
    float gameScoreCalc = 100;
    platform::SceneObject *retryButtonContainer = nullptr, *proceedButtonContainer = nullptr;
    bool tutorialPart1Playing = false, tutorialPart2Playing = false, tutorialPart3Playing = false;
    bool tutorialStarted = false, tutorialShouldStart = false, firstTimePlayed = false;
    platform::SceneObject *tutorialOverlay1 = nullptr, *tutorialOverlay2 = nullptr,
                          *tutorialOverlay3 = nullptr;
    platform::SceneObject *tutorial1Textholder = nullptr, *tutorial2Textholder = nullptr,
                          *tutorial3Textholder = nullptr;
    float tutorialTabCounter = 0;
    std::string textBoxToSpawn; // template
    // The skill-gain overlay's template.
    std::string statOverlay;
    float gameTimerTotal = 0;
    float gameTimer = 0;
    float gameTimerModifier = 1;
    bool isPaused = false;
    bool day1EasyScore = false, day2EasyScore = false, day3EasyScore = false, day4EasyScore = false,
         day5EasyScore = false;
    PPMainButton *startGameBtn = nullptr, *howToPlayBtn = nullptr, *retryBtn = nullptr, *proceedBtn = nullptr;
    PPMainButtonDivided* skipToWinBtn = nullptr;
    // The pitch and its moving parts stand in a root of their own, so the interface's scale does not
    // size them; it goes with the slide.
    platform::Weak<platform::SceneObject> sceneRoot;

    std::string GetSlideName() override;
    void StartGame();
    void StartTutorial();
    void SkipGame();
    void RetryGame();
    void ProceedGame();
    void InvokeStartTraining() { StartDailyTraining(false); }
    void StartDailyTraining(bool shouldSkip);
    void OnMiniGameDataSuccess(const platform::Json& reply);
    void ResumeGame();
    void AddPoint(int amount);
    void HitObstacle(int pointLoss);
    void PraisePlayer();
    void PlayTutorialPart2();
    void UpdateScore(float value);
    void OnPointerDown(platform::PointerEventData& event) override;

    bool Lenient() const {
        return day1EasyScore || day2EasyScore || day3EasyScore || day4EasyScore || day5EasyScore;
    }
    int Points() const { return static_cast<int>(clicks.size()); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitTheGame();
    void PlayGame();
    void EndGame();
    void EndTutorial();
    void PlayTutorialPart1();
    void PlayTutorialPart3();
    void ResetScoreValues();
    float GetPulseIntensity();
    void PulseAnim(float value);
    void SetScoreCount(float count);
    void TabCountCouner();
    void SpawnTextBox(platform::SceneObject* holder, const std::string& text1, float sizeOfBox,
                      const std::string& text2, bool showSfxEffects);
    platform::SceneObject* SpawnLabel(const std::string& label);
    void SpawnEnemy(bool tutorial);
    void DestroyEnemies();
    void SetupPlayerModel();
    void Pose(const std::string& pose);
    void OpenReport();
    void SendTutorialStep(int substep);

    platform::ScopedSubscription shopClosed_;
};

} // namespace Quorvela
