/*
 * Paints and builds one recycled row of the tactics list. Create assembles the parts once; after
 * that SetRow repaints the row for whichever entry it is handed. SetRow first undoes what an
 * earlier entry may have left behind, then applies the tutorial's locks, and then ends as a hidden
 * row, a separator or a player. It keeps a copy of the entry, so RefreshCellView can repaint
 * without asking the list again.
 */
#include "tactics/TacticsPlayerRow.h"

#include "session/TutorialManager.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/TacticsTemplateParts.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

namespace {
using platform::SceneObject;

void Show(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Show(platform::Image* image, bool shown) {
    if (image)
        image->GetSceneObject().SetActive(shown);
}
} // namespace

// Ties decide the outcome. Attack 60, midfield 70, defence 70 gives midfield, since midfield wins
// a tie with defence. Attack 70, midfield 70, defence 60 gives attack, since attack wins a tie
// with midfield. With all three at 70 both tests fail and defence is returned.
SkillCircleType TacticsPlayerRow::CircleFor(const Player& shown) {
    if (shown.isGoalkeeper)
        return SkillCircleType::PLAYER_GOALKEEPER;
    // Without line sums there is nothing to compare, so an outfield player falls back to defence.
    if (!shown.skillSum)
        return SkillCircleType::PLAYER_DEFENSE;
    const auto& sums = *shown.skillSum;
    if (sums.attack < sums.midfield && sums.midfield >= sums.defense)
        return SkillCircleType::PLAYER_MIDFIELD;
    if (sums.attack >= sums.midfield && sums.attack > sums.defense)
        return SkillCircleType::PLAYER_ATTACK;
    return SkillCircleType::PLAYER_DEFENSE;
}

// RefreshCellView passes the row's own data here, so the argument may be the very object assigned
// to; the copy then leaves it as it was. The order of the blocks matters, because later ones
// override the resets made at the top.
void TacticsPlayerRow::SetRow(const TacticsPlayerListData& row) {
    player = row.player;
    data = row;
    isYouthSplitterPublic = row.isYouthSplitter;
    Show(background, true);
    if (boxCollider)
        boxCollider->SetEnabled(true);
    if (button)
        button->SetEnabled(true);
    // Hidden up front because the early returns below never reach ShowPersonality.
    Show(mentalityHolder, false);
    // Set on each call, in both directions: a recycled row that was last scaled to zero has to
    // come back to full size for its next entry.
    const float scale = row.shouldHide ? 0.0f : 1.0f;
    GetTransform().SetLocalScale({scale, scale, 1});

    // While either tutorial step is open the row takes no touches, neither tap nor drag. The touch
    // parts were switched on above, so a row painted after both steps are done works again.
    if (!TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP) ||
        !TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED)) {
        if (button)
            button->SetEnabled(false);
        if (boxCollider)
            boxCollider->SetEnabled(false);
    }
    // During the first step just the new players stay visible. A separator entry without a player
    // is blanked here too, which is why this test stands before the separator branch.
    if (!TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP) &&
        (!player || !player->is_new)) {
        Show(background, false);
        Show(dataRow, false);
        return;
    }
    if (row.isYouthSplitter) {
        Show(dataRow, false);
        Show(background, false);
        Show(headerRow, false);
        Show(youthSplitRow, true);
        return;
    }
    Show(dataRow, true);
    Show(background, true);
    Show(headerRow, false);
    Show(youthSplitRow, false);
    if (!player)
        return;
    if (playerFrame) {
        playerFrame->Setup(player, false);
        // Hidden after Setup, so that this call has the last word on the rarity picture.
        Show(playerFrame->imageRarity, false);
    }
    SetPlayerState(*player);
    Show(newPlayerIcon, player->is_new);
    if (player_name)
        player_name->SetText(platform::RichText::Escape(player->GetName(Player::Names::NameType::SHORT)));
    TacticsTemplateParts::ShowPersonality(*player, mentalityHolder, mentalityLabel, mentalityIcon,
                                          brutalityIcon, protectionIcon);
    if (skillCircle) {
        // The same line picks both the circle's type and its number, so the two cannot disagree.
        const SkillCircleType circle = CircleFor(*player);
        skillCircle->Setup(circle, TacticsPlayerBox::CircleValue(*player, circle), true);
    }
}

