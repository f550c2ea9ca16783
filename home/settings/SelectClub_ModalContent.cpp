/*
 * Lets the user choose between two clubs when an outside account is already connected to another
 * one. Open gets the modal, has Set fill the two cards and then shows it. A choice arrives in
 * SelectPlatformToken, which branches on the type stored by Set. Facebook and Firebase send the
 * chosen user id and take the login token from the reply, while Google sends the account to give
 * up and already knows the token. When an account switch is done the chooser is hidden through
 * HideChooser, which waits for a running animation.
 */
#include "home/settings/SelectClub_ModalContent.h"

#include "home/settings/AccountSwitch.h"
#include "home/settings/ClubSelectionOverview.h"
#include "home/settings/GameSettings_Slide.h"
#include "home/settings/SettingsTemplates.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

constexpr int kPlayerCardHolders = 3;

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again without end. The searched text must not be empty, as an empty one is
// found at every position and the loop would not stop.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The cards are 440 wide and are placed at -235 and 235, which leaves 30 between them.
ClubSelectionOverview* BuildCard(platform::SceneObject* parent, const char* name, float x) {
    auto* card = &TemplateBlocks::Child(parent, name, {440, 980}, {x, -120})->GetSceneObject();
    SettingsTemplates::Panel(card, {440, 980}, {0.18f, 0.24f, 0.40f, 1});
    auto* view = card->AddComponent<ClubSelectionOverview>();
    view->logo = TemplateBlocks::Child(card, "logo", {150, 150}, {-110, 380})
                     ->GetSceneObject()
                     .AddComponent<PPClubLogoFrame>();
    view->leagueLevelBadge = TemplateBlocks::Child(card, "leagueLevelBadge", {110, 110}, {120, 380})
                                 ->GetSceneObject()
                                 .AddComponent<PPLeagueLevelBadge>();
    view->clubName = TemplateBlocks::Caption(card, "clubName", {400, 60}, 34, {0, 260});
    view->managerName = TemplateBlocks::Caption(card, "managerName", {400, 50}, 28, {0, 200});
    view->creationDate = TemplateBlocks::Caption(card, "creationDate", {400, 50}, 24, {0, 140});
    view->creditsAmount = TemplateBlocks::Caption(card, "creditsAmount", {400, 50}, 28, {0, 80});
    for (int i = 0; i < kPlayerCardHolders; ++i) {
        // The holders sit at -135, 0 and 135. Scaled by 0.42 a width of 300 becomes 126, so a step
        // of 135 leaves 9 between neighbours. Another holder count needs new offsets here.
        auto* holder = &TemplateBlocks::Child(card, "bestPlayerCardHolder" + std::to_string(i), {300, 440},
                                              {-135.0f + 135.0f * i, -110})
                            ->GetSceneObject();
        // The pooled player card has its full size; three fit side by side at this scale.
        holder->GetTransform().SetLocalScale({0.42f, 0.42f, 1});
        view->bestPlayerCardHolders.push_back(holder->AddComponent<PPPlayerCard2D>());
    }
    view->selectThisClub = SettingsTemplates::Button(card, "selectThisClub", {380, 110}, {0, -400});
    return view;
}

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "SelectBetweenClubs_Modal", {1000, 1500});
    auto* modal = object->AddComponent<SelectClub_ModalContent>();
    modal->modalType = ModalType::SELECT_BETWEEN_CLUBS;
    modal->headerText = TemplateBlocks::Caption(object, "headerText", {920, 120}, 40, {0, 640});
    modal->warningText = TemplateBlocks::Caption(object, "warningText", {920, 100}, 26, {0, 520});
    modal->clubLeft = BuildCard(object, "clubLeft", -235);
    modal->clubRight = BuildCard(object, "clubRight", 235);
    object->SetActive(true);
    return object;
}

bool Given(const platform::Json& object, const char* key) {
    return JsonRead::Present(object, key) != nullptr;
}

} // namespace

void SelectClub_ModalContent::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

