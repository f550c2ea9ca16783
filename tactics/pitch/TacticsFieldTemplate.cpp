/*
 * Builds the tactics pitch in code: grass and overlays, the rows with their position slots, the
 * bench, the strength badge, the tutorial objects and the two buttons. Build adds the TacticsField
 * component first, and the helpers then hang their parts on the same root and store pointers to
 * them in it. BuildPitch and BuildBench must run before the line renderer gets its list of boxes,
 * because that list copies the pointers they set. Register puts Build behind a resource path,
 * while the mentality slider is built separately and linked to a field by its caller.
 */
#include "tactics/pitch/TacticsFieldTemplate.h"

#include "tactics/PlayerPositionChart.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/pitch/BrutalityZoneOverlay.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/LineRendererProt.h"
#include "tactics/pitch/PitchRows.h"
#include "tactics/pitch/SliderEvents.h"
#include "tactics/pitch/SliderTooltip.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/visuals/MaterialProperties.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {
using platform::RectTransform;
using platform::SceneObject;
using platform::Vec2;
using FieldPositions = MatchPlayer::FieldPositions;

// The overlays take their size from here, and the halfway line and the bench their width, so they
// follow a change; positions given as plain numbers do not.
constexpr Vec2 kPitchSize{600, 660};
constexpr float kPitchOffsetY = 80;
constexpr platform::Color kGrass{0.13f, 0.45f, 0.2f, 1};
constexpr platform::Color kLines{1, 1, 1, 0.35f};
constexpr platform::Color kBenchColour{0.1f, 0.14f, 0.2f, 1};

void BuildPitch(TacticsField& field, SceneObject* root) {
    auto* inner = TemplateBlocks::Child(root, "Inner", kPitchSize, {0, kPitchOffsetY});
    auto* pitch = &inner->GetSceneObject();
    pitch->AddComponent<platform::Image>()->SetColor(kGrass);
    field.fieldInner = pitch->AddComponent<platform::FadeGroup>();
    // The markings and the overlay picture are left out of raycasts, so they take no touches from
    // other parts of the pitch.
    TemplateBlocks::Picture(pitch, "HalfwayLine", {kPitchSize.x, 4}, ShapeSprites::Plain(), kLines, {0, 0})
        ->SetRaycastTarget(false);
    TemplateBlocks::Picture(pitch, "CentreCircle", {160, 160}, ShapeSprites::Circle(160, false), kLines,
                            {0, 0})
        ->SetRaycastTarget(false);

    // The overlays lie on the grass, under the tokens.
    field.brutFieldOBJ = &TemplateBlocks::Child(pitch, "BrutField", kPitchSize)->GetSceneObject();
    auto* overlayPicture = field.brutFieldOBJ->AddComponent<platform::Image>();
    overlayPicture->SetColor({1, 1, 1, 0});
    overlayPicture->SetRaycastTarget(false);
    field.brutMat = field.brutFieldOBJ->AddComponent<MaterialProperties>();
    field.brutMat->materialName = "BrutalityZones";
    field.brutFieldOBJ->AddComponent<BrutalityZoneOverlay>();
    // The lines' parent stands where the pitch's own object is, so the lines' ends, measured in the
    // pitch's space, are drawn where they were measured.
    auto* lines = field.GetSceneObject().AddComponent<LineRendererProt>();
    // Inner is shifted by 80 from the root and this child by -80 from Inner, so the two shifts
    // cancel: 80 - 80 = 0.
    lines->fieldObj =
        &TemplateBlocks::Child(pitch, "ProtLines", kPitchSize, {0, -kPitchOffsetY})->GetSceneObject();
    lines->renderFull = LineRendererProt::FullLineTexture();
    lines->renderDashed = LineRendererProt::DashedLineTexture();

    // The holder is local, so its pointers are copied to the field, where the stance and spacing
    // methods read them later.
    const PitchRows rows = PitchRows::Build(pitch);
    field.row_Forewards = rows.row_Forewards;
    field.row_OffensiveMids = rows.row_OffensiveMids;
    field.row_OffensiveMids_Center = rows.row_OffensiveMids_Center;
    field.row_Midfielders = rows.row_Midfielders;
    field.row_Midfielders_Center = rows.row_Midfielders_Center;
    field.row_DefensiveMids = rows.row_DefensiveMids;
    field.row_DefensiveMids_Center = rows.row_DefensiveMids_Center;
    field.row_Defenders = rows.row_Defenders;
    field.row_Defenders_Center = rows.row_Defenders_Center;
    field.row_Goalkeeper = rows.row_Goalkeeper;
    using P = FieldPositions;
    // Pairs each of the 22 pitch slot members with its position. The pointer to the member lets
    // the loop below fill it from rows.Slot; a new position needs a pair here, or this loop leaves
    // its member unset.
    std::pair<FieldPositionBox**, P> slots[] = {
        {&field.FCL, P::FCL},   {&field.FC, P::FC},     {&field.FCR, P::FCR},   {&field.OML, P::OML},
        {&field.OMCL, P::OMCL}, {&field.OMCR, P::OMCR}, {&field.OMR, P::OMR},   {&field.ML, P::ML},
        {&field.MCL, P::MCL},   {&field.MC, P::MC},     {&field.MCR, P::MCR},   {&field.MR, P::MR},
        {&field.DML, P::DML},   {&field.DMCL, P::DMCL}, {&field.DMCR, P::DMCR}, {&field.DMR, P::DMR},
        {&field.DL, P::DL},     {&field.DCL, P::DCL},   {&field.DC, P::DC},     {&field.DCR, P::DCR},
        {&field.DR, P::DR},     {&field.GK, P::GK}};
    for (auto& [member, position] : slots)
        *member = rows.Slot(position);
}

