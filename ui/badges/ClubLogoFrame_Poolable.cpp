/*
 * Puts a club's logo picture into a pooled frame: the placer obtains the widget, has it look up
 * the sprite by club id, then activates it and returns its scene object, or null when no widget
 * could be prepared.
 */
#include "ui/badges/ClubLogoFrame_Poolable.h"

#include "core/config/ClubLogoConfig.h"
#include "ui/displays/UIDefinitions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void ClubLogoFrame_Poolable::Setup(int id, bool useBackground) {
    if (background)
        background->SetEnabled(useBackground);
    if (!logo)
        return;
    auto sprite = ClubLogoConfig::Instance().GetClubLogoSprite(id);
    if (sprite)
        logo->SetSprite(sprite);
    // Set in both directions, because a reused frame may still be hidden from a club without a
    // picture.
    logo->SetEnabled(sprite != nullptr);
    if (auto* rect = logo->GetRectTransform())
        rect->SetAnchoredPosition(
            {UIDefinitions::CLUB_FRAME_LOGO_POS_X, UIDefinitions::CLUB_FRAME_LOGO_POS_Y});
}

platform::SceneObject* PPClubLogoFrame::Setup(int id, bool useBackGround) {
    auto* frame = PrepareWidget(placed_);
    if (!frame)
        return nullptr;
    frame->Setup(id, useBackGround);
    frame->Activate();
    return &frame->GetSceneObject();
}

} // namespace Quorvela
