#pragma once
#include <utility>

namespace Quorvela {

// The 3D player model's configuration, as far as appearances need it: the range (minimum, maximum) of
// each face-bone scale. Read once from resources/config/playerModelConfig.json ("faceBoneScales").
class PlayerModelConfig {
public:
    using Range = std::pair<float, float>;

    Range xyzMaxilarScale{0, 1};
    Range xyzNoseTopScale{0, 1};
    Range xyzNoseMiddleScale{0, 1};
    Range xyzNoseBaseScale{0, 1};
    Range xyzNoseSidesScale{0, 1};
    Range xyzSuperiorLipsScale{0, 1};
    Range xyzLowerLipsScale{0, 1};
    Range xyzHeadScale{0, 1};
    Range xyzEarsScale{0, 1};

    // The table of this build. A missing or broken table, or a broken range in it, is reported and that
    // range is 0 to 1, the span the server's face values take.
    static const PlayerModelConfig& Instance();
};

} // namespace Quorvela
