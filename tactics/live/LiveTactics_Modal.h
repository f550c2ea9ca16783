#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Weak.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

class FieldPositionBox;
class MatchController;
class Tactics;

// The live tactics modal (LIVE_MATCH_TACTICS) over the match page: it hosts the live tactics editor for
// the own club of the running match. A new modal, editor and order list are made at every opening.
class LiveTactics_Modal : public Modal {
public:
    static constexpr char LOAD_PATH[] = "LiveMatchTactics_Modal";
    static constexpr float RESET_NOTICE_SECONDS = 2.5f;

    static void RegisterTemplate();

    // Layout.
    Tactics* tactics = nullptr;
    platform::SceneObject* resetPanel = nullptr;
    // The two slots the tutorial match points at.
    FieldPositionBox* fcr = nullptr;
    FieldPositionBox* sub5 = nullptr;
    platform::SceneObject* glow = nullptr;
    platform::SceneObject* blackBG = nullptr;
    platform::Weak<MatchController> controllerPrivate;

    // Keeps the controller and opens the editor on the own club's match players; with reset the notice
    // shows for 2.5 s. Marks the controller's tactics modal open, so a tactical change of the own club
    // reported meanwhile brings the modal back with the notice.
    void SetLiveTactics(MatchController* controller, bool reset);
};

} // namespace Quorvela
