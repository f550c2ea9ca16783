/*
 * Fills the card's main side with skills, AI level, item slots and a sell or buy button, and
 * animates what changes on them. Setup3D stores the controller and the player that click handlers
 * and animations read later. Gains reach the labels through ItemEquipAnimation, for item changes
 * and finished training, or through UpdatePlayerStats after an upgrade; both borrow popups from
 * one pool. Dismantling runs from OnSellClicked through a confirmation and a server call to
 * ShowSold. OnEnable and OnDisable reset arrows, effects and the pending model change, since the
 * card is reused.
 */
#include "squad/card/PlayerCard3DMiddle.h"

#include "club/training/StatOverlayScript.h"
#include "club/training/TrainingFlex.h"
#include "core/APICallManager.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/Player.h"
#include "model/PlayerItem.h"
#include "model/PlayerSkills.h"
#include "presentation/model/PlayerModel.h"
#include "research/modals/DismantleConfirm_Modal.h"
#include "session/TutorialManager.h"
#include "squad/PlayersSquad_Slide.h"
#include "squad/card/PlayerCard3DController.h"
#include "squad/card/PlayerCardBuyButton.h"
#include "squad/card/PlayerCardSkillUpdateEffect.h"
#include "squad/items/PlayerItem_Modal.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/PlayerCardAdditionalData.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/text/RichText.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Json;
using platform::Tweens;
using platform::Vec3;
using Event = PlayerPrefsEvent;

constexpr Vec3 kLabelPunch{0.35f, 0.4f, 0.4f};

// Without a page manager the page reads as EMPTY, which matches neither of the pages that
// ShowSellButton and OnEnable test for.
PageState CurrentPage() {
    auto* pages = PageManager::Instance();
    return pages ? pages->CurrentPageInfo().PageState : PageState::EMPTY;
}

// The slot is a pointer to a member of SoundConfig, so a caller can name a sound without a manager
// at hand; with no manager nothing plays.
void PlaySound(AudioContainerSound SoundConfig::*slot) {
    if (auto* manager = SoundManager::Instance())
        (manager->soundConfig.*slot).Play();
}

// The button text is passed as a localization key and looked up here, while the message has to
// arrive already localized.
void Staff(const char* button, const std::string& message, StaffType staff) {
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get(button), message, staff, true);
}

// Rounds to a whole number, so 63.6 shows as 64, whereas DecimalSkillText cuts digits off instead
// of rounding.
std::string Whole(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

// Gives one rounded decimal and a percent sign: 12.34 becomes 12.3%. The doubled sign in the
// format prints a single one.
std::string Percent(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(value));
    return text;
}

// Punches a label's scale out by the amounts and back.
void Punch(platform::SceneObject* object, Vec3 by, float duration, float delay, platform::Weak<void> owner) {
    // The base scale is read when this is called, not when the delay ends. From a scale of 1 on
    // each axis kLabelPunch aims at 1.35, 1.4 and 1.4, and the punch ease brings the label back to
    // the base.
    const Vec3 base = object->GetTransform().LocalScale();
    Tweens::Scale(object, Vec3{base.x + by.x, base.y + by.y, base.z + by.z}, duration)
        .SetEase(Ease::Punch)
        .SetDelay(delay)
        .SetOwner(std::move(owner));
}

// Missing sums and the NONE circle both read as 0, so callers can compare or count down without
// testing first.
int Sum(const Player& player, SkillCircleType type) {
    if (!player.skillSum)
        return 0;
    switch (type) {
    case SkillCircleType::PLAYER_ATTACK:
        return player.skillSum->attack;
    case SkillCircleType::PLAYER_MIDFIELD:
        return player.skillSum->midfield;
    case SkillCircleType::PLAYER_DEFENSE:
        return player.skillSum->defense;
    case SkillCircleType::PLAYER_GOALKEEPER:
        return player.skillSum->goalkeeper;
    default:
        return 0;
    }
}

} // namespace

// --- Values ---

bool PlayerCard3DMiddle::ShowSellButton() const {
    // Selling needs an owned player, a saved tactics preset in the tutorial and a page other than
    // the match centre. A scouted robot, or one shown for its training, gets no sell button even
    // if it is owned.
    const auto& extra = controller ? controller->CurrentAdditionalData() : nullptr;
    return CurrentPage() != PageState::MATCHES_NEXTMATCH_MATCH_CENTER && controller &&
           controller->CardOwnedByPlayer() &&
           TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED) &&
           !(extra && (extra->IsScoutedPlayer || extra->IsTrainingDribblePlayer));
}

// Depends on the additional data alone, not on ownership, so a card opened without that data has
// no buy button.
bool PlayerCard3DMiddle::ShowBuyButton() const {
    const auto& extra = controller ? controller->CurrentAdditionalData() : nullptr;
    return extra && (extra->IsScoutedPlayer || extra->IsTransferMarketPlayer);
}

PlayerItemButton::State PlayerCard3DMiddle::SlotState(const Player& player, int slot,
                                                      bool tutorialInProgress) {
    using State = PlayerItemButton::State;
    // A running tutorial locks all slots. Otherwise, with two available slots and one item
    // equipped, slot 0 is filled, slot 1 open and slot 2 locked. The lock is tested first, so an
    // item beyond the available slots still shows as locked.
    if (slot >= player.PlayerItemsAvailableSlots || tutorialInProgress)
        return State::PLAYER_CARD_LOCKED;
    // The count is checked before indexing, and a null entry within the count is an open slot too.
    if (slot >= player.EquippedItemsCount() || !player.EquippedPlayerItems[static_cast<std::size_t>(slot)])
        return State::PLAYER_CARD_OPEN;
    return player.EquippedPlayerItems[static_cast<std::size_t>(slot)]->CanUpgrade
               ? State::PLAYER_CARD_FILLED_AND_UPGRADEABLE
               : State::PLAYER_CARD_FILLED;
}

// Returns the sums that differ, in the fixed order attack, midfield, defense, goalkeeping, and
// fills olds in step with them, so one index serves both lists. Attack going from 60 to 64 with
// the rest unchanged gives one gain of 4 and one old amount of 60. A loss comes out as a negative
// amount.
std::vector<PlayerCard3DMiddle::SkillSumData>
PlayerCard3DMiddle::ChangedSums(const Player& oldData, const Player& newData,
                                std::vector<SkillSumData>& olds) {
    std::vector<SkillSumData> gains;
    olds.clear();
    for (auto type : {SkillCircleType::PLAYER_ATTACK, SkillCircleType::PLAYER_MIDFIELD,
                      SkillCircleType::PLAYER_DEFENSE, SkillCircleType::PLAYER_GOALKEEPER}) {
        const int before = Sum(oldData, type), after = Sum(newData, type);
        if (before == after)
            continue;
        gains.push_back({type, after - before});
        olds.push_back({type, before});
    }
    return gains;
}

