/*
 * Scales two rows of cards down and up again in a staggered sweep. Staged sets the order: start
 * event, shrinking run, middle event, growing run, end event. Run walks the columns and TweenCard
 * starts one card's tween, so the stages overlap unless actualAnimationTime covers a whole run.
 */
#include "squad/transfer/CardSpawnAnimation.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Quorvela {

void CardSpawnAnimation::OnEnable() {
    // With the defaults and five cards a row: 0.5 + 0.05 * 7 = 0.85 seconds. The row size is read
    // here, so the rows should be filled before enabling.
    actualAnimationTime = cardAnimationTime + interval * static_cast<float>(firstRowGameobjects.size() + 2);
}

void CardSpawnAnimation::SetObjectsScale(platform::Vec3 scale) {
    for (const auto* row : {&firstRowGameobjects, &secondRowGameobjects})
        for (auto* card : *row)
            if (card)
                card->GetTransform().SetLocalScale(scale);
}

void CardSpawnAnimation::TweenCard(const std::vector<platform::SceneObject*>& row, int index,
                                   platform::Vec3 target, bool spawn) {
    // Run counts past both ends of the rows on purpose; those indices are simply dropped.
    if (index < 0 || index >= static_cast<int>(row.size()))
        return;
    auto* card = row[static_cast<std::size_t>(index)];
    if (!card || !card->ActiveInHierarchy())
        return;
    platform::Tweens::Scale(card, target, cardAnimationTime)
        .SetEase(spawn ? platform::Ease::OutBack : platform::Ease::InBack);
}

platform::Task CardSpawnAnimation::Run(bool right, bool spawn) {
    const platform::Vec3 zero{0, 0, 0};
    const platform::Vec3 target = spawn ? cardScale : zero;
    // Begins at the opposite size, so that the tween has a distance to cover.
    SetObjectsScale(spawn ? zero : cardScale);
    co_await platform::NextFrame();
    const int first = static_cast<int>(firstRowGameobjects.size());
    const int second = static_cast<int>(secondRowGameobjects.size());
    // Two extra steps let the trailing second row finish. With five cards each, going right, the
    // first row uses k 0 to 4 and the second k 2 to 6.
    for (int k = 0; k < second + 2; ++k) {
        TweenCard(firstRowGameobjects, right ? k : first - 1 - k, target, spawn);
        TweenCard(secondRowGameobjects, right ? k - 2 : second + 1 - k, target, spawn);
        co_await platform::Seconds(interval);
    }
}

void CardSpawnAnimation::StartAnimation(int direction, bool spawn) {
    StartTask(Run(direction >= 1, spawn));
}

platform::Task CardSpawnAnimation::Staged(bool right, bool withStart) {
    if (withStart) {
        OnAnimationStart.Invoke();
        co_await platform::NextFrame();
        StartTask(Run(right, false));
        // Run returns before its last tweens are done, so the wait is by time.
        co_await platform::Seconds(actualAnimationTime);
    }
    OnAnimationMiddle.Invoke();
    co_await platform::NextFrame();
    StartTask(Run(right, true));
    co_await platform::Seconds(actualAnimationTime);
    OnAnimationEnd.Invoke();
    co_await platform::NextFrame();
}

platform::Task CardSpawnAnimation::RightTask() {
    return Staged(true, true);
}

platform::Task CardSpawnAnimation::LeftTask() {
    return Staged(false, true);
}

platform::Task CardSpawnAnimation::RightFirstTask() {
    return Staged(true, false);
}

} // namespace Quorvela
