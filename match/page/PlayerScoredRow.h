#pragma once
#include "model/Match.h"
#include "model/MatchReport.h"

#include "platform/engine/Component.h"

#include <cstdint>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// One row under the live pitch: a scorer with the minutes of their goals ("12',67'"), or a player sent
// off with the minute of the sending-off.
class PlayerScoredRow : public platform::Component {
public:
    // Builds a row under parent.
    static PlayerScoredRow* Build(platform::SceneObject* parent, const std::string& name);

    platform::Text* playerName = nullptr;
    platform::Text* gameMinute = nullptr;
    platform::SceneObject* ball = nullptr;
    platform::SceneObject* redCard = nullptr;
    std::int64_t playerId = 0;

    // A goal of the row's scorer (a new scorer takes the row); the minute is appended.
    void SetRow(const Match::Clubs& lineups, const MatchReport::Shot& goal, int min);
    // A sending-off is stored under the minute before the one shown.
    void SetAsRedCardRow(const std::string& name, int min);
};

} // namespace Quorvela