// The circles are listed left, centre, right, the order of the label array in ShowSold, with the
// player's own line in the centre. NONE marks a circle without a sum to count down, such as both
// outer ones of a goalkeeper.
std::array<SkillCircleType, 3> PlayerCard3DMiddle::SaleCircles(const Player& player) {
    using T = SkillCircleType;
    using S = Player::PlayerTypeSimplified;
    if (player.isGoalkeeper)
        return {T::NONE, T::PLAYER_GOALKEEPER, T::NONE};
    switch (player.type_simplified) {
    case S::attacker:
        return {T::PLAYER_DEFENSE, T::PLAYER_ATTACK, T::PLAYER_MIDFIELD};
    case S::midfielder:
        return {T::PLAYER_DEFENSE, T::PLAYER_MIDFIELD, T::PLAYER_ATTACK};
    case S::defender:
        return {T::PLAYER_MIDFIELD, T::PLAYER_DEFENSE, T::PLAYER_ATTACK};
    default:
        return {T::NONE, T::NONE, T::NONE};
    }
}

// Keeps the first digit after the separator and cuts the rest without rounding: 63.97 becomes 63,
// a point, a size tag and 9. Text without a separator, or ending in one, gets a 0. A comma is
// accepted as well, since std::to_string may follow the C locale, and is written as a point.
std::string PlayerCard3DMiddle::SplitDecimalText(const std::string& text) {
    const auto separator = text.find_first_of(".,");
    if (separator == std::string::npos)
        return text + ".<size=18>0";
    const std::string whole = text.substr(0, separator);
    const char digit = separator + 1 < text.size() ? text[separator + 1] : '0';
    return whole + ".<size=18>" + digit;
}

std::string PlayerCard3DMiddle::DecimalSkillText(float value) {
    // The first digit after the separator, as the rolling display takes it: always a single digit.
    return SplitDecimalText(std::to_string(value));
}

// Returns null for a sum that no circle of this card names, so callers must test the result. The
// goalkeeping case has to come first, because the left circle's type would match it too and the
// hidden label would be returned.
platform::Text* PlayerCard3DMiddle::CircleLabel(SkillCircleType type) const {
    // A goalkeeper's card names the goalkeeping sum on all three circles but shows only the centre one.
    if (type == SkillCircleType::PLAYER_GOALKEEPER && type == CurrentCenterType())
        return skillCircleLogic ? skillCircleLogic->textLabel : nullptr;
    if (type == CurrentLeftType())
        return labelSkillCircleLeft;
    if (type == CurrentCenterType())
        return skillCircleLogic ? skillCircleLogic->textLabel : nullptr;
    if (type == CurrentRightType())
        return labelSkillCircleRight;
    return nullptr;
}

// --- Set-up ---

void PlayerCard3DMiddle::Setup3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                                 platform::RenderTexturePtr renderTexture,
                                 PlayerCardViewer* playerCardController3D) {
    // Each set-up gets its own number. SetupTrainingMode remembers it, and its delayed gains are
    // dropped if the card has been set up again in the meantime.
    ++setups_;
    controller = dynamic_cast<PlayerCard3DController*>(playerCardController3D);
    // Stored before the null check, so a set-up without a player also clears the previous one, and
    // the click handlers that test playerData return early.
    playerData = data;
    PlayerCardBase::Setup3D(data, playerCardConfig, std::move(renderTexture), playerCardController3D);
    if (!data)
        return;
    // These four names are looked up with the goalkeeper flag at each set-up, so a card reused
    // from an outfielder gets the names of its present player.
    const PlayerSkills positional[] = {PlayerSkills::TACKLING, PlayerSkills::HEADING, PlayerSkills::SHOOTING,
                                       PlayerSkills::TECHNIQUE};
    for (std::size_t i = 0; i < 4 && i < skillNames.size(); ++i)
        if (skillNames[i])
            skillNames[i]->SetText(LocalizeHelper::Skills(positional[i], data->isGoalkeeper));
    const auto& extra = controller ? controller->CurrentAdditionalData() : nullptr;
    if (playerID) {
        playerID->SetText("ID: " + std::to_string(data->id));
        playerID->GetSceneObject().SetActive(!(extra && extra->IsScoutedPlayer));
    }
    // A skill missing from the array shows as 0 rather than keeping the number of the card's
    // previous player.
    for (std::size_t i = 0; i < skillValues.size(); ++i) {
        auto* label = skillValues[i];
        if (!label)
            continue;
        const int value = i < data->skillsArray.size() ? data->skillsArray[i] : 0;
        label->SetText(std::to_string(value));
        label->SetColor(UIColorPresets::GetColorFromSkillValue(value));
    }
    if (aiProgressLabel)
        aiProgressLabel->SetText(Percent(data->artificialIntelligence));
    if (aiProgressBar)
        aiProgressBar->Setup(data->artificialIntelligence, false,
                             UIColorPresets::GetColor(ColorPresets::GREEN),
                             UIColorPresets::GetColor(ColorPresets::GREEN));
    const bool sell = ShowSellButton(), buy = ShowBuyButton();
    if (sellButton)
        sellButton->GetSceneObject().SetActive(sell);
    if (buyButton)
        buyButton->GetSceneObject().SetActive(buy);
    if (sell)
        SetupSellButton();
    else if (buy)
        SetupBuyButton();
    // The controller owns this side, so the handler never outlives it.
    if (controller)
        controller->OnCardUpdateData = [this](std::shared_ptr<Player> oldData,
                                              std::shared_ptr<Player> newData) {
            ItemEquipAnimation(std::move(oldData), std::move(newData), false);
        };
    SetupPlayerItemButtons();
    // Comes after the general set-up because training mode overwrites the AI level and skill
    // labels written above.
    if (extra && extra->IsTrainingDribblePlayer)
        SetupTrainingMode();
}

