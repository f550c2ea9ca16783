#pragma once
#include "core/InstalledHook.h"
#include "core/PageState.h"

#include <string>
#include <utility>
#include <vector>

namespace Quorvela {

// Options handed to a page, as key and text value, in order.
using PageOptionEntries = std::vector<std::pair<std::string, std::string>>;

// What the application core asks of the page manager: the loading overlay, page switches and the top
// bar's credit label. The page framework installs the real one; until then the default has no pages and
// logs the switches it is asked for.
class PageNavigation : public InstalledHook<PageNavigation> {
public:
    virtual ~PageNavigation() = default;

    // Whether the page manager exists.
    virtual bool IsInstantiated() const { return false; }
    virtual void ShowLoadingOverlay() {}
    virtual void HideLoadingOverlay() {}
    virtual void ShowPage(PageState state, const PageOptionEntries& opts, bool addHistory, int startAtSlide);
    void ShowPage(PageState state, bool addHistory, int startAtSlide) {
        ShowPage(state, {}, addHistory, startAtSlide);
    }
    // The top bar refreshes its credit label from the session's credits.
    virtual void UpdateCredits() {}
};

} // namespace Quorvela
