/*
 * Runs the account settings slide, from wiring its buttons to linking outside accounts. OnEnable
 * sets the buttons up and requests the settings; OnSuccess takes the reply, picks the current
 * language and calls UpdateLayout, which fills the rows, sizes the column and fades it in. Google
 * sign-in passes from GoogleLink to OnGoogleSignedIn to OnFirebaseConnectedGoogle, one callback
 * starting the next, while OnGooglePlayGamesToken deals with a token from the game-service store.
 * Either route can end in the chooser between two clubs. The link flags and the loaded token are
 * static, so they outlast a single slide.
 */
#include "home/settings/GameSettings_Slide.h"

#include "home/settings/GameSettingsType.h"
#include "home/settings/LanguageSelect_Modal.h"
#include "home/settings/SelectClub_ModalContent.h"

#include "client/AppManager.h"
#include "client/services/FacebookConnectionSystem.h"
#include "client/services/LocalNotificationHelper.h"
#include "client/services/Vornic_SignIn.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/JsonRead.h"
#include "session/DataManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/displays/FadeTween.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Quorvela {
namespace {

// The static fields live as long as the program, so without this a value set in one test would
// still be there in the next. The constant exists only for the registration its initialiser
// performs.
[[maybe_unused]] const bool kFieldsReset = platform::ResetBetweenTests([] {
    GameSettings_Slide::loadedToken.clear();
    GameSettings_Slide::isConnectedGoogle = false;
    GameSettings_Slide::isConnectedEmail = false;
    GameSettings_Slide::hasRatedApp = false;
    GameSettings_Slide::hasLikedApp = false;
});

using platform::Json;
using Type = GameSettingsType::TypeOfSettings;

std::string Tr(const std::string& term) {
    return LocalizeHelper::Get(term);
}

// Gives null when there is no modal manager. Callers put the result through dynamic_cast, which
// keeps null as null, so their one check covers both a missing manager and a modal of another
// type. They fill the modal with data first and call ShowOpenModal afterwards.
Modal* OpenModal(ModalType type) {
    auto* modals = ModalManager::Instance();
    return modals ? modals->SetModal(type) : nullptr;
}

void ShowOpenModal() {
    if (auto* modals = ModalManager::Instance())
        modals->Show();
}

// The one waiting handler on the store's event (0: none). The store may be reset before this is, so a
// plain handle rather than a scoped subscription.
platform::EventHandle& SavedHandler() {
    return platform::Singleton<platform::EventHandle>([](auto& handle) { handle = 0; });
}

} // namespace

void GameSettings_Slide::SaveTokenGoogle(const std::string& token) {
    auto& store = GooglePlayGames::Instance();
    auto& handle = SavedHandler();
    // A handle other than 0 means a handler is already waiting, so a second call only saves its
    // token. The handler is added before SaveToken so that it is in place even if the save
    // finishes within that call.
    if (handle == 0)
        handle = store.OnTokenSaved.Add([](GooglePlayGames::TokenStatus status, const std::string& saved) {
            OnGoogleTokenSaved(status, saved);
        });
    store.SaveToken(token);
}

void GameSettings_Slide::OnGoogleTokenSaved(GooglePlayGames::TokenStatus status, const std::string&) {
    // After any other status the handler stays registered, so a later successful save can still
    // complete the link.
    if (status != GooglePlayGames::TokenStatus::SUCCESS)
        return;
    // This is a reference to the shared handle. Setting it to 0 after the removal lets the next
    // SaveTokenGoogle register again; with the old value left in, no handler would be added.
    auto& handle = SavedHandler();
    GooglePlayGames::Instance().OnTokenSaved.Remove(handle);
    handle = 0;
    isConnectedGoogle = true;
    if (auto* pages = PageManager::Instance())
        pages->ReloadPage();
}

} // namespace Quorvela

