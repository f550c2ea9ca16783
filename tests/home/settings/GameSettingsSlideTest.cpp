/*
 * Checks that repeated requests to save the Google login token share one listener on the store's
 * OnTokenSaved event, and that the listener stays until a save succeeds.
 */
#include "tests/home/settings/SettingsTestSupport.h"

#include "home/settings/GameSettings_Slide.h"

namespace Quorvela::testing_overlays {
namespace {

using Status = GooglePlayGames::TokenStatus;

class GameSettingsSlideTest : public SettingsModalTest {};

TEST_F(GameSettingsSlideTest, ATokenSaveIsWaitedForOnceHoweverOftenItIsAsked) {
    // Counts page changes: a successful save reloads the settings page once, even after three
    // requests.
    int reloads = 0;
    auto subscription = PageManager::OnPageChange().Subscribe([&reloads] { ++reloads; });
    for (int i = 0; i < 3; ++i)
        GameSettings_Slide::SaveTokenGoogle("login-token");
    auto& store = GooglePlayGames::Instance();
    EXPECT_EQ(store.OnTokenSaved.Count(), 1u);

    // An error neither connects nor reloads, and it keeps the listener, so the later success still
    // gets through.
    store.OnTokenSaved.Invoke(Status::SAVE_ERROR, "login-token");
    world.Advance(1);
    EXPECT_FALSE(GameSettings_Slide::isConnectedGoogle);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(store.OnTokenSaved.Count(), 1u); // still waiting

    store.OnTokenSaved.Invoke(Status::SUCCESS, "login-token");
    world.Advance(1);
    EXPECT_TRUE(GameSettings_Slide::isConnectedGoogle);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(store.OnTokenSaved.Count(), 0u);
    EXPECT_EQ(ShownPage(), PageState::SETTINGS);

    // A later save waits anew.
    GameSettings_Slide::SaveTokenGoogle("login-token");
    EXPECT_EQ(store.OnTokenSaved.Count(), 1u);
}

} // namespace
} // namespace Quorvela::testing_overlays
