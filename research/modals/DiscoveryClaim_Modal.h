#pragma once
#include "platform/tween/Tweens.h"
#include "ui/modals/Modal.h"

#include <vector>

namespace platform {
class Text;
}

namespace Quorvela {

class ConfettiController;
class PPMainButton;
class PPProgressBar;

// A celebration with a claim button (ModalType DISCOVERY_CLAIM): confetti a second after it opens; the
// claim closes it, and a claim before the confetti starts cancels it.
class DiscoveryClaim_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/DiscoveryClaim_Modal";

    PPMainButton* button = nullptr;
    PPProgressBar* progressBar = nullptr;
    platform::Text* header = nullptr;
    ConfettiController* confettiController = nullptr;
    std::vector<platform::TweenId> tweenIDs;

    static void RegisterTemplate();

    void SetData() {}
    void Animate();
    void ButtonPress();

protected:
    void Awake() override;
};

} // namespace Quorvela
