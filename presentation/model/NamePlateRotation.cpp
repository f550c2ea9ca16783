/*
 * Holds two small components for player figures: a name plate that is turned and placed anew each
 * frame once Setup has given it a name, and a lookup that turns animation event names into
 * animator triggers.
 */
#include "presentation/model/NamePlateRotation.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/text/RichText.h"
#include "platform/ui/Text.h"

#include <map>

namespace Quorvela {

void NamePlateRotation::Setup(platform::SceneObject* lookAtTarget, std::optional<std::string> name) {
    if (name) {
        GetSceneObject().SetActive(true);
        lookAtTransform = lookAtTarget;
        if (nameLabel)
            nameLabel->SetText(platform::RichText::Escape(*name));
        doRender = true;
    } else {
        GetSceneObject().SetActive(false);
        if (nameLabel)
            nameLabel->SetText("");
        doRender = false;
    }
}

void NamePlateRotation::LateUpdate() {
    if (!doRender)
        return;
    platform::Transform3D plate(GetSceneObject());
    if (lookAtTransform)
        plate.LookAt(platform::Transform3D(*lookAtTransform).Position());
    // Only x and z come from the player, so the plate does not bob with a jump: a player at (3,
    // 1.2, -4) puts it at (3, 0.5, -4).
    if (followThisObjPosition) {
        auto at = platform::Transform3D(*followThisObjPosition).Position();
        plate.SetPosition({at.x, 0.5f, at.z});
    }
}

void FacialAnim::Start() {
    facialAnim = GetSceneObject().GetComponent<platform::Animator>();
}

bool FacialAnim::Trigger(const std::string& operation) {
    // Names are matched exactly, so a key such as "facialSurpise" must keep the spelling that the
    // events send.
    static const std::map<std::string, const char*, std::less<>> kTriggers = {
        {"facialEyeBlink", "eyeBlink"}, {"facialFocus", "Focus"},       {"facialLaugh", "Laugh"},
        {"facialRage", "Rage"},         {"facialSad", "Sad"},           {"facialSurpise", "Surpise"},
        {"facialAround01", "around01"}, {"facialAround02", "around02"}, {"facialAround03", "around03"},
        {"facialAround04", "around04"}, {"facialAround05", "around05"}, {"facialOu", "Ou"}};
    auto it = kTriggers.find(operation);
    if (it == kTriggers.end())
        return false;
    // A known name returns true even without an animator; the result tells only whether the name
    // was recognised.
    if (facialAnim)
        facialAnim->SetTrigger(it->second);
    return true;
}

} // namespace Quorvela
