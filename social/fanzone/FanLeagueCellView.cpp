/*
 * Builds one table row in code and fills it from a FanLeagueCellData. Create makes the parts once,
 * with no franchise in them; SetData overwrites texts, colours, prize and logo each time the list
 * hands the row another entry. The id it stores is what GoToClub reads when the row is tapped.
 * Create has to come first, because SetData uses the part pointers without null checks.
 */
#include "social/fanzone/FanLeagueCellView.h"

#include "session/DataManager.h"
#include "social/fanzone/FanSection_Slide.h"
#include "social/fanzone/FanZone.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::SceneObject;
using platform::TextAlignment;

namespace {

const platform::Color kOwnLeft{0, 0.41568628f, 0.8862745f, 1};
const platform::Color kOwnRight{0.5f, 0.5f, 0.5f, 1};
const platform::Color kOtherLeft{1, 1, 1, 1};
const platform::Color kOtherRight{0.79607844f, 0.79607844f, 0.79607844f, 1};

} // namespace

FanLeagueCellView* FanLeagueCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "FanLeagueCellView", {1000, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<FanLeagueCellView>();
    view->clickBehaviour = TemplateBlocks::Input(object);
    const auto plain = ShapeSprites::Plain();
    // The two backgrounds meet without a gap: the left one, 700 wide around -150, covers -500 to
    // 200, the right one, 300 wide around 350, covers 200 to 500.
    view->buttonLeftGraphics =
        TemplateBlocks::Picture(object, "buttonLeftGraphics", {700, 69}, plain, {1, 1, 1, 1}, {-150, 0});
    view->buttonRightGraphics =
        TemplateBlocks::Picture(object, "buttonRightGraphics", {300, 69}, plain, {1, 1, 1, 1}, {350, 0});
    // The backgrounds are pictures only; taps are left to the input part made above.
    for (auto* part : {view->buttonLeftGraphics, view->buttonRightGraphics})
        part->SetRaycastTarget(false);
    // The captions' x positions are those of the header columns in BuildTable, so a column moved
    // here has to be moved there too.
    view->positionLabel = TemplateBlocks::Caption(object, "positionLabel", {70, 40}, 28, {-460, 0});
    view->clubLogo = TemplateBlocks::Child(object, "clubLogo", {60, 66}, {-385, 0})
                         ->GetSceneObject()
                         .AddComponent<PPClubLogoFrame>();
    view->clubLogo->GetSceneObject().GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    view->clubNameLabel =
        TemplateBlocks::Caption(object, "clubNameLabel", {330, 40}, 26, {-175, 0}, TextAlignment::Left);
    view->winsLabel = TemplateBlocks::Caption(object, "winsLabel", {80, 40}, 26, {55, 0});
    view->drawsLabel = TemplateBlocks::Caption(object, "drawsLabel", {80, 40}, 26, {135, 0});
    view->totalFanScore = TemplateBlocks::Caption(object, "totalFanScore", {120, 40}, 26, {240, 0});
    view->aktiveMansLabel = TemplateBlocks::Caption(object, "aktiveMansLabel", {110, 40}, 26, {365, 0});
    view->prizeImage =
        TemplateBlocks::Picture(object, "prizeImage", {54, 54}, nullptr, {1, 1, 1, 1}, {460, 0});
    const platform::Color prizes[] = {
        {0.5f, 0.5f, 0.5f, 1}, {0.8f, 0.5f, 0.25f, 1}, {0.75f, 0.78f, 0.82f, 1}, {1, 0.8f, 0.15f, 1}};
    for (std::size_t i = 0; i < view->giftImages.size(); ++i)
        view->giftImages[i] = TemplateBlocks::Tinted(ShapeSprites::Circle(54, true), prizes[i]);
    object->SetActive(true);
    return view;
}

// Groups end at 3 and 15: 15 gives 2, 16 gives 1. A rank of 0 or below also falls through to 1, so
// the result is a valid index into the four giftImages.
int FanLeagueCellView::PrizeIndex(int rank) {
    if (rank >= 1 && rank <= 3)
        return 3;
    if (rank >= 4 && rank <= 15)
        return 2;
    return 1;
}

void FanLeagueCellView::SetData(const FanLeagueCellData& row) {
    id = row.id;
    positionLabel->SetText(std::to_string(row.rank));
    // Escaped so that markup characters in a name are displayed rather than interpreted.
    clubNameLabel->SetText(platform::RichText::Escape(row.name));
    winsLabel->SetText(std::to_string(row.won));
    drawsLabel->SetText(std::to_string(row.draw));
    totalFanScore->SetText(platform::RichText::Escape(row.fanScore));
    aktiveMansLabel->SetText(FanZone::ActiveManagersText(row.reputation));
    const bool own = row.id == DataManager::Instance().CLUBFRANCHISEID();
    const auto text = UIColorPresets::GetColorF(own ? ColorPresets::WHITE : ColorPresets::HEADER_GREY);
    // Colours are set for both cases, since a reused row may still carry the look of the own
    // franchise.
    for (auto* label : {positionLabel, clubNameLabel, winsLabel, drawsLabel, aktiveMansLabel, totalFanScore})
        label->SetColor(text);
    buttonLeftGraphics->SetColor(own ? kOwnLeft : kOtherLeft);
    buttonRightGraphics->SetColor(own ? kOwnRight : kOtherRight);
    prizeImage->SetSprite(giftImages[static_cast<std::size_t>(PrizeIndex(row.rank))]);
    clubLogo->Setup(row.id, false);
    // This row owns its click behaviour, which owns the callback.
    clickBehaviour->OnButtonClick = [this] { GoToClub(); };
}

// Uses the id of the latest SetData, so a reused row opens the franchise it shows now; without a
// page manager the tap does nothing.
void FanLeagueCellView::GoToClub() {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(
            PageState::FANZONE_FANSECTION,
            PageOptions::GetInstance(FanSection_Slide::OPTS_FRANCHISE_ID, static_cast<std::int64_t>(id)),
            true);
}

} // namespace Quorvela
