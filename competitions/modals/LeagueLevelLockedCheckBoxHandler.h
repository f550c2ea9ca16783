#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Quorvela {

class FormButtonCheckBox_Poolable;
class PPLeagueLevelBadge;

// Locks a check box below a league level: shown unchecked and greyed with the badge of the level needed,
// and a tap only shows the secretary's "slot locked" message. The super league unlocks it. Decided once,
// when the component starts; OnBadgeUnlocked is raised when it is usable.
class LeagueLevelLockedCheckBoxHandler : public platform::Component {
public:
    bool requiresSL = false;
    int requiredDivisionLevel = 0;
    FormButtonCheckBox_Poolable* checkBox = nullptr;
    PPLeagueLevelBadge* badge = nullptr;
    platform::Event<> OnBadgeUnlocked;

protected:
    void Start() override;
};

} // namespace Quorvela