// Shows at most one icon, by priority: an injured player who also has a red card gets the injury
// icon alone. All four are cleared first, as the row may have belonged to another player.
void TacticsPlayerRow::SetPlayerState(const MatchPlayer& shown) {
    for (auto* icon : {injury, redCard, yellowCard, yellowRedCard})
        Show(icon, false);
    if (!shown.status)
        return;
    if (shown.status->injury >= 1)
        Show(injury, true);
    else if (shown.status->red >= 1)
        Show(redCard, true);
    else if (shown.status->yellow >= 1)
        Show(yellowCard, true);
}

TacticsPlayerRow* TacticsPlayerRow::Create(SceneObject* parent) {
    using Parts = TacticsTemplateParts;
    auto* root = TemplateBlocks::Root(parent, ROW_KIND, {420, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* row = object->AddComponent<TacticsPlayerRow>();
    // The touch area: the drag look-up's tagged target and the tap's button.
    row->boxCollider = TemplateBlocks::Picture(object, "boxCollider", {420, ROW_HEIGHT},
                                               ShapeSprites::Plain(), {1, 1, 1, 0});
    // The picture has zero alpha, so it is invisible but still catches the pointer over the whole
    // row.
    row->boxCollider->SetRaycastTarget(true);
    object->SetTag(TAG);
    row->button = object->AddComponent<platform::Button>();
    // The row owns its button, which owns this callback.
    row->button->OnClick.Add([row] {
        // Looked up at the moment of the tap, so the list can give a recycled row a new handler
        // without touching the button.
        if (row->OnTapped)
            row->OnTapped();
    });
    // The sprite's height of 74 is ROW_HEIGHT - 6 written out; change both together.
    row->background =
        Parts::Mark(object, "background", {410, ROW_HEIGHT - 6}, ShapeSprites::RoundedRect(410, 74, 12),
                    {0.13f, 0.19f, 0.33f, 0.9f}, {0, 0});
    row->dataRow = &TemplateBlocks::Child(object, "dataRow", {420, ROW_HEIGHT})->GetSceneObject();
    row->headerRow = &TemplateBlocks::Child(object, "headerRow", {420, ROW_HEIGHT})->GetSceneObject();
    row->headerRow->SetActive(false);
    // A sibling of dataRow, not its child, so SetRow can show the line while the player's parts
    // are hidden.
    row->youthSplitRow =
        &Parts::Mark(object, "youthSplitRow", {400, 6}, ShapeSprites::Plain(), {0.95f, 0.8f, 0.3f, 1}, {0, 0})
             ->GetSceneObject();
    row->youthSplitRow->SetActive(false);
    auto* data = row->dataRow;
    row->playerFrame = Parts::Portrait(data, "playerFrame", 64, {-170, 0});
    row->player_name =
        TemplateBlocks::Caption(data, "player_name", {200, 40}, 24, {-20, 0}, platform::TextAlignment::Left);
    row->newPlayerIcon = &Parts::Mark(data, "newPlayerIcon", {24, 24}, TemplateBlocks::Disc(24),
                                      UIColorPresets::GetColorF(ColorPresets::GREEN), {-130, 26})
                              ->GetSceneObject();
    // The status icons share one spot on the portrait's corner and start hidden; SetPlayerState
    // relies on showing no more than one of them.
    auto icon = [data](const char* name, ColorPresets colour) {
        auto* mark =
            Parts::Mark(data, name, {20, 28}, nullptr, UIColorPresets::GetColorF(colour), {-110, -22});
        mark->GetSceneObject().SetActive(false);
        return &mark->GetSceneObject();
    };
    row->injury = icon("injury", ColorPresets::RED);
    row->redCard = icon("redCard", ColorPresets::RED);
    row->yellowCard = icon("yellowCard", ColorPresets::YELLOW);
    row->yellowRedCard = icon("yellowRedCard", ColorPresets::ORANGE);
    auto badge = Parts::PersonalityBadge(data, {85, 0}, 32);
    row->mentalityHolder = badge.holder;
    row->mentalityIcon = badge.icon;
    row->mentalityLabel = badge.label;
    row->brutalityIcon = Parts::BrutalitySprite();
    row->protectionIcon = Parts::ProtectionSprite();
    auto* circle = TemplateBlocks::Child(data, "skillCircle", {70, 70}, {150, 0});
    row->skillCircle = circle->GetSceneObject().AddComponent<PPSkillCircle>();
    row->skillCircle->sizePreset = SkillCircleSizePreset::SMALL;
    object->SetActive(true);
    return row;
}

} // namespace Quorvela
