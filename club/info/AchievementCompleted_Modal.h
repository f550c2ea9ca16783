#pragma once
#include "core/config/AchievementsConfig.h"
#include "ui/modals/Modal.h"

#include "platform/tween/Tweens.h"

#include <deque>
#include <utility>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ConfettiController;
class PPMainButton;

// ACHIEVEMENT_COMPLETED: a short celebration of a newly completed achievement level.
class AchievementCompleted_Modal : public Modal {
public:
    static constexpr char LOAD_PATH[] = "AchievementCompleted_Modal";
    static constexpr float ANIMATE_DELAY = 0.25f;

    PPMainButton* button = nullptr;
    platform::Image *achBorderImage = nullptr, *achIconImage = nullptr;
    platform::Text *achLabel = nullptr, *header = nullptr;
    platform::SceneObject *achIconObj = nullptr, *achBorderObj = nullptr, *achLabelObj = nullptr,
                          *glowObj = nullptr;
    ConfettiController* confettiController = nullptr;
    AchievementType achType = AchievementType::UNSIGNED;
    std::vector<platform::TweenId> tweenIDs;

    static void RegisterTemplate();
    // Opens the modal for this achievement, or, while one is open, once the open one has closed.
    static void Queue(AchievementType type, int currentLevel);
    // The achievements still waiting for their modal.
    static std::deque<std::pair<AchievementType, int>>& Waiting();

    void SetData(AchievementType type, int currentLevel);
    void Animate();
    void ButtonPress();

protected:
    void OnEnable() override;

private:
    static void OpenNext();
};

} // namespace Quorvela
