#pragma once
#include "model/ClubKit.h"
#include "model/RobotType.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <functional>
#include <memory>
#include <string>

namespace Quorvela {

// How a robot's 3D model looks: body type, skin, eyes, hair, head, face-bone scales, boots, goalkeeper
// gloves and kit. Robots without a kit of their own wear the own club's kit object (shared, not copied).
class PlayerAppearance {
public:
    // Face-bone scales, each within its range of the player-model configuration.
    class Face {
    public:
        float head = 0;
        float ears = 0;
        float nose_top = 0;
        float nose_mid = 0;
        float nose_base = 0;
        float nose_sides = 0;
        float lips_side = 0;
        float lips_inf = 0;
        float maxilars = 0;
    };
    // Colours are hexadecimal texts with or without alpha; a pattern sent as a number is its decimal text.
    class Boots {
    public:
        std::string boots_color_1;
        std::string boots_color_2;
        std::string boots_color_3;
        std::string boots_pattern;
    };
    class Gloves {
    public:
        std::string gloves_color_1;
        std::string gloves_color_2;
        std::string gloves_color_3;
        std::string gloves_pattern;
    };

    std::shared_ptr<ClubKit> kit;
    RobotType robotType = RobotType::ROBOT_TIER_ZERO;
    int skin_color = 0;
    // 0 to 1.
    float eye_color = 0;
    // Hexadecimal RGB text, such as "E6E13D".
    std::string hair_color;
    int hair_style = 0;
    int facial_hair = 0;
    int head_type = 0;
    int head_texture = 0;
    std::shared_ptr<Face> face;
    std::shared_ptr<Boots> boots;
    std::shared_ptr<Gloves> gloves;

    // The look a token describes, or the default look when it has no usable appearance (an "error", no
    // content, no "robot_type"). Guarded ("Construct t-shirt error "); never null, never throws.
    static std::shared_ptr<PlayerAppearance> FromJToken(platform::JsonValue token);
    // The own club's kit, worn by robots without a kit of their own. The session cache, which holds the
    // own club above the records, provides it; unset (or without a club) such robots have no kit.
    static inline std::function<std::shared_ptr<ClubKit>()> OwnClubKit;
    // A random look without kit, boots or gloves, for model previews.
    static std::shared_ptr<PlayerAppearance> CreateRandomAppearance();
};

} // namespace Quorvela
