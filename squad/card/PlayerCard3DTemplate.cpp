/*
 * Builds the whole 3D player card in code and registers it under a resource path, so it can be
 * created without a stored layout. Build puts three things under one inactive root: a card scene
 * with its own camera, a model studio whose cameras see just the model layer, and a screen canvas
 * for swipes and arrows. The three faces start from the same shared parts, and the two back sides
 * then rearrange them for a card lying on its side. The builders fill the public pointers of the
 * controller and the faces, which is how the card's logic finds its parts later. The depths must
 * keep their order: the model cameras draw one step before the card camera, which shows their
 * picture on the faces.
 */
#include "squad/card/PlayerCard3DTemplate.h"

#include "club/training/TrainingFlex.h"
#include "core/localization/LocalizeHelper.h"
#include "home/assistant/PageAssistantButtonView.h"
#include "model/PlayerSkills.h"
#include "research/modals/DismantleConfirm_Modal.h"
#include "squad/card/PlayerCard3DBack.h"
#include "squad/card/PlayerCard3DController.h"
#include "squad/card/PlayerCard3DFrontCover.h"
#include "squad/card/PlayerCard3DMiddle.h"
#include "squad/card/PlayerCardSkillUpdateEffect.h"
#include "squad/items/PlayerItemStockTable.h"
#include "squad/items/PlayerItem_Modal.h"
#include "ui/badges/BadgeTemplates.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/CameraManager.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using P = TemplateBlocks;

constexpr Color kFace{0.13f, 0.15f, 0.22f, 1};
constexpr Color kFaceDark{0.08f, 0.09f, 0.13f, 1};
// The alpha belongs to the card camera's clear colour, so the screen behind the card is darkened
// and not fully covered.
constexpr Color kBackdrop{0.02f, 0.03f, 0.06f, 0.82f};

// The parts every face shares, laid out for a face of the given size.
void SharedParts(PlayerCardBase& face, SceneObject* object, Vec2 size, Vec2 picture, Vec2 pictureAt) {
    // The background is created first, so the parts that follow lie on top of it.
    P::Picture(object, "Face", size,
               ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 22), kFace);
    // The picture is a RawImage because it shows what a model camera renders, not a sprite. It
    // takes no raycasts, so presses pass through it.
    auto* pictureRect = P::Child(object, "PlayerPicture", picture, pictureAt);
    face.playerPicture = pictureRect->GetSceneObject().AddComponent<platform::RawImage>();
    face.playerPicture->SetRaycastTarget(false);
    // Positions are measured from the centre of the face with y pointing up. So -top + 70 means 70
    // above the bottom edge, and left + 34 means 34 in from the left edge, whatever size the face
    // has.
    const float top = size.y / 2, left = -size.x / 2;
    face.labelName = P::Caption(object, "LabelName", {size.x - 20, 34}, 26, {0, -top + 70});
    face.labelCharge = P::Caption(object, "LabelCharge", {90, 30}, 22, {size.x / 2 - 55, top - 28});
    // The rarity and brutality icons start without a sprite, because the picture depends on the
    // player shown and this template knows none.
    face.imageRarity =
        P::Picture(object, "ImageRarity", {44, 44}, nullptr, {1, 1, 1, 1}, {left + 34, top - 34});
    face.imageBrutalityIcon =
        P::Picture(object, "ImageBrutalityIcon", {32, 32}, nullptr, {1, 1, 1, 1}, {left + 34, top - 80});
    face.labelBrutality = P::Caption(object, "LabelBrutality", {60, 30}, 20, {left + 76, top - 80});
    face.imageBottom = P::Picture(object, "ImageBottom", {size.x - 16, 24}, ShapeSprites::Plain(),
                                  {1, 1, 1, 1}, {0, -top + 20});
    auto* circle = &P::Child(object, "SkillCircle", {72, 72}, {0, -top + 120})->GetSceneObject();
    // The logic component sits on the circle's own object, so moving that component's object moves
    // frame, ring and number together. LyingSideLeftHalf relies on this.
    auto* logic = circle->AddComponent<SkillCircleLogic>();
    auto* large = &P::Child(circle, "LargeFrame", {72, 72})->GetSceneObject();
    logic->largeFrame = large;
    // The disc comes before the speedometer ring, so the ring is drawn over the dark ground.
    P::Picture(large, "Disc", {72, 72}, P::Disc(72), kFaceDark);
    logic->speedometerImage =
        P::Picture(large, "SpeedometerImage", {72, 72}, ShapeSprites::Circle(72, false));
    // Filled with Radial360 lets the ring be drawn as a partial arc by its fill amount. With a
    // plain image type a value could not be shown as a share of the circle.
    logic->speedometerImage->SetType(platform::ImageType::Filled);
    logic->speedometerImage->SetFillMethod(platform::FillMethod::Radial360);
    // The number hangs under the circle and not under the large frame, so switching the frame off
    // leaves the number visible.
    logic->textLabel = P::Caption(circle, "TextLabel", {70, 40}, 28);
    face.skillCircleLogic = logic;
    // The side values share the circle's height. The disc ends 36 from the centre, and a 60 wide
    // label centred at 80 starts at 50, which leaves a gap of 14.
    face.labelSkillCircleLeft = P::Caption(object, "LabelSkillCircleLeft", {60, 30}, 22, {-80, -top + 120});
    face.labelSkillCircleRight = P::Caption(object, "LabelSkillCircleRight", {60, 30}, 22, {80, -top + 120});
    face.skillDescription = P::Caption(object, "SkillDescription", {200, 24}, 18, {0, -top + 165});
}

