#pragma once
#include "model/MatchIcon.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MatchController;
class PPClubLogoFrame;

// The title line of one report row: the minute (or the shoot-out sign), the club's logo, one or two event
// icons and the players' names. Goals, cards and penalties make the row important.
class MatchEventTitleRow : public platform::Component {
public:
    platform::Text* text_Min = nullptr;
    platform::SceneObject* t_icon1 = nullptr;
    platform::Text* text_Name1 = nullptr;
    platform::SceneObject* t_icon2 = nullptr;
    platform::Text* text_Name2 = nullptr;
    platform::SceneObject* penalties = nullptr;
    PPClubLogoFrame* clubLogo = nullptr;
    bool importantEvent = false;

    void SetTitle(int min, const std::string& teamColor, MatchIcon type, const std::string& name1,
                  MatchIcon type2, const std::string& name2, MatchController* controller,
                  std::int64_t clubId);
    void SetMin(int min);
    void AddIcon(MatchIcon type, platform::SceneObject* container);

private:
    platform::Weak<MatchController> _matchController;
};

} // namespace Quorvela
