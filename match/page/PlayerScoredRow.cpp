/*
 * Builds and fills a row that serves either as a scorer's line or as a sending-off. SetRow is
 * called once per goal and gathers the minutes in the label itself, while SetAsRedCardRow swaps
 * the ball for the card and overwrites name and minute.
 */
#include "match/page/PlayerScoredRow.h"

#include "model/MatchPlayer.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

PlayerScoredRow* PlayerScoredRow::Build(platform::SceneObject* parent, const std::string& name) {
    auto* root = TemplateBlocks::Root(parent, name, {420, 44});
    auto* object = &root->GetSceneObject();
    auto* row = object->AddComponent<PlayerScoredRow>();
    row->ball =
        &TemplateBlocks::Picture(object, "ball", {30, 30}, TemplateBlocks::Disc(30), {1, 1, 1, 1}, {-190, 0})
             ->GetSceneObject();
    row->redCard =
        &TemplateBlocks::Picture(object, "redCard", {22, 30}, nullptr, {0.85f, 0.1f, 0.1f, 1}, {-190, 0})
             ->GetSceneObject();
    // Ball and card sit at the same position, so only one may show; a new row starts with the
    // ball.
    row->redCard->SetActive(false);
    row->playerName =
        TemplateBlocks::Caption(object, "playerName", {250, 40}, 26, {-40, 0}, platform::TextAlignment::Left);
    row->gameMinute = TemplateBlocks::Caption(object, "gameMinute", {130, 40}, 26, {150, 0},
                                              platform::TextAlignment::Right);
    object->SetActive(true);
    return row;
}

void PlayerScoredRow::SetRow(const Match::Clubs& lineups, const MatchReport::Shot& goal, int min) {
    if (redCard)
        redCard->SetActive(false);
    // The name is looked up only when the scorer changes; a player missing from the lineups gets
    // an empty name.
    if (playerId != goal.player) {
        playerId = goal.player;
        const auto player = lineups.FindPlayer(goal.player);
        if (playerName)
            playerName->SetText(
                player ? platform::RichText::Escape(player->GetName(Player::Names::NameType::LAST))
                       : std::string());
    }
    if (!gameMinute)
        return;
    const std::string minute = std::to_string(min) + "'";
    const std::string old = gameMinute->GetText();
    // The label's text is the only record of earlier minutes, so it is read back and extended.
    gameMinute->SetText(old.empty() ? minute : old + "," + minute);
}

void PlayerScoredRow::SetAsRedCardRow(const std::string& name, int min) {
    if (ball)
        ball->SetActive(false);
    if (redCard)
        redCard->SetActive(true);
    if (playerName)
        playerName->SetText(platform::RichText::Escape(name));
    // Replaces the text instead of extending it: min 54 shows as 55'.
    if (gameMinute)
        gameMinute->SetText(std::to_string(min + 1) + "'");
}

} // namespace Quorvela
