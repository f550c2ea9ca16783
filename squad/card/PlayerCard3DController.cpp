/*
 * Runs one player card from load to close: it fills a front cover and the sides in backSides from
 * the same player and turns between them, while a 3D model is filmed into a texture that these
 * sides share. A load by player or by id ends in SetupFromPlayer, which shows the empty bot at
 * once or waits for the DNA lookup before it fills the sides and calls ShowPlayerCard. OnEnable
 * has to run before LoadData, because it resets the side index, the turn lock and the build button
 * that loading then sets. In currentCardSideIndex 0 is the front cover and n is backSides[n - 1].
 * Two shared values guard the asynchronous steps: load_ marks replies that belong to an earlier
 * load, and allowedToAnimate holds off a new turn until the running one is nearly done.
 */
#include "squad/card/PlayerCard3DController.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "home/assistant/PageAdvice.h"
#include "home/assistant/PageAssistantButtonView.h"
#include "model/DNAInfo.h"
#include "model/DNAManager.h"
#include "model/Player.h"
#include "presentation/model/PlayerModel.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "squad/PlayersSquad_Page.h"
#include "squad/PlayersSquad_Slide.h"
#include "squad/card/PlayerCard3DBack.h"
#include "squad/card/PlayerCard3DFrontCover.h"
#include "squad/card/PlayerCard3DMiddle.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CardTurnArrow.h"
#include "ui/buttons/CustomButton.h"
#include "ui/effects/EffectBoughtStamp.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/effects/HandEffect.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/PlayerCardAdditionalData.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace Quorvela {
namespace {

using platform::Json;
using platform::Vec3;

// Turns the enum into the function form that the Tweens3D rotations here are given. The lambda
// keeps its own copy of ease, so it can outlive this call.
platform::EaseFunction EaseOf(platform::Ease ease) {
    return [ease](float t) { return platform::ApplyEase(ease, t); };
}

// The slot is a pointer to a member, so a caller names the sound itself, as in
// &SoundConfig::generalClose. Without a sound manager the call is silent.
void PlaySound(AudioContainerSound SoundConfig::*slot) {
    if (auto* manager = SoundManager::Instance())
        (manager->soundConfig.*slot).Play();
}

// One step of the animator at the frame rate, so a pose set after a stop shows at once.
constexpr float kOneFrame = 1.0f / 30.0f;

} // namespace

// --- Values ---

PlayerCard3DController::BuyTarget PlayerCard3DController::BuyTargetFor(const PageOptions* options) {
    // Returns the endpoint together with the flag that later selects the form in BuyForm, so the
    // two always belong together. Missing options, or options without the buy entry, mean a free
    // agent: {freeAgentBuyAPICall, false}.
    if (!options || !options->Has(TRANSFER_BUY_OPTION))
        return {freeAgentBuyAPICall, false};
    const std::string named = options->GetString(TRANSFER_BUY_OPTION);
    // Needs an exact match, and even then hands back the constant rather than the string that was
    // read.
    if (named == transferBuyAPICall)
        return {transferBuyAPICall, true};
    // Pushes and notifications can fill page options, so the endpoint never comes from them.
    platform::Log::Warning("player card: ignoring the buy endpoint \"" + named + "\" of the page options");
    return {freeAgentBuyAPICall, false};
}

// The key "transfer_id" carries two different things. For a listing it is the Transfer_Id of the
// transfer data; otherwise it is the player's own id and "offer_id" names the scouting offer. A
// free agent with id 7 and offer 3 gives transfer_id=7, offer_id=3. Missing transfer or scouting
// data sends 0.
std::vector<std::pair<std::string, std::string>> PlayerCard3DController::BuyForm(const Player& player,
                                                                                 bool listing) {
    if (listing)
        return {{"transfer_id", std::to_string(player.TransferData ? player.TransferData->Transfer_Id : 0)}};
    return {{"transfer_id", std::to_string(player.id)},
            {"offer_id", std::to_string(player.ScoutingData ? player.ScoutingData->offer_id : 0)}};
}

// Maps rarity 1 to 7 onto index 0 to 6 and pulls anything outside to the nearest end: 0 gives 0, 4
// gives 3, 9 gives 6. The result can still be past the end of a shorter pose table, so the caller
// checks the size.
std::size_t PlayerCard3DController::PoseIndex(int rarity) {
    return static_cast<std::size_t>(std::clamp(rarity, 1, 7) - 1);
}

// Before the first load there is no additional data, which counts as not training.
bool PlayerCard3DController::InTrainingMode() const {
    return additionalData_ && additionalData_->IsTrainingDribblePlayer;
}

const PlayerCardBase* PlayerCard3DController::FrontCover() const {
    return frontCover;
}

void PlayerCard3DController::ShowSide(PlayerCardBase* side, bool shown) {
    if (side)
        side->GetSceneObject().SetActive(shown);
}

// --- Creation ---

void PlayerCard3DController::Awake() {
    // Taken once, before any close can move the canvas; OnEnable puts the canvas back to this
    // position.
    if (canvasObj)
        canvasRestPosition_ = canvasObj->GetTransform().LocalPosition();
    for (std::size_t i = 0; i < backSides.size(); ++i) {
        auto* side = backSides[i];
        if (!side)
            continue;
        auto& transform = side->GetSceneObject().GetTransform();
        // Side 0 gets an x angle of 0 and side 1 one of 180, so the two are mounted back to back.
        // BackTurn relies on this: its two quarter turns bring the other side to the viewer.
        transform.SetLocalEulerAngles({static_cast<float>(i) * 180.0f, 180, -90});
        transform.SetLocalScale({0.7f, 0.7f, 0.7f});
        side->GetSceneObject().SetActive(false);
    }
    if (playerModelHolder) {
        modelObject_ = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL, playerModelHolder);
        if (modelObject_) {
            playerModel = modelObject_->GetComponent<PlayerModel>();
            if (auto* ball = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL_BALL,
                                                               playerModelHolder)) {
                if (playerModel)
                    playerModel->playerBall = ball;
                ball->SetActive(false);
            }
            // Only the studio's cameras and light see the model.
            platform::Layers::SetLayerRecursively(*modelObject_, playerModelHolder->Layer());
            // The ball was instantiated under the holder, next to the model and not inside it, so
            // it needs its own layer call.
            if (playerModel && playerModel->playerBall)
                platform::Layers::SetLayerRecursively(*playerModel->playerBall, playerModelHolder->Layer());
            if (playerModel) {
                playerModel->UpdateAnimBall();
                if (playerModel->playerBall)
                    playerModel->playerBall->SetActive(false);
                playerModel->ToggleBlobShadow(true);
            }
        } else {
            platform::Log::Error("player card: the player model template is missing");
        }
    }
    renderTexture_ =
        platform::RenderTexture::Create(RENDER_TEXTURE_SIZE, RENDER_TEXTURE_SIZE, 24, "PlayerCardModel");
    // Both cameras draw into the one texture, and SetPlayerModelCameraMode enables one of them at
    // a time. The sides can therefore keep the texture from Setup3D whichever view is being
    // filmed.
    for (auto* camera : {playerModelCameraPortrait, playerModelCameraLandscape})
        if (camera)
            camera->SetTargetTexture(renderTexture_);
    // The card owns its swipe area and arrows, which own these callbacks.
    if (customSwipe)
        customSwipe->OnClick.Add([this] { ClosePlayerCard(); });
    // The sign is the direction CardTurn expects: +1 goes on to the next side, -1 goes back.
    WireCardTurnArrow(navigationArrowNext, +1, [this](int direction) { CardTurn(direction); });
    WireCardTurnArrow(navigationArrowPrevious, -1, [this](int direction) { CardTurn(direction); });
}