namespace Quorvela {

std::string GameSettings_Slide::GetSlideName() {
    return Tr("Users/Account");
}

void GameSettings_Slide::OnEnable() {
    Slide::OnEnable();
    // The column starts transparent and stays so until UpdateLayout has filled and sized the rows
    // and fades it in.
    if (fadeParent)
        fadeParent->SetAlpha(0);
    // One shared callback slot: setting it replaces whatever was there. OnDisable empties it, so a
    // Facebook result does not reach a slide that is switched off.
    FacebookConnectionSystem::onFacebookDone =
        platform::OwnedCallback<>(WeakThis(), [this] { SetFacebookButton(); });
    if (languageButton)
        languageButton->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] {
            auto* modal = dynamic_cast<LanguageSelect_Modal*>(OpenModal(ModalType::LANGUAGE_SELECT));
            if (!modal)
                return;
            // Without the server's list the modal loads its own.
            modal->Set(currentLanguage, languages.empty() ? std::nullopt : std::optional(languages));
            modal->OnLanguage = platform::OwnedCallback<const LocalizeHelper::Language&>(
                WeakThis(), [this](const LocalizeHelper::Language& language) { OnSelectLanguage(language); });
            ShowOpenModal();
        });
    if (soundButton)
        soundButton->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] {
            if (auto* sound = SoundManager::Instance())
                sound->ToggleSoundMuted();
            UpdateSoundButton();
        });
    if (googleButton) {
        googleButton->GetSceneObject().SetActive(true);
        googleButton->Setup(Tr("Users/Connect"), [this] { GoogleLink(); });
    }
    if (appleContainer)
        appleContainer->SetActive(false);
    if (labelClose)
        labelClose->SetText("<size=32>" + Tr("Users/Closeaccount_header") + "\n<size=20>");
    // Shared set-up for the close and restart buttons. The handler captures the confirm type by
    // value because it runs on a click, long after this function has returned.
    auto confirmButton = [](PPMainButton* placer, const char* term, Confirm_Modal::ConfirmType type) {
        if (!placer)
            return;
        placer->Setup(Tr(term), MainButtonColorPreset::WHITE_STANDARD, [type] {
            if (auto* modal = dynamic_cast<Confirm_Modal*>(OpenModal(ModalType::CONFIRM))) {
                modal->SetData(type);
                ShowOpenModal();
            }
        });
        if (auto* placed = placer->PlacedPrefab())
            placed->SetUseConfirm(true);
    };
    confirmButton(closeClubButton, "Users/Close account", Confirm_Modal::ConfirmType::CLOSE_ACCOUNT);
    confirmButton(restartClubButton, "Users/Restart account", Confirm_Modal::ConfirmType::RESTART_ACCOUNT);
    auto modalButton = [](CustomButton* button, const char* term, ModalType type) {
        if (button)
            button->Setup(term ? Tr(term) : "", MainButtonColorPreset::WHITE_STANDARD, [type] {
                if (OpenModal(type))
                    ShowOpenModal();
            });
    };
    modalButton(emailButton, "Users/Settings/Email login", ModalType::SETTINGS_EMAIL);
    modalButton(termsButton, "Users/Settings/Terms of use", ModalType::SETTINGS_TERMS);
    modalButton(privacyPolicyButton, "Users/Settings/Privacy policy", ModalType::SETTINGS_PRIVACY);
    for (auto* idle : {rateButton, likeButton})
        if (idle)
            idle->Setup("", MainButtonColorPreset::WHITE_STANDARD, [] {});
    if (versionLabel)
        versionLabel->SetText("v" + Config::GetAppVersionString());
    // Either the debug configuration or the testing mode is enough to show the row. The push
    // button is wired only when the row is shown.
    const bool debugRow = Config::DEBUG() || AppManager::Instance().IsInTestingMode;
    if (debugObject)
        debugObject->SetActive(debugRow);
    if (debugRow && buttonDebugLocalPush)
        buttonDebugLocalPush->Setup("Test Local Push (10 sec wait, minimize app to see)", [] {
            LocalNotificationHelper::Schedule(LocalNotificationHelper::NotificationType::DEBUG, 10);
        });
    // The callback is bound to a weak handle because the reply can arrive after the slide is gone.
    APICallManager::Instance().Post(
        "user/get-settings",
        APICallManager::SuccessCallback(WeakThis<GameSettings_Slide>(),
                                        [this](const Json& reply) { OnSuccess(reply); }),
        nullptr);
}

void GameSettings_Slide::OnDisable() {
    FacebookConnectionSystem::onFacebookDone = nullptr;
    Slide::OnDisable();
}

