/*
 * Builds three widget templates in code out of the TemplateBlocks helpers and registers their
 * builders with the platform's resources. Each builder makes a root, adds the widget component,
 * creates the child parts, stores pointers to them in the widget's fields and activates the root
 * last. The skill circle's parts come from one helper, used both for the stand-alone circle and
 * inside the player card. RegisterAll has to run before one of these templates is requested by
 * path.
 */
#include "ui/cards/CardTemplates.h"

#include "ui/cards/DNACard_Poolable.h"
#include "ui/cards/PlayerCard2DFront.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/cards/SkillCircle_Poolable.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/widgets/PoolablePrefabConfig.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Color;
using platform::SceneObject;
using P = TemplateBlocks;

constexpr Color kCardFace{0.13f, 0.15f, 0.2f, 1};
constexpr Color kDark{0.08f, 0.09f, 0.12f, 1};

// A skill circle under a parent, sized for a large circle (102 across). The ring, its glow and the
// flare belong to the large frame, so a small circle shows only its number.
SkillCircleLogic* SkillCircleParts(SceneObject* object) {
    auto* logic = object->AddComponent<SkillCircleLogic>();
    auto* large = &P::Child(object, "LargeFrame", {102, 102})->GetSceneObject();
    logic->largeFrame = large;
    // The glow is 14 wider than the disc, which leaves a red rim of 7 on each side when both are
    // centred.
    logic->glowImage = P::Picture(large, "GlowImage", {116, 116}, P::Disc(116), {1, 0, 0, 0.35f});
    P::Picture(large, "Disc", {102, 102}, P::Disc(102), kDark);
    logic->speedometerImage =
        P::Picture(large, "SpeedometerImage", {102, 102}, ShapeSprites::Circle(102, false));
    // The fill method only has meaning for a filled image. The two settings together let the ring
    // be drawn as a partial arc, for example a quarter turn at a fill of 0.25.
    logic->speedometerImage->SetType(platform::ImageType::Filled);
    logic->speedometerImage->SetFillMethod(platform::FillMethod::Radial360);
    logic->flareGlow = &P::Picture(large, "FlareGlow", {60, 60}, P::Disc(60), {1, 1, 0.8f, 0.8f}, {34, 34})
                            ->GetSceneObject();
    logic->flareGlow->GetTransform().SetLocalScale(
        {SkillCircleLogic::FLARE_DEFAULT_SIZE, SkillCircleLogic::FLARE_DEFAULT_SIZE, 1});
    logic->flareGlow->SetActive(false);
    // The small frame is a sibling of the large one, not a child, so either can be hidden without
    // the other; the label is a sibling too and does not vanish with a frame.
    logic->smallFrame = &P::Picture(object, "SmallFrame", {72, 72}, P::Disc(72), kDark)->GetSceneObject();
    logic->textLabel = P::Caption(object, "TextLabel", {90, 60}, 40);
    logic->textLabel->SetBold(true);
    return logic;
}

} // namespace

SceneObject* CardTemplates::BuildSkillCircle(SceneObject* parent) {
    auto* rect = P::Root(parent, SKILL_CIRCLE, {102, 102});
    auto* object = &rect->GetSceneObject();
    auto* logic = SkillCircleParts(object);
    auto* widget = object->AddComponent<SkillCircle_Poolable>();
    widget->mainRectTransform = rect;
    widget->skillCircleLogic = logic;
    // Activation comes last, when the fields are filled, so that code run on activation finds a
    // complete widget.
    object->SetActive(true);
    return object;
}

