#pragma once
#include "model/SkillCircleType.h"
#include "squad/card/PlayerCardBuyButton.h"
#include "ui/cards/PlayerCardBase.h"
#include "ui/items/PlayerItemButton.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButtonDivided;
class EffectTutorialArrow;
class PlayerCard3DController;
class PlayerCardSkillUpdateEffect;
class PPMainButton;
class ProgressBar_Poolable;

// The main side of the 3D player card (side 1): the eight skill values, the AI bar, the id, the item
// slots and the dismantle button of an own player or the buy button of an offered one. It animates
// every change of the player's values (items, upgrades, the end of a training) with pooled popups,
// rolling numbers and sparkles, runs the dismantling through "player/sell-player" and ends the training
// mode with the report button.
class PlayerCard3DMiddle : public PlayerCardBase {
public:
    static constexpr char SELL_CALL[] = "player/sell-player";
    static constexpr float PRICE_Y = PlayerCardBuyButton::PRICE_Y;
    static constexpr float PRICE_Y_DISCOUNTED = PlayerCardBuyButton::PRICE_Y_DISCOUNTED;
    static constexpr float SALE_HANDOVER_TIME = 2;
    static constexpr float SALE_MODEL_CHANGE_TIME = 0.5f;
    static constexpr float SALE_CREDITS_DELAY = 0.7f;
    static constexpr float ITEM_HOLDER_OUT_X = 700;
    static constexpr float TRAINING_GAIN_DELAY = 1.5f;
    static constexpr float TRAINING_CIRCLE_DELAY = 3;
    static constexpr float POPUP_STEP = 0.5f;

    struct SkillSumData {
        SkillCircleType Type = SkillCircleType::NONE;
        int Amount = 0;
    };

    std::shared_ptr<Player> playerData;
    PlayerCard3DController* controller = nullptr;

    // Skill display.
    std::vector<platform::Text*> skillValues;
    std::vector<platform::Text*> skillNames;
    platform::Text* aiProgressLabel = nullptr;
    ProgressBar_Poolable* aiProgressBar = nullptr;
    platform::Text* playerID = nullptr;
    // Buttons.
    CustomButtonDivided* sellButton = nullptr;
    CustomButtonDivided* buyButton = nullptr;
    std::vector<PlayerItemButton*> buttonsPlayerItem;
    PlayerItemButton* buttonPlayerItemLastPressed = nullptr;
    platform::SceneObject* itemButtonHolder = nullptr;
    // Effects.
    std::vector<PlayerCardSkillUpdateEffect*> skillUpdateEffects;
    std::vector<PlayerCardSkillUpdateEffect*> skillEffectsInUse;
    platform::SceneObject* itemEquipEffectsHolder = nullptr;
    std::vector<platform::SceneObject*> itemEquipEffects;
    platform::TweenId tweenPoseID = 0;
    platform::Weak<EffectTutorialArrow> tutorialArrow;
    platform::Weak<EffectTutorialArrow> tutArrow;
    // Training mode.
    platform::SceneObject* dribbleTrainigModeHolder = nullptr;
    PPMainButton* endDribbleModeButton = nullptr;
    // The template path of the celebrating figure.
    std::string flexMan;
    platform::SceneObject* flexManHolder = nullptr;
    platform::TweenId tweenWaitIdTraining = 0;
    // Discount display.
    bool showDiscountedObjectsOnBuyButton = false;
    platform::Text* labelPreviousPrice = nullptr;
    platform::Image* strikeOut = nullptr;
    platform::SceneObject* stickerObj = nullptr;
    platform::Text* labelStickerDiscount = nullptr;
    // The upgrade animation's values.
    std::array<int, 8> origValue{};
    std::array<int, 8> newValue{};

    // Visibility rules.
    bool ShowSellButton() const;
    bool ShowItemButtons() const { return ShowSellButton(); }
    bool ShowBuyButton() const;
    // The state of item slot i of a player.
    static PlayerItemButton::State SlotState(const Player& player, int slot, bool tutorialInProgress);

    void Setup3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                 platform::RenderTexturePtr renderTexture, PlayerCardViewer* playerCardController3D) override;

    void ItemEquipAnimation(std::shared_ptr<Player> oldData, std::shared_ptr<Player> newData,
                            bool useDecimals);
    void UpdatePlayerStats(const platform::Json& stats);
    void UpdatePlayerCharge(int previousCharge, int newCharge);
    void DismantlePlayerConfirmed();
    void OpenPlayerItemModal(std::shared_ptr<Player> player, PlayerItemButton::State state, int index);
    void ActivateTrainingProceed();
    void ClearUpdateEffects();
    void ActivateItemEquipEffects();

    // The changed skill sums, attack, midfield, defence and goalkeeper in that order, with their gains;
    // olds receives the same sums with their old values.
    static std::vector<SkillSumData> ChangedSums(const Player& oldData, const Player& newData,
                                                 std::vector<SkillSumData>& olds);
    // The sums a sale counts down, left, centre and right (NONE where a circle counts nothing).
    static std::array<SkillCircleType, 3> SaleCircles(const Player& player);
    // A decimal skill as the labels write it: whole part, ".<size=18>" and one digit.
    static std::string DecimalSkillText(float value);
    // The text of a rolling decimal value: split at the first "." or ",".
    static std::string SplitDecimalText(const std::string& text);

    // The pool.
    PlayerCardSkillUpdateEffect* GetSkillEffect();
    void ReleaseSkillEffect(PlayerCardSkillUpdateEffect* effect);
    // A popup's completion that hands it back to this side's pool while the side lives.
    platform::OwnedCallback<PlayerCardSkillUpdateEffect*> ReleaseOnComplete();
    // The label showing a circle type; null when the card shows no circle of that type.
    platform::Text* CircleLabel(SkillCircleType type) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupSellButton();
    void SetupBuyButton();
    PlayerCardBuyButton BuyParts() const;
    void SetupPlayerItemButtons();
    void OnItemSlotClicked(PlayerItemButton* button, PlayerItemButton::State state, int index);
    void OnSellClicked();
    void OnSellReply(const platform::Json& reply, const std::shared_ptr<Player>& sold);
    // After a failed sale: the robot counts as sold when the server's squad no longer holds it.
    void OnSellFailed(const std::shared_ptr<Player>& sold);
    // The sale's effects, the hand-over and the card's closing.
    void ShowSold(const std::shared_ptr<Player>& sold);
    void CancelItemEquipAnimation();
    void HideTutorialArrow();
    void ShowTutorialArrow(platform::Vec2 at, float angle, float scale,
                           platform::Weak<EffectTutorialArrow>& slot);
    void SetupTrainingMode();
    void FlexMan(float aiGain);
    void PlacePopup(int skill, float gain, float delay, bool useDecimals);
    void RollSkill(platform::Text* label, float from, float to);
    void RollDecimal(platform::Text* label, float from, float to, float duration, float delay);
    platform::Vec3 SkillPopupPosition(int skill) const;

    platform::ScopedSubscription swipeClears_, swipeHidesArrow_;
    std::uint64_t setups_ = 0;
};

} // namespace Quorvela