// Builds the upright front face: the shared parts at their default places, plus the parts of the
// recharge effect. The flashes and the charge number start hidden and the particle systems do not
// start by themselves, so the effect stays still until it is triggered.
PlayerCard3DFrontCover* BuildCover(SceneObject* holder) {
    auto* object =
        &P::Child(holder, "FrontCover", {PlayerCard3DTemplate::FACE_WIDTH, PlayerCard3DTemplate::FACE_HEIGHT})
             ->GetSceneObject();
    auto* cover = object->AddComponent<PlayerCard3DFrontCover>();
    SharedParts(*cover, object, {PlayerCard3DTemplate::FACE_WIDTH, PlayerCard3DTemplate::FACE_HEIGHT},
                {260, 260}, {0, 50});
    cover->labelSkillCircleCenter = P::Caption(object, "LabelSkillCircleCenter", {160, 24}, 18, {0, -155});
    // Makes one round flash and returns its fade group, which is what the cover keeps. The object
    // starts inactive, so whoever plays the flash must activate it as well as fade it.
    auto flash = [&](const char* name, Vec2 size) {
        auto* image = P::Picture(object, name, size, P::Disc(static_cast<int>(size.x)), {1, 1, 0.7f, 0.8f});
        auto* group = image->GetSceneObject().AddComponent<platform::FadeGroup>();
        image->GetSceneObject().SetActive(false);
        return group;
    };
    cover->cgRechargeEffectFlash = flash("CgRechargeEffectFlash", {40, 40});
    cover->cgRechargeEffectNumber = flash("CgRechargeEffectNumber", {60, 60});
    cover->labelRechargeEffect = P::Caption(object, "LabelRechargeEffect", {200, 40}, 30, {0, 20});
    auto particles = [&](const char* name) {
        auto* system = SceneObject::Create(name, object)->AddComponent<platform::ParticleSystem>();
        // One burst per call to play: a looping system would go on after the recharge, and one
        // that plays on awake would go off as soon as the card opens.
        system->looping = false;
        system->playOnAwake = false;
        ParticlePictures::Give(*system);
        return system;
    };
    cover->chargeGainEffectPart1 = particles("ChargeGainEffectPart1");
    cover->chargeGainEffectPart2 = particles("ChargeGainEffectPart2");
    auto* number = P::Child(object, "NumberChargeHolder", {160, 50}, {0, -30});
    number->GetSceneObject().AddComponent<platform::FadeGroup>();
    // The cover keeps the holder as well as its text, because the fade group sits on the holder
    // and hiding it hides the text too.
    cover->numberChargeHolder = &number->GetSceneObject();
    cover->numberChargeText = P::Caption(cover->numberChargeHolder, "NumberChargeText", {160, 50}, 34);
    cover->numberChargeHolder->SetActive(false);
    return cover;
}

