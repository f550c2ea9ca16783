#pragma once
#include "platform/engine/Component.h"

namespace platform {
class FadeGroup;
class Image;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;

// One candidate card of the staff slide's hire mode.
class ClubStaffHires : public platform::Component {
public:
    platform::Text* title = nullptr;
    platform::Text* boost = nullptr;
    platform::Image* staffImage = nullptr;
    PPMainButton* hireButton = nullptr;
    platform::FadeGroup* fade = nullptr;
    int typeOfStaff = 0;
    int internalNumber = 0;
};

} // namespace Quorvela
