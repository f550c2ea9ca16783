#include "tactics/TacticsPlayerBox.h"

#include "core/RarityConfig.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using FieldPositions = MatchPlayer::FieldPositions;

int TacticsPlayerBox::GroupSkill(const Player& player, FieldPositions position) {
    if (!player.skillSum)
        return 0;
    const int value = static_cast<int>(position);
    if (position == FieldPositions::GK)
        return player.skillSum->goalkeeper;
    if (value >= static_cast<int>(FieldPositions::DL) && value <= static_cast<int>(FieldPositions::DR))
        return player.skillSum->defense;
    if (value >= static_cast<int>(FieldPositions::FCL) && value <= static_cast<int>(FieldPositions::FCR))
        return player.skillSum->attack;
    return player.skillSum->midfield;
}

void TacticsPlayerBox::SetPlayerBox(std::shared_ptr<MatchPlayer> newPlayer, bool liveMatch) {
    player = std::move(newPlayer);
    if (!player)
        return;
    if (nameLabel)
        nameLabel->SetText(player->names ? player->names->Get(Player::Names::NameType::SHORT) : "");
    // On the bench the token shows the player's best sum; on the pitch the sum of the slot's group.
    const int skill =
        player->IsSub(false) ? player->topSkillValue : GroupSkill(*player, player->fieldPositionEnum);
    if (skillLabel)
        skillLabel->SetText(std::to_string(skill));
    if (skillCircle)
        skillCircle->SetColor(UIColorPresets::GetColorFromSkillValue(skill));
    if (frame)
        frame->SetColor(RarityConfig::GetRaritySimpleColor(player->Rarity));
    const bool injured = player->status && player->status->injury != 0;
    const bool red = player->status && player->status->red != 0;
    if (injuryIcon)
        injuryIcon->SetActive(injured);
    if (redCardIcon)
        redCardIcon->SetActive(red);
    if (liveFrame)
        liveFrame->SetActive(liveMatch);
    if (playerPicture)
        playerPicture->SetTexture(player, true);
}

void TacticsPlayerBox::ActivateStar() {
    if (star)
        star->SetActive(true);
    if (injuryIcon)
        injuryIcon->SetActive(false);
}

void TacticsPlayerBox::DeactivateStar() {
    if (star)
        star->SetActive(false);
}

} // namespace Quorvela
