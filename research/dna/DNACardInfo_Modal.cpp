/*
 * Shows one DNA record with its card, biography and canister, and lets the player sell copies or
 * take it to the build chamber. Setup stores the shared record, and the button callbacks, drawing
 * methods and sale reply work from it. A sale runs from a button through ButtonSellDNA to the
 * server; the count drops and the buttons are redrawn only in OnSellReply, once the reply is
 * accepted. The loading overlay spans that round trip, and OnSell tells the host afterwards.
 */
#include "research/dna/DNACardInfo_Modal.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/PageState.h"
#include "core/localization/LocalizeHelper.h"
#include "model/DNAInfo.h"
#include "session/DataManager.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectManager.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/sound/SoundConfig.h"
#include "ui/visuals/Canister.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Quorvela {
namespace {

using platform::Json;
using P = TemplateBlocks;

// Continues the search after the inserted value, so a value that itself contains the placeholder
// is not expanded again and the loop ends. The placeholder must not be empty, since an empty one
// matches at every position.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string ScrapText(int amount) {
    return Replace(LocalizeHelper::Get("Players/Scrap amount"), "[amount]", std::to_string(amount));
}

std::string Coins(std::int64_t amount) {
    return SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE) + std::to_string(amount);
}

} // namespace

// --- Template ---

