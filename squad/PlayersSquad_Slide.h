/*
 * Declares the slide that holds the squad's records and shows them through wired scene objects.
 * Paging rests on listWithBots: CurrentPlayersInSquad takes its size and PageCounter turns that
 * into the last page index, so filler bots count as entries just as real players do. The two flow
 * flags are shared by all instances and can be read without a slide at hand, but their public
 * accessors give no way to write them. The spawn task's handle and the event subscriptions are
 * members, so they last beyond the call that sets them.
 */
#pragma once
#include "squad/SquadSort.h"

#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// Only pointers, references and handles to these types appear below, so declarations are enough
// here; a source file that calls into them needs their full headers.
class ButtonClickBehaviour;
class CustomSwipe;
class EffectTutorialArrow;
class Player;
class PlayersSquadScrollerController;
class PlayersSquad_RobotGearRotation;
class PPPlayerCard2D;

// The squad page's one slide: the club's robots as pages of eight 2D cards or as a list, sorted as the
// squad filter chose (or as an intro flow or a purchase demands), with free slots as empty bots. It
// follows the 3D card's updates and sales to stay current.
class PlayersSquad_Slide : public Slide {
public:
    using SortingOption = Quorvela::SortingOption;
    using DisplayOption = Quorvela::DisplayOption;
    // SquadSort::PageCounter has its own literal 8 and does not read this constant. Change both
    // together, or the last page index will no longer fit the number of cards in playerCard.
    static constexpr int CARDS_PER_PAGE = 8;
    static constexpr char GET_PLAYERS_CALL[] = "player/get-players";

    // Read by the 3D player card; written when the slide is enabled and kept after it is disabled.
    static bool IsInDismantleIntroFlow() { return isInDismantleIntroFlow_; }
    static bool IsInPlayerUpgradeFlow() { return isInPlayerUpgradeFlow_; }

    SortingOption squadFilterSetting = SortingOption::QUALITY;
    DisplayOption displayBySetting = DisplayOption::OVERVIEW;
    int maxPlayerCount = 0;
    platform::Json playersJToken;
    std::vector<std::shared_ptr<Player>> allPlayers;
    // Paging counts this list and not allPlayers: 14 players with 2 empty bots make 16 entries,
    // hence two pages.
    std::vector<std::shared_ptr<Player>> listWithBots;
    int currentPage = 0;
    int amountOfSpawnedCards = 0;
    bool allowedToChangePage = false;
    bool BlockPageChange = false;
    bool TransferAnimationInProgress = false;
    bool firstLoad = true;
    bool playerCardsHaveBeenInstantiated = false;
    std::shared_ptr<Player> playerFromTransfer;
    bool transferEmptyBotReplaced = false;
    platform::Weak<EffectTutorialArrow> effectArrow;

    // Layout wiring.
    platform::SceneObject* overviewObj = nullptr;
    platform::SceneObject* listObj = nullptr;
    // The braces set each pointer to null; without them the entries would be indeterminate until
    // wired.
    std::array<PPPlayerCard2D*, CARDS_PER_PAGE> playerCard{};
    ButtonClickBehaviour* previousPage = nullptr;
    ButtonClickBehaviour* nextPage = nullptr;
    ButtonClickBehaviour* filterButton = nullptr;
    platform::SceneObject* previousPageGraphics = nullptr;
    platform::SceneObject* nextPageGraphics = nullptr;
    CustomSwipe* customSwipe = nullptr;
    PlayersSquad_RobotGearRotation* gearRotator = nullptr;
    platform::SceneObject* effectNewPlayerAdded = nullptr;
    platform::SceneObject* notificationBarObject = nullptr;
    platform::Text* labelNotificationBar = nullptr;
    platform::SceneObject* introFlowDismantleBlocker = nullptr;
    PlayersSquadScrollerController* playerScrollerController = nullptr;
    platform::Text *listHeader_name = nullptr, *listHeader_quality = nullptr, *listHeader_energy = nullptr,
                   *listHeader_sellPrice = nullptr, *listHeader_robustness = nullptr,
                   *listHeader_vision = nullptr, *listHeader_resistance = nullptr,
                   *listHeader_speed = nullptr, *listHeader_tackling = nullptr,
                   *listHeader_technique = nullptr, *listHeader_heading = nullptr,
                   *listHeader_shooting = nullptr;

    // The cast to a signed int matters to PageCounter, whose result for an empty list is negative.
    int CurrentPlayersInSquad() const { return static_cast<int>(listWithBots.size()); }
    // Zero-based: 16 entries give 16 / 8 - 1 = 1, and 17 give 17 / 8 - 0 = 2. While the list is
    // empty the result is -1, so it must not be used as an index unchecked.
    int PageCounter() const { return SquadSort::PageCounter(CurrentPlayersInSquad()); }
    bool TransferPlayerPresent() const { return playerFromTransfer != nullptr; }

    std::string GetSlideName() override;

    void LoadData();
    void OnDataReply(const platform::Json& reply);
    void SortPlayers(SortingOption option);
    // After a change in the squad filter: the stored options take effect at once.
    void ReloadPage();
    void PageChange(int val);
    void HideCards(bool spawnNewCards);
    void RespawnCards();
    void ActivateOverviewMode();
    void ActivateListMode();
    void CheckNotificationBarVisibility();
    void UpdatePlayerData(const std::shared_ptr<Player>& player);
    void PlayerSoldNumber(const std::shared_ptr<Player>& player);
    void ToggleElementsDismantleFlow(bool toggle);
    void HideEffectArrow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline bool isInDismantleIntroFlow_ = false;
    static inline bool isInPlayerUpgradeFlow_ = false;

    void WireControls();
    void SetupPage();
    void StartPlayerUpgradeFlow();
    void ShowArrow(float x, float zRotation);
    void SubscribeCardShowAndHide();
    void OnPlayerCardShow();
    void OnPlayerCardHide();
    void DespawnCards(int val);
    void StopSpawn();
    platform::Task SpawnCards();
    void SpawnSingleCard(int index, const std::shared_ptr<Player>& record);
    void FlyInBoughtPlayer();
    void RemoveNewPlayerFromPageOptions();
    void EmptyHeaders();
    // A weak handle does not keep the slide alive, so code that holds one has to check it before
    // use.
    platform::Weak<PlayersSquad_Slide> Self() { return WeakThis<PlayersSquad_Slide>(); }

    platform::TaskHandle spawnTask_;
    platform::ScopedSubscription cardUpdate_, cardSold_, cardShow_, cardHide_, menuOpen_;
};

} // namespace Quorvela
