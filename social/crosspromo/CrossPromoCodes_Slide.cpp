/*
 * Loads the promo games from the server and shows them as cards and reward-code rows. OnEnable
 * sets the fixed texts and the row buttons, then Load posts the request whose reply goes to
 * OnDataSuccess. That method makes the cards, records in rows what is known of the codes, and ends
 * by having UpdateRewardButtons draw the rows from that state. A press on a row's button goes
 * through GetRewardCode and OnCodeSuccess, which change and redraw that one row. ReloadCard
 * repeats the first request but refreshes a single card.
 */
#include "social/crosspromo/CrossPromoCodes_Slide.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/scroll/ScrollRectExtended.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {
namespace {

using platform::Json;
using Game = CrossPromoTemplate::Game;

// The order the reward-code rows are refreshed and filled in.
constexpr std::array<Game, 5> kRowOrder{Game::TRVL, Game::VM, Game::NESTRUM, Game::PELLAR, Game::QUORVELA};
// The order the cards are made in.
constexpr std::array<Game, 5> kCardOrder{Game::PELLAR, Game::QUORVELA, Game::NESTRUM, Game::TRVL, Game::VM};

// Replaces the first occurrence only; a text without the token comes back unchanged.
std::string Replace(std::string text, std::string_view from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

bool FlagOf(const Json& object, const char* key) {
    const Json* value = JsonRead::Present(object, key);
    return value && JsonRead::Flag(*value);
}

// A game's "reward"; 0 when it does not read.
int RewardOf(const Json& entry) {
    int reward = 0;
    // The error is caught here so that one unreadable reward does not stop OnDataSuccess before
    // the remaining cards and rows are handled. A reward of 0 makes the card leave out its amount.
    try {
        JsonRead::Field(entry, "reward", reward);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("a promo game's reward could not be read: ") + failure.what());
    }
    return reward;
}

const std::string& KeyOf(Game game) {
    // The strings are built once and stored by enum value, so a lookup does not depend on the
    // order of the Games table and the returned reference stays valid.
    static const auto keys = [] {
        std::array<std::string, 5> made;
        for (const auto& info : CrossPromoTemplate::Games())
            made[static_cast<std::size_t>(info.game)] = info.key;
        return made;
    }();
    return keys[static_cast<std::size_t>(game)];
}

} // namespace

std::string CrossPromoCodes_Slide::GetSlideName() {
    return LocalizeHelper::Get("Users/Manager");
}

std::string CrossPromoCodes_Slide::LabelFormatter(const std::string& header, const std::string& text) {
    return "<size=32>" + header + "\n<size=20>" + text;
}

void CrossPromoCodes_Slide::OnEnable() {
    Slide::OnEnable();
    if (topDescription)
        topDescription->SetText(
            Replace(Replace(LocalizeHelper::Get("Game/Crosspromo/Play other vornic games and"), "[vornic]",
                            "Vornic Games"),
                    "[gametitle]", "Quorvela"));
    // The slide owns the rows' buttons, which own the callbacks.
    for (const auto& info : CrossPromoTemplate::Games()) {
        auto& row = Row(info.game);
        // The key is copied into the callback, which is called long after this loop has ended.
        const std::string key = info.key;
        if (row.activate)
            row.activate->Setup(LocalizeHelper::Get("Misc/Activate"), MainButtonColorPreset::WHITE_STANDARD,
                                [this, key] { GetRewardCode(key); });
    }
    Load();
}

void CrossPromoCodes_Slide::Load() {
    APICallManager::Instance().Post(
        platform::HttpFields{}, GAMES_CALL,
        APICallManager::SuccessCallback(WeakThis<CrossPromoCodes_Slide>(),
                                        [this](const Json& r) { OnDataSuccess(r); }),
        nullptr);
}