// Setup3D calls this only with additional data present, which implies a controller, so neither is
// tested here. It shows the AI level from before the training and the skills with one decimal,
// then leaves the gains to ItemEquipAnimation after TRAINING_GAIN_DELAY.
void PlayerCard3DMiddle::SetupTrainingMode() {
    const auto& extra = controller->CurrentAdditionalData();
    const auto& before = extra->TrainingDriblleDataBefore;
    if (before) {
        if (aiProgressLabel)
            aiProgressLabel->SetText(Percent(before->artificialIntelligence));
        if (aiProgressBar)
            aiProgressBar->Setup(before->artificialIntelligence, false,
                                 UIColorPresets::GetColor(ColorPresets::GREEN),
                                 UIColorPresets::GetColor(ColorPresets::GREEN));
    }
    for (std::size_t i = 0; i < skillValues.size(); ++i) {
        auto* label = skillValues[i];
        if (!label || i >= playerData->skillsArrayFloat.size())
            continue;
        // The text comes from the float skills but the colour from the whole ones, so a label
        // keeps the colour Setup3D gave it.
        label->SetText(DecimalSkillText(playerData->skillsArrayFloat[i]));
        label->SetColor(UIColorPresets::GetColorFromSkillValue(
            i < playerData->skillsArray.size() ? playerData->skillsArray[i] : 0));
    }
    auto after = extra->TrainingDriblleDataAfter;
    const std::uint64_t setup = setups_;
    // Both snapshots and the set-up number are captured by value. The owner covers a side that is
    // gone, the number a card that has been set up again, and the gains play only if both
    // snapshots exist.
    Tweens::DelayedCall(
        TRAINING_GAIN_DELAY,
        [this, before, after, setup] {
            if (setup == setups_ && before && after)
                ItemEquipAnimation(before, after, true);
        },
        WeakThis<PlayerCard3DMiddle>());
}

// The right half of the divided button holds the sale price with the coin sprite; ShowSold later
// counts that same label down to 0.
void PlayerCard3DMiddle::SetupSellButton() {
    if (!sellButton)
        return;
    sellButton->Setup(LocalizeHelper::Get("Players/Dismantle"),
                      std::to_string(playerData->sellPrice) +
                          SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE),
                      [this] { OnSellClicked(); });
    if (sellButton->buttonLabelRight)
        sellButton->buttonLabelRight->SetColor(UIColorPresets::GetColorF(ColorPresets::PURPLE));
}

// The result is kept for OnEnable, which builds the discount display again when the side is shown
// and this is true.
void PlayerCard3DMiddle::SetupBuyButton() {
    showDiscountedObjectsOnBuyButton = BuyParts().Setup(
        controller, playerData, GetSceneObject().ActiveInHierarchy(), WeakThis<PlayerCard3DMiddle>());
}

PlayerCardBuyButton PlayerCard3DMiddle::BuyParts() const {
    return {buyButton, labelPreviousPrice, strikeOut, stickerObj, labelStickerDiscount};
}

// --- Enable and disable ---

void PlayerCard3DMiddle::OnEnable() {
    // The controller is null until the first Setup3D, and then there is nothing to subscribe to.
    // OnDisable drops both subscriptions, so swipes reach this side only while it is enabled.
    if (controller) {
        swipeClears_ = controller->OnCardSwipe.Subscribe([this] { ClearUpdateEffects(); });
        swipeHidesArrow_ = controller->OnCardSwipe.Subscribe([this] { HideTutorialArrow(); });
    }
    CancelItemEquipAnimation();
    // ShowSold slides this holder sideways and deactivates it. For the next player its tweens are
    // cancelled first, then x returns to 0 and it is shown; a slide still running would move it
    // away again.
    if (itemButtonHolder) {
        Tweens::CancelAll(itemButtonHolder);
        auto p = itemButtonHolder->GetTransform().LocalPosition();
        itemButtonHolder->GetTransform().SetLocalPosition({0, p.y, p.z});
        itemButtonHolder->SetActive(true);
    }
    // Applies while the first factory item has been received and applied but its item page has not
    // been visited. Closing, turning and both navigation arrows are taken away until a slot is
    // clicked; OnItemSlotClicked lifts the two locks.
    if (CurrentPage() == PageState::RESEARCH_FACTORY &&
        PlayerPrefsHelper::IsComplete(Event::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED) &&
        PlayerPrefsHelper::IsComplete(Event::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_APPLIED) &&
        PlayerPrefsHelper::IsNotComplete(Event::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_ITEM_PAGE_VISIT)) {
        if (controller) {
            controller->BlockCloseCard = true;
            controller->cardTurnDisabled = true;
            for (auto* rect : {controller->navigationArrowNextRect, controller->navigationArrowPreviousRect})
                if (rect)
                    rect->GetSceneObject().SetActive(false);
        }
        ShowTutorialArrow({-140, 200}, -90, 1, tutorialArrow);
    } else if (PlayerPrefsHelper::IsComplete(Event::INTRO_FLOW_FIRST_DISMANTLE) &&
               PlayerPrefsHelper::IsComplete(Event::INTRO_FLOW_FIRST_DISMANTLE_SWIPE_ON_CARD) &&
               PlayerPrefsHelper::IsNotComplete(Event::INTRO_FLOW_FIRST_DISMANTLE_ARROW_SHOWED_ON_BUTTON) &&
               PlayersSquad_Slide::IsInDismantleIntroFlow() && !TutorialManager::TutorialInProgress) {
        // Marked before the arrow is shown, so this hint appears once: the condition above fails
        // from then on.
        PlayerPrefsHelper::MarkAsComplete(Event::INTRO_FLOW_FIRST_DISMANTLE_ARROW_SHOWED_ON_BUTTON);
        ShowTutorialArrow({165, -100}, -180, 1, tutorialArrow);
    }
    // playerData is tested because the side can be enabled before a player has been set up.
    if (showDiscountedObjectsOnBuyButton && ShowBuyButton() && playerData)
        BuyParts().BuildDiscountDisplay(*playerData, WeakThis<PlayerCard3DMiddle>());
}

// Undoes what the side has running, so the next player on this card starts without old arrows,
// popups or a pending model change. The two arrows have separate slots: tutorialArrow belongs to
// the intro flows and goes on a swipe, tutArrow belongs to the end of a training.
void PlayerCard3DMiddle::OnDisable() {
    if (tweenWaitIdTraining)
        Tweens::Cancel(tweenWaitIdTraining);
    tweenWaitIdTraining = 0;
    if (dribbleTrainigModeHolder)
        dribbleTrainigModeHolder->SetActive(false);
    swipeClears_.Reset();
    swipeHidesArrow_.Reset();
    CancelItemEquipAnimation();
    ClearUpdateEffects();
    HideTutorialArrow();
    if (auto* arrow = tutArrow.Get())
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(arrow);
    tutArrow = {};
}

