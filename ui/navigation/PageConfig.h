#pragma once
#include "core/PageState.h"

#include "platform/engine/Json.h"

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

// The page registry: PageState to page template. Read from a JSON table whose "pages" array holds
// { "pageState": member name or number, "loadPath", "background", "showTopAppBar" }.
class PageConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/pageConfig.json";

    std::vector<PageDefinition> pages;

    // The built-in table; an empty registry (error logged) when it is missing or malformed.
    static PageConfig Load(const std::string& file = DEFAULT_FILE);
    // Nullopt with the reason in error when the table is malformed; entries are kept sorted by state.
    static std::optional<PageConfig> FromJson(const platform::Json& table, std::string* error = nullptr);

    const PageDefinition* GetPageDefinition(PageState state) const;
    bool CheckIfPageExists(PageState state) const { return GetPageDefinition(state) != nullptr; }
    // Builds the definition's template "Pages/" + loadPath under parent; null (error logged) when missing.
    platform::SceneObject* LoadPagePrefab(const PageDefinition& definition,
                                          platform::SceneObject* parent) const;
};

} // namespace Quorvela