// Works on two levels: the root holds the pooled widget and the touch input, while the child
// PlayerCard2DFront holds the visible parts. The widget reaches them through playerCard2DFront,
// set near the end.
SceneObject* CardTemplates::BuildPlayerCard2D(SceneObject* parent) {
    auto* rect = P::Root(parent, PLAYER_CARD_2D, {260, 360});
    auto* object = &rect->GetSceneObject();
    auto* widget = object->AddComponent<PlayerCard2D_Poolable>();
    widget->mainRectTransform = rect;
    widget->buttonClickBehaviour = P::Input(object);
    widget->playerCardConfig = PlayerCardConfig::Default();
    auto* faceRect = P::Child(object, "PlayerCard2DFront", {260, 360});
    auto* face = &faceRect->GetSceneObject();
    P::Picture(face, "CardFace", {260, 360}, ShapeSprites::RoundedRect(260, 360, 24), kCardFace);
    auto* front = face->AddComponent<PlayerCard2DFront>();
    auto* pictureRect = P::Child(face, "ImagePlayer", {220, 220}, {0, 40});
    front->playerPicture = pictureRect->GetSceneObject().AddComponent<platform::RawImage>();
    // The picture is taken out of touch detection so that it does not catch presses meant for the
    // card's own input.
    front->playerPicture->SetRaycastTarget(false);
    front->photoShootRequester = pictureRect->GetSceneObject().AddComponent<PhotoShootRequester>();
    front->photoShootRequester->rawImage = front->playerPicture;
    front->imageFlare =
        P::Picture(face, "ImageFlare", {240, 60}, ShapeSprites::Plain(), {1, 1, 1, 0.08f}, {0, 150});
    front->labelName = P::Caption(face, "LabelName", {240, 40}, 30, {0, -110});
    front->labelCharge = P::Caption(face, "LabelCharge", {100, 30}, 22, {70, 150});
    // The circle gets its own holder, because SkillCircleParts adds SkillCircleLogic and the
    // frames to the very object it is given.
    auto* circle = &P::Child(face, "SkillCircleCenter", {102, 102}, {0, -40})->GetSceneObject();
    front->skillCircleLogic = SkillCircleParts(circle);
    front->labelSkillCircleCenter = P::Caption(face, "LabelSkillCircleCenter", {160, 30}, 20, {0, -150});
    front->imageRarity = P::Picture(face, "ImageRarity", {48, 48}, nullptr, {1, 1, 1, 1}, {-95, 150});
    front->lockedPlayerGraphics = &P::Picture(face, "LockedPlayerGraphics", {260, 360},
                                              ShapeSprites::RoundedRect(260, 360, 24), {0, 0, 0, 0.7f})
                                       ->GetSceneObject();
    front->lockedPlayerGraphics->SetActive(false);
    front->notificationDNAUpgrade =
        P::Picture(face, "NotificationDNAUpgrade", {44, 44}, P::Disc(44), {0.1f, 0.8f, 0.3f, 1}, {100, 150});
    front->notificationDNAUpgrade->GetSceneObject().SetActive(false);
    front->notificationItemUpgradeBG =
        &P::Picture(face, "NotificationItemUpgradeBG", {44, 44}, P::Disc(44), {1, 0.45f, 0, 1}, {100, 100})
             ->GetSceneObject();
    front->notificationItemUpgradeBG->SetActive(false);
    auto* holder = &P::Child(face, "NotificationArrowsAndGlowObj", {260, 360})->GetSceneObject();
    front->notificationArrowsAndGlowObj = holder;
    front->orangGlowObj = &P::Picture(holder, "OrangGlowObj", {260, 360},
                                      ShapeSprites::RoundedRect(260, 360, 24), {1, 0.45f, 0, 0.25f})
                               ->GetSceneObject();
    front->orangGlowObj->SetActive(false);
    // Arrows land at x -60, 0 and 60. Each pass pushes one arrow and its FadeGroup, so an index
    // means the same arrow in notificationArrows and notifCanvasGroups.
    for (int i = 0; i < 3; ++i) {
        auto* arrow = P::Picture(holder, "Arrow" + std::to_string(i), {30, 30}, ShapeSprites::Box(30, true),
                                 {0.2f, 1, 0.4f, 1}, {-60.0f + 60.0f * i, PlayerCard2DFront::ARROW_START_Y});
        front->notificationArrows.push_back(&arrow->GetSceneObject());
        auto* group = arrow->GetSceneObject().AddComponent<platform::FadeGroup>();
        // Two switches keep an arrow out of sight, its own alpha of zero and the inactive holder,
        // so showing it takes a change to both.
        group->SetAlpha(0);
        front->notifCanvasGroups.push_back(group);
    }
    holder->SetActive(false);
    widget->playerCard2DFront = front;
    object->SetActive(true);
    return object;
}

