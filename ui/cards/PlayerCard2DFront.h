#pragma once
#include "ui/cards/PlayerCardBase.h"

#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PhotoShootRequester;

// The face of the flat player card: the shared card face plus a lock overlay and, for the manager's
// own players, the notices of a DNA upgrade (rising arrows) or an item to fit (orange glow).
class PlayerCard2DFront : public PlayerCardBase {
public:
    static constexpr int RENDER_SIZE = 512;
    static constexpr float ARROW_START_Y = -15;
    static constexpr float ARROW_END_Y = 30;
    static constexpr float ARROW_RISE_TIME = 3.5f;
    static constexpr float ARROW_FADE_TIME = 1.75f;
    static constexpr float ARROW_STAGGER = 0.8f;

    platform::Text* labelSkillCircleCenter = nullptr;
    platform::Image* imageFlare = nullptr;
    PhotoShootRequester* photoShootRequester = nullptr;
    platform::SceneObject* lockedPlayerGraphics = nullptr;
    platform::Image* notificationDNAUpgrade = nullptr;
    platform::SceneObject* notificationItemUpgradeBG = nullptr;
    platform::SceneObject* notificationArrowsAndGlowObj = nullptr;
    platform::SceneObject* orangGlowObj = nullptr;
    std::vector<platform::SceneObject*> notificationArrows;
    std::vector<platform::FadeGroup*> notifCanvasGroups;

    // Which notices a player gets: the item notice and the DNA notice.
    struct Notices {
        bool item = false;
        bool dna = false;
    };
    // Nothing for another club's player, an empty bot, or one with nothing to fit or upgrade.
    static Notices NoticesFor(const Player& data, std::int64_t ownClubId);

    void Setup2D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                 std::shared_ptr<PlayerCardAdditionalData> additionalData) override;
    void ResetData() override;
    void ToggleNotificationItems(const Player& data);
    void ToggleDNAUpgradeNotification(bool toggle);
    void AnimateArrows();
    void ToggleOrangeBackground(bool toggle);

private:
    void StopArrows();
};

} // namespace Quorvela