// Runs on a swipe, on disabling, before a new gain animation and after a sale. The sparkles are
// shrunk to nothing after their tweens are cancelled, since a tween still running would scale them
// up again.
void PlayerCard3DMiddle::ClearUpdateEffects() {
    for (auto* effect : skillUpdateEffects)
        if (effect)
            effect->Deactivate();
    for (auto* sparkle : itemEquipEffects)
        if (sparkle) {
            Tweens::CancelAll(sparkle);
            sparkle->GetTransform().SetLocalScale({0, 0, 0});
        }
    if (itemEquipEffectsHolder)
        itemEquipEffectsHolder->SetActive(false);
}

// Puts the model back only while a change under tweenPoseID, such as the one ShowSold schedules,
// is still pending. Once it has run, the id is 0 and the model is left as it is.
void PlayerCard3DMiddle::CancelItemEquipAnimation() {
    if (!tweenPoseID || !Tweens::IsTweening(tweenPoseID)) {
        tweenPoseID = 0;
        return;
    }
    Tweens::Cancel(tweenPoseID);
    tweenPoseID = 0;
    auto* model = controller ? controller->playerModel : nullptr;
    if (!model)
        return;
    // The spin has to stop before the yaw is set, or its next step would turn the model away from
    // the cameras again.
    Tweens::CancelAll(&model->GetSceneObject());
    model->GetSceneObject().GetTransform().SetLocalEulerAngles(
        {0, PlayerCard3DController::MODEL_REST_YAW, 0});
    model->RemoveAllItems();
}

// The slot receives a weak reference, so an arrow destroyed elsewhere reads as null when it is to
// be hidden. The caller picks the slot and with it the events that hide the arrow.
void PlayerCard3DMiddle::ShowTutorialArrow(platform::Vec2 at, float angle, float scale,
                                           platform::Weak<EffectTutorialArrow>& slot) {
    auto* effects = EffectManager::Instance();
    if (!effects)
        return;
    if (auto* arrow = effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW)) {
        arrow->Setup(at, angle, false);
        if (scale != 1) {
            // Width and height are scaled relative to the size the arrow has after Setup; the 0.8
            // of the training arrow makes it a fifth smaller.
            auto s = arrow->GetSceneObject().GetTransform().LocalScale();
            arrow->GetSceneObject().GetTransform().SetLocalScale({s.x * scale, s.y * scale, s.z});
        }
        slot = arrow->WeakThis<EffectTutorialArrow>();
    }
}

void PlayerCard3DMiddle::HideTutorialArrow() {
    if (auto* arrow = tutorialArrow.Get())
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(arrow);
    tutorialArrow = {};
}

// --- Item slots ---

void PlayerCard3DMiddle::SetupPlayerItemButtons() {
    const bool shown = ShowItemButtons();
    const bool tutorial = TutorialManager::TutorialInProgress;
    for (std::size_t i = 0; i < buttonsPlayerItem.size(); ++i) {
        auto* button = buttonsPlayerItem[i];
        if (!button)
            continue;
        button->GetSceneObject().SetActive(shown);
        if (!shown)
            continue;
        const int slot = static_cast<int>(i);
        const auto state = SlotState(*playerData, slot, tutorial);
        const bool filled = state == PlayerItemButton::State::PLAYER_CARD_FILLED ||
                            state == PlayerItemButton::State::PLAYER_CARD_FILLED_AND_UPGRADEABLE;
        // A filled state means SlotState found a non-null item at this index, so the lookup needs
        // no further test. Other slots get a fresh default item, which gives the button an object
        // instead of null.
        std::shared_ptr<const PlayerItem> item =
            filled ? playerData->EquippedPlayerItems[i] : std::make_shared<PlayerItem>();
        // The handler keeps the state found in this set-up, so after an item change the slots have
        // to be set up again for clicks to see the new state.
        button->Setup(item, state, [this, button, state, slot] { OnItemSlotClicked(button, state, slot); });
    }
}

void PlayerCard3DMiddle::OnItemSlotClicked(PlayerItemButton* button, PlayerItemButton::State state,
                                           int index) {
    // Lifts the locks that the factory intro set in OnEnable. It does so before the returns below,
    // so that a locked slot or a robot without charge does not leave the card shut.
    if (controller) {
        controller->BlockCloseCard = false;
        controller->cardTurnDisabled = false;
    }
    // Remembered for the equip effect, which the modal triggers long after this call has returned.
    buttonPlayerItemLastPressed = button;
    if (!playerData)
        return;
    if (state == PlayerItemButton::State::PLAYER_CARD_LOCKED) {
        Staff("Misc/Buttons/Got It", LocalizeHelper::Get("Staff/Staff_modals/itemslots_locked"),
              StaffType::ASSISTANT_MANAGER);
        return;
    }
    // A robot without a status counts as having no charge, and its slots do not open the item
    // modal.
    if (!playerData->status || playerData->status->charge <= 0) {
        // The name goes into rich text, so it is escaped; otherwise markup characters in it could
        // be read as tags.
        const std::string last =
            playerData->names
                ? platform::RichText::Escape(playerData->names->Get(Player::Names::NameType::LAST))
                : "";
        Staff("Misc/Buttons/Okay",
              Extensions::ReplaceAll(LocalizeHelper::Get("Staff/Staff_modals/itemblock"), "[player_lastname]",
                                     last),
              StaffType::ASSISTANT_MANAGER);
        return;
    }
    OpenPlayerItemModal(playerData, state, index);
}

void PlayerCard3DMiddle::OpenPlayerItemModal(std::shared_ptr<Player> player, PlayerItemButton::State state,
                                             int index) {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    auto* modal = dynamic_cast<PlayerItem_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM));
    if (!modal)
        return;
    // The modal is filled in OnBeforeShow, which has to be set before Show is called. It is held
    // weakly because it may be gone by then, and the clicked player is captured so that a later
    // set-up of the card cannot swap it.
    auto weakModal = modal->WeakThis<PlayerItem_Modal>();
    modals->OnBeforeShow =
        platform::OwnedCallback<>(WeakThis<PlayerCard3DMiddle>(), [this, weakModal, player, state, index] {
            auto* m = weakModal.Get();
            if (!m)
                return;
            HideTutorialArrow();
            // Reads buttonPlayerItemLastPressed when it runs, so the effect plays on the slot that
            // was clicked last.
            m->OnItemEquip = platform::OwnedCallback<>(WeakThis<PlayerCard3DMiddle>(), [this] {
                if (buttonPlayerItemLastPressed)
                    buttonPlayerItemLastPressed->PlayEquipEffect();
            });
            m->Setup(player, state, index);
        });
    modals->Show();
}

