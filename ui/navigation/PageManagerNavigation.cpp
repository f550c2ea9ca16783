/*
 * Passes the core's navigation requests on to the page manager, turning the option texts into an
 * option bag on the way.
 */
#include "ui/navigation/PageManagerNavigation.h"

#include "ui/navigation/PageManager.h"
#include "ui/navigation/TopAppBar.h"

namespace Quorvela {

bool PageManagerNavigation::IsInstantiated() const {
    return PageManager::IsInstantiated();
}
void PageManagerNavigation::ShowLoadingOverlay() {
    PageManager::ShowLoadingOverlay();
}
void PageManagerNavigation::HideLoadingOverlay() {
    PageManager::HideLoadingOverlay();
}

void PageManagerNavigation::UpdateCredits() {
    // Skipped while there is no manager or its top bar is not wired.
    if (auto* manager = PageManager::Instance(); manager && manager->topBar)
        manager->topBar->UpdateCredits();
}

void PageManagerNavigation::ShowPage(PageState state, const PageOptionEntries& opts, bool addHistory,
                                     int startAtSlide) {
    // With no manager yet, the request goes to the base class.
    auto* manager = PageManager::Instance();
    if (!manager) {
        PageNavigation::ShowPage(state, opts, addHistory, startAtSlide);
        return;
    }
    auto options = PageOptions::GetInstance();
    // Add replaces, so a key listed twice keeps its last value.
    for (const auto& [key, value] : opts)
        options->Add(key, value);
    manager->ShowPage(state, options, addHistory, startAtSlide);
}

} // namespace Quorvela
