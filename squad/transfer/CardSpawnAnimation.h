#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Task.h"

#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// Swaps a grid of cards in stages: the cards shrink one after another, the owner refills them in the
// middle event, and they grow back one after another. The second row trails the first by two steps, so
// the change sweeps across the grid from one side.
class CardSpawnAnimation : public platform::Component {
public:
    std::vector<platform::SceneObject*> firstRowGameobjects;
    std::vector<platform::SceneObject*> secondRowGameobjects;
    platform::Vec3 cardScale{1, 1, 1};
    float cardAnimationTime = 0.5f;
    float interval = 0.05f;
    platform::Event<> OnAnimationStart, OnAnimationMiddle, OnAnimationEnd;
    // The time a whole run is given before the next stage; set when the component is enabled.
    float actualAnimationTime = 0;

    // The staged tasks, for the caller to start; the Spawn operations start them on the component.
    platform::Task RightTask();
    platform::Task LeftTask();
    platform::Task RightFirstTask();
    void SpawnRight() { StartTask(RightTask()); }
    void SpawnLeft() { StartTask(LeftTask()); }
    void SpawnRightFirst() { StartTask(RightFirstTask()); }

    // One run over both rows, growing the cards when spawn is set and shrinking them otherwise.
    platform::Task SpawnAnimationRight(bool spawn) { return Run(true, spawn); }
    platform::Task SpawnAnimationLeft(bool spawn) { return Run(false, spawn); }
    // One run without events: left when direction is below 1, right otherwise.
    void StartAnimation(int direction, bool spawn);
    void SetObjectsScale(platform::Vec3 scale);

protected:
    void OnEnable() override;

private:
    platform::Task Run(bool right, bool spawn);
    platform::Task Staged(bool right, bool withStart);
    void TweenCard(const std::vector<platform::SceneObject*>& row, int index, platform::Vec3 target,
                   bool spawn);
};

} // namespace Quorvela
