/*
 * Runs the squad page as card pages or as a list. Enabling it sends a request whose reply fills
 * allPlayers; SortPlayers derives listWithBots from that, and both displays draw from it. A page
 * turn is a cycle: PageChange moves currentPage, HideCards shrinks the cards, and the end of one
 * shrink starts SpawnCards for the new page. allowedToChangePage, BlockPageChange and
 * TransferAnimationInProgress guard the cycle, so its steps must keep setting and clearing them in
 * the same order. Card updates and sales edit the same lists.
 */
#include "squad/PlayersSquad_Slide.h"

#include "squad/PlayersSquadScrollerController.h"
#include "squad/PlayersSquad_Page.h"
#include "squad/PlayersSquad_RobotGearRotation.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/APICallManager.h"
#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/effects/EffectType.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/sound/SoundManager.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <exception>

namespace Quorvela {
namespace {

using platform::Json;

// The returned handle owns the registration: storing it in a member keeps the handler connected
// until OnDisable resets it.
template <class... Args, class F>
platform::ScopedSubscription Subscribe(platform::Event<Args...>& event, F handler) {
    return platform::ScopedSubscription(event, event.Add(std::move(handler)));
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Show(ButtonClickBehaviour* button, bool shown) {
    if (button)
        button->GetSceneObject().SetActive(shown);
}

platform::SceneObject* CardObject(PPPlayerCard2D* card) {
    return card ? &card->GetSceneObject() : nullptr;
}

// Takes a pointer to a sound member, so callers name the sound and the check for a running sound
// manager stays in one place.
void PlaySlot(AudioContainerSound SoundConfig::*slot) {
    if (auto* manager = SoundManager::Instance())
        (manager->soundConfig.*slot).Play();
}

} // namespace

std::string PlayersSquad_Slide::GetSlideName() {
    return LocalizeHelper::Get("Players/Squad");
}

// Picks display and sort by priority: dismantle intro, then upgrade hint, then the stored choices.
// The intro flows set this slide's members and leave the session alone, so the user's stored
// choices survive them.
void PlayersSquad_Slide::OnEnable() {
    Slide::OnEnable();
    ShowLoadingOverlay();
    cardUpdate_ = Subscribe(GameCardManager::OnPlayerCardUpdate(),
                            [this](std::shared_ptr<Player> player) { UpdatePlayerData(player); });
    cardSold_ = Subscribe(GameCardManager::OnPlayerSold(),
                          [this](std::shared_ptr<Player> player) { PlayerSoldNumber(player); });
    WireControls();
    EmptyHeaders();
    SetText(listHeader_name, LocalizeHelper::Get("Players/Headers/Name"));
    SetText(listHeader_quality, LocalizeHelper::Get("Players/Headers/Quality"));
    Show(introFlowDismantleBlocker, false);

    auto* pages = PageManager::Instance();
    const PageOptionsPtr options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    auto& session = DataManager::Instance();
    isInDismantleIntroFlow_ = options->GetBool(PlayersSquad_Page::IS_DISMANTLE_INTRO_FLOW);
    if (isInDismantleIntroFlow_) {
        displayBySetting = DisplayOption::OVERVIEW;
        squadFilterSetting = SortingOption::ENERGY;
    } else {
        isInPlayerUpgradeFlow_ = options->GetBool(PlayersSquad_Page::IS_PLAYER_UPGRADE_FLOW);
        if (isInPlayerUpgradeFlow_) {
            displayBySetting = DisplayOption::OVERVIEW;
            squadFilterSetting = SortingOption::QUALITY;
            StartPlayerUpgradeFlow();
            menuOpen_ = Subscribe(TopBar::OnMainMenuOpen(), [this] { HideEffectArrow(); });
        } else {
            displayBySetting = static_cast<DisplayOption>(session.SquadDisplayOption());
            squadFilterSetting = static_cast<SortingOption>(session.SquadSortingOption());
            if (PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE))
                DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::SQUAD, {});
        }
    }
    // Read after the flows so that a purchase overrides a list display, and before LoadData
    // because the reply's sorting and the first card slot depend on it.
    playerFromTransfer =
        options->GetObject<std::shared_ptr<Player>>(PlayersSquad_Page::NEW_PLAYER_FROM_TRANSFER_ID);
    if (playerFromTransfer) {
        // A purchase is shown among the cards, and stays the display chosen.
        session.SetSquadDisplayOption(static_cast<int>(DisplayOption::OVERVIEW));
        displayBySetting = DisplayOption::OVERVIEW;
    }
    LoadData();
}