// --- Dismantling ---

void PlayerCard3DMiddle::OnSellClicked() {
    if (!playerData)
        return;
    // A charging robot is turned away before the tutorial arrow is hidden or a modal is chosen.
    if (playerData->is_charging) {
        Staff("Misc/Buttons/Okay", LocalizeHelper::Get("Staff/Staff_modals/dismantlechargingplayer"),
              StaffType::ROBOT_CONSTRUCTOR);
        return;
    }
    HideTutorialArrow();
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    auto* modal = dynamic_cast<DismantleConfirm_Modal*>(modals->SetModal(ModalType::DISMANTLE_CONFIRM));
    if (!modal)
        return;
    auto weakModal = modal->WeakThis<DismantleConfirm_Modal>();
    auto player = playerData;
    // Nothing is sent to the server yet: the sale starts in DismantlePlayerConfirmed when the
    // modal calls OnConfirm. The weak owners tie both callbacks to this side's life.
    modals->OnBeforeShow =
        platform::OwnedCallback<>(WeakThis<PlayerCard3DMiddle>(), [this, weakModal, player] {
            auto* m = weakModal.Get();
            if (!m)
                return;
            m->SetData(player);
            m->OnConfirm = platform::OwnedCallback<>(WeakThis<PlayerCard3DMiddle>(),
                                                     [this] { DismantlePlayerConfirmed(); });
        });
    modals->Show();
}

void PlayerCard3DMiddle::DismantlePlayerConfirmed() {
    if (!playerData)
        return;
    // Both handlers capture the player as it is now, so the answer is matched to the dismantled
    // robot even if the card shows another one by the time it arrives.
    APICallManager::Instance().Post(
        platform::HttpFields{{"player_id", std::to_string(playerData->id)}}, SELL_CALL,
        {WeakThis<PlayerCard3DMiddle>(),
         [this, sold = playerData](const Json& reply) { OnSellReply(reply, sold); }},
        {WeakThis<PlayerCard3DMiddle>(),
         [this, sold = playerData](const std::string&) { OnSellFailed(sold); }});
}

void PlayerCard3DMiddle::OnSellFailed(const std::shared_ptr<Player>& sold) {
    // The reply may have been lost after the server took the robot: the squad it holds now decides.
    APICallManager::Instance().Post(
        platform::HttpFields{}, "player/get-players",
        {WeakThis<PlayerCard3DMiddle>(),
         [this, sold](const Json& reply) {
             // A reply without a player list proves nothing, so the card stays as it was. The sale
             // is taken as done only when a list arrived and none of its ids, compared as text,
             // equals the robot's. The null handler below means that a failure of this second call
             // has no effect.
             const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
             const Json* players = data && data->is_object() ? JsonRead::Present(*data, "players") : nullptr;
             if (!players || !players->is_array())
                 return;
             for (const Json& player : *players)
                 if (const Json* id = player.is_object() ? JsonRead::Present(player, "id") : nullptr)
                     if (JsonRead::TextOf(*id) == std::to_string(sold->id))
                         return;
             ShowSold(sold);
         }},
        nullptr);
}

void PlayerCard3DMiddle::OnSellReply(const Json& reply, const std::shared_ptr<Player>& sold) {
    // A sale counts as done only if the reply is an object without an error and with a data object
    // that holds a value; anything else is a refusal.
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    const bool refused = !reply.is_object() || JsonRead::Present(reply, "error") || !data ||
                         !data->is_object() || !JsonRead::Present(*data, "value");
    if (refused) {
        // Every refusal gets the president's squad-size message, whatever the server's reason.
        Staff("Misc/Buttons/Okay", LocalizeHelper::Get("Staff/Staff_modals/squad_too_small"),
              StaffType::CLUB_PRESIDENT);
        // This one reason also hides the card; after other refusals it stays open behind the
        // message.
        const Json* error = reply.is_object() ? JsonRead::Present(reply, "error") : nullptr;
        if (error && JsonRead::TextOf(*error) == "not_enough_outfielders")
            GameCardManager::Hide();
        return;
    }
    ShowSold(sold);
}

