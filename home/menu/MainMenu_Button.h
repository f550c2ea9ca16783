#pragma once
#include "core/MainMenuItemType.h"

#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class LiveMatch;
class MainMenu_Modal;
class PPMainButton;

// One entry of the main menu: a top-row entry, a main-level entry, a sub-menu entry or a live-match entry.
// The click behaviour stays interactable when the entry is locked, so that a tap on a locked entry still
// clicks and can show its notice. The optional parts are skipped when the layout leaves them out.
class MainMenu_Button : public platform::Component {
public:
    using Action = std::function<void()>;

    static constexpr float FADED_OUT_VALUE = 0.2f;

    platform::SceneObject* graphicsHolder = nullptr;
    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
    platform::SceneObject* alertFrame = nullptr;
    platform::SceneObject* notification = nullptr;
    platform::Text* labelOptional = nullptr;
    PPMainButton* buttonOptional = nullptr;
    platform::Image* imageTopButtonIcon = nullptr;
    platform::Image* imageTopButtonGraphic = nullptr;
    platform::Image* imageMatchTeamLeft = nullptr;
    platform::Image* imageMatchTeamRight = nullptr;

    bool IsInteractable = true;
    bool TweenOnPress = true;

    void SetupTopButton(MainMenu_Modal& modal, MainMenuItemType type, Action onClick,
                        Action onNotInteractableClick = {});
    void SetupMainMenuButton(MainMenu_Modal& modal, MainMenuItemType type, const std::string& text,
                             Action onClick, Action onNotInteractableClick = {});
    void SetupSubMenuButton(MainMenu_Modal& modal, MainMenuItemType type, const std::string& buttonText,
                            Action onClick, Action onNotInteractableClick = {});
    void SetupMatchButton(MainMenu_Modal& modal, MainMenuItemType type, const LiveMatch& match,
                          Action onClick, Action onNotInteractableClick = {});

    // Whether the entry is usable in this opening of the menu.
    static bool CheckInteractivity(const MainMenu_Modal& modal, MainMenuItemType type);
    // Whether the entry shows its badge in this opening of the menu.
    static bool HasBadge(const MainMenu_Modal& modal, MainMenuItemType type);

private:
    void SetInteractivity(const MainMenu_Modal& modal, MainMenuItemType type);
    void SetupClickBehaviour(Action onClick, Action onNotInteractableClick);
    void SetNotification(const MainMenu_Modal& modal, MainMenuItemType type, bool isTopButton);
};

} // namespace Quorvela
