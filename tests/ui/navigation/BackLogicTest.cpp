#include "tests/ui/modals/OverlayScene.h"

#include "ui/navigation/BackLogic.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/MatchCardViewer.h"
#include "ui/overlays/PlayerCardViewer.h"

#include "core/Config.h"

#include "platform/ui/Input.h"

#include <set>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using Intercept = PageBackActionInterception;
using InterceptType = PageBackActionInterception::InterceptType;

class ClosingPlayerCard : public PlayerCardViewer {
public:
    void LoadData(std::shared_ptr<Player>, bool, std::shared_ptr<PlayerCardAdditionalData>) override {}
    void LoadData(const std::string&, bool, std::shared_ptr<PlayerCardAdditionalData>) override {}
    void ClosePlayerCard() override { GameCardManager::Hide(); }
};

class ClosingMatchCard : public MatchCardViewer {
public:
    void Setup(std::shared_ptr<MatchCard>, std::shared_ptr<MatchCardAdditionalData>) override {}
    void CloseMatchCard() override { GameCardManager::Hide(); }
};

// The client's layers with the back sound on a clip of its own, two 3D card templates that close at
// once, a history of one page and counters for the quit confirmation and the overrides.
class BackLogicTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        sound->soundConfig.generalBack.clip = clips["Back"];
        platform::Resources::Register("PlayerCard/PlayerCard3D", [](SceneObject* parent) {
            auto* object = SceneObject::Create("PlayerCard3D", parent);
            object->AddComponent<ClosingPlayerCard>();
            return object;
        });
        platform::Resources::Register("MatchCard/MatchCard3D", [](SceneObject* parent) {
            auto* object = SceneObject::Create("MatchCard3D", parent);
            object->AddComponent<ClosingMatchCard>();
            return object;
        });
        pages->showQuitConfirmation = [this] { ++quitConfirmations; };
        pages->ShowPage(PageState::CLUB);
        world.Step(2);
    }

    void GoToSecondPage() {
        pages->ShowPage(PageState::INBOX);
        world.Step(2);
        ASSERT_TRUE(pages->HistoryExists());
    }
    void OpenModal() {
        ASSERT_NE(modals->SetModalAndShow(ModalType::SHOP), nullptr);
        world.Advance(0.5);
        ASSERT_TRUE(modals->ModalIsVisible());
    }
    void OpenError() {
        feedback->ShowError("Something went wrong", false);
        world.Advance(0.5);
        ASSERT_TRUE(feedback->ModalIsVisible());
    }
    void OpenPlayerCard() {
        GameCardManager::ShowPlayerCard(std::string("42"));
        PageManager::HideLoadingOverlay();
        world.Advance(0.5);
        ASSERT_TRUE(GameCardManager::PlayerCardIsActive());
        ASSERT_FALSE(LoadingSpinner::IsActive());
    }
    void OpenMatchCard() {
        GameCardManager::ShowMatchCard(nullptr);
        ASSERT_TRUE(GameCardManager::MatchCardIsActive());
    }
    // One press; backSounds tells whether it played the back sound.
    void Press() {
        sound->StopSoundPlayback();
        BackLogic::GoBack();
        backSounds = Playing("Back");
        world.Advance(0.5);
    }

    int backSounds = 0;
    int quitConfirmations = 0;
    int pageActions = 0;
    int modalActions = 0;
};

// What may be open when back is pressed, and the one thing the press should close.
struct BackCase {
    const char* name;
    bool tutorial = false;
    bool loading = false;
    bool error = false;
    bool modal = false;
    bool modalBlocksHide = false;
    bool modalAction = false;
    bool playerCard = false;
    bool matchCard = false;
    bool pageAction = false;
    bool history = false;
    const char* closes = "";
};

