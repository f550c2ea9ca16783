#pragma once
#include "platform/engine/Json.h"

#include <memory>

namespace Quorvela {

class PlayerAppearance;

// The built-in look of the celebrating footballer (also the training mini-game's default player). It
// carries no kit: whoever uses it dresses the player in the own club's kit.
struct FistbumpPlayerAppearance {
    // The look as a player-appearance record.
    static const platform::Json& playerJsonData();
    // The record parsed as the server's records are.
    static std::shared_ptr<PlayerAppearance> Parse();
};

} // namespace Quorvela
