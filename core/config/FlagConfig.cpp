/*
 * Loads the list of flag names and finds flag pictures by country code. The list decides which
 * codes GetFlagSprite accepts, while GetAllFlagsSprites goes by the folder's actual contents, so
 * the two can differ until EditorUpdateList copies the folder's names into the list.
 */
#include "core/config/FlagConfig.h"

#include "core/config/TableReader.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cctype>

namespace Quorvela {

FlagConfig FlagConfig::FromJson(const platform::Json& table) {
    FlagConfig config;
    const TableReader read(table, "flag table");
    read.Folder(config.folder);
    if (const auto* list = read.List("flags"))
        for (const auto& entry : *list) {
            // A bad entry is dropped alone; the rest of the list still loads.
            if (!entry.is_string()) {
                read.Error("a flag name that is no text is skipped");
                continue;
            }
            config.flags.push_back(entry.get<std::string>());
        }
    return config;
}

const FlagConfig& FlagConfig::Instance() {
    return LoadedTable<FlagConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

platform::SpritePtr FlagConfig::GetFlagSprite(const std::string& countryCode) const {
    std::string code = countryCode;
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Keeps the region of a longer code: "en-GB" becomes "gb".
    if (code.size() > 2)
        code = code.substr(code.size() - 2);
    if (code.empty())
        return nullptr; // no country given: nothing to show, nothing missing
    // A picture in the folder is not enough: a code absent from the list is refused here.
    if (std::find(flags.begin(), flags.end(), code) == flags.end()) {
        platform::Log::Warning("missing picture: no flag for the country " + countryCode);
        return nullptr;
    }
    return TableReader::ShownPicture(folder, code);
}

std::vector<platform::SpritePtr> FlagConfig::GetAllFlagsSprites() const {
    std::vector<platform::SpritePtr> sprites;
    for (const auto& name : TableReader::PicturesIn(folder))
        if (auto sprite = TableReader::FolderPicture(folder, name))
            sprites.push_back(std::move(sprite));
    return sprites;
}

void FlagConfig::EditorUpdateList() {
    flags = TableReader::PicturesIn(folder);
}

} // namespace Quorvela