// --- Enable and disable ---

void PlayerCard3DController::OnEnable() {
    auto* pages = PageManager::Instance();
    // The page options are read once per showing. BuyPlayer later goes by transferBuy and does not
    // look at the options again.
    const auto target = BuyTargetFor(pages ? pages->GetPageOptions().get() : nullptr);
    buyAgentAPICall = target.endpoint;
    transferBuy = target.transferBuy;

    if (buttonBuildPlayerHolder)
        buttonBuildPlayerHolder->SetActive(false);
    // Paired with UnblockSliding in OnDisable, with the card itself as the key in both calls.
    PageManager::BlockSliding(this);
    if (cardHolder) {
        cardHolder->GetTransform().SetLocalScale({1, 1, 1});
        cardHolder->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    // A close toward the tactics list moved the card away.
    if (canvasObj)
        canvasObj->GetTransform().SetLocalPosition(canvasRestPosition_);
    // At scale zero the card is active but can't be seen. It stays that way while data loads,
    // until ShowPlayerCard scales it up.
    if (cardHolderAnchor)
        cardHolderAnchor->GetTransform().SetLocalScale({0, 0, 0});
    currentCardSideIndex = 0;
    cardTurnDisabled = false;
    // The arrows come and go with their slide rectangles; the previous arrow's button stays active inside
    // its rectangle, which the first turn shows.
    if (navigationArrowPreviousRect)
        navigationArrowPreviousRect->GetSceneObject().SetActive(false);
    // SlideArrow slides an arrow in only when its rectangle is inactive, so both have to start
    // switched off.
    if (navigationArrowNextRect)
        navigationArrowNextRect->GetSceneObject().SetActive(false);
    // The visible side must agree with currentCardSideIndex, which was just set to 0.
    ShowSide(frontCover, true);
    for (auto* side : backSides)
        ShowSide(side, false);

    // The subscriptions are members, so they end with this card.
    if (customSwipe) {
        // A left swipe goes back and a right swipe goes on, in line with the SWIPE_RIGHT hand that
        // SpawnEffectHand shows.
        swipeLeft_ = customSwipe->OnSwipeLeft.Subscribe([this] { CardTurn(-1); });
        swipeRight_ = customSwipe->OnSwipeRight.Subscribe([this] { CardTurn(+1); });
    }
    if (buttonBuildPlayer)
        buttonBuildPlayer->Setup(LocalizeHelper::Get("Players/Build Player"), [this] {
            // The page is opened as soon as the close has started, without waiting for the card to
            // finish shrinking.
            ClosePlayerCard();
            if (auto* pages = PageManager::Instance())
                pages->ShowPage(PageState::RESEARCH_BUILD_CHAMBER);
        });
    // A player published through GameCardManager while the card is open replaces the shown one,
    // with no new load.
    cardUpdate_ = GameCardManager::OnPlayerCardUpdate().Subscribe(
        [this](std::shared_ptr<Player> player) { UpdateCardData(std::move(player)); });
    swipeCancelsEquip_ = OnCardSwipe.Subscribe([this] { CancelItemEquipAnimation(); });
    // CardTurn fires OnCardSwipe after it has changed currentCardSideIndex, so the colours are
    // worked out for the side being turned to.
    swipeRefreshesArrows_ = OnCardSwipe.Subscribe([this] { UpdateArrowColors(); });
}

void PlayerCard3DController::OnDisable() {
    cardUpdate_.Reset();
    swipeCancelsEquip_.Reset();
    swipeRefreshesArrows_.Reset();
    swipeLeft_.Reset();
    swipeRight_.Reset();
    // This can cut a turn off between its two halves. OnEnable restores the holder's rotation and
    // the visible side, and the start of the next scale-in sets allowedToAnimate again.
    if (cardHolder)
        platform::Tweens::CancelAll(cardHolder);
    PageManager::UnblockSliding(this);
    // A reply still on its way belongs to this showing.
    ++load_;
}

// --- Loading ---

void PlayerCard3DController::LoadData(std::shared_ptr<Player> player, bool autoSwipe,
                                      std::shared_ptr<PlayerCardAdditionalData> data) {
    // This overload sends no request for the player, but it still has to raise the counter: a
    // reply to an earlier load by id would otherwise overwrite the player given here.
    ++load_;
    additionalData_ = data ? std::move(data) : std::make_shared<PlayerCardAdditionalData>();
    // SetupFromPlayer reads playerData without a null check, so a missing player becomes the empty
    // bot at this point.
    playerData = player ? std::move(player) : Player::GetEmptyBot();
    autoSwipeEnabled = autoSwipe;
    UpdateArrowColors();
    SetupFromPlayer();
    PageManager::HideLoadingOverlay();
}

void PlayerCard3DController::LoadData(const std::string& playerID, bool autoSwipe,
                                      std::shared_ptr<PlayerCardAdditionalData> data) {
    // The callback compares its own number with the current one. If a first load takes 5 and a
    // second takes 6 before the first reply arrives, that reply finds 5 != 6 and is dropped.
    const std::uint64_t load = ++load_;
    additionalData_ = data ? std::move(data) : std::make_shared<PlayerCardAdditionalData>();
    autoSwipeEnabled = autoSwipe;
    // The card is reused: nothing of the last player may show through a failed load.
    playerData = nullptr;
    playerDNAInfos.clear();
    platform::HttpFields form{{"player_id", playerID}};
    APICallManager::Instance().Post(std::move(form), GET_PLAYER_CALL,
                                    {WeakThis<PlayerCard3DController>(),
                                     [this, load](const Json& reply) { OnGetPlayerReply(reply, load); }},
                                    nullptr);
}

void PlayerCard3DController::OnGetPlayerReply(const Json& reply, std::uint64_t load) {
    // Comes before the stale check and the failure returns, so that none of those paths leaves the
    // overlay up.
    PageManager::HideLoadingOverlay();
    if (load != load_)
        return;
    // An "error" entry decides the outcome even when the reply also has "data".
    if (!reply.is_object() || JsonRead::Present(reply, "error")) {
        OnDataFail();
        return;
    }
    const Json* data = JsonRead::Present(reply, "data");
    if (!data || !data->is_object()) {
        // Without "data" the card would stay open but invisible, blocking every later card.
        OnDataFail();
        return;
    }
    // Two cases that look alike differ here. Data without a "player" entry is a valid answer and
    // shows the empty bot; an entry that can't be turned into a player is a failed load.
    if (const Json* player = JsonRead::Present(*data, "player")) {
        playerData = Player::PlayerFromToken(*player);
        if (!playerData) {
            OnDataFail();
            return;
        }
    } else {
        playerData = std::make_shared<Player>();
        playerData->isEmptyBot = true;
    }
    SetupFromPlayer();
}

// Both LoadData paths meet here, with playerData and additionalData_ already set. The build button
// belongs to the empty bot only.
void PlayerCard3DController::SetupFromPlayer() {
    if (buttonBuildPlayerHolder)
        buttonBuildPlayerHolder->SetActive(playerData->isEmptyBot);
    if (InTrainingMode()) {
        // ClosePlayerCard returns at once while this is set, so the user can't dismiss the card
        // during training.
        BlockCloseCard = true;
        if (pageAssistantButton)
            pageAssistantButton->GetSceneObject().SetActive(false);
    } else {
        if (pageAssistantButton)
            pageAssistantButton->GetSceneObject().SetActive(false);
        SetupPageAssistant();
    }
    if (playerData->isEmptyBot)
        SetupEmptyBot();
    else
        SetupPlayerData();
}

void PlayerCard3DController::SetupPlayerData() {
    // A player without DNA data takes the same route with empty lists, because the card is shown
    // from the lookup's callback and nowhere else on this path.
    std::vector<int> ids;
    std::vector<std::string> checksums;
    if (const auto& dna = playerData->dnaDataList) {
        ids = dna->dnaIDs;
        checksums = dna->checkSums;
    }
    // Checksums are only usable when every id has one.
    std::optional<std::vector<std::string>> sums;
    // With 3 ids and 2 checksums, sums stays empty and the list goes out without any. Equal
    // counts, 0 and 0 included, pass the vector on.
    if (checksums.size() == ids.size())
        sums = std::move(checksums);
    // Reads load_ without raising it, since the lookup is still part of the load that led here.
    // Only a newer load or OnDisable makes it stale.
    const std::uint64_t load = load_;
    DNAManager::GetDNAList(ids, sums, {},
                           {WeakThis<PlayerCard3DController>(),
                            [this, load](const std::vector<std::shared_ptr<DNAInfo>>& infos) {
                                if (load != load_)
                                    return;
                                // The order matters. SetCardContent hands this controller to the
                                // sides, so the strands and the ownership are stored first;
                                // ShowPlayerCard plays the portrait pose, so ConfigureModel has to
                                // choose it before that.
                                playerDNAInfos = infos;
                                cardOwnedByPlayer_ = playerData->clubID == DataManager::Instance().CLUBID();
                                SetCardContent();
                                ConfigureModel();
                                ShowPlayerCard();
                            }});
}

void PlayerCard3DController::SetupEmptyBot() {
    if (playerModel)
        playerModel->SetPlayerEmptyRobot();
    if (buttonBuildPlayerHolder)
        buttonBuildPlayerHolder->SetActive(true);
    // An empty bot has no club to compare, so it is set as the user's own here instead of by the
    // clubID test.
    cardOwnedByPlayer_ = true;
    if (frontCover) {
        frontCover->Setup3D(playerData, &rarityConfig, renderTexture_, this);
        frontCover->ToggleContent(true);
    }
    // Must be set before ShowPlayerCard, which reads it for the automatic turn and for the arrows.
    // The back sides are not filled for an empty bot, so they must stay out of reach.
    cardTurnDisabled = true;
    ShowPlayerCard();
}

void PlayerCard3DController::SetCardContent() {
    // Runs for a fresh load and again from UpdateCardData while the card is open, so it fills the
    // sides without changing which of them is visible.
    if (frontCover)
        frontCover->Setup3D(playerData, &rarityConfig, renderTexture_, this);
    if (InTrainingMode())
        BlockCloseCard = true;
    // Brings the content back after OnDataFail switched it off in an earlier showing of the same
    // card.
    if (frontCover)
        frontCover->ToggleContent(true);
    for (auto* side : backSides)
        if (side)
            side->Setup3D(playerData, &rarityConfig, renderTexture_, this);
}

void PlayerCard3DController::OnDataFail() {
    // A failed load still shows the card, with the cover's content off and turning locked, so that
    // the user has something to close. playerData may be null from here on, which is why the model
    // methods check for it.
    cardTurnDisabled = true;
    if (frontCover)
        frontCover->ToggleContent(false);
    SlideArrow(navigationArrowNextRect, false, 25);
    ResetNextArrowGlow();
    ShowPlayerCard();
}

// --- Model ---

void PlayerCard3DController::ConfigureModel() {
    // Chooses portraitPose and landscapePose for later; SetPlayerModelCameraMode is what plays
    // them.
    if (!playerModel || !playerData)
        return;
    playerModel->SetPlayer(playerData, PlayerModel::ViewModes::FULL, std::nullopt, 0);
    playerModel->SetCurrentSpecialState(playerData->currentSpecialState, true, false);
    if (playerData->isEmptyBot) {
        playerModel->SetPlayerEmptyRobot();
        return;
    }
    // The portrait pose follows rarity, from separate tables for goalkeepers and outfield players.
    // Rarity 7 gives index 6; if the table has only 5 entries the pose name stays empty.
    const auto index = PoseIndex(static_cast<int>(playerData->Rarity));
    const auto& tall =
        playerData->isGoalkeeper ? playerModel->arrayOfPosesTallGK : playerModel->arrayOfPosesTallOutField;
    portraitPose = index < tall.size() ? tall[index] : std::string();
    // Training plays one fixed animation in both views, so no landscape pose is needed.
    if (InTrainingMode())
        return;
    const int type = static_cast<int>(playerData->type_int);
    // The landscape table follows the position in type_int: below 3 goalkeeper, 3 to 8 defender, 9
    // to 14 midfielder, 15 and up attack. So 8 is still a defender and 9 a midfielder. The
    // goalkeeper flag wins over the number.
    const auto& wide = playerData->isGoalkeeper || type < 3 ? playerModel->arrayOfPosesWideGK
                       : type < 9                           ? playerModel->arrayOfPosesWideDefender
                       : type < 15                          ? playerModel->arrayOfPosesWideMidfielder
                                                            : playerModel->arrayOfPosesWideAttack;
    // The tier is kept inside the table at both ends: a negative tier becomes 0, and tier 5 in a
    // table of 3 uses entry 2. An empty table gives an empty pose name.
    const auto tier =
        static_cast<std::size_t>(std::max(0, playerModel->GetPoseTier(playerData->topSkillValue)));
    landscapePose = wide.empty() ? std::string() : wide[std::min(tier, wide.size() - 1)];
}

void PlayerCard3DController::SetPlayerModelCameraMode(bool isPortrait) {
    // Portrait belongs to the front cover and landscape to the back sides. FrontTransition calls
    // this halfway through the turn, when the sides are swapped.
    if (playerModelCameraPortrait)
        playerModelCameraPortrait->SetEnabled(isPortrait);
    if (playerModelCameraLandscape)
        playerModelCameraLandscape->SetEnabled(!isPortrait);
    if (!playerModel)
        return;
    // A sway that was cancelled midway leaves the model at some odd angle, so it is brought back
    // to rest before posing.
    playerModel->GetSceneObject().GetTransform().SetLocalEulerAngles({0, MODEL_REST_YAW, 0});
    // The empty bot keeps the look SetPlayerEmptyRobot gave it; there is no chosen pose to play.
    if (!playerData || playerData->isEmptyBot)
        return;
    if (InTrainingMode())
        playerModel->PlayerAnimPose("FP_celebration_05", true);
    else
        playerModel->PlayerAnimPose(isPortrait ? portraitPose : landscapePose, false);
}

void PlayerCard3DController::SetSpecialState(bool portrait) {
    if (playerModel && playerData)
        playerModel->SetCurrentSpecialState(playerData->currentSpecialState, portrait, false);
}

// --- Showing ---

void PlayerCard3DController::ShowPlayerCard() {
    auto owner = platform::Weak<void>(WeakThis<PlayerCard3DController>());
    // Turns by swipe or arrow are refused until the scale-in starts, that is, until startDelay has
    // passed. Without an anchor there is no tween to wait for, so they are allowed at once.
    if (cardHolderAnchor)
        platform::Tweens::Scale(cardHolderAnchor, cardPortraitSize, startTimeIn)
            .SetEase(startEaseType)
            .SetDelay(startDelay)
            .OnStart([this] { allowedToAnimate = true; })
            .SetOwner(owner);
    else
        allowedToAnimate = true;

    if (autoSwipeEnabled) {
        if (InTrainingMode()) {
            // Training moves to the first back side by itself and then locks there. The turn is
            // forced, so it doesn't depend on allowedToAnimate.
            platform::Tweens::DelayedCall(
                0.2f,
                [this] {
                    CardTurn(+1, true);
                    cardTurnDisabled = true;
                },
                owner);
            // At once, without the arrows' slide.
            for (auto* rect : {navigationArrowNextRect, navigationArrowPreviousRect})
                if (rect) {
                    platform::Tweens::CancelAll(&rect->GetSceneObject());
                    rect->GetSceneObject().SetActive(false);
                }
            ResetNextArrowGlow();
        } else if (!cardTurnDisabled) {
            // Outside training the automatic turn is skipped for an empty bot and a failed load,
            // both of which have set cardTurnDisabled by now.
            platform::Tweens::DelayedCall(
                autoSwipeTimer, [this] { CardTurn(+1, true); }, owner);
        }
    }

    // The dismantle hint appears once: it is marked complete as it is shown, so closing the card
    // early doesn't bring it back. A running tutorial holds it off without using it up.
    if (PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE) &&
        PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE_SWIPE_ON_CARD) &&
        PlayersSquad_Slide::IsInDismantleIntroFlow() && !TutorialManager::TutorialInProgress) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE_SWIPE_ON_CARD);
        SpawnEffectHand();
    }
    TutPlayerUpgradeFlowCheck();
    PlaySound(&SoundConfig::playerCardOpened);
    // Comes after the setup methods have settled cardTurnDisabled, because the arrows depend on
    // it.
    SetNavigationArrows();
    AnchorAnimation();
    SetPlayerModelCameraMode(true);
}

