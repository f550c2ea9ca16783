/*
 * Fills the back of the 3D player card: the DNA strands, the player's id, and an upgrade or
 * overclock button, a buy button or neither. Setup3D is the entry point: it stores the controller
 * and player and derives currentDnaMode, which then decides the button and the overclock display.
 * ModeFor gives LOCKED whenever the buy button is due, so the two buttons are not both activated.
 * OnEnable later builds the discount display if SetupBuyButton left its flag set.
 */
#include "squad/card/PlayerCard3DBack.h"

#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "core/RarityConfig.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/DNAInfo.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "squad/card/PlayerCard3DController.h"
#include "squad/card/PlayerCardBuyButton.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/PlayerCardAdditionalData.h"
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// Without a page manager the result is EMPTY, which passes the page test in
// ShowOverclockUpgradeButton.
PageState CurrentPage() {
    auto* pages = PageManager::Instance();
    return pages ? pages->CurrentPageInfo().PageState : PageState::EMPTY;
}

} // namespace

// The order of the tests matters: a card for sale is LOCKED whatever its DNA count. For an own
// player, 7 infos give UPGRADE, 8 to 11 OVERCLOCK and 12 COMPLETED. A player who is neither own
// nor for sale also ends as COMPLETED, even with no infos, and so gets no upgrade button.
PlayerCard3DBack::DnaMode PlayerCard3DBack::ModeFor(bool buyShown, std::size_t dnaCount, bool ownPlayer) {
    if (buyShown)
        return DnaMode::LOCKED;
    if (ownPlayer && dnaCount < 8)
        return DnaMode::UPGRADE;
    if (ownPlayer && dnaCount < 12)
        return DnaMode::OVERCLOCK;
    return DnaMode::COMPLETED;
}

bool PlayerCard3DBack::ShowBuyButton() const {
    const auto& extra = controller ? controller->CurrentAdditionalData() : nullptr;
    return extra && (extra->IsScoutedPlayer || extra->IsTransferMarketPlayer);
}

bool PlayerCard3DBack::ShowOverclockUpgradeButton() const {
    return (currentDnaMode == DnaMode::UPGRADE || currentDnaMode == DnaMode::OVERCLOCK) &&
           TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED) &&
           CurrentPage() != PageState::MATCHES_NEXTMATCH_MATCH_CENTER;
}

void PlayerCard3DBack::Setup3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                               platform::RenderTexturePtr renderTexture,
                               PlayerCardViewer* playerCardController3D) {
    // Null when the viewer is missing or of another type; then no buy button shows, the strands
    // all read as empty and the mode is COMPLETED.
    controller = dynamic_cast<PlayerCard3DController*>(playerCardController3D);
    // Stored before the null check, so that after a call without data OnEnable and
    // OnUpgradeClicked find no player instead of the previous one.
    playerData = data;
    PlayerCardBase::Setup3D(data, playerCardConfig, std::move(renderTexture), playerCardController3D);
    if (!data)
        return;
    if (dnaTitle)
        dnaTitle->SetText(Extensions::AllCapsWordCorrector(LocalizeHelper::Get("Players/DNA Composition")));
    const auto& extra = controller ? controller->CurrentAdditionalData() : nullptr;
    if (playerID) {
        playerID->SetText("ID: " + std::to_string(data->id));
        playerID->GetSceneObject().SetActive(!(extra && extra->IsScoutedPlayer));
    }
    // One branch is a member and the other a temporary, so the expression yields a copy of the
    // list, which the reference keeps alive to the end of the method.
    const auto& infos = controller ? controller->playerDNAInfos : std::vector<std::shared_ptr<DNAInfo>>{};
    // Must be set before ShowOverclockUpgradeButton is called below, as that method reads the mode
    // and would otherwise judge by the previous card's.
    currentDnaMode = ModeFor(ShowBuyButton(), infos.size(), controller && controller->CardOwnedByPlayer());

    const RarityConfig& rarities = rarityConfig ? *rarityConfig : RarityConfig::Instance();
    for (std::size_t i = 0; i < dnaStrands.size(); ++i) {
        auto* label = dnaStrands[i];
        auto* icon = i < dnaStrandsRarity.size() ? dnaStrandsRarity[i] : nullptr;
        // An index past the end and a null entry are treated alike: with 9 infos, strands from
        // index 9 on show the empty text and hide their icon.
        const auto info = i < infos.size() ? infos[i] : nullptr;
        if (info) {
            if (label) {
                label->SetText(platform::RichText::Escape(info->GetName(Player::Names::NameType::SHORT)));
                label->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
            }
            if (icon) {
                icon->SetSprite(rarities.GetIcon(info->Rarity));
                icon->SetEnabled(true);
            }
        } else {
            if (icon)
                icon->SetEnabled(false);
            if (label) {
                label->SetText(LocalizeHelper::Get("Players/Empty"));
                label->SetColor(UIColorPresets::GetColorF(ColorPresets::LIGHTER_GREY));
            }
        }
    }

    const bool upgrade = ShowOverclockUpgradeButton();
    const bool buy = ShowBuyButton();
    if (buttonForUpgradeAndOverClock)
        buttonForUpgradeAndOverClock->GetSceneObject().SetActive(upgrade);
    if (buttonBuy)
        buttonBuy->GetSceneObject().SetActive(buy);
    // Both setup methods begin by hiding the upgrade bar, so it needs hiding here only when
    // neither runs; otherwise it could stay visible from an earlier card.
    if (upgrade)
        SetupOverclockUpgradeButton();
    else if (buy)
        SetupBuyButton();
    else if (upgradeBar)
        upgradeBar->SetActive(false);

    const bool overclocked = currentDnaMode == DnaMode::OVERCLOCK || currentDnaMode == DnaMode::COMPLETED;
    if (overClockStrandObj) {
        overClockStrandObj->SetActive(overclocked);
        overClockStrandObj->GetTransform().SetLocalPosition(
            {OVERCLOCK_STRAND_X,
             currentDnaMode == DnaMode::COMPLETED ? OVERCLOCK_STRAND_Y_COMPLETED : OVERCLOCK_STRAND_Y, 0});
    }
    if (labelOverclockHeader) {
        labelOverclockHeader->GetSceneObject().SetActive(currentDnaMode == DnaMode::COMPLETED);
        labelOverclockHeader->SetText(LocalizeHelper::Get("Players/Overclock"));
    }
}

