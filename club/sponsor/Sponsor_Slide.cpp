/*
 * Shows the sponsor contract and takes it from offer to signature. OnEnable prepares the buttons,
 * the stored mini game score and any result box handed over by the previous page, then OnShow asks
 * the server for the current state. The reply leads either to the signed look with a running
 * countdown or to a set of deals that slide in with the paper. If a fresh score is waiting,
 * BoostAnimation counts the amounts up before deals and signing unlock;
 * negotiationNumberHasNotBeenAnimatedYet holds taps back until then. SignContract sends the chosen
 * deal, and SignedAnimation plays the signing and starts the countdown that Update advances.
 */
#include "club/sponsor/Sponsor_Slide.h"

#include "club/sponsor/HandshakeRules.h"
#include "club/sponsor/MiniGameTextBoxSystem.h"
#include "club/sponsor/SponsorCountdown.h"

#include "client/services/LocalNotificationHelper.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/controls/FormButtonRadio_Poolable.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectCreditsParticle.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/effects/EffectType.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/icons/IconTable.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <stdexcept>

namespace Quorvela {
namespace {

using platform::Json;
using platform::Settings;
using platform::Tweens;

std::string Term(const char* term) {
    return LocalizeHelper::Get(term);
}

// Accepts null, so callers can pass scene fields or placed buttons that may not be there without
// checking first.
void SetShown(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The position in this array is the deal index used throughout: the same order as the button
// arrays, the lists filled from the server's deals, and the sponsor_type sent when signing.
const char* const kDayTexts[] = {"3 ", "7 ", "14 "};
// Placeholder bonuses put on the buttons in OnEnable. They stay on a button unless the reply
// brings a bonus for that deal.
const char* const kFixedBonus[] = {"<pos=65%>+50%", "<pos=65%>+20%", "<pos=65%>+0%"};

// Index must be 0 to 2, as it is not checked here. Index 1 with "<pos=65%>+20%" gives "7 ", the
// translated word for days, then the bonus moved to the right by the position tag.
std::string DealLabel(int index, const std::string& bonus) {
    return kDayTexts[index] + Term("Misc/Time/days") + bonus;
}

// A member the reply must have (absent or null: refused with its name).
const Json& Need(const Json& object, const char* key) {
    const Json* value = JsonRead::Present(object, key);
    if (!value)
        throw std::runtime_error(std::string("no \"") + key + "\"");
    // The reference points into the object passed in, so that object has to outlive its use.
    return *value;
}

} // namespace

// True only between hiring the staff member and signing the first deal. SignContract marks the
// second step complete, so from that moment this returns false, even before the server has
// answered.
bool Sponsor_Slide::InSponsorTutorial() {
    return TutorialManager::IsComplete(TutorialState::INVESTOR_STAFF_HIRED) &&
           TutorialManager::IsNotComplete(TutorialState::INVESTOR_SPONSOR_SIGN_DEAL);
}

std::string Sponsor_Slide::GetSlideName() {
    return Term("Clubs/Finances/Sponsors");
}

std::string Sponsor_Slide::CashText(std::int64_t credits) {
    // The shared formatter works in single precision, which would show large contracts wrong; below the
    // point where it switches to millions the amount is written exactly.
    if (std::llabs(credits) >= 99000000)
        return UtilityFunctions::CashToString(static_cast<double>(credits), false, true);
    // Reached by amounts up to 98,999,999 on either side of zero; the digit grouping follows the
    // player's current culture.
    return platform::Localization::Instance().CurrentCulture().FormatNumber(credits, "n0");
}

// Runs before OnShow's reply can arrive, so everything here must hold without knowing yet whether
// a contract is signed. It puts the labels, flags and buttons back to a neutral state because the
// same slide can be enabled again.
void Sponsor_Slide::OnEnable() {
    Slide::OnEnable();
    menuOpen_ = TopBar::OnMainMenuOpen().Subscribe([this] { DisableTutorialArrow(); });
    // Cleared together with the label text further down, which gets its "[days]" pattern back.
    // Update fills that pattern once and then sets this flag, so resetting one without the other
    // would leave a stale or unfilled label.
    daysFilled_ = false;
    timerHasBeenSet = false;
    if (homeButton) {
        auto* placed = homeButton->Setup("", [this] {
            DisableTutorialArrow();
            if (auto* pages = PageManager::Instance())
                pages->ShowPage(PageState::MANAGER_HUB, false, 0);
        });
        // The button says where it leads by the home sign, as the menu's home entry does.
        if (placed && !placed->Find("homeIcon")) {
            auto* icon = TemplateBlocks::Picture(placed, "homeIcon", {72, 72}, nullptr);
            // The icon lies on top of the button, so it must not catch the taps meant for it.
            icon->SetRaycastTarget(false);
            // Dark on the button's white, as the club page's search sign.
            IconTable::Show(icon, "home", UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
        }
    }
    if (buttonSignContract)
        buttonSignContract->Setup(Term("Clubs/Finances/Sign contract"), [this] {
            // While the boost is still waiting to be shown the amounts on the paper are the base
            // ones, so a tap does nothing until BoostAnimation clears the flag.
            if (!negotiationNumberHasNotBeenAnimatedYet)
                SignContract();
        });
    // Has to follow Setup, since it acts only on a placed button. Signing stays off until
    // EntryAnimation or BoostAnimation turns it on.
    SetSignInteractable(false);
    toggleController = std::make_shared<PPFormButtonRadioController>();
    PPFormButtonRadio* buttons[] = {button3days, button7days, button14days};
    for (int i = 0; i < 3; ++i)
        if (buttons[i])
            buttons[i]->Setup(DealLabel(i, kFixedBonus[i]), toggleController, [this, i] {
                // A change of deal in the middle of the count would swap the base amounts that
                // BoostAnimation multiplies at every step, so taps are ignored until it is done.
                if (!negotiationNumberHasNotBeenAnimatedYet)
                    ChangeValueOfContract(i, false);
            });
    toggleController->SetSelectedIndex(0, false);

    // The score is stored as a percentage where 100 means no boost. A stored 130 gives 30; a
    // missing score reads as 0, gives -100 and is raised to 0.
    negotiationGameBoostAmount = std::max(0, Settings::GetInt(KEY_SCORE, 0) - 100);
    negotiationNumberHasNotBeenAnimatedYet = false;
    // The count-up plays for a game that has been played and not yet shown. KEY_ANIMATED is
    // written at once, so opening the page again shows the final percentage directly.
    if (Settings::GetInt(KEY_ANIMATED, 0) == 0 && Settings::GetInt(KEY_PLAYED, 0) == 1) {
        negotiationNumberHasNotBeenAnimatedYet = true;
        Settings::SetInt(KEY_ANIMATED, 1);
        if (negotiationPerformanceLabel)
            negotiationPerformanceLabel->SetText("100%");
    } else if (negotiationPerformanceLabel) {
        negotiationPerformanceLabel->SetText(std::to_string(negotiationGameBoostAmount + 100) + "%");
    }

    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    // The box comes as a weak handle in the page options: it belongs to the scene and may already
    // be gone. Without options an empty handle takes the same path as a missing box.
    const auto box = options ? options->GetObject<platform::Weak<platform::SceneObject>>(FINAL_DEAL_OPTION)
                             : platform::Weak<platform::SceneObject>();
    if (auto* held = box.Get()) {
        handedOverBox_ = box;
        negotiationHolder = held;
        auto* textBox = held->GetComponent<MiniGameTextBoxSystem>();
        // The text must be looked up before the component is destroyed below. If the box no longer
        // has that component, the first text found among its children is used.
        negotiationFinalDealAmount =
            textBox ? textBox->textBoxText : held->GetComponentInChildren<platform::Text>();
        // From here on the box neither animates nor removes itself.
        if (textBox) {
            textBox->dontDestory = true;
            held->DestroyComponent(textBox);
        }
        // The deals take taps while the contract moves in; the one chosen counts once it rests.
        SetSignInteractable(false);
    } else {
        // With no box there is nothing to animate from, so the waiting boost is dropped and the
        // full percentage appears straight away. Leaving the flag set would keep the deal and sign
        // buttons ignoring taps until BoostAnimation had run.
        negotiationHolder = nullptr;
        negotiationFinalDealAmount = nullptr;
        negotiationNumberHasNotBeenAnimatedYet = false;
        if (negotiationPerformanceLabel)
            negotiationPerformanceLabel->SetText(std::to_string(negotiationGameBoostAmount + 100) + "%");
    }
    if (InSponsorTutorial()) {
        TopBar::BlockMainMenuOpen = true;
        LockTutorialDeals();
    }
    // The paper stays invisible until the reply decides between ShowSignedLook, which shows it at
    // once, and EntryAnimation, which fades it in.
    if (paperContractGroup)
        paperContractGroup->SetAlpha(0);
    if (clubNameLabel)
        clubNameLabel->SetText("<#423f36> " + DataManager::Instance().CLUBNAME());
    if (sponSorAgreementLabel)
        sponSorAgreementLabel->SetText("<#908a78>" + Term("Clubs/Finances/Sponsor agreement"));
    if (signatureText)
        signatureText->SetText("<#908a78>" + Term("Misc/Signature") + ":");
    if (timeLeftText)
        timeLeftText->SetText(Term("Clubs/Finances/Expires in X days"));
}

void Sponsor_Slide::OnDisable() {
    menuOpen_.Reset();
    // The box was taken over from another page and may since have been moved under the paper, so
    // it is destroyed here by its own handle. The raw pointers to it and its text are cleared
    // right after, because they would dangle.
    if (auto* box = handedOverBox_.Get())
        box->Destroy();
    handedOverBox_.Reset();
    negotiationHolder = nullptr;
    negotiationFinalDealAmount = nullptr;
    // The tutorial blocks the main menu from several places in this class; clearing the block here
    // keeps it from outlasting the page.
    TopBar::BlockMainMenuOpen = false;
    // A signing cut short by leaving the page must not keep the credits display frozen.
    ReleaseCreditHold();
}

// Also called after a signing whose reply was lost. If the server did accept that signing, the new
// reply carries sponsor_expiry and the page shows the contract as signed.
void Sponsor_Slide::OnShow() {
    ShowLoadingOverlay();
    APICallManager::Instance().Post(
        platform::HttpFields{{"club_id", std::to_string(DataManager::Instance().CLUBID())}},
        GET_SPONSORS_CALL, {WeakThis<Sponsor_Slide>(), [this](const Json& reply) { OnSponsorsReply(reply); }},
        nullptr);
}

// Tells the two states apart by sponsor_expiry: present means a running contract, absent means
// deals on offer. Each way out hides the loading overlay that OnShow put up.
void Sponsor_Slide::OnSponsorsReply(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    const Json* sponsors = data && data->is_object() ? JsonRead::Present(*data, "sponsors") : nullptr;
    if (JsonRead::Present(reply, "error") || !sponsors || !sponsors->is_object()) {
        // Only a malformed reply is logged here; one that carries an error takes the same exit
        // without this warning.
        if (!JsonRead::Present(reply, "error"))
            platform::Log::Warning("sponsors: a reply without \"sponsors\"");
        HideLoadingOverlay();
        return;
    }
    try {
        // Read on its own before anything on the page changes, because signing sends this id back.
        // A reply without a usable id ends here and no deals are shown.
        sponsorId = JsonRead::As<int>(Need(*sponsors, "sponsor_id"), "sponsor_id");
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("sponsors: ") + failure.what());
        HideLoadingOverlay();
        return;
    }
    // A sponsor without a logo of its own shows none rather than another sponsor's.
    if (sponsorLogo) {
        // The id is used directly as an index into sponsorImages. With 5 images, ids 0 to 4 show a
        // logo, while 5 or -1 hide it.
        const bool known = sponsorId >= 0 && sponsorId < static_cast<int>(sponsorImages.size());
        sponsorLogo->GetSceneObject().SetActive(known);
        if (known)
            sponsorLogo->SetSprite(sponsorImages[static_cast<std::size_t>(sponsorId)]);
    }
    DebugLog::Log("sponsorID: " + std::to_string(sponsorId));
    try {
        if (const Json* expiry = JsonRead::Present(*sponsors, "sponsor_expiry")) {
            // The three numbers are read before ShowSignedLook, so a reply with a bad or missing
            // value throws while the page is still untouched.
            const auto left = JsonRead::As<std::int64_t>(*expiry, "sponsor_expiry");
            const Json& income = Need(*sponsors, "sponsor_income");
            const auto total = JsonRead::As<std::int64_t>(Need(income, "total_credits"), "total_credits");
            const auto daily = JsonRead::As<std::int64_t>(Need(income, "credits_per_day"), "credits_per_day");
            ShowSignedLook();
            timerLeftBeforeExpire = static_cast<double>(left);
            timerHasBeenSet = true;
            if (contractAmountMoneyLabel)
                contractAmountMoneyLabel->SetText("<sprite=1><#423f36> " + CashText(total));
            if (contractDailyAmountMoneyLabel)
                contractDailyAmountMoneyLabel->SetText("<#423f36> " + CashText(daily) + " <sprite=1> / " +
                                                       Term("Misc/Time/day"));
        } else {
            // The lists are emptied first because this can run again on the same slide after a
            // lost reply; otherwise the old deals would stay in front of the new ones.
            sponsorListDays.clear();
            sponsorListAmount.clear();
            sponsorListDailyAmount.clear();
            sponsorListBonusProcent.clear();
            for (const Json& deal : JsonRead::Array(Need(*sponsors, "deal_info"), "deal_info")) {
                // Each deal is read whole before it joins the lists, so a deal that fails half-way
                // leaves the lists as long as each other (the deals before it stay on offer).
                const int days = JsonRead::As<int>(Need(deal, "days"), "days");
                const auto total = JsonRead::As<std::int64_t>(Need(deal, "total_credits"), "total_credits");
                const auto daily =
                    JsonRead::As<std::int64_t>(Need(deal, "credits_per_day"), "credits_per_day");
                // Kept optional because a missing bonus differs from a bonus of 0. With bonuses
                // 50, none and 20, the list ends as just 50: at the third deal it has 1 entry
                // against 3 days, so 20 is not added and cannot land on the second button.
                std::optional<int> bonus;
                if (const Json* given = JsonRead::Present(deal, "bonus_percent"))
                    bonus = JsonRead::As<int>(*given, "bonus_percent");
                sponsorListDays.push_back(days);
                sponsorListAmount.push_back(total);
                sponsorListDailyAmount.push_back(daily);
                // A bonus labels the button of its own deal only: after a deal without one, none follow.
                if (bonus && sponsorListBonusProcent.size() + 1 == sponsorListDays.size())
                    sponsorListBonusProcent.push_back(*bonus);
            }
            EntryAnimation();
            PPFormButtonRadio* buttons[] = {button3days, button7days, button14days};
            // Stops at the shortest of three buttons and the bonuses received; the remaining
            // buttons keep the fixed label from OnEnable.
            for (std::size_t i = 0; i < 3 && i < sponsorListBonusProcent.size(); ++i)
                if (buttons[i] && buttons[i]->PlacedPrefab())
                    buttons[i]->PlacedPrefab()->UpdateLabel(
                        DealLabel(static_cast<int>(i),
                                  "<pos=65%>+" + std::to_string(sponsorListBonusProcent[i]) + "%"));
        }
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("sponsors: ") + failure.what());
    }
    HideLoadingOverlay();
    // A deal chosen while the offers were on their way counts.
    if (!timerHasBeenSet)
        ChangeValueOfContract(toggleController ? toggleController->SelectedIndex() : 0,
                              negotiationNumberHasNotBeenAnimatedYet);
}

// Sets the signed state in one step for a contract that already exists, where SignedAnimation gets
// there through tweens after a new signing. A part added to the signed look has to be handled in
// both.
void Sponsor_Slide::ShowSignedLook() {
    if (paperContractGroup)
        paperContractGroup->SetAlpha(1);
    if (contractDetailsGroup)
        contractDetailsGroup->SetAlpha(0);
    SetShown(contractDetails, false);
    SetShown(contractExpiration, true);
    SetShown(homeButton ? &homeButton->GetSceneObject() : nullptr, true);
    SetShown(buttonSignContract ? &buttonSignContract->GetSceneObject() : nullptr, false);
    if (paperContract) {
        auto& t = paperContract->GetTransform();
        t.SetLocalEulerAngles({0, 0, -3});
        t.SetLocalPosition(signedPaperPosition);
        t.SetLocalScale({signedPaperScale, signedPaperScale, 1});
    }
    SetShown(signature, true);
    if (auto* rect = signature ? platform::RectTransform::Of(signature) : nullptr)
        rect->SetSizeDelta({SIGNATURE_WIDTH, SIGNATURE_HEIGHT});
    if (signatureImage)
        signatureImage->GetSceneObject().SetActive(true);
    SetShown(stamp, true);
    if (stampGroup)
        stampGroup->SetAlpha(1);
    if (stamp)
        stamp->GetTransform().SetLocalScale({1, 1, 1});
}

// Copies the chosen deal into the fields that signing and the animations use. It is called on a
// tap, when the offers arrive and when the boost has finished, and leaves the current choice alone
// if the index is out of range.
void Sponsor_Slide::ChangeValueOfContract(int tierChosen, bool negotiationAnimMode) {
    // Only an offered deal can be chosen (before the offers arrive, none can).
    const std::size_t offered =
        std::min({sponsorListDays.size(), sponsorListAmount.size(), sponsorListDailyAmount.size()});
    if (tierChosen < 0 || static_cast<std::size_t>(tierChosen) >= offered)
        return;
    const auto index = static_cast<std::size_t>(tierChosen);
    // Sent as sponsor_type by SignContract, so it has to stay the deal's position in the lists
    // rather than its length in days.
    tierForDeal = tierChosen;
    contractLength = sponsorListDays[index];
    contractAmountMoney = sponsorListAmount[index];
    contractDailyAmountMoney = sponsorListDailyAmount[index];
    // Exact integers: single precision would shift large amounts by several credits.
    contractAmountMoneyWithNegotiationBonus =
        HandshakeRules::WithBonus(contractAmountMoney, negotiationGameBoostAmount);
    contractDailyAmountMoneyWithNegotiationBonus =
        HandshakeRules::WithBonus(contractDailyAmountMoney, negotiationGameBoostAmount);
    // Before the count-up the base amounts are kept in the bonus fields, because BoostAnimation
    // multiplies those fields itself. Leaving the bonus in would apply it twice.
    if (negotiationAnimMode) {
        contractAmountMoneyWithNegotiationBonus = contractAmountMoney;
        contractDailyAmountMoneyWithNegotiationBonus = contractDailyAmountMoney;
    }
    ShowAmounts(contractAmountMoneyWithNegotiationBonus, contractDailyAmountMoneyWithNegotiationBonus);
}

// Writes labels only and leaves the stored amounts alone, so the count-up can call it at every
// step with values in between.
void Sponsor_Slide::ShowAmounts(std::int64_t total, std::int64_t daily) {
    if (contractAmountMoneyLabel)
        contractAmountMoneyLabel->SetText(" <sprite=1><#423f36> " + CashText(total));
    if (contractDailyAmountMoneyLabel)
        contractDailyAmountMoneyLabel->SetText("<#423f36> " + CashText(daily) + " <sprite=1> / " +
                                               Term("Misc/Time/day"));
}

// Brings the paper in for a fresh offer. The tweens carry the slide's weak handle as owner because
// their callbacks hold a bare pointer to it.
void Sponsor_Slide::EntryAnimation() {
    const auto owner = platform::Weak<void>(WeakThis<Sponsor_Slide>());
    if (!paperContract)
        return;
    paperContract->GetTransform().SetLocalPosition({50, -500, 0});
    if (paperContractGroup)
        paperContractGroup->SetAlpha(0);
    if (stampGroup)
        stampGroup->SetAlpha(0);
    // The signature and stamp are made transparent here and come back in SignedAnimation once the
    // deal is signed.
    if (signatureImage)
        signatureImage->SetColor({1, 1, 1, 0});
    Tweens::MoveLocal(paperContract, {0, 0, 0}, 1.0f)
        .SetDelay(0.05f)
        .SetEase(platform::Ease::OutExpo)
        .SetOwner(owner)
        .OnComplete([this, owner] {
            // Signing opens as soon as the paper rests, unless a boost is waiting; then
            // BoostAnimation opens it at its end.
            if (!negotiationNumberHasNotBeenAnimatedYet)
                SetSignInteractable(true);
            // The box is attached to the paper only now that the paper has stopped, so it did not
            // travel in with it.
            if (negotiationHolder && paperContract)
                negotiationHolder->SetParent(paperContract, true);
            if (negotiationNumberHasNotBeenAnimatedYet) {
                WidgetSound::Play(&SoundConfig::sponsorScoreShown);
                // Leaves the result box on screen for a second before it dissolves into the boost.
                Tweens::DelayedCall(
                    1.0f, [this] { BoostAnimation(); }, owner);
            } else if (InSponsorTutorial()) {
                EffectTutorialArrow::ShowIn(effectTutorialArrow, {-104, -262}, 90);
            }
        });
    if (paperContractGroup)
        Tweens::Value(0.0f, 1.0f, 0.2f, [group = paperContractGroup](float a) { group->SetAlpha(a); })
            .SetDelay(0.05f)
            .SetOwner(owner);
}

// Runs on two clocks. The result text flies for 0.55 s and then the amounts count for 1 s, ending
// at about 1.55 s; the second chain unlocks the buttons after 0.5 + 1.5 = 2 s. Lengthening the
// first part beyond that would unlock them in the middle of the count.
void Sponsor_Slide::BoostAnimation() {
    const auto owner = platform::Weak<void>(WeakThis<Sponsor_Slide>());
    auto finish = [this] {
        if (negotiationHolder)
            negotiationHolder->SetActive(false);
        const float from = 100, to = static_cast<float>(100 + negotiationGameBoostAmount);
        // The tween value is a percentage applied to the base amounts. With a boost of 30 it runs
        // from 100 to 130, so a total of 2000 climbs to 2600. The in-between values are cut to
        // whole credits.
        Tweens::Value(from, to, 1.0f, [this](float v) {
            const auto total = static_cast<std::int64_t>(
                static_cast<double>(contractAmountMoneyWithNegotiationBonus) * v / 100);
            const auto daily = static_cast<std::int64_t>(
                static_cast<double>(contractDailyAmountMoneyWithNegotiationBonus) * v / 100);
            ShowAmounts(total, daily);
            if (negotiationPerformanceLabel)
                negotiationPerformanceLabel->SetText(std::to_string(static_cast<int>(v)) + "%");
        }).SetOwner(platform::Weak<void>(WeakThis<Sponsor_Slide>()));
    };
    if (negotiationFinalDealAmount) {
        // Only the result line stays: the plus sign, the boost and "%".
        static const std::regex notResult("[^0-9.,%+]");
        // Keeps digits, separators, "%" and "+". A text such as "Boost: +30%" becomes "+30%".
        negotiationFinalDealAmount->SetText(
            std::regex_replace(negotiationFinalDealAmount->GetText(), notResult, ""));
        auto* label = &negotiationFinalDealAmount->GetSceneObject();
        if (paperContract) {
            // Moved out of the box first, since the box fades and is then switched off, and the
            // text would vanish with it.
            label->SetParent(paperContract, true);
            platform::RectTransform::Of(label)->SetAsLastSibling();
        }
        if (auto* group =
                negotiationHolder ? negotiationHolder->GetComponent<platform::FadeGroup>() : nullptr)
            Tweens::Value(1.0f, 0.0f, 0.15f, [group](float a) { group->SetAlpha(a); }).SetOwner(owner);
        Tweens::Scale(label, 0.5f, 0.3f).SetDelay(0.3f).SetEase(platform::Ease::OutQuad).SetOwner(owner);
        Tweens::DelayedCall(
            0.45f, [] { WidgetSound::Play(&SoundConfig::sponsorStamp); }, owner);
        // The text flies to the performance label, which then starts counting. Without that label
        // the target is its own position and only the timing remains.
        const platform::Vec3 target =
            negotiationPerformanceLabel
                ? negotiationPerformanceLabel->GetSceneObject().GetTransform().Position()
                : label->GetTransform().Position();
        Tweens::Move(label, target, 0.55f)
            .SetEase(platform::Ease::OutQuad)
            .SetOwner(owner)
            .OnComplete([label = label->WeakThis(), finish] {
                // The text may have been destroyed during the flight, so the callback holds a weak
                // handle and checks it before use.
                if (auto* l = label.Get())
                    l->SetActive(false);
                finish();
            });
    } else {
        finish();
    }
    Tweens::DelayedCall(
        0.5f,
        [this, owner] {
            if (dealPimpSunsplotion) {
                // Shrunk to nothing before it is switched on, so the burst does not flash at its
                // old size. It then grows for 0.75 s and shrinks for another 0.75 s.
                dealPimpSunsplotion->GetTransform().SetLocalScale({0, 0, 0});
                dealPimpSunsplotion->SetActive(true);
                Tweens::RotateAroundZ(dealPimpSunsplotion, 720, 2.0f).SetLoops(-1).SetOwner(owner);
                Tweens::Scale(dealPimpSunsplotion, platform::Vec3{1.5f, 1.5f, 0}, 0.75f)
                    .SetEase(platform::Ease::InOutQuad)
                    .SetOwner(owner)
                    .OnComplete([this, owner] {
                        Tweens::Scale(dealPimpSunsplotion, platform::Vec3{0, 0, 0}, 0.75f)
                            .SetEase(platform::Ease::InOutQuad)
                            .SetOwner(owner);
                    });
            }
            WidgetSound::Play(&SoundConfig::miniGameHandshakeTotalTiAppears);
            Tweens::DelayedCall(
                1.5f,
                [this] {
                    SetDealsClickable(true);
                    SetSignInteractable(true);
                    // Must be cleared before the buttons are of any use, since their handlers test
                    // it on each tap.
                    negotiationNumberHasNotBeenAnimatedYet = false;
                    // Replaces the counted figures with the exact bonus amounts. Until now the
                    // bonus fields held the base amounts, and the labels showed values cut from
                    // floating point.
                    if (toggleController)
                        ChangeValueOfContract(toggleController->SelectedIndex(), false);
                    if (InSponsorTutorial()) {
                        TopBar::BlockMainMenuOpen = true;
                        // SetDealsClickable above has just opened the three deals, so the tutorial
                        // has to lock two of them again after it.
                        LockTutorialDeals();
                        EffectTutorialArrow::ShowIn(effectTutorialArrow, {-104, -262}, 90);
                    }
                },
                owner);
        },
        owner);
}

// The first press leads to the mini game, and the contract is sent only once KEY_PLAYED says a
// game has been played. From there the outcome goes to OnSignReply or SignFailed.
void Sponsor_Slide::SignContract() {
    if (Settings::GetInt(KEY_PLAYED, 0) == 0) {
        if (auto* pages = PageManager::Instance())
            pages->ShowPage(PageState::MINIGAME_SPONSOR, false, 0);
        return;
    }
    // Freezes the credits display so the new amount does not appear before the stamp has landed.
    // SignFailed, the end of SignedAnimation and OnDisable lift it.
    TopBar::CreditsUpdatingHalted = true;
    showStaffTut = false;
    ShowLoadingOverlay();
    // The stored score can be edited on the device: only a result the game can reach is sent.
    const int result = HandshakeRules::ClampResult(negotiationGameBoostAmount + 100);
    platform::HttpFields form{{"sponsor_id", std::to_string(sponsorId)},
                              {"sponsor_type", std::to_string(tierForDeal)},
                              {"minigame_result", std::to_string(result)}};
    DebugLog::Log("minigame_result: " + std::to_string(result));
    std::string endpoint = SIGN_CALL;
    const char* skipKey = KEY_SKIPPED;
    if (TutorialManager::IsNotComplete(TutorialState::INVESTOR_SPONSOR_SIGN_DEAL)) {
        // Remembered separately because the next line completes the tutorial step, after which the
        // tutorial state can no longer tell SignedAnimation to show the staff message.
        showStaffTut = true;
        TutorialManager::MarkComplete(TutorialState::INVESTOR_SPONSOR_SIGN_DEAL);
        form.emplace_back("tut_version", "2");
        endpoint = TUTORIAL_SIGN_CALL;
        // The tutorial keeps its own skip flag, so the flag read below must match the endpoint
        // chosen here.
        skipKey = KEY_SKIPPED_TUTORIAL;
    }
    // Only the flag goes out; the server charges the skip.
    form.emplace_back("skip", Settings::GetInt(skipKey, 0) != 0 ? "1" : "0");
    // Hidden while the request is under way so that a second tap cannot send the contract twice;
    // SignFailed brings it back.
    SetShown(buttonSignContract ? &buttonSignContract->GetSceneObject() : nullptr, false);
    APICallManager::Instance()
        .AfterLostReply({WeakThis<Sponsor_Slide>(), [this] { OnShow(); }})
        .Post(std::move(form), endpoint,
              {WeakThis<Sponsor_Slide>(), [this](const Json& reply) { OnSignReply(reply); }},
              {WeakThis<Sponsor_Slide>(), [this](const std::string&) { SignFailed(); }});
}

// Undoes what SignContract did to the page, both for a failed request and for a reply that carries
// an error.
void Sponsor_Slide::SignFailed() {
    // The contract can be signed again; a signing whose outcome is unknown loads the page again after this.
    SetShown(buttonSignContract ? &buttonSignContract->GetSceneObject() : nullptr, true);
    ReleaseCreditHold();
    HideLoadingOverlay();
}

void Sponsor_Slide::OnSignReply(const Json& reply) {
    if (const Json* error = JsonRead::Present(reply, "error")) {
        SignFailed();
        // Too few credits ends this negotiation: the stored game is cleared and the player goes to
        // the club page. Any other error keeps the score, so the same result can be sent again.
        if (error->is_string() && error->get<std::string>() == "not_enough_credits") {
            ResetNegotiationKeys();
            if (auto* pages = PageManager::Instance())
                pages->ShowPage(PageState::CLUB,
                                PageOptions::GetInstance("club_slide", std::string("Overview")), true, 0);
        }
        return;
    }
    SignedAnimation();
    // The score has been used. With KEY_PLAYED back at 0, the next press on the sign button starts
    // with the mini game again.
    ResetNegotiationKeys();
    HideLoadingOverlay();
}

void Sponsor_Slide::ResetNegotiationKeys() {
    for (const char* key : {KEY_PLAYED, KEY_SKIPPED, KEY_SCORE, KEY_SKIPPED_TUTORIAL})
        Settings::SetInt(key, 0);
}

// Only clears a flag, so OnDisable can call it whether or not a signing was running.
void Sponsor_Slide::ReleaseCreditHold() {
    TopBar::CreditsUpdatingHalted = false;
}

// Plays in a chain, each step started by the end of the one before: the paper moves for 1 s, the
// signature is drawn for 2 s, then the stamp drops and the credits are released. The countdown
// starts at once and does not wait for the chain.
void Sponsor_Slide::SignedAnimation() {
    const auto owner = platform::Weak<void>(WeakThis<Sponsor_Slide>());
    SetShown(buttonSignContract ? &buttonSignContract->GetSceneObject() : nullptr, false);
    DisableTutorialArrow();
    // Width 0 is the starting point of the drawing effect; the signature is revealed by widening
    // its rectangle.
    if (auto* rect = signature ? platform::RectTransform::Of(signature) : nullptr)
        rect->SetSizeDelta({0, SIGNATURE_HEIGHT});
    // Days to seconds, multiplied in 64 bits. A deal of 14 days gives 14 * 86400 = 1,209,600, used
    // for both the countdown and the notification.
    const std::int64_t length = std::int64_t{contractLength} * 86400;
    timerLeftBeforeExpire = static_cast<double>(length);
    daysFilled_ = false;
    timerHasBeenSet = true;
    // Brings back the "[days]" pattern, because the label may still hold the filled text of an
    // earlier contract.
    if (timeLeftText)
        timeLeftText->SetText(Term("Clubs/Finances/Expires in X days"));
    if (contractDetailsGroup)
        Tweens::Value(1.0f, 0.0f, 1.0f, [group = contractDetailsGroup](float a) { group->SetAlpha(a); })
            .SetOwner(owner)
            .OnComplete([this] { SetShown(contractDetails, false); });
    LocalNotificationHelper::Schedule(LocalNotificationHelper::NotificationType::SPONSOR_EXPIRED, length);
    if (!paperContract)
        return;
    Tweens::RotateZ(paperContract, 0, 0.4f).SetOwner(owner);
    Tweens::Scale(paperContract, platform::Vec3{signedPaperScale, signedPaperScale, 1}, 1.0f)
        .SetEase(platform::Ease::OutExpo)
        .SetOwner(owner);
    Tweens::MoveLocal(paperContract, signedPaperPosition, 1.0f)
        .SetEase(platform::Ease::OutExpo)
        .SetOwner(owner)
        .OnComplete([this, owner] {
            WidgetSound::Play(&SoundConfig::sponsorDealSigned);
            SetShown(signature, true);
            // EntryAnimation left the signature transparent, so its colour is restored before the
            // widening can show anything.
            if (signatureImage)
                signatureImage->SetColor({1, 1, 1, 1});
            Tweens::Value(0.0f, SIGNATURE_WIDTH, 2.0f,
                          [this](float w) {
                              if (auto* rect = signature ? platform::RectTransform::Of(signature) : nullptr)
                                  rect->SetSizeDelta({w, SIGNATURE_HEIGHT});
                              if (signatureImage)
                                  signatureImage->GetSceneObject().SetActive(w >= 0.1f);
                          })
                .SetOwner(owner)
                .OnComplete([this, owner] {
                    SetShown(stamp, true);
                    if (stampGroup)
                        Tweens::Value(0.0f, 1.0f, 0.2f, [group = stampGroup](float a) { group->SetAlpha(a); })
                            .SetDelay(0.05f)
                            .SetOwner(owner);
                    if (stamp) {
                        // Starts at five times its size and snaps to normal in 0.3 s, which looks
                        // like a stamp being pressed down.
                        stamp->GetTransform().SetLocalScale({5, 5, 1});
                        Tweens::Scale(stamp, 1.0f, 0.3f).SetEase(platform::Ease::OutBack).SetOwner(owner);
                    }
                    SetShown(contractExpiration, true);
                    SetShown(homeButton ? &homeButton->GetSceneObject() : nullptr, true);
                    // Released before UpdateCredits below, so that the display is no longer halted
                    // when it is asked to refresh.
                    ReleaseCreditHold();
                    if (auto* effects = EffectManager::Instance()) {
                        const auto from = stamp ? stamp->GetTransform().Position() : platform::Vec3{};
                        if (auto* particles =
                                effects->ShowEffect<EffectCreditsParticle>(EffectType::CREDITS_PARTICLE))
                            particles->Setup({from.x, from.y});
                    }
                    if (auto* pages = PageManager::Instance(); pages && pages->topBar)
                        pages->topBar->UpdateCredits();
                    if (showStaffTut) {
                        // Cleared before the delayed call so that the staff message is scheduled
                        // once per tutorial signing.
                        showStaffTut = false;
                        Tweens::DelayedCall(
                            1.5f, [this] { SignedTutorialStaffPop(); }, owner);
                    }
                });
        });
}

// Last step of the sponsor tutorial. The main menu stays blocked while the message is open;
// closing it lifts the block and points the arrow at the menu button.
void Sponsor_Slide::SignedTutorialStaffPop() {
    auto* feedback = FeedbackModal::Instance();
    if (!feedback)
        return;
    feedback->ShowStaff(Term("Misc/Buttons/Awesome"), Term("Staff/Staff_modals/investor_sponsorsigned3rd"),
                        StaffType::SECRETARY, true);
    // The modal is shared and can still be open when this slide is gone, so the callback is bound
    // to the slide's weak handle instead of holding a bare pointer.
    const platform::OwnedCallback<> closed(WeakThis<Sponsor_Slide>(), [this] {
        TopBar::BlockMainMenuOpen = false;
        EffectTutorialArrow::ShowAt(effectTutorialArrow, TopBar::MainMenuButton(),
                                    TopBar::MAIN_MENU_ARROW_ROTATION);
    });
    feedback->OnHide = [closed] { closed(); };
}

// Leaves the 3 day deal as the only choice. Buttons without a placed prefab are skipped, so this
// has to run after their Setup.
void Sponsor_Slide::LockTutorialDeals() {
    for (auto* button : {button7days, button14days}) {
        auto* placed = button ? button->PlacedPrefab() : nullptr;
        if (!placed)
            continue;
        if (placed->clickBehaviour)
            placed->clickBehaviour->isInteractable = false;
        placed->UpdateButtonColor(MainButtonColorPreset::GREY_DISABLED);
        if (placed->buttonLabel)
            placed->buttonLabel->SetColor({0.55f, 0.55f, 0.55f, 1});
    }
}

// Changes only whether taps count. The grey colours from LockTutorialDeals are not touched.
void Sponsor_Slide::SetDealsClickable(bool clickable) {
    for (auto* button : {button3days, button7days, button14days})
        if (auto* placed = button ? button->PlacedPrefab() : nullptr; placed && placed->clickBehaviour)
            placed->clickBehaviour->isInteractable = clickable;
}

// Does nothing until the button has been placed by Setup, so an earlier call would be lost without
// notice.
void Sponsor_Slide::SetSignInteractable(bool interactable) {
    if (buttonSignContract && buttonSignContract->PlacedPrefab())
        buttonSignContract->PlacedPrefab()->SetIsInteractable(interactable);
}

void Sponsor_Slide::DisableTutorialArrow() {
    EffectTutorialArrow::HideIn(effectTutorialArrow);
}

// Above TWO_DAYS it fills the day pattern in the label, below that it builds a text from the
// remaining time. The first form depends on the label still holding "[days]"; once filled, the
// text comes back unchanged.
std::string Sponsor_Slide::CountdownText(double secondsLeft) const {
    if (secondsLeft > TWO_DAYS) {
        // Rounds up to the day that has begun. Just after signing for 14 days, 1,209,599 seconds
        // divided by 86400 is 13.99, cut to 13, plus 1 gives 14.
        const int wholeDays = static_cast<int>(secondsLeft / 86400) + 1;
        std::string text = timeLeftText ? timeLeftText->GetText() : Term("Clubs/Finances/Expires in X days");
        if (const auto at = text.find("[days]"); at != std::string::npos)
            text.replace(at, 6, std::to_string(wholeDays));
        return text;
    }
    return Term("Game/Shop/Expires in") + " " + SponsorCountdown::Pieces(secondsLeft);
}

void Sponsor_Slide::Update() {
    if (!timerHasBeenSet)
        return;
    // Counts down by frame time from the value given by the server or by the signing, so it does
    // not depend on the device's clock.
    timerLeftBeforeExpire -= platform::Time::DeltaTime();
    if (timerLeftBeforeExpire > TWO_DAYS) {
        days = static_cast<int>(timerLeftBeforeExpire / 86400) + 1;
        // The day text is written once, while the shorter form below is rebuilt each frame because
        // its parts keep changing.
        if (!daysFilled_ && timeLeftText) {
            timeLeftText->SetText(CountdownText(timerLeftBeforeExpire));
            daysFilled_ = true;
        }
    } else if (timerLeftBeforeExpire > 0) {
        // Hours are not limited to 24, as the days are not split off. With 90,061 seconds left
        // this gives 25 hours, 1 minute and 1 second.
        hours = static_cast<int>(timerLeftBeforeExpire / 3600);
        minutes = static_cast<int>(std::fmod(timerLeftBeforeExpire, 3600) / 60);
        seconds = static_cast<int>(std::fmod(timerLeftBeforeExpire, 60));
        if (timeLeftText)
            timeLeftText->SetText(CountdownText(timerLeftBeforeExpire));
    } else {
        // Stops the countdown at zero. The label keeps its last text, and the page does not ask
        // the server for new offers by itself.
        timerHasBeenSet = false;
    }
}

} // namespace Quorvela