void PlayerCard3DController::SetupPageAssistant() {
    if (!pageAssistantButton)
        return;
    pageAssistantButton->GetSceneObject().SetActive(true);
    pageAssistantButton->Setup(
        PageAdvice::GetContentPlayerCard(),
        PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::PAGE_ASSISTANT_PLAYER_CARD_SHOWN));
    // The handler captures nothing, so it doesn't depend on this card. The mark is read as the
    // second argument of Setup the next time a card is loaded.
    pageAssistantButton->OnClick = [] {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::PAGE_ASSISTANT_PLAYER_CARD_SHOWN);
    };
}

// --- Intro flows ---

void PlayerCard3DController::SpawnEffectHand() {
    auto* effects = EffectManager::Instance();
    if (!effects)
        return;
    if (auto* hand = effects->ShowEffect<HandEffect>(EffectType::HAND_EFFECT)) {
        hand->Setup({150, 0}, HandEffect::TutorialHandState::SWIPE_RIGHT);
        // EffectManager shows the hand and may hide it on its own, as HideAll does after a
        // purchase. The card therefore keeps only a weak handle.
        tutHand = hand->WeakThis<HandEffect>();
    }
}

void PlayerCard3DController::HideEffectHand() {
    // Calling this with no hand on screen does nothing, so the turn and close code needn't check
    // first. HideTutorialArrow works the same way.
    if (auto* hand = tutHand.Get())
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(hand);
    tutHand = {};
}

