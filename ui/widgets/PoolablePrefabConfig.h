#pragma once
#include "ui/widgets/PoolablePrefabType.h"

#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// A widget template: builds one widget under a parent.
using PoolablePrefabTemplate = platform::Resources::Factory;

// One row of the widget table: a kind and its template's name in the "PoolablePrefabs" folder.
struct PoolablePrefabDefinition {
    PoolablePrefabType prefabType = PoolablePrefabType::EMPTY;
    std::string loadPath;
};

// A template kept at hand for a kind (empty when it could not be had).
struct PreloadedPoolablePrefabDefinition {
    PoolablePrefabType type = PoolablePrefabType::EMPTY;
    PoolablePrefabTemplate prefab;
};

// The widget table: which template each kind of pooled widget is made from. Read from a JSON table:
// { "prefabs": [ { "prefabType": member name or number, "loadPath": "..." } ],
//   "poolablePrefabsToPreload": [ member name or number, ... ] }.
class PoolablePrefabConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/poolablePrefabConfig.json";
    static constexpr char RESOURCE_FOLDER[] = "PoolablePrefabs";

    std::vector<PoolablePrefabDefinition> prefabs;
    std::vector<PreloadedPoolablePrefabDefinition> preloadedPrefabs;
    bool showError = false;
    std::string errorMessage;
    std::vector<PoolablePrefabType> poolablePrefabsToPreload;

    // The built-in table; an empty one (error logged) when it is missing or malformed.
    static PoolablePrefabConfig Load(const std::string& file = DEFAULT_FILE);
    // Nullopt with the reason in error when the table is malformed; rows are sorted by kind.
    static std::optional<PoolablePrefabConfig> FromJson(const platform::Json& table,
                                                        std::string* error = nullptr);

    // The resource path of a template name.
    static std::string ResourcePath(const std::string& loadPath);

    const PoolablePrefabDefinition* GetPoolablePrefabDefinition(PoolablePrefabType type) const;
    const PreloadedPoolablePrefabDefinition*
    GetPreloadedPoolablePrefabDefinition(PoolablePrefabType type) const;
    bool CheckIfPoolablePrefabExists(PoolablePrefabType type) const;
    bool CheckIfPoolablePrefabIsPreloaded(PoolablePrefabType type) const;
    // The preloaded template of the kind when there is one, else the registered template of its row;
    // empty when neither exists.
    PoolablePrefabTemplate LoadPoolablePrefab(PoolablePrefabType type) const;

    // Maintenance: rebuilds prefabs from the named templates of the "PoolablePrefabs" folder, in order.
    // Templates without a widget are skipped; one whose widget has no kind stops the walk with
    // showError and errorMessage set. The rows are then sorted by kind.
    void EditorUpdatePoolablePrefabList(const std::vector<std::string>& templateNames);
    // Maintenance: keeps the templates of poolablePrefabsToPreload at hand, in order.
    void EditorPreloadPoolablePrefabs();
};

} // namespace Quorvela
