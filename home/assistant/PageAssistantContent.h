#pragma once
#include "core/StaffType.h"

#include <string>
#include <vector>

namespace Quorvela {

// One topic of a page's advice: a translated title and its translated advice texts, read page by page.
struct PageAssistantTopic {
    std::string Title;
    std::vector<std::string> Advices;
};

// One page's advice: who gives it and its topics in display order. Built anew by every call of the advice
// table, so the viewer may fill in its placeholders in place.
class PageAssistantContent {
public:
    StaffType staffType = StaffType::NONE;
    std::vector<PageAssistantTopic> Topics;
};

} // namespace Quorvela
