/*
 * Fills a configuration object from a JSON resource, starting from the defaults its members are
 * built with. Load finds the table and hands its objects to ReadScales and its lists to
 * ReadColors; each reader overwrites a default only after the value has passed its checks. A
 * broken entry therefore costs one log line and leaves the other entries readable. Instance passes
 * Load to ConfigTable, through which callers reach the object.
 */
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

// Accepts exactly two finite numbers in ascending order; equal bounds pass. With [0.8, 1.2] the
// range becomes 0.8 to 1.2, while [1.2, 0.8] or a missing name is reported and leaves the range at
// the value it had.
void ReadRange(const platform::Json& ranges, const char* name, PlayerModelConfig::Range& range) {
    auto it = ranges.find(name);
    if (it != ranges.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
        (*it)[1].is_number()) {
        float minimum = (*it)[0].get<float>(), maximum = (*it)[1].get<float>();
        // The order test alone would let an infinite maximum through, so both bounds are checked
        // for being finite first.
        if (std::isfinite(minimum) && std::isfinite(maximum) && minimum <= maximum) {
            range = {minimum, maximum};
            return;
        }
    }
    platform::Log::Error(std::string(kTable) + ": \"" + name + "\" must be [minimum, maximum]");
}

// Appends to the list. An entry that is not a text is skipped without a report, and the colours
// after it move up one index; the text's format is not checked.
void ReadColors(const platform::Json& table, const char* name, std::vector<std::string>& colors) {
    auto it = table.find(name);
    if (it == table.end() || !it->is_array()) {
        platform::Log::Error(std::string(kTable) + ": \"" + name + "\" must be a list of colours");
        return;
    }
    for (const auto& color : *it)
        if (color.is_string())
            colors.push_back(color.get<std::string>());
}

// The nine ranges of one object; the face-value ranges and the bone scales share their names.
template <class Scales> void ReadScales(const platform::Json& ranges, Scales& scales) {
    // Each range is read independently, so a broken one does not stop those after it. Scales can
    // be any type with these nine members.
    ReadRange(ranges, "xyzMaxilarScale", scales.xyzMaxilarScale);
    ReadRange(ranges, "xyzNoseTopScale", scales.xyzNoseTopScale);
    ReadRange(ranges, "xyzNoseMiddleScale", scales.xyzNoseMiddleScale);
    ReadRange(ranges, "xyzNoseBaseScale", scales.xyzNoseBaseScale);
    ReadRange(ranges, "xyzNoseSidesScale", scales.xyzNoseSidesScale);
    ReadRange(ranges, "xyzSuperiorLipsScale", scales.xyzSuperiorLipsScale);
    ReadRange(ranges, "xyzLowerLipsScale", scales.xyzLowerLipsScale);
    ReadRange(ranges, "xyzHeadScale", scales.xyzHeadScale);
    ReadRange(ranges, "xyzEarsScale", scales.xyzEarsScale);
}

std::unique_ptr<PlayerModelConfig> Load() {
    auto config = std::make_unique<PlayerModelConfig>();
    auto table = platform::Resources::LoadJson(kTable);
    if (!table)
        return config; // LoadJson has reported it
    // A missing object is not reported here, unlike "faceBoneScales" below. Inside an existing
    // object, each missing name is.
    if (auto bones = table->find("boneScales"); bones != table->end() && bones->is_object())
        ReadScales(*bones, config->boneScales); // without the object the defaults stand
    ReadColors(*table, "skinTypeColors", config->skinTypeColors);
    ReadColors(*table, "headTypeColors", config->headTypeColors);
    ReadColors(*table, "headSkinColors", config->headSkinColors);
    ReadColors(*table, "hairColors", config->hairColors);
    ReadColors(*table, "skinColors", config->skinColors);
    // Read last because its absence ends the function: by now the bone scales and colours are
    // already in place.
    auto ranges = table->find("faceBoneScales");
    if (ranges == table->end() || !ranges->is_object()) {
        platform::Log::Error(std::string(kTable) + ": \"faceBoneScales\" is missing");
        return config;
    }
    ReadScales(*ranges, *config);
    return config;
}
} // namespace

const PlayerModelConfig& PlayerModelConfig::Instance() {
    return ConfigTable<PlayerModelConfig>::Get(Load);
}

} // namespace Quorvela