// Stops the spawn task first, so that it can't go on filling slots of a disabled slide, then drops
// the handlers that OnEnable and the intro flows added.
void PlayersSquad_Slide::OnDisable() {
    StopSpawn();
    if (isInDismantleIntroFlow_ || isInPlayerUpgradeFlow_)
        HideEffectArrow();
    cardUpdate_.Reset();
    cardSold_.Reset();
    cardShow_.Reset();
    cardHide_.Reset();
    menuOpen_.Reset();
}

void PlayersSquad_Slide::WireControls() {
    // The slide owns its buttons and swipe area, which own these callbacks.
    auto wirePager = [this](ButtonClickBehaviour* button, platform::SceneObject* graphics, int step) {
        if (!button)
            return;
        button->OnButtonClick = [this, step] { PageChange(step); };
        button->OnButtonDown = [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, true); };
        button->OnButtonUp = [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, false); };
    };
    wirePager(previousPage, previousPageGraphics, -1);
    wirePager(nextPage, nextPageGraphics, +1);
    if (filterButton)
        filterButton->OnButtonClick = [] {
            if (auto* modals = ModalManager::Instance())
                modals->SetModalAndShow(ModalType::PLAYERS_SQUAD_FILTER);
        };
    if (customSwipe) {
        // OnEnable runs this again each time the slide is shown. Without clearing, the handlers
        // would pile up and one swipe would turn several pages.
        customSwipe->OnSwipeLeft.Clear();
        customSwipe->OnSwipeRight.Clear();
        // A swipe isn't stopped by a hidden button, so the button's visibility serves as the page
        // limit: on page 0 previousPage is hidden and the swipe does nothing.
        customSwipe->OnSwipeLeft.Add([this] {
            if (previousPage && previousPage->GetSceneObject().ActiveSelf())
                PageChange(-1);
        });
        customSwipe->OnSwipeRight.Add([this] {
            if (nextPage && nextPage->GetSceneObject().ActiveSelf())
                PageChange(+1);
        });
    }
}

void PlayersSquad_Slide::LoadData() {
    APICallManager::Instance().Post(GET_PLAYERS_CALL,
                                    {Self(), [this](const Json& reply) { OnDataReply(reply); }}, nullptr);
}

// An error reply changes no squad data and merely removes the loading overlay. A good reply
// without "players" reuses the token kept from an earlier one, while a "players" value that isn't
// an array gives an empty squad.
void PlayersSquad_Slide::OnDataReply(const Json& reply) {
    const Json* data = reply.is_object() ? JsonRead::Member(reply, "data") : nullptr;
    if (data && data->is_object() && !JsonRead::Has(reply, "error")) {
        if (const Json* players = JsonRead::Member(*data, "players"))
            playersJToken = *players;
        try {
            FieldInRange(*data, "max_players", maxPlayerCount, 0, SquadSort::kMostSquadPlaces);
        } catch (const std::exception& failure) {
            // The slot count of the last good reply stays; the squad itself is still shown.
            platform::Log::Warning(std::string("squad: \"max_players\" is unreadable: ") + failure.what());
        }
        allPlayers = playersJToken.is_array() ? Player::PlayersFromToken(playersJToken)
                                              : std::vector<std::shared_ptr<Player>>{};
        // Sorting has to come first: SetupPage looks at the front of listWithBots and then
        // displays it.
        SortPlayers(squadFilterSetting);
        SetupPage();
    }
    HideLoadingOverlay();
}

void PlayersSquad_Slide::EmptyHeaders() {
    for (platform::Text* header :
         {listHeader_energy, listHeader_sellPrice, listHeader_robustness, listHeader_vision,
          listHeader_resistance, listHeader_speed, listHeader_tackling, listHeader_technique,
          listHeader_heading, listHeader_shooting})
        SetText(header, "");
}

