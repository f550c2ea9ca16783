#pragma once
#include "platform/engine/Component.h"

#include <memory>

namespace Quorvela {

// The advice of the page assistant for one page; the page assistant's screens define it.
class PageAssistantContent;

// The page assistant's panel inside the staff and error overlay; the page assistant provides it.
class PageAssistantPanel : public platform::Component {
public:
    virtual void Setup(std::shared_ptr<const PageAssistantContent> content) = 0;
};

} // namespace Quorvela