void GameSettings_Slide::OnSuccess(const Json& reply) {
    const Json* data = JsonRead::Member(reply, "data");
    // A reply without usable "data" skips the layout altogether and only takes the loading overlay
    // down.
    if (data && JsonRead::Has(reply, "data") && JsonRead::HasContent(*data)) {
        std::string email;
        JsonRead::Field(*data, "email", email);
        // The local text starts empty, so an account without an e-mail address counts as not
        // connected.
        isConnectedEmail = !email.empty();
        emailSavedString = email;
        hasRatedApp = false;
        hasLikedApp = false;
        if (JsonRead::Has(*data, "languages")) {
            languages = LocalizeHelper::Language::CreateList(JsonRead::Member(*data, "languages"));
            currentLanguage.reset();
            // Returns the first match as a copy, so currentLanguage does not depend on the list,
            // which the next reply replaces.
            auto pick = [this](auto matches) -> std::optional<LocalizeHelper::Language> {
                for (const auto& language : languages)
                    if (matches(language))
                        return language;
                return std::nullopt;
            };
            const std::string& code = DataManager::Instance().LANGUAGE();
            const std::string package = platform::Localization::Instance().CurrentLanguage();
            // Three attempts, most specific first: the session's language code, then the language
            // the localisation package is using, then "en-GB". If the session says "fr" but the
            // list holds only "de" and "en-GB", and the package is running the "de" entry's
            // language, "de" is chosen and "en-GB" is not tried.
            currentLanguage = pick([&](const auto& l) { return l.suffix == code; });
            if (!currentLanguage)
                currentLanguage = pick([&](const auto& l) { return l.nameForLocalisation == package; });
            if (!currentLanguage)
                currentLanguage = pick([](const auto& l) { return l.suffix == "en-GB"; });
            // With no match there is no name to put on the language button, but the rows are still
            // laid out. The overlay has to be hidden here because this return skips the call at
            // the end.
            if (!currentLanguage) {
                UpdateLayout();
                PageManager::HideLoadingOverlay();
                return;
            }
            if (languageButton)
                languageButton->UpdateLabel(
                    platform::Localization::Instance().FixRightToLeft(currentLanguage->name));
        }
        // Also reached when the reply has no "languages"; the list and the current language then
        // keep their earlier values.
        UpdateLayout();
    }
    PageManager::HideLoadingOverlay();
}

// With the default sizes, "Sound" and "Adjust sound" become "<size=34>Sound", a line break and
// "<size=24>Adjust sound". The second tag takes over from the first, so neither is closed.
std::string GameSettings_Slide::LabelFormatter(const std::string& header, const std::string& text) const {
    return "<size=" + std::to_string(fontSizeHeader) + ">" + header +
           "\n<size=" + std::to_string(fontSizeText) + ">" + text;
}