// Rebuilds the display list from allPlayers, so changes to the squad have to be made there before
// calling this. The headers are emptied first because the energy, value and skill groups occupy
// the same space and just one of them is filled.
void PlayersSquad_Slide::SortPlayers(SortingOption option) {
    listWithBots = SquadSort::SortPlayers(allPlayers, option, playerFromTransfer, maxPlayerCount);
    EmptyHeaders();
    switch (option) {
    case SortingOption::ENERGY:
        SetText(listHeader_energy, LocalizeHelper::Get("Players/Energy"));
        break;
    case SortingOption::VALUE:
        SetText(listHeader_sellPrice, LocalizeHelper::Get("Players/Headers/Value"));
        break;
    case SortingOption::QUALITY:
    case SortingOption::RARITY:
    case SortingOption::POSITION: {
        const std::pair<platform::Text*, const char*> skills[] = {
            {listHeader_robustness, "Players/Attributes/Robustness.abbr"},
            {listHeader_vision, "Players/Attributes/Vision.abbr"},
            {listHeader_resistance, "Players/Attributes/Resistance.abbr"},
            {listHeader_speed, "Players/Attributes/Speed.abbr"},
            {listHeader_tackling, "Players/Attributes/Tackling.abbr"},
            {listHeader_technique, "Players/Attributes/Technique.abbr"},
            {listHeader_heading, "Players/Attributes/Heading.abbr"},
            {listHeader_shooting, "Players/Attributes/Shooting.abbr"},
        };
        for (const auto& [label, term] : skills)
            SetText(label, LocalizeHelper::Get(term));
        break;
    }
    }
}

void PlayersSquad_Slide::SetupPage() {
    // The intro needs a real player in front, so a squad whose first entry is an empty bot opens
    // as usual. The name is escaped before it goes into the message, which keeps characters in it
    // from acting as rich text markup.
    if (isInDismantleIntroFlow_ && !listWithBots.empty() && !listWithBots.front()->isEmptyBot) {
        ToggleElementsDismantleFlow(true);
        const std::string text = Extensions::ReplaceAll(
            LocalizeHelper::Get("Staff/Staff_modals/first_dismantle1"), "[player]",
            platform::RichText::Escape(listWithBots.front()->GetName(Player::Names::NameType::FULL)));
        if (auto* feedback = FeedbackModal::Instance()) {
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"), text, StaffType::ASSISTANT_MANAGER,
                                true);
            // The arrow waits until the message is closed.
            feedback->OnHide = platform::OwnedCallback<>(Self(), [this] { ShowArrow(-380, 45); });
        }
        SubscribeCardShowAndHide();
    }
    if (displayBySetting == DisplayOption::LIST)
        ActivateListMode();
    else
        ActivateOverviewMode();
}

// Applies the stored sort and display to the players already loaded, without a new request.
// Clearing playerCardsHaveBeenInstantiated is what makes ActivateOverviewMode spawn the cards
// again, starting from page 0.
void PlayersSquad_Slide::ReloadPage() {
    auto& session = DataManager::Instance();
    displayBySetting = static_cast<DisplayOption>(session.SquadDisplayOption());
    squadFilterSetting = static_cast<SortingOption>(session.SquadSortingOption());
    SortPlayers(squadFilterSetting);
    currentPage = 0;
    amountOfSpawnedCards = 0;
    playerCardsHaveBeenInstantiated = false;
    if (displayBySetting == DisplayOption::LIST) {
        firstLoad = true;
        ActivateListMode();
        return;
    }
    Show(previousPage, false);
    Show(nextPage, true);
    ActivateOverviewMode();
}

// --- Intro flows ---

void PlayersSquad_Slide::ToggleElementsDismantleFlow(bool toggle) {
    Show(introFlowDismantleBlocker, toggle);
    BlockPageChange = toggle;
    // Hiding the button matters beyond looks. SpawnCards clears BlockPageChange when it finishes,
    // and from then on the hidden button is what keeps swipes from turning the page.
    Show(nextPage, !toggle);
    Show(filterButton, !toggle);
    TopBar::BlockMainMenuOpen = toggle;
}

void PlayersSquad_Slide::StartPlayerUpgradeFlow() {
    platform::Tweens::DelayedCall(
        0.9f, [this] { ShowArrow(380, -45); }, platform::Weak<void>(Self()));
    SubscribeCardShowAndHide();
}

void PlayersSquad_Slide::ShowArrow(float x, float zRotation) {
    auto* effects = EffectManager::Instance();
    if (!effects)
        return;
    if (auto* arrow = effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW)) {
        arrow->Setup({x, 25}, zRotation, false);
        // Held weakly, so HideEffectArrow finds nothing to hide if the arrow has already gone.
        effectArrow = arrow->WeakThis<EffectTutorialArrow>();
    }
}

void PlayersSquad_Slide::SubscribeCardShowAndHide() {
    cardShow_ = Subscribe(GameCardManager::OnPlayerCardShow(), [this] { OnPlayerCardShow(); });
    cardHide_ = Subscribe(GameCardManager::OnPlayerCardHide(), [this] { OnPlayerCardHide(); });
}