// Asks for the whole games list again but uses only the entry of this card's game, so the other
// cards, the rows and the scroll position stay as they are. A card whose gameToClaim matches no
// known game sends nothing.
void CrossPromoCodes_Slide::ReloadCard(CrossPromoTemplate& card) {
    const auto* info = CrossPromoTemplate::Find(card.gameToClaim);
    if (!info)
        return;
    const Game game = info->game;
    APICallManager::Instance().Post(
        platform::HttpFields{}, GAMES_CALL,
        APICallManager::SuccessCallback(
            WeakThis<CrossPromoCodes_Slide>(),
            [this, game, weak = card.WeakThis<CrossPromoTemplate>()](const Json& reply) {
                // The card is held weakly and looked up when the reply comes, because it may be
                // gone by then. A reply without an object for this game leaves the card as it was.
                auto* shown = weak.Get();
                const Json* data = JsonRead::Present(reply, "data");
                const Json* games = data && data->is_object() ? JsonRead::Present(*data, "games") : nullptr;
                const Json* entry =
                    games && games->is_object() ? JsonRead::Present(*games, KeyOf(game)) : nullptr;
                if (!shown || !entry || !entry->is_object())
                    return;
                shown->Setup(game, this, false, FlagOf(*entry, "claimed"), RewardOf(*entry));
            }),
        nullptr);
}

CrossPromoTemplate* CrossPromoCodes_Slide::InstantiateCrossPromoTemplate(const Json& gameToken,
                                                                         Game gameType) {
    // Returns null when the layout is not wired or the template makes no card. The cards list
    // holds plain pointers to objects that live under cardLayout.
    if (!cardTemplate || !cardLayout)
        return nullptr;
    auto* card = cardTemplate(cardLayout);
    if (!card)
        return nullptr;
    card->Setup(gameType, this, false, FlagOf(gameToken, "claimed"), RewardOf(gameToken));
    cards.push_back(card);
    return card;
}

void CrossPromoCodes_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (!data || !data->is_object()) {
        hasRewardsCodes = false;
    } else {
        const Json* games = JsonRead::Present(*data, "games");
        const Json* enabled = JsonRead::Present(*data, "promos_enabled");
        if (games && games->is_object()) {
            for (Game game : kCardOrder)
                if (const Json* entry = JsonRead::Present(*games, KeyOf(game)))
                    InstantiateCrossPromoTemplate(*entry, game);
            // The panel grows by 170 for each step of n and never falls below 760. With 4 games
            // and 2 enabled promos, n = 4 - 3 + 2 = 3, so the height is 760 + 510 = 1270 and y is
            // 170 - 510 = -340. The size is cast to int before the subtraction, so fewer than 3
            // games give a negative n instead of wrapping round.
            int n = static_cast<int>(games->size()) - 3;
            if (enabled && enabled->is_array())
                n += static_cast<int>(enabled->size());
            if (pagePanel) {
                pagePanel->SetSizeDelta({100, static_cast<float>(std::max(760, 760 + 170 * n))});
                pagePanel->GetSceneObject().GetTransform().SetLocalPosition({0, 170.0f - 170.0f * n, 0});
            }
        }
        // A list with entries replaces the earlier set of active promos: the flags are cleared
        // first, then set for the games named. Entries that are not strings or name an unknown
        // game are passed over. An empty or absent list leaves the flags alone.
        if (enabled && enabled->is_array() && !enabled->empty()) {
            for (auto& row : rows)
                row.activePromoFor = false;
            for (const auto& element : *enabled) {
                if (!element.is_string())
                    continue;
                const auto* info = CrossPromoTemplate::Find(element.get<std::string>());
                if (!info)
                    continue;
                auto& row = Row(info->game);
                row.activePromoFor = true;
                // What was known of the code is dropped here; the promo_codes step below sets it
                // again if the reply holds one. The active flags must therefore be settled before
                // that step.
                row.hasGottenCode = false;
                if (row.row)
                    row.row->SetActive(true);
            }
        }
        if (const Json* codes = JsonRead::Present(*data, "promo_codes")) {
            hasRewardsCodes = true;
            for (Game game : kRowOrder) {
                auto& row = Row(game);
                const Json* entry = codes->is_object() ? JsonRead::Present(*codes, KeyOf(game)) : nullptr;
                // A game without an active promo has its row hidden even if the reply holds a code
                // for it. An active game with an entry shows its code, and one without an entry
                // shows the button that fetches it.
                if (!row.activePromoFor) {
                    row.hasGottenCode = false;
                    if (row.row)
                        row.row->SetActive(false);
                } else if (entry) {
                    if (row.row)
                        row.row->SetActive(true);
                    row.hasGottenCode = true;
                    row.codeFor.clear();
                    if (const Json* code = JsonRead::Present(*entry, "code"))
                        row.codeFor = JsonRead::TextOf(*code);
                    const bool claimed = FlagOf(*entry, "claimed");
                    // A claimed code stays on the page only when the server also sets "show"; it
                    // is then drawn struck through. Otherwise the whole row is hidden.
                    if (claimed && !FlagOf(*entry, "show")) {
                        if (row.row)
                            row.row->SetActive(false);
                    } else if (claimed) {
                        row.hasBeenClaimed = true;
                    }
                } else {
                    row.hasGottenCode = false;
                    if (row.row)
                        row.row->SetActive(true);
                }
            }
        }
    }
    // New cards are added under the same parent as this block, which was there before them, so it
    // is moved to the end to keep the rows below the cards.
    if (layoutForPromosCodesObj) {
        layoutForPromosCodesObj->SetAsLastSibling();
        layoutForPromosCodesObj->SetActive(true);
    }
    UpdateRewardButtons();
    if (scrollRect)
        scrollRect->SetVerticalNormalizedPosition(1);
}

