/*
 * Reads the table that links widget kinds to templates and turns a kind into a function that
 * builds the widget. Load parses a JSON file through FromJson, which accepts a table whole or not
 * at all. LoadPoolablePrefab then looks among the preloaded entries first and the rows second. The
 * two Editor methods fill those lists from the templates themselves, building each one briefly to
 * learn its kind; preloading relies on the rows, so they must be in place before it runs.
 */
#include "ui/widgets/PoolablePrefabConfig.h"

#include "ui/helpers/EnumUtils.h"
#include "ui/widgets/PoolablePrefab.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace Quorvela {
namespace {

// Accepts a kind by number or by name; any other JSON type, including a fraction such as 1.5,
// gives nullopt.
std::optional<PoolablePrefabType> KindOf(const platform::Json& value) {
    if (value.is_number_integer()) {
        auto kind = static_cast<PoolablePrefabType>(value.get<int>());
        // The cast accepts any integer, so a number without an enumerator is caught by its empty
        // name.
        if (!EnumName(kind).empty())
            return kind;
        return std::nullopt;
    }
    if (value.is_string())
        return EnumUtils::Parse<PoolablePrefabType>(value.get<std::string>());
    return std::nullopt;
}

// The kind of the widget a template makes, built once off screen to read it; nullopt when the template
// is missing or makes no widget.
std::optional<PoolablePrefabType> ScanKind(const std::string& path) {
    if (!platform::Resources::Has(path))
        return std::nullopt;
    auto* scratch = platform::SceneObject::Create("PoolablePrefabScan");
    scratch->SetActive(false);
    auto* object = platform::Resources::Instantiate(path, scratch);
    auto* widget = object ? object->GetComponent<PoolablePrefab>() : nullptr;
    std::optional<PoolablePrefabType> kind;
    if (widget)
        kind = widget->GetPrefabType();
    // Takes the built widget with it, so the kind is copied out before and the widget pointer must
    // not be used after.
    scratch->DestroyImmediate();
    return kind;
}

void SortByKind(std::vector<PoolablePrefabDefinition>& rows) {
    // Stable, so rows of the same kind keep their order; as lookups return the first match, the
    // row listed first wins.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a.prefabType) < static_cast<int>(b.prefabType);
    });
}

} // namespace

std::optional<PoolablePrefabConfig> PoolablePrefabConfig::FromJson(const platform::Json& table,
                                                                   std::string* error) {
    // The caller may pass no error string. One bad row rejects the table, and the rows read so far
    // are dropped.
    auto fail = [error](std::string why) -> std::optional<PoolablePrefabConfig> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    if (!table.is_object() || !table.contains("prefabs") || !table["prefabs"].is_array())
        return fail("the widget table has no \"prefabs\" array");
    PoolablePrefabConfig config;
    for (const auto& row : table["prefabs"]) {
        if (!row.is_object())
            return fail("a widget row is not an object");
        auto kind = row.contains("prefabType") ? KindOf(row["prefabType"]) : std::nullopt;
        // EMPTY is what the widget base class reports when a kind does not override it, so it
        // cannot identify a row.
        if (!kind || *kind == PoolablePrefabType::EMPTY)
            return fail("a widget row has no valid prefabType: " + row.dump());
        if (!row.contains("loadPath") || !row["loadPath"].is_string() ||
            row["loadPath"].get<std::string>().empty())
            return fail("widget row " + std::string(EnumName(*kind)) + " has no loadPath");
        config.prefabs.push_back({*kind, row["loadPath"].get<std::string>()});
    }
    // This list is optional; a table without it simply preloads nothing.
    if (table.contains("poolablePrefabsToPreload")) {
        const auto& preload = table["poolablePrefabsToPreload"];
        if (!preload.is_array())
            return fail("poolablePrefabsToPreload is not an array");
        for (const auto& value : preload) {
            auto kind = KindOf(value);
            if (!kind)
                return fail("poolablePrefabsToPreload names no widget kind: " + value.dump());
            config.poolablePrefabsToPreload.push_back(*kind);
        }
    }
    SortByKind(config.prefabs);
    return config;
}

