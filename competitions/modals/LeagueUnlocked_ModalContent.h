#pragma once
#include "ui/modals/Modal.h"

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ConfettiController;
class PPLeagueLevelBadge;
class PPMainButton;

// The celebration after the match that brings a new club into the league (LEAGUE_UNLOCKED): confetti,
// two sounds, and a button to the next-match page. The sounds are the modal manager's delayed calls, so
// they sound even when the modal closes first.
class LeagueUnlocked_ModalContent : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/LeagueUnlocked_Modal";
    static constexpr float FLEXMAN_SOUND_DELAY = 0.6f;
    static constexpr float CANISTER_SOUND_DELAY = 0.8f;

    // Registers the modal's template under PREFAB.
    static void RegisterTemplate();

    PPMainButton* closeModal = nullptr;
    platform::Text* header = nullptr;
    platform::Text* bodyText = nullptr;
    platform::SceneObject* confettiHolder = nullptr;
    ConfettiController* confettiController = nullptr;
    PPLeagueLevelBadge* leagueBadge = nullptr;

    void Close();

protected:
    void Awake() override;
};

} // namespace Quorvela
