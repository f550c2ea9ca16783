#pragma once
#include "presentation/effects/MatchEffectsPresenter.h"

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/tween/Tweens.h"

#include <memory>

namespace platform {
class Camera;
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CameraDepthAssigner;
class Player;
class PlayerCardBase;
class PlayerModel;
struct PlayerCardConfig;

// The 3D player card of the match overlays: the player's face with a live picture of his 3D model,
// posed for the event, and a battery gauge that can show a heal or a brutality hit. A caller makes it
// from its template, calls GenerateCard once, optionally HealEffect or BrutalityEffect, moves or fades
// cardAnchor, and destroys the card's root when its effect is over. Each live card films its model at
// a spot of its own, so no card camera sees another card's model. Main thread only.
class MatchEffectAnimatedPlayerCard : public platform::Component {
public:
    static constexpr char PREFAB[] = "Presentation/MatchEffectAnimatedPlayerCard";
    static constexpr int RENDER_TEXTURE_SIZE = 1024;
    static constexpr float CARD_ROTATION_ANGLE = 20.0f;
    static constexpr char CARD_LAYER[] = "MatchEffectCards";
    static constexpr char MODEL_LAYER[] = "MatchEffectCardModels";
    enum class PlayerAnimation : int {
        NO_ANIMATION = 0,
        GOAL = 1,
        PENALTY_MISS = 2,
        YELLOW_CARD = 3,
        RED_CARD = 4
    };
    using Alignment = MatchEffectsPresenter::Alignment;

    // Registers the card's template under PREFAB.
    static void RegisterTemplate();

    // Template parts.
    PlayerCardBase* frontCover = nullptr;
    platform::SceneObject* cardAnchor = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
    platform::SceneObject* holderForPlayerAndCamera = nullptr;
    platform::SceneObject* playerModelHolder = nullptr;
    platform::Camera* playerModelCamera = nullptr;
    CameraDepthAssigner* cardCameraAssigner = nullptr;
    const PlayerCardConfig* configForCard = nullptr;
    platform::Text* damageNumberLabel = nullptr;
    platform::SceneObject* damageNumberBG = nullptr;
    platform::SceneObject* batteryDamageObj = nullptr;
    platform::Image* batteryCharge = nullptr;
    platform::SceneObject* stampMalfunctionObj = nullptr;

    platform::TweenId activeRotationTween = 0;
    platform::TweenId batteryFillTweenID = 0;
    platform::Color batteryColorGreen = platform::Color::FromBytes(5, 185, 23, 255);
    platform::Color batteryColorLightGreen = platform::Color::FromBytes(134, 193, 5, 255);
    platform::Color batteryColorYellow = platform::Color::FromBytes(223, 223, 5, 255);
    platform::Color batteryColorOrange = platform::Color::FromBytes(195, 117, 5, 255);
    platform::Color batteryColorRed = platform::Color::FromBytes(208, 5, 5, 255);

    const platform::RenderTexturePtr& PlayerModelRenderTexture() const { return renderTexture_; }
    void SetPlayerModelRenderTexture(platform::RenderTexturePtr texture) {
        renderTexture_ = std::move(texture);
    }
    const std::shared_ptr<Player>& ShownPlayer() const { return _player; }
    // The model made for the card; null before GenerateCard.
    PlayerModel* Model() const { return model_; }

    void GenerateCard(std::shared_ptr<Player> player, Alignment alignment, PlayerAnimation playerAnimation);
    // A heal of healAmount points; the condition is read as the value before it.
    void HealEffect(float healAmount);
    // A hit of damageTaken points (negative); the condition is read as the value after it.
    void BrutalityEffect(float damageTaken);
    // The battery colour of a fill level.
    platform::Color BatteryColorFor(float fill) const;

protected:
    void OnDestroy() override;

private:
    void SetPlayerAnimation(const std::shared_ptr<Player>& player, PlayerAnimation playerAnimation);
    void ResetDisplays();
    void PunchLabel();
    void AnimateBatteryFill(float startVal, float endVal);
    float Condition() const;

    std::shared_ptr<Player> _player;
    platform::RenderTexturePtr renderTexture_;
    PlayerModel* model_ = nullptr;
    int spot_ = -1;
    bool spotLeft_ = false;
};

} // namespace Quorvela