void CrossPromoCodes_Slide::UpdateRewardButtons() {
    for (Game game : kRowOrder)
        SetRewardButton(game);
}

// Draws one row from hasRewardsCodes and the row's own flags. With codes available it shows either
// the activate button or the code; without them it shows the level requirement alone. The title is
// looked up by enum value, which relies on the Games table being in enum order.
void CrossPromoCodes_Slide::SetRewardButton(Game game) {
    auto& row = Row(game);
    const std::string title = CrossPromoTemplate::Games()[static_cast<std::size_t>(game)].rowTitle;
    if (row.rewardText)
        row.rewardText->SetText(
            Replace(LabelFormatter(title, LocalizeHelper::Get("Users/Settings/promotext")), "[game]", title));
    auto show = [](auto* part, bool on) {
        if (part)
            part->GetSceneObject().SetActive(on);
    };
    if (hasRewardsCodes) {
        if (row.levelRequirement)
            row.levelRequirement->SetActive(false);
        show(row.activate, !row.hasGottenCode);
        show(row.codeText, row.hasGottenCode);
        if (row.hasGottenCode && row.codeText) {
            // The code comes from the server: it reads as sent, struck through once used.
            const std::string code = platform::RichText::Escape(row.codeFor);
            // The strike-through tags are added after the escaping, which would otherwise turn
            // them into visible text.
            row.codeText->SetText(row.hasBeenClaimed ? "<s>" + code + "</s>" : code);
        }
    } else {
        show(row.activate, false);
        show(row.codeText, false);
        if (row.levelRequirement)
            row.levelRequirement->SetActive(true);
    }
}

void CrossPromoCodes_Slide::GetRewardCode(const std::string& key) {
    const auto* info = CrossPromoTemplate::Find(key);
    if (!info)
        return;
    ShowLoadingOverlay();
    // The reply handler finds its row through this stored key, so it has to be set before the
    // request is posted.
    gameToFecthCodeFor = key;
    if (auto* activate = Row(info->game).activate)
        activate->GetSceneObject().SetActive(false);
    APICallManager::Instance().Post(
        platform::HttpFields{{"game", key}}, CODE_CALL,
        APICallManager::SuccessCallback(WeakThis<CrossPromoCodes_Slide>(),
                                        [this](const Json& r) { OnCodeSuccess(r); }),
        nullptr);
}

void CrossPromoCodes_Slide::OnCodeSuccess(const Json& reply) {
    // The overlay is hidden before any check, so that none of the early returns below leaves it on
    // screen.
    HideLoadingOverlay();
    const auto* info = CrossPromoTemplate::Find(gameToFecthCodeFor);
    if (!info)
        return;
    auto& row = Row(info->game);
    const Json* data = JsonRead::Present(reply, "data");
    const Json* promo = data && data->is_object() ? JsonRead::Present(*data, "promo") : nullptr;
    // GetRewardCode hid the button when it was pressed; on an error or a missing promo it comes
    // back so the player can try again.
    if (JsonRead::Present(reply, "error") || !promo) {
        if (row.activate)
            row.activate->GetSceneObject().SetActive(true);
        return;
    }
    const Json* code = JsonRead::Present(*promo, "code");
    row.codeFor = code ? JsonRead::TextOf(*code) : std::string();
    row.hasGottenCode = true;
    SetRewardButton(info->game);
}

} // namespace Quorvela
