#include "tactics/pitch/TacticsFieldTemplate.h"

#include "tactics/PlayerPositionChart.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/pitch/BrutalityZoneOverlay.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/LineRendererProt.h"
#include "tactics/pitch/SliderEvents.h"
#include "tactics/pitch/SliderTooltip.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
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

constexpr Vec2 kPitchSize{600, 660};
constexpr Vec2 kPitchSlotSize{96, 104};
constexpr Vec2 kBenchSlotSize{110, 140};
constexpr float kRowHeight = 104;
constexpr float kPitchOffsetY = 80;
constexpr platform::Color kGrass{0.13f, 0.45f, 0.2f, 1};
constexpr platform::Color kLines{1, 1, 1, 0.35f};
constexpr platform::Color kBenchColour{0.1f, 0.14f, 0.2f, 1};
constexpr platform::Color kTouchArea{1, 1, 1, 0};

// A rect anchored at its parent's bottom centre, so its offsets are those of the stance tables.
RectTransform* Row(SceneObject* parent, const std::string& name) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetOffsetMin({-280, 0});
    rect->SetOffsetMax({280, kRowHeight});
    return rect;
}

platform::HorizontalLayoutGroup* LaysOut(RectTransform* rect) {
    auto* group = rect->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
    group->SetChildAlignment(platform::TextAlignment::Center);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return group;
}

