#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Weak.h"

#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

class Player;
class PlayerModel;
class PPProgressBar;

// The celebration after a new club is named (TEAM_SELECT_FISTBUMP): a footballer in the club's kit
// celebrates, a timed loading bar fills, and the road goes on to the landing page; meanwhile the user
// is refreshed once.
class TeamSelect_Fistbump_Slide : public Slide {
public:
    static constexpr float LOADING_STEP_DELAY = 3.25f;
    static constexpr float LOADING_FADE = 0.3f;
    static constexpr float LOADING_FILL = 4.0f;
    static constexpr float MODEL_SCALE = 315;
    static constexpr char POSE[] = "FP_celebration_06";
    // The layer only the celebration's own camera sees.
    static constexpr int RENDER_LAYER = 16;

    platform::SceneObject* modelHolder = nullptr;
    // Where the footballer stands: far off in the scene under modelHolder, seen by a camera of its own
    // whose picture fills modelHolder. Scaled so that the model's own scale makes it life-size.
    platform::SceneObject* modelAnchor = nullptr;
    platform::SceneObject* playerObj = nullptr;
    PlayerModel* playerModel = nullptr;
    platform::FadeGroup* loadingObj = nullptr;
    PPProgressBar* loadingProgress = nullptr;

    std::string GetSlideName() override { return ""; }
    // The footballer shown: the built-in look in the own club's kit.
    static std::shared_ptr<Player> ShownPlayer();

protected:
    void OnEnable() override;

private:
    void ShowModel();
    void LoadingStep();
};

} // namespace Quorvela
