/*
 * Builds the object tree of the match field under a given parent and stores its parts in the
 * fields of the MatchField component. Build makes the root, adds the component, then calls three
 * helpers that add the pitch, the three player cards and the panels with their buttons as children
 * of that root. Several parts start out of sight in one of two ways, with a fade group at alpha 0
 * or as an inactive object, and code that shows such a part has to undo the same one.
 */
#include "match/before/MatchField.h"

#include "tactics/pitch/FieldPositionBox.h"
#include "ui/buttons/CustomButton.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {
using platform::SceneObject;
using platform::Vec2;

constexpr Vec2 kPitchSize{600, 660};
constexpr float kPitchOffsetY = 60;
constexpr platform::Color kGrass{0.13f, 0.45f, 0.2f, 1};
constexpr platform::Color kLines{1, 1, 1, 0.35f};
constexpr platform::Color kAlert{1, 0.45f, 0.1f, 0.9f};
constexpr platform::Color kPanel{0.08f, 0.12f, 0.22f, 0.9f};
// The intro cards are 2D player cards shown at this scale in their holders.
constexpr float kCardScale = 0.5f;

// Returns the object it was given, so that a part can be created, made transparent and stored in
// one expression. The object stays active: raising the alpha is enough to show it.
SceneObject* Faded(SceneObject* object, float alpha) {
    object->AddComponent<platform::FadeGroup>()->SetAlpha(alpha);
    return object;
}

void BuildPitch(MatchField& field, SceneObject* root) {
    // The outline is 16 larger than the pitch both ways, 616 by 676 around the same centre, and is
    // added before it. Once the pitch is opaque it covers the middle and leaves a rim 8 wide on
    // each side.
    auto* outline = TemplateBlocks::Picture(root, "alertFieldOutLine", {kPitchSize.x + 16, kPitchSize.y + 16},
                                            nullptr, kAlert, {0, kPitchOffsetY});
    outline->SetRaycastTarget(false);
    field.alertFieldOutLine = &outline->GetSceneObject();
    auto* inner = TemplateBlocks::Child(root, "innerField", kPitchSize, {0, kPitchOffsetY});
    auto* pitch = &inner->GetSceneObject();
    pitch->AddComponent<platform::Image>()->SetColor(kGrass);
    Faded(pitch, 0);
    field.innerField = pitch;
    TemplateBlocks::Picture(pitch, "HalfwayLine", {kPitchSize.x, 4}, ShapeSprites::Plain(), kLines, {0, 0})
        ->SetRaycastTarget(false);
    TemplateBlocks::Picture(pitch, "CentreCircle", {160, 160}, ShapeSprites::Circle(160, false), kLines,
                            {0, 0})
        ->SetRaycastTarget(false);
    // The rows go under the pitch object, after the markings, so they belong to the part that its
    // fade group hides and shows.
    field.rows = PitchRows::Build(pitch);
}

void BuildCards(MatchField& field, SceneObject* root) {
    // Both arrays hold the addresses of the component's fields, so that one loop can fill the
    // numbered fields. Their order has to match the names made from i + 1.
    SceneObject** holders[3] = {&field.bestPlayer1, &field.bestPlayer2, &field.bestPlayer3};
    PPPlayerCard2D** cards[3] = {&field.bestPlayer1Card, &field.bestPlayer2Card, &field.bestPlayer3Card};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "bestPlayer" + std::to_string(i + 1);
        auto* holder = Faded(&TemplateBlocks::Child(root, name, {130, 180})->GetSceneObject(), 0);
        *holders[i] = holder;
        // The card is laid out at 260 by 360 and halved by kCardScale, which gives exactly the
        // holder's 130 by 180. A new scale needs a new holder size.
        auto* card = &TemplateBlocks::Child(holder, name + "Card", {260, 360})->GetSceneObject();
        card->GetTransform().SetLocalScale({kCardScale, kCardScale, 1});
        *cards[i] = card->AddComponent<PPPlayerCard2D>();
    }
}

void BuildPanels(MatchField& field, SceneObject* root) {
    auto* preview = TemplateBlocks::Picture(root, "tacticsPreview", {300, 50},
                                            ShapeSprites::RoundedRect(300, 50, 25), kPanel, {0, 420});
    preview->SetRaycastTarget(false);
    field.tacticsPreview = Faded(&preview->GetSceneObject(), 0);
    field.tacticsPreviewLabel =
        TemplateBlocks::Caption(field.tacticsPreview, "tacticsPreviewLabel", {280, 44}, 26);

    auto* box =
        TemplateBlocks::Picture(root, "strenghtBox", {140, 60}, ShapeSprites::RoundedRect(140, 60, 30),
                                UIColorPresets::GetColorF(ColorPresets::WHITE), {230, 420});
    box->SetRaycastTarget(false);
    field.strenghtBox = &box->GetSceneObject();
    field.strength = TemplateBlocks::Caption(field.strenghtBox, "strength", {130, 50}, 32);
    field.strength->SetColor(UIColorPresets::GetColorF(ColorPresets::BLACK));
    field.strength->SetText("0");
    field.strenghtBox->SetActive(false);

    // The two buttons take the same place and both start inactive. Shown together, gotoClub would
    // cover gotoTactics.
    field.gotoTactics = WidgetTemplates::BuildCustomButton(root, "gotoTactics", {260, 70});
    field.gotoTactics->GetTransform().SetLocalPosition({0, -320, 0});
    field.gotoTactics->GetSceneObject().SetActive(false);
    field.gotoClub = WidgetTemplates::BuildCustomButton(root, "gotoClub", {260, 70});
    field.gotoClub->GetTransform().SetLocalPosition({0, -320, 0});
    field.gotoClub->GetSceneObject().SetActive(false);
}
} // namespace

MatchField* MatchField::Build(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "MatchField", {WIDTH, HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* field = object->AddComponent<MatchField>();
    BuildPitch(*field, object);
    BuildCards(*field, object);
    BuildPanels(*field, object);
    object->SetActive(true);
    return field;
}

void MatchField::RegisterTemplate() {
    // Build returns the component, while a registered builder returns the scene object, hence the
    // wrapper.
    platform::Resources::Register(PATH, [](SceneObject* parent) { return &Build(parent)->GetSceneObject(); });
}

} // namespace Quorvela