void PlayersSquad_Slide::OnPlayerCardShow() {
    HideEffectArrow();
}

// Both intro flows subscribe to this. Closing the card brings back the controls and ends the
// dismantle flow, so a later SetupPage doesn't start it again.
void PlayersSquad_Slide::OnPlayerCardHide() {
    ToggleElementsDismantleFlow(false);
    isInDismantleIntroFlow_ = false;
}

void PlayersSquad_Slide::HideEffectArrow() {
    auto* arrow = effectArrow.Get();
    if (!arrow)
        return;
    if (auto* effects = EffectManager::Instance())
        effects->HideEffect(arrow);
    effectArrow = {};
}

// --- Overview ---

void PlayersSquad_Slide::ActivateOverviewMode() {
    Show(overviewObj, true);
    Show(listObj, false);
    for (auto* card : playerCard)
        Show(CardObject(card), false);
    // The first spawn blocks page changes until SpawnCards ends. RespawnCards sets no such block,
    // which is why a turn can interrupt a respawn but not the first spawn.
    if (!playerCardsHaveBeenInstantiated) {
        BlockPageChange = true;
        spawnTask_ = StartTask(SpawnCards());
    }
    CheckNotificationBarVisibility();
}

void PlayersSquad_Slide::RespawnCards() {
    // Stops a running spawn before starting the next, otherwise two tasks would write to the same
    // slots.
    StopSpawn();
    playerCardsHaveBeenInstantiated = false;
    spawnTask_ = StartTask(SpawnCards());
}

void PlayersSquad_Slide::StopSpawn() {
    spawnTask_.Stop();
    spawnTask_ = {};
}

platform::Task PlayersSquad_Slide::SpawnCards() {
    // Turning is refused for the first quarter second and allowed again while the cards are still
    // appearing, unless BlockPageChange is set. Card i starts to grow 0.25 + 0.05 * (i + 1)
    // seconds in: the first at 0.30, the eighth at 0.65.
    allowedToChangePage = false;
    co_await platform::Seconds(0.25);
    allowedToChangePage = true;
    for (int i = 0; i < CARDS_PER_PAGE; ++i) {
        // Slot 3 on page 2 shows entry 3 + 8 * 2 = 19. With 18 players counted, that page has
        // entries 16 and 17 in its first two slots and the locked bot in the other six. The count
        // must not exceed the size of listWithBots, which is indexed without a further check.
        const int entry = i + CARDS_PER_PAGE * currentPage;
        std::shared_ptr<Player> record;
        // A purchase first shows an empty bot in slot 0; FlyInBoughtPlayer later swaps in the
        // front entry of listWithBots.
        if (playerFromTransfer && entry == 0 && !transferEmptyBotReplaced)
            record = Player::GetEmptyBot();
        else if (entry >= CurrentPlayersInSquad())
            record = Player::GetLockedBot();
        else
            record = listWithBots[static_cast<std::size_t>(entry)];
        SpawnSingleCard(i, record);
        co_await platform::Seconds(0.05);
        if (auto* card = CardObject(playerCard[static_cast<std::size_t>(i)]))
            platform::Tweens::Scale(card, platform::Vec3{1.1f, 1.1f, 1.1f}, 0.2f)
                .SetEase(platform::Ease::OutBack)
                .SetOwner(platform::Weak<void>(Self()));
        // This is the index of the last spawned slot, not a count: 7 after a full page. HideCards
        // relies on that meaning.
        amountOfSpawnedCards = i;
    }
    playerCardsHaveBeenInstantiated = true;
    firstLoad = false;
    if (!playerFromTransfer || transferEmptyBotReplaced) {
        BlockPageChange = false;
        RemoveNewPlayerFromPageOptions();
        co_return;
    }
    TransferAnimationInProgress = true;
    // Stays set, so later spawns of page 0 draw the bought player directly and don't repeat the
    // fly-in.
    transferEmptyBotReplaced = true;
    co_await platform::Seconds(0.4);
    FlyInBoughtPlayer();
    // Covers the card's own movement: 0.3 out, 0.25 delay, 0.25 back and 0.5 for the final bounce
    // make 1.3 seconds. The glow runs on after page changes are allowed again.
    co_await platform::Seconds(1.5);
    TransferAnimationInProgress = false;
    BlockPageChange = false;
    RemoveNewPlayerFromPageOptions();
}

