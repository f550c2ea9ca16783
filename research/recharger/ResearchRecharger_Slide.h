#pragma once
#include "research/recharger/ChargerInfo.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
} // namespace platform

namespace Quorvela {

class HealBotController;
class Player;
class ResearchRechargerButton;

// The recharger's one slide: three chargers, each with its picture, effect, flash and button. The server
// owns their state; every change reloads the whole list. The squad for the picker is fetched once per
// page instance, the first time the picker is needed, and kept.
class ResearchRecharger_Slide : public Slide {
public:
    static constexpr char GET_CHARGERS_CALL[] = "club/get-chargers2";
    static constexpr char GET_PLAYERS_CALL[] = "player/get-players";
    static constexpr char CHARGE_CALL[] = "player/charge-player2";
    static constexpr char RELEASE_CALL[] = "player/release-from-charger2";
    static constexpr int CHARGER_COUNT = 3;
    using Players = std::vector<std::shared_ptr<Player>>;

    std::vector<ResearchRechargerButton*> buttons;
    std::vector<platform::Image*> imageChargers;
    platform::SpritePtr spriteCharger1Full, spriteCharger1Empty, spriteCharger2Full, spriteCharger2Empty,
        spriteCharger3Full, spriteCharger3Empty;
    HealBotController* healBotController = nullptr;
    std::vector<platform::SceneObject*> particleHolders;
    std::vector<platform::FadeGroup*> canvasGroupChamberFillFlashes;

    std::vector<std::shared_ptr<ChargerInfo>> chargerInfos;
    // Unset until the squad is fetched.
    std::optional<Players> players;

    std::string GetSlideName() override;

    void LoadData(std::function<void()> continuation);
    void SetupButtons();
    void SetupChargers();
    void GetPlayers(std::function<void(const Players&)> action);
    void ChargePlayer(std::shared_ptr<Player> player, int chargerId);
    void ReleasePlayer(std::shared_ptr<ChargerInfo> charger, bool isClaim);
    void UpdatePlayerChargingStatus(const std::shared_ptr<Player>& player, bool isCharging);

    void SelectFlow(std::size_t i);
    void AbortFlow(std::size_t i);
    void ClaimFlow(const std::shared_ptr<ChargerInfo>& charger);

protected:
    void OnEnable() override;

private:
    void Reload();
    static const platform::Json* DataOf(const platform::Json& reply);
};

} // namespace Quorvela