SceneObject* CardTemplates::BuildDNACard(SceneObject* parent) {
    auto* rect = P::Root(parent, DNA_CARD, {400, 520});
    auto* object = &rect->GetSceneObject();
    auto* widget = object->AddComponent<DNACard_Poolable>();
    widget->mainRectTransform = rect;
    widget->canvasGroup = object->AddComponent<platform::FadeGroup>();
    widget->buttonClickBehaviour = P::Input(object);
    auto* graphics = &P::Child(object, "ButtonGraphics", {400, 520})->GetSceneObject();
    widget->buttonGraphics = graphics;
    P::Picture(graphics, "Face", {400, 520}, ShapeSprites::RoundedRect(400, 520, 28), kCardFace);
    // A reference, so the sprites and materials below are written into the widget's own config,
    // from which Setup later picks by rarity.
    auto& config = widget->config;
    // One header shape is tinted seven times, so the rarities differ in colour but not in outline.
    auto header = ShapeSprites::RoundedRect(400, 80, 28);
    config.headerCommon = P::Tinted(header, Color::FromBytes(0x9E, 0x9E, 0x9E));
    config.headerUncommon = P::Tinted(header, Color::FromBytes(0x4C, 0xAF, 0x50));
    config.headerRare = P::Tinted(header, Color::FromBytes(0x21, 0x96, 0xF3));
    config.headerSuperRare = P::Tinted(header, Color::FromBytes(0x00, 0xBC, 0xD4));
    config.headerEpic = P::Tinted(header, Color::FromBytes(0x9C, 0x27, 0xB0));
    config.headerLegendary = P::Tinted(header, Color::FromBytes(0xFF, 0x98, 0x00));
    config.headerMythical = P::Tinted(header, Color::FromBytes(0xF4, 0x43, 0x36));
    // All seven rarities share the default material here, so rarity shows in the header colour and
    // not in the caption.
    for (auto* material : {&config.fontMaterialCommon, &config.fontMaterialUncommon, &config.fontMaterialRare,
                           &config.fontMaterialSuperRare, &config.fontMaterialEpic,
                           &config.fontMaterialLegendary, &config.fontMaterialMythical})
        *material = FontMaterial::Default();
    config.brutalityIcon = P::Tinted(ShapeSprites::Box(40, true), {0.9f, 0.2f, 0.2f, 1});
    config.protectionIcon = P::Tinted(P::Disc(40), {0.2f, 0.5f, 1, 1});
    // White as the image colour leaves the tint of the header sprite unchanged. The common header
    // is only a start value; Setup replaces it.
    widget->imageRarityHeader =
        P::Picture(graphics, "ImageRarityHeader", {400, 80}, config.headerCommon, {1, 1, 1, 1}, {0, 220});
    widget->labelName = P::Caption(graphics, "LabelName", {360, 56}, 34, {0, 220});
    auto* faceRect = P::Child(graphics, "PlayerProfilePic", {170, 170}, {-90, 100});
    auto* face = faceRect->GetSceneObject().AddComponent<platform::RawImage>();
    face->SetRaycastTarget(false);
    widget->playerProfilePic = faceRect->GetSceneObject().AddComponent<PhotoShootRequester>();
    widget->playerProfilePic->rawImage = face;
    widget->playerProfilePic->photoType = PlayerModelViewModes::FACE_DNA;
    // The sprite is left empty, since SetMentality chooses between the two icons above when it
    // shows the image.
    widget->imageAlignment =
        P::Picture(graphics, "ImageAlignment", {40, 40}, nullptr, {1, 1, 1, 1}, {100, 130});
    widget->labelAlignment = P::Caption(graphics, "LabelAlignment", {80, 40}, 30, {150, 130});
    widget->labelOwned = P::Caption(graphics, "LabelOwned", {120, 40}, 30, {120, 60});
    // These point to the widget's fields, so the loop can fill labelStat1 to labelStat3 and
    // progress1 to progress3 by index.
    platform::Text** stats[] = {&widget->labelStat1, &widget->labelStat2, &widget->labelStat3};
    ProgressSquares** bars[] = {&widget->progress1, &widget->progress2, &widget->progress3};
    for (int i = 0; i < 3; ++i) {
        // Rows are 70 apart, at y -30, -100 and -170. In the first, the label sits at -8 and the
        // bar at -42.
        float y = -30.0f - 70.0f * i;
        *stats[i] = P::Caption(graphics, "LabelStat" + std::to_string(i + 1), {360, 28}, 22, {0, y + 22},
                               platform::TextAlignment::Left);
        // Five squares of 66 by 48 scaled to the card's width.
        auto* squares = P::Squares(graphics, "Progress" + std::to_string(i + 1), {330, 48}, {0, y - 12});
        // Only the height shrinks, from 48 to 28.8, so a label 28 high and its bar take 56.8 of
        // the 70 in a row.
        squares->GetSceneObject().GetTransform().SetLocalScale({1, 0.6f, 1});
        *bars[i] = squares;
    }
    widget->imageIncognito = P::Picture(graphics, "ImageIncognito", {400, 520},
                                        ShapeSprites::RoundedRect(400, 520, 28), {0.3f, 0.3f, 0.3f, 0.6f});
    widget->imageIncognito->GetSceneObject().SetActive(false);
    widget->foundIcon =
        &P::Picture(graphics, "FoundIcon", {50, 50}, P::Disc(50), {1, 0.85f, 0, 1}, {170, 240})
             ->GetSceneObject();
    widget->foundIcon->SetActive(false);
    object->SetActive(true);
    return object;
}

void CardTemplates::RegisterAll() {
    // Stores the builder, not a built object. ResourcePath turns the bare name into the key, so
    // the names must match those used when a template is asked for.
    auto add = [](const char* name, platform::Resources::Factory build) {
        platform::Resources::Register(PoolablePrefabConfig::ResourcePath(name), std::move(build));
    };
    add(SKILL_CIRCLE, BuildSkillCircle);
    add(PLAYER_CARD_2D, BuildPlayerCard2D);
    add(DNA_CARD, BuildDNACard);
}

} // namespace Quorvela
