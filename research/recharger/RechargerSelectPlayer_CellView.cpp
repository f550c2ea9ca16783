/*
 * Builds and fills the rows of the robot picker, each row holding two cells. Create makes the
 * scene objects once and stores the widgets in the view's pointers. SetData can then be called
 * again and again on the same row, so Setup has to overwrite or clear whatever the previous robot
 * left behind. A tap travels from the cell's click behaviour to the PlayerClick passed in with the
 * data, carrying the robot that the cell was last given.
 */
#include "research/recharger/RechargerSelectPlayer_CellView.h"

#include "model/Player.h"
#include "model/SkillCircleType.h"
#include "tactics/TacticsTemplateParts.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// Applied to the ring in both directions, so it stays round: 115 * 0.52 is 59.8, the 60 units that
// the layout in Create counts on.
constexpr float kRingScale = 0.52f;

SkillCircleType CircleOf(Player::PlayerTypeSimplified type) {
    switch (type) {
    case Player::PlayerTypeSimplified::goalkeeper:
        return SkillCircleType::PLAYER_GOALKEEPER;
    case Player::PlayerTypeSimplified::defender:
        return SkillCircleType::PLAYER_DEFENSE;
    case Player::PlayerTypeSimplified::midfielder:
        return SkillCircleType::PLAYER_MIDFIELD;
    case Player::PlayerTypeSimplified::attacker:
        return SkillCircleType::PLAYER_ATTACK;
    }
    // Reached for a value outside the four enumerators. The switch has no default, so a type added
    // to the enum needs its own case here or its ring gets NONE.
    return SkillCircleType::NONE;
}

} // namespace

std::string RechargerSelectPlayer_CellViewSub::ChargeText(int charge) {
    // The coin is part of the string before any colour is applied, so at zero the colour wrapper
    // encloses both: 0 gives a red "0" and coin, 5 gives a plain "5" and coin.
    const std::string text =
        std::to_string(charge) + SpriteHelper::GetSprite(RichTextSpriteType::ENERGY_SYMBOL_COIN);
    return charge == 0 ? UIColorPresets::ColorTextTMP(ColorPresets::RED, text) : text;
}

void RechargerSelectPlayer_CellViewSub::Setup(std::shared_ptr<Player> player, PlayerClick onClick) {
    // A missing robot hides the whole cell, and a later call with a robot shows it again. That is
    // how the right half of an odd last row disappears and comes back when the row is reused.
    GetSceneObject().SetActive(player != nullptr);
    // Dropped before the null check, so a cell that becomes empty no longer holds the previous
    // robot or its action.
    if (clickBehaviour)
        clickBehaviour->OnButtonClick = nullptr;
    if (!player)
        return;
    if (playerFrame)
        playerFrame->Setup(player, false);
    // The name goes through Escape because it is data shown in a rich text label: markup
    // characters in it must not be read as tags. A robot without names gets an empty label, not
    // the previous robot's name.
    if (labelName)
        labelName->SetText(platform::RichText::Escape(
            player->names ? player->names->Get(Player::Names::NameType::FULL) : ""));
    SetupSkillCircle(*player);
    // A robot without a status counts as charge 0 and so shows in red, in line with DisplayOrder,
    // which puts such robots in the group without charge.
    if (labelCharge)
        labelCharge->SetText(ChargeText(player->status ? player->status->charge : 0));
    // The lambda holds its own copies of the robot pointer and the action, so both stay alive
    // until the next Setup replaces the handler.
    if (clickBehaviour)
        clickBehaviour->OnButtonClick = [player, onClick] {
            if (onClick)
                onClick(player);
        };
}

void RechargerSelectPlayer_CellViewSub::SetupSkillCircle(const Player& player) {
    if (skillCircle)
        skillCircle->Setup(CircleOf(player.type_simplified), player.topSkillValue, true);
}

RechargerSelectPlayer_CellViewSub* RechargerSelectPlayer_CellViewSub::Create(platform::SceneObject* parent,
                                                                             const char* name, float x) {
    // With positions taken as centres, the 480-unit cell runs from -240 to 240: portrait -230 to
    // -170, name -130 to 80, ring 90 to 150, charge 155 to 235. Widening one part means moving its
    // neighbours.
    auto* rect = TemplateBlocks::Child(parent, name, {480, 70}, {x, 0});
    auto* object = &rect->GetSceneObject();
    auto* sub = object->AddComponent<RechargerSelectPlayer_CellViewSub>();
    TemplateBlocks::Picture(object, "background", {480, 70}, ShapeSprites::RoundedRect(480, 70, 16),
                            {0.2f, 0.27f, 0.42f, 1});
    // The robot's face in its frame, as the player lists show it.
    sub->playerFrame = TacticsTemplateParts::Portrait(object, "playerFrame", 60, {-200, 0});
    // The name ends before the rating ring, and the ring before the charge.
    sub->labelName =
        TemplateBlocks::Caption(object, "labelName", {210, 60}, 24, {-25, 0}, platform::TextAlignment::Left);
    sub->labelName->SetColor({0.92f, 0.94f, 0.98f, 1});
    // The ring is drawn about 115 units wide: its holder shows it at 60, inside the 70-unit row.
    auto* ring = TemplateBlocks::Child(object, "skillCircle", {56, 56}, {120, 0});
    ring->GetSceneObject().GetTransform().SetLocalScale({kRingScale, kRingScale, 1});
    sub->skillCircle = ring->GetSceneObject().AddComponent<PPSkillCircle>();
    sub->skillCircle->sizePreset = SkillCircleSizePreset::FREE;
    sub->labelCharge = TemplateBlocks::Caption(object, "labelCharge", {80, 60}, 24, {195, 0});
    sub->labelCharge->SetColor({0.92f, 0.94f, 0.98f, 1});
    sub->clickBehaviour = TemplateBlocks::Input(object);
    return sub;
}

void RechargerSelectPlayer_CellView::SetData(const RechargerSelectPlayerData& data, PlayerClick onClick) {
    if (cellLeft)
        cellLeft->Setup(data.leftPlayer, onClick);
    if (cellRight)
        cellRight->Setup(data.rightPlayer, onClick);
}

platform::SceneObject* RechargerSelectPlayer_CellView::Create(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, ROW_KIND, {980, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<RechargerSelectPlayer_CellView>();
    // Centres at -245 and 245 with 480-unit cells leave a gap of 10 in the middle, from -5 to 5,
    // and 5 units at each edge of the 980-unit row.
    view->cellLeft = RechargerSelectPlayer_CellViewSub::Create(object, "cellLeft", -245);
    view->cellRight = RechargerSelectPlayer_CellViewSub::Create(object, "cellRight", 245);
    object->SetActive(true);
    return object;
}

} // namespace Quorvela
