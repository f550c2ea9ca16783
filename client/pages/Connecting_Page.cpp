/*
 * Runs the connecting page: it obtains a login token, keeps the page up for a minimum time and
 * then hands over to LoginManager. An attempt uses the session's token or authenticates with the
 * token stores and loads one, creating and saving a new one when none exists; these paths meet in
 * OnTokenReady. Failures end in OnFail, which offers the retry button, and OnRetry begins a new
 * attempt. The answers that drive the page are bound to the slide through WeakThis, as they can
 * arrive after it is gone.
 */
#include "client/pages/Connecting_Page.h"

#include "client/pages/PageLayout.h"
#include "client/startup/LoginManager.h"
#include "core/DebugLog.h"
#include "session/DataManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/navigation/GamePage.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

using VornicGames::TokenStatus;
using VornicGames::TokenStores;

namespace {
std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// A missing label gives null, so FadeTexts can pass over labels the template did not set.
platform::FadeGroup* GroupOf(platform::Text* text) {
    return text ? text->GetSceneObject().GetComponent<platform::FadeGroup>() : nullptr;
}
} // namespace

void Connecting_Slide::RunTokenStoresInit() {
    LoginManager::RunTokenStoresInit();
}

void Connecting_Slide::SaveToken(const std::string& token) {
    LoginManager::SaveToken(token);
}

void Connecting_Slide::OnShow() {
    // Set before the attempt begins, so that a login failing early still finds its handler.
    LoginManager::Instance().OnConnectFail = platform::OwnedCallback<const std::string&>(
        WeakThis(), [this](const std::string& text) { OnFail(text); });
    // The minimum time counts from here. A retry does not reset it, so a later attempt may connect
    // without a further wait.
    connectTime = platform::Time::RealTimeSinceStart();
    if (dots && connectingText)
        if (auto* rect = dots->GetSceneObject().GetComponent<platform::RectTransform>()) {
            auto position = rect->AnchoredPosition();
            // The dots sit just right of the centred text, wherever the translation ends: a text
            // 300 wide puts them at 150 + 45 = 195.
            position.x = connectingText->PreferredWidth() / 2 + 45;
            rect->SetAnchoredPosition(position);
        }
    // Showing the page again must not leave two loops writing to the same label.
    dotsTask_.Stop();
    dotsTask_ = StartTask(AnimateDots());
    StartLoginAttempt();
}

void Connecting_Slide::FadeTexts(float alpha) {
    for (auto* text : {connectingText, dots}) {
        auto* group = GroupOf(text);
        if (!group)
            continue;
        // The fade starts from the current alpha, so one that reverses a half-finished fade does
        // not jump.
        platform::Tweens::Value(group->Alpha(), alpha, 0.2f, [group](float value) {
            group->SetAlpha(value);
        }).SetTarget(&text->GetSceneObject());
    }
}

void Connecting_Slide::StartLoginAttempt() {
    if (bgOBJ)
        bgOBJ->SetActive(false);
    if (errorText)
        errorText->SetText("");
    FadeTexts(1);

    auto& session = DataManager::Instance();
    // Without this build flag each attempt drops the session's token and goes by the token stores.
    // With it, a token already present skips the stores altogether.
    if (!session.BuildWithTokenAndroid)
        session.ApiToken.clear();
    if (session.BuildWithTokenAndroid && !session.ApiToken.empty()) {
        OnTokenReady();
        return;
    }
    if (!TokenStores::IsInitiated)
        RunTokenStoresInit();
    auto& stores = TokenStores::Instance();
    if (stores.IsAuthenticated() && !session.ApiToken.empty()) {
        OnTokenReady();
        return;
    }
    stores.Authenticate(platform::OwnedCallback<bool>(WeakThis(), [this](bool authenticated) {
        if (!authenticated) {
            OnFail("");
            return;
        }
        // The handler must be in place before LoadToken, or an answer given at once would be lost.
        TokenStores::Instance().OnTokenLoaded = platform::OwnedCallback<TokenStatus, const std::string&>(
            WeakThis(),
            [this](TokenStatus status, const std::string& token) { OnTokenLoaded(status, token); });
        TokenStores::Instance().LoadToken();
    }));
}

void Connecting_Slide::OnTokenLoaded(TokenStatus status, const std::string& token) {
    auto& session = DataManager::Instance();
    switch (status) {
    case TokenStatus::SUCCESS:
        // A token the session already holds is kept for this login; the loaded one is still passed
        // to SaveToken below.
        if (session.ApiToken.empty())
            session.ApiToken = token;
        OnTokenReady();
        SaveToken(token);
        break;
    case TokenStatus::NO_TOKEN: {
        const std::string fresh = TokenStores::GenerateToken();
        SaveToken(fresh);
        // The saved token is kept even when the page is gone; only going on belongs to the page. A token
        // that was not kept is never used: logging in with it would lose the account at the next start.
        TokenStores::Instance().OnTokenSaved =
            [ready = platform::OwnedCallback<>(WeakThis(), [this] { OnTokenReady(); }),
             notSaved = platform::OwnedCallback<>(WeakThis(), [this] { OnTokenNotSaved(); })](
                TokenStatus saveStatus, const std::string& saved) {
                if (saveStatus != TokenStatus::SUCCESS) {
                    notSaved();
                    return;
                }
                DataManager::Instance().ApiToken = saved;
                ready();
            };
        // Comes after the handler is set, because the session receives the new token only there.
        TokenStores::Instance().SaveToken(fresh);
        break;
    }
    // Any other status is treated like a failed login, leaving the player the retry button.
    default:
        OnFail("");
        break;
    }
}

