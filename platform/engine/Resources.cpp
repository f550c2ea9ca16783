/*
 * Builds object trees from factories registered by path, and reads data files below one folder.
 * The templates, waiting registrars, folder and parsed JSON sit in function-local statics, so they
 * exist from their first use, even during another file's static initialisation. Has and
 * Instantiate look up through Find, which may run the registrars first. LoadJson tries its cache,
 * then goes through ReadText and PathOf.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/BuildPaths.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <cstdlib>
#include <exception>
#include <map>
#include <vector>

namespace fs = std::filesystem;

namespace platform {
namespace {
std::map<std::string, Resources::Factory>& Templates() {
    static std::map<std::string, Resources::Factory> templates;
    return templates;
}
std::map<std::string, Json>& JsonCache() {
    static std::map<std::string, Json> cache;
    return cache;
}
fs::path& FolderPath() {
    static fs::path folder;
    return folder;
}
std::vector<std::function<void()>>& OnDemand() {
    static std::vector<std::function<void()>> registrars;
    return registrars;
}

// Runs the waiting registrars once a path is asked for that no template has yet.
std::map<std::string, Resources::Factory>::iterator Find(const std::string& path) {
    auto it = Templates().find(path);
    if (it != Templates().end() || OnDemand().empty())
        return it;
    // The list is taken out before any registrar runs, so a registrar that asks for an unknown
    // path does not start the same run again, and one that adds registrars does not grow the list
    // being looped over.
    auto registrars = std::move(OnDemand());
    OnDemand().clear();
    Log::Debug("templates registered on demand for \"" + path + "\"");
    for (auto& registrar : registrars)
        registrar();
    return Templates().find(path);
}

} // namespace

void Resources::Register(const std::string& path, Factory factory) {
    // A later registration for the same path replaces the earlier one.
    Templates()[path] = std::move(factory);
}

void Resources::RegisterOnDemand(std::function<void()> registrar) {
    OnDemand().push_back(std::move(registrar));
}

bool Resources::Has(const std::string& path) {
    return Find(path) != Templates().end();
}

bool Resources::Registered(const std::string& path) {
    return Templates().count(path) > 0;
}

SceneObject* Resources::Instantiate(const std::string& path, SceneObject* parent) {
    auto it = Find(path);
    if (it == Templates().end()) {
        Log::Error("no template at \"" + path + "\"");
        return nullptr;
    }
    try {
        return it->second(parent);
    } catch (const std::exception& e) {
        Log::Error("building template \"" + path + "\" failed: " + e.what());
        return nullptr;
    }
}

void Resources::ClearTemplates() {
    Templates().clear();
    // Waiting registrars go too; otherwise the next lookup would fill the table again.
    OnDemand().clear();
}

const fs::path& Resources::Folder() {
    auto& folder = FolderPath();
    if (folder.empty()) {
        const char* env = std::getenv("QUORVELA_RESOURCES");
        // An unset or empty variable falls back to the built-in folder. The choice is kept, so the
        // environment is not read again while the folder is non-empty.
        folder = env && *env ? fs::path(env) : fs::path(BuiltResourcesDir());
    }
    return folder;
}

void Resources::SetFolder(fs::path folder) {
    FolderPath() = std::move(folder);
    // Entries are keyed by relative path alone, so those read from the old folder would answer for
    // the new one.
    JsonCache().clear();
}

std::optional<fs::path> Resources::PathOf(const std::string& relative) {
    fs::path root = fs::weakly_canonical(Folder());
    // relative_path drops a leading slash, since joining an absolute path would replace the root.
    // After normalising, "a/../b.json" becomes "b.json" below the root, while "../b.json" yields a
    // first part of ".." and is refused.
    fs::path candidate = (root / fs::path(relative).relative_path()).lexically_normal();
    auto rel = candidate.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..")
        return std::nullopt;
    // With an error code, a failed file query answers nullopt instead of throwing.
    std::error_code ec;
    if (!fs::is_regular_file(candidate, ec))
        return std::nullopt;
    return candidate;
}

std::optional<std::string> Resources::ReadText(const std::string& relative) {
    auto path = PathOf(relative);
    if (!path)
        return std::nullopt;
    return ReadFile(*path);
}

std::optional<Json> Resources::LoadJson(const std::string& relative) {
    auto& cache = JsonCache();
    if (auto it = cache.find(relative); it != cache.end())
        return it->second;
    auto text = ReadText(relative);
    if (!text) {
        Log::Error("resource \"" + relative + "\" is missing");
        return std::nullopt;
    }
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("resource \"" + relative + "\" is not valid JSON");
        return std::nullopt;
    }
    // Only a successful parse is kept; a missing or malformed file is tried, and logged, again on
    // each call.
    cache[relative] = doc;
    return doc;
}

std::size_t Resources::UnloadUnused() {
    // The count is taken before clearing. Every cached document goes, and the next LoadJson reads
    // its file again.
    auto n = JsonCache().size();
    JsonCache().clear();
    return n;
}

} // namespace platform
