#pragma once
#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class Player;

// The 3D players of the next-match hub: up to three models a side, standing on the anchors the layout
// gives, in the sides' match poses. Models are made on first use and reused for the life of the page; a
// side without players shows black silhouettes shaped like the other side's players (or the default
// player). The anchors are in this object's layout, so raw pointers.
class PlayerModelForMatch : public platform::Component {
public:
    static constexpr int MODELS_PER_SIDE = 3;
    static constexpr int RENDER_LAYER = 15;

    std::vector<platform::SceneObject*> homeTeamHolders;
    std::vector<platform::SceneObject*> awayTeamHolders;
    // The models by anchor (null where none was made yet).
    std::vector<platform::SceneObject*> spawnedHomePlayers;
    std::vector<platform::SceneObject*> awayHomePlayers;
    std::vector<std::shared_ptr<Player>> spawnedHomePlayersInfo;
    std::vector<std::shared_ptr<Player>> spawnedAwayPlayersInfo;

    void SetModelsForMatch(const std::vector<std::shared_ptr<Player>>& homeTeamPlayers,
                           const std::vector<std::shared_ptr<Player>>& awayTeamPlayers);
    void SetModelsForMatchBlack(bool hometeamUnknown);

private:
    // The model on anchor i of a side, made on first use (made says so); null past the third anchor or
    // without a model template.
    platform::SceneObject* ModelAt(bool home, std::size_t i, bool& made);
    void Dress(bool home, std::size_t i, const std::shared_ptr<Player>& player, bool unknown);
};

} // namespace Quorvela