void PlayerCard3DController::HideTutorialArrow() {
    if (auto* arrow = tutArrow.Get())
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(arrow);
    tutArrow = {};
}

void PlayerCard3DController::TutPlayerUpgradeFlowCheck() {
    using E = PlayerPrefsEvent;
    // Walks the upgrade intro by at most one step per call, with the progress kept in the player
    // prefs. It is called when the card is shown and after each turn. On a first run, opening the
    // card shows a hand, the turn to side 1 shows a second one, and the turn to side 2 shows the
    // arrow.
    if (!PlayersSquad_Slide::IsInPlayerUpgradeFlow() ||
        !PlayerPrefsHelper::IsComplete(E::INTRO_FLOW_FIRST_PLAYER_UPGRADE) ||
        TutorialManager::TutorialInProgress)
        return;
    if (PlayerPrefsHelper::IsNotComplete(E::INTRO_FLOW_FIRST_PLAYER_UPGRADE_SWIPE_ON_CARD_1)) {
        PlayerPrefsHelper::MarkAsComplete(E::INTRO_FLOW_FIRST_PLAYER_UPGRADE_SWIPE_ON_CARD_1);
        SpawnEffectHand();
    } else if (PlayerPrefsHelper::IsNotComplete(E::INTRO_FLOW_FIRST_PLAYER_UPGRADE_SWIPE_ON_CARD_2)) {
        PlayerPrefsHelper::MarkAsComplete(E::INTRO_FLOW_FIRST_PLAYER_UPGRADE_SWIPE_ON_CARD_2);
        SpawnEffectHand();
    } else if (PlayerPrefsHelper::IsNotComplete(E::INTRO_FLOW_FIRST_PLAYER_UPGRADE_ARROW_SHOWED_ON_BUTTON)) {
        // The arrow step waits for side 2. It is left unmarked until then, so later turns try it
        // again.
        if (currentCardSideIndex != 2)
            return;
        PlayerPrefsHelper::MarkAsComplete(E::INTRO_FLOW_FIRST_PLAYER_UPGRADE_ARROW_SHOWED_ON_BUTTON);
        platform::Tweens::DelayedCall(
            0.2f,
            [this] {
                if (auto* effects = EffectManager::Instance())
                    if (auto* arrow = effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW)) {
                        arrow->Setup({165, -100}, -180, false);
                        tutArrow = arrow->WeakThis<EffectTutorialArrow>();
                    }
            },
            platform::Weak<void>(WeakThis<PlayerCard3DController>()));
    } else if (currentCardSideIndex != 2) {
        // Once all the steps are done, leaving side 2 takes the arrow away.
        HideTutorialArrow();
    }
}

