/*
 * Places and scales the stamp, writes its translated label and plays a punch scale on it. The
 * tween's id is kept so that a repeated Setup or a disable can cancel it.
 */
#include "ui/effects/EffectBoughtStamp.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void EffectBoughtStamp::Setup(platform::Vec2 position, float scale) {
    auto& transform = GetTransform();
    transform.SetLocalPosition({position.x, position.y, 0});
    transform.SetLocalScale({scale, scale, 1});
    if (labelBought)
        labelBought->SetText(platform::Localization::Instance().TranslateOrEmpty("Players/Stamps/Bought") +
                             "!");
    // Ends an earlier punch first, so two tweens never work on the same scale.
    platform::Tweens::Cancel(tweenID);
    tweenID =
        platform::Tweens::Scale(&GetSceneObject(), {1.3f, 1.3f, 1}, 0.5f).SetEase(platform::Ease::Punch).Id();
}

void EffectBoughtStamp::OnDisable() {
    platform::Tweens::Cancel(tweenID);
}

} // namespace Quorvela