void BuildBench(TacticsField& field, SceneObject* root) {
    auto* bench = TemplateBlocks::Child(root, "Bench", {kPitchSize.x, 170}, {0, -360});
    auto* object = &bench->GetSceneObject();
    object->AddComponent<platform::Image>()->SetColor(kBenchColour);
    field.fieldBench = object->AddComponent<platform::FadeGroup>();
    auto* group = PitchRows::LaysOut(bench);
    group->SetSpacing(4);
    FieldPositionBox** slots[5] = {&field.Sub1, &field.Sub2, &field.Sub3, &field.Sub4, &field.Sub5};
    // Objects are named Sub1 to Sub5 and the members filled in the same order, so i = 0 gives
    // Sub1.
    for (int i = 0; i < 5; ++i)
        *slots[i] = PitchRows::BuildSlot(object, "Sub" + std::to_string(i + 1), true);
}

// The icon in its table colour as a picture of its own, for a button whose picture changes with its mode.
platform::SpritePtr ColouredIcon(int pixels, const std::string& icon) {
    // An icon name that is not in the table gives a null sprite, and a misspelt name is not
    // reported here.
    const auto* entry = IconTable::Instance().Find(icon);
    return entry ? TemplateBlocks::Tinted(IconTable::Picture(icon, pixels), entry->colour) : nullptr;
}

// The dark icon on a white button.
constexpr platform::Color kOnWhite{0.2f, 0.23f, 0.3f, 1};