void PlayerCard3DBack::SetupOverclockUpgradeButton() {
    if (upgradeBar)
        upgradeBar->SetActive(false);
    if (!buttonForUpgradeAndOverClock || !playerData)
        return;
    const bool upgradeMode = currentDnaMode == DnaMode::UPGRADE;
    auto colour = MainButtonColorPreset::WHITE_STANDARD;
    if (upgradeMode) {
        colour = playerData->can_upgrade ? MainButtonColorPreset::ORANGE_IMPORTANT
                                         : MainButtonColorPreset::WHITE_STANDARD;
        auto club = DataManager::Instance().Club();
        // Without a club, this rests on the new-user test alone.
        const bool early =
            (club && club->league_division <= 2) ||
            DateAndTimeHelper::IsNewUser(DateAndTimeHelper::NewUserTimeSpan::NEWER_THAN_DAYS_50);
        // The bar was hidden above and comes back only if all of these hold; the orange button
        // needs can_upgrade alone.
        if (!playerData->ScoutingData && playerData->can_upgrade && early && upgradeBar) {
            upgradeBar->SetActive(true);
            if (upgradeBarLabel)
                upgradeBarLabel->SetText(LocalizeHelper::Get("Players/Upgrade available"));
        }
    }
    buttonForUpgradeAndOverClock->Setup(
        LocalizeHelper::Get(upgradeMode ? "Misc/Upgrade" : "Players/Overclock"), colour, true,
        [this] { OnUpgradeClicked(); });
}

void PlayerCard3DBack::OnUpgradeClicked() {
    if (!playerData)
        return;
    // A missing status counts as charge 0, so such a player gets the staff message and the card
    // stays open.
    const int charge = playerData->status ? playerData->status->charge : 0;
    if (playerData->is_charging || charge == 0) {
        if (auto* feedback = FeedbackModal::Instance())
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                                LocalizeHelper::Get("Staff/Staff_modals/upgradeblock"),
                                StaffType::ROBOT_CONSTRUCTOR, true);
        return;
    }
    // Copied before the card is closed, so that the page options do not depend on what closing
    // does to playerData.
    const std::int64_t id = playerData->id;
    GameCardManager::Hide();
    if (controller)
        controller->ClosePlayerCard();
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::RESEARCH_BUILD_CHAMBER, PageOptions::GetInstance("player_id", id));
}

void PlayerCard3DBack::SetupBuyButton() {
    if (upgradeBar)
        upgradeBar->SetActive(false);
    // The helper object is a temporary, so its answer is kept in this class for OnEnable to read.
    showDiscountedObjectsOnBuyButton = BuyParts().Setup(
        controller, playerData, GetSceneObject().ActiveInHierarchy(), WeakThis<PlayerCard3DBack>());
}

// Setup3D skips SetupBuyButton for a card that is not for sale, so the flag can be left over from
// an earlier one. Testing ShowBuyButton again keeps the discount display off such a card.
void PlayerCard3DBack::OnEnable() {
    if (showDiscountedObjectsOnBuyButton && ShowBuyButton() && playerData)
        BuyParts().BuildDiscountDisplay(*playerData, WeakThis<PlayerCard3DBack>());
}

// Bundles the current widget pointers anew on each call, in the order PlayerCardBuyButton expects
// them; nothing is cached between calls.
PlayerCardBuyButton PlayerCard3DBack::BuyParts() const {
    return {buttonBuy, labelPreviousPrice, strikeOut, stickerObj, labelStickerDiscount};
}

} // namespace Quorvela
