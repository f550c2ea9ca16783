/*
 * Turns a JSON table into a list of page definitions and builds page templates from it. Parsing is
 * all or nothing: the first bad entry discards the whole table, and Load then hands back an empty
 * registry. PreloadPagePrefabs queues a factory per listed state, LoadPagePrefab consumes it on
 * first use, and later builds go through the resource path. Preloading must run after the table is
 * read, since it looks up each state's definition.
 */
#include "ui/navigation/PageConfig.h"

#include "ui/helpers/EnumUtils.h"
#include "ui/navigation/PageStateNames.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <algorithm>

namespace Quorvela {
namespace {

// An integer counts only if EnumName knows it, so a stray number becomes nullopt instead of an
// unnamed state. Other JSON types, fractions included, are refused.
std::optional<PageState> StateOf(const platform::Json& value) {
    if (value.is_number_integer()) {
        auto state = static_cast<PageState>(value.get<int>());
        if (!EnumName(state).empty())
            return state;
        return std::nullopt;
    }
    if (value.is_string())
        return EnumUtils::Parse<PageState>(value.get<std::string>());
    return std::nullopt;
}

} // namespace

std::optional<PageConfig> PageConfig::FromJson(const platform::Json& table, std::string* error) {
    // The error pointer may be null; the reason is then dropped.
    auto fail = [error](std::string why) -> std::optional<PageConfig> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    if (!table.is_object() || !table.contains("pages") || !table["pages"].is_array())
        return fail("the page table has no \"pages\" array");
    PageConfig config;
    for (const auto& entry : table["pages"]) {
        if (!entry.is_object())
            return fail("a page entry is not an object");
        PageDefinition definition;
        auto state = entry.contains("pageState") ? StateOf(entry["pageState"]) : std::nullopt;
        // EMPTY is refused along with unreadable values, as it is also what a definition holds
        // before a state is set.
        if (!state || *state == PageState::EMPTY)
            return fail("a page entry has no valid pageState: " + entry.dump());
        definition.pageState = *state;
        if (!entry.contains("loadPath") || !entry["loadPath"].is_string())
            return fail("page " + std::string(EnumName(*state)) + " has no loadPath");
        definition.loadPath = entry["loadPath"].get<std::string>();
        // Optional fields keep the PageDefinition defaults when absent: backdrop 0 and a visible
        // top bar. A present field of the wrong type is still an error.
        if (entry.contains("background")) {
            if (!entry["background"].is_number_integer())
                return fail("page " + std::string(EnumName(*state)) + " has a background that is no number");
            definition.background = entry["background"].get<int>();
        }
        if (entry.contains("showTopAppBar")) {
            if (!entry["showTopAppBar"].is_boolean())
                return fail("page " + std::string(EnumName(*state)) +
                            " has a showTopAppBar that is no boolean");
            definition.showTopAppBar = entry["showTopAppBar"].get<bool>();
        }
        config.pages.push_back(std::move(definition));
    }
    if (table.contains("pagesToPreload")) {
        if (!table["pagesToPreload"].is_array())
            return fail("\"pagesToPreload\" is not an array");
        for (const auto& value : table["pagesToPreload"]) {
            auto state = StateOf(value);
            if (!state || *state == PageState::EMPTY)
                return fail("\"pagesToPreload\" holds no page state: " + value.dump());
            config.pagesToPreload.push_back(*state);
        }
    }
    // The sort is stable, so among duplicate states table order holds. Entries with states 5, 2, 5
    // become 2, 5, 5 with the earlier 5 first, and that is the one GetPageDefinition returns.
    std::stable_sort(config.pages.begin(), config.pages.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a.pageState) < static_cast<int>(b.pageState);
    });
    return config;
}

PageConfig PageConfig::Load(const std::string& file) {
    auto json = platform::Resources::LoadJson(file);
    if (!json)
        return PageConfig();
    std::string error;
    auto config = FromJson(*json, &error);
    if (!config) {
        platform::Log::Error("page table " + file + ": " + error);
        return PageConfig();
    }
    return *config;
}

const PageDefinition* PageConfig::GetPageDefinition(PageState state) const {
    for (const auto& definition : pages)
        if (definition.pageState == state)
            return &definition;
    return nullptr;
}

const PreloadedPageDefinition* PageConfig::GetPreloadedPageDefinition(PageState state) const {
    for (const auto& definition : preloadedPagePrefabs)
        if (definition.pageState == state && definition.pagePrefab)
            return &definition;
    return nullptr;
}

platform::SceneObject* PageConfig::LoadPagePrefab(const PageDefinition& definition, platform::SceneObject* parent) {
    const auto preloaded =
        std::find_if(preloadedPagePrefabs.begin(), preloadedPagePrefabs.end(), [&](const auto& entry) {
            return entry.pageState == definition.pageState && entry.pagePrefab;
        });
    if (preloaded == preloadedPagePrefabs.end())
        return platform::Resources::Instantiate("Pages/" + definition.loadPath, parent);
    // The factory is moved out before the erase, which destroys the entry, and the entry goes
    // before the build, so a template that throws is not tried again from the list.
    const auto build = std::move(preloaded->pagePrefab);
    preloadedPagePrefabs.erase(preloaded);
    try {
        return build(parent);
    } catch (const std::exception& e) {
        platform::Log::Error("building preloaded page " + definition.loadPath + " failed: " + e.what());
        return nullptr;
    }
}

void PageConfig::PreloadPagePrefabs() {
    // Starting from an empty list keeps a repeated call from adding to the earlier entries.
    preloadedPagePrefabs.clear();
    for (PageState state : pagesToPreload) {
        const PageDefinition* definition = GetPageDefinition(state);
        if (!definition || !platform::Resources::Has("Pages/" + definition->loadPath))
            continue;
        const std::string path = "Pages/" + definition->loadPath;
        // Nothing is built yet. The lambda holds the path by value because it outlives this loop
        // iteration.
        preloadedPagePrefabs.push_back(
            {state, [path](platform::SceneObject* parent) { return platform::Resources::Instantiate(path, parent); }});
    }
}

} // namespace Quorvela
