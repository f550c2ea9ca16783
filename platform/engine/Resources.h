#pragma once
#include "platform/engine/Json.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class SceneObject;

// Built-in resources: templates (factories that build an object tree under a parent, registered by
// path such as "Pages/Club") and data files in the resources folder (configuration tables, localisation
// tables, pictures, sounds).
class Resources {
public:
    using Factory = std::function<SceneObject*(SceneObject* parent)>;

    static void Register(const std::string& path, Factory factory);
    // A registrar (a function that registers templates) run only once a path is asked for (Has or
    // Instantiate) that no registered template has: then every waiting registrar runs, in the order
    // given. The templates of screens a session may never open cost nothing until one is asked for.
    static void RegisterOnDemand(std::function<void()> registrar);
    static bool Has(const std::string& path);
    // Whether a template is registered already, without running the waiting registrars.
    static bool Registered(const std::string& path);
    // Builds the template under the parent; null (and an error logged) when no template has that path.
    static SceneObject* Instantiate(const std::string& path, SceneObject* parent);
    static void ClearTemplates();

    // The resources folder: $QUORVELA_RESOURCES, else the one the program was built with.
    static const std::filesystem::path& Folder();
    static void SetFolder(std::filesystem::path folder);
    // A file below the resources folder; nullopt when it is missing or the path leaves the folder.
    static std::optional<std::filesystem::path> PathOf(const std::string& relative);
    static std::optional<std::string> ReadText(const std::string& relative);
    // A JSON file, parsed once and kept; nullopt (error logged) when missing or malformed.
    static std::optional<Json> LoadJson(const std::string& relative);

    // Lets go of data nothing uses any more. Returns how many entries were dropped.
    static std::size_t UnloadUnused();
};

} // namespace platform
