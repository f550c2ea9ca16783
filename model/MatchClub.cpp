/*
 * Builds a match club in layers: the base Club filler first, then tactics, cards and line-up from
 * the same object. Nothing is caught here, so a throw from a match key discards the whole club.
 */
#include "model/MatchClub.h"

#include "core/JsonRead.h"

namespace Quorvela {
using platform::Json;
using platform::JsonValue;

std::shared_ptr<MatchClub> MatchClub::ClubFromToken(JsonValue token) {
    auto club = std::make_shared<MatchClub>();
    Club::ClubFromToken(token, *club);
    // "match_data" takes precedence: a top-level "mentality" is looked at only without it. In that
    // second form style and focus stay 0, which counts as balanced.
    if (const std::optional<JsonValue> data = JsonRead::Member(token, "match_data")) {
        auto tactics = std::make_shared<MatchData>();
        if (const std::optional<JsonValue> value = JsonRead::Member(*data, "attacking_style"))
            tactics->attackingStyle = JsonRead::As<int>(*value, "attacking_style");
        if (const std::optional<JsonValue> value = JsonRead::Member(*data, "mentality"))
            tactics->mentality = JsonRead::As<int>(*value, "mentality");
        if (const std::optional<JsonValue> value = JsonRead::Member(*data, "focus"))
            tactics->focus = JsonRead::As<int>(*value, "focus");
        club->matchData = tactics;
    } else if (const std::optional<JsonValue> mentality = JsonRead::Member(token, "mentality")) {
        auto tactics = std::make_shared<MatchData>();
        tactics->mentality = JsonRead::As<int>(*mentality, "mentality");
        club->matchData = tactics;
    }
    if (const std::optional<JsonValue> cards = JsonRead::Member(token, "match_cards"))
        club->availableMatchCards = MatchCard::MatchCardsFromToken(*cards, true);
    if (const std::optional<JsonValue> players = JsonRead::Member(token, "players"))
        club->players = MatchPlayer::PlayersFromToken(*players);
    // Read after "players" on purpose of order: when both keys are sent, the line-up replaces the
    // list instead of extending it.
    if (const std::optional<JsonValue> lineup = JsonRead::Member(token, "lineup"))
        club->players = MatchPlayer::PlayersFromToken(*lineup);
    return club;
}

std::shared_ptr<MatchPlayer> MatchClub::FindPlayer(const std::vector<std::shared_ptr<MatchPlayer>>& players,
                                                   int id) {
    // The argument is widened rather than the player's id narrowed, so a 64-bit id cannot match
    // through lost upper bits.
    for (const auto& player : players)
        if (player && player->id == static_cast<std::int64_t>(id))
            return player;
    return nullptr;
}

} // namespace Quorvela
