#pragma once
#include "home/assistant/PageAssistantContent.h"

#include "core/PageState.h"
#include "ui/navigation/SlideState.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace Quorvela {

// The advice table of the page assistant: which staff member advises on which page, with which topics.
// It is code, not server data; every call builds a fresh content. No page has advice while a tutorial
// runs.
namespace PageAdvice {

// The advice of a page (the slide matters only on the club page); none for a page without advice.
std::shared_ptr<PageAssistantContent> GetContent(PageState page, SlideState slide);
// The advice of the 3D player card.
std::shared_ptr<PageAssistantContent> GetContentPlayerCard();

// Appends one topic: each term is translated under "Help/Advice/" and keeps "DNA", "AI" and "I" upper case.
void AddTopic(PageAssistantContent& content, std::string_view titleTerm,
              std::initializer_list<std::string_view> infoTerms);

} // namespace PageAdvice
} // namespace Quorvela
