/*
 * Builds and fills one row of the club search list. Create assembles the widgets under a tappable
 * button once, and SetData then writes a club's values into them each time the list shows the row
 * for another index. Because rows are reused, SetData has to overwrite every value that differs
 * between clubs, the identifier included.
 */
#include "social/search/FindClubCellView.h"

#include "core/config/FlagConfig.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::SceneObject;
using platform::TextAlignment;

FindClubCellView* FindClubCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "FindClubCellView", {900, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<FindClubCellView>();
    // The button is 74 high inside a row of ROW_HEIGHT 80, which leaves 6 units of the row
    // uncovered by it.
    view->buttonStandardCell = WidgetTemplates::BuildCustomButton(object, "buttonStandardCell", {900, 74});
    view->standardCell = &view->buttonStandardCell->GetSceneObject();
    auto* c = view->standardCell;
    view->logo = TemplateBlocks::Child(c, "logo", {60, 66}, {-400, 0})
                     ->GetSceneObject()
                     .AddComponent<PPClubLogoFrame>();
    view->logo->GetSceneObject().GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    view->managerName =
        TemplateBlocks::Caption(c, "managerName", {420, 30}, 22, {-130, 16}, TextAlignment::Left);
    view->nationality =
        TemplateBlocks::Picture(c, "nationality", {30, 20}, nullptr, {1, 1, 1, 1}, {0, -16.4f});
    view->positionAndClubname =
        TemplateBlocks::Caption(c, "positionAndClubname", {420, 30}, 24, {-130, -16}, TextAlignment::Left);
    view->worldRank = TemplateBlocks::Caption(c, "worldRank", {160, 40}, 26, {200, 0});
    view->leagueLevelBadge = TemplateBlocks::Child(c, "leagueLevelBadge", {80, 80}, {360, 0})
                                 ->GetSceneObject()
                                 .AddComponent<PPLeagueLevelBadge>();
    view->leagueLevelBadge->GetSceneObject().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    for (auto* label : {view->managerName, view->positionAndClubname, view->worldRank})
        label->SetColor(UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
    // Activated last, when the view's fields already point at their widgets.
    object->SetActive(true);
    return view;
}

void FindClubCellView::SetData(const FindClubScrollerData& row) {
    buttonStandardCell->DisableTweens();
    standardCell->SetActive(true);
    // Names are other players' text.
    managerName->SetText(platform::RichText::Escape(row.managerName));
    leagueLevelBadge->Setup(row.leagueLevelType, row.leagueLevel, false);
    positionAndClubname->SetText(platform::RichText::Escape(row.clubName));
    // Only a missing rank shows "-"; a rank that is present is printed as it is, even 0.
    worldRank->SetText(row.worldRank ? std::to_string(*row.worldRank) : "-");
    // The flag's x follows the width of the manager's name, so the name must be set before it is
    // measured. A name 200 wide puts the flag at 200 - 170 = 30, one 100 wide at -70. The height
    // repeats the -16.4 from Create.
    nationality->GetSceneObject().GetTransform().SetLocalPosition(
        {managerName->PreferredWidth() - 170, -16.4f, 0});
    nationality->SetSprite(FlagConfig::Instance().GetFlagSprite(row.countryId));
    logo->Setup(row.clubId, true);
    // The tap callback set up by the list controller reads this field, so it has to change
    // together with the visible texts.
    identifier = row.identifier;
}

} // namespace Quorvela
