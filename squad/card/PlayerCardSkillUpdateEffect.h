#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/tween/Tweens.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Text;
} // namespace platform

namespace Quorvela {

// One pooled popup of the 3D card's main side: a gain ("+3", "+0.4") that appears at a skill label or a
// skill circle after a delay, grows, punches its text and fades out. Deactivating it at any point
// cancels all it started and raises OnComplete, so that its owner always gets it back.
class PlayerCardSkillUpdateEffect : public platform::Component {
public:
    static constexpr float SHOW_TIME = 4;

    platform::FadeGroup* canvasGroup = nullptr;
    platform::FadeGroup* canvasGroupFlare = nullptr;
    platform::Text* label = nullptr;
    platform::OwnedCallback<PlayerCardSkillUpdateEffect*> OnComplete;
    std::vector<platform::TweenId> tweenIDs;

    // The text of an amount: "+" for 0 and above, one decimal when asked, none otherwise.
    static std::string AmountText(float amount, bool useDecimals);

    void Setup(platform::Vec3 position, float skillIncreaseAmount, float delayInSeconds,
               bool isSkillCirclePosition, bool useDecimals);
    // Hides it, cancels all it started and raises OnComplete, also while it still waits for its delay.
    void Deactivate();
    // The world position it was placed at; meaningful once shown.
    platform::Vec3 PlacedAt() const { return placedAt_; }
    bool IsCirclePopup() const { return circle_; }

protected:
    void OnDisable() override;

private:
    void Appear();
    void Keep(const platform::TweenHandle& handle) { tweenIDs.push_back(handle.Id()); }

    platform::Vec3 position_{};
    platform::Vec3 placedAt_{};
    bool circle_ = false;
    bool suppressComplete_ = false;
};

} // namespace Quorvela
