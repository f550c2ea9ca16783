#pragma once
#include "core/RarityConfig.h"
#include "model/MatchCardType.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvela {

// A match card: a collectible boost the manager plays during a match. From the club's collection, a
// reward, or a match club's "match_cards" (then it stands for a card available in that match, with one
// copy). Card pickers and reward views make templates without a reply.
class MatchCard {
public:
    MatchCardType Type = MatchCardType::NONE;
    // Kept as sent.
    RarityConfig::Rarity Rarity = static_cast<RarityConfig::Rarity>(0);
    // Copies owned; 1 for a card available in a match.
    int Amount = 0;
    // Copy count at which the current rarity was reached, and the count the next rarity needs.
    int Current = 0;
    int Next = 0;
    // Strength of the effect; for a healing card the amount restored.
    float Value = 0;
    bool IsNew = false;
    // Highlighted like a new card; no reply sets it.
    bool IsUpgraded = false;
    // Kept as sent, not read.
    int LastUsed = 0;
    // The own club has played it in the running match.
    bool UsedInMatch = false;
    // Stands for a card available in a match.
    bool IsLiveMatch = false;
    // Set by the live match page; raised by the 3D card viewer.
    std::function<void(MatchCard&)> OnMatchActivate;
    std::function<void(MatchCard&)> OnMatchActivationAnimationDone;

    bool IsDiscovered() const { return Amount > 0; }
    bool IsMaxLevel() const { return Rarity == RarityConfig::Rarity::MYTHICAL; }

    // Guarded ("Construct match card error " through DebugLog): a failure keeps what was read and then
    // skips the live-match marking. Never throws.
    static std::shared_ptr<MatchCard> MatchCardFromToken(platform::JsonValue token, bool isLiveMatch);
    static void MatchCardFromJTokenConstructor(platform::JsonValue token, MatchCard& card, bool isLiveMatch);
    // One card per element with content, in order. Throw ParseError for a value of the wrong kind.
    static std::vector<std::shared_ptr<MatchCard>> MatchCardsFromToken(platform::JsonValue token,
                                                                       bool isLiveMatch);
    static std::vector<std::shared_ptr<MatchCard>> MatchCardsFromObject(platform::JsonValue token);
    // A card with only its type, rarity and amount set.
    static std::shared_ptr<MatchCard> CreateMatchCardTemplate(MatchCardType type, RarityConfig::Rarity rarity,
                                                              int amount = 1);
};

} // namespace Quorvela
