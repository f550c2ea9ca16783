#include "ui/overlays/GameCardManager.h"

#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/MatchCardViewer.h"
#include "ui/overlays/PlayerCardViewer.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"

namespace Quorvela {
namespace {

struct Statics {
    platform::Weak<PlayerCardViewer> playerCard;
    platform::Weak<MatchCardViewer> matchCard;
    bool playerCardIsActive = false;
    bool matchCardIsActive = false;
    GameCardManager::CardEvent playerCardShow, playerCardHide, playerCardBeforeHide;
    GameCardManager::PlayerEvent playerCardUpdate, playerSold, playerBought;
    GameCardManager::CardEvent matchCardShow, matchCardHide;
};

Statics& State() {
    return platform::Singleton<Statics>([](Statics& statics) { statics = Statics(); });
}

// The viewer of a template kind: built on first use and kept across scenes, reactivated afterwards.
template <class Viewer> Viewer* Open(platform::Weak<Viewer>& slot, PrefabResourceType type) {
    if (auto* viewer = slot.Get()) {
        viewer->GetSceneObject().SetActive(true);
        return viewer;
    }
    auto* object = PrefabResourceLoader::Instantiate(type, nullptr);
    if (!object) {
        platform::Log::Error("3D card template " + PrefabResourceLoader::PathOf(type) + " is missing");
        return nullptr;
    }
    auto* viewer = object->GetComponentInChildren<Viewer>(true);
    if (!viewer) {
        platform::Log::Error("3D card template " + PrefabResourceLoader::PathOf(type) +
                             " has no card behaviour");
        object->Destroy();
        return nullptr;
    }
    object->DontDestroyOnLoad();
    object->SetActive(true);
    slot = viewer->template WeakThis<Viewer>();
    return viewer;
}

} // namespace

PlayerCardViewer* GameCardManager::CurrentPlayerCard() {
    return State().playerCard.Get();
}
MatchCardViewer* GameCardManager::CurrentMatchCard() {
    return State().matchCard.Get();
}
bool GameCardManager::PlayerCardIsActive() {
    return State().playerCardIsActive;
}
bool GameCardManager::MatchCardIsActive() {
    return State().matchCardIsActive;
}

GameCardManager::CardEvent& GameCardManager::OnPlayerCardShow() {
    return State().playerCardShow;
}
GameCardManager::CardEvent& GameCardManager::OnPlayerCardHide() {
    return State().playerCardHide;
}
GameCardManager::CardEvent& GameCardManager::OnPlayerCardBeforeHide() {
    return State().playerCardBeforeHide;
}
GameCardManager::PlayerEvent& GameCardManager::OnPlayerCardUpdate() {
    return State().playerCardUpdate;
}
GameCardManager::PlayerEvent& GameCardManager::OnPlayerSold() {
    return State().playerSold;
}
GameCardManager::PlayerEvent& GameCardManager::OnPlayerBought() {
    return State().playerBought;
}
GameCardManager::CardEvent& GameCardManager::OnMatchCardShow() {
    return State().matchCardShow;
}
GameCardManager::CardEvent& GameCardManager::OnMatchCardHide() {
    return State().matchCardHide;
}

void GameCardManager::ShowPlayerCard(std::shared_ptr<Player> player) {
    ShowPlayerCard(std::move(player), true, nullptr);
}

void GameCardManager::ShowPlayerCard(const std::string& playerID) {
    ShowPlayerCard(playerID, true, nullptr);
}

PlayerCardViewer* GameCardManager::OpenPlayerCard() {
    PageManager::ShowLoadingOverlay();
    auto* viewer = Open(State().playerCard, PrefabResourceType::PLAYER_CARD_3D);
    if (!viewer) {
        // Nothing will take the overlay down otherwise.
        PageManager::HideLoadingOverlay();
        return nullptr;
    }
    State().playerCardIsActive = true;
    State().playerCardShow.Invoke();
    return viewer;
}

void GameCardManager::ShowPlayerCard(std::shared_ptr<Player> player, bool autoSwipe,
                                     std::shared_ptr<PlayerCardAdditionalData> data) {
    if (AnyCardIsActive())
        return;
    if (!data)
        data = std::make_shared<PlayerCardAdditionalData>();
    if (auto* viewer = OpenPlayerCard())
        viewer->LoadData(std::move(player), autoSwipe, std::move(data));
}

void GameCardManager::ShowPlayerCard(const std::string& playerID, bool autoSwipe,
                                     std::shared_ptr<PlayerCardAdditionalData> data) {
    if (AnyCardIsActive())
        return;
    if (!data)
        data = std::make_shared<PlayerCardAdditionalData>();
    if (auto* viewer = OpenPlayerCard())
        viewer->LoadData(playerID, autoSwipe, std::move(data));
}

void GameCardManager::ShowMatchCard(std::shared_ptr<MatchCard> card) {
    ShowMatchCard(std::move(card), nullptr);
}

void GameCardManager::ShowMatchCard(std::shared_ptr<MatchCard> card,
                                    std::shared_ptr<MatchCardAdditionalData> data) {
    if (AnyCardIsActive())
        return;
    if (!data)
        data = std::make_shared<MatchCardAdditionalData>();
    auto* viewer = Open(State().matchCard, PrefabResourceType::MATCH_CARD_3D);
    if (!viewer)
        return;
    State().matchCardIsActive = true;
    State().matchCardShow.Invoke();
    viewer->Setup(std::move(card), std::move(data));
}

void GameCardManager::Hide() {
    auto& state = State();
    // A card whose object went away with its scene still counts as closing, so the flag cannot stick.
    if (state.playerCardIsActive) {
        if (auto* player = state.playerCard.Get())
            player->GetSceneObject().SetActive(false);
        state.playerCardIsActive = false;
        state.playerCardHide.Invoke();
    }
    if (state.matchCardIsActive) {
        if (auto* match = state.matchCard.Get())
            match->GetSceneObject().SetActive(false);
        state.matchCardIsActive = false;
        state.matchCardHide.Invoke();
    }
}

} // namespace Quorvela
