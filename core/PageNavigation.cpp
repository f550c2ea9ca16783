/*
 * Default page switch: logs the page as its number with the history flag and slide, and drops the
 * options unlogged.
 */
#include "core/PageNavigation.h"

#include "platform/engine/Log.h"

namespace Quorvela {

void PageNavigation::ShowPage(PageState state, const PageOptionEntries&, bool addHistory, int startAtSlide) {
    platform::Log::Info("no page manager: page " + std::to_string(static_cast<int>(state)) + " (history " +
                        (addHistory ? "on" : "off") + ", slide " + std::to_string(startAtSlide) +
                        ") not shown");
}

} // namespace Quorvela