// A wide face: the card lies on its side once turned to its back sides.
SceneObject* WideFace(SceneObject* holder, const char* name) {
    // Width and height are swapped on purpose, so positions on these faces are written for the
    // card as it is read lying down.
    return &P::Child(holder, name, {PlayerCard3DTemplate::FACE_HEIGHT, PlayerCard3DTemplate::FACE_WIDTH})
                ->GetSceneObject();
}

// Moves a shared part of a lying side, whose layout differs from the tall faces'.
void Place(platform::Component* part, Vec2 at) {
    // A null part is skipped, so a side without one of the shared parts can still use the same
    // layout. The z value is reset to 0, in the plane of the face.
    if (part)
        part->GetSceneObject().GetTransform().SetLocalPosition({at.x, at.y, 0});
}
// Changes the size of a part's rectangle and leaves its position alone. A null part, or one whose
// object has no RectTransform, is ignored.
void Resize(platform::Component* part, Vec2 size) {
    if (auto* rect = part ? part->GetSceneObject().GetComponent<platform::RectTransform>() : nullptr)
        rect->SetSizeDelta(size);
}

// The left half of a lying side holds the robot with its name above, right of the rarity badge, and
// its circle below; the charge moves into the top right corner, clear of the right half's first row.
void LyingSideLeftHalf(PlayerCardBase& side) {
    // At 130 wide around -74 the name runs from -139 to -9, so it ends before the main side's
    // first skill names, which begin at 5.
    Place(side.labelName, {-74, 120});
    Resize(side.labelName, {130, 28});
    if (side.labelName) {
        // Both the size and its upper limit are set, so automatic fitting can shrink a long name
        // but not enlarge a short one past 20. Without wrapping the name stays on one line.
        side.labelName->SetFontSize(20);
        side.labelName->SetFontSizeMax(20);
        side.labelName->SetWordWrapping(false);
    }
    // The charge fills y 107 to 133 here, while the main side's first value row, centred at 95 and
    // 18 high, ends at 104. Lowering it or raising the rows by more than 3 makes them overlap.
    Place(side.labelCharge, {172, 120});
    Resize(side.labelCharge, {48, 26});
    Place(side.skillCircleLogic, {-100, -82});
    Place(side.labelSkillCircleLeft, {-165, -82});
    Place(side.labelSkillCircleRight, {-40, -82});
    // The values beside the circle shrink because they now stand closer to it. The left one would
    // reach x -135 at its old width of 60, past the disc's edge at -136; at 50 it ends at -140.
    Resize(side.labelSkillCircleLeft, {50, 30});
    Resize(side.labelSkillCircleRight, {50, 30});
}

// The card's two-part buttons are small: their labels get most of each part and stay on one line,
// shrinking below the screen buttons' smallest size to fit.
void FitDividedLabels(CustomButtonDivided* button) {
    if (!button)
        return;
    auto fit = [](platform::Text* label, float left, float right) {
        if (!label)
            return;
        // The label is stretched to its part of the button with these side margins and 4 above and
        // below, so it follows the button's size instead of keeping its own.
        label->GetRectTransform()->Stretch(left, 4, right, 4);
        label->SetWordWrapping(false);
        label->SetFontSizeMin(10);
    };
    fit(button->buttonLabelLeft, 12, 30);
    fit(button->buttonLabelRight, 6, 6);
}

// Builds one popup of the pool. The outer fade group fades the whole popup, and the flare has a
// group of its own, so the flash can fade out while the number is still readable.
PlayerCardSkillUpdateEffect* Popup(SceneObject* holder, int index) {
    auto* object =
        &P::Child(holder, "SkillUpdateEffect" + std::to_string(index + 1), {40, 20})->GetSceneObject();
    auto* effect = object->AddComponent<PlayerCardSkillUpdateEffect>();
    effect->canvasGroup = object->AddComponent<platform::FadeGroup>();
    auto* flare = P::Picture(object, "Flare", {30, 30}, P::Disc(30), {1, 0.95f, 0.6f, 0.8f});
    effect->canvasGroupFlare = flare->GetSceneObject().AddComponent<platform::FadeGroup>();
    effect->label = P::Caption(object, "Label", {40, 20}, 12);
    object->SetActive(false);
    return effect;
}

