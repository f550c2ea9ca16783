#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PPLeagueLevelBadge;
class SuperLeagueTable_Modal;

// A button of the group picker's division or group list. It finds the picker as the current modal when
// enabled and tells it its value when tapped.
class ModalButton : public platform::Component {
public:
    // Builds the button template under parent (inactive until the caller shows it).
    static ModalButton* Create(platform::SceneObject* parent);

    SuperLeagueTable_Modal* modalScript = nullptr;
    CustomButton* btn = nullptr;
    // The 1-based position of a division button, or the number of a group button.
    int value = 0;
    bool isDivision = false;
    bool isGroup = false;
    platform::SceneObject* divisionLevelObj = nullptr;
    platform::Text* textLabel = nullptr;
    PPLeagueLevelBadge* leagueLevelBadge = nullptr;

    // A division button for an entry of the division list; a group button without one.
    void SetupBtnContent(const platform::Json* entry);
    std::string Divisioni2LConverter(const std::string& leagueType, int division);
    void OnClick();

protected:
    void OnEnable() override;
};

} // namespace Quorvela