// --- Item changes ---

void PlayerCard3DController::UpdateCardData(std::shared_ptr<Player> updatedPlayer) {
    if (!updatedPlayer)
        return;
    // The old player is kept for the listener and for the item count below; playerData is replaced
    // only after the listener has seen both.
    auto old = playerData;
    if (OnCardUpdateData)
        OnCardUpdateData(old, updatedPlayer);
    playerData = updatedPlayer;
    SetCardContent();
    if (playerModel) {
        // Stops the sway and any equip spin still running, so the new effect doesn't compete with
        // them over the model's rotation.
        platform::Tweens::CancelAll(&playerModel->GetSceneObject());
        playerModel->RemoveAllItems();
        playerModel->SetItems(updatedPlayer->EquippedPlayerItems);
        // Equal counts play the effect too, so that swapping one item for another shows it. Going
        // from 2 items to 2 or 3 plays it; going from 3 to 2 doesn't.
        if (!old || updatedPlayer->EquippedItemsCount() >= old->EquippedItemsCount())
            PlayEquipItemEffect();
    }
}

void PlayerCard3DController::PlayEquipItemEffect() {
    // The caller must have checked playerModel. The spin is 2160 degrees, six full turns, so a
    // model that starts at the rest yaw also ends there.
    auto* model = &playerModel->GetSceneObject();
    model->GetTransform().SetLocalEulerAngles({0, MODEL_REST_YAW, 0});
    playerModel->StonePose();
    platform::Tweens3D::RotateAround(model, {0, -1, 0}, 2160, 1, EaseOf(platform::Ease::OutExpo));
    // The id marks the effect as pending for CancelItemEquipAnimation. The callback sets it to 0
    // when the energy pose takes over, and 0 means that nothing is pending.
    tweenUpdate3DModelWithNewItemsID = platform::Tweens::DelayedCall(
                                           0.5f,
                                           [this] {
                                               tweenUpdate3DModelWithNewItemsID = 0;
                                               if (playerModel)
                                                   playerModel->EnergyPose();
                                           },
                                           platform::Weak<void>(WeakThis<PlayerCard3DController>()))
                                           .Id();
}

void PlayerCard3DController::CancelItemEquipAnimation() {
    // Called on each card swipe, but it acts only while the switch to the energy pose is still
    // waiting, the first half second of the effect.
    if (!tweenUpdate3DModelWithNewItemsID || !platform::Tweens::IsTweening(tweenUpdate3DModelWithNewItemsID))
        return;
    platform::Tweens::Cancel(tweenUpdate3DModelWithNewItemsID);
    tweenUpdate3DModelWithNewItemsID = 0;
    if (!playerModel)
        return;
    // The spin stops at an arbitrary angle, so the yaw is reset and the items are put on again
    // from the current player.
    platform::Tweens::CancelAll(&playerModel->GetSceneObject());
    playerModel->GetSceneObject().GetTransform().SetLocalEulerAngles({0, MODEL_REST_YAW, 0});
    playerModel->RemoveAllItems();
    if (playerData)
        playerModel->SetItems(playerData->EquippedPlayerItems);
}

void PlayerCard3DController::UpdatePlayerStatsPriorToUgrade(const Json& stats) {
    // The stats go to the first back side, and only if it really is a PlayerCard3DMiddle; with no
    // sides or another type the call does nothing.
    if (auto* main = backSides.empty() ? nullptr : dynamic_cast<PlayerCard3DMiddle*>(backSides[0]))
        main->UpdatePlayerStats(stats);
}

// --- Buying ---

