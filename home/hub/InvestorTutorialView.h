#pragma once
#include "session/TutorialState.h"

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <array>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class EffectTutorialArrow;
class OverlayEffect;
class PPMainButton;
class PPProgressBar;
class TextRevealer;

// The hub's view during the new-user tutorial's last part: the investor sets three tasks (stadium,
// staff, sponsor), one at a time; starting one marks its step and sends the user through the main menu,
// and after the third the investor's chests can be claimed, which ends the tutorial. Rebuilt from the
// tutorial state on every hub visit.
class InvestorTutorialView : public platform::Component {
public:
    static constexpr int TASKS = 3;
    static constexpr char CLAIM_INVESTOR_GIFT_CALL[] = "tutorial/claim-investor-gift";

    // Where the arrow points for a task (1 to 4).
    struct ArrowPlace {
        platform::Vec2 position;
        float zRotation;
    };
    static ArrowPlace ArrowFor(int task);
    // 1 to 3: the first task not yet done; 4: all three done, the chest to claim.
    static int CurrentTaskFromState();
    // The step a task's start button marks.
    static TutorialState StartStepOf(int task);

    // Template parts; arrays by task.
    platform::Image* investorImage = nullptr;
    platform::Text* investorNameLabel = nullptr;
    platform::Text* taskMainDescription = nullptr;
    TextRevealer* taskMainDescriptionTextRevealer = nullptr;
    platform::SceneObject* descriptionBackground = nullptr;
    std::array<platform::SceneObject*, TASKS> taskObjs{};
    // Each row's task and where it stands (done, to do now, later).
    std::array<platform::Text*, TASKS> taskNameLabel{};
    std::array<platform::Text*, TASKS> taskStateLabel{};
    std::array<PPMainButton*, TASKS> taskStartBtn{};
    std::array<platform::SceneObject*, TASKS> taskDefaultViewHolder{};
    std::array<platform::Image*, TASKS> taskCompletedIcon{};
    std::array<platform::FadeGroup*, TASKS> taskCompleteEffect{};
    std::array<platform::SceneObject*, TASKS> activityIndicator{};
    std::array<platform::FadeGroup*, TASKS> hideElement{};
    platform::SceneObject* taskChestImage = nullptr;
    platform::SceneObject* chestLightEffect = nullptr;
    platform::SceneObject* progressbarHolder = nullptr;
    PPProgressBar* progressBarTutorial = nullptr;
    PPMainButton* taskClaimBtn = nullptr;

    int currentTask = 1;
    platform::Weak<OverlayEffect> effect;
    bool ignoreArrow = false;

    void PrepareTutorialFlow();
    void TaskState(int activeTask);
    void AnimateElements();
    void AnimateCheckmark(int taskNumber);
    void StartTask(int task);
    void ClaimInvestorGift();
    void OnInvestorClaimSuccess(const platform::Json& reply);
    void ShowArrowOnStartMenu();
    void DisableTutorialArrow();

protected:
    void OnDisable() override;

private:
    void RowsAppear();
    void ShowStartButton();
    void ShowArrow();
    bool StartClickable(int task) const;

    std::array<bool, TASKS> startClickable_{};
};

} // namespace Quorvela
