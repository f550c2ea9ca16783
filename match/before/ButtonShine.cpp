/*
 * Restarts a sweep from left to right, with a short flash of alpha, when the league id differs
 * from the stored one; a repeated id does nothing.
 */
#include "match/before/ButtonShine.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

void ButtonShine::KickOffShine(int leagueID) {
    if (leagueID == currentID)
        return;
    currentID = leagueID;
    using platform::Tweens;
    auto* self = &GetSceneObject();
    if (shineObj)
        shineObj->SetAlpha(0);
    // The fades below take this object as their target, so that a later call cancels them here
    // along with the move.
    Tweens::CancelAll(self);
    self->GetTransform().SetLocalPosition({-194.4f, 1.3f, 0});
    Tweens::MoveLocalX(self, 198.2f, 0.3f);
    if (!shineObj)
        return;
    auto* fade = shineObj;
    Tweens::To([fade] { return fade->Alpha(); }, [fade](float a) { fade->SetAlpha(a); }, 0.6f, 0.1f)
        .SetTarget(self);
    Tweens::To([fade] { return fade->Alpha(); }, [fade](float a) { fade->SetAlpha(a); }, 0, 0.2f)
        .SetDelay(0.1f)
        .SetTarget(self);
}

} // namespace Quorvela
