#include "home/settings/GameSettings_Slide.h"

#include "ui/navigation/PageManager.h"

#include "platform/engine/Singleton.h"

namespace Quorvela {
namespace {

[[maybe_unused]] const bool kFieldsReset = platform::ResetBetweenTests([] {
    GameSettings_Slide::loadedToken.clear();
    GameSettings_Slide::isConnectedGoogle = false;
});

// The one waiting handler on the store's event (0: none). The store may be reset before this is, so a
// plain handle rather than a scoped subscription.
platform::EventHandle& SavedHandler() {
    return platform::Singleton<platform::EventHandle>([](auto& handle) { handle = 0; });
}

} // namespace

void GameSettings_Slide::SaveTokenGoogle(const std::string& token) {
    auto& store = GooglePlayGames::Instance();
    auto& handle = SavedHandler();
    if (handle == 0)
        handle = store.OnTokenSaved.Add([](GooglePlayGames::TokenStatus status, const std::string& saved) {
            OnGoogleTokenSaved(status, saved);
        });
    store.SaveToken(token);
}

void GameSettings_Slide::OnGoogleTokenSaved(GooglePlayGames::TokenStatus status, const std::string&) {
    if (status != GooglePlayGames::TokenStatus::SUCCESS)
        return;
    auto& handle = SavedHandler();
    GooglePlayGames::Instance().OnTokenSaved.Remove(handle);
    handle = 0;
    isConnectedGoogle = true;
    if (auto* pages = PageManager::Instance())
        pages->ReloadPage();
}

} // namespace Quorvela
