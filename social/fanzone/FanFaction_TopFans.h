#pragma once
#include "platform/engine/Component.h"

#include <cstdint>

namespace platform {
class Text;
}

namespace Quorvela {

// A small manager row of the fan zone: name, league level and rank; a tap opens the manager's club.
// The fan section draws its managers with buttons and places none of these.
class FanFaction_TopFans : public platform::Component {
public:
    platform::Text* nameText = nullptr;
    platform::Text* levelText = nullptr;
    platform::Text* rankText = nullptr;
    std::int64_t clubID = 0;

    void GoToClub();
};

} // namespace Quorvela