PoolablePrefabConfig PoolablePrefabConfig::Load(const std::string& file) {
    auto json = platform::Resources::LoadJson(file);
    // Without a file the table is empty, and later fetches find no template for their kind.
    if (!json)
        return PoolablePrefabConfig();
    std::string error;
    auto config = FromJson(*json, &error);
    if (!config) {
        platform::Log::Error("widget table " + file + ": " + error);
        return PoolablePrefabConfig();
    }
    return *config;
}

std::string PoolablePrefabConfig::ResourcePath(const std::string& loadPath) {
    return std::string(RESOURCE_FOLDER) + "/" + loadPath;
}

// The pointer leads into the prefabs list, so it is good only until that list is changed.
const PoolablePrefabDefinition*
PoolablePrefabConfig::GetPoolablePrefabDefinition(PoolablePrefabType type) const {
    for (const auto& row : prefabs)
        if (row.prefabType == type)
            return &row;
    return nullptr;
}

const PreloadedPoolablePrefabDefinition*
PoolablePrefabConfig::GetPreloadedPoolablePrefabDefinition(PoolablePrefabType type) const {
    for (const auto& row : preloadedPrefabs)
        if (row.type == type)
            return &row;
    return nullptr;
}

bool PoolablePrefabConfig::CheckIfPoolablePrefabExists(PoolablePrefabType type) const {
    return GetPoolablePrefabDefinition(type) != nullptr;
}

bool PoolablePrefabConfig::CheckIfPoolablePrefabIsPreloaded(PoolablePrefabType type) const {
    return GetPreloadedPoolablePrefabDefinition(type) != nullptr;
}

PoolablePrefabTemplate PoolablePrefabConfig::LoadPoolablePrefab(PoolablePrefabType type) const {
    // A preloaded entry wins even when its template is empty; the rows are not tried then.
    if (const auto* preloaded = GetPreloadedPoolablePrefabDefinition(type))
        return preloaded->prefab;
    const auto* row = GetPoolablePrefabDefinition(type);
    if (!row)
        return {};
    std::string path = ResourcePath(row->loadPath);
    // Checked now, so that a missing template shows as an empty function, which the caller can
    // test before calling it.
    if (!platform::Resources::Has(path))
        return {};
    // The path is captured by value because the function outlives this call.
    return [path](platform::SceneObject* parent) { return platform::Resources::Instantiate(path, parent); };
}

void PoolablePrefabConfig::EditorUpdatePoolablePrefabList(const std::vector<std::string>& templateNames) {
    prefabs.clear();
    showError = false;
    errorMessage.clear();
    for (const auto& name : templateNames) {
        auto kind = ScanKind(ResourcePath(name));
        // Names with no template, or whose template makes no widget, are skipped without an error.
        if (!kind)
            continue;
        // Stops the scan: with names A, B, C and B lacking a kind, the list holds A alone and the
        // message names B.
        if (*kind == PoolablePrefabType::EMPTY) {
            showError = true;
            errorMessage = name + " is missing a PoolablePrefabType!";
            break;
        }
        prefabs.push_back({*kind, name});
    }
    // Runs after an early stop too, so the rows found so far are still in order.
    SortByKind(prefabs);
}

void PoolablePrefabConfig::EditorPreloadPoolablePrefabs() {
    preloadedPrefabs.clear();
    std::vector<PreloadedPoolablePrefabDefinition> loaded;
    for (auto kind : poolablePrefabsToPreload) {
        // Stays empty when the kind has no row or its template makes no widget. The entry is added
        // all the same, so the kind counts as preloaded.
        PoolablePrefabTemplate prefab;
        if (const auto* row = GetPoolablePrefabDefinition(kind)) {
            std::string path = ResourcePath(row->loadPath);
            // Only a template that makes a widget is kept.
            if (ScanKind(path))
                prefab = [path](platform::SceneObject* parent) {
                    return platform::Resources::Instantiate(path, parent);
                };
        }
        loaded.push_back({kind, std::move(prefab)});
    }
    preloadedPrefabs = std::move(loaded);
}

} // namespace Quorvela
