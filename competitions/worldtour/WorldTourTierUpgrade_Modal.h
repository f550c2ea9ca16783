#pragma once
#include "ui/modals/Modal.h"

#include "platform/ui/Sprite.h"

#include <array>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ParticleEmitter;
class PPMainButton;

// The world-tour tier-upgrade celebration (WORLD_TOUR_RANK_UPGRADE): the badge of the tier left turns
// into the next tier's, with confetti, a glow and a confirm button that closes it. No data, no server.
class WorldTourTierUpgrade_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/WorldTourRankUpgrade_Modal";
    // The modal's own, zero-based numbering.
    enum class WorldTourTier { ROOKIE = 0, BEGINNER = 1, INTERMEDIATE = 2, EXPERT = 3, MASTER = 4 };
    static constexpr float POINTS_AT = 1.1f;
    static constexpr float UPGRADE_AT = 1.3f;
    static constexpr float CONFIRM_AT = 2.7f;

    static void RegisterTemplate();

    PPMainButton* confirmButton = nullptr;
    platform::Text* labelHeader = nullptr;
    platform::FadeGroup* headerCanvasGroup = nullptr;
    platform::FadeGroup* imagesCanvasGroup = nullptr;
    platform::FadeGroup* starsCanvasGroup = nullptr;
    platform::SceneObject* objPoints = nullptr;
    // The points of the tier mark reached, on the points badge.
    platform::Text* labelPoints = nullptr;
    ParticleEmitter* confettiParticle = nullptr;
    platform::SceneObject* glowObj = nullptr;
    platform::SceneObject* rankObj = nullptr;
    platform::Image* rankHeader = nullptr;
    platform::Image* rankBG = nullptr;
    platform::Text* rankLabel = nullptr;
    std::array<platform::SpritePtr, 5> rankSprites{};

    // Starts the timeline from startTier to the next tier.
    void Set(int startTier);
    // Gives the badge the look of a tier; outside the tiers only the emblem's native size is applied.
    void ApplyTier(int tier);

protected:
    void Awake() override;
};

} // namespace Quorvela