// Builds the main side and fills the pointers declared in PlayerCard3DMiddle. It sets neither the
// controller nor the player data, so the side must be set up with both before its logic can use
// them.
PlayerCard3DMiddle* BuildMainSide(SceneObject* holder) {
    auto* object = WideFace(holder, "MainSide");
    auto* content = object;
    auto* side = object->AddComponent<PlayerCard3DMiddle>();
    SharedParts(*side, content, {PlayerCard3DTemplate::FACE_HEIGHT, PlayerCard3DTemplate::FACE_WIDTH},
                {150, 150}, {-100, 30});
    // The left half holds the robot, its name and circles; the right half the values and buttons.
    LyingSideLeftHalf(*side);
    // The description comes with the shared parts, so it is hidden here instead of being left out;
    // the pointer stays valid for the base class.
    if (side->skillDescription)
        side->skillDescription->GetSceneObject().SetActive(false);
    // Values in the order of the skill array; the first four names are the position-dependent ones
    // (tackling to technique), which stand beside values 5 to 8.
    const PlayerSkills fixed[] = {PlayerSkills::ROBUSTNESS, PlayerSkills::VISION, PlayerSkills::RESISTANCE,
                                  PlayerSkills::SPEED};
    // The names are stored out of creation order, so the vector gets its full size first. The
    // values are simply appended in order.
    side->skillNames.resize(8);
    for (int i = 0; i < 8; ++i) {
        // Two columns of four rows. For i = 5, x is 120 and y is 95 - 20 = 75, so the value stands
        // at (172, 75) and its name at (128, 75).
        const float x = i < 4 ? 30 : 120, y = 95 - 20.0f * static_cast<float>(i % 4);
        side->skillValues.push_back(
            P::Caption(content, "SkillValue" + std::to_string(i + 1), {28, 18}, 15, {x + 52, y}));
        auto* name = P::Caption(content, "SkillName" + std::to_string(i + 1), {66, 18}, 10, {x + 8, y});
        // Just the four names in the left column have a fixed text. The right column's names stay
        // empty here, because they depend on the player's position.
        if (i < 4)
            name->SetText(LocalizeHelper::Skills(fixed[i], false));
        // Swaps the halves: the name beside value 1 goes to index 4, and the name beside value 5
        // goes to index 0. Code that pairs skillNames[i] with skillValues[i] would therefore label
        // the wrong rows.
        side->skillNames[static_cast<std::size_t>(i < 4 ? i + 4 : i - 4)] = name;
    }
    side->aiProgressLabel = P::Caption(content, "AiProgressLabel", {120, 18}, 14, {100, 12});
    auto* bar = BadgeTemplates::BuildProgressBar(content);
    bar->SetName("AiProgressBar");
    if (auto* rect = bar->GetComponent<platform::RectTransform>()) {
        rect->SetSizeDelta({180, 12});
        rect->SetAnchoredPosition({100, -4});
    }
    side->aiProgressBar = bar->GetComponent<ProgressBar_Poolable>();
    side->playerID = P::Caption(content, "PlayerID", {180, 16}, 11, {100, -22});
    // The slots' holder rests at x 0 (a dismantle slides it out to the right).
    side->itemButtonHolder = &P::Child(content, "ItemButtonHolder", {400, 40}, {0, -50})->GetSceneObject();
    // This holder has the same size and place as the button holder, and each sparkle below uses
    // its button's x, so sparkle i lies exactly over slot i. Move one and the other must move too.
    side->itemEquipEffectsHolder =
        &P::Child(content, "ItemEquipEffectsHolder", {400, 40}, {0, -50})->GetSceneObject();
    for (int i = 0; i < 4; ++i) {
        const float x = 40 + 40.0f * static_cast<float>(i);
        side->buttonsPlayerItem.push_back(PlayerItemStockTable::BuildItemButton(
            side->itemButtonHolder, "ButtonPlayerItem" + std::to_string(i + 1), 34, {x, 0}));
        auto* sparkle = &P::Picture(side->itemEquipEffectsHolder, "ItemEquipEffect" + std::to_string(i + 1),
                                    {40, 40}, ShapeSprites::Circle(40, false), {1, 0.9f, 0.4f, 1}, {x, 0})
                             ->GetSceneObject();
        // Scale 0 keeps a sparkle invisible even after the holder is switched on, so the sparkles
        // can grow one at a time.
        sparkle->GetTransform().SetLocalScale({0, 0, 0});
        side->itemEquipEffects.push_back(sparkle);
    }
    side->itemEquipEffectsHolder->SetActive(false);
    side->sellButton = WidgetTemplates::BuildCustomButtonDivided(content, "SellButton", {180, 40});
    side->sellButton->GetTransform().SetLocalPosition({100, -95, 0});
    FitDividedLabels(side->sellButton);
    // The buy button takes exactly the sell button's place, and the training holder is centred
    // there as well. The side's visibility rules must therefore show no more than one of them at a
    // time.
    side->buyButton = WidgetTemplates::BuildCustomButtonDivided(content, "BuyButton", {180, 40});
    side->buyButton->GetTransform().SetLocalPosition({100, -95, 0});
    FitDividedLabels(side->buyButton);
    side->labelPreviousPrice = P::Caption(content, "LabelPreviousPrice", {80, 16}, 11, {60, -72});
    // The line is 2 high and centred on the previous price, so it crosses the number out. Both
    // have to be moved together.
    side->strikeOut =
        P::Picture(content, "StrikeOut", {40, 2}, ShapeSprites::Plain(), {1, 1, 1, 1}, {60, -72});
    side->stickerObj =
        &P::Picture(content, "StickerObj", {36, 36}, P::Disc(36), {0.9f, 0.1f, 0.3f, 1}, {180, -70})
             ->GetSceneObject();
    // The discount text is a child of the sticker, so it is missing from the list of hidden
    // objects below: hiding the sticker hides it too.
    side->labelStickerDiscount = P::Caption(side->stickerObj, "LabelStickerDiscount", {36, 16}, 10);
    for (auto* hidden :
         {&side->labelPreviousPrice->GetSceneObject(), &side->strikeOut->GetSceneObject(), side->stickerObj})
        hidden->SetActive(false);
    side->dribbleTrainigModeHolder =
        &P::Child(content, "DribbleTrainigModeHolder", {180, 44}, {100, -95})->GetSceneObject();
    side->endDribbleModeButton = P::Child(side->dribbleTrainigModeHolder, "EndDribbleModeButton", {180, 44})
                                     ->GetSceneObject()
                                     .AddComponent<PPMainButton>();
    side->dribbleTrainigModeHolder->SetActive(false);
    // This is a template path, not an object. The figure is created from it later, which works
    // because Register also registers the TrainingFlex template.
    side->flexMan = TrainingFlex::PREFAB;
    // Centred on the same point as the robot's picture, so the celebrating figure appears where
    // the robot is shown.
    side->flexManHolder = &P::Child(content, "FlexManHolder", {120, 160}, {-100, 30})->GetSceneObject();
    auto* popups = &P::Child(content, "SkillUpdateEffects", {400, 280})->GetSceneObject();
    // The popups are made once and reused: GetSkillEffect hands them out and ReleaseSkillEffect
    // takes them back. Twelve is the number the pool starts with.
    for (int i = 0; i < 12; ++i)
        side->skillUpdateEffects.push_back(Popup(popups, i));
    return side;
}

