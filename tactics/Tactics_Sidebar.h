#pragma once
#include "model/MatchPlayer.h"

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PPMainButton;
class PPSkillCircle;
class PlayerProfileFrame;
class TacticsField;
class Tactics_Slide;

// The tactics page's side panel: the picked player's details, with the ways to take a player off the
// pitch (drop on the list while dragging, or the remove button after a tap). The page sets playerData
// and beingDragged and shows it; each showing fills it again. An injured player's time counts down while
// it is shown, and the page reloads when the injury is over.
class Tactics_Sidebar : public platform::Component {
public:
    // Layout.
    Tactics_Slide* tacticsSlide = nullptr;
    TacticsField* tacticsFieldScript = nullptr;
    PPMainButton* removeButton = nullptr;
    platform::SceneObject* dragRemove = nullptr;
    platform::SceneObject* clickRemove = nullptr;
    std::vector<platform::Text*> statGkLabels;
    std::vector<platform::Text*> statOutLabels;
    std::vector<platform::Text*> statLabels;
    std::vector<platform::Image*> statBackgrounds;
    std::array<PPSkillCircle*, 3> skillCircles{};
    platform::Text* playerName = nullptr;
    platform::Text* playerTitle = nullptr;
    platform::Text* playerRoutine = nullptr;
    platform::SceneObject* playerInList = nullptr;
    platform::SceneObject* playerStatusObjectInjury = nullptr;
    platform::SceneObject* playerStatusObjectRedCard = nullptr;
    platform::Text* injuryTimer = nullptr;
    platform::Text* banTimer = nullptr;
    PlayerProfileFrame* playerFrame = nullptr;
    CustomButton* playerFaceButton = nullptr;
    CustomButton* closeButton = nullptr;
    platform::SceneObject* mentalityHolder = nullptr;
    platform::Text* mentalityLabel = nullptr;
    platform::Image* mentalityIcon = nullptr;
    platform::SpritePtr brutalityIcon, protectionIcon;

    // State.
    std::shared_ptr<MatchPlayer> playerData;
    bool beingDragged = false;
    double timeUntilInjuryEnd = 0;

    // Fills the panel for playerData (also run whenever the panel is enabled).
    void Fill();
    void SetStats();
    void Close();
    void RemoveFromField();
    void OpenPlayerCard();

protected:
    void OnEnable() override;
    // The injury countdown, one step a frame.
    void Update() override;
};

} // namespace Quorvela
