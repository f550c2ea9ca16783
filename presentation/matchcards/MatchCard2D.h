#pragma once
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCardFrontBase.h"

#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;

// The flat match-card widget of every screen that lists or shows match cards: the front, a fade, a tap
// that opens the card in the 3D viewer and the grey look of a card already played in the match.
class MatchCard2D : public MatchCardFrontBase {
public:
    static constexpr float UNDISCOVERED_ALPHA = 0.66f;
    static constexpr float USED_IN_MATCH_ALPHA = 0.2f;

    // Builds the widget's layout under parent, at scale × the pictures' 132 × 180.
    static MatchCard2D* Build(platform::SceneObject* parent, const std::string& name, float scale = 0.5f);

    // Template parts; each may be absent.
    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::FadeGroup* fadeGroup = nullptr;
    // The card last passed to Setup; the record belongs to the caller's list.
    std::shared_ptr<MatchCard> thisCard;

    void Setup(std::shared_ptr<MatchCard> card, bool showAmount) { Setup(std::move(card), showAmount, true); }
    void Setup(std::shared_ptr<MatchCard> card, bool showAmount, bool showRarity) {
        Setup(std::move(card), showAmount, showRarity, false);
    }
    // Replaces the click handler with the open handler of this card; callers may replace it afterwards.
    void Setup(std::shared_ptr<MatchCard> card, bool showAmount, bool showRarity,
               bool showUpgradeEffect) override;
    void ToggleInteractivity(bool toggle);
    // A card already played in this match turns grey and faint; call it after Setup.
    void CheckForAlreadyUsedInMatch();
    // The open handler: the 3D viewer, with auto-swipe on the match-cards page; nothing for an
    // undiscovered card.
    static void OpenCard(const std::shared_ptr<MatchCard>& card);
};

} // namespace Quorvela
