#pragma once
#include "ui/scroll/ScrollerCellView.h"
#include "ui/scroll/ScrollerData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Player;
class PlayerProfileFrame;
class PPSkillCircle;
struct PlayerCardAdditionalData;

// One player row of the market's attribute results.
class PlayerTransferAttributesScrollerData : public ScrollerData {
public:
    explicit PlayerTransferAttributesScrollerData(std::shared_ptr<Player> player)
        : player(std::move(player)) {}
    std::shared_ptr<Player> player;
};

// A market result as a row: portrait, name, the strongest group's circle, the eight skills, the charge
// and the price. A tap opens the 3D card as a market player, or for a locked bot the robot constructor's
// message.
class PlayerTransferAttributesCellView : public ScrollerCellView<PlayerTransferAttributesScrollerData> {
public:
    static constexpr char ROW_KIND[] = "PlayerTransferAttributesCellView";
    static constexpr float ROW_HEIGHT = 80;
    static constexpr int SKILLS = 8;

    static PlayerTransferAttributesCellView* Create(platform::SceneObject* parent);

    platform::Text* playerNameLabel = nullptr;
    // Robustness, vision, resistance, speed, tackling, heading, shooting, technique.
    std::array<platform::Text*, SKILLS> skills{};
    platform::Text* energyLabel = nullptr;
    PlayerProfileFrame* playerProfile = nullptr;
    ButtonClickBehaviour* btnClick = nullptr;
    std::int64_t playerID = 0;
    PPSkillCircle* skillCircle = nullptr;
    platform::Text* buyPrice = nullptr;
    std::shared_ptr<PlayerCardAdditionalData> additionalData;
    std::shared_ptr<Player> shownPlayer;

    void SetData(PlayerTransferAttributesScrollerData data, std::function<void()> OnCellPressed) override;
    // Opens the shown player's card without the row's lock test.
    void OnCellPressed();
};

} // namespace Quorvela
