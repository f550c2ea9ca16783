#pragma once
#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MatchCard;
class MatchCardConfig;

// The front of a match card: frame, top frame with the copy count, cover, type and name lines, and the
// upgrade effect that fades the frames of the rarity below into the card's own. It draws only through
// the lookups of its configuration.
class MatchCardFrontBase : public platform::Component {
public:
    static constexpr float UPGRADE_HALF_TIME = 2.0f;

    // Template parts; the labels may be absent.
    const MatchCardConfig* config = nullptr;
    platform::Image* imageFrame = nullptr;
    platform::Image* imageFrameTop = nullptr;
    platform::Image* imageCover = nullptr;
    platform::Text* labelName = nullptr;
    platform::Text* labelType = nullptr;
    platform::Text* labelAmount = nullptr;

    virtual void Setup(std::shared_ptr<MatchCard> card, bool showAmount, bool showRarity,
                       bool showUpgradeEffect);

    // Builds the front's parts under object, laid out for a card of the given size (the pictures'
    // 132 × 180 scaled), with the build's configuration.
    static void BuildParts(MatchCardFrontBase& front, platform::SceneObject* object, float scale);

protected:
    void ShowTopFrame(const MatchCard& card, bool toggle, bool showUpgradeEffect);
    void UpgradeEffect(std::shared_ptr<MatchCard> card);

private:
    // The upgrade effect of the card shown before: a widget set up again drops it, or its second half
    // would put back the earlier card's frames.
    std::vector<platform::TweenId> upgradeTweens_;
};

} // namespace Quorvela
