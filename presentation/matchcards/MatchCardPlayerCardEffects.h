#pragma once
#include "presentation/effects/MatchEffectAnimatedPlayerCard.h"
#include "presentation/matchcards/MatchCardEffect.h"

#include "platform/engine/Weak.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
}

namespace Quorvela {

class MatchPlayer;

// The four members that show one chosen player's animated card in the middle of the screen and then
// stop themselves: ACHILLES_HEALER and ANTISERUM with a heal number, FORCE_FIELD alone, CRYO_CUBE an
// opponent sealed in ice. The player is chosen on the device from the match's clubs; substitutes never.
class MatchCardPlayerCardEffect : public MatchCardEffect {
public:
    using PlayerAnimation = MatchEffectAnimatedPlayerCard::PlayerAnimation;
    using Alignment = MatchEffectAnimatedPlayerCard::Alignment;

    // The card template's resource path.
    std::string animatedPlayerCardNew = MatchEffectAnimatedPlayerCard::PREFAB;
    std::vector<std::shared_ptr<MatchPlayer>> listOfPlayers;
    // The card on screen; empty until shown.
    platform::Weak<MatchEffectAnimatedPlayerCard> obj;

    // The truncated Value of the user's own card of that type (own club by the signed-in club id,
    // whoever played the card); 0 without one.
    int OwnCardValue(MatchCardType type) const;
    // The non-substitutes of a list, in list order.
    static std::vector<std::shared_ptr<MatchPlayer>> NonSubstitutes(
        const std::vector<std::shared_ptr<MatchPlayer>>& players);
    // Lowest condition, the last of equals.
    static std::shared_ptr<MatchPlayer> WorstCondition(const std::vector<std::shared_ptr<MatchPlayer>>& players);
    // Highest best quality value, the first of equals; with outfieldOnly the first non-goalkeeper of
    // that ranking.
    static std::shared_ptr<MatchPlayer> BestQuality(const std::vector<std::shared_ptr<MatchPlayer>>& players,
                                                    bool outfieldOnly = false);

protected:
    // The players of the owner's club (the other club with otherSide).
    std::vector<std::shared_ptr<MatchPlayer>> SideList(bool otherSide) const;
    // A copy of the card template under the effect with the player's card; null without a player.
    MatchEffectAnimatedPlayerCard* InstantiateAnimatedPlayerCard(std::shared_ptr<MatchPlayer> cardInfo,
                                                                 PlayerAnimation playerAnimation,
                                                                 Alignment alignment);
    // At `after` s: the card goes, then the effect stops.
    void ScheduleStop(float after);
    void OnDisable() override;
};

class MatchCardEffect_AchillesHealer : public MatchCardPlayerCardEffect {
public:
    std::shared_ptr<MatchPlayer> worstCondition;
    int healAmount = 0;
    void PlayEffect() override;
    void LoadData();
};

class MatchCardEffect_Antiserum : public MatchCardPlayerCardEffect {
public:
    std::shared_ptr<MatchPlayer> bestPlayer;
    int healAmount = 0;
    void PlayEffect() override;
    void LoadData();
};

class MatchCardEffect_ForceField : public MatchCardPlayerCardEffect {
public:
    std::shared_ptr<MatchPlayer> bestPlayer;
    void PlayEffect() override;
    void LoadData();
};

class MatchCardEffect_CryoCube : public MatchCardPlayerCardEffect {
public:
    std::shared_ptr<MatchPlayer> bestPlayerOpponent;
    // The three layers of the ice block, transparent at the start.
    platform::FadeGroup* iceUnderlay = nullptr;
    platform::FadeGroup* iceOverlay = nullptr;
    platform::FadeGroup* finishedBoc = nullptr;
    void PlayEffect() override;
    void LoadData();
    void StartAnimation();
};

} // namespace Quorvela
