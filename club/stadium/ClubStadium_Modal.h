#pragma once
#include "ui/modals/Modal.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ConfettiController;
class PPMainButton;

// The modal CLUB_STADIUM: the stadium's picture and name, growing in, with confetti for a new stadium.
class ClubStadium_Modal : public Modal {
public:
    static constexpr char LOAD_PATH[] = "ClubStadium_Modal";
    static constexpr float ANIMATE_DELAY = 0.25f;

    PPMainButton* button = nullptr;
    platform::Text* stadiumTypeLabel = nullptr;
    platform::Text* header = nullptr;
    platform::SceneObject* stadiumImageObj = nullptr;
    platform::Image* stadiumImage = nullptr;
    platform::SceneObject* stadiumLabelObj = nullptr;
    ConfettiController* confettiController = nullptr;
    std::vector<platform::TweenId> tweenIDs;

    void SetData(platform::SpritePtr image, const std::string& type, bool newStadium);
    void Animate();
    // For the modal's scene; nothing in the client calls it.
    void StartConfetti();
    void ButtonPress();

    static void RegisterTemplate();

protected:
    void OnEnable() override;
};

} // namespace Quorvela
