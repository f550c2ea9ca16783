#pragma once
#include "platform/engine/Event.h"

namespace Quorvela {

// A data holder that announces its changes through one action, which others read and replace.
class IEventProvider {
public:
    virtual ~IEventProvider() = default;
    virtual platform::Event<> GetEvent() = 0;
    virtual void SetEvent(platform::Event<> action) = 0;
};

} // namespace Quorvela