// Set runs before Show, so the cards are filled when the chooser appears. If there is no modal
// layer or the modal cannot be made, a warning is logged and no choice is offered.
void SelectClub_ModalContent::Open(const platform::Json& dataForClubs, MultipleTeamsModalType type,
                                   const std::string& userAccount) {
    auto* modals = ModalManager::Instance();
    if (!modals) {
        platform::Log::Warning("Two-club chooser: no modal layer to show it on");
        return;
    }
    auto* chooser = dynamic_cast<SelectClub_ModalContent*>(modals->SetModal(ModalType::SELECT_BETWEEN_CLUBS));
    if (!chooser) {
        platform::Log::Warning("Two-club chooser: the modal could not be made");
        return;
    }
    chooser->Set(dataForClubs, type, userAccount);
    modals->Show();
}

void SelectClub_ModalContent::Set(const platform::Json& dataForClubs, MultipleTeamsModalType type,
                                  const std::string& userAccount) {
    _type = type;
    // The old side uses the token loaded by the game settings, the new side the one the session
    // runs on. Both are read first because the cards and the automatic choice below need them.
    tokenOld = GameSettings_Slide::loadedToken;
    tokenNew = DataManager::Instance().ApiToken;
    DebugLog::Log("Two-club chooser, type:", static_cast<int>(type));

    if (warningText)
        warningText->SetText(LocalizeHelper::Get("Users/Settings/doubleclub_connect_warning"));
    if (headerText) {
        std::string header = LocalizeHelper::Get("Users/Settings/club_connected_already");
        // The text carries a placeholder for the account: "[platform] is in use" with the account
        // "Google" becomes "Google is in use".
        ReplaceAll(header, "[platform]", userAccount);
        headerText->SetText(header);
    }

    const platform::Json* old = JsonRead::Present(dataForClubs, "old");
    const platform::Json* current = JsonRead::Present(dataForClubs, "new");
    // Gives 0 for an id that is missing or cannot be read. The parse error is caught here so that
    // one bad side does not keep the other card from being filled.
    auto idOf = [](const platform::Json& side) -> std::int64_t {
        try {
            if (const platform::Json* id = JsonRead::Present(side, "user_id"))
                return JsonRead::As<std::int64_t>(*id, "user_id");
        } catch (const ParseError&) {
            // The card hides its select button for it.
        }
        return 0;
    };
    if (old) {
        if (clubLeft)
            clubLeft->SetDataForClub(*old, this, tokenOld);
        userIdOld = idOf(*old);
    }
    if (current) {
        if (clubRight)
            clubRight->SetDataForClub(*current, this, tokenNew);
        userIdNew = idOf(*current);
    }
    // An old side without a club leaves nothing to choose from, so the new side is selected
    // without a tap. The hide is delayed because Open calls Show only after Set has returned.
    if (!old || !Given(*old, "club")) {
        DebugLog::Log("Two-club chooser: NO OLD DATA");
        SelectPlatformToken(tokenNew, userIdNew);
        HideDelayed();
    }
}

// The token and the user id must belong to the same side. Only the Google branch uses the token;
// the other two pass it on to methods that ignore it.
void SelectClub_ModalContent::SelectPlatformToken(const std::string& token, std::int64_t userId) {
    switch (_type) {
    case MultipleTeamsModalType::FACEBOOK:
        SelectPlatformTokenFacebook(token, userId);
        break;
    case MultipleTeamsModalType::GOOGLE:
        SelectPlatformTokenGoogle(token, userId);
        break;
    case MultipleTeamsModalType::FIREBASE:
        SelectPlatformTokenFirebase(token, userId);
        break;
    }
}

// Sends the session's Facebook token, which identifies the outside account, together with the user
// id of the chosen club. The login token comes back in the reply.
void SelectClub_ModalContent::SelectPlatformTokenFacebook(const std::string&, std::int64_t userId) {
    Select(SELECT_FACEBOOK_CALL, "facebook_token", DataManager::Instance().FacebookToken, userId);
}

void SelectClub_ModalContent::SelectPlatformTokenFirebase(const std::string&, std::int64_t userId) {
    Select(SELECT_FIREBASE_CALL, "firebase_token", DataManager::Instance().FIREBASETOKEN, userId);
}

