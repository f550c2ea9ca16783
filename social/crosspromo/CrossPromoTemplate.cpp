/*
 * Fills in one promo card and handles its claim and play buttons. Setup writes the texts for a
 * game and connects the buttons, and can run again on the same card when the slide reloads it. A
 * claim sends the typed code with gameToClaim; an accepted one opens the reward modal and reloads
 * the page, while a lost reply makes the parent slide refresh this card. The Games table is shared
 * with the slide and the page, which use it for row titles, server keys and positions.
 */
#include "social/crosspromo/CrossPromoTemplate.h"

#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "social/crosspromo/CrossPromoCodes_Slide.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Json;

std::string Replace(std::string text, std::string_view from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains the token cannot
    // make the loop run forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

const std::array<CrossPromoTemplate::GameInfo, CrossPromoTemplate::GAMES>& CrossPromoTemplate::Games() {
    // The entries must stay in enum order, because Setup, PlayGameRedirect and the slide index
    // this table by enum value. The key is what the server and the link settings know a game by.
    static const std::array<GameInfo, GAMES> games{{
        {Game::QUORVELA, "quorvela", "Quorvela", "Quorvela", "Quorvela"},
        {Game::PELLAR, "pellar", "Pellar", "Pellar", "Pellar - Football Manager"},
        {Game::NESTRUM, "nestrum", "Nestrum", "<uppercase>NESTRUM</uppercase>", "Nestrum League"},
        {Game::TRVL, "trvl", "Tarvoline", "<uppercase>TRVL</uppercase>", "Tarvoline"},
        {Game::VM, "vm", "Vornic Manager", "<uppercase>VM</uppercase>", "Vornic Manager"},
    }};
    return games;
}

// The match is exact, including case, and an unknown key gives null. The pointer leads into the
// static table, so callers may keep it.
const CrossPromoTemplate::GameInfo* CrossPromoTemplate::Find(std::string_view key) {
    for (const auto& game : Games())
        if (key == game.key)
            return &game;
    return nullptr;
}

void CrossPromoTemplate::Setup(Game type, CrossPromoCodes_Slide* parent, bool, bool claimed, int amount) {
    parentSlide = parent;
    // The card owns its buttons and field, which own the callbacks.
    if (claimButton)
        claimButton->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"), MainButtonColorPreset::WHITE_STANDARD,
                           [this] { ClaimPromoCode(); });
    if (codeField) {
        // A claimed card needs no code, so its field is hidden and not listened to. On a repeated
        // Setup the new subscription takes the place of the one held in codeChanged_.
        codeField->GetSceneObject().SetActive(!claimed);
        if (!claimed)
            codeChanged_ =
                codeField->OnValueChanged.Subscribe([this](const std::string& text) { OnCodeChanged(text); });
    }
    const GameInfo& info = Games()[static_cast<std::size_t>(type)];
    if (header)
        header->SetText(info.header);
    textReplace = info.shortTitle;
    gameToClaim = info.key;
    if (background)
        background->SetSprite(backgroundSprite[static_cast<std::size_t>(type)]);
    if (objective)
        objective->SetText(Replace(LocalizeHelper::Get("Game/Crosspromo/Reach league level 3 in"),
                                   "[gametitle]", textReplace));
    if (placeholder)
        placeholder->SetText(Replace(LocalizeHelper::Get("Game/Crosspromo/Type in promo code from"),
                                     "[gametitle]", textReplace));
    if (invalidCode)
        invalidCode->SetText("");
    // The button's inner prefab is fetched after claimButton->Setup, so the labels written below
    // replace the plain "Claim" text given there.
    auto* claim = claimButton ? claimButton->PlacedPrefab() : nullptr;
    if (claimed) {
        if (claim)
            claim->UpdateLabel(LocalizeHelper::Get("Misc/Claimed"));
    } else if (amount != 0) {
        // With an amount of 50, "[amount]" in the label becomes "50" and the reward reads "+50"
        // followed by the coin symbol. An amount of 0 skips both.
        if (claim)
            claim->UpdateLabel(
                Replace(LocalizeHelper::Get("Misc/Buttons/Claim"), "[amount]", std::to_string(amount)));
        if (reward)
            reward->SetText("+" + std::to_string(amount) +
                            SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE));
    }
    if (playButton)
        playButton->Setup(
            Replace(LocalizeHelper::Get("Game/Crosspromo/Play gametitle"), "[gametitle]", textReplace),
            [this, type] { PlayGameRedirect(type); });
}

