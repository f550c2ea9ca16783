#pragma once
#include "core/PageState.h"

#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// One registered page: its template under "Pages/", its backdrop and whether the top bar shows.
struct PageDefinition {
    PageState pageState = PageState::EMPTY;
    std::string loadPath;
    int background = 0;
    bool showTopAppBar = true;
};

// A page template kept at hand for its first opening.
struct PreloadedPageDefinition {
    PageState pageState = PageState::EMPTY;
    platform::Resources::Factory pagePrefab;
};

// The page registry: PageState to page template. Read from a JSON table whose "pages" array holds
// { "pageState": member name or number, "loadPath", "background", "showTopAppBar" } and whose optional
// "pagesToPreload" lists states. Each page manager reads its own copy, so using up a preloaded template
// changes no other registry.
class PageConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/pageConfig.json";

    std::vector<PageDefinition> pages;
    std::vector<PreloadedPageDefinition> preloadedPagePrefabs;
    std::vector<PageState> pagesToPreload;

    // The built-in table; an empty registry (error logged) when it is missing or malformed.
    static PageConfig Load(const std::string& file = DEFAULT_FILE);
    // Nullopt with the reason in error when the table is malformed; entries are kept sorted by state.
    static std::optional<PageConfig> FromJson(const platform::Json& table, std::string* error = nullptr);

    const PageDefinition* GetPageDefinition(PageState state) const;
    bool CheckIfPageExists(PageState state) const { return GetPageDefinition(state) != nullptr; }
    const PreloadedPageDefinition* GetPreloadedPageDefinition(PageState state) const;
    bool CheckIfPageIsPreloaded(PageState state) const { return GetPreloadedPageDefinition(state) != nullptr; }
    // Builds the definition's template under parent: a preloaded one serves once (its entry is used up),
    // otherwise "Pages/" + loadPath. Null (error logged) when there is no such template.
    platform::SceneObject* LoadPagePrefab(const PageDefinition& definition, platform::SceneObject* parent);
    // Keeps the templates of pagesToPreload that have a definition at hand for their first opening.
    void PreloadPagePrefabs();
};

} // namespace Quorvela
