#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"
#include "platform/scene3d/Material.h"

namespace platform {
class ParticleSystem;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Reward_Modal;

// One reward chest of the reward modal: a 3D model drawn by the modal's chest camera, with a glow that
// its "_Progress" value drives and a tap area over its picture. The tap area starts switched off; the
// modal switches it on once the chest has tilted into place, and any tap switches every chest's off.
class OpenRewardChest : public platform::Component {
public:
    platform::Weak<Reward_Modal> rewardModal;
    platform::MaterialPtr mat;
    platform::SceneObject* lid = nullptr;
    platform::SceneObject* mainModel = nullptr;
    platform::SceneObject* glow = nullptr;
    platform::ParticleSystem* particles = nullptr;
    // The tap area in the modal's canvas; it follows the chest and goes with it.
    platform::Weak<ButtonClickBehaviour> collider;

    void EnableCollider(bool on);
    bool ColliderEnabled() const;
    // What a tap does: the modal opens this chest, and the glow dips and comes back.
    void OnTapped();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetProgress(float value);
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<OpenRewardChest>()); }
};

} // namespace Quorvela
