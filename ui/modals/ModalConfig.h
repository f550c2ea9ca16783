#pragma once
#include "ui/modals/ModalType.h"

#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// One registered modal: its template under "Modals/".
struct ModalDefinition {
    ModalType modalType = ModalType::EMPTY;
    std::string loadPath;
};

// A template kept at hand instead of being looked up by path.
struct PreloadedModalDefinition {
    ModalType modalType = ModalType::EMPTY;
    platform::Resources::Factory modalPrefab;
};

// The modal registry: ModalType to modal template. Read from a JSON table whose "modals" array holds
// { "modalType": member name or number, "loadPath" } and whose optional "modalsToPreload" lists types.
class ModalConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/modalConfig.json";

    std::vector<ModalDefinition> modals;
    std::vector<PreloadedModalDefinition> preloadedModalPrefabs;
    std::vector<ModalType> modalsToPreload;
    // Set by the editor tools below when the templates are not fit for the registry.
    bool showError = false;
    std::string errorMessage;

    // The built-in table; an empty registry (error logged) when it is missing or malformed.
    static ModalConfig Load(const std::string& file = DEFAULT_FILE);
    // Nullopt with the reason in error when the table is malformed; entries are kept sorted by type.
    static std::optional<ModalConfig> FromJson(const platform::Json& table, std::string* error = nullptr);

    bool CheckIfModalExists(ModalType type) const { return GetModalDefinition(type) != nullptr; }
    const ModalDefinition* GetModalDefinition(ModalType type) const;
    const PreloadedModalDefinition* GetPreloadedModalDefinition(ModalType type) const;
    bool CheckIfModalIsPreloaded(ModalType type) const {
        return GetPreloadedModalDefinition(type) != nullptr;
    }
    // Builds the definition's template under parent: the preloaded one when there is one, otherwise
    // "Modals/" + loadPath. Null (error logged) when there is no such template.
    platform::SceneObject* LoadModalPrefab(const ModalDefinition& definition,
                                           platform::SceneObject* parent) const;

    // Editor tools. Rebuilds modals from the named templates under "Modals/", sorted by type; it stops at
    // the first template without a Modal behaviour or without a type, with showError and errorMessage set.
    void EditorUpdateModalList(const std::vector<std::string>& templateNames);
    // Keeps the templates of modalsToPreload that have a definition at hand.
    void EditorPreloadModalPrefabs();
};

} // namespace Quorvela
