#include "core/BackgroundConfig.h"

#include "core/config/TableReader.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Singletons.h"
#include "platform/render/ImageLoader.h"

#include <map>
#include <optional>

namespace Quorvela {
namespace {
const std::map<std::string, BackgroundType>& TypesByName() {
    static const std::map<std::string, BackgroundType> names = {
        {"QUORVELA_DEFAULT", BackgroundType::QUORVELA_DEFAULT},
        {"CLEAR", BackgroundType::CLEAR},
        {"LANDING", BackgroundType::LANDING},
        {"WORLDTOUR", BackgroundType::WORLDTOUR},
        {"MATCH_FIELD_NIGHT", BackgroundType::MATCH_FIELD_NIGHT},
        {"LOADING", BackgroundType::LOADING},
        {"SCARF", BackgroundType::SCARF},
        {"MATCH_FIELD_DAY", BackgroundType::MATCH_FIELD_DAY},
        {"CHAMPIONS_LEAGUE", BackgroundType::CHAMPIONS_LEAGUE},
        {"CUP", BackgroundType::CUP},
        {"INTERIOR_WHITE", BackgroundType::INTERIOR_WHITE},
        {"QUORVELA_INTERIOR", BackgroundType::QUORVELA_INTERIOR},
        {"PLAYERS_SQUAD", BackgroundType::PLAYERS_SQUAD},
        {"PELLAR_DEFAULT", BackgroundType::PELLAR_DEFAULT},
        {"LEAGUE", BackgroundType::LEAGUE},
        {"MARKET_TRANSFER", BackgroundType::MARKET_TRANSFER},
    };
    return names;
}

std::optional<BackgroundType> TypeOf(const platform::Json& value) {
    if (value.is_string()) {
        auto it = TypesByName().find(value.get<std::string>());
        if (it != TypesByName().end())
            return it->second;
    } else if (value.is_number_integer()) {
        int n = value.get<int>();
        if (n >= 0 && n <= static_cast<int>(BackgroundType::MARKET_TRANSFER))
            return static_cast<BackgroundType>(n);
    }
    return std::nullopt;
}
} // namespace

BackgroundConfig BackgroundConfig::FromJson(const platform::Json& table) {
    BackgroundConfig config;
    if (!table.is_object() || !table.contains("backgrounds") || !table["backgrounds"].is_array()) {
        platform::Log::Error("background table: no \"backgrounds\" list");
        return config;
    }
    if (table.contains("folder") && table["folder"].is_string())
        config.folder = table["folder"].get<std::string>();
    for (const auto& entry : table["backgrounds"]) {
        if (!entry.is_object() || !entry.contains("loadPath") || !entry["loadPath"].is_string() ||
            !entry.contains("backgroundType")) {
            platform::Log::Error("background table: an entry without loadPath or backgroundType is skipped");
            continue;
        }
        auto type = TypeOf(entry["backgroundType"]);
        if (!type) {
            platform::Log::Error("background table: unknown backgroundType for " +
                                 entry["loadPath"].get<std::string>());
            continue;
        }
        config.backgrounds.push_back({entry["loadPath"].get<std::string>(), *type});
    }
    return config;
}

const BackgroundConfig& BackgroundConfig::Instance() {
    static std::optional<BackgroundConfig> instance;
    static bool registered = false;
    if (!registered) {
        registered = true;
        platform::Singletons::Register([] { instance.reset(); });
    }
    if (!instance) {
        auto table = platform::Resources::LoadJson("config/backgroundConfig.json");
        instance = table ? FromJson(*table) : BackgroundConfig{};
    }
    return *instance;
}

platform::SpritePtr BackgroundConfig::GetBackgroundSprite(BackgroundType type) const {
    for (const auto& definition : backgrounds)
        if (definition.backgroundType == type) {
            if (!platform::Resources::PathOf(folder + "/" + definition.loadPath + ".png"))
                return nullptr;
            return platform::LoadSprite(folder + "/" + definition.loadPath + ".png");
        }
    return nullptr;
}

void BackgroundConfig::EditorUpdateBackgroundList() {
    showError = false;
    TableReader::UpdateDefinitions(backgrounds, folder, &BackgroundDefinition::backgroundType);
}

} // namespace Quorvela