// Keeps two separate scale targets: the badge with its icon, and StrObj with the label.
// RaiseStrength squeezes StrObj to half while the badge grows to 1.2, so putting the label under
// the badge would mix both scales.
void BuildStrength(TacticsField& field, SceneObject* root) {
    auto* holder = TemplateBlocks::Child(root, "StrengthHolder", {140, 80}, {240, 450});
    auto* holderObject = &holder->GetSceneObject();
    // Made before the badge, so it lies behind it, and with alpha 0, so it stays unseen until
    // RaiseStrength fades it in.
    auto* flare =
        TemplateBlocks::Picture(holderObject, "FlareEffect", {120, 120}, nullptr, {1, 0.9f, 0.4f, 0});
    flare->SetRaycastTarget(false);
    field.button_flareEffect = &flare->GetSceneObject();
    auto* display =
        TemplateBlocks::Picture(holderObject, "Strength", {120, 60}, ShapeSprites::RoundedRect(120, 60, 30),
                                UIColorPresets::GetColorF(ColorPresets::WHITE));
    display->SetRaycastTarget(false);
    IconTable::Show(TemplateBlocks::Picture(&display->GetSceneObject(), "icon", {44, 44}, nullptr),
                    "strength", kOnWhite);
    field.strength = &display->GetSceneObject();
    auto* strObj = TemplateBlocks::Child(holderObject, "StrObj", {120, 60}, {0, 40});
    field.strObj = &strObj->GetSceneObject();
    field.strengthIntLabel = TemplateBlocks::Caption(field.strObj, "StrengthIntLabel", {120, 50}, 36);
    field.strengthIntLabel->SetText("");
    field.strengthIntLabel->SetAlpha(0);
}

void BuildTutorialParts(TacticsField& field, SceneObject* root) {
    // Each tutorial part is an inactive child of 100 by 100, so the field's pointers are set from
    // the start while nothing shows.
    auto hidden = [root](const std::string& name) {
        auto* object = &TemplateBlocks::Child(root, name, {100, 100})->GetSceneObject();
        object->SetActive(false);
        return object;
    };
    field.tutorialArrow = hidden("TutorialArrow");
    field.tutorialArrowImage = hidden("TutorialArrowImage");
    field.tutorialArrowList = hidden("TutorialArrowList");
    field.playerGlow = hidden("PlayerGlow");
    field.tutorialPlaceBrutProtObj = hidden("TutorialPlaceBrutProt");
}
} // namespace

TacticsPlayerBox* TacticsFieldTemplate::BuildToken(SceneObject* parent) {
    return TacticsPlayerBox::Build(parent);
}

