#pragma once
#include "home/rewards/LoginGiftReply.h"

#include "model/Gift.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/tween/Tweens.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Camera;
class Component;
class RawImage;
class SceneObject;
} // namespace platform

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

    // The 3D canister view of the modals that give a canister (days 2 to 4, days 5 to 11); the picture
    // exists only while the modal shows.
    platform::Camera* canisterCam = nullptr;
    platform::RawImage* canisterImage = nullptr;
    platform::SceneObject* canisterHolder = nullptr;
    platform::RenderTexturePtr canisterRenderTexture;

    virtual void SetData(const Gift& gift) = 0;

    // The modal's own close control, drawn at a position of the layout's frame.
    static ButtonClickBehaviour* AddCloseControl(platform::SceneObject* modal, platform::Vec2 position);
    // The canister's picture under parent, and its studio far below the modal, seen by canisterCam.
    static void AddCanisterView(LoginRewardModal* modal, platform::SceneObject* parent, platform::Vec2 size,
                                platform::Vec2 position);

protected:
    // Null-safe, for the parts a layout may leave out.
    static void SetScale(platform::SceneObject* object, platform::Vec3 scale);
    static void SetScale(platform::SceneObject* object, float scale);
    static platform::SceneObject* ObjectOf(platform::Component* component);
    // The canister of the tier in the view, idling, drawn into a picture made now.
    void ShowCanister(int tier);

    // Binds the animation to this modal and records it.
    platform::TweenHandle Record(platform::TweenHandle tween);
    // Sends the claim of the gift type ("tutorial/claim-gift"); its reply goes to OnClaimed while the
    // modal lives. One claim per tap: a press while a claim is under way sends nothing; after a failure
    // (the client's error popup) or a refusal the claim can be pressed again.
    void PostClaim(const std::string& type);
    virtual void OnClaimed(const platform::Json& reply) = 0;
    // For the modals that close on a refusal: the granted claim, with the hide block released and the
    // hub asked to show the next gift; nothing when refused, and then the modal closes.
    std::optional<LoginGiftReply> GrantedOrClose(const platform::Json& reply);
    // However the modal goes: the host can close modals again and nothing animates a destroyed modal.
    void OnDisable() override;
    void ReleaseAndHide();
    // A gift that can be claimed leaves the modal only through its claim, so its close control, which
    // would then do nothing, is not shown.
    void HideCloseWhileClaimable(bool claimable);

private:
    bool claimUnderWay_ = false;
};

} // namespace Quorvela