void DNACardInfo_Modal::RegisterTemplate() {
    // The builder only lays out empty hosts for the card, canister and buttons; their content and
    // callbacks come from Setup.
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "DnaCardInfo_Modal", {900, 1400});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {900, 1400}, ShapeSprites::RoundedRect(900, 1400, 40),
                   {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<DNACardInfo_Modal>();
        modal->modalType = ModalType::DNA_CARD_INFO;
        auto* card = &P::Child(object, "DnaCard", {400, 520}, {-190, 320})->GetSceneObject();
        card->GetTransform().SetLocalScale({0.9f, 0.9f, 1});
        modal->dnaCard = card->AddComponent<PPDNACard>();
        modal->canisterSpawnPoint =
            &P::Child(object, "CanisterSpawnPoint", {300, 480}, {220, 320})->GetSceneObject();
        modal->labelHeader = P::Caption(object, "LabelHeader", {800, 60}, 34, {0, 10});
        modal->labelBio =
            P::Caption(object, "LabelBio", {780, 300}, 26, {0, -190}, platform::TextAlignment::Left);
        auto divided = [object](const char* name, platform::Vec2 at) {
            return P::Child(object, name, {400, 110}, at)
                ->GetSceneObject()
                .AddComponent<PPMainButtonDivided>();
        };
        modal->buttonSell = divided("ButtonSell", {-215, -560});
        modal->buttonSellMultiple = divided("ButtonSellMultiple", {215, -560});
        modal->buttonBuildChamber = P::Child(object, "ButtonBuildChamber", {500, 100}, {0, -430})
                                        ->GetSceneObject()
                                        .AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

// --- Set-up ---

void DNACardInfo_Modal::Setup(std::shared_ptr<DNAInfo> record) {
    // The record is kept by shared pointer, not copied, so the lower Available after a sale is
    // seen by everyone holding the same DNAInfo.
    record_ = std::move(record);
    // Leaving here keeps a null record away from the code below and from DrawSellButtons, which
    // dereference it unchecked.
    if (!record_) {
        platform::Log::Warning("DNA card modal: opened without a DNA");
        return;
    }
    DrawCard();
    if (labelHeader)
        labelHeader->SetText(LocalizeHelper::Get("Players/Player biography"));
    if (labelBio) {
        using Name = Player::Names::NameType;
        std::string bio = LocalizeHelper::Get("Players/bio/bio" + std::to_string(record_->ID));
        // Names are escaped so that markup characters in them show as text. The closing bracket
        // belongs to the placeholder, so "[player]" does not match the start of
        // "[player_lastname]".
        bio = Replace(std::move(bio), "[player]", platform::RichText::Escape(record_->GetName(Name::FULL)));
        const std::string last = platform::RichText::Escape(record_->GetName(Name::LAST));
        bio = Replace(std::move(bio), "[player_lastname]", last);
        labelBio->SetText(Replace(std::move(bio), "[lastname]", last));
    }
    if (canisterSpawnPoint)
        if (auto* object =
                PrefabResourceLoader::Instantiate(PrefabResourceType::CANISTER, canisterSpawnPoint))
            if (auto* canister = object->GetComponent<Canister>()) {
                can = canister->WeakThis<Canister>();
                // Rarity counts from one and the material index from zero: rarity 3 picks index 2.
                canister->SetMaterial(static_cast<int>(record_->Rarity) - 1, true);
            }
    // The modal owns its buttons, which own these callbacks.
    if (buttonSell &&
        buttonSell->Setup(ScrapText(1), Coins(record_->SellValue), MainButtonColorPreset::WHITE_STANDARD,
                          [this] { ButtonSellDNA(record_, 1); }))
        if (auto* placed = buttonSell->PlacedPrefab())
            placed->SetRightTextColor(ColorPresets::PURPLE);
    // The amount of 1 and the empty price are only starting captions; DrawSellButtons replaces
    // them whenever this button is shown.
    if (buttonSellMultiple &&
        buttonSellMultiple->Setup(ScrapText(1), "", [this] { AmountToSellMultiple(record_); }))
        if (auto* placed = buttonSellMultiple->PlacedPrefab())
            placed->SetRightTextColor(ColorPresets::PURPLE);
    if (buttonBuildChamber)
        buttonBuildChamber->Setup(LocalizeHelper::Get("Players/Build Chamber"),
                                  [this] { ButtonGoToBuildChamber(record_); });
    // Comes after the button set-up because it writes to the placed prefabs and overrides their
    // starting captions and colours.
    DrawSellButtons();
}

// Stores the amount before looking for the prefab, because the button's click sells the stored
// amount, not the caption's. The price shown is the total: 3 copies at 50 each read as 150.
void DNACardInfo_Modal::SetSellMultipleLabels(int amount, std::int64_t pricePerCopy) {
    amountToSellMultipleInt = amount;
    auto* placed = buttonSellMultiple ? buttonSellMultiple->PlacedPrefab() : nullptr;
    if (!placed)
        return;
    placed->UpdateLabelLeft(ScrapText(amount));
    placed->UpdateLabelRight(Coins(pricePerCopy * amount));
}

// Also runs after a sale to show the new count. Interaction is switched off after each Setup, as
// the card is only for display here.
void DNACardInfo_Modal::DrawCard() {
    if (!dnaCard)
        return;
    dnaCard->Setup(record_);
    if (auto* card = dnaCard->PlacedPrefab())
        card->SetInteractable(false);
}

// Single sale while a copy is left; the multiple sale for two copies or more, of at most ten.
void DNACardInfo_Modal::DrawSellButtons() {
    // Needs a non-null record_, which both callers check first. With 0 copies the single sale and
    // build buttons are disabled and the multiple sale is hidden; with 1 only the multiple sale is
    // hidden.
    const int available = record_->Available;
    if (auto* build = buttonBuildChamber ? buttonBuildChamber->PlacedPrefab() : nullptr)
        build->SetIsInteractable(available > 0);
    // Interactability restyles the captions: the prices take their purple afterwards.
    if (auto* single = buttonSell ? buttonSell->PlacedPrefab() : nullptr) {
        single->SetIsInteractable(available > 0);
        single->SetRightTextColor(ColorPresets::PURPLE);
    }
    if (!buttonSellMultiple)
        return;
    const bool several = available > 1;
    buttonSellMultiple->GetSceneObject().SetActive(several);
    if (several) {
        // With 14 copies the button offers 10; once those are sold, the redraw offers the
        // remaining 4.
        SetSellMultipleLabels(std::min(available, MAX_SELL_AMOUNT), record_->SellValue);
        if (auto* placed = buttonSellMultiple->PlacedPrefab()) {
            placed->SetIsInteractable(true);
            placed->SetRightTextColor(ColorPresets::PURPLE);
        }
    }
}

// --- Sale ---

void DNACardInfo_Modal::AmountToSellMultiple(const std::shared_ptr<DNAInfo>& record) {
    // Reads the amount at the click, so the callback made in Setup follows later changes to the
    // label.
    ButtonSellDNA(record, amountToSellMultipleInt);
}

// Sends the sale without touching the count, which waits for the reply. Each callback captures a
// raw this and is therefore passed with a weak handle to the modal.
void DNACardInfo_Modal::ButtonSellDNA(const std::shared_ptr<DNAInfo>& record, int amount) {
    if (!record)
        return;
    // Keeps the request between one copy and the maximum: 0 becomes 1, and 12 becomes 10.
    amount = std::clamp(amount, 1, MAX_SELL_AMOUNT);
    PageManager::ShowLoadingOverlay();
    platform::HttpFields form{{"franchise_id", std::to_string(record->ID)},
                              {"amount", std::to_string(amount)}};
    // No failure callback: the request layer reports a failed call and takes the overlay down. After a
    // lost reply the host is told as after a sale, so it loads what the server holds.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<DNACardInfo_Modal>(),
                         [this] {
                             // Without a reply the outcome is unknown, so Available and the
                             // buttons are left as they are.
                             if (OnSell)
                                 OnSell();
                         }})
        .Post(std::move(form), SELL_CALL,
              {WeakThis<DNACardInfo_Modal>(),
               [this, amount](const Json& reply) { OnSellReply(reply, amount); }},
              nullptr);
}

