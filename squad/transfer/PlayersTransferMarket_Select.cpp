/*
 * Lets the user pick one player of the club's line-up as the reference for the transfer market.
 * Enabling the slide posts a tactics request; the reply puts the current reference on the card and
 * the line-up on the pitch. A tap on the pitch stores a MatchPlayer in playerToCompare, and the
 * confirm button carries it back to the market page through the page options. Build creates the
 * object tree and fills the slide's widget pointers before it activates the page.
 */
#include "squad/transfer/PlayersTransferMarket_Select.h"

#include "squad/transfer/PlayersTransferMarket_Slide.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/PageState.h"
#include "core/localization/LocalizeHelper.h"
#include "model/MatchPlayer.h"
#include "tactics/pitch/TacticsField.h"
#include "tactics/pitch/TacticsFieldTemplate.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <exception>

namespace Quorvela {

using platform::Json;

std::string PlayersTransferMarket_Select_Slide::GetSlideName() {
    return LocalizeHelper::Get("Players/Transfer/Transfer") + " - " +
           LocalizeHelper::Get("Players/Transfer/Select Player");
}

void PlayersTransferMarket_Select_Slide::OnEnable() {
    Slide::OnEnable();
    ShowLoadingOverlay();
    selectPlayerString = LocalizeHelper::Get("Players/Select player");
    explanationString = LocalizeHelper::Get("Players/Transfer/Selectplayer_onfield_text");
    // The slide owns its button, which owns this callback.
    if (confirmButton)
        confirmButton->Setup(selectPlayerString, MainButtonColorPreset::WHITE_STANDARD,
                             [this] { Confirm(); });
    if (descriptionText)
        descriptionText->SetText(explanationString);
    APICallManager::Instance().Post(
        GET_TACTICS_CALL,
        {WeakThis<PlayersTransferMarket_Select_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }},
        nullptr);
}

// Uses the reply only when it has data and no error; either way the overlay raised in OnEnable is
// taken down at the end.
void PlayersTransferMarket_Select_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    if (data && !JsonRead::Present(reply, "error")) {
        std::vector<std::shared_ptr<MatchPlayer>> players;
        // An unreadable list leaves players empty instead of ending the handler, so the card and
        // the pitch are still set up and the overlay still goes away.
        try {
            if (const Json* list = data->is_object() ? JsonRead::Present(*data, "players") : nullptr)
                players = MatchPlayer::PlayersFromToken(*list);
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("slot picker: unreadable players: ") + failure.what());
        }
        auto* pages = PageManager::Instance();
        const auto searched =
            (pages ? pages->GetPageOptions() : PageOptions::GetInstance())
                ->GetObject<std::shared_ptr<Player>>(PlayersTransferMarket_Slide::SEARCHED_PLAYER);
        if (card)
            card->Setup(searched);
        // The pitch is set up once; a reload builds a new slide.
        if (tacticsField && !fieldReady_) {
            fieldReady_ = true;
            tacticsField->InitField(players, false);
            tacticsField->SetMidAndDefSpacing(false);
            tacticsField->HideUnusedFieldPositionsBoxes();
            tacticsField->AssignCallbackToPlayerPositions(
                [this](std::shared_ptr<MatchPlayer> player) { SetComparedPlayer(std::move(player)); });
        }
    }
    HideLoadingOverlay();
}

// The last tap wins; nothing leaves this slide until Confirm.
void PlayersTransferMarket_Select_Slide::SetComparedPlayer(std::shared_ptr<MatchPlayer> player) {
    playerToCompare = std::move(player);
    // Reads the member because the parameter has been moved from.
    if (card)
        card->Setup(playerToCompare);
}

void PlayersTransferMarket_Select_Slide::Confirm() {
    // Stored as a shared pointer to Player, the type that GetObject asks for under this key.
    // Without a tap the pointer is null, and the market then takes the weakest_link player from
    // its own reply.
    auto options = PageOptions::GetInstance(PlayersTransferMarket_Slide::SEARCHED_PLAYER,
                                            std::shared_ptr<Player>(playerToCompare));
    // The market tests that this key exists, not what it holds, and then copies the reference
    // player's values into the search form.
    options->Add(PlayersTransferMarket_Select::NEW_PLAYER_PASSED, "true");
    PageManager::Navigate(PageState::PLAYERS_TRANSFER_MARKET, options, true, 0);
}

platform::SceneObject* PlayersTransferMarket_Select::Build(platform::SceneObject* parent) {
    auto* slideRect =
        TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "PlayersTransferMarket_Select_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The page object sits two levels above the slide, so this depends on the nesting that
    // PageWithOneSlide produces.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<PlayersTransferMarket_Select_Slide>();
    auto* fieldObject =
        &TemplateBlocks::Child(slideObject, "fieldHolder", {640, 980}, {-190, 120})->GetSceneObject();
    slide->tacticsField = TacticsFieldTemplate::Build(fieldObject);
    slide->card = TemplateBlocks::Child(slideObject, "card", {260, 360}, {360, 300})
                      ->GetSceneObject()
                      .AddComponent<PPPlayerCard2D>();
    slide->descriptionText =
        TemplateBlocks::Caption(slideObject, "descriptionText", {900, 120}, 28, {0, -520});
    slide->descriptionText->SetColor({0.92f, 0.94f, 0.98f, 1});
    slide->confirmButton = TemplateBlocks::Child(slideObject, "confirmButton", {500, 120}, {0, -700})
                               ->GetSceneObject()
                               .AddComponent<PPMainButton>();
    page->AddComponent<PlayersTransferMarket_Select>()->pageState = PageState::PLAYERS_TRANSFER_MARKET_SELECT;
    // Comes last because OnEnable uses the pointers filled above; if it ran before them, it would
    // find them null and skip the button and the description.
    page->SetActive(true);
    return page;
}

void PlayersTransferMarket_Select::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