void GameSettings_Slide::UpdateLayout() {
    int rows = 0;
    for (auto* row : rowsOfSettings) {
        // Rows that are switched off are neither filled nor counted, so a row's visibility must be
        // settled before this method runs for the column to get the right height.
        if (!row || !row->ActiveSelf())
            continue;
        ++rows;
        auto* type = row->GetComponent<GameSettingsType>();
        // A row without the type component is treated as Pellar, which lands in the default case:
        // it adds to the height but gets no text here.
        switch (type ? type->rowSettingsType : Type::Pellar) {
        case Type::Language:
            if (labelLanguage)
                labelLanguage->SetText(LabelFormatter(Tr("Users/Settings/Language"),
                                                      Tr("Users/Settings/Select Preferred Language")));
            break;
        case Type::Sound:
            if (labelSound)
                labelSound->SetText(LabelFormatter(Tr("Users/Sound"), Tr("Users/Settings/Adjust sound")));
            UpdateSoundButton();
            break;
        case Type::Google:
            SetGoogleButton();
            break;
        case Type::PrivacyTos:
            if (termsButton)
                termsButton->UpdateLabel(Tr("Users/Settings/Terms of use"));
            if (privacyPolicyButton)
                privacyPolicyButton->UpdateLabel(Tr("Users/Settings/Privacy policy"));
            break;
        default:
            break;
        }
    }
    if (fadeParent)
        if (auto* layout = fadeParent->GetSceneObject().GetComponent<platform::VerticalLayoutGroup>()) {
            layout->SetEnabled(false);
            layout->SetEnabled(true);
        }
    // The sizes grow in a straight line with the row count. Eight rows give a background height of
    // 8 * 110 + 52 = 932 and a content height of 8 * 120 + 106 = 1066. The content's y position is
    // 0 at five rows and (8 - 5) * -60 = -180 at eight: each extra row moves it by half the 120 it
    // adds in height.
    const auto n = static_cast<float>(rows);
    if (backgroundFrame)
        backgroundFrame->SetSizeDelta({1220, n * 110 + 52});
    if (contentHolder) {
        contentHolder->SetSizeDelta({100, n * 120 + 106});
        auto p = contentHolder->GetTransform().LocalPosition();
        contentHolder->GetTransform().SetLocalPosition({p.x, (n - 5) * -60, p.z});
    }
    // Start value plus a step per row, both taken from the slide's fields: a start of 100 and a
    // step of -60 would put five rows at -200. Only y changes here, while fadeParent below also
    // has its x and z set to 0.
    if (frameHolder) {
        auto p = frameHolder->GetTransform().LocalPosition();
        frameHolder->GetTransform().SetLocalPosition(
            {p.x, frameHolderPostionCalcStart + frameHolderPostionCalc * n, p.z});
    }
    if (fadeParent)
        fadeParent->GetTransform().SetLocalPosition(
            {0, fadeParentPositionCalcStart + fadeParentPositionCalc * n, 0});
    // The Facebook row has no case in the switch above, so its label and button are filled here,
    // whatever rows are switched on.
    SetFacebookButton();
    // Comes last so that the column becomes visible only with its final texts, size and position.
    // The tween is owned by the slide's weak handle.
    if (fadeParent)
        FadeTween::To(fadeParent, 1, 0.2f).SetOwner(platform::Weak<void>(WeakThis<GameSettings_Slide>()));
}

void GameSettings_Slide::UpdateSoundButton() {
    if (!soundButton)
        return;
    // Without a sound manager the button reads as on.
    const auto* sound = SoundManager::Instance();
    const bool muted = sound && sound->SoundMuted;
    soundButton->UpdateLabel(
        muted ? Tr("Users/Off") + " " + SpriteHelper::GetSprite(RichTextSpriteType::SOUND_OFF_DARK)
              : Tr("Users/On") + " " + SpriteHelper::GetSprite(RichTextSpriteType::SOUND_ON_DARK));
}