// Reached from a clear success and from OnSellFailed once the robot has left the squad. It works
// from the sold player, not from playerData, which may have changed since the request. The numbers
// run down to 0, the item row leaves, the model spins into an empty robot, and a last delayed call
// announces the sale.
void PlayerCard3DMiddle::ShowSold(const std::shared_ptr<Player>& sold) {
    auto owner = platform::Weak<void>(WeakThis<PlayerCard3DMiddle>());
    // The arrow branch in OnEnable needs both steps complete, so a sale also settles the swipe
    // step for a user who reached the button without it.
    PlayerPrefsHelper::MarkAsComplete(Event::INTRO_FLOW_FIRST_DISMANTLE);
    PlayerPrefsHelper::MarkAsComplete(Event::INTRO_FLOW_FIRST_DISMANTLE_SWIPE_ON_CARD);
    for (std::size_t i = 0; i < skillValues.size(); ++i)
        LeanTweenHelper::AnimateCreditsCounter(
            skillValues[i], i < sold->skillsArray.size() ? static_cast<float>(sold->skillsArray[i]) : 0, 0, 0,
            false);
    LeanTweenHelper::AnimateCreditsCounter(
        labelCharge, sold->status ? static_cast<float>(sold->status->charge) : 0, 0, 0, false);
    if (sellButton)
        LeanTweenHelper::AnimateCreditsCounter(sellButton->buttonLabelRight,
                                               static_cast<float>(sold->sellPrice), 0, 0, false);
    // A price of 0 skips the credits effect and the sound alike.
    if (sold->sellPrice > 0) {
        if (auto* effects = EffectManager::Instance())
            effects->ShowCreditsGain(sold->sellPrice, SALE_CREDITS_DELAY, {0.79f, -0.6f});
        PlaySound(&SoundConfig::playerCardPlayerSold);
    }
    const auto circles = SaleCircles(*sold);
    platform::Text* circleLabels[] = {labelSkillCircleLeft,
                                      skillCircleLogic ? skillCircleLogic->textLabel : nullptr,
                                      labelSkillCircleRight};
    // The circles and circleLabels share the order left, centre, right. An attacker counts down
    // defense, attack and midfield; a goalkeeper only the centre.
    for (std::size_t c = 0; c < circles.size(); ++c)
        if (circles[c] != SkillCircleType::NONE)
            LeanTweenHelper::AnimateCreditsCounter(circleLabels[c],
                                                   static_cast<float>(Sum(*sold, circles[c])), 0, 0, false);
    if (itemButtonHolder) {
        auto* holder = itemButtonHolder;
        Tweens::MoveLocalX(holder, ITEM_HOLDER_OUT_X, 0.5f).SetEase(Ease::InCirc).SetOwner(owner);
        // The slide takes 0.5 seconds, so the holder is already out when it is hidden at 0.7.
        // OnEnable brings it back.
        Tweens::DelayedCall(
            0.7f, [holder] { holder->SetActive(false); }, owner);
    }
    ActivateItemEquipEffects();
    if (auto* model = controller ? controller->playerModel : nullptr) {
        auto* object = &model->GetSceneObject();
        // The turn of 2160 degrees below is six full rounds, so the model ends at the yaw it
        // starts from. Setting the rest yaw first makes that end face the cameras.
        object->GetTransform().SetLocalEulerAngles({0, PlayerCard3DController::MODEL_REST_YAW, 0});
        model->StonePose();
        platform::Tweens3D::RotateAround(object, {0, -1, 0}, -2160, 1,
                                         [](float t) { return platform::ApplyEase(Ease::OutExpo, t); });
        // The id lets CancelItemEquipAnimation stop the change if the side is disabled first; the
        // callback clears it as it runs. The model is looked up again at that moment instead of
        // being captured.
        tweenPoseID = Tweens::DelayedCall(
                          SALE_MODEL_CHANGE_TIME,
                          [this] {
                              tweenPoseID = 0;
                              if (auto* m = controller ? controller->playerModel : nullptr) {
                                  m->RemoveAllItems();
                                  m->SetPlayerEmptyRobot();
                                  m->EmptyRobotPose();
                              }
                          },
                          owner)
                          .Id();
    }
    // The sale is announced whatever the card shows by now, while closing needs the same player
    // object on an active card. Capturing sold keeps that object alive, so the pointer comparison
    // cannot match a new player at a reused address.
    Tweens::DelayedCall(
        SALE_HANDOVER_TIME,
        [this, sold] {
            GameCardManager::OnPlayerSold().Invoke(sold);
            ClearUpdateEffects();
            // The manager may have opened another player meanwhile: that card stays.
            if (controller && controller->playerData == sold &&
                controller->GetSceneObject().ActiveInHierarchy())
                controller->ClosePlayerCard();
        },
        owner);
}

// --- Gains ---

PlayerCardSkillUpdateEffect* PlayerCard3DMiddle::GetSkillEffect() {
    // Lends the first popup not in use and records it. When all are out, the first one is lent
    // again although it has not been released, so a new gain may take over an older popup. The
    // result is null for an empty pool, or if that first entry is null, so callers test it.
    for (auto* effect : skillUpdateEffects)
        if (effect && std::find(skillEffectsInUse.begin(), skillEffectsInUse.end(), effect) ==
                          skillEffectsInUse.end()) {
            skillEffectsInUse.push_back(effect);
            return effect;
        }
    return skillUpdateEffects.empty() ? nullptr : skillUpdateEffects.front();
}

void PlayerCard3DMiddle::ReleaseSkillEffect(PlayerCardSkillUpdateEffect* effect) {
    // A popup lent a second time by the fallback was recorded once, and erasing one that is no
    // longer listed changes nothing, so repeated releases do no harm.
    std::erase(skillEffectsInUse, effect);
}

platform::OwnedCallback<PlayerCardSkillUpdateEffect*> PlayerCard3DMiddle::ReleaseOnComplete() {
    // Without this release the pool would run out after a few gains, and GetSkillEffect would hand
    // out its first popup over and over.
    return {WeakThis<PlayerCard3DMiddle>(),
            [this](PlayerCardSkillUpdateEffect* done) { ReleaseSkillEffect(done); }};
}

// Skills 0 to 3 get their popup to the left of the label and the later ones to the right: a label
// at x 2 gives 0.8 for skill 3 and 2.9 for skill 4. A missing label gives the zero position.
Vec3 PlayerCard3DMiddle::SkillPopupPosition(int skill) const {
    auto* label =
        skill < static_cast<int>(skillValues.size()) ? skillValues[static_cast<std::size_t>(skill)] : nullptr;
    if (!label)
        return {};
    Vec3 at = label->GetSceneObject().GetTransform().Position();
    at.x += skill < 4 ? -1.2f : 0.9f;
    return at;
}

void PlayerCard3DMiddle::PlacePopup(int skill, float gain, float delay, bool useDecimals) {
    auto* effect = GetSkillEffect();
    if (!effect)
        return;
    // Set before Setup, so the release is in place whenever the popup finishes.
    effect->OnComplete = ReleaseOnComplete();
    effect->Setup(SkillPopupPosition(skill), gain, delay, false, useDecimals);
}

void PlayerCard3DMiddle::RollSkill(platform::Text* label, float from, float to) {
    if (!label)
        return;
    auto* object = &label->GetSceneObject();
    auto owner = platform::Weak<void>(WeakThis<PlayerCard3DMiddle>());
    // A roll still running on this label would write its own numbers in between, so the label's
    // tweens are cancelled first. The punch waits until the new roll has ended.
    Tweens::CancelAll(object);
    Tweens::Value(from, to, 0.7f, [label](float value) { label->SetText(Whole(value)); })
        .SetTarget(object)
        .SetOwner(owner)
        .OnComplete([object, owner] { Punch(object, kLabelPunch, 0.3f, 0, owner); });
}

void PlayerCard3DMiddle::RollDecimal(platform::Text* label, float from, float to, float duration,
                                     float delay) {
    if (!label)
        return;
    // Shows one decimal, cut by SplitDecimalText, where RollSkill rounds to whole numbers. The
    // label's object is the target here too, so the CancelAll in RollSkill also ends this roll.
    Tweens::Value(from, to, duration,
                  [label](float value) { label->SetText(SplitDecimalText(std::to_string(value))); })
        .SetDelay(delay)
        .SetTarget(&label->GetSceneObject())
        .SetOwner(WeakThis<PlayerCard3DMiddle>());
}

