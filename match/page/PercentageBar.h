#pragma once
#include "platform/engine/Component.h"

#include <string>

namespace platform {
class Image;
class RectTransform;
class SceneObject;
} // namespace platform

namespace Quorvela {

// A bar in two colours whose parts share its width in the proportion of two values; halves for 0 and 0.
class PercentageBar : public platform::Component {
public:
    platform::RectTransform* leftBar = nullptr;
    platform::RectTransform* rightBar = nullptr;
    // The whole width, taken from the left part when the bar wakes.
    float fullBar = 0;

    static PercentageBar* Build(platform::SceneObject* parent, const std::string& name, float width);

    // Colours are "rrggbb" or "#rrggbb".
    void SetBar(float leftValue, float rightValue, const std::string& leftColor,
                const std::string& rightColor);

protected:
    void Awake() override;
};

} // namespace Quorvela
