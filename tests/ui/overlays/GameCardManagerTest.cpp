/*
 * Opens and closes the 3D player and match cards through GameCardManager, with fake viewers that
 * the manager builds from templates registered in SetUp. The fakes note what they were loaded
 * with, and the fixture writes the names of the raised card events into one list, so the tests can
 * compare both the calls and their order. The rules under test are that one card is open at a
 * time, that a closed player card is reused, and that a failed opening leaves neither card nor
 * loading overlay behind.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/MatchCardViewer.h"
#include "ui/overlays/PlayerCardViewer.h"

#include "model/Player.h"

namespace Quorvela::testing_overlays {
namespace {

class FakePlayerCard : public PlayerCardViewer {
public:
    // Static because the manager creates the viewer from a template and the test does not hold it
    // beforehand. It outlives a single test, so SetUp has to clear it.
    static inline std::vector<std::string> loads;
    void LoadData(std::shared_ptr<Player>, bool autoSwipe,
                  std::shared_ptr<PlayerCardAdditionalData> data) override {
        // A load with autoSwipe and without data, for example, is noted as "player swipe nodata".
        loads.push_back(std::string("player ") + (autoSwipe ? "swipe" : "still") + (data ? "" : " nodata"));
    }
    void LoadData(const std::string& id, bool, std::shared_ptr<PlayerCardAdditionalData> data) override {
        loads.push_back("id " + id + (data && data->IsScoutedPlayer ? " scouted" : ""));
    }
    // The viewer itself raises the before-hide event, and it has to do so ahead of Hide, which
    // raises the hide event. The tests compare this order.
    void ClosePlayerCard() override {
        GameCardManager::OnPlayerCardBeforeHide().Invoke();
        GameCardManager::Hide();
    }
};

class FakeMatchCard : public MatchCardViewer {
public:
    static inline int setups = 0;
    void Setup(std::shared_ptr<MatchCard>, std::shared_ptr<MatchCardAdditionalData> data) override {
        // Counts a setup when additional data came along, so a count of 1 after
        // ShowMatchCard(nullptr) also proves that the manager supplied the data itself.
        if (data)
            ++setups;
    }
    void CloseMatchCard() override { GameCardManager::Hide(); }
};

class GameCardManagerTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        FakePlayerCard::loads.clear();
        FakeMatchCard::setups = 0;
        // The viewer sits on a child object here, but on the root object of the match card below,
        // so the manager's search has to cover both places.
        platform::Resources::Register("PlayerCard/PlayerCard3D", [this](SceneObject* parent) {
            ++playerCardsBuilt;
            auto* object = SceneObject::Create("PlayerCard3D", parent);
            SceneObject::Create("Viewer", object)->AddComponent<FakePlayerCard>();
            return object;
        });
        platform::Resources::Register("MatchCard/MatchCard3D", [](SceneObject* parent) {
            auto* object = SceneObject::Create("MatchCard3D", parent);
            object->AddComponent<FakeMatchCard>();
            return object;
        });
        // Each handler captures the event pointer by value, so it stays valid after the loop and
        // can be turned into a name when the event is raised.
        for (auto* event : {&GameCardManager::OnPlayerCardShow(), &GameCardManager::OnPlayerCardHide(),
                            &GameCardManager::OnPlayerCardBeforeHide(), &GameCardManager::OnMatchCardShow(),
                            &GameCardManager::OnMatchCardHide()})
            event->Add([this, event] { events.push_back(Name(event)); });
    }
    // Events are told apart by address, which relies on each accessor returning the same object
    // every time. Whatever matches none of the four checks is called "matchHide", so an event
    // added to the list in SetUp needs its own branch here.
    static std::string Name(GameCardManager::CardEvent* event) {
        if (event == &GameCardManager::OnPlayerCardShow())
            return "playerShow";
        if (event == &GameCardManager::OnPlayerCardHide())
            return "playerHide";
        if (event == &GameCardManager::OnPlayerCardBeforeHide())
            return "playerBeforeHide";
        if (event == &GameCardManager::OnMatchCardShow())
            return "matchShow";
        return "matchHide";
    }
    int playerCardsBuilt = 0;
    std::vector<std::string> events;
};

TEST_F(GameCardManagerTest, PlayerCardIsBuiltOnceAndReusedBehindTheLoadingOverlay) {
    GameCardManager::ShowPlayerCard(std::string("42"));
    EXPECT_TRUE(LoadingSpinner::IsActive());
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
    EXPECT_TRUE(GameCardManager::AnyCardIsActive());
    // A second tap before the card closes opens nothing more.
    auto scouted = std::make_shared<PlayerCardAdditionalData>();
    scouted->IsScoutedPlayer = true;
    GameCardManager::ShowPlayerCard("43", false, scouted);
    EXPECT_EQ(FakePlayerCard::loads, std::vector<std::string>{"id 42"});
    EXPECT_EQ(events, std::vector<std::string>{"playerShow"});

    GameCardManager::CurrentPlayerCard()->ClosePlayerCard();
    EXPECT_EQ(events, (std::vector<std::string>{"playerShow", "playerBeforeHide", "playerHide"}));
    // Closing deactivates the card instead of destroying it, so the current card can still be
    // reached and is used again below.
    EXPECT_FALSE(GameCardManager::CurrentPlayerCard()->GetSceneObject().ActiveSelf());

    GameCardManager::ShowPlayerCard("43", false, scouted);
    // Ignored because card 43 is open: the loads end with "id 43 scouted", and the template was
    // built once for both openings.
    GameCardManager::ShowPlayerCard(std::make_shared<Player>());
    EXPECT_EQ(FakePlayerCard::loads, (std::vector<std::string>{"id 42", "id 43 scouted"}));
    EXPECT_EQ(playerCardsBuilt, 1);
    EXPECT_TRUE(GameCardManager::CurrentPlayerCard()->GetSceneObject().ActiveInHierarchy());
}

TEST_F(GameCardManagerTest, OneCardAtATime) {
    GameCardManager::ShowMatchCard(nullptr);
    EXPECT_TRUE(GameCardManager::MatchCardIsActive());
    EXPECT_EQ(FakeMatchCard::setups, 1);
    // With the overlay switched off first, the check after the next call shows that a refused card
    // does not start it again.
    spinner->DisableLoadingSpinner();
    GameCardManager::ShowPlayerCard(std::make_shared<Player>());
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    EXPECT_EQ(events, std::vector<std::string>{"matchShow"});
    // A request to clear the screen closes it without animation.
    GameCardManager::Hide();
    EXPECT_FALSE(GameCardManager::MatchCardIsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"matchShow", "matchHide"}));
}

TEST_F(GameCardManagerTest, HideWithNothingOpenRaisesNothing) {
    GameCardManager::Hide();
    EXPECT_TRUE(events.empty());
}

TEST_F(GameCardManagerTest, MissingTemplateLeavesNoCardAndNoOverlay) {
    // Registering the same path again replaces the template from SetUp. This one builds an object
    // without a viewer, while the player card further down has no template at all; the two
    // failures are logged differently.
    platform::Resources::Register(
        "MatchCard/MatchCard3D", [](SceneObject* parent) { return SceneObject::Create("NoViewer", parent); });
    GameCardManager::ShowMatchCard(nullptr);
    EXPECT_FALSE(GameCardManager::MatchCardIsActive());
    EXPECT_TRUE(world.Logged("has no card behaviour"));
    platform::Resources::ClearTemplates();
    GameCardManager::ShowPlayerCard(std::string("1"));
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    EXPECT_TRUE(world.Logged("3D card template PlayerCard/PlayerCard3D is missing"));
    EXPECT_TRUE(world.Logged("no template at \"PlayerCard/PlayerCard3D\""));
    // Gives an overlay that is fading out the time to finish. A failed opening must not leave the
    // screen covered, and no show event may have been raised for it.
    world.Advance(0.3);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(GameCardManagerTest, PlayerEventsCarryThePlayer) {
    std::shared_ptr<Player> sold;
    GameCardManager::OnPlayerSold().Add([&](std::shared_ptr<Player> p) { sold = p; });
    auto player = std::make_shared<Player>();
    // The comparison is between pointers, so the subscriber has to receive the same player object
    // and not an equal copy.
    GameCardManager::OnPlayerSold().Invoke(player);
    EXPECT_EQ(sold, player);
}

} // namespace
} // namespace Quorvela::testing_overlays