void PlayersSquad_Slide::SpawnSingleCard(int index, const std::shared_ptr<Player>& record) {
    auto* placer = playerCard[static_cast<std::size_t>(index)];
    if (!placer)
        return;
    if (auto* manager = SoundManager::Instance())
        manager->soundConfig.squadCardsAreAddedOnBook.Play();
    auto* card = CardObject(placer);
    card->SetActive(true);
    placer->Setup(record);
    // A swipe that starts on a card reaches the swipe area through the card's button, which sits
    // inside it.
    auto& transform = card->GetTransform();
    // The card stays invisible at scale 0 until SpawnCards starts its grow tween.
    if (transform.LocalScale() != platform::Vec3{0, 0, 0})
        transform.SetLocalScale({0, 0, 0});
}

void PlayersSquad_Slide::FlyInBoughtPlayer() {
    auto* card = CardObject(playerCard[0]);
    if (!card || listWithBots.empty())
        return;
    // Taken before any tween starts, because the return move needs the original position.
    const platform::Vec3 home = card->GetTransform().LocalPosition();
    const auto owner = platform::Weak<void>(Self());
    PlaySlot(&SoundConfig::transferMarketSquadCardDisappear);
    platform::Tweens::RotateZ(card, 40, 0.3f)
        .SetEase(platform::Ease::InExpo)
        .SetOwner(owner)
        .OnComplete([card] {
            card->GetTransform().SetLocalEulerAngles({0, 0, 0});
        });
    platform::Tweens::MoveLocalX(card, -800, 0.3f)
        .SetEase(platform::Ease::InExpo)
        .SetOwner(owner)
        .OnComplete([this, card, home, owner] {
            // The record is swapped while the card is out of sight: slot 0's holder stands at -405
            // with scale 0.9, so a local x of -800 lies at -405 - 720 = -1125, well left of the
            // area's edge at -540.
            playerCard[0]->Setup(listWithBots.front());
            platform::Tweens::MoveLocalX(card, home.x, 0.25f)
                .SetDelay(0.25f)
                .SetEase(platform::Ease::InExpo)
                .SetOwner(owner)
                .OnComplete([this, card, home, owner] {
                    PlaySlot(&SoundConfig::transferMarketSquadCardAppear);
                    platform::Tweens::Scale(card, platform::Vec3{1.2f, 1.2f, 1}, 0.5f)
                        .SetEase(platform::Ease::Punch)
                        .SetOwner(owner);
                    platform::Tweens::MoveLocalX(card, 0.97f * home.x, 0.5f)
                        .SetEase(platform::Ease::Punch)
                        .SetOwner(owner);
                    if (auto* glow = effectNewPlayerAdded) {
                        glow->SetActive(true);
                        platform::Tweens::Scale(glow, platform::Vec3{6, 6, 1}, 2)
                            .SetEase(platform::Ease::Punch)
                            .SetOwner(owner)
                            .OnComplete([glow] { glow->SetActive(false); });
                    }
                });
        });
}

// OnEnable reads this option, so leaving it in place would replay the purchase when the slide is
// enabled again with the same options.
void PlayersSquad_Slide::RemoveNewPlayerFromPageOptions() {
    if (auto* pages = PageManager::Instance())
        pages->GetPageOptions()->Remove(PlayersSquad_Page::NEW_PLAYER_FROM_TRANSFER_ID);
}

void PlayersSquad_Slide::PageChange(int val) {
    if (isInPlayerUpgradeFlow_)
        HideEffectArrow();
    if (!allowedToChangePage || BlockPageChange || TransferAnimationInProgress) {
        // Blocked flows, the first load and the fly-in refuse the turn. What remains is
        // allowedToChangePage alone being false, as after a previous turn; then the pending spawn
        // is dropped and DespawnCards calls back here with the flag raised, so the second pass
        // goes through.
        if (firstLoad || TransferAnimationInProgress || BlockPageChange)
            return;
        // A respawn still in its first moments: drop it and turn at once.
        StopSpawn();
        DespawnCards(val);
        return;
    }
    allowedToChangePage = false;
    // There is no range check here. Callers rely on the buttons being hidden at both ends, where
    // PageCounter() gives the index of the last page.
    currentPage += val;
    PlaySlot(&SoundConfig::squadSwipe);
    // Resetting progress restarts the gear even if it is still turning from the last change.
    if (gearRotator) {
        gearRotator->progress = 0;
        gearRotator->animate = true;
        gearRotator->playbackForward = val > 0;
    }
    Show(previousPage, currentPage != 0);
    Show(nextPage, currentPage != PageCounter());
    HideCards(true);
}

