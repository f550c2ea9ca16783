/*
 * Small scene behaviours driven by the per-frame calls, each working on its own without shared
 * state. They start a video, feed a line's points, step an animator parameter and copy another
 * object's placement. Drawer alone prepares data in Start, the target list that its Update reads.
 */
#include "ui/devpages/SceneScripts.h"

#include "platform/audio/VideoPlayer.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Input.h"

#include <algorithm>
#include <functional>

namespace Quorvela {

void VideoController::Update() {
    bool held = platform::Input::TouchCount() > 0 || platform::Input::MouseButtonHeld();
    if (held && videoClip && !videoClip->IsPlaying())
        videoClip->Play();
}

void Drawer::Start() {
    targets.clear();
    if (!targetHolder)
        return;
    // A std::function, because the lambda has to call itself by name. An object is added before
    // its children, which puts the holder at index 0. The list is built once, so children added
    // later are not in it.
    std::function<void(platform::SceneObject*)> collect = [&](platform::SceneObject* object) {
        targets.push_back(object);
        for (auto& child : object->Children())
            collect(child.get());
    };
    collect(targetHolder);
}

void Drawer::Update() {
    auto* line = GetSceneObject().GetComponent<LinePoints>();
    if (!line)
        return;
    line->positions.clear();
    // The points are rebuilt on each update so that the line follows moving targets. A holder with
    // two descendants gives two points.
    for (std::size_t i = 1; i <= 4 && i < targets.size(); ++i)
        if (targets[i])
            line->positions.push_back(targets[i]->GetTransform().Position());
}

// At pos 8 with maxPos 8 a primary click stays at 8. Both clicks together are applied in turn: 3
// goes to 4 and back to 3, but 8 is held at 8 and then drops to 7. The parameter is written after
// a click even if the limit kept pos unchanged.
void BuildStateChanger::Step(bool primaryClick, bool secondaryClick) {
    if (primaryClick)
        pos = std::min(pos + 1, maxPos);
    if (secondaryClick)
        pos = std::max(pos - 1, 0);
    if ((primaryClick || secondaryClick) && animator)
        animator->SetInteger(PARAMETER, pos);
}

void BuildStateChanger::LateUpdate() {
    // The mouse and the first finger give the primary click; with one mouse button, a second finger
    // going down gives the secondary one.
    bool primary = false, secondary = false;
    for (const auto& pointer : platform::Input::Pointers()) {
        if (!pointer.pressed)
            continue;
        if (pointer.id == -1 || pointer.id == 0)
            primary = true;
        else if (pointer.id == 1)
            secondary = true;
    }
    Step(primary, secondary);
}

void CopyPosAndRot::Update() {
    if (!target)
        return;
    auto& own = GetTransform();
    own.SetLocalEulerAngles(target->GetTransform().LocalEulerAngles());
    own.SetPosition(target->GetTransform().Position());
}

} // namespace Quorvela
