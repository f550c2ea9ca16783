/*
 * Builds small scene-object groups in code and returns pointers to the components that callers
 * fill later. The pictures made through Mark ignore pointer input, so a caller that wants taps
 * lays its own button over them. Badge and avatar start hidden; ShowPersonality reveals the badge
 * once a player's data is known, while the avatar is left for its user to activate.
 */
#include "tactics/TacticsTemplateParts.h"

#include "model/Player.h"
#include "tactics/pitch/CirclePlayer.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::SceneObject;
using platform::Vec2;

platform::Image* TacticsTemplateParts::Mark(SceneObject* parent, const std::string& name, Vec2 size,
                                            platform::SpritePtr sprite, platform::Color color,
                                            Vec2 position) {
    auto* image = TemplateBlocks::Picture(parent, name, size, std::move(sprite), color, position);
    // Decoration must not catch taps or drags meant for the control it is drawn on.
    image->SetRaycastTarget(false);
    return image;
}

PlayerProfileFrame* TacticsTemplateParts::Portrait(SceneObject* parent, const std::string& name, float size,
                                                   Vec2 position) {
    auto* rect = TemplateBlocks::Child(parent, name, {size, size}, position);
    auto* object = &rect->GetSceneObject();
    auto* frame = object->AddComponent<PlayerProfileFrame>();
    // The disc takes a whole number, so a fractional size is cut off here, while the rects keep
    // the exact value.
    const auto disc = TemplateBlocks::Disc(static_cast<int>(size));
    frame->normalBackground = disc;
    frame->noEnergy = TemplateBlocks::Tinted(disc, {0.45f, 0.45f, 0.45f, 1});
    frame->cryoCharging = TemplateBlocks::Tinted(disc, {0.4f, 0.85f, 1, 1});
    frame->frameImage = Mark(object, "frameImage", {size, size}, disc, {0.35f, 0.4f, 0.55f, 1}, {0, 0});
    // The face is smaller than the frame so that a rim stays visible: at size 160 it is 140.8
    // wide, leaving 9.6 on each side.
    auto* faceRect = TemplateBlocks::Child(object, "face", {size * 0.88f, size * 0.88f});
    auto* face = faceRect->GetSceneObject().AddComponent<platform::RawImage>();
    face->SetRaycastTarget(false);
    // The face starts switched off because it has no photo yet; the requester below is given this
    // image to work on.
    face->SetEnabled(false);
    frame->requester = faceRect->GetSceneObject().AddComponent<PhotoShootRequester>();
    frame->requester->rawImage = face;
    // Placed towards the lower right edge: at size 160 the icon is 48 wide and centred at (60.8,
    // -60.8). It has no sprite until a player is shown.
    frame->imageRarity = Mark(object, "imageRarity", {size * 0.3f, size * 0.3f}, nullptr, {1, 1, 1, 1},
                              {size * 0.38f, -size * 0.38f});
    return frame;
}

void TacticsTemplateParts::ShowPersonality(const Player& player, SceneObject* holder, platform::Text* label,
                                           platform::Image* icon, const platform::SpritePtr& brutality,
                                           const platform::SpritePtr& protection) {
    // Returns without hiding anything, so a caller that reuses a badge must hide its holder first,
    // or the previous player's badge stays. Tactics_Sidebar::Fill does this.
    if (!player.Personality || player.Personality->type == Player::PersonalityType::NONE)
        return;
    if (label)
        label->SetText(std::to_string(player.Personality->value));
    // Types other than BRUTAL get the protection sprite; NONE has already returned above.
    if (icon)
        icon->SetSprite(player.Personality->type == Player::PersonalityType::BRUTAL ? brutality : protection);
    if (holder)
        holder->SetActive(true);
}

platform::SpritePtr TacticsTemplateParts::BrutalitySprite() {
    return TemplateBlocks::Tinted(ShapeSprites::Box(40, true), {0.85f, 0.2f, 0.15f, 1});
}

platform::SpritePtr TacticsTemplateParts::ProtectionSprite() {
    return TemplateBlocks::Tinted(ShapeSprites::Circle(40, true), {0.2f, 0.55f, 0.95f, 1});
}

TacticsTemplateParts::Personality TacticsTemplateParts::PersonalityBadge(SceneObject* parent, Vec2 position,
                                                                         float size) {
    Personality badge;
    // The holder is twice as wide as it is high, so icon and label fill one half each: at size 40
    // it is 80 by 40, with the icon centred at -20 and the label at 20.
    badge.holder =
        &TemplateBlocks::Child(parent, "mentalityHolder", {size * 2, size}, position)->GetSceneObject();
    badge.icon = Mark(badge.holder, "mentalityIcon", {size, size}, nullptr, {1, 1, 1, 1}, {-size / 2, 0});
    badge.label =
        TemplateBlocks::Caption(badge.holder, "mentalityLabel", {size, size}, size * 0.7f, {size / 2, 0});
    badge.holder->SetActive(false);
    return badge;
}

CirclePlayer* TacticsTemplateParts::FlyingAvatar(platform::SceneObject* parent) {
    auto* rect = TemplateBlocks::Child(parent, "flyingMan", {130, 130});
    auto* object = &rect->GetSceneObject();
    Mark(object, "ring", {130, 130}, TemplateBlocks::Disc(130),
         UIColorPresets::GetColorF(ColorPresets::WHITE), {0, 0});
    // A 116 face inside the 130 ring leaves a 7 wide white edge all round.
    auto* faceRect = TemplateBlocks::Child(object, "face", {116, 116});
    auto* face = faceRect->GetSceneObject().AddComponent<platform::RawImage>();
    face->SetRaycastTarget(false);
    face->SetEnabled(false);
    auto* avatar = object->AddComponent<CirclePlayer>();
    avatar->playerFacePicture = faceRect->GetSceneObject().AddComponent<PhotoShootRequester>();
    avatar->playerFacePicture->rawImage = face;
    avatar->playerFacePicture->photoType = PlayerModelViewModes::FACE;
    // Has the same size as the face, so when switched on it darkens the photo and leaves the ring
    // bright.
    avatar->blackCircle =
        Mark(object, "blackCircle", {116, 116}, TemplateBlocks::Disc(116), {0, 0, 0, 0.4f}, {0, 0});
    avatar->blackCircle->GetSceneObject().SetActive(false);
    // Hidden only after the parts are attached; blackCircle has its own switch, so activating the
    // avatar does not bring the shade with it.
    object->SetActive(false);
    return avatar;
}

} // namespace Quorvela
