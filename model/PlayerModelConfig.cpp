#include "model/PlayerModelConfig.h"

#include "model/ConfigTable.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <cmath>
#include <memory>
#include <string>

namespace Quorvela {
namespace {
constexpr char kTable[] = "config/playerModelConfig.json";

void ReadRange(const platform::Json& ranges, const char* name, PlayerModelConfig::Range& range) {
    auto it = ranges.find(name);
    if (it != ranges.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
        (*it)[1].is_number()) {
        float minimum = (*it)[0].get<float>(), maximum = (*it)[1].get<float>();
        if (std::isfinite(minimum) && std::isfinite(maximum) && minimum <= maximum) {
            range = {minimum, maximum};
            return;
        }
    }
    platform::Log::Error(std::string(kTable) + ": \"" + name + "\" must be [minimum, maximum]");
}

std::unique_ptr<PlayerModelConfig> Load() {
    auto config = std::make_unique<PlayerModelConfig>();
    auto table = platform::Resources::LoadJson(kTable);
    if (!table)
        return config; // LoadJson has reported it
    auto ranges = table->find("faceBoneScales");
    if (ranges == table->end() || !ranges->is_object()) {
        platform::Log::Error(std::string(kTable) + ": \"faceBoneScales\" is missing");
        return config;
    }
    ReadRange(*ranges, "xyzMaxilarScale", config->xyzMaxilarScale);
    ReadRange(*ranges, "xyzNoseTopScale", config->xyzNoseTopScale);
    ReadRange(*ranges, "xyzNoseMiddleScale", config->xyzNoseMiddleScale);
    ReadRange(*ranges, "xyzNoseBaseScale", config->xyzNoseBaseScale);
    ReadRange(*ranges, "xyzNoseSidesScale", config->xyzNoseSidesScale);
    ReadRange(*ranges, "xyzSuperiorLipsScale", config->xyzSuperiorLipsScale);
    ReadRange(*ranges, "xyzLowerLipsScale", config->xyzLowerLipsScale);
    ReadRange(*ranges, "xyzHeadScale", config->xyzHeadScale);
    ReadRange(*ranges, "xyzEarsScale", config->xyzEarsScale);
    return config;
}
} // namespace

const PlayerModelConfig& PlayerModelConfig::Instance() {
    return ConfigTable<PlayerModelConfig>::Get(Load);
}

} // namespace Quorvela
