/*
 * Builds and fills one recycled row of the ladder ranking. Create makes the whole object tree
 * once, with two alternative contents: a club row and a "show more" button. SetData is then called
 * for each entry the row has to show and switches between the two, so it must reset whatever an
 * earlier entry left behind. World-tour rows pass on to SetUpReward, which replaces the plain
 * prize text with the entry's own reward. Taps arrive later than SetData and use the club ID and
 * callback stored in the view.
 */
#include "competitions/ladder/LadderRanksCellView.h"

#include "core/JsonRead.h"
#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::SceneObject;
using platform::TextAlignment;

LadderRanksCellView* LadderRanksCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "LadderRanksCellViewNew", {1000, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<LadderRanksCellView>();
    view->clickBehaviour = TemplateBlocks::Input(object);
    const auto white = ShapeSprites::Plain();

    // cellObj and showMore are siblings of the same size under the root, so SetData can show one
    // and hide the other without touching their children. The click input sits on the root and
    // serves the row as a whole.
    view->cellObj = &TemplateBlocks::Child(object, "cellObj", {1000, ROW_HEIGHT})->GetSceneObject();
    auto* c = view->cellObj;
    view->background = TemplateBlocks::Picture(c, "background", {1000, 74}, white);
    // The background spans the row and is only decoration, so it is kept from taking the taps
    // meant for the row.
    view->background->SetRaycastTarget(false);
    view->position = TemplateBlocks::Caption(c, "position", {90, 40}, 30, {-445, 0});
    view->clubLogo = TemplateBlocks::Child(c, "clubLogo", {60, 66}, {-365, 0})
                         ->GetSceneObject()
                         .AddComponent<PPClubLogoFrame>();
    view->clubLogo->GetSceneObject().GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    view->clubName = TemplateBlocks::Caption(c, "clubName", {330, 34}, 26, {-150, 14}, TextAlignment::Left);
    view->managerIcon = TemplateBlocks::Picture(c, "managerIcon", {18, 18}, white, {1, 1, 1, 1}, {-305, -18});
    view->managerName =
        TemplateBlocks::Caption(c, "managerName", {310, 28}, 20, {-140, -18}, TextAlignment::Left);
    view->points = TemplateBlocks::Caption(c, "points", {140, 40}, 28, {110, 0});
    view->leagueBadge = TemplateBlocks::Child(c, "leagueBadge", {80, 80}, {240, 0})
                            ->GetSceneObject()
                            .AddComponent<PPLeagueLevelBadge>();
    view->leagueBadge->GetSceneObject().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    view->prize = TemplateBlocks::Caption(c, "prize", {180, 40}, 26, {400, 0});
    // The prize text, the reward image and the item icon share the position x = 400. Both pictures
    // start hidden, and SetUpReward shows at most one of them.
    view->rewardImage = TemplateBlocks::Picture(c, "rewardImage", {56, 56}, nullptr, {1, 1, 1, 1}, {400, 0});
    view->rewardImage->GetSceneObject().SetActive(false);
    view->itemIcon = TemplateBlocks::Picture(c, "itemIcon", {56, 56}, nullptr, {1, 1, 1, 1}, {400, 0});
    view->itemIcon->GetSceneObject().SetActive(false);

    view->showMore = &TemplateBlocks::Child(object, "showMore", {1000, ROW_HEIGHT})->GetSceneObject();
    view->showMoreBtn = TemplateBlocks::Child(view->showMore, "showMoreBtn", {400, 66})
                            ->GetSceneObject()
                            .AddComponent<PPMainButton>();
    view->showMore->SetActive(false);
    object->SetActive(true);
    return view;
}

// Maps an item amount to a rarity from 1 to 7. The steps compare amount - 1, so each upper bound
// is included: up to 2 gives 1, up to 6 gives 2, up to 18 gives 3, up to 65 gives 4, up to 181
// gives 5, up to 451 gives 6 and up to 1001 gives 7. An amount of 0 or less gives 1.
int LadderRanksCellView::ItemRarityOfAmount(int amount) {
    const int n = amount - 1;
    if (n < 2)
        return 1;
    if (n < 6)
        return 2;
    if (n < 18)
        return 3;
    if (n < 65)
        return 4;
    if (n < 181)
        return 5;
    if (n < 451)
        return 6;
    if (n < 1001)
        return 7;
    // As the server's table has it: past the last step an item counts as common again.
    return 1;
}

