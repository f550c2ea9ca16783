#pragma once
#include "platform/engine/Component.h"

namespace platform {
class FadeGroup;
}

namespace Quorvela {

// What the four menus of the DNA filter share: a group of controls that fades in when the menu opens,
// and the rule that a choice reports its value and closes the menu (there is no other way out).
class DNAFilterSelectMenu : public platform::Component {
public:
    // The menu's own group of controls, on the menu's object.
    platform::FadeGroup* group = nullptr;

protected:
    // Fully transparent, active, then faded in.
    void ShowGroup();
    void Close();
};

} // namespace Quorvela