void GameSettings_Slide::OnSelectLanguage(const LocalizeHelper::Language& language) {
    auto& session = DataManager::Instance();
    // Picking the language already in use changes nothing and only closes the modal. Otherwise the
    // session, the server and the localisation package get the new language before the page
    // reloads, so the reloaded page builds its texts in it.
    if (language.suffix != session.LANGUAGE()) {
        session.SetLanguage(language.suffix);
        // Sent without callbacks: the change on this device does not wait for the server's answer
        // or depend on it.
        APICallManager::Instance().PostSilent({{"language", language.suffix}}, "user/set-language", nullptr,
                                              nullptr);
        platform::Localization::Instance().SetCurrentLanguage(language.nameForLocalisation);
        if (languageButton)
            languageButton->UpdateLabel(platform::Localization::Instance().FixRightToLeft(language.name));
        if (auto* pages = PageManager::Instance())
            pages->ReloadPage();
    }
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void GameSettings_Slide::SetGoogleButton() {
    // The parts are switched on first because the linked case below hides the button. After an
    // unlink, this is what brings it back. Parts that are not set become null entries and are
    // skipped.
    for (auto* part : {googleContainer, labelGoogle ? &labelGoogle->GetSceneObject() : nullptr,
                       googleButton ? &googleButton->GetSceneObject() : nullptr})
        if (part)
            part->SetActive(true);
    // An empty id is what marks the account as not linked; the row then keeps its button and shows
    // the invitation to connect. With an id, the label shows it and the button goes away.
    const std::string& id = DataManager::Instance().FIREBASEID();
    if (id.empty()) {
        if (labelGoogle)
            labelGoogle->SetText(
                LabelFormatter(Tr("Users/Google"), Tr("Users/Settings/Connect to never lose your club")));
        return;
    }
    if (labelGoogle)
        labelGoogle->SetText(Tr("Users/Google ID") + ": " + id);
    if (googleButton)
        googleButton->GetSceneObject().SetActive(false);
}

void GameSettings_Slide::GoogleLink() {
    auto& signIn = Vornic_SignIn::Instance();
    // The stored id decides the direction: empty starts a sign-in, anything else unlinks.
    if (DataManager::Instance().FIREBASEID().empty()) {
        // Initialised on first use, and before SignIn is called. The outcome arrives later in
        // OnGoogleSignedIn, so nothing about the link changes yet.
        if (!Vornic_SignIn::IsInitialized)
            signIn.InitSignIn();
        signIn.SignIn(platform::OwnedCallback<const std::optional<std::string>&>(
            WeakThis(), [this](const std::optional<std::string>& token) { OnGoogleSignedIn(token); }));
        return;
    }
    // Unlinking stays on this device: the server keeps its link.
    if (signIn.IsSignedIn())
        signIn.SignOut();
    // The id must be cleared before SetGoogleButton runs, since that method reads it to choose
    // between the linked and unlinked look.
    DataManager::Instance().SetFirebaseId("");
    SetGoogleButton();
}

void GameSettings_Slide::OnGoogleSignedIn(const std::optional<std::string>& token) {
    // An absent and an empty token are handled alike: the player sees an error, and nothing is
    // stored or sent.
    if (!token || token->empty()) {
        AppManager::Instance().PopErrorMessage(Tr("Game/Error/Club could not be found"), false);
        return;
    }
    DataManager::Instance().FIREBASETOKEN = *token;
    APICallManager::Instance().Post(
        {{"firebase_token", *token}}, "user/connect-firebase",
        APICallManager::SuccessCallback(WeakThis<GameSettings_Slide>(),
                                        [this](const Json& reply) { OnFirebaseConnectedGoogle(reply); }),
        nullptr);
}

// Handles the server's answer to the Google token. A true "success" with an id completes the link.
// A false one can carry "double_clubs", in which case the player is asked which club to keep. A
// reply whose "success" is missing or does not read changes nothing.
void GameSettings_Slide::OnFirebaseConnectedGoogle(const Json& reply) {
    const Json* data = JsonRead::Member(reply, "data");
    bool success = false;
    if (!data || !JsonRead::Has(reply, "data") || !JsonRead::Has(*data, "success") ||
        !JsonRead::Field(*data, "success", success))
        return;
    std::string firebaseId;
    const bool hasId =
        JsonRead::Has(*data, "firebase_id") && JsonRead::Field(*data, "firebase_id", firebaseId);
    if (success) {
        if (!hasId)
            return;
        DataManager::Instance().SetFirebaseId(firebaseId);
        PageManager::HideLoadingOverlay();
        SetGoogleButton();
        return;
    }
    // A refusal can still name an id. It is stored before the chooser opens, so the session
    // already has it while the player decides.
    if (hasId)
        DataManager::Instance().SetFirebaseId(firebaseId);
    const Json* clubs = JsonRead::Member(*data, "double_clubs");
    if (!clubs || !JsonRead::Has(*data, "double_clubs"))
        return;
    // The chooser compares two sides, so it opens only when both "new" and "old" are there. With
    // one missing, only the overlay is taken down.
    if (clubs->is_object() && JsonRead::Has(*clubs, "new") && JsonRead::Has(*clubs, "old"))
        if (auto* chooser =
                dynamic_cast<SelectClub_ModalContent*>(OpenModal(ModalType::SELECT_BETWEEN_CLUBS))) {
            chooser->Set(*clubs, SelectClub_ModalContent::MultipleTeamsModalType::FIREBASE,
                         Tr("Users/Google"));
            ShowOpenModal();
        }
    PageManager::HideLoadingOverlay();
}

void GameSettings_Slide::SetFacebookButton() {
    const auto& session = DataManager::Instance();
    if (facebookButton) {
        facebookButton->Setup(Tr("Misc/Buttons/Change"), [] {});
        facebookButton->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
    }
    // Both conditions are needed: an account that is connected but not logged in gets the
    // invitation and the connect button, just like one that was never connected.
    if (session.FacebookIsConnected() && session.FacebookIsLoggedIn()) {
        if (labelFacebook)
            labelFacebook->SetText(
                LabelFormatter(Tr("Users/Facebook"), Tr("Users/Facebook ID") + ": " + session.FACEBOOK_ID()));
        if (facebookButton)
            facebookButton->Setup("Log Out", MainButtonColorPreset::BLUE_ALTERNATIVE,
                                  [] { FacebookConnectionSystem::FacebookDisconnect(); });
        return;
    }
    if (labelFacebook)
        labelFacebook->SetText(LabelFormatter(
            Tr("Users/Facebook"), Tr("Users/Settings/Connect to never lose and play with friends")));
    if (facebookButton)
        facebookButton->Setup(
            SpriteHelper::GetSprite(RichTextSpriteType::CONNECT_HANDSHAKE) + " " + Tr("Users/Connect"),
            MainButtonColorPreset::BLUE_ALTERNATIVE, [] { FacebookConnectionSystem::FacebookConnect(); });
}

void GameSettings_Slide::OnGooglePlayGamesToken(GooglePlayGames::TokenStatus loadStatus,
                                                const std::string& loadToken) {
    using Status = GooglePlayGames::TokenStatus;
    // The overlay comes down in one of three places: in the error case below, in the callback of
    // connect, or in the callback of the double-users request. A new path through this method has
    // to hide it as well.
    PageManager::ShowLoadingOverlay();
    // Stored before the status is looked at, so it reflects the latest load even when that load
    // brought no usable token.
    loadedToken = loadToken;
    const auto self = WeakThis<GameSettings_Slide>();
    // Asks the server to make the link and refreshes the Google row on success. It captures the
    // weak handle by value, because the reply arrives after this method has returned.
    auto connect = [this, self] {
        APICallManager::Instance().Get("user/connect-google",
                                       APICallManager::SuccessCallback(self,
                                                                       [this](const Json&) {
                                                                           PageManager::HideLoadingOverlay();
                                                                           SetGoogleButton();
                                                                       }),
                                       nullptr);
    };
    const std::string& loginToken = DataManager::Instance().ApiToken;
    switch (loadStatus) {
    // The store holds no token yet, so this account claims it: its own login token is saved there
    // and the link is requested. Neither step waits for the other; isConnectedGoogle is set by
    // OnGoogleTokenSaved once the save succeeds.
    case Status::NO_TOKEN:
        SaveTokenGoogle(loginToken);
        connect();
        return;
    // Nothing is sent or saved after a store error, so the link stays as it was and only the row
    // is redrawn.
    case Status::LOAD_ERROR:
    case Status::SAVE_ERROR:
        SetGoogleButton();
        PageManager::HideLoadingOverlay();
        return;
    case Status::SUCCESS:
        break;
    }
    // Equal tokens mean the store already belongs to this account, so linking is enough. The empty
    // check keeps two empty tokens from passing as a match. The flag is set at once, without
    // waiting for the server's reply.
    if (!loadToken.empty() && loadToken == loginToken) {
        connect();
        isConnectedGoogle = true;
        return;
    }
    // The store's token differs from the current login or is empty, so the server is asked for the
    // two clubs involved.
    APICallManager::Instance().Post(
        {{"google_token", loadToken}}, "user/get-double-users-google",
        APICallManager::SuccessCallback(
            self,
            [](const Json& reply) {
                // The handler uses nothing of the slide; the weak handle only ties the callback to
                // it. If "data", "double_clubs" or one of the two sides is missing, no chooser
                // opens and the overlay is simply hidden.
                const Json* data = JsonRead::Member(reply, "data");
                const Json* clubs = data ? JsonRead::Member(*data, "double_clubs") : nullptr;
                if (clubs && clubs->is_object() && JsonRead::Has(*clubs, "new") &&
                    JsonRead::Has(*clubs, "old"))
                    if (auto* chooser = dynamic_cast<SelectClub_ModalContent*>(
                            OpenModal(ModalType::SELECT_BETWEEN_CLUBS))) {
                        // This route passes the game-service user name to the chooser, where the
                        // Firebase route passes the translated word for Google.
                        chooser->Set(*clubs, SelectClub_ModalContent::MultipleTeamsModalType::GOOGLE,
                                     GooglePlayGames::Instance().GetUserName());
                        ShowOpenModal();
                    }
                PageManager::HideLoadingOverlay();
            }),
        nullptr);
}

} // namespace Quorvela
