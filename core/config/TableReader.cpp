/*
 * Turns configuration tables into pictures, texts and lists, and finds pictures in resource
 * folders by name. Load always gives an object, so the readers can look up keys without checking
 * the table again. A reader only refers to its table, which must outlive it and any list it
 * returned.
 */
#include "core/config/TableReader.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/ImageLoader.h"

#include <algorithm>
#include <filesystem>

namespace Quorvela {

platform::Json TableReader::Load(const std::string& file) {
    auto table = platform::Resources::LoadJson(file);
    // A missing table carries on as an empty object, so each entry read from it is then reported
    // and left at its default.
    if (!table || !table->is_object()) {
        platform::Log::Error("configuration table " + file + " is missing or no object");
        return platform::Json::object();
    }
    return *table;
}

void TableReader::Error(const std::string& what) const {
    platform::Log::Error(name_ + ": " + what);
}

platform::SpritePtr TableReader::Picture(const char* key) const {
    auto it = table_.find(key);
    if (it == table_.end() || !it->is_string()) {
        Error(std::string("no picture named for ") + key);
        return nullptr;
    }
    const std::string path = it->get<std::string>();
    // Checked before loading so that the error can name both the key and the path.
    if (!platform::Resources::PathOf(path)) {
        Error(std::string("the picture of ") + key + " is missing: " + path);
        return nullptr;
    }
    return platform::LoadSprite(path);
}

std::string TableReader::Text(const char* key) const {
    auto it = table_.find(key);
    if (it == table_.end() || !it->is_string()) {
        Error(std::string("no text for ") + key);
        return {};
    }
    return it->get<std::string>();
}

const platform::Json* TableReader::List(const char* key) const {
    auto it = table_.find(key);
    if (it == table_.end() || !it->is_array()) {
        Error(std::string("no list ") + key);
        return nullptr;
    }
    // Points into the table itself; nothing is copied.
    return &*it;
}

void TableReader::Folder(std::string& folder) const {
    auto it = table_.find("folder");
    // Says nothing when the key is absent, because the caller's folder already holds a default.
    if (it != table_.end() && it->is_string())
        folder = it->get<std::string>();
}

platform::SpritePtr TableReader::FolderPicture(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name + ".png";
    // An empty name would otherwise ask for a file called just ".png".
    if (name.empty() || !platform::Resources::PathOf(path))
        return nullptr;
    return platform::LoadSprite(path);
}

platform::SpritePtr TableReader::ShownPicture(const std::string& folder, const std::string& name) {
    auto sprite = FolderPicture(folder, name);
    if (!sprite)
        platform::Log::Warning("missing picture: " + folder + "/" + name + ".png");
    return sprite;
}

std::vector<std::string> TableReader::PicturesIn(const std::string& folder) {
    std::vector<std::string> names;
    // Folder names come from the tables themselves; still, nothing outside the resources is listed.
    const auto root = std::filesystem::weakly_canonical(platform::Resources::Folder());
    // relative_path drops a leading slash, since joining an absolute path would replace the root.
    // Normalising then folds any "..", so "Flags/../.." ends above the root and is caught below.
    const auto path = (root / std::filesystem::path(folder).relative_path()).lexically_normal();
    const auto inside = path.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..")
        return names;
    // With the error code, a missing or unreadable folder ends the loop instead of throwing, and
    // the names found so far are returned.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".png")
            names.push_back(it->path().stem().string());
    // Directory iteration has no set order, so sorting keeps the result the same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Quorvela
