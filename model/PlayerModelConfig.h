#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Quorvela {

// The 3D player model's configuration. "faceBoneScales" gives the range (minimum, maximum) of each face
// value an appearance draws; "boneScales" the local scale a face value of 0 to 1 maps to on its bone.
// The colour lists stand for the editor's materials of the model: limb and head colour per robot type,
// type-7 skin colours, hair colours and the type-7 head skins. Read once from
// resources/config/playerModelConfig.json.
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

    // The same names, as bone scales.
    struct BoneScales {
        Range xyzMaxilarScale{0.5f, 1.5f};
        Range xyzNoseTopScale{0.5f, 1.5f};
        Range xyzNoseMiddleScale{0.5f, 1.5f};
        Range xyzNoseBaseScale{0.5f, 1.5f};
        Range xyzNoseSidesScale{0.5f, 1.5f};
        Range xyzSuperiorLipsScale{0.5f, 1.5f};
        Range xyzLowerLipsScale{0.5f, 1.5f};
        Range xyzHeadScale{0.9f, 1.2f};
        Range xyzEarsScale{0.9f, 1.2f};
    };
    BoneScales boneScales;

    // Colours as "RRGGBB" texts.
    std::vector<std::string> skinTypeColors;
    std::vector<std::string> headTypeColors;
    std::vector<std::string> headSkinColors;
    std::vector<std::string> hairColors;
    std::vector<std::string> skinColors;
    // Kit pattern textures "FPlayer_Color_PT00" upwards and "Goalkeeper_Color_PT00" upwards.
    int outfieldPatternCount = 87;
    int goalkeeperPatternCount = 3;

    // The table of this build. A missing or broken table, or a broken range in it, is reported and that
    // range is 0 to 1, the span the server's face values take.
    static const PlayerModelConfig& Instance();
};

} // namespace Quorvela