double Connecting_Slide::RemainingWaitSeconds(double elapsedMs, double minConnectMS) {
    // With a minimum of 2000 ms, 500 ms elapsed leaves 1.5 seconds; from 2000 ms on nothing is
    // left.
    return elapsedMs < minConnectMS ? (minConnectMS - elapsedMs) / 1000.0 : 0.0;
}

void Connecting_Slide::OnTokenReady() {
    StartTask(ConnectAfterMinimumTime());
}

platform::Task Connecting_Slide::ConnectAfterMinimumTime() {
    const double elapsedMs = (platform::Time::RealTimeSinceStart() - connectTime) * 1000.0;
    auto& login = LoginManager::Instance();
    // The longer of the two waits applies, not their sum: a page minimum of 1500 ms and a re-login
    // wait of 4 seconds give 4000 ms. Time already spent on the token counts towards it.
    const double wait =
        RemainingWaitSeconds(elapsedMs, std::max<double>(minConnectMS, login.ReloginWaitSeconds * 1000.0));
    if (wait > 0)
        co_await platform::RealSeconds(wait);
    // The re-login wait is used up by this attempt; left in place, it would hold back the next one
    // as well.
    LoginManager::Instance().ReloginWaitSeconds = 0;
    LoginManager::Instance().Connect(false);
}

// The failure text is not shown; every failure looks the same here, with the retry button in place
// of the faded texts.
void Connecting_Slide::OnFail(const std::string&) {
    if (retryConnect)
        retryConnect->GetSceneObject().SetActive(true);
    FadeTexts(0);
}

void Connecting_Slide::OnTokenNotSaved() {
    // OnFail leaves this label alone, so the text stays until the next attempt clears it.
    if (errorText)
        errorText->SetText(Tr("Game/Error/Oops"));
    OnFail("");
}

void Connecting_Slide::OnRetry() {
    // Hidden before the attempt starts, so the button cannot start a second one while the first is
    // running.
    if (retryConnect)
        retryConnect->GetSceneObject().SetActive(false);
    StartLoginAttempt();
}

platform::Task Connecting_Slide::AnimateDots() {
    static const char* const frames[] = {".", "..", "...", ""};
    for (;;) {
        for (const char* frame : frames) {
            // The page's visibility is checked only at the one-dot frame, so after the page is
            // hidden the loop may run out its current round of four frames before it ends. OnShow
            // starts it anew.
            if (frame[0] == '.' && frame[1] == '\0' && !GetSceneObject().ActiveInHierarchy())
                co_return;
            if (dots)
                dots->SetText(frame);
            co_await platform::Seconds(dotsInterval);
        }
    }
}

void Connecting_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + TEMPLATE, [](platform::SceneObject* parent) {
        auto* page = PageLayout::Page(TEMPLATE, parent);
        auto* slideObject = PageLayout::SlideObject("Connecting_Slide", page);
        // The slide stays inactive while it is built, so its component does not become active
        // before its fields are set.
        slideObject->SetActive(false);
        auto* background = PageLayout::Rect("bgOBJ", slideObject, {0, 0}, {800, 600});
        auto* connecting = PageLayout::Label("connectingText", slideObject, {0, 0}, {600, 60}, 40);
        // Starts invisible and gets the FadeGroup that FadeTexts looks for; a label without one
        // would not fade.
        connecting->GetSceneObject().AddComponent<platform::FadeGroup>()->SetAlpha(0);
        connecting->SetText(Tr("Game/Connecting"));
        auto* dots = PageLayout::Label("dots", slideObject, {0, 0}, {80, 60}, 40);
        // Left alignment keeps the first dot in place while the number of dots changes.
        dots->SetAlignment(platform::TextAlignment::Left);
        dots->GetSceneObject().AddComponent<platform::FadeGroup>()->SetAlpha(0);
        auto* error = PageLayout::Label("errorText", slideObject, {0, -80}, {700, 60}, 24);
        auto* retry = WidgetTemplates::BuildCustomButton(slideObject, "retryConnect", {400, 110});
        if (auto* rect = retry->GetSceneObject().GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition({0, -180});
        // Stays hidden until OnFail shows it.
        retry->GetSceneObject().SetActive(false);

        auto* slide = slideObject->AddComponent<Connecting_Slide>();
        slide->bgOBJ = background;
        slide->connectingText = connecting;
        slide->dots = dots;
        slide->errorText = error;
        slide->retryConnect = retry;
        retry->Setup(Tr("Game/Retry"),
                     platform::OwnedCallback<>(slide->WeakThis(), [slide] { slide->OnRetry(); }));
        // Only now are all the fields and the retry handler in place.
        slideObject->SetActive(true);
        page->AddComponent<GamePage>()->pageState = PageState::CONNECTING;
        return page;
    });
}

} // namespace Quorvela
