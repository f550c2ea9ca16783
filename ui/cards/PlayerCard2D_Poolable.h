#pragma once
#include "ui/cards/PlayerCardBase.h"
#include "ui/widgets/PoolablePrefab.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

#include <cstdint>
#include <memory>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class ButtonClickBehaviour;
class PlayerCard2DFront;
struct PlayerCardAdditionalData;

// The flat card of a robot player in squad lists and grids; a tap opens the 3D player card, or for a
// locked squad slot the robot constructor's message.
class PlayerCard2D_Poolable : public PoolablePrefab {
public:
    PlayerCard2DFront* playerCard2DFront = nullptr;
    PlayerCardConfig playerCardConfig;
    ButtonClickBehaviour* buttonClickBehaviour = nullptr;

    std::int64_t PlayerID() const { return playerID_; }
    // What a tap on a locked squad slot shows: the robot constructor's message. Rows that list players
    // show the same.
    static void ShowLockedBotMessage();

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::PLAYER_CARD_2D; }
    void OnReset() override;
    virtual void Setup(std::shared_ptr<Player> data, bool autoSwipe,
                       std::shared_ptr<PlayerCardAdditionalData> additionalData);

private:
    std::int64_t playerID_ = 0;
};

class PPPlayerCard2D : public PoolablePrefabPlacer {
public:
    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::PLAYER_CARD_2D; }
    PlayerCard2D_Poolable* PlacedPrefab() const { return placed_.Get(); }

    platform::SceneObject* Setup(std::shared_ptr<Player> player);
    platform::SceneObject* Setup(std::shared_ptr<Player> player,
                                 std::shared_ptr<PlayerCardAdditionalData> data);
    platform::SceneObject* Setup(std::shared_ptr<Player> player,
                                 std::shared_ptr<PlayerCardAdditionalData> data, bool autoSwipe);

private:
    platform::Weak<PlayerCard2D_Poolable> placed_;
};

} // namespace Quorvela
