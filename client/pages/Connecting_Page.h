#pragma once
#include "client/startup/LoginManager.h"
#include "client/startup/TokenStores.h"
#include "platform/engine/Task.h"
#include "ui/navigation/Slide.h"

#include <string>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;

// The connecting page's only slide: gets the device's login token, lets at least minConnectMS pass since
// it appeared and then logs in; on failure it offers a retry.
class Connecting_Slide : public Slide {
public:
    static constexpr const char* PLAYERPREF_LOGIN_TOKEN = LoginManager::PLAYERPREF_LOGIN_TOKEN;

    platform::Text* connectingText = nullptr;
    platform::Text* dots = nullptr;
    platform::Text* errorText = nullptr;
    CustomButton* retryConnect = nullptr;
    platform::SceneObject* bgOBJ = nullptr;
    // When the slide was last shown (real seconds since start): the start of the minimum connect time.
    double connectTime = 0;
    float minConnectMS = 500;
    float dotsInterval = 0.5f;

    void OnShow() override;

    // Keeps a token the server or the device handed out: in the settings store and the token store.
    static void SaveToken(const std::string& token);
    static void RunTokenStoresInit();

    // The token is there: log in once the minimum connect time has passed.
    void OnTokenReady();
    // Seconds still to wait when the token is ready elapsedMs after the slide appeared.
    static double RemainingWaitSeconds(double elapsedMs, double minConnectMS);

    // The retry button was clicked.
    void OnRetry();

private:
    void StartLoginAttempt();
    void OnTokenLoaded(VornicGames::TokenStatus status, const std::string& token);
    void OnFail(const std::string& text);
    // The new token could not be kept: no login with it; the error shows and the retry saves again.
    void OnTokenNotSaved();
    void FadeTexts(float alpha);
    platform::Task ConnectAfterMinimumTime();
    platform::Task AnimateDots();
    platform::TaskHandle dotsTask_;
};

// The templates of the connecting page ("Pages/Connecting_Page").
class Connecting_Page {
public:
    static constexpr char TEMPLATE[] = "Connecting_Page";
    static void RegisterTemplate();
};

} // namespace Quorvela