void PlayerCard3DController::BuyPlayer(std::shared_ptr<Player> player) {
    if (!player)
        return;
    // Stays up until OnBuyReply removes it, so the early return below has to remove it itself.
    PageManager::ShowLoadingOverlay();
    // A player without a status counts as having no charge and so gets the low charge notice.
    const int charge = player->status ? player->status->charge : 0;
    // The notice stops only the first such attempt. With a charge of 49 the first tap shows it and
    // the second one buys; a charge of 50 never shows it.
    if (charge <= 49 && PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::LOW_CHARGE_PLAYER_BUY_ATTEMPTED)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::LOW_CHARGE_PLAYER_BUY_ATTEMPTED);
        if (auto* feedback = FeedbackModal::Instance())
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                LocalizeHelper::Get("Staff/Staff_modals/transfer2"),
                                StaffType::FINANCIAL_DIRECTOR, true);
        PageManager::HideLoadingOverlay();
        return;
    }
    platform::HttpFields form;
    for (auto& [key, value] : BuyForm(*player, transferBuy))
        form.push_back({key, value});
    // The endpoint is one of the two fixed calls (chosen when the card was enabled).
    const std::string endpoint = transferBuy ? transferBuyAPICall : freeAgentBuyAPICall;
    APICallManager::Instance().Post(
        std::move(form), endpoint,
        {WeakThis<PlayerCard3DController>(), [this](const Json& reply) { OnBuyReply(reply); }}, nullptr);
}

void PlayerCard3DController::OnBuyReply(const Json& reply) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    const Json* error = reply.is_object() ? JsonRead::Present(reply, "error") : nullptr;
    // There are three outcomes: a purchase, a full squad, and anything else, which only removes
    // the overlay and leaves the card open.
    if (data && !error) {
        // The card has to stay open and on its side while the stamp is shown; the delayed call
        // below lifts both locks.
        BlockCloseCard = true;
        cardTurnDisabled = true;
        std::shared_ptr<Player> bought;
        if (const Json* player = data->is_object() ? JsonRead::Present(*data, "player") : nullptr)
            bought = Player::PlayerFromToken(*player);
        // The purchase has gone through even if the reply holds no readable player, so the shown
        // one is handed on instead.
        if (!bought)
            bought = playerData;
        auto options = PageOptions::GetInstance(PlayersSquad_Page::NEW_PLAYER_FROM_TRANSFER_ID, bought);
        if (auto* effects = EffectManager::Instance())
            if (auto* stamp = effects->ShowEffect<EffectBoughtStamp>(EffectType::BOUGHT_STAMP))
                stamp->Setup({-255, 28}, 2.76f);
        PlaySound(&SoundConfig::transferMarketPlayerBoughtStamp);
        platform::Tweens::DelayedCall(
            BOUGHT_HANDOVER_TIME,
            [this, bought, options] {
                // OnEnable resets cardTurnDisabled but not BlockCloseCard, so this lock must be
                // lifted here before the card is used again. Listeners hear of the purchase while
                // the card is still up; the squad page opens last, with the bought player in its
                // options.
                BlockCloseCard = false;
                cardTurnDisabled = false;
                GameCardManager::OnPlayerBought().Invoke(bought);
                if (auto* effects = EffectManager::Instance())
                    effects->HideAll();
                GameCardManager::Hide();
                if (auto* pages = PageManager::Instance())
                    pages->ShowPage(PageState::PLAYERS_SQUAD, options);
            },
            platform::Weak<void>(WeakThis<PlayerCard3DController>()));
    } else if (error && JsonRead::TextOf(*error) == "max_players_reached") {
        // With a full squad the card makes way for a notice whose button leads to the squad page.
        GameCardManager::Hide();
        if (auto* feedback = FeedbackModal::Instance())
            feedback->ShowStaff(LocalizeHelper::Get("Players/Go to squad"),
                                LocalizeHelper::Get("Staff/Staff_modals/transferblockquor"),
                                StaffType::FINANCIAL_DIRECTOR, PageState::PLAYERS_SQUAD, true);
    }
    PageManager::HideLoadingOverlay();
}

// --- Closing ---

void PlayerCard3DController::ClosePlayerCard() {
    if (BlockCloseCard)
        return;
    // Listeners are told before anything starts to move, and not at all when closing is blocked.
    GameCardManager::OnPlayerCardBeforeHide().Invoke();
    // The sways loop without end and a turn may be halfway, so these tweens are cancelled before
    // the closing ones take over the same objects.
    if (playerModel)
        platform::Tweens::CancelAll(&playerModel->GetSceneObject());
    if (cardHolderAnchor)
        platform::Tweens::CancelAll(cardHolderAnchor);
    if (cardHolder)
        platform::Tweens::CancelAll(cardHolder);
    SlideArrow(navigationArrowNextRect, false, 25);
    ResetNextArrowGlow();
    SlideArrow(navigationArrowPreviousRect, false, -25);
    HideEffectHand();
    HideTutorialArrow();
    PlaySound(&SoundConfig::generalClose);
    if (playerModel && playerModel->anim)
        playerModel->anim->StopPlayback();
    auto owner = platform::Weak<void>(WeakThis<PlayerCard3DController>());
    if (animateCloseToTacticsList) {
        // Makes the shrinking last as long as the slide toward the list, so that the two end
        // together.
        exitTime = 0.5f;
        if (canvasObj)
            platform::Tweens::MoveLocal(canvasObj, {-110, 42, 0}, 0.5f).SetEase(exitEaseType).SetOwner(owner);
    }
    // Runs once the card has shrunk to nothing, because GameCardManager::Hide before that would
    // cut the animation short. The stone pose leaves the model neutral for the next player.
    auto finish = [this] {
        if (playerModel) {
            playerModel->StonePose();
            if (playerModel->anim)
                playerModel->anim->Update(kOneFrame);
        }
        GameCardManager::Hide();
    };
    if (cardHolderAnchor)
        platform::Tweens::Scale(cardHolderAnchor, 0.0f, exitTime)
            .SetEase(exitEaseType)
            .OnComplete(finish)
            .SetOwner(owner);
    else
        finish();
    // The closing tween has already been started with its time, so both settings go back to the
    // normal close for next time.
    exitTime = 0.2f;
    animateCloseToTacticsList = false;
}

// --- Turning ---