void LadderRanksCellView::SetData(const LadderRanksScrollerData& row) {
    // A recycled row may have shown another kind of reward.
    rewardImage->GetSceneObject().SetActive(false);
    itemIcon->GetSceneObject().SetActive(false);
    itemIconRarity = 0;
    if (row.isShowMoreButton) {
        showMore->SetActive(true);
        cellObj->SetActive(false);
        // This row owns its button, which owns the callback.
        showMoreBtn->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"), [this] {
            // Looked up at tap time, so the list may set onShowMore after the row was filled;
            // without one the tap does nothing.
            if (onShowMore)
                onShowMore();
        });
        // The row may have shown a club before; its tap action is removed so that only the button
        // reacts.
        clickBehaviour->OnButtonClick = nullptr;
        return;
    }
    showMore->SetActive(false);
    cellObj->SetActive(true);
    // Copied into the view because RowTap runs long after this call and has no access to the row
    // data.
    clubID = row.clubID;
    clickBehaviour->OnButtonClick = [this] { RowTap(); };
    // Club and manager names are other players' text.
    managerName->SetText(platform::RichText::Escape(row.managerName));
    clubLogo->Setup(row.franchiseID, true);
    position->SetText(std::to_string(row.rankPosition));
    clubName->SetText(platform::RichText::Escape(row.clubName));
    points->SetText(std::to_string(row.clubPointsSeason) + " pts");
    leagueBadge->Setup(row.leagueType, row.leagueLevel, false);
    // Amounts below 1 leave the prize column blank instead of showing a zero.
    prize->SetText(row.rewardAmount >= 1
                       ? std::to_string(row.rewardAmount) +
                             SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE)
                       : std::string());
    // World-tour rows do not use rewardAmount: the text just written is replaced by the reward
    // token's content, or cleared when there is no token.
    if (row.isWorldTour) {
        if (!row.rewardToken.is_null())
            SetUpReward(row);
        else
            prize->SetText("");
    }
    background->SetColor(row.isOwnClub ? MainButtonDefinitions::colorBlue
                                       : MainButtonDefinitions::colorWhite);
    const auto text =
        UIColorPresets::GetColorF(row.isOwnClub ? ColorPresets::WHITE : ColorPresets::HEADER_GREY);
    // Own-club rows have a blue background and need white text. Both colours are set on each call,
    // since the row may have belonged to another club before.
    for (auto* label : {managerName, clubName, points, position, prize})
        label->SetColor(text);
    managerIcon->SetColor(text);
}

void LadderRanksCellView::SetUpReward(const LadderRanksScrollerData& row) {
    // Cleared first, so pictures stand alone in the column and an unknown type or an unreadable
    // amount shows nothing instead of the previous prize.
    prize->SetText("");
    const platform::Json* values = JsonRead::Present(row.rewardToken, "values");
    try {
        if (row.rewardType == "credits") {
            // For credits "values" is the number itself, while the other two types expect an
            // object there. Without it the prize reads 0.
            const int amount = values ? JsonRead::As<int>(*values, "values") : 0;
            prize->SetText(std::to_string(amount) +
                           SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE));
        } else if (row.rewardType == "dna") {
            int rarity = 0;
            if (values && values->is_object())
                JsonRead::Field(*values, "rarity", rarity);
            // Shown only after the rarity has been read, so a failure there leaves the image
            // hidden. A rarity outside 1 to 7, including the 0 of a missing field, gets no sprite.
            rewardImage->GetSceneObject().SetActive(true);
            rewardImage->SetSprite(rarity >= 1 && rarity <= 7
                                       ? RarityConfig::Instance().GetDNARarityIndicatorIcon(rarity)
                                       : nullptr);
        } else if (row.rewardType == "item") {
            int amount = 0;
            if (values && values->is_object())
                JsonRead::Field(*values, "amount", amount);
            // The icon depends on the amount, not on a rarity in the reply: an amount of 20
            // becomes 19 after the subtraction, passes the step at 18 and gives rarity 4.
            itemIconRarity = ItemRarityOfAmount(amount);
            itemIcon->GetSceneObject().SetActive(true);
            itemIcon->SetSprite(RarityConfig::Instance().GetIconFramed(itemIconRarity));
        }
    } catch (const std::exception& failure) {
        // A malformed reward costs only its own display; the rest of the row has its data and the
        // list goes on.
        platform::Log::Warning(std::string("a world-tour rank reward could not be read: ") + failure.what());
    }
}

// Opens the club of the entry shown last, as SetData overwrites clubID whenever the row is reused
// for another club.
void LadderRanksCellView::RowTap() {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", clubID), true);
}

} // namespace Quorvela