TacticsField* TacticsFieldTemplate::Build(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "TacticsField", {WIDTH, HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* field = object->AddComponent<TacticsField>();
    auto* chart = object->AddComponent<PlayerPositionChart>();
    chart->charts = PlayerPositionChart::Default();
    field->playerPositionChart = chart;
    // A function takes the place of a prefab: the field keeps its address and can call it to make
    // a player's box under a given parent.
    field->playerBoxPrefabNew = &TacticsFieldTemplate::BuildToken;
    BuildPitch(*field, object);
    BuildBench(*field, object);
    BuildStrength(*field, object);
    BuildTutorialParts(*field, object);
    // BuildPitch put the LineRendererProt on this same object, so the lookup finds it. The 27
    // boxes are the 22 pitch slots and the 5 bench slots; a new slot has to be added here as well
    // as to its builder.
    field->GetSceneObject().GetComponent<LineRendererProt>()->fieldBoxes = {
        field->FCL,  field->FCR,  field->FC,   field->OML,  field->OMCL, field->OMCR, field->OMR,
        field->ML,   field->MCL,  field->MCR,  field->MC,   field->MR,   field->DML,  field->DMCL,
        field->DMCR, field->DMR,  field->DL,   field->DCL,  field->DC,   field->DCR,  field->DR,
        field->GK,   field->Sub1, field->Sub2, field->Sub3, field->Sub4, field->Sub5};
    field->button_Refresh = WidgetTemplates::BuildCustomButton(object, "Refresh", {200, 80});
    field->button_Refresh->GetTransform().SetLocalPosition({-200, 450, 0});
    IconTable::Show(TemplateBlocks::Picture(&field->button_Refresh->buttonGraphics->GetSceneObject(), "icon",
                                            {56, 56}, nullptr),
                    "tactics", kOnWhite);
    field->toggleBrutProtButton = WidgetTemplates::BuildCustomButton(object, "ToggleBrutProt", {90, 90});
    field->toggleBrutProtButton->GetTransform().SetLocalPosition({-270, -250, 0});
    // This is the button's own graphics object, so setting a sprite on it changes the button's
    // face.
    field->toggleSpriteButton = field->toggleBrutProtButton->buttonGraphics;
    // One picture per overlay mode: both overlays, protection lines only, brutality zones only, none.
    field->toggleSpriteBrutProt = ColouredIcon(90, "overlays");
    field->ToggleSpriteProt = ColouredIcon(90, "protection");
    field->ToggleSpriteBrut = ColouredIcon(90, "brutality");
    field->ToggleSpriteBrutProtOff = ColouredIcon(90, "overlays_off");
    field->toggleSpriteButton->SetSprite(field->toggleSpriteBrutProt);
    // Hidden at first; SetTopPlayers shows it when a starter has a personality.
    field->toggleBrutProtButton->GetSceneObject().SetActive(false);
    // Switched on last, when the parts and their pointers are all in place.
    object->SetActive(true);
    return field;
}

// Three objects share the work: the track carries both Slider and SliderEvents, the handle shows
// the value, and the caption holds the stance text. The field is passed in because the slider may
// hang under another parent than the pitch.
SliderEvents* TacticsFieldTemplate::BuildMentalitySlider(SceneObject* parent, TacticsField* field) {
    auto* holder = TemplateBlocks::Child(parent, "MentalitySlider", {120, 420});
    auto* holderObject = &holder->GetSceneObject();
    // The track spans the caption's rows on the tactics page: value 1 at its bottom, 7 at its top.
    auto* track =
        TemplateBlocks::Picture(holderObject, "Slider", {40, 316}, ShapeSprites::RoundedRect(40, 316, 20),
                                {0.08f, 0.1f, 0.14f, 0.9f}, {-180, 73});
    // The track is the part that catches touches; the handle is left out of raycasts, so a touch
    // on it reaches the track beneath.
    track->SetRaycastTarget(true);
    auto* trackObject = &track->GetSceneObject();
    auto* slider = trackObject->AddComponent<platform::Slider>();
    // Higher values lie higher: on the range 1 to 7, value 4 puts the handle halfway up, as (4 -
    // 1) / (7 - 1) = 0.5.
    slider->SetDirection(platform::SliderDirection::BottomToTop);
    auto* handle = TemplateBlocks::Picture(trackObject, "Handle", {56, 56}, TemplateBlocks::Disc(56),
                                           UIColorPresets::GetColorF(ColorPresets::WHITE));
    handle->SetRaycastTarget(false);
    slider->SetHandleRect(handle->GetRectTransform());

    auto* caption =
        TemplateBlocks::Picture(holderObject, "Caption", {200, 50}, ShapeSprites::RoundedRect(200, 50, 14),
                                {0.05f, 0.07f, 0.1f, 0.9f});
    caption->SetRaycastTarget(false);
    auto* captionObject = &caption->GetSceneObject();
    auto* tooltip = captionObject->AddComponent<SliderTooltip>();
    tooltip->canvasGroup = captionObject->AddComponent<platform::FadeGroup>();
    tooltip->text_Stance = TemplateBlocks::Caption(captionObject, "Text_Stance", {190, 44}, 24);
    captionObject->SetActive(false);

    auto* events = trackObject->AddComponent<SliderEvents>();
    events->slider = slider;
    events->tooltip = tooltip;
    events->tacticsField = field;
    return events;
}

void TacticsFieldTemplate::Register() {
    // The lambda gives back the scene object, not the TacticsField component, so code that loads
    // by PATH has to fetch the component from it.
    platform::Resources::Register(PATH, [](SceneObject* parent) { return &Build(parent)->GetSceneObject(); });
}

} // namespace Quorvela