void PlayersSquad_Slide::DespawnCards(int val) {
    for (auto* card : playerCard)
        if (auto* object = CardObject(card))
            object->GetTransform().SetLocalScale({0, 0, 0});
    allowedToChangePage = true;
    // Points HideCards at slot 0, whose shrink tween will then start the new page.
    amountOfSpawnedCards = 0;
    PageChange(val);
}

void PlayersSquad_Slide::HideCards(bool spawnNewCards) {
    const auto owner = platform::Weak<void>(Self());
    for (int i = 0; i < CARDS_PER_PAGE; ++i) {
        auto* object = CardObject(playerCard[static_cast<std::size_t>(i)]);
        if (!object)
            continue;
        auto tween = platform::Tweens::Scale(object, platform::Vec3{0, 0, 0}, 0.2f)
                         .SetEase(platform::Ease::InBack)
                         .SetOwner(owner);
        // One tween alone carries the follow-up, so the page is respawned once rather than eight
        // times. It is the last spawned slot: 7 for a full page, or 3 if the turn came after four
        // cards.
        if (i == amountOfSpawnedCards)
            tween.OnComplete([this, spawnNewCards] {
                playerCardsHaveBeenInstantiated = false;
                if (spawnNewCards)
                    RespawnCards();
            });
    }
}

void PlayersSquad_Slide::CheckNotificationBarVisibility() {
    // Returns without touching the bar, which the page template builds hidden.
    if (DateAndTimeHelper::IsNewUser(DateAndTimeHelper::NewUserTimeSpan::NEWER_THAN_DAYS_1))
        return;
    int upgradeable = 0;
    // Counts the loaded squad rather than listWithBots, whose entries also include bots used as
    // padding.
    for (const auto& player : allPlayers)
        if (player && player->can_upgrade)
            ++upgradeable;
    if (upgradeable == 0) {
        Show(notificationBarObject, false);
        return;
    }
    Show(notificationBarObject, true);
    SetText(labelNotificationBar, Extensions::ReplaceAll(LocalizeHelper::Get("Players/squadupgrade_txt"),
                                                         "[amount]", std::to_string(upgradeable)));
}

// --- List ---

void PlayersSquad_Slide::ActivateListMode() {
    // A spawn still under way would otherwise go on activating cards and playing their sounds
    // behind the list.
    StopSpawn();
    Show(previousPage, false);
    Show(nextPage, false);
    Show(listObj, true);
    Show(overviewObj, false);
    if (playerScrollerController)
        playerScrollerController->AddPlayers(listWithBots, false);
}

// --- Card events ---

void PlayersSquad_Slide::UpdatePlayerData(const std::shared_ptr<Player>& player) {
    if (!player)
        return;
    auto replace = [&](std::vector<std::shared_ptr<Player>>& list) {
        for (auto& entry : list)
            if (entry && entry->id == player->id)
                entry = player;
    };
    if (!allPlayers.empty()) {
        replace(allPlayers);
        // The displays draw from this list, so a page turned later shows the new values too.
        replace(listWithBots);
    }
    // List rows need nothing here, since each enabled row has its own subscription to this event.
    if (displayBySetting == DisplayOption::OVERVIEW)
        for (auto* card : playerCard) {
            auto* shown = card ? card->PlacedPrefab() : nullptr;
            if (shown && shown->PlayerID() == player->id)
                card->Setup(player);
        }
    CheckNotificationBarVisibility();
}

void PlayersSquad_Slide::PlayerSoldNumber(const std::shared_ptr<Player>& player) {
    // The list is refreshed by reloading the whole page; the overview removes the player locally
    // and redraws its cards.
    if (displayBySetting == DisplayOption::LIST) {
        if (auto* pages = PageManager::Instance())
            pages->ReloadPage();
        return;
    }
    // The sold player has to leave allPlayers before SortPlayers rebuilds the display list from
    // it.
    if (player)
        std::erase_if(allPlayers, [&](const auto& entry) { return entry && entry->id == player->id; });
    SortPlayers(static_cast<SortingOption>(DataManager::Instance().SquadSortingOption()));
    // A page left without entries turns back (also when the entries now fill whole pages).
    if (PageCounter() < currentPage)
        PageChange(-1);
    if (currentPage < 0)
        currentPage = 0;
    // Shrinks the cards and respawns them from the rebuilt list, so later players move up into the
    // freed slot.
    HideCards(true);
}

} // namespace Quorvela
