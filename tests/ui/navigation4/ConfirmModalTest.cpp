/*
 * Drives the confirm modal and the reward modal helper through a simulated world clock, with a
 * fake HTTP client as the game server and a fake social network. A test routes a reply, opens a
 * variant, taps its buttons and advances the clock, then reads back requests, settings, session
 * token and modal visibility. The reward tests build on the same fixture but register their own
 * modal template, whose component writes what it receives into a static list. Static state such as
 * that list and the sign-in hook outlives a single test, so it has to be reset around its use.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "ui/confirm/Confirm_Modal.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/confirm/RewardModal.h"
#include "ui/navigation/BackLogic.h"

#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"

#include "platform/engine/Settings.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/services/SocialNetwork.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using Type = Confirm_Modal::ConfirmType;

constexpr char kDeleteUser[] = "/api/v1/user/delete-user";

// The client's layers with the confirm modal's own template, a game server behind a fake HTTP client, a
// logged-in session and a social network the user is logged in to.
class ConfirmModalTest : public OverlayScene {
protected:
    // The base scene comes up first, because the steps after it work on top of its layers. The
    // social fake is kept in a member so that tests can read its call log later.
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        social = std::make_shared<platform::FakeSocialNetwork>();
        social->loggedIn = true;
        platform::SocialNetwork::Install(social);
        WidgetTemplates::RegisterAll();
        Confirm_Modal::RegisterTemplate();
        // The token goes into both the live session and the stored settings, so a test can check
        // that each copy is wiped or kept.
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        platform::Settings::SetString("user_login_token", "d0d0c1ab-0000-4000-8000-00000000abcd");
        // A setting that has nothing to do with the login. Its disappearance shows that a restart
        // clears more than the token.
        platform::Settings::SetInt("SoundMuted", 1);
        platform::Settings::Save();
    }

    // Sets the variant before showing the modal, then lets half a second pass so that it is on
    // screen when the caller taps. The null check uses EXPECT plus an early return, because a
    // fatal ASSERT can't be used in a function that returns a value.
    Confirm_Modal* Open(Type type) {
        auto* confirm = dynamic_cast<Confirm_Modal*>(modals->SetModal(ModalType::CONFIRM));
        EXPECT_NE(confirm, nullptr);
        if (!confirm)
            return nullptr;
        confirm->SetData(type);
        modals->Show();
        world.Advance(0.5);
        return confirm;
    }
    // Leaves 0.3 seconds after the click. Two calls in a row therefore count as the arming tap and
    // the confirming tap of a two-tap button.
    void Tap(PPMainButton* button) {
        Click(button);
        world.Advance(0.3);
    }
    // Has to be called before the confirming tap, since the request goes out with it.
    void AnswerDeleteUser(FakeHttpClient::Reply reply) {
        http->Route(platform::HttpMethod::Post, kDeleteUser, reply);
    }
    std::size_t DeleteCalls() const { return http->RequestsTo(kDeleteUser).size(); }
    // Searches the fake's call log for a logout call instead of reading its loggedIn flag.
    bool LoggedOut() const {
        for (const auto& call : social->calls)
            if (call == "logout")
                return true;
        return false;
    }
    // Reads the label from the prefab placed for the button, so the button must already have one.
    std::string Caption(PPMainButton* button) const { return button->PlacedPrefab()->buttonLabel->GetText(); }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<platform::FakeSocialNetwork> social;
};

// One row per variant. The label and confirm fields hold localization keys, not shown text. The
// twoTaps field marks the account variants, which are also the ones expected to carry a server
// call.
struct VariantCase {
    Type type;
    const char* label;
    const char* confirm;
    bool twoTaps;
};

TEST_F(ConfirmModalTest, EachVariantSetsItsTextsAndButtons) {
    const std::vector<VariantCase> cases = {
        {Type::CLOSE_ACCOUNT, "Users/confirm_closeaccount", "Misc/Buttons/Okay", true},
        {Type::RESTART_ACCOUNT, "Users/confirm_restartaccount", "Misc/Buttons/Okay", true},
        {Type::QUIT_APP, "Game/quit_txt1", "Game/Close app", false},
        {Type::END_MATCH, "Matches/confirm_skipmatch", "Misc/Buttons/Confirm", false},
    };
    // The variants run one after another in the same scene, so leftovers would show: QUIT_APP must
    // have an empty callString although two account variants were opened before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto* confirm = Open(c.type);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->mainLabel->GetText(), LocalizeHelper::Get(c.label));
        EXPECT_EQ(Caption(confirm->confirmButton), LocalizeHelper::Get(c.confirm));
        EXPECT_EQ(confirm->confirmButton->PlacedPrefab()->UseConfirm(), c.twoTaps);
        EXPECT_EQ(Caption(confirm->cancelButton), LocalizeHelper::Get("Misc/Buttons/Cancel"));
        EXPECT_EQ(confirm->cancelButton->PlacedPrefab()->buttonStartColor,
                  MainButtonColorPreset::ORANGE_IMPORTANT);
        EXPECT_EQ(confirm->callString, c.twoTaps ? "user/delete-user" : "");
        Tap(confirm->cancelButton);
        EXPECT_FALSE(modals->ModalIsVisible());
    }
}

// The route would answer with success, so a request sent by mistake would also log the user out.
// The first tap merely arms the button, and 1.3 seconds later there is still no request.
TEST_F(ConfirmModalTest, ASingleTapOnTheAccountButtonPostsNothing) {
    AnswerDeleteUser(FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})"));
    auto* confirm = Open(Type::CLOSE_ACCOUNT);
    Tap(confirm->confirmButton);
    EXPECT_TRUE(confirm->confirmButton->PlacedPrefab()->confirmOn());
    world.Advance(1);
    EXPECT_EQ(DeleteCalls(), 0u);
    EXPECT_FALSE(LoggedOut());
}

TEST_F(ConfirmModalTest, RestartDeletesTheUserThenWipesTheDeviceAndOnlyQuitsAfterwards) {
    AnswerDeleteUser(FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})", 3));
    // Being static, the counter can be used by the lambda without a capture. It also keeps its
    // value if the test is repeated in one process, hence the explicit reset.
    static int signInsCleared;
    signInsCleared = 0;
    Confirm_Modal::ClearGameServiceSignIn = [] { ++signInsCleared; };
    auto* confirm = Open(Type::RESTART_ACCOUNT);
    Tap(confirm->confirmButton);
    // A bare click and a single step instead of Tap, whose 0.3 seconds could let the reply arrive
    // before the waiting state is checked.
    Click(confirm->confirmButton);
    world.Step();
    ASSERT_EQ(DeleteCalls(), 1u);
    // Still waiting for the server: the social login stays.
    EXPECT_FALSE(LoggedOut());
    world.Advance(1);

    EXPECT_TRUE(LoggedOut());
    EXPECT_TRUE(confirm->clubClosed);
    EXPECT_EQ(confirm->mainLabel->GetText(), LocalizeHelper::Get("Users/account_restarted"));
    EXPECT_TRUE(DataManager::Instance().ApiToken.empty());
    EXPECT_FALSE(platform::Settings::HasKey("user_login_token"));
    EXPECT_FALSE(platform::Settings::HasKey("SoundMuted"));
    EXPECT_EQ(signInsCleared, 1);
    // The hook is static, so it is cleared here to keep later tests from calling this counter.
    Confirm_Modal::ClearGameServiceSignIn = nullptr;
    EXPECT_FALSE(confirm->cancelHolderObj->ActiveSelf());
    EXPECT_FALSE(closeButton->GetSceneObject().ActiveSelf());
    // In the closed state the button no longer asks for a second tap, which is why one Tap below
    // is enough to quit.
    EXPECT_FALSE(confirm->confirmButton->PlacedPrefab()->UseConfirm());
    // Neither back nor the close button leaves the closed state.
    BackLogic::GoBack();
    world.Advance(0.5);
    EXPECT_TRUE(modals->ModalIsVisible());
    // Checked before the tap, so that the quit request seen afterwards must come from the button.
    EXPECT_FALSE(world.Engine().QuitRequested());

    Tap(confirm->confirmButton);
    EXPECT_TRUE(world.Engine().QuitRequested());
    // The same button posted the deletion earlier. The count staying at 1 shows that it now quits
    // without posting again.
    EXPECT_EQ(DeleteCalls(), 1u);
}

TEST_F(ConfirmModalTest, CloseShowsItsOwnResultText) {
    AnswerDeleteUser(FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})"));
    auto* confirm = Open(Type::CLOSE_ACCOUNT);
    Tap(confirm->confirmButton);
    Tap(confirm->confirmButton);
    world.Advance(1);
    EXPECT_TRUE(confirm->clubClosed);
    // Takes the same path as a restart up to here; the result text is what tells the two variants
    // apart.
    EXPECT_EQ(confirm->mainLabel->GetText(), LocalizeHelper::Get("Users/account_closed"));
}

TEST_F(ConfirmModalTest, AnErrorReplyHidesTheModalAndClearsNothing) {
    // The status is 200 and the failure is in the body's error field, so success can't be judged
    // by the status alone.
    AnswerDeleteUser(FakeHttpClient::Reply::With(200, R"({"data":null,"error":"user_not_found"})"));
    auto* confirm = Open(Type::RESTART_ACCOUNT);
    Tap(confirm->confirmButton);
    Tap(confirm->confirmButton);
    world.Advance(1);
    EXPECT_EQ(DeleteCalls(), 1u);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(LoggedOut());
    EXPECT_FALSE(DataManager::Instance().ApiToken.empty());
    EXPECT_TRUE(platform::Settings::HasKey("user_login_token"));
}

// Differs from an error reply: there the modal hides, while here no reply arrives and the same
// modal stays current. In both cases the login data is kept.
TEST_F(ConfirmModalTest, ATransportFailureLeavesEverythingAndTheModalOpen) {
    AnswerDeleteUser(FakeHttpClient::Reply::Failure(platform::HttpTransportError::Refused, "refused"));
    auto* confirm = Open(Type::RESTART_ACCOUNT);
    Tap(confirm->confirmButton);
    Tap(confirm->confirmButton);
    world.Advance(10);
    // A lower bound, because the test leaves open how many times a failed request is sent.
    EXPECT_GE(DeleteCalls(), 1u);
    EXPECT_FALSE(confirm->clubClosed);
    EXPECT_FALSE(LoggedOut());
    EXPECT_TRUE(platform::Settings::HasKey("user_login_token"));
    EXPECT_FALSE(DataManager::Instance().ApiToken.empty());
    EXPECT_TRUE(modals->ModalIsVisible());
    EXPECT_EQ(modals->CurrentModal(), confirm);
}

TEST_F(ConfirmModalTest, EndMatchConfirmSetsSkipAndCancelDoesNot) {
    for (bool confirmIt : {false, true}) {
        auto* confirm = Open(Type::END_MATCH);
        // Starts at the opposite of the expected value, so the check fails if OnHide never runs.
        // For the cancel pass skip begins as true and must become false.
        bool skip = !confirmIt;
        modals->OnHide = [&] { skip = confirm->skipMatch; };
        Tap(confirmIt ? confirm->confirmButton : confirm->cancelButton);
        world.Advance(0.5);
        EXPECT_FALSE(modals->ModalIsVisible());
        EXPECT_EQ(skip, confirmIt);
    }
}

TEST_F(ConfirmModalTest, QuitVariantQuitsAndIsWhatBackOffersWithoutHistory) {
    // Back has no earlier page to return to, as CLUB is the first one shown, so it falls through
    // to this hook. The modal is then fetched with CurrentModal, since Open was not used.
    pages->showQuitConfirmation = [] { Confirm_Modal::ShowQuitConfirmation(); };
    pages->ShowPage(PageState::CLUB);
    world.Step(2);
    BackLogic::GoBack();
    world.Advance(0.5);
    auto* confirm = dynamic_cast<Confirm_Modal*>(modals->CurrentModal());
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(modals->ModalIsVisible());
    EXPECT_EQ(confirm->mainLabel->GetText(), LocalizeHelper::Get("Game/quit_txt1"));
    Tap(confirm->confirmButton);
    EXPECT_TRUE(world.Engine().QuitRequested());
}

// A reward modal that records what it was given.
class RecordingRewardModal : public RewardModal {
public:
    // Static because the template creates the instance, and the record must be readable without
    // holding on to it. ModalHelperTest empties it before each test.
    static inline std::vector<std::string> spawned;
    // Flattens a call into one string: the JSON, the chest count and the rarity as a number. No
    // chests with rarity 1 gives the JSON followed by " 0 1".
    void SpawnMultipleRewards(const platform::Json& rewards, int chestAmount,
                              RarityConfig::Rarity rarity) override {
        spawned.push_back(rewards.dump() + " " + std::to_string(chestAmount) + " " +
                          std::to_string(static_cast<int>(rarity)));
    }
    // These overrides are empty, so calls to them leave no trace in the record.
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>&) override {}
    void SpawnGift(int, RarityConfig::Rarity, const platform::Json&, const platform::Json&) override {}
    void PrepareStaffModalPopAfterInvestorFlow(bool) override {}
};

class ModalHelperTest : public ConfirmModalTest {
protected:
    void SetUp() override {
        ConfirmModalTest::SetUp();
        RecordingRewardModal::spawned.clear();
    }
    // Must run before PopRewardsModal, which gets its modal from the template registered under
    // this path.
    void RegisterRewardModal() {
        platform::Resources::Register("Modals/RewardChests_Modal", [](SceneObject* parent) {
            auto* object = SceneObject::Create("RewardChests_Modal", parent);
            object->AddComponent<platform::RectTransform>();
            object->AddComponent<RecordingRewardModal>()->modalType = ModalType::REWARD_CHESTS;
            return object;
        });
    }
    // Gives null when no modal is current as well as when the current one is of another class.
    RecordingRewardModal* Current() const {
        return dynamic_cast<RecordingRewardModal*>(modals->CurrentModal());
    }
    const platform::Json rewards = platform::Json::parse(R"([{"type":"credits","amount":25}])");
};

TEST_F(ModalHelperTest, RewardsAreHandedOverOnceTheModalHasFadedIn) {
    RegisterRewardModal();
    ModalHelper::PopRewardsModal(rewards);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(RecordingRewardModal::spawned.empty());
    world.Advance(0.5);
    // With just the rewards passed, the defaults show up in the record as 0 chests and rarity 1.
    EXPECT_EQ(RecordingRewardModal::spawned, (std::vector<std::string>{rewards.dump() + " 0 1"}));
    EXPECT_FALSE(Current()->openShopAfterClose);
}

TEST_F(ModalHelperTest, ChestsAndTheReturnToTheShopAreHandedOn) {
    RegisterRewardModal();
    ModalHelper::PopRewardsModal(rewards, true);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->openShopAfterClose);
    // Comes before the first modal has faded in, so it replaces the pending hand-over. The rewards
    // of the first call are never spawned.
    ModalHelper::PopRewardsModal(rewards, false, 3, RarityConfig::Rarity::MYTHICAL);
    EXPECT_FALSE(Current()->openShopAfterClose);
    world.Advance(0.5);
    // An integer as second argument picks the overload that takes a chest count, not the one with
    // the shop flag.
    ModalHelper::PopRewardsModal(rewards, 2, RarityConfig::Rarity::COMMON);
    world.Advance(0.5);
    const std::string mythical = std::to_string(static_cast<int>(RarityConfig::Rarity::MYTHICAL));
    // Three calls but two entries: 3 chests with MYTHICAL, then 2 chests with COMMON, whose
    // numeric value is 1.
    EXPECT_EQ(RecordingRewardModal::spawned,
              (std::vector<std::string>{rewards.dump() + " 3 " + mythical, rewards.dump() + " 2 1"}));
}

TEST_F(ModalHelperTest, WithoutARewardModalNothingOpensAndAnErrorIsLogged) {
    // Until the shop brings its reward modal, the registry's template gives nothing.
    platform::Resources::Register("Modals/RewardChests_Modal",
                                  [](SceneObject*) -> SceneObject* { return nullptr; });
    ModalHelper::PopRewardsModal(rewards, true);
    world.Advance(0.5);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_TRUE(world.Logged("rewards not shown: no reward modal is available"));

    // A template of another kind of modal is not taken for one.
    RegisterModalTemplate("RewardChests_Modal", ModalType::REWARD_CHESTS);
    ModalHelper::PopRewardsModal(rewards);
    world.Advance(0.5);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_TRUE(world.Logged("rewards not shown: the REWARD_CHESTS modal is no reward modal"));
}

} // namespace
} // namespace Quorvela::testing_overlays
