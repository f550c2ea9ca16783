#pragma once
#include "research/lab/IEventProvider.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Quorvela {

// Runs its check on every raise of a provider's event while enabled. Enabling attaches the check
// without running it; disabling detaches it. The provider is set in the layout and outlives this.
template <class Provider> class DoOnEventBehavior : public platform::Component {
public:
    Provider* eventProvider = nullptr;
    // The action added to the provider's event; 0 while detached.
    platform::EventHandle requiredAction = 0;

    virtual void ActionCheck() = 0;

protected:
    void OnEnable() override {
        if (!eventProvider)
            return;
        auto action = eventProvider->GetEvent();
        // Removed again in OnDisable, which runs before this component goes.
        requiredAction = action.Add([this] { ActionCheck(); });
        eventProvider->SetEvent(std::move(action));
    }

    void OnDisable() override {
        if (!eventProvider || !requiredAction)
            return;
        auto action = eventProvider->GetEvent();
        action.Remove(requiredAction);
        eventProvider->SetEvent(std::move(action));
        requiredAction = 0;
    }
};

} // namespace Quorvela
