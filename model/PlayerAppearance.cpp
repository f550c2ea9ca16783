/*
 * Turns server JSON into a robot's look, or draws a random one. FromJToken lets IsFullAppearance
 * choose between two fillers: ReadFull copies the sent fields under a guard, FillDefault writes a
 * fixed plain look. Both finish with KitOf, so the kit is chosen by the same rule either way. One
 * table of face bones drives parsing, defaults and random draws, which keeps the three in step.
 */
#include "model/PlayerAppearance.h"

#include "core/JsonRead.h"
#include "model/PlayerModelConfig.h"
#include "model/RecordParsing.h"
#include "platform/engine/Random.h"

#include <cstdint>
#include <cstdio>

namespace Quorvela {
namespace {
using platform::Json;
using platform::JsonValue;
using Face = PlayerAppearance::Face;

// Each face bone: its key in "face", its scale and its range in the player-model configuration, in the
// order the random look draws them.
struct FaceBone {
    const char* key;
    float Face::*scale;
    PlayerModelConfig::Range PlayerModelConfig::*range;
};
// A new bone needs a row here to be parsed, defaulted and drawn. Keys and ranges don't pair up by
// name: lips_side takes xyzSuperiorLipsScale and lips_inf takes xyzLowerLipsScale.
constexpr FaceBone kFaceBones[] = {
    {"head", &Face::head, &PlayerModelConfig::xyzHeadScale},
    {"ears", &Face::ears, &PlayerModelConfig::xyzEarsScale},
    {"nose_top", &Face::nose_top, &PlayerModelConfig::xyzNoseTopScale},
    {"nose_mid", &Face::nose_mid, &PlayerModelConfig::xyzNoseMiddleScale},
    {"nose_base", &Face::nose_base, &PlayerModelConfig::xyzNoseBaseScale},
    {"nose_sides", &Face::nose_sides, &PlayerModelConfig::xyzNoseSidesScale},
    {"lips_side", &Face::lips_side, &PlayerModelConfig::xyzSuperiorLipsScale},
    {"lips_inf", &Face::lips_inf, &PlayerModelConfig::xyzLowerLipsScale},
    {"maxilars", &Face::maxilars, &PlayerModelConfig::xyzMaxilarScale},
};

bool IsFullAppearance(JsonValue token) {
    if (!token.is_object() || token.empty())
        return false;
    // An error reply counts as no appearance even when it also carries "robot_type".
    if (JsonRead::Has(token, "error"))
        return false;
    return JsonRead::Has(token, "robot_type");
}

// The token's own kit, else the own club's kit object (null before the session holds a club).
std::shared_ptr<ClubKit> KitOf(JsonValue token) {
    // FillDefault also passes tokens that are no objects, so the type is tested before the key is
    // looked up.
    if (token.is_object() && JsonRead::Has(token, "kit"))
        return ClubKit::FromJToken(*JsonRead::Member(token, "kit"));
    // Calling an empty std::function throws, hence the test before the call.
    return PlayerAppearance::OwnClubKit ? PlayerAppearance::OwnClubKit() : nullptr;
}

// The subtraction is done in 64 bits because the smallest int minus 1 would overflow. Sent 3 gives
// 2; sent 0 gives -1, which lies below the range and becomes tier zero.
RobotType RobotTypeFromServer(int sent) {
    // The server counts tiers from 1; anything that is then no tier is tier zero.
    std::int64_t tier = static_cast<std::int64_t>(sent) - 1;
    if (tier < 0 || tier > static_cast<int>(RobotType::ROBOT_TIER_SEVEN))
        return RobotType::ROBOT_TIER_ZERO;
    return static_cast<RobotType>(tier);
}

void ReadFull(JsonValue token, PlayerAppearance& look) {
    int robotType = 0;
    if (JsonRead::Field(token, "robot_type", robotType))
        look.robotType = RobotTypeFromServer(robotType);
    JsonRead::Field(token, "skin_color", look.skin_color);
    JsonRead::Field(token, "hair_color", look.hair_color);
    JsonRead::Field(token, "eye_color", look.eye_color);
    JsonRead::Field(token, "hair_style", look.hair_style);
    JsonRead::Field(token, "facial_hair", look.facial_hair);
    JsonRead::Field(token, "head_type", look.head_type);
    JsonRead::Field(token, "head_texture", look.head_texture);
    // The record is attached only after its reads, so one that throws leaves look.face null and
    // not half filled; gloves and boots work the same way. Without "face" the pointer also stays
    // null, unlike in the default look.
    if (const std::optional<JsonValue> objectMember = JsonRead::Given(token, "face")) {
        JsonValue object = *objectMember;
        auto face = std::make_shared<Face>();
        for (const auto& bone : kFaceBones)
            JsonRead::Field(object, bone.key, (*face).*bone.scale);
        look.face = face;
    }
    if (const std::optional<JsonValue> objectMember = JsonRead::Given(token, "gloves")) {
        JsonValue object = *objectMember;
        auto gloves = std::make_shared<PlayerAppearance::Gloves>();
        JsonRead::Field(object, "color1", gloves->gloves_color_1);
        JsonRead::Field(object, "color2", gloves->gloves_color_2);
        JsonRead::Field(object, "color3", gloves->gloves_color_3);
        JsonRead::Field(object, "pattern", gloves->gloves_pattern);
        look.gloves = gloves;
    }
    if (const std::optional<JsonValue> objectMember = JsonRead::Given(token, "boots")) {
        JsonValue object = *objectMember;
        auto boots = std::make_shared<PlayerAppearance::Boots>();
        JsonRead::Field(object, "color1", boots->boots_color_1);
        // Relies on color1 being read first: boots sent with only color1 "FF0000" get that text in
        // all three colours. Gloves have no such fallback.
        if (!JsonRead::Field(object, "color2", boots->boots_color_2))
            boots->boots_color_2 = boots->boots_color_1;
        if (!JsonRead::Field(object, "color3", boots->boots_color_3))
            boots->boots_color_3 = boots->boots_color_1;
        JsonRead::Field(object, "pattern", boots->boots_pattern);
        look.boots = boots;
    }
    look.kit = KitOf(token);
}

void FillDefault(JsonValue token, PlayerAppearance& look) {
    look.robotType = RobotType::ROBOT_TIER_ZERO;
    look.skin_color = 0;
    look.hair_color = "000000";
    look.hair_style = look.facial_hair = look.head_type = look.head_texture = 0;
    look.eye_color = 1.0f;
    const auto& config = PlayerModelConfig::Instance();
    auto face = std::make_shared<Face>();
    // Takes the end of each range that the random look passes as its lower bound, so the default
    // face depends on the configuration alone.
    for (const auto& bone : kFaceBones)
        (*face).*bone.scale = (config.*bone.range).first;
    look.face = face;
    look.boots = nullptr;
    look.gloves = nullptr;
    look.kit = KitOf(token);
}
} // namespace

std::shared_ptr<PlayerAppearance> PlayerAppearance::FromJToken(JsonValue token) {
    auto look = std::make_shared<PlayerAppearance>();
    if (IsFullAppearance(token)) {
        // The look is filled by reference, so when a read fails partway the fields set before it
        // are kept and the rest hold their initial values.
        RecordParsing::Guarded("Construct t-shirt error ", ParseFailureLog::DeviceLog,
                               [&] { ReadFull(token, *look); });
    } else {
        FillDefault(token, *look);
    }
    return look;
}

std::shared_ptr<PlayerAppearance> PlayerAppearance::CreateRandomAppearance() {
    using platform::Random;
    auto look = std::make_shared<PlayerAppearance>();
    look->robotType = static_cast<RobotType>(Random::Range(0, 7));
    look->skin_color = Random::Range(0, 8);
    char hair[8];
    // The buffer fits exactly: hash sign, six digits, closing null. Zero padding keeps small draws
    // at six digits, so 255 becomes "#0000FF".
    std::snprintf(hair, sizeof hair, "#%06X", static_cast<unsigned>(Random::Range(0, 16777216)));
    look->hair_color = hair;
    look->eye_color = Random::Range(0.0f, 1.0f);
    look->hair_style = Random::Range(0, 29);
    look->facial_hair = Random::Range(0, 5);
    look->head_type = Random::Range(0, 5);
    look->head_texture = Random::Range(0, 5);
    const auto& config = PlayerModelConfig::Instance();
    auto face = std::make_shared<Face>();
    for (const auto& bone : kFaceBones)
        (*face).*bone.scale = Random::Range((config.*bone.range).first, (config.*bone.range).second);
    look->face = face;
    return look;
}

} // namespace Quorvela