PlayerCard3DBack* BuildDnaSide(SceneObject* holder) {
    auto* object = WideFace(holder, "DNASide");
    auto* content = object;
    auto* side = object->AddComponent<PlayerCard3DBack>();
    SharedParts(*side, content, {PlayerCard3DTemplate::FACE_HEIGHT, PlayerCard3DTemplate::FACE_WIDTH},
                {120, 120}, {-100, 44});
    // As on the main side: the robot, its name and circle on the left, the strands on the right. The
    // skill's description and the id fill the gap between picture and circle.
    LyingSideLeftHalf(*side);
    // Description and id fit a narrow gap. The picture ends at y 44 - 60 = -16 and the circle
    // starts at -82 + 36 = -46; the two lines, each 14 high, fill -16 to -30 and -31 to -45.
    Place(side->skillDescription, {-100, -23});
    Resize(side->skillDescription, {160, 14});
    if (side->skillDescription) {
        side->skillDescription->SetFontSize(12);
        side->skillDescription->SetFontSizeMin(10);
        side->skillDescription->SetFontSizeMax(12);
    }
    side->dnaTitle = P::Caption(content, "DnaTitle", {140, 28}, 20, {72, 112});
    side->playerID = P::Caption(content, "PlayerID", {150, 14}, 12, {-100, -38});
    for (int i = 0; i < 12; ++i) {
        // Two columns of six strands. For i = 7, x is 135 and y is 80 - 26 = 54, so the icon is
        // centred at 101 and ends at 110, which is where the 70 wide name centred at 145 begins.
        const float x = i < 6 ? 35 : 135, y = 80 - 26.0f * static_cast<float>(i % 6);
        // Each strand's name starts just right of its rarity icon.
        side->dnaStrandsRarity.push_back(P::Picture(content, "DnaStrandRarity" + std::to_string(i + 1),
                                                    {18, 18}, nullptr, {1, 1, 1, 1}, {x - 34, y}));
        side->dnaStrands.push_back(P::Caption(content, "DnaStrand" + std::to_string(i + 1), {70, 22}, 14,
                                              {x + 10, y}, platform::TextAlignment::Left));
        side->dnaStrands.back()->SetWordWrapping(false);
    }
    side->overClockStrandObj =
        &P::Picture(content, "OverClockStrandObj", {180, 16}, ShapeSprites::Plain(), {1, 0.45f, 0, 1})
             ->GetSceneObject();
    side->labelOverclockHeader = P::Caption(content, "LabelOverclockHeader", {160, 22}, 16, {80, -45});
    // The upgrade button and the buy button further down share one place, so they are alternatives
    // and must not be shown together.
    side->buttonForUpgradeAndOverClock =
        WidgetTemplates::BuildCustomButton(content, "ButtonForUpgradeAndOverClock", {170, 50});
    side->buttonForUpgradeAndOverClock->GetTransform().SetLocalPosition({85, -100, 0});
    auto* bar =
        P::Picture(content, "UpgradeBar", {170, 26}, ShapeSprites::Plain(), {0.1f, 0.7f, 0.3f, 1}, {85, -66});
    side->upgradeBar = &bar->GetSceneObject();
    side->upgradeBarLabel = P::Caption(side->upgradeBar, "UpgradeBarLabel", {170, 26}, 14);
    side->upgradeBar->SetActive(false);
    side->buttonBuy = WidgetTemplates::BuildCustomButtonDivided(content, "ButtonBuy", {190, 54});
    side->buttonBuy->GetTransform().SetLocalPosition({85, -100, 0});
    FitDividedLabels(side->buttonBuy);
    side->labelPreviousPrice = P::Caption(content, "LabelPreviousPrice", {120, 22}, 14, {120, -66});
    side->strikeOut =
        P::Picture(content, "StrikeOut", {60, 2}, ShapeSprites::Plain(), {1, 1, 1, 1}, {120, -66});
    side->stickerObj =
        &P::Picture(content, "StickerObj", {54, 54}, P::Disc(54), {0.9f, 0.1f, 0.3f, 1}, {170, 100})
             ->GetSceneObject();
    side->labelStickerDiscount = P::Caption(side->stickerObj, "LabelStickerDiscount", {54, 24}, 14);
    for (auto* hidden :
         {&side->labelPreviousPrice->GetSceneObject(), &side->strikeOut->GetSceneObject(), side->stickerObj})
        hidden->SetActive(false);
    return side;
}

