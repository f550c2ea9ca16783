#pragma once
#include "match/page/MatchBar.h"
#include "model/MatchReport.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvela {

class MatchController;

// The base of the pitch effect of one played match card. It holds the interaction lock from its start
// until it releases it (raising OnEffectLockStop once) and removes itself when stopped. For now the
// effect releases its lock as it starts and draws nothing; the fifteen card effects come with their
// templates.
class MatchCardEffect : public platform::Component {
public:
    platform::Weak<MatchController> MatchControllerReference;
    MatchBar::Team MatchCardOwnerTeam = MatchBar::Team::HOME;
    std::vector<std::shared_ptr<MatchReport::Condition>> MatchCardPlayerConditions;
    // Single handler, set by the live slide before the effect plays.
    std::function<void()> OnEffectLockStop;

    virtual void PlayEffect() { UnblockUserInteraction(); }
    // Releases the lock and removes the effect.
    virtual void StopAllEffects();
    void UnblockUserInteraction();
    bool LockReleased() const { return lockReleased_; }

private:
    bool lockReleased_ = false;
};

} // namespace Quorvela
