#pragma once
#include "core/RarityConfig.h"

#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MatchCard;
class MatchCard2D;
class PPProgressBar;

// One match card in the reward modal: the card, "x" and the copies received, and a bar of copies
// towards the next rarity that replays what the reward did, ending in "Upgraded" with fireworks when it
// lifted the card to a new rarity, or in the "new match card" message when it brought the first copies.
// Timeline from Setup: labels from 1.5 s, bar and count from 3 s to 4 s, the upgrade message at 4 s
// (crossed) or 6.5 s (plain, ending exactly on the next threshold). Disabling the view cancels the rest.
class MatchCardReward : public platform::Component {
public:
    static constexpr float ANIMATION_DELAY = 3;
    static constexpr float ANIMATION_TIME = 1;
    static constexpr float NEW_CARD_FIREWORKS_DELAY = 1.5f;
    static constexpr float PLAIN_UPGRADE_DELAY = 3.5f;
    // The bar keeps its fill part shown for the animation from a start of nothing.
    static constexpr float MIN_START_FILL = 0.001f;

    // Template parts.
    PPProgressBar* progressBar = nullptr;
    platform::Text* labelCardAmount = nullptr;
    platform::Text* labelCardAmountLeft = nullptr;
    platform::FadeGroup* canvasGroupProgressBar = nullptr;
    MatchCard2D* matchCardPrefab = nullptr;
    platform::SceneObject* singleLayoutObj = nullptr;
    platform::FadeGroup* canvasGroupSingleLayout = nullptr;
    platform::Text* labelMatchCardHeader = nullptr;
    platform::Text* labelMatchCardDescription = nullptr;
    platform::SceneObject* fireworksEffect = nullptr;

    // State.
    int matchcardAmountFromReward = 0;
    int remainingStart = 0;
    int remainingEnd = 0;
    std::shared_ptr<MatchCard> matchCard;
    float preVal = 0;
    float preStartVal = 0;
    float preNextVal = 0;
    float previousStartPercentage = 0;
    float preCurrentVal = 0;
    bool showPreviousValues = false;
    bool boolMatchCardIsNew = false;
    std::vector<platform::TweenId> tweenIDs;

    void Setup(std::shared_ptr<MatchCard> card, bool singleLayout, int rewardAmount);
    void ShowLabels(float tweenTime, float delay);

    // The copies at which a card reaches the rarity; 0 for a value that is no rarity.
    static float GetPreNextValue(RarityConfig::Rarity rarity);
    // " <#colour><size=30>name" of a rarity.
    static std::string RarityTag(int rarity);
    // "Game/amount left to rarity" with the amount and the rarity's tag.
    static std::string CountText(int amount, int rarity);

    // Builds a view under parent; the reward modal places and sizes it.
    static MatchCardReward* Build(platform::SceneObject* parent, const std::string& name);

protected:
    void OnDisable() override;

private:
    void SetupProgressBar();
    void StartProgressBarAnimation(float start, float end);
    void ShowUpgraded();
    void ShowFireworksEffect();
    void SetFillWidth(float percentage);
    void SetCount(int amount, int rarity);
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<MatchCardReward>()); }

    // The record gives no range to fill (no next threshold above the present one): a full bar, no count.
    bool noRange_ = false;
    // A mythical card has no rarity after it to count towards.
    bool hideCount_ = false;
};

} // namespace Quorvela