// The screen canvas over the card: swipe area, arrows with their glows, build-player and advice buttons.
void BuildOverlay(PlayerCard3DController& card, SceneObject* root, platform::Camera* camera) {
    auto* rect = platform::RectTransform::Create("CardOverlay", root);
    auto* object = &rect->GetSceneObject();
    auto* canvas = object->AddComponent<platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortOrder(PlayerCard3DTemplate::CARD_DEPTH);
    // Ties the overlay canvas to the card camera. The swipe area's place below depends on it,
    // because presses are sorted against that camera's picture.
    camera->SetCanvas(canvas);
    auto* swipeRect = P::Child(object, "CustomSwipe");
    swipeRect->Stretch();
    auto* swipeImage = swipeRect->GetSceneObject().AddComponent<platform::Image>();
    // Fully transparent, so nothing is drawn, yet the image still gives the swipe area a surface
    // that can be pressed.
    swipeImage->SetColor({0, 0, 0, 0});
    card.customSwipe = swipeRect->GetSceneObject().AddComponent<CustomSwipe>();
    // Below the camera's picture, so a press on the card's buttons reaches them through it.
    swipeRect->SetAsFirstSibling();
    // Builds one arrow and returns its input part, while the sliding rectangle and the glow come
    // back through the two reference parameters. The holder keeps the arrow's place on the screen,
    // so an animation can move the inner rectangle and return it to zero.
    auto arrow = [&](const char* name, float x, float turn, platform::RectTransform*& slide,
                     platform::Image*& glow) {
        auto* holder = P::Child(object, std::string(name) + "Holder", {120, 120}, {x, 0});
        slide = P::Child(&holder->GetSceneObject(), std::string(name) + "Rect", {120, 120});
        auto* slideObject = &slide->GetSceneObject();
        glow = P::Picture(slideObject, std::string(name) + "Glow", {40, 40}, P::Disc(40), {1, 1, 1, 0.6f});
        auto* button =
            &P::Picture(slideObject, name, {100, 100}, ShapeSprites::Circle(100, true), {1, 1, 1, 0.9f})
                 ->GetSceneObject();
        // Just the button turns, and the chevron with it as its child. The slide rectangle stays
        // unturned, so moving it by a positive x goes right for both arrows.
        button->GetTransform().SetLocalEulerAngles({0, 0, turn});
        P::Picture(button, "Chevron", {36, 54}, ShapeSprites::Box(36, true), kFaceDark);
        return P::Input(button);
    };
    card.navigationArrowNext =
        arrow("NavigationArrowNext", 440, 0, card.navigationArrowNextRect, card.nextArrowGlow);
    card.navigationArrowPrevious =
        arrow("NavigationArrowPrevious", -440, 180, card.navigationArrowPreviousRect, card.previousArrowGlow);
    card.nextArrowAlertSprite = P::Disc(40);
    auto* buildHolder = P::Child(object, "ButtonBuildPlayerHolder", {420, 120}, {0, -640});
    card.buttonBuildPlayerHolder = &buildHolder->GetSceneObject();
    card.buttonBuildPlayer =
        WidgetTemplates::BuildCustomButton(card.buttonBuildPlayerHolder, "ButtonBuildPlayer", {420, 110});
    auto* assistant = PageAssistantButtonView::Create(object);
    assistant->GetSceneObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition({420, 820});
    card.pageAssistantButton = assistant;
}

} // namespace

