/*
 * Greys a widget out or restores it, setting the flag at once while the group's alpha tweens from
 * its current value; without a group only the flag changes.
 */
#include "shop/modal/Shop_ModalProduct.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

void Shop_ModalProduct::Disable() {
    isDisabled_ = true;
    FadeTo(DISABLED_ALPHA);
}

void Shop_ModalProduct::Enable() {
    isDisabled_ = false;
    FadeTo(1);
}

void Shop_ModalProduct::FadeTo(float alpha) {
    if (!group)
        return;
    auto* fading = group;
    platform::Tweens::Value(fading->Alpha(), alpha, FADE_SECONDS, [fading](float a) {
        fading->SetAlpha(a);
    }).SetOwner(platform::Weak<void>(WeakThis<Shop_ModalProduct>()));
}

} // namespace Quorvela
