/*
 * Builds match cards from reply objects, arrays and keyed objects, or from given values for a
 * template. Both list readers send each element through MatchCardFromToken, whose filler catches
 * its own failures, so a card with a bad field enters the list partly filled instead of ending it.
 */
#include "model/MatchCard.h"

#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "model/RecordParsing.h"

namespace Quorvela {
using platform::Json;
using platform::JsonValue;

std::shared_ptr<MatchCard> MatchCard::MatchCardFromToken(JsonValue token, bool isLiveMatch) {
    auto card = std::make_shared<MatchCard>();
    MatchCardFromJTokenConstructor(token, *card, isLiveMatch);
    return card;
}

void MatchCard::MatchCardFromJTokenConstructor(JsonValue token, MatchCard& card, bool isLiveMatch) {
    // Fields are read in this order, so those after a failing one keep their defaults.
    bool complete = RecordParsing::Guarded("Construct match card error ", ParseFailureLog::DebugLog, [&] {
        JsonRead::Field(token, "card_id", card.Type);
        FieldInRange(token, "rarity", card.Rarity, RarityConfig::Rarity{}, RarityConfig::MAX_RARITY);
        FieldInRange(token, "amount", card.Amount, 0, kMostCount);
        FieldInRange(token, "current", card.Current, 0, kMostCount);
        FieldInRange(token, "next", card.Next, 0, kMostCount);
        JsonRead::Field(token, "value", card.Value);
        JsonRead::Field(token, "last_used", card.LastUsed);
        JsonRead::Field(token, "is_new", card.IsNew);
    });
    // Runs after the reads so that it overrides the reply: a live card sent with "amount" 5 ends
    // with Amount 1.
    if (complete && isLiveMatch) {
        card.IsLiveMatch = true;
        card.Amount = 1;
    }
}

std::vector<std::shared_ptr<MatchCard>> MatchCard::MatchCardsFromToken(JsonValue token, bool isLiveMatch) {
    return RecordParsing::ListFromArray<MatchCard>(
        token, [isLiveMatch](JsonValue element) { return MatchCardFromToken(element, isLiveMatch); });
}

std::vector<std::shared_ptr<MatchCard>> MatchCard::MatchCardsFromObject(JsonValue token) {
    // The callback gets only the member's value, so member names do not reach the card.
    return RecordParsing::ListFromObject<MatchCard>(
        token, [](JsonValue element) { return MatchCardFromToken(element, false); });
}

std::shared_ptr<MatchCard> MatchCard::CreateMatchCardTemplate(MatchCardType type, RarityConfig::Rarity rarity,
                                                              int amount) {
    auto card = std::make_shared<MatchCard>();
    card->Type = type;
    card->Rarity = rarity;
    card->Amount = amount;
    return card;
}

} // namespace Quorvela
