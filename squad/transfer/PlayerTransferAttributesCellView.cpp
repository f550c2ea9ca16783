/*
 * Builds one row of the attribute results in code and fills it with a player's data. Create lays
 * out the widgets once and keeps pointers to them, and SetData writes a player into them each time
 * the row is given one. SetData also replaces the button's handler, which opens the player's card
 * or, for a locked player, shows a message instead.
 */
#include "squad/transfer/PlayerTransferAttributesCellView.h"

#include "model/Player.h"
#include "model/SkillCircleType.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/cards/SkillCircleDefinitions.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/PlayerCardAdditionalData.h"
#include "ui/widgets/ShapeSprites.h"

#include "core/DebugLog.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

// Sets every widget pointer that SetData uses. SetData still tests each one, so a row that lacks
// some widgets can be filled too.
PlayerTransferAttributesCellView* PlayerTransferAttributesCellView::Create(platform::SceneObject* parent) {
    auto* object = &TemplateBlocks::Root(parent, ROW_KIND, {1040, ROW_HEIGHT})->GetSceneObject();
    auto* view = object->AddComponent<PlayerTransferAttributesCellView>();
    view->btnClick = TemplateBlocks::Input(object);
    TemplateBlocks::Picture(object, "rowBackground", {1030, ROW_HEIGHT - 6}, ShapeSprites::Plain(),
                            {0.13f, 0.19f, 0.33f, 0.9f});
    auto* portrait = TemplateBlocks::Child(object, "playerProfile", {64, 64}, {-480, 0});
    view->playerProfile = portrait->GetSceneObject().AddComponent<PlayerProfileFrame>();
    view->playerProfile->frameImage =
        TemplateBlocks::Picture(&portrait->GetSceneObject(), "frameImage", {64, 64},
                                ShapeSprites::Circle(64, true), {0.35f, 0.4f, 0.55f, 1});
    view->playerNameLabel = TemplateBlocks::Caption(object, "playerNameLabel", {230, 40}, 24, {-320, 0},
                                                    platform::TextAlignment::Left);
    view->skillCircle = TemplateBlocks::Child(object, "skillCircle", {70, 70}, {-160, 0})
                            ->GetSceneObject()
                            .AddComponent<PPSkillCircle>();
    view->skillCircle->sizePreset = SkillCircleSizePreset::SMALL;
    // The captions run from x = -90 to 274 in steps of 52. The market page places its list headers
    // with the same formula, so a change here needs the same change there.
    for (int i = 0; i < SKILLS; ++i)
        view->skills[static_cast<std::size_t>(i)] = TemplateBlocks::Caption(
            object, "skill" + std::to_string(i), {52, 36}, 22, {-90.0f + 52.0f * static_cast<float>(i), 0});
    view->energyLabel = TemplateBlocks::Caption(object, "energyLabel", {110, 36}, 22, {370, 0});
    view->buyPrice = TemplateBlocks::Caption(object, "buyPrice", {150, 36}, 22, {470, 0});
    object->SetActive(true);
    return view;
}

void PlayerTransferAttributesCellView::SetData(PlayerTransferAttributesScrollerData data,
                                               std::function<void()> pressed) {
    shownPlayer = data.player;
    // A new object for each fill instead of a changed old one, because the press handler below
    // holds on to the one it was given.
    additionalData = std::make_shared<PlayerCardAdditionalData>();
    additionalData->IsTransferMarketPlayer = true;
    // The loop further down writes only as many labels as skillsArray has entries, so without this
    // a shorter array would leave numbers of the row's previous player.
    for (auto* label : skills)
        if (label)
            label->SetText("");
    if (!shownPlayer)
        return;
    const Player& player = *shownPlayer;
    playerID = player.id;
    // Escaped so that characters in a name that look like markup are shown as text.
    if (playerNameLabel)
        playerNameLabel->SetText(platform::RichText::Escape(player.GetName(Player::Names::NameType::FULL)));
    const auto sum = player.skillSum ? *player.skillSum : Player::SkillSum{};
    if (skillCircle) {
        // The field position picks both the circle's type and the sum it shows: 3 gives the
        // defense circle with sum.defense. A value outside 1 to 4 is logged and set up as 0, so
        // the circle does not keep the previous player's number.
        switch (player.FieldPosToInt()) {
        case 1:
            skillCircle->Setup(SkillCircleType::PLAYER_ATTACK, sum.attack, true);
            break;
        case 2:
            skillCircle->Setup(SkillCircleType::PLAYER_MIDFIELD, sum.midfield, true);
            break;
        case 3:
            skillCircle->Setup(SkillCircleType::PLAYER_DEFENSE, sum.defense, true);
            break;
        case 4:
            skillCircle->Setup(SkillCircleType::PLAYER_GOALKEEPER, sum.goalkeeper, true);
            break;
        default:
            DebugLog::LogError("transfer row: no skill group for player " + std::to_string(player.id));
            skillCircle->Setup(SkillCircleType::CLUB_ATTACK, 0, true);
            break;
        }
    }
    for (std::size_t i = 0; i < skills.size() && i < player.skillsArray.size(); ++i)
        if (skills[i])
            skills[i]->SetText(std::to_string(player.skillsArray[i]));
    if (energyLabel)
        energyLabel->SetText(std::to_string(player.status ? player.status->charge : 0) +
                             SpriteHelper::GetSprite(RichTextSpriteType::ENERGY_SYMBOL_COIN));
    // A player without TransferData is shown with a price of 0.
    if (buyPrice)
        buyPrice->SetText(
            UtilityFunctions::CashToString(
                static_cast<float>(player.TransferData ? player.TransferData->Price : 0), false, true) +
            SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL));
    if (btnClick) {
        // The handler holds its own pointers to the player and the extra data, so it does not
        // depend on what the row's fields point to later.
        auto shown = shownPlayer;
        auto extra = additionalData;
        // The row owns its button, which owns this callback.
        btnClick->OnButtonClick = [shown, extra, pressed] {
            // Read at the time of the press, so a lock that changed since the row was filled
            // counts. For a locked player the pressed callback is not called either.
            if (shown->PlayerIsLocked) {
                PlayerCard2D_Poolable::ShowLockedBotMessage();
                return;
            }
            GameCardManager::ShowPlayerCard(shown, true, extra);
            if (pressed)
                pressed();
        };
    }
    if (playerProfile) {
        // Set both ways, as a reused row may come from a locked player whose portrait was hidden.
        playerProfile->GetSceneObject().SetActive(!player.PlayerIsLocked);
        if (!player.PlayerIsLocked)
            playerProfile->Setup(shownPlayer, false);
    }
}

void PlayerTransferAttributesCellView::OnCellPressed() {
    if (shownPlayer)
        GameCardManager::ShowPlayerCard(shownPlayer, true, additionalData);
}

} // namespace Quorvela
