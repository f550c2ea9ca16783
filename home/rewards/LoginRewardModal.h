#pragma once
#include "model/Gift.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Math.h"
#include "platform/tween/Tweens.h"

#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class ButtonClickBehaviour;

// What the manager hub needs of the three login-reward modals (LOGIN_REWARD_DAY_1, LOGIN_REWARD_2_TO_4,
// LOGIN_REWARD_5_TO_11): the gift to show, handed over just before the modal shows. The modals share
// their close control, their recorded animations and the hide block they hold while they show.
class LoginRewardModal : public Modal {
public:
    ButtonClickBehaviour* closeModalBtn = nullptr;
    // Running animations, stopped when the modal goes.
    std::vector<platform::TweenId> tweenIDs;

    virtual void SetData(const Gift& gift) = 0;

    // The modal's own close control, drawn at a position of the layout's frame.
    static ButtonClickBehaviour* AddCloseControl(platform::SceneObject* modal, platform::Vec2 position);

protected:
    // Binds the animation to this modal and records it.
    platform::TweenHandle Record(platform::TweenHandle tween);
    // However the modal goes: the host can close modals again and nothing animates a destroyed modal.
    void OnDisable() override;
    void ReleaseAndHide();
};

} // namespace Quorvela
