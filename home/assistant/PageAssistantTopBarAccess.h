#pragma once
#include "home/assistant/PageAssistantSave.h"

#include "ui/topbar/TopBarServices.h"

#include <optional>

namespace Quorvela {

// What the top bar and the 3D player card ask of the page assistant: the advice table and whether a page
// or slide's advice was opened before, from the visited record (read from the device on first need).
// Installed as the top bar's page-assistant hook at start-up.
class PageAssistantTopBarAccess : public TopBarPageAssistant {
public:
    std::shared_ptr<const PageAssistantContent> GetContent(PageState page, SlideState slide) const override;
    std::shared_ptr<const PageAssistantContent> GetContentPlayerCard() const override;
    bool PageAssistantShownBefore(PageState page, SlideState slide) const override;

    // Reads the record from the device again.
    void Reload() { save_ = PageAssistantSave::Load(); }
    // Records a visit of the page under the advice and writes the record through when it is new.
    void RecordVisit(PageState page, SlideState slide);

private:
    PageAssistantSave& Save() const;
    mutable std::optional<PageAssistantSave> save_;
};

} // namespace Quorvela