// The amount is the one captured when the request was sent, so the count falls by what was asked
// for, whatever the label holds by now. A reply with an error or without data changes nothing and
// only takes the overlay down.
void DNACardInfo_Modal::OnSellReply(const Json& reply, int amount) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    if (data && !JsonRead::Present(reply, "error") && record_) {
        // Stays 0 when the value is missing or unreadable. The sale still counts then; only the
        // credits effect and its sound are left out.
        std::int64_t value = 0;
        if (const Json* paid = data->is_object() ? JsonRead::Present(*data, "value") : nullptr)
            try {
                value = JsonRead::As<std::int64_t>(*paid, "value");
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("DNA card modal: ") + failure.what());
            }
        // Must precede both redraws, which read the new count: selling 2 of 3 leaves 1, so the
        // multiple sale button disappears.
        record_->Available -= amount;
        DrawSellButtons();
        DrawCard();
        if (value != 0) {
            if (auto* effects = EffectManager::Instance()) {
                platform::Vec2 from{0, 0};
                if (buttonSell) {
                    // The credits start from the single sale button for either kind of sale, since
                    // the other button may just have been hidden.
                    const auto at = buttonSell->GetSceneObject().GetTransform().Position();
                    from = {at.x, at.y};
                }
                effects->ShowCreditsGain(value, CREDITS_COUNTER_DELAY, from);
            }
            WidgetSound::Play(&SoundConfig::dnaCardScrapPlayer);
        }
        // The host is told last, when the record and the modal already show the new count.
        if (OnSell)
            OnSell();
    }
    // Stands outside the condition so that a refused sale also releases the screen.
    PageManager::HideLoadingOverlay();
}

// --- Others ---

void DNACardInfo_Modal::HideCanister() {
    // The handle is weak, so nothing happens if Setup placed no canister or it has since been
    // destroyed. The canister is deactivated, not destroyed.
    if (auto* canister = can.Get())
        canister->GetSceneObject().SetActive(false);
}

void DNACardInfo_Modal::ButtonGoToBuildChamber(const std::shared_ptr<DNAInfo>& record) {
    // Passes the record itself under this key, not its ID number.
    auto options = PageOptions::GetInstance("dna_start_id", record);
    PageManager::Navigate(PageState::RESEARCH_BUILD_CHAMBER, std::move(options), true, 0);
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

// Adds the card's own sound to the one the base class plays.
void DNACardInfo_Modal::OpenModalSound() {
    Modal::OpenModalSound();
    WidgetSound::Play(&SoundConfig::dnaCardOpen);
}

} // namespace Quorvela