SceneObject* PlayerCard3DTemplate::Build(SceneObject* parent) {
    auto* root = SceneObject::Create("PlayerCard3D", parent);
    // The root is switched off before any component is added, so the faces do not get OnEnable
    // while their pointers are still null. It is returned inactive, and the caller has to activate
    // it.
    root->SetActive(false);
    auto* card = root->AddComponent<PlayerCard3DController>();
    card->rarityConfig = PlayerCardConfig::Default();
    const int cardLayer = platform::Layers::NameToLayer(CARD_LAYER);
    const int modelLayer = platform::Layers::NameToLayer(MODEL_LAYER);

    // The card in the 3D scene, far below everything else.
    auto* scene = SceneObject::Create("CardScene", root);
    scene->GetTransform().SetLocalPosition({0, -500, 0});
    auto* cameraObject = SceneObject::Create("CardCamera", scene);
    cameraObject->GetTransform().SetLocalPosition({0, 0, -15});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = 40;
    camera->cullingMask = platform::Layers::Mask(cardLayer);
    camera->backgroundColor = kBackdrop;
    camera->SetDepth(static_cast<float>(CARD_DEPTH));
    auto* world = platform::RectTransform::Create("CardWorld", scene);
    // One hundred card units make one world unit. From 15 away, a 40 degree view spans 2 * 15 *
    // tan(20), about 10.9 world units or 1092 card units, so camera distance, angle and this scale
    // have to be changed together.
    world->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    world->GetSceneObject().AddComponent<platform::WorldCanvas>();
    world->GetSceneObject().SetLayer(cardLayer);
    auto* canvasObj = platform::RectTransform::Create("CanvasObj", &world->GetSceneObject());
    card->canvasObj = &canvasObj->GetSceneObject();
    // Anchor and holder are nested with the same size, so the card can be turned or moved inside
    // the anchor without disturbing the anchor's own place.
    auto* anchor = platform::RectTransform::Create("CardHolderAnchor", card->canvasObj);
    anchor->SetSizeDelta({FACE_WIDTH, FACE_HEIGHT});
    card->cardHolderAnchor = &anchor->GetSceneObject();
    auto* holder = platform::RectTransform::Create("CardHolder", card->cardHolderAnchor);
    holder->SetSizeDelta({FACE_WIDTH, FACE_HEIGHT});
    card->cardHolder = &holder->GetSceneObject();
    card->frontCover = BuildCover(card->cardHolder);
    // The order matters: index 0 is the main side and index 1 the DNA side. A braced list is
    // evaluated from left to right, so the objects are also created in that order.
    card->backSides = {BuildMainSide(card->cardHolder), BuildDnaSide(card->cardHolder)};

    // The model studio, far above everything else, on a layer only its cameras and light see.
    auto* studio = SceneObject::Create("ModelStudio", root);
    studio->GetTransform().SetLocalPosition({0, 500, 0});
    card->playerModelHolder = SceneObject::Create("PlayerModelHolder", studio);
    card->playerModelHolder->SetLayer(modelLayer);
    auto* light = SceneObject::Create("ModelLight", studio);
    light->GetTransform().SetLocalEulerAngles({30, 160, 0});
    // The light is limited to the model layer, so it does not change the look of the card or of
    // the game's other scenes.
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(modelLayer);
    auto modelCamera = [&](const char* name, platform::Vec3 at, float fov) {
        auto* object = SceneObject::Create(name, studio);
        object->GetTransform().SetLocalPosition(at);
        // The cameras stand in front of the model at positive z, so they are turned by 180 degrees
        // to look back at it.
        object->GetTransform().SetLocalEulerAngles({0, 180, 0});
        auto* c = object->AddComponent<platform::Camera>();
        c->fieldOfView = fov;
        c->cullingMask = platform::Layers::Mask(modelLayer);
        // A clear colour with zero alpha keeps the area around the robot transparent, so the
        // face's background shows behind it.
        c->backgroundColor = {0, 0, 0, 0};
        // Before the card camera, so the card shows this frame's picture.
        c->SetDepth(static_cast<float>(CARD_DEPTH) - 1);
        // Both cameras start disabled, so neither renders until the card picks the one it needs.
        c->SetEnabled(false);
        return c;
    };
    // The two views show nearly the same height at the model: 2 * 3.4 * tan(20) is about 2.47
    // units and 2 * 3.9 * tan(18) about 2.53. Changing a distance without its angle makes the
    // robot change size between them.
    card->playerModelCameraPortrait = modelCamera("PlayerModelCameraPortrait", {0, 1.0f, 3.4f}, 40);
    card->playerModelCameraLandscape = modelCamera("PlayerModelCameraLandscape", {0, 1.0f, 3.9f}, 36);

    // Comes after the card scene because the overlay needs the finished camera to attach its
    // canvas to.
    BuildOverlay(*card, root, camera);
    return root;
}

void PlayerCard3DTemplate::Register() {
    // Hands over the builder and not a finished card, so the parent is chosen when the card is
    // requested by its path.
    platform::Resources::Register(PATH, [](SceneObject* parent) { return Build(parent); });
    // The item modal opens from the card's item slots, the dismantle confirmation from its sell button.
    PlayerItem_Modal::RegisterTemplate();
    DismantleConfirm_Modal::RegisterTemplate();
    TrainingFlex::RegisterTemplate();
}

} // namespace Quorvela
