#pragma once
#include "core/PageNavigation.h"

namespace Quorvela {

// Hands the application core's navigation requests to the page manager.
class PageManagerNavigation : public PageNavigation {
public:
    bool IsInstantiated() const override;
    void ShowLoadingOverlay() override;
    void HideLoadingOverlay() override;
    void ShowPage(PageState state, const PageOptionEntries& opts, bool addHistory, int startAtSlide) override;
    void UpdateCredits() override;
};

} // namespace Quorvela