// A side sub-row holding one wide slot at the row's left (side -1) or right (side 1) end.
RectTransform* SideRow(SceneObject* row, const std::string& name, int side) {
    auto* rect = RectTransform::Create(name, row);
    const float x = side < 0 ? 0.0f : 1.0f;
    rect->SetAnchors({x, 0}, {x, 1});
    rect->SetPivot({x, 0.5f});
    rect->SetSizeDelta({kPitchSlotSize.x, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

FieldPositionBox* Slot(SceneObject* parent, const std::string& name, bool bench) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(bench ? kBenchSlotSize : kPitchSlotSize);
    auto* object = &rect->GetSceneObject();
    object->AddComponent<platform::Image>()->SetColor(kTouchArea);
    object->AddComponent<platform::Button>();
    object->SetTag(FieldPositionBox::TAG);
    auto* slot = object->AddComponent<FieldPositionBox>();
    slot->normalHighLight = ShapeSprites::Circle(128, false);
    slot->selectedHighLight = ShapeSprites::Circle(128, true);
    const Vec2 size = bench ? Vec2{130, 130} : Vec2{110, 110};
    const Vec2 at = bench ? Vec2{-2, 0} : Vec2{-2, -75};
    slot->positionHighlight = TemplateBlocks::Picture(object, "Highlight", size, slot->normalHighLight,
                                                      UIColorPresets::GetColorF(ColorPresets::ORANGE), at);
    slot->positionHighlight->SetRaycastTarget(false);
    return slot;
}

// One of the four middle rows: a wide slot on each side and the central slots between them.
struct MiddleRow {
    RectTransform* row;
    RectTransform* centre;
};
MiddleRow BuildMiddleRow(SceneObject* pitch, const std::string& name, FieldPositionBox*& left,
                         const std::string& leftName,
                         std::vector<std::pair<FieldPositionBox**, std::string>> centre,
                         FieldPositionBox*& right, const std::string& rightName) {
    auto* row = Row(pitch, name);
    auto* rowObject = &row->GetSceneObject();
    left = Slot(&SideRow(rowObject, "Left", -1)->GetSceneObject(), leftName, false);
    auto* centreRect = Row(rowObject, name + "_Center");
    LaysOut(centreRect);
    for (auto& [field, slotName] : centre)
        *field = Slot(&centreRect->GetSceneObject(), slotName, false);
    right = Slot(&SideRow(rowObject, "Right", 1)->GetSceneObject(), rightName, false);
    return {row, centreRect};
}

void BuildPitch(TacticsField& field, SceneObject* root) {
    auto* inner = TemplateBlocks::Child(root, "Inner", kPitchSize, {0, kPitchOffsetY});
    auto* pitch = &inner->GetSceneObject();
    pitch->AddComponent<platform::Image>()->SetColor(kGrass);
    field.fieldInner = pitch->AddComponent<platform::FadeGroup>();
    TemplateBlocks::Picture(pitch, "HalfwayLine", {kPitchSize.x, 4}, nullptr, kLines, {0, 0})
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
    lines->fieldObj =
        &TemplateBlocks::Child(pitch, "ProtLines", kPitchSize, {0, -kPitchOffsetY})->GetSceneObject();
    lines->renderFull = LineRendererProt::FullLineTexture();
    lines->renderDashed = LineRendererProt::DashedLineTexture();

    field.row_Forewards = Row(pitch, "row_Forewards");
    LaysOut(field.row_Forewards);
    auto* forwards = &field.row_Forewards->GetSceneObject();
    field.FCL = Slot(forwards, "FCL", false);
    field.FC = Slot(forwards, "FC", false);
    field.FCR = Slot(forwards, "FCR", false);

    auto offensive = BuildMiddleRow(pitch, "row_OffensiveMids", field.OML, "OML",
                                    {{&field.OMCL, "OMCL"}, {&field.OMCR, "OMCR"}}, field.OMR, "OMR");
    field.row_OffensiveMids = offensive.row;
    field.row_OffensiveMids_Center = offensive.centre;
    auto midfield =
        BuildMiddleRow(pitch, "row_Midfielders", field.ML, "ML",
                       {{&field.MCL, "MCL"}, {&field.MC, "MC"}, {&field.MCR, "MCR"}}, field.MR, "MR");
    field.row_Midfielders = midfield.row;
    field.row_Midfielders_Center = midfield.centre;
    auto holding = BuildMiddleRow(pitch, "row_DefensiveMids", field.DML, "DML",
                                  {{&field.DMCL, "DMCL"}, {&field.DMCR, "DMCR"}}, field.DMR, "DMR");
    field.row_DefensiveMids = holding.row;
    field.row_DefensiveMids_Center = holding.centre;
    auto defence =
        BuildMiddleRow(pitch, "row_Defenders", field.DL, "DL",
                       {{&field.DCL, "DCL"}, {&field.DC, "DC"}, {&field.DCR, "DCR"}}, field.DR, "DR");
    field.row_Defenders = defence.row;
    field.row_Defenders_Center = defence.centre;

    field.row_Goalkeeper = Row(pitch, "row_Goalkeeper");
    LaysOut(field.row_Goalkeeper);
    field.GK = Slot(&field.row_Goalkeeper->GetSceneObject(), "GK", false);
}

void BuildBench(TacticsField& field, SceneObject* root) {
    auto* bench = TemplateBlocks::Child(root, "Bench", {kPitchSize.x, 170}, {0, -360});
    auto* object = &bench->GetSceneObject();
    object->AddComponent<platform::Image>()->SetColor(kBenchColour);
    field.fieldBench = object->AddComponent<platform::FadeGroup>();
    auto* group = LaysOut(bench);
    group->SetSpacing(4);
    FieldPositionBox** slots[5] = {&field.Sub1, &field.Sub2, &field.Sub3, &field.Sub4, &field.Sub5};
    for (int i = 0; i < 5; ++i)
        *slots[i] = Slot(object, "Sub" + std::to_string(i + 1), true);
}

void BuildStrength(TacticsField& field, SceneObject* root) {
    auto* holder = TemplateBlocks::Child(root, "StrengthHolder", {140, 80}, {240, 450});
    auto* holderObject = &holder->GetSceneObject();
    auto* flare =
        TemplateBlocks::Picture(holderObject, "FlareEffect", {120, 120}, nullptr, {1, 0.9f, 0.4f, 0});
    flare->SetRaycastTarget(false);
    field.button_flareEffect = &flare->GetSceneObject();
    auto* display =
        TemplateBlocks::Picture(holderObject, "Strength", {120, 60}, ShapeSprites::RoundedRect(120, 60, 30),
                                UIColorPresets::GetColorF(ColorPresets::WHITE));
    display->SetRaycastTarget(false);
    field.strength = &display->GetSceneObject();
    auto* strObj = TemplateBlocks::Child(holderObject, "StrObj", {120, 60}, {0, 40});
    field.strObj = &strObj->GetSceneObject();
    field.strengthIntLabel = TemplateBlocks::Caption(field.strObj, "StrengthIntLabel", {120, 50}, 36);
    field.strengthIntLabel->SetText("");
    field.strengthIntLabel->SetAlpha(0);
}

void BuildTutorialParts(TacticsField& field, SceneObject* root) {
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
    field->playerBoxPrefabNew = &TacticsFieldTemplate::BuildToken;
    BuildPitch(*field, object);
    BuildBench(*field, object);
    BuildStrength(*field, object);
    BuildTutorialParts(*field, object);
    field->GetSceneObject().GetComponent<LineRendererProt>()->fieldBoxes = {
        field->FCL,  field->FCR,  field->FC,   field->OML,  field->OMCL, field->OMCR, field->OMR,
        field->ML,   field->MCL,  field->MCR,  field->MC,   field->MR,   field->DML,  field->DMCL,
        field->DMCR, field->DMR,  field->DL,   field->DCL,  field->DC,   field->DCR,  field->DR,
        field->GK,   field->Sub1, field->Sub2, field->Sub3, field->Sub4, field->Sub5};
    field->button_Refresh = WidgetTemplates::BuildCustomButton(object, "Refresh", {200, 80});
    field->button_Refresh->GetTransform().SetLocalPosition({-200, 450, 0});
    field->toggleBrutProtButton = WidgetTemplates::BuildCustomButton(object, "ToggleBrutProt", {90, 90});
    field->toggleBrutProtButton->GetTransform().SetLocalPosition({-270, -250, 0});
    field->toggleSpriteButton = field->toggleBrutProtButton->buttonGraphics;
    field->toggleBrutProtButton->GetSceneObject().SetActive(false);
    object->SetActive(true);
    return field;
}

SliderEvents* TacticsFieldTemplate::BuildMentalitySlider(SceneObject* parent, TacticsField* field) {
    auto* holder = TemplateBlocks::Child(parent, "MentalitySlider", {120, 420});
    auto* holderObject = &holder->GetSceneObject();
    // The track spans the caption's rows on the tactics page: value 1 at its bottom, 7 at its top.
    auto* track =
        TemplateBlocks::Picture(holderObject, "Slider", {40, 316}, ShapeSprites::RoundedRect(40, 316, 20),
                                {0.08f, 0.1f, 0.14f, 0.9f}, {-180, 73});
    track->SetRaycastTarget(true);
    auto* trackObject = &track->GetSceneObject();
    auto* slider = trackObject->AddComponent<platform::Slider>();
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
    platform::Resources::Register(PATH, [](SceneObject* parent) { return &Build(parent)->GetSceneObject(); });
}

} // namespace Quorvela
