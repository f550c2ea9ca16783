#include "core/config/ClubLogoConfig.h"

#include "core/config/ClubLogoPicture.h"
#include "core/config/TableReader.h"

#include "platform/engine/Log.h"
#include "platform/engine/Singleton.h"

#include <charconv>
#include <map>
#include <memory>
#include <string>

namespace Quorvela {

ClubLogoConfig ClubLogoConfig::FromJson(const platform::Json& table) {
    ClubLogoConfig config;
    const TableReader read(table, "club logo table");
    read.Folder(config.folder);
    if (const auto* list = read.List("clubLogos"))
        for (const auto& entry : *list) {
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() ||
                !entry.contains("loadPath") || !entry["loadPath"].is_string()) {
                read.Error("a logo without id or loadPath is skipped");
                continue;
            }
            config.clubLogos.push_back({entry["id"].get<int>(), entry["loadPath"].get<std::string>()});
        }
    return config;
}

const ClubLogoConfig& ClubLogoConfig::Instance() {
    return LoadedTable<ClubLogoConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

namespace {

// A logo's picture read from the folder, shared while something shows it: a long list of a club's rows
// (a match report) reads the file once, not once a row, and nothing is kept once no row shows it.
platform::SpritePtr FolderLogo(const std::string& folder, const std::string& name) {
    auto& shown = platform::Singleton<std::map<std::string, std::weak_ptr<const platform::Sprite>>>(
        [](auto& pictures) { pictures.clear(); });
    auto& kept = shown[folder + "/" + name];
    if (auto sprite = kept.lock())
        return sprite;
    auto sprite = TableReader::ShownPicture(folder, name);
    kept = sprite;
    return sprite;
}

} // namespace

platform::SpritePtr ClubLogoConfig::GetClubLogoSprite(int franchiseId, const std::string& clubName) const {
    for (const auto& definition : clubLogos)
        if (definition.id == franchiseId)
            return ClubLogoPicture::WithInitials(FolderLogo(folder, definition.loadPath), clubName);
    // Franchises the folder has no picture of get one drawn for them; no franchise (0) has no logo.
    return franchiseId > 0 ? ClubLogoPicture::WithInitials(ClubLogoPicture::For(franchiseId), clubName)
                           : nullptr;
}

bool ClubLogoConfig::EditorUpdateList() {
    clubLogos.clear();
    for (const auto& name : TableReader::PicturesIn(folder)) {
        const auto first = name.find('_');
        const std::string part = first == std::string::npos
                                     ? std::string()
                                     : name.substr(first + 1, name.find('_', first + 1) - first - 1);
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
            platform::Log::Error("club logo " + name + " has no franchise id after its first underscore");
            return false;
        }
        clubLogos.push_back({id, name});
    }
    return true;
}

} // namespace Quorvela
