/*
 * Makes one button of the group picker and passes its taps back to the picker. Create builds the
 * widgets, enabling the object looks up the picker and binds the tap, and SetupBtnContent shapes
 * the button as a wide division row or a small group tile. The picker assigns the value field, and
 * a tap reports that value.
 */
#include "competitions/league/ModalButton.h"

#include "competitions/league/SuperLeagueTable_Modal.h"

#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// Within the 400-wide button: the badge at its left end, the text in the rest.
constexpr float kBadgeX = -162;
// Measured from the button's centre, the text runs from -125 to 195, inside the button's own -200
// to 200.
constexpr float kTextX = 35;
constexpr float kTextWidth = 320;

void Place(platform::SceneObject* object, platform::Vec2 size, platform::Vec3 position) {
    if (auto* rect = object->GetComponent<platform::RectTransform>())
        rect->SetSizeDelta(size);
    object->GetTransform().SetLocalPosition(position);
}

} // namespace

ModalButton* ModalButton::Create(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "ModalButton", {400, 90});
    auto* object = &root->GetSceneObject();
    auto* button = object->AddComponent<ModalButton>();
    button->btn = WidgetTemplates::BuildCustomButton(object, "btn", {400, 70});
    // The badge and the text are parts of the button: they sit inside its width, so the two columns of
    // divisions stay apart and within the modal.
    auto* face = &button->btn->GetSceneObject();
    button->divisionLevelObj =
        &TemplateBlocks::Child(face, "divisionLevelObj", {60, 60}, {kBadgeX, 2})->GetSceneObject();
    // The badge widget is 120 high; the rows are 90 apart.
    button->divisionLevelObj->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    button->leagueLevelBadge = button->divisionLevelObj->AddComponent<PPLeagueLevelBadge>();
    button->textLabel = TemplateBlocks::Caption(face, "textLabel", {kTextWidth, 90}, 30, {kTextX, 7});
    button->textLabel->SetColor({0.15f, 0.18f, 0.25f, 1});
    return button;
}

// Leaves modalScript null when there is no modal manager or the current modal is of another type;
// OnClick then does nothing.
void ModalButton::OnEnable() {
    auto* modals = ModalManager::Instance();
    modalScript = modals ? dynamic_cast<SuperLeagueTable_Modal*>(modals->CurrentModal()) : nullptr;
    if (modalScript) {
        // The picker shows one of its two lists before it creates that list's buttons, so the
        // active list tells which kind this button is.
        if (modalScript->selectDivisionObj->ActiveSelf())
            isDivision = true;
        else if (modalScript->selectGroupObj->ActiveSelf())
            isGroup = true;
    }
    // The button is this object's child and owns the callback.
    btn->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] { OnClick(); });
}

// Sets up this button's badge as a side effect of working out the name.
std::string ModalButton::Divisioni2LConverter(const std::string& leagueType, int division) {
    return SuperLeagueTable_Modal::DivisionName(leagueLevelBadge, leagueType, division);
}

// Leaves the text alone when there is no entry, so the caller sets a group's number itself. A
// division entry that is not a JSON object also arrives as null and gets the small form.
void ModalButton::SetupBtnContent(const platform::Json* entry) {
    auto* graphic = &btn->GetSceneObject();
    if (entry) {
        divisionLevelObj->SetActive(true);
        textLabel->SetText(Divisioni2LConverter(SuperLeagueTable_Modal::TextOf(entry, "league_type"),
                                                SuperLeagueTable_Modal::IntOf(entry, "division")));
        Place(graphic, {400, 70}, {0, 0, 0});
        Place(&textLabel->GetSceneObject(), {kTextWidth, 90}, {kTextX, 7, 0});
        divisionLevelObj->GetTransform().SetLocalPosition({kBadgeX, 2, 0});
        return;
    }
    divisionLevelObj->SetActive(false);
    Place(graphic, {100, 70}, {0, 0, 0});
    Place(&textLabel->GetSceneObject(), {100, 90}, {-5, 5, 0});
}

void ModalButton::OnClick() {
    if (!modalScript)
        return;
    // The value is passed on before the list is hidden, because hiding destroys the list's
    // buttons, this one included. No member may be used after the hide call.
    if (modalScript->selectDivisionObj->ActiveSelf()) {
        modalScript->SelectDivision(value, true);
        modalScript->HideDivisionSelect();
    } else if (modalScript->selectGroupObj->ActiveSelf()) {
        modalScript->SelectGroup(value);
        modalScript->HideGroupSelect();
    }
}

} // namespace Quorvela