void PlayerCard3DController::CardTurn(int directionModifier, bool forceTurn) {
    // A forced turn gets past both locks, which is how the automatic turns work before the user
    // may swipe.
    if (!forceTurn && (!allowedToAnimate || cardTurnDisabled))
        return;
    const int sides = static_cast<int>(backSides.size());
    if (directionModifier < 0) {
        if (PlayersSquad_Slide::IsInPlayerUpgradeFlow() || PlayersSquad_Slide::IsInDismantleIntroFlow())
            HideTutorialArrow();
        // With two back sides the index runs from 0 to 2. Going back from 0 or on from 2 turns
        // nothing and leaves the index and the lock as they are.
        if (currentCardSideIndex - 1 >= 0) {
            PlaySound(&SoundConfig::playerCardSwiped);
            // Taken before the animation starts; the transition gives it back partway through its
            // second half.
            allowedToAnimate = false;
            if (currentCardSideIndex == 1)
                FrontTransition(false);
            else if (currentCardSideIndex == 2)
                BackTurn(-90, backSides[0], backSides[1]);
            --currentCardSideIndex;
        }
    } else if (directionModifier > 0) {
        if (currentCardSideIndex + 1 <= sides) {
            HideEffectHand();
            HideTutorialArrow();
            PlaySound(&SoundConfig::playerCardSwiped);
            allowedToAnimate = false;
            if (currentCardSideIndex == 0)
                FrontTransition(true);
            else if (currentCardSideIndex == 1)
                BackTurn(90, backSides[1], backSides[0]);
            // Changes at once, not when the animation ends, so the arrows and the intro check
            // below already work with the new side.
            ++currentCardSideIndex;
        }
    }
    // Fired for a swipe at either end too, where nothing turned.
    OnCardSwipe.Invoke();
    SetNavigationArrows();
    TutPlayerUpgradeFlowCheck();
}

void PlayerCard3DController::StopModelSway() {
    // The sway loops never finish by themselves. On the anchor this also ends a scale-in still
    // running, so the landscape scale can take over.
    if (playerModel)
        platform::Tweens::CancelAll(&playerModel->GetSceneObject());
    if (cardHolderAnchor)
        platform::Tweens::CancelAll(cardHolderAnchor);
}

void PlayerCard3DController::FrontTransition(bool forward) {
    if (!cardHolder || !cardHolderAnchor) {
        // Without the holders there is no animation to give the lock back, and no later swipe
        // would be accepted.
        allowedToAnimate = true;
        return;
    }
    auto owner = platform::Weak<void>(WeakThis<PlayerCard3DController>());
    PlayerCardBase* main = backSides.empty() ? nullptr : backSides[0];
    if (forward) {
        StopModelSway();
        // The sway may have stopped at a tilt, so the anchor is levelled while the holder turns.
        platform::Tweens3D::RotateLocal(cardHolderAnchor, {0, 0, 0}, animationTimeIn, EaseOf(easeTypeOut));
        platform::Tweens::Scale(cardHolderAnchor, cardLandScapeSize, animationTimeOut)
            .SetDelay(animationTimeIn / 2)
            .SetEase(easeTypeScale)
            .SetOwner(owner);
    } else {
        platform::Tweens::Scale(cardHolderAnchor, cardPortraitSize, animationTimeOut)
            .SetEase(easeTypeScale)
            .SetOwner(owner);
        // The sway belongs to the front cover: it starts again on the way back and was stopped on
        // the way out.
        AnchorAnimation();
    }
    // The turn has two halves. The holder first moves to a position in between, where the sides,
    // the camera and the special state are swapped, and then goes on to the rotation of the new
    // side.
    platform::Tweens3D::RotateLocal(cardHolder, {-45, 90, -45}, animationTimeIn, EaseOf(easeTypeIn))
        .SetOwner(owner)
        .OnComplete([this, forward, main, owner] {
            SetSpecialState(!forward);
            ShowSide(frontCover, !forward);
            ShowSide(main, forward);
            SetPlayerModelCameraMode(!forward);
            platform::Tweens3D::RotateLocal(cardHolder, forward ? Vec3{0, -180, -90} : Vec3{0, 0, 0},
                                            animationTimeOut, EaseOf(easeTypeOut))
                .SetOwner(owner);
            // The next turn is accepted halfway through the second half, so quick swipes don't
            // have to wait for the easing to run out.
            platform::Tweens::DelayedCall(
                animationTimeOut / 2, [this] { allowedToAnimate = true; }, owner);
        });
}

platform::TweenHandle PlayerCard3DController::TurnAboutWorldUp(float angle, float duration,
                                                               platform::Ease ease) {
    auto* holder = cardHolder;
    // Filled at the tween's first step instead of here, so the turn starts from the rotation the
    // holder has at that moment. It is shared so that the value lasts from step to step.
    auto start = std::make_shared<std::optional<platform::Quaternion>>();
    return platform::Tweens::Value(
               0.0f, 1.0f, duration,
               [holder, start, angle](float t) {
                   platform::Transform3D transform(*holder);
                   if (!*start)
                       *start = transform.Rotation();
                   // Each step is worked out from the start rotation, so no error builds up over
                   // the frames: with an angle of 90, t = 0.5 gives start plus 45 degrees.
                   // Multiplying from the left turns about the world's up axis, not the holder's
                   // own tilted one.
                   transform.SetRotation(platform::Quaternion::AngleAxis(angle * t, {0, 1, 0}) * **start);
               })
        .SetEase(ease)
        .SetTarget(holder);
}

void PlayerCard3DController::BackTurn(float angle, PlayerCardBase* show, PlayerCardBase* hide) {
    if (!cardHolder || !cardHolderAnchor) {
        // The sides are swapped without animation here, and the lock is given back at once.
        ShowSide(show, true);
        ShowSide(hide, false);
        allowedToAnimate = true;
        return;
    }
    auto owner = platform::Weak<void>(WeakThis<PlayerCard3DController>());
    platform::Tweens::Scale(cardHolderAnchor, 0.9f * cardLandScapeSize, animationTimeIn).SetOwner(owner);
    // Two turns by the same angle make a half turn, 90 + 90 = 180, which fits sides mounted back
    // to back. The swap falls at the quarter turn, while the card shrinks to 0.9 of its size and
    // before it grows again.
    TurnAboutWorldUp(angle, animationTimeIn, easeTypeIn)
        .SetOwner(owner)
        .OnComplete([this, angle, show, hide, owner] {
            // Both back sides use the landscape view, so the camera stays as it is.
            SetSpecialState(false);
            ShowSide(show, true);
            ShowSide(hide, false);
            TurnAboutWorldUp(angle, animationTimeOut, easeTypeOut).SetOwner(owner);
            platform::Tweens::Scale(cardHolderAnchor, cardLandScapeSize, animationTimeOut / 2)
                .SetEase(platform::Ease::OutQuad)
                .SetOwner(owner);
            platform::Tweens::DelayedCall(
                animationTimeOut / 2, [this] { allowedToAnimate = true; }, owner);
        });
}