// Plays the difference between two states of a player. After an item change the skill and circle
// labels roll at once with staggered popups, and the AI level follows. In training the skill
// popups are left out, the circles wait for TRAINING_CIRCLE_DELAY and the report button appears at
// the end. If either state is missing, nothing plays.
void PlayerCard3DMiddle::ItemEquipAnimation(std::shared_ptr<Player> oldData, std::shared_ptr<Player> newData,
                                            bool useDecimals) {
    if (!oldData || !newData)
        return;
    const bool training = controller && controller->InTrainingMode();
    std::array<float, 8> before{}, after{};
    // A skill missing on either side counts as 0, so arrays shorter than eight are not read past
    // their end.
    for (std::size_t i = 0; i < 8; ++i) {
        if (useDecimals) {
            before[i] = i < oldData->skillsArrayFloat.size() ? oldData->skillsArrayFloat[i] : 0;
            after[i] = i < newData->skillsArrayFloat.size() ? newData->skillsArrayFloat[i] : 0;
        } else {
            before[i] = i < oldData->skillsArray.size() ? static_cast<float>(oldData->skillsArray[i]) : 0;
            after[i] = i < newData->skillsArray.size() ? static_cast<float>(newData->skillsArray[i]) : 0;
        }
    }
    std::vector<SkillSumData> olds;
    const auto sums = ChangedSums(*oldData, *newData, olds);
    ClearUpdateEffects();
    // Taking an item off lowers the count and plays no sparkles; adding one, or swapping one for
    // another, does.
    if (newData->EquippedItemsCount() >= oldData->EquippedItemsCount())
        ActivateItemEquipEffects();
    PlaySound(&SoundConfig::tacticsPlayerLineupStrengthIncreased);

    // Counts the popups across skills and circles, so that they start one POPUP_STEP apart. It is
    // shared because in training the circle step runs after this method has returned.
    auto placed = std::make_shared<int>(0);
    if (!training)
        for (int i = 0; i < 8; ++i) {
            const float gain = after[static_cast<std::size_t>(i)] - before[static_cast<std::size_t>(i)];
            if (gain == 0)
                continue;
            // The first changed skill starts at once and the third waits two steps; unchanged
            // skills take up no step.
            PlacePopup(i, gain, static_cast<float>(*placed) * POPUP_STEP, useDecimals);
            if (static_cast<std::size_t>(i) < skillValues.size())
                RollSkill(skillValues[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)],
                          after[static_cast<std::size_t>(i)]);
            ++*placed;
        }
    // The circles may already show the new sums, so the old ones are written back first and the
    // roll starts from what is on screen.
    for (const auto& old : olds)
        if (auto* label = CircleLabel(old.Type))
            label->SetText(std::to_string(old.Amount));

    auto owner = platform::Weak<void>(WeakThis<PlayerCard3DMiddle>());
    auto circles = [this, sums, olds, placed, owner] {
        // sums and olds run in step, as ChangedSums builds them. After two changed skills the
        // first circle's popup waits two steps, and an old sum of 60 with a gain of 4 rolls from
        // 60 to 64.
        for (std::size_t s = 0; s < sums.size(); ++s) {
            // A sum the card shows no circle for (a goalkeeping sum on an outfielder's card) gets nothing.
            auto* label = CircleLabel(sums[s].Type);
            if (!label)
                continue;
            if (auto* effect = GetSkillEffect()) {
                Vec3 at = label->GetSceneObject().GetTransform().Position();
                effect->OnComplete = ReleaseOnComplete();
                effect->Setup({at.x + 0.9f, at.y + 0.5f, at.z}, static_cast<float>(sums[s].Amount),
                              static_cast<float>(*placed) * POPUP_STEP, true, false);
            }
            ++*placed;
            Tweens::Value(static_cast<float>(olds[s].Amount),
                          static_cast<float>(olds[s].Amount + sums[s].Amount), 2,
                          [label](float value) { label->SetText(Whole(value)); })
                .SetTarget(&label->GetSceneObject())
                .SetOwner(owner);
        }
    };
    if (training)
        Tweens::DelayedCall(TRAINING_CIRCLE_DELAY, circles, owner);
    else
        circles();

    const float aiBefore = oldData->artificialIntelligence, aiAfter = newData->artificialIntelligence;
    // Without an AI change there is no count to wait for, so training shows its report button now;
    // otherwise the end of the count does it.
    if (aiBefore == aiAfter) {
        if (training)
            ActivateTrainingProceed();
        return;
    }
    FlexMan(aiAfter - aiBefore);
    auto count = [this, aiBefore, aiAfter, before, after, placed, training, owner] {
        if (aiProgressBar) {
            aiProgressBar->Setup(aiBefore, false, UIColorPresets::GetColor(ColorPresets::GREEN),
                                 UIColorPresets::GetColor(ColorPresets::GREEN));
            aiProgressBar->AnimateTo(aiAfter, 2, UIColorPresets::GetColor(ColorPresets::GREEN), std::nullopt,
                                     Ease::Linear);
        }
        // After training this is the first time the skill labels move, since the popup loop above
        // was skipped.
        for (std::size_t i = 0; i < skillValues.size() && i < 8; ++i)
            RollDecimal(skillValues[i], before[i], after[i], 2, 0);
        ++*placed;
        auto* label = aiProgressLabel;
        // The label is tested inside the callback rather than before the tween, because the
        // completion has to bring up the training report button even without a label.
        Tweens::Value(aiBefore, aiAfter, 2,
                      [label](float value) {
                          if (label)
                              label->SetText(Percent(value));
                      })
            .SetOwner(owner)
            .OnComplete([this, training] {
                if (training)
                    ActivateTrainingProceed();
            });
    };
    // The count is read now, not when the call fires. Two skills and one circle give 2.25 seconds
    // plus three steps; in training nothing has been counted yet, so the wait is 2.25.
    Tweens::DelayedCall(2 + static_cast<float>(*placed) * POPUP_STEP + 0.25f, count, owner);
}

