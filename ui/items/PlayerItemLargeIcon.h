#pragma once
#include "core/RarityConfig.h"
#include "model/PlayerItem.h"

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PlayerItemConfig;

// The large item picture of the item shop and the reward modal: rarity colouring, amount labels, stat
// boxes and shine animations.
class PlayerItemLargeIcon : public platform::Component {
public:
    static constexpr char USE_WHITENING[] = "_UseWhitening";
    static constexpr char WHITEN_LERP_VALUE[] = "_WhitenLerpValue";
    static constexpr char USE_SHINE_DIAGONAL[] = "_UseShineDiagonalOverlay";
    static constexpr char DIAGONAL_POSITION[] = "_DiagonalPosition";

    // The shared table when not set.
    const PlayerItemConfig* config = nullptr;
    platform::Image* imageIcon = nullptr;
    platform::Image* imageRarityBackground = nullptr;
    platform::Image* imageEffectSprite = nullptr;
    platform::Image* whiteOverlay = nullptr;
    platform::FadeGroup* itemContainerGroup = nullptr;
    platform::FadeGroup* labelCanvasGroup = nullptr;
    platform::FadeGroup* statsLabelsCanvasGroup = nullptr;
    platform::FadeGroup* itemTypeLabelCanvasGroup = nullptr;
    platform::FadeGroup* mainCanvasGroup = nullptr;
    platform::Text* itemTypeLabel = nullptr;
    platform::Text* rarityLabel = nullptr;
    platform::Text* itemAmountLabel = nullptr;
    platform::Text* itemTotalAmountLabel = nullptr;
    platform::Text* labelStatBoxOutfielder = nullptr;
    platform::Text* labelStatBoxGoalkeeper = nullptr;
    platform::SceneObject* imageDividerItemAmount = nullptr;
    platform::SceneObject* statLabelsObj = nullptr;
    platform::SceneObject* goalkeeperSplitterImage = nullptr;
    int rewardAmount = 0;
    int rarityStartVal = 0;
    bool singleLayout = false;
    bool showItemTypeLabel = false;
    RarityConfig::Rarity debugRarity = RarityConfig::Rarity::COMMON;

    // The base amount of a reward of an item rarity.
    static int ItemRarityStartValue(RarityConfig::Rarity itemRarity);
    // The text of one stat box: its heading, then each bonus at the rarity with its skill name. A
    // rarity without bonus values shows 0 for each.
    static std::string StatBoxText(const PlayerItem& item, RarityConfig::Rarity rarity, bool goalkeeper);

    void Setup(const PlayerItem& item);
    void Setup(PlayerItem::PlayerItemType type, RarityConfig::Rarity rarity);
    void Setup(const PlayerItem& item, RarityConfig::Rarity rarity, bool onlyOneItem, int amountInReward,
               bool showItemType);
    void SetupLabels(const PlayerItem& item, RarityConfig::Rarity rarity);
    void ShowLabels(float tweenTime, float delay);
    void AnimationFadeThenScaleEffect(float canvasFadeInTime, float canvasFadeInDelay,
                                      platform::Ease fadeEase);
    void AnimationFadeCanvas(float canvasFadeInTime, float canvasFadeInDelay, platform::Ease fadeEase);
    void AnimateItemContainer();
    void AnimateWhiteOverlay(float duration, float fromAlpha, float toAlpha, platform::Ease ease);
    void AnimateDiagonalShine(float duration, float fromPosition, float toPosition, platform::Ease ease);
    void TEst();
    void TestBackground();

private:
    void AnimateOverlayProperty(const char* switchName, const char* valueName, float duration, float from,
                                float to, platform::Ease ease);
};

} // namespace Quorvela
