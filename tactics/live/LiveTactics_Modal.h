#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Weak.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

class MatchController;

// The live tactics modal (LIVE_MATCH_TACTICS) over the match page. For now it keeps the running match's
// controller and shows the reset notice; the editor with its pitch, controls and order list comes with
// the modal itself.
class LiveTactics_Modal : public Modal {
public:
    static constexpr char LOAD_PATH[] = "LiveMatchTactics_Modal";
    static constexpr float RESET_NOTICE_SECONDS = 2.5f;

    static void RegisterTemplate();

    platform::SceneObject* resetPanel = nullptr;
    platform::Weak<MatchController> controllerPrivate;

    // Keeps the controller; with reset the notice shows for 2.5 s.
    void SetLiveTactics(MatchController* controller, bool reset);
};

} // namespace Quorvela
