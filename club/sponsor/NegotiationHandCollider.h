/*
 * Forwards the start of a box contact to a callback, holding the subscription only from OnEnable
 * to OnDisable, so a disabled hand reports nothing.
 */
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/BoxCollider2D.h"

#include <functional>

namespace Quorvela {

// On the manager's hand: reports each time its box starts touching another.
class NegotiationHandCollider : public platform::Component {
public:
    std::function<void()> handCollisionAction;

protected:
    // With no box on the object nothing is subscribed. The action is looked up at contact time, so
    // it may be set after enabling.
    void OnEnable() override {
        if (auto* box = GetSceneObject().GetComponent<platform::BoxCollider2D>())
            contact_ = box->ContactStarted.Subscribe([this](platform::BoxCollider2D&) {
                if (handCollisionAction)
                    handCollisionAction();
            });
    }
    void OnDisable() override { contact_.Reset(); }

private:
    platform::ScopedSubscription contact_;
};

} // namespace Quorvela