// Shared by Facebook and Firebase, which differ only in the call, the field name and the outside
// token. The id is sent as text, and OnSelected handles the reply.
void SelectClub_ModalContent::Select(const char* call, const char* tokenField,
                                     const std::string& outsideToken, std::int64_t userId) {
    PageManager::ShowLoadingOverlay();
    APICallManager::Instance().Post(
        {{tokenField, outsideToken}, {"selected_user_id", std::to_string(userId)}}, call,
        {WeakThis<SelectClub_ModalContent>(), [this](const platform::Json& reply) { OnSelected(reply); }},
        nullptr);
}

void SelectClub_ModalContent::OnSelected(const platform::Json& reply) {
    // EMPTY is what SwitchTo gets when there is no page manager to name the current page.
    PageState current = PageState::EMPTY;
    if (auto* pages = PageManager::Instance())
        current = pages->CurrentPageInfo().PageState;
    // Without a token nothing is stored; the REST client reports the failed reply and the chooser stays.
    if (!AccountSwitch::SwitchTo(reply, current, false))
        throw ParseError("the select reply carries no login token");
    PageManager::HideLoadingOverlay();
    HideChooser();
}

// Works the other way round from Select: the request names the account to drop. Say the old side
// has token A and id 11, the new side token B and id 22, and the session runs on B. Choosing B
// with 22 drops A and 11; choosing A with 11 drops B and 22.
void SelectClub_ModalContent::SelectPlatformTokenGoogle(const std::string& token, std::int64_t userId) {
    auto& session = DataManager::Instance();
    // The account not chosen is the one given up.
    const bool keepsCurrent = token == session.ApiToken;
    discardToken = keepsCurrent ? tokenOld : tokenNew;
    discardUserId = userId == userIdOld ? userIdNew : userIdOld;
    // Keeping the current account only needs its token saved for Google. Choosing the other one
    // sets otherUserSelected, which tells the reply handler to switch accounts.
    if (keepsCurrent) {
        GameSettings_Slide::SaveTokenGoogle(token);
    } else {
        otherUserSelected = true;
        GameSettings_Slide::isConnectedGoogle = true;
    }
    PageManager::ShowLoadingOverlay();
    // The handler runs after this method has returned, so it works on its own copy of the token
    // and not on the caller's string.
    const std::string chosen = token;
    APICallManager::Instance().Post(
        {{"disconnect_token", discardToken}, {"disconnect_user_id", std::to_string(discardUserId)}},
        SELECT_GOOGLE_CALL,
        {WeakThis<SelectClub_ModalContent>(),
         [this, chosen](const platform::Json&) {
             if (!otherUserSelected)
                 return;
             PageState current = PageState::EMPTY;
             if (auto* pages = PageManager::Instance())
                 current = pages->CurrentPageInfo().PageState;
             // The chosen token is already known here, so it is wrapped in an object with the
             // token under data, and the switch goes through the same SwitchTo that OnSelected
             // uses.
             AccountSwitch::SwitchTo(platform::Json{{"data", {{"token", chosen}}}}, current, false);
             PageManager::HideLoadingOverlay();
             HideChooser();
         }},
        nullptr);
}

// The weak reference ties the delayed call to this chooser.
void SelectClub_ModalContent::HideDelayed() {
    platform::Tweens::DelayedCall(
        HIDE_DELAY, [this] { HideChooser(); }, WeakThis());
}

// Hides only while the chooser is the current modal, because Hide would otherwise act on whichever
// modal has taken its place. Each retry starts with the same check, so the retries end when
// another modal takes over.
void SelectClub_ModalContent::HideChooser() {
    auto* modals = ModalManager::Instance();
    if (!modals || modals->CurrentModal() != this)
        return;
    // The modal manager ignores a hide while the chooser is still fading in: try again once it is in.
    if (modals->IsAnimating()) {
        platform::Tweens::DelayedCall(
            HIDE_DELAY, [this] { HideChooser(); }, WeakThis());
        return;
    }
    modals->Hide();
}

} // namespace Quorvela