TEST_F(BackLogicTest, EachPressClosesTheTopmostThingInTheBackOrder) {
    const std::vector<BackCase> cases = {
        {.name = "error over everything",
         .error = true,
         .modal = true,
         .modalAction = true,
         .pageAction = true,
         .history = true,
         .closes = "error"},
        {.name = "modal override before its modal",
         .modal = true,
         .modalAction = true,
         .playerCard = true,
         .pageAction = true,
         .history = true,
         .closes = "modalAction"},
        {.name = "modal before the cards",
         .modal = true,
         .playerCard = true,
         .pageAction = true,
         .closes = "modal"},
        {.name = "modal that blocks hiding spends the press",
         .modal = true,
         .modalBlocksHide = true,
         .pageAction = true,
         .history = true,
         .closes = ""},
        {.name = "player card before the match card",
         .playerCard = true,
         .pageAction = true,
         .history = true,
         .closes = "playerCard"},
        {.name = "match card before the page override",
         .matchCard = true,
         .pageAction = true,
         .history = true,
         .closes = "matchCard"},
        {.name = "page override before the history",
         .pageAction = true,
         .history = true,
         .closes = "pageAction"},
        {.name = "history", .history = true, .closes = "history"},
        {.name = "empty history asks to quit", .closes = "quit"},
        {.name = "tutorial: nothing, also for modals",
         .tutorial = true,
         .modal = true,
         .modalAction = true,
         .history = true,
         .closes = ""},
        {.name = "loading overlay: nothing at all",
         .loading = true,
         .error = true,
         .modal = true,
         .history = true,
         .closes = ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from one page with nothing over it.
        if (modals->CurrentModal())
            modals->ForceHide();
        if (GameCardManager::AnyCardIsActive())
            GameCardManager::Hide();
        pages->ShowPage(PageState::CLUB);
        pages->HistoryClear();
        world.Advance(1);
        Intercept::ClearStack(InterceptType::ALL);
        pageActions = modalActions = quitConfirmations = 0;

        if (c.history)
            GoToSecondPage();
        if (c.pageAction)
            Intercept::AddAction([this] { ++pageActions; }, InterceptType::PAGE);
        if (c.matchCard)
            OpenMatchCard();
        if (c.playerCard)
            OpenPlayerCard();
        if (c.modal)
            OpenModal();
        if (c.modalBlocksHide)
            modals->SetBlockHide(true);
        if (c.modalAction)
            Intercept::AddAction([this] { ++modalActions; }, InterceptType::MODAL);
        if (c.error)
            OpenError();
        if (c.loading)
            PageManager::ShowLoadingOverlay();
        TutorialManager::TutorialInProgress = c.tutorial;
        const PageState before = pages->CurrentPageInfo().PageState;

        Press();

        std::set<std::string> closed;
        if (c.error && !feedback->ModalIsVisible())
            closed.insert("error");
        if (modalActions > 0)
            closed.insert("modalAction");
        if (c.modal && !modals->ModalIsVisible())
            closed.insert("modal");
        if (c.playerCard && !GameCardManager::PlayerCardIsActive())
            closed.insert("playerCard");
        if (c.matchCard && !GameCardManager::MatchCardIsActive())
            closed.insert("matchCard");
        if (pageActions > 0)
            closed.insert("pageAction");
        if (pages->CurrentPageInfo().PageState != before)
            closed.insert("history");
        if (quitConfirmations > 0)
            closed.insert("quit");
        const std::set<std::string> expected =
            std::string(c.closes).empty() ? std::set<std::string>{} : std::set<std::string>{c.closes};
        EXPECT_EQ(closed, expected);

        TutorialManager::TutorialInProgress = false;
        if (c.loading)
            PageManager::HideLoadingOverlay();
        if (modals->BlockHide())
            modals->SetBlockHide(false);
        if (feedback->ModalIsVisible()) {
            feedback->Hide();
            world.Advance(1);
        }
    }
}

TEST_F(BackLogicTest, ModalOverrideThenModalThenHistory) {
    GoToSecondPage();
    OpenModal();
    Intercept::AddAction([this] { ++modalActions; }, InterceptType::MODAL);
    Press();
    EXPECT_EQ(modalActions, 1);
    EXPECT_TRUE(modals->ModalIsVisible());
    EXPECT_EQ(backSounds, 1);
    Press();
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::INBOX);
    Press();
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::CLUB);
    EXPECT_EQ(modalActions, 1);
}

