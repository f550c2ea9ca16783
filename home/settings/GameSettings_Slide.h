#pragma once
#include "client/services/GooglePlayGames.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PPMainButton;

// The account slide of the settings page: a column of rows (language, sound, the Google link, the
// social-network link, e-mail, terms and privacy, closing or restarting the account, the version) laid
// out from the rows the layout switches on. It also holds the state it shares with the account modals:
// the game-service link and the token last read from the game-service store.
class GameSettings_Slide : public Slide {
public:
    // Layout.
    std::vector<platform::SceneObject*> rowsOfSettings;
    platform::FadeGroup* fadeParent = nullptr;
    platform::RectTransform* backgroundFrame = nullptr;
    platform::RectTransform* contentHolder = nullptr;
    platform::SceneObject* frameHolder = nullptr;
    float frameHolderPostionCalc = 0, frameHolderPostionCalcStart = 0;
    float fadeParentPositionCalc = 0, fadeParentPositionCalcStart = 0;
    int fontSizeHeader = 34, fontSizeText = 24;

    platform::Text *labelLanguage = nullptr, *labelSound = nullptr, *labelGoogle = nullptr,
                   *labelFacebook = nullptr, *labelEmail = nullptr, *labelRate = nullptr,
                   *labelLike = nullptr, *labelClose = nullptr, *versionLabel = nullptr;
    CustomButton *languageButton = nullptr, *soundButton = nullptr, *googleButton = nullptr,
                 *facebookButton = nullptr, *emailButton = nullptr, *rateButton = nullptr,
                 *likeButton = nullptr, *termsButton = nullptr, *privacyPolicyButton = nullptr;
    PPMainButton *closeClubButton = nullptr, *restartClubButton = nullptr, *buttonDebugLocalPush = nullptr;
    platform::SceneObject *googleContainer = nullptr, *facebookContainer = nullptr, *appleContainer = nullptr,
                          *debugObject = nullptr;

    std::vector<LocalizeHelper::Language> languages;
    std::optional<LocalizeHelper::Language> currentLanguage;
    std::string emailSavedString;

    static inline bool isConnectedEmail = false;
    static inline bool hasRatedApp = false;
    static inline bool hasLikedApp = false;
    // The login token last loaded from the game-service token store; empty unless that path ran.
    static inline std::string loadedToken;
    // The game-service link is made.
    static inline bool isConnectedGoogle = false;

    // Hands the token to the game-service store and waits for its save to finish. However often it is
    // called, one handler waits: a finished save reloads the page once.
    static void SaveTokenGoogle(const std::string& token);
    // A finished save: on SUCCESS the wait ends, the link counts as made and the page reloads.
    static void OnGoogleTokenSaved(GooglePlayGames::TokenStatus status, const std::string& token);

    std::string GetSlideName() override;
    void OnSuccess(const platform::Json& reply);
    // Counts the switched-on rows, fills the ones that need it and sizes the column to them.
    void UpdateLayout();
    std::string LabelFormatter(const std::string& header, const std::string& text) const;
    void UpdateSoundButton();
    void OnSelectLanguage(const LocalizeHelper::Language& language);
    void SetGoogleButton();
    void GoogleLink();
    void OnGoogleSignedIn(const std::optional<std::string>& token);
    void OnFirebaseConnectedGoogle(const platform::Json& reply);
    void SetFacebookButton();
    // A login token read from the game-service store: links the store to this account, or offers the
    // store's other account.
    void OnGooglePlayGamesToken(GooglePlayGames::TokenStatus loadStatus, const std::string& loadToken);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quorvela