// --- Arrows and sway ---

void PlayerCard3DController::SlideArrow(platform::RectTransform* rect, bool show, float hiddenX) {
    if (!rect)
        return;
    // The slide can outlast the rectangle, so each step looks it up again through the weak handle.
    // Only x is changed; y keeps its current value.
    auto handle = rect->WeakThis<platform::RectTransform>();
    auto setX = [handle](float x) {
        if (auto* r = handle.Get()) {
            auto p = r->AnchoredPosition();
            r->SetAnchoredPosition({x, p.y});
        }
    };
    auto& object = rect->GetSceneObject();
    if (!show) {
        // Already hidden, so there is nothing to slide out. This lets callers ask for a hidden
        // arrow as often as they like.
        if (!object.ActiveSelf())
            return;
        platform::Tweens::Value(0.0f, hiddenX, 0.25f, setX)
            .SetEase(platform::Ease::InOutQuad)
            .SetTarget(&object)
            .OnComplete([handle] {
                if (auto* r = handle.Get())
                    r->GetSceneObject().SetActive(false);
            });
        return;
    }
    if (object.ActiveSelf())
        return;
    // Placed at the hidden position before it becomes active, so it can't appear at its final
    // place for a frame.
    setX(hiddenX);
    object.SetActive(true);
    platform::Tweens::Value(hiddenX, 0.0f, 0.25f, setX).SetEase(platform::Ease::InOutQuad).SetTarget(&object);
}

void PlayerCard3DController::SetNavigationArrows() {
    // In training the arrows stay as OnEnable and ShowPlayerCard left them.
    if (InTrainingMode())
        return;
    const int sides = static_cast<int>(backSides.size());
    // With two back sides, the cover shows only the next arrow, side 1 both and side 2 only the
    // previous one. A locked card shows neither.
    SlideArrow(navigationArrowNextRect, !(currentCardSideIndex >= sides || cardTurnDisabled), 25);
    SlideArrow(navigationArrowPreviousRect, !(currentCardSideIndex == 0 || cardTurnDisabled), -25);
}

void PlayerCard3DController::AnchorAnimation() {
    auto owner = platform::Weak<void>(WeakThis<PlayerCard3DController>());
    if (cardHolderAnchor) {
        auto* anchor = cardHolderAnchor;
        const float angle = anchorAnimationAngle, time = anchorAnimationTime;
        const auto loop = anchorEaseTypeLoop;
        // The first swing goes from the middle to one end, half the way, and so gets half the
        // time. The loop then swings between -angle and +angle until the tweens on the object are
        // cancelled.
        platform::Tweens3D::RotateLocal(anchor, {0, -angle, 0}, time / 2, EaseOf(anchorEaseTypeStart))
            .SetOwner(owner)
            .OnComplete([anchor, angle, time, loop, owner] {
                platform::Tweens3D::RotateLocal(anchor, {0, angle, 0}, time, EaseOf(loop))
                    .SetLoops(-1, platform::LoopType::PingPong)
                    .SetOwner(owner);
            });
    }
    if (playerModel) {
        auto* model = &playerModel->GetSceneObject();
        const float angle = anchorPlayerModelAngle, time = anchorAnimationTime;
        const auto loop = anchorEaseTypeLoop;
        // The same sway for the model, but around MODEL_REST_YAW instead of 0. It uses the same
        // times as the anchor, so the two keep in step.
        platform::Tweens3D::RotateLocal(model, {0, MODEL_REST_YAW - angle, 0}, time / 2,
                                        EaseOf(anchorEaseTypeStart))
            .SetOwner(owner)
            .OnComplete([model, angle, time, loop, owner] {
                platform::Tweens3D::RotateLocal(model, {0, MODEL_REST_YAW + angle, 0}, time, EaseOf(loop))
                    .SetLoops(-1, platform::LoopType::PingPong)
                    .SetOwner(owner);
            });
    }
}

bool PlayerCard3DController::ItemsNeedAttention() const {
    // Without usable items nothing is flagged, not even an equipped item that could be upgraded.
    if (!playerData || playerData->PlayerItemsUsable <= 0)
        return false;
    // A free slot is enough: 3 slots with 2 items equipped gives true. With 3 of 3, the answer
    // depends on whether an equipped item can be upgraded.
    if (playerData->PlayerItemsAvailableSlots > 0 &&
        playerData->PlayerItemsAvailableSlots != playerData->EquippedItemsCount())
        return true;
    return std::any_of(playerData->EquippedPlayerItems.begin(), playerData->EquippedPlayerItems.end(),
                       [](const auto& item) { return item && item->CanUpgrade; });
}

void PlayerCard3DController::Glow(platform::Image* glow, bool glowing) {
    if (!glow)
        return;
    auto& object = glow->GetSceneObject();
    glow->SetSprite(nextArrowAlertSprite);
    if (glowing) {
        glow->SetColor(MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::ORANGE_IMPORTANT));
        // The colours are refreshed on each swipe, so a pulse that is already running is kept and
        // no second loop is piled on top of it. Only the x scale pulses, toward 6.
        if (!platform::Tweens::IsTweening(&object)) {
            auto s = object.GetTransform().LocalScale();
            platform::Tweens::Scale(&object, Vec3{6, s.y, s.z}, 2.5f)
                .SetLoops(-1, platform::LoopType::PingPong);
        }
        return;
    }
    // The pulse has to stop before the scale is restored, or its next step would overwrite the
    // resting size.
    platform::Tweens::CancelAll(&object);
    glow->SetColor({1, 1, 1, 0.6f});
    object.GetTransform().SetLocalScale({2.59f, 1.66f, 0.83f});
}

void PlayerCard3DController::ResetNextArrowGlow() {
    Glow(nextArrowGlow, false);
}

void PlayerCard3DController::UpdateArrowColors() {
    // An offered player from scouting can't be improved from here, so neither arrow glows, and the
    // same goes for a card without a player.
    if (!playerData || playerData->ScoutingData) {
        Glow(nextArrowGlow, false);
        Glow(previousArrowGlow, false);
        return;
    }
    const bool items = ItemsNeedAttention();
    // Items make the arrow that leads to side 1 glow: the next arrow on the cover, the previous
    // one on side 2. A possible upgrade lights the next arrow whatever the side.
    Glow(nextArrowGlow, playerData->can_upgrade || (currentCardSideIndex == 0 && items));
    Glow(previousArrowGlow, currentCardSideIndex == 2 && items);
}

} // namespace Quorvela