// The claim button can be pressed only while the field holds some text; spaces count as text.
void CrossPromoTemplate::OnCodeChanged(const std::string& text) {
    if (auto* claim = claimButton ? claimButton->PlacedPrefab() : nullptr)
        claim->SetIsInteractable(!text.empty());
}

void CrossPromoTemplate::OnDisable() {
    codeChanged_ = {};
}

// When the reply is lost, the card cannot tell whether the claim went through, so it asks the
// slide to read its state from the server again.
void CrossPromoTemplate::ClaimPromoCode() {
    const std::string code = codeField ? codeField->GetText() : std::string();
    APICallManager::Instance()
        .AfterLostReply({WeakThis<CrossPromoTemplate>(),
                         [this] {
                             if (parentSlide)
                                 parentSlide->ReloadCard(*this);
                         }})
        .Post(platform::HttpFields{{"game", gameToClaim}, {"code", code}}, CLAIM_CALL,
              APICallManager::SuccessCallback(WeakThis<CrossPromoTemplate>(),
                                              [this](const Json& reply) { OnPromoClaimSuccess(reply); }),
              nullptr);
}

void CrossPromoTemplate::OnPromoClaimSuccess(const Json& reply) {
    const Json* error = JsonRead::Present(reply, "error");
    const Json* data = JsonRead::Present(reply, "data");
    if (error || !data || !data->is_object()) {
        // Only "invalid_code" has a message on the card; after any other error the card's text
        // stays as it was.
        if (error && error->is_string() && error->get<std::string>() == "invalid_code" && invalidCode) {
            invalidCode->SetText(
                Replace(LocalizeHelper::Get("Game/Crosspromo/Invalid code. Please doublecheck"),
                        "[gametitle]", textReplace));
            invalidCode->SetColor({1, 0, 0, 1});
        }
        return;
    }
    // A reply without an error still has to carry a true "success" before rewards are shown.
    const Json* success = JsonRead::Present(*data, "success");
    if (!success || !JsonRead::Flag(*success))
        return;
    if (invalidCode) {
        invalidCode->SetText("");
        invalidCode->SetColor({1, 1, 1, 1});
    }
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    const Json* rewardsToken = JsonRead::Present(*data, "rewards");
    // The rewards are copied out of the reply and then into the OnShow callback, which may run
    // after the reply is gone. Missing rewards become an empty list.
    const Json rewards = rewardsToken ? *rewardsToken : Json::array();
    // The claim has been accepted by this point, so the page is reloaded even when the rewards
    // cannot be shown.
    if (!modals->SetModal(ModalType::REWARD_CHESTS)) {
        platform::Log::Error("the promo code's rewards cannot be shown: no reward modal");
        if (auto* pages = PageManager::Instance())
            pages->ReloadPage();
        return;
    }
    // The reward modal takes this one's place once shown, which runs the hide: the page reloads behind
    // the rewards and asks for the cards' new state.
    modals->OnShow = [rewards] { ModalHelper::PopRewardsModal(rewards); };
    modals->OnHide = [] {
        if (auto* pages = PageManager::Instance())
            pages->ReloadPage();
    };
    modals->Show();
}

void CrossPromoTemplate::PlayGameRedirect(Game type) {
    // The range is checked before the value is used as an index. A value of 3, for example,
    // selects the key "trvl", whose link setting is then opened if it is filled in and passes the
    // check.
    const int index = static_cast<int>(type);
    if (index < 0 || index >= GAMES)
        return;
    const std::string url = Config::CROSS_PROMO_URL(Games()[static_cast<std::size_t>(index)].key);
    if (url.empty() || !platform::UrlOpener::IsSafeToOpen(url)) {
        platform::Log::Warning(std::string("no page to open for ") +
                               Games()[static_cast<std::size_t>(index)].key);
        return;
    }
    platform::UrlOpener::Installed().OpenUrl(url);
}

} // namespace Quorvela
