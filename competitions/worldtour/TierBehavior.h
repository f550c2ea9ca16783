#pragma once
#include "platform/engine/Component.h"

namespace platform {
class HorizontalLayoutGroup;
class LayoutElement;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// One region of the first world tour's region row: wide while it is played, narrow with its points and
// a completion stamp once finished.
class TierBehavior : public platform::Component {
public:
    platform::LayoutElement* layoutElement = nullptr;
    platform::HorizontalLayoutGroup* topHolder = nullptr;
    platform::Text* tierNumber = nullptr;
    // The region's number, from 1, set by the page.
    int tier = 0;
    platform::SceneObject* pointHolder = nullptr;
    int points = 0;
    platform::Text* pointsLabel = nullptr;
    platform::SceneObject* completetionStamp = nullptr;
    platform::SceneObject* divider = nullptr;

    void ExpandTier(int tierPoints);
    void CompleteTier(int tierPoints);
    void ShowCompletedTier(int tierPoints);
    void CloseTier(int tierPoints);
    void HidePointsAndStamp();

private:
    void Completed(int tierPoints);
};

} // namespace Quorvela