TEST_F(BackLogicTest, PageOverridesRunNewestFirstEachWithTheBackSound) {
    GoToSecondPage();
    std::vector<std::string> order;
    Intercept::AddAction([&] { order.push_back("A"); }, InterceptType::PAGE);
    Intercept::AddAction([&] { order.push_back("B"); }, InterceptType::PAGE);
    for (int press = 0; press < 3; ++press) {
        Press();
        EXPECT_EQ(backSounds, 1) << "press " << press;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::CLUB);
}

TEST_F(BackLogicTest, AnOverrideMayPushTheNextLevel) {
    std::vector<int> levels;
    Intercept::AddAction(
        [&] {
            levels.push_back(2);
            Intercept::AddAction([&] { levels.push_back(1); }, InterceptType::PAGE);
        },
        InterceptType::PAGE);
    Press();
    Press();
    EXPECT_EQ(levels, (std::vector<int>{2, 1}));
    EXPECT_FALSE(Intercept::CheckForBackInterception(InterceptType::PAGE));
}

TEST_F(BackLogicTest, EmptyEntriesAndAllPushNothing) {
    ConfigOverrides overrides;
    overrides.debug = true;
    Config::LoadSettings(overrides);
    Intercept::AddAction([] {}, InterceptType::ALL);
    EXPECT_TRUE(world.Logged("Can't add action as 'ALL'", platform::LogLevel::Info));
    EXPECT_FALSE(Intercept::CheckForBackInterception(InterceptType::ALL));

    Intercept::AddAction([this] { ++pageActions; }, InterceptType::PAGE);
    Intercept::AddAction(nullptr, InterceptType::PAGE);
    Intercept::AddAction(nullptr, InterceptType::MODAL);
    EXPECT_FALSE(Intercept::CheckForBackInterception(InterceptType::MODAL));
    EXPECT_TRUE(Intercept::CheckForBackInterception(InterceptType::PAGE));
    EXPECT_TRUE(Intercept::CheckForBackInterception(InterceptType::ALL));
    Press();
    EXPECT_EQ(pageActions, 1);
    EXPECT_EQ(quitConfirmations, 0);
}

TEST_F(BackLogicTest, APageSwitchDropsThePageOverrides) {
    Intercept::AddAction([this] { ++pageActions; }, InterceptType::PAGE);
    GoToSecondPage();
    EXPECT_FALSE(Intercept::CheckForBackInterception(InterceptType::PAGE));
    Press();
    EXPECT_EQ(pageActions, 0);
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::CLUB);
}

TEST_F(BackLogicTest, AModalThatGoesDropsItsOverrides) {
    OpenModal();
    Intercept::AddAction([this] { ++modalActions; }, InterceptType::MODAL);
    modals->Hide();
    EXPECT_FALSE(Intercept::CheckForBackInterception(InterceptType::MODAL));
    world.Advance(0.5);

    OpenModal();
    Intercept::AddAction([this] { ++modalActions; }, InterceptType::MODAL);
    // Setting the next modal removes this one at once.
    ASSERT_NE(modals->SetModalAndShow(ModalType::MAIN_MENU), nullptr);
    EXPECT_FALSE(Intercept::CheckForBackInterception(InterceptType::MODAL));
    world.Advance(0.5);
    Press();
    EXPECT_EQ(modalActions, 0);
    EXPECT_FALSE(modals->ModalIsVisible());
}

TEST_F(BackLogicTest, TheModalCloseButtonTakesAModalOverrideFirst) {
    OpenModal();
    Intercept::AddAction([this] { ++modalActions; }, InterceptType::MODAL);
    Click(closeButton);
    world.Advance(0.5);
    EXPECT_EQ(modalActions, 1);
    EXPECT_TRUE(modals->ModalIsVisible());
    Click(closeButton);
    world.Advance(0.5);
    EXPECT_FALSE(modals->ModalIsVisible());
}

TEST_F(BackLogicTest, EscapeIsTheDeviceBackButton) {
    GoToSecondPage();
    OpenError();
    platform::Input::PressKey(platform::Key::Escape);
    world.Advance(0.5);
    EXPECT_FALSE(feedback->ModalIsVisible());
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::INBOX);
    platform::Input::PressKey(platform::Key::Escape);
    world.Advance(0.5);
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::CLUB);
}

} // namespace
} // namespace Quorvela::testing_overlays
