/*
 * Builds and queries the table that maps a modal type to the template it is made from. Load reads
 * a JSON file and passes it to FromJson, which accepts the whole table or nothing; lookups then
 * scan the resulting lists. LoadModalPrefab prefers a factory from the preloaded list and
 * otherwise builds from the path under "Modals/". EditorPreloadModalPrefabs fills that list from
 * modalsToPreload and the definitions, so the definitions must be in place before it runs.
 */
#include "ui/modals/ModalConfig.h"

#include "ui/helpers/EnumUtils.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace Quorvela {
namespace {

// An integer counts only if it names a ModalType member, since the cast alone would accept any
// number. Other JSON kinds, such as 2.5 or null, give nullopt.
std::optional<ModalType> TypeOf(const platform::Json& value) {
    if (value.is_number_integer()) {
        auto type = static_cast<ModalType>(value.get<int>());
        if (!EnumName(type).empty())
            return type;
        return std::nullopt;
    }
    if (value.is_string())
        return EnumUtils::Parse<ModalType>(value.get<std::string>());
    return std::nullopt;
}

} // namespace

std::optional<ModalConfig> ModalConfig::FromJson(const platform::Json& table, std::string* error) {
    // The caller may pass no error string, so the reason is stored only when there is one.
    auto fail = [error](std::string why) -> std::optional<ModalConfig> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    if (!table.is_object() || !table.contains("modals") || !table["modals"].is_array())
        return fail("the modal table has no \"modals\" array");
    ModalConfig config;
    for (const auto& entry : table["modals"]) {
        if (!entry.is_object())
            return fail("a modal entry is not an object");
        auto type = entry.contains("modalType") ? TypeOf(entry["modalType"]) : std::nullopt;
        // EMPTY stands for no type, so it is refused even when TypeOf can read it.
        if (!type || *type == ModalType::EMPTY)
            return fail("a modal entry has no valid modalType: " + entry.dump());
        if (!entry.contains("loadPath") || !entry["loadPath"].is_string())
            return fail("modal " + std::string(EnumName(*type)) + " has no loadPath");
        config.modals.push_back({*type, entry["loadPath"].get<std::string>()});
    }
    if (table.contains("modalsToPreload")) {
        if (!table["modalsToPreload"].is_array())
            return fail("\"modalsToPreload\" is not an array");
        for (const auto& value : table["modalsToPreload"]) {
            auto type = TypeOf(value);
            if (!type || *type == ModalType::EMPTY)
                return fail("\"modalsToPreload\" holds no modal type: " + value.dump());
            config.modalsToPreload.push_back(*type);
        }
    }
    // The sort is stable, so entries that share a type keep their table order and
    // GetModalDefinition, which returns the first match, picks the earlier one.
    std::stable_sort(config.modals.begin(), config.modals.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a.modalType) < static_cast<int>(b.modalType);
    });
    return config;
}

ModalConfig ModalConfig::Load(const std::string& file) {
    auto json = platform::Resources::LoadJson(file);
    if (!json)
        return ModalConfig();
    std::string error;
    auto config = FromJson(*json, &error);
    if (!config) {
        platform::Log::Error("modal table " + file + ": " + error);
        return ModalConfig();
    }
    return *config;
}

// The result points into modals and holds only until that vector changes.
const ModalDefinition* ModalConfig::GetModalDefinition(ModalType type) const {
    for (const auto& definition : modals)
        if (definition.modalType == type)
            return &definition;
    return nullptr;
}

// An entry with an empty factory counts as not preloaded, so LoadModalPrefab goes by the path
// instead.
const PreloadedModalDefinition* ModalConfig::GetPreloadedModalDefinition(ModalType type) const {
    for (const auto& definition : preloadedModalPrefabs)
        if (definition.modalType == type && definition.modalPrefab)
            return &definition;
    return nullptr;
}

platform::SceneObject* ModalConfig::LoadModalPrefab(const ModalDefinition& definition,
                                                    platform::SceneObject* parent) const {
    if (auto* preloaded = GetPreloadedModalDefinition(definition.modalType)) {
        // A throwing factory ends in null for the caller; the path is not tried after it.
        try {
            return preloaded->modalPrefab(parent);
        } catch (const std::exception& e) {
            platform::Log::Error("building preloaded modal " + definition.loadPath + " failed: " + e.what());
            return nullptr;
        }
    }
    return platform::Resources::Instantiate("Modals/" + definition.loadPath, parent);
}

void ModalConfig::EditorUpdateModalList(const std::vector<std::string>& templateNames) {
    showError = false;
    errorMessage.clear();
    modals.clear();
    // Templates are built under an inactive object, so none of their behaviours wakes while it is read.
    auto* scratch = platform::SceneObject::Create("ModalListScratch");
    scratch->SetActive(false);
    for (const auto& name : templateNames) {
        auto* object = platform::Resources::Instantiate("Modals/" + name, scratch);
        auto* modal = object ? object->GetComponent<Modal>() : nullptr;
        if (!modal) {
            showError = true;
            errorMessage = name + " is missing a Modal component!";
            break;
        }
        if (modal->modalType == ModalType::EMPTY) {
            showError = true;
            errorMessage = name + " is missing a ModalType!";
            break;
        }
        modals.push_back({modal->modalType, name});
    }
    scratch->Destroy();
    // Runs after an early stop too, so the templates read before the bad one stay listed, in
    // order.
    std::stable_sort(modals.begin(), modals.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a.modalType) < static_cast<int>(b.modalType);
    });
}

void ModalConfig::EditorPreloadModalPrefabs() {
    preloadedModalPrefabs.clear();
    for (ModalType type : modalsToPreload) {
        const ModalDefinition* definition = GetModalDefinition(type);
        // Such a type is left out of the preloaded list without an error.
        if (!definition || !platform::Resources::Has("Modals/" + definition->loadPath))
            continue;
        // The factory captures its own copy of the path, so it stays valid when modals is rebuilt.
        const std::string path = "Modals/" + definition->loadPath;
        preloadedModalPrefabs.push_back({type, [path](platform::SceneObject* parent) {
                                             return platform::Resources::Instantiate(path, parent);
                                         }});
    }
}

} // namespace Quorvela
