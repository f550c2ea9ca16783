/*
 * Answers the top bar's questions by passing advice lookups to PageAdvice and visited checks to a
 * cached record, which RecordVisit also updates.
 */
#include "home/assistant/PageAssistantTopBarAccess.h"

#include "home/assistant/PageAdvice.h"

namespace Quorvela {

std::shared_ptr<const PageAssistantContent> PageAssistantTopBarAccess::GetContent(PageState page,
                                                                                  SlideState slide) const {
    return PageAdvice::GetContent(page, slide);
}

std::shared_ptr<const PageAssistantContent> PageAssistantTopBarAccess::GetContentPlayerCard() const {
    return PageAdvice::GetContentPlayerCard();
}

bool PageAssistantTopBarAccess::PageAssistantShownBefore(PageState page, SlideState slide) const {
    return Save().Contains(page, slide);
}

void PageAssistantTopBarAccess::RecordVisit(PageState page, SlideState slide) {
    // Repeat visits cause no file write.
    if (Save().Record(page, slide))
        Save().Write();
}

// The first call loads the file and later ones reuse the copy; save_ is mutable so that const
// queries can trigger the load.
PageAssistantSave& PageAssistantTopBarAccess::Save() const {
    if (!save_)
        save_ = PageAssistantSave::Load();
    return *save_;
}

} // namespace Quorvela
