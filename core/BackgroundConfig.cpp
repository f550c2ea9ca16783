/*
 * Turns the backdrop table into typed definitions and looks pictures up in them. FromJson reads
 * the folder and the list through a TableReader, with TypeOf translating each entry's type.
 * Instance serves the table of the default file, and GetBackgroundSprite searches the list by type
 * before it asks for a picture.
 */
#include "core/BackgroundConfig.h"

#include "core/config/TableReader.h"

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

// Accepts an exact name, case included ("CUP" but not "cup"), or a number from 0 to
// MARKET_TRANSFER: 9 gives CUP, 16 gives nothing. A type added after MARKET_TRANSFER needs this
// upper limit moved as well as a name in TypesByName.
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
    const TableReader read(table, "background table");
    read.Folder(config.folder);
    read.Definitions("backgrounds", "backgroundType", config.backgrounds,
                     &BackgroundDefinition::backgroundType, TypeOf);
    return config;
}

const BackgroundConfig& BackgroundConfig::Instance() {
    return LoadedTable<BackgroundConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

platform::SpritePtr BackgroundConfig::GetBackgroundSprite(BackgroundType type) const {
    // The first match ends the search even when its picture is missing, so a later duplicate is
    // not tried.
    for (const auto& definition : backgrounds)
        if (definition.backgroundType == type)
            return TableReader::ShownPicture(folder, definition.loadPath);
    return nullptr;
}

// Works on backgrounds in place, so keep no reference to a definition across this call.
void BackgroundConfig::EditorUpdateBackgroundList() {
    showError = false;
    TableReader::UpdateDefinitions(backgrounds, folder, &BackgroundDefinition::backgroundType);
}

} // namespace Quorvela