void PlayerCard3DMiddle::UpdatePlayerStats(const Json& stats) {
    if (!playerData)
        return;
    const Json* skills = stats.is_object() ? JsonRead::Present(stats, "skills") : nullptr;
    // The JSON holds the values from before the upgrade and playerData the new ones. Old values
    // are floored to match the whole skills: 63.8 becomes 63, and a new 65 gives a popup of 2. A
    // missing or non-numeric old value counts as 0.
    for (std::size_t i = 0; i < 8; ++i) {
        float old = 0;
        if (skills && skills->is_array() && i < skills->size() && (*skills)[i].is_number())
            old = (*skills)[i].get<float>();
        origValue[i] = static_cast<int>(std::floor(old));
        newValue[i] = i < playerData->skillsArray.size() ? playerData->skillsArray[i] : 0;
    }
    PlaySound(&SoundConfig::tacticsPlayerLineupStrengthIncreased);
    int placed = 0;
    for (int i = 0; i < 8; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (newValue[s] == origValue[s])
            continue;
        PlacePopup(i, static_cast<float>(newValue[s] - origValue[s]), static_cast<float>(placed) * POPUP_STEP,
                   false);
        if (s < skillValues.size())
            RollSkill(skillValues[s], static_cast<float>(origValue[s]), static_cast<float>(newValue[s]));
        ++placed;
    }
    const Json* charge = stats.is_object() ? JsonRead::Present(stats, "charge") : nullptr;
    const int current = playerData->status ? playerData->status->charge : 0;
    // Without a numeric old charge there is nothing to compare with, so the charge popup is
    // skipped.
    if (charge && charge->is_number()) {
        const int previous = static_cast<int>(charge->get<double>());
        if (previous != current)
            UpdatePlayerCharge(previous, current);
    }
}

// Plays the popup and the punch but leaves the label's text alone. The popup carries the signed
// difference, so a drop from 80 to 75 gives -5; its delay of 0.5 puts it ahead of the punch at
// 0.75.
void PlayerCard3DMiddle::UpdatePlayerCharge(int previousCharge, int newCharge) {
    if (!labelCharge)
        return;
    if (auto* effect = GetSkillEffect()) {
        Vec3 at = labelCharge->GetSceneObject().GetTransform().Position();
        effect->OnComplete = ReleaseOnComplete();
        effect->Setup({at.x + 0.9f, at.y, at.z}, static_cast<float>(newCharge - previousCharge), 0.5f, false,
                      false);
    }
    Punch(&labelCharge->GetSceneObject(), kLabelPunch, 0.4f, 0.75f, WeakThis<PlayerCard3DMiddle>());
}

void PlayerCard3DMiddle::ActivateItemEquipEffects() {
    if (itemEquipEffectsHolder)
        itemEquipEffectsHolder->SetActive(true);
    for (auto* sparkle : itemEquipEffects) {
        if (!sparkle)
            continue;
        // Each sparkle restarts from scale 0. It starts to grow at 0.4 seconds, takes 0.45, holds
        // for 0.2 and shrinks over 0.4, so it is gone at about 1.45. The rotation runs on unseen
        // to 6 seconds unless ClearUpdateEffects cancels it.
        Tweens::CancelAll(sparkle);
        sparkle->GetTransform().SetLocalScale({0, 0, 0});
        Tweens::RotateAroundZ(sparkle, 1024, 6);
        Tweens::Scale(sparkle, Vec3{1.2f, 1.2f, 0}, 0.45f)
            .SetDelay(0.4f)
            .SetEase(Ease::OutElastic)
            .OnComplete([sparkle] {
                Tweens::Scale(sparkle, Vec3{0, 0, 0}, 0.4f).SetDelay(0.2f).SetEase(Ease::OutCubic);
            });
    }
}

// --- Training end ---

void PlayerCard3DMiddle::FlexMan(float aiGain) {
    // The figure is optional: without a holder or a template name the gain is shown by the labels
    // alone.
    if (!flexManHolder || flexMan.empty())
        return;
    auto* object = platform::Resources::Instantiate(flexMan, flexManHolder);
    auto* flex = object ? object->GetComponent<TrainingFlex>() : nullptr;
    if (!flex) {
        platform::Log::Warning("player card: the training figure template is missing");
        return;
    }
    // Replaces the template's own offset and scale, so the figure sits at the holder's origin, and
    // moves it behind the holder's other children in sibling order.
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->SetAsLastSibling();
    if (flex->trainingLabel)
        flex->trainingLabel->SetText(StatOverlayScript::AiGainText(aiGain));
    if (flex->personCanvas) {
        auto& transform = flex->personCanvas->GetSceneObject().GetTransform();
        auto s = transform.LocalScale();
        transform.SetLocalScale({s.x * 5, s.y * 5, s.z * 5});
    }
    flex->StartFlex();
}

void PlayerCard3DMiddle::ActivateTrainingProceed() {
    if (dribbleTrainigModeHolder)
        dribbleTrainigModeHolder->SetActive(true);
    // Marked before the arrow is due, so the hint comes up for one training only. The stored id
    // lets OnDisable cancel the three second wait, which would otherwise raise an arrow after the
    // side is gone from view.
    if (PlayerPrefsHelper::IsNotComplete(Event::TRAINING_MINIGAME_DONE_FIRST_TIME)) {
        PlayerPrefsHelper::MarkAsComplete(Event::TRAINING_MINIGAME_DONE_FIRST_TIME);
        tweenWaitIdTraining = Tweens::DelayedCall(
                                  3,
                                  [this] {
                                      ShowTutorialArrow({206, -296}, 90, 0.8f, tutArrow);
                                  },
                                  WeakThis<PlayerCard3DMiddle>())
                                  .Id();
    }
    if (!endDribbleModeButton)
        return;
    endDribbleModeButton->Setup(LocalizeHelper::Get("Players/TrainingTrainingReport"), [this] {
        if (auto* arrow = tutArrow.Get())
            if (auto* effects = EffectManager::Instance())
                effects->HideEffect(arrow);
        tutArrow = {};
        PlayerPrefsHelper::MarkAsComplete(Event::TRAINING_MINIGAME_DONE_FIRST_TIME);
        if (!controller)
            return;
        // The weak reference is copied before the card closes, so the script can be reached
        // afterwards without the card's additional data; if it has been destroyed by then, Proceed
        // is skipped.
        auto overlay = controller->CurrentAdditionalData()
                           ? controller->CurrentAdditionalData()->statoverlayScript
                           : platform::Weak<StatOverlayScript>{};
        // The close lock is lifted before the card is asked to close, and the overlay proceeds
        // only after that request.
        controller->BlockCloseCard = false;
        controller->ClosePlayerCard();
        if (auto* script = overlay.Get())
            script->Proceed();
    });
}

} // namespace Quorvela
