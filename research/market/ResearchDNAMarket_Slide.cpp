/*
 * Runs the DNA market's slide: it loads the packs and goodwill, shows one tier at a time, sends
 * draws and claims and leads on from the result. OnEnable takes one of two paths, the tutorial's
 * single draw or the standard market. In the latter the reply fills tierPackInfoList, and the
 * slider's value event runs UpdateTierVisuals, which rebuilds everything that depends on the tier
 * in a fixed order. A draw goes from BuyButtonClick through OnDrawReply and GetDNAList to the
 * reward modal. The banner or shop guidance that follows ends in a page reload.
 */
#include "research/market/ResearchDNAMarket_Slide.h"

#include "client/CountdownReload.h"
#include "client/services/DeltaDNAEngageHelper.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/DNAInfo.h"
#include "model/DNAManager.h"
#include "session/TutorialManager.h"
#include "shop/modal/Shop_Modal.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/sound/SoundManager.h"
#include "ui/topbar/TopBar.h"
#include "ui/visuals/Canister.h"
#include "ui/visuals/CanisterStudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {
namespace {

using platform::Json;
using platform::Tweens;
using Packs = DnaMarketPacks;

std::string Caps(const std::string& term) {
    return Extensions::AllCapsWordCorrector(LocalizeHelper::Get(term));
}

// A SceneObject pointer takes this overload; a component pointer takes the template, which
// switches the component's scene object. Both skip null, so callers need no check for a widget
// that was not built.
void SetShown(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
template <class C> void SetShown(C* component, bool shown) {
    if (component)
        component->GetSceneObject().SetActive(shown);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// The reply's "data" when it is usable: present and not null, with no "error".
const Json* UsableData(const Json& reply) {
    if (!reply.is_object() || JsonRead::Present(reply, "error"))
        return nullptr;
    return JsonRead::Present(reply, "data");
}

std::string Price(std::int64_t credits) {
    return UtilityFunctions::CashToString(static_cast<double>(credits), true, true) + " " +
           SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL);
}

// Used for the resting label and for the steps of the banner's count, so both read the same; 120
// points of 500 end in "120/500".
std::string GoodwillText(int points, int maximum) {
    return LocalizeHelper::Get("Help/Advice/youth30") + " " + std::to_string(points) + "/" +
           std::to_string(maximum);
}

TopBar* TheTopBar() {
    auto* pages = PageManager::Instance();
    return pages ? dynamic_cast<TopBar*>(pages->topBar) : nullptr;
}

void PlaySound(AudioContainerSound SoundConfig::*slot, float pitch = 1) {
    // The slot is a pointer to a SoundConfig member, resolved on the manager at play time. Without
    // a manager, or when Play gives back nothing, there is no pitch to set. A pitch of 1 leaves
    // the source as it is.
    if (auto* sound = SoundManager::Instance())
        if (auto source = (sound->soundConfig.*slot).Play(); source && pitch != 1)
            source->SetPitch(pitch);
}

} // namespace

std::string ResearchDNAMarket_Slide::GetSlideName() {
    return Caps("Players/DNA Vault");
}

// Null means there is no pack for this tier, and callers then show the tier as empty. The pointer
// leads into tierPackInfoList, so it must not be kept across a load, which grows the list.
const TierPackInfo* ResearchDNAMarket_Slide::Pack(int tier) const {
    if (tier < 0 || tier >= static_cast<int>(tierPackInfoList.size()))
        return nullptr;
    return &tierPackInfoList[static_cast<std::size_t>(tier)];
}

void ResearchDNAMarket_Slide::OnEnable() {
    Slide::OnEnable();
    ShowLoadingOverlay();
    if (freePullCountDown) {
        freePullCountDown->showText = false;
        // The countdown reports elapsed seconds, so what is left is its start value minus that.
        // CountDownString therefore has to set seconds before it starts the clock.
        freePullTick_ = freePullCountDown->OnCountdownUpdate.Subscribe(
            [this](float elapsed) { SetLabel(freePullCountDown->seconds - elapsed); });
    }
    if (countDownObj)
        offerEnd_ = countDownObj->OnCountdownEnd.Subscribe([this](float) {
            CountdownReload::Later("dna_market_offer",
                                   platform::Weak<void>(WeakThis<ResearchDNAMarket_Slide>()),
                                   [this] { ReloadPage(); });
        });
    // Until the welcome strands are received the page is the tutorial's. This branch returns
    // before the slider is wired and LoadData is called, so entering the page asks for no tier
    // data.
    if (TutorialManager::IsNotComplete(TutorialState::WELCOME_DNA_RECEIVED)) {
        TutorialManager::MarkComplete(TutorialState::WELCOME_ENTER_DNA_MARKET);
        // A static of the top bar, so it outlasts this slide: LeadOnFromTutorialPack or
        // TutorialDrawRefused has to clear it again.
        TopBar::BlockMainMenuOpen = true;
        if (buttonTutorialDraw) {
            buttonTutorialDraw->Setup(Caps("Players/Open DNA Package"),
                                      MainButtonColorPreset::ORANGE_IMPORTANT, [this] {
                                          Tweens::CancelAll(&buttonTutorialDraw->GetSceneObject());
                                          HideTutorialArrow();
                                          ShowLoadingOverlay();
                                          ButtonTutorialClick();
                                      });
            if (auto* placed = buttonTutorialDraw->PlacedPrefab())
                placed->SetEnableSound(false);
            // Tied to the button, so that its click cancels the arrow still to come.
            Tweens::DelayedCall(
                3, [this] { ShowTutOpenArrow(); }, Owner())
                .SetTarget(&buttonTutorialDraw->GetSceneObject());
        }
        SetText(labelDNAStringsHeaderTutorial, LocalizeHelper::Get("Players/DNA Strands"));
        ShowStandardView(false);
        HideLoadingOverlay();
        return;
    }
    ShowStandardView(true);
    // Slider values are whole tiers, so the cast loses nothing.
    if (slider)
        sliderChanged_ = slider->OnValueChanged.Subscribe(
            [this](float value) { UpdateTierVisuals(static_cast<int>(value), true); });
    for (std::size_t i = 0; i < sliderButtons.size(); ++i)
        if (sliderButtons[i])
            sliderButtons[i]->OnButtonClick = [this, i] {
                // A click moves the slider and leaves the redraw to its value event, so the handle
                // and the shown tier stay together.
                if (slider)
                    slider->SetValue(static_cast<float>(i));
            };
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::DNA_MARKET, nullptr);
    SetText(labelDNAStringsHeader, LocalizeHelper::Get("Players/DNA Strands"));
    SetText(canisterBonusLabel, LocalizeHelper::Get("Players/Bonus"));
    // The pool is filled before LoadData, since the first UpdateTierVisuals may already take
    // canisters from it.
    InitCanisters();
    LoadData();
}

// Drops the subscriptions made in OnEnable and after the tutorial pack, and gives back the render
// texture that InitCanisters got from CanisterStudio::Show. The shop subscription is dropped if
// the click blocker is up, which is the state StartShopGuidance creates along with it.
void ResearchDNAMarket_Slide::OnDisable() {
    if (clickBlockerOBJ && clickBlockerOBJ->ActiveSelf())
        shopOpened_.Reset();
    sliderChanged_.Reset();
    mainMenuOpened_.Reset();
    freePullTick_.Reset();
    offerEnd_.Reset();
    HideTutorialArrow();
    CanisterStudio::Release(canisterCam, canisterImage, canisterRenderTexture);
}

void ResearchDNAMarket_Slide::ReloadPage() {
    if (auto* pages = PageManager::Instance())
        pages->ReloadPage();
}

void ResearchDNAMarket_Slide::ShowStandardView(bool standard) {
    SetShown(viewStandard, standard);
    SetShown(viewTutorial, !standard);
}

// --- Loading ---

void ResearchDNAMarket_Slide::LoadData() {
    APICallManager::Instance().Post(
        {{"goodwill", "1"}}, GET_DRAW_CALL,
        {WeakThis<ResearchDNAMarket_Slide>(), [this](const Json& reply) { GetDNADrawInfo(reply); }}, nullptr);
}

void ResearchDNAMarket_Slide::GetDNADrawInfo(const Json& reply) {
    // An unusable reply does not end the method. With no packs loaded the page is still drawn, as
    // a tier without buy buttons, and the overlay goes away.
    if (const Json* data = UsableData(reply)) {
        // The reply's "free_in" counts from its arrival. SetupBuyButton subtracts the time since
        // then, so coming back to tier 0 after 40 seconds starts its clock 40 seconds lower.
        timeWhenDataIsGotten = static_cast<float>(platform::Time::TimeSinceStart());
        if (const Json* packs = JsonRead::Present(*data, "packs"))
            for (const auto& pack : JsonRead::Array(*packs, "packs"))
                tierPackInfoList.push_back(TierPackInfo::FromToken(pack));
        if (const Json* goodwill = JsonRead::Present(*data, "goodwill")) {
            const auto g = DnaMarketGoodwill::FromToken(*goodwill);
            currentGoodwill = g.currentGoodwill;
            maxGoodwill = g.maxGoodwill;
            chestRarity = g.chestRarity;
            isGoodwillClaimable = g.isGoodwillClaimable;
        }
    }
    // Tiers the reply does not fill are not offered.
    const int tiers = static_cast<int>(std::min<std::size_t>(tierPackInfoList.size(), Packs::TIERS));
    if (tiers < Packs::TIERS)
        platform::Log::Warning("DNA market: " + std::to_string(tiers) + " of " +
                               std::to_string(Packs::TIERS) + " tiers have a pack");
    if (slider) {
        // With 3 packs the slider runs from 0 to 2 and the buttons at index 3 and 4 are hidden.
        // With one pack or none the maximum is 0 and the slider is hidden.
        slider->SetMaxValue(static_cast<float>(std::max(tiers - 1, 0)));
        slider->GetSceneObject().SetActive(tiers > 1);
    }
    for (std::size_t i = 0; i < sliderButtons.size(); ++i)
        SetShown(sliderButtons[i], static_cast<int>(i) < tiers);
    // The start tier is drawn directly and without animation. SetGlowpoints comes after it,
    // because it may move the slider to the first glowing tier, and that tier's redraw has to be
    // the last.
    UpdateTierVisuals(START_TIER, false);
    SetGlowpoints();
    HideLoadingOverlay();
}

// The order matters. SetupBuyButton decides which button is active before UpdateGoodwillInfo runs,
// which blocks the active one while a chest waits. SetupOffers comes last and sets up the sale
// button, so SetPriceDiscount has to repeat that block itself.
void ResearchDNAMarket_Slide::UpdateTierVisuals(int tier, bool animate) {
    currentTier = tier;
    SetupBuyButton(tier);
    SetupPile(tier, animate);
    SetupCanisters(tier);
    SetupCanistersBonusText(tier);
    UpdateGoodwillInfo();
    SetupOffers(tier);
    // The pitch rises by 0.2 a tier, from 1 for tier 0 to 1.8 for tier 4.
    if (animate)
        PlaySound(&SoundConfig::tacticsPresetTacticsClickedNotBetter, 1 + 0.2f * static_cast<float>(tier));
}

void ResearchDNAMarket_Slide::SetGlowpoints() {
    // Passing the number of glow points gives one flag for each, so the index in the loop below
    // stays in range.
    const auto glow = Packs::GlowFor(tierPackInfoList, static_cast<int>(glowPointsArray.size()));
    for (std::size_t i = 0; i < glowPointsArray.size(); ++i)
        SetShown(glowPointsArray[i], glow.markers[i]);
    if (glow.firstTier >= 0 && slider)
        slider->SetValue(static_cast<float>(glow.firstTier));
}

// --- Buttons ---

void ResearchDNAMarket_Slide::SetDrawingInteractable(bool on) {
    // Acts on a button that is active at the time of the call, so it has to follow the button's
    // setup; one shown later is not covered.
    if (buttonFreePull && buttonFreePull->GetSceneObject().ActiveSelf())
        if (auto* placed = buttonFreePull->PlacedPrefab())
            placed->SetIsInteractable(on);
    if (buttonBuy && buttonBuy->GetSceneObject().ActiveSelf())
        if (auto* placed = buttonBuy->PlacedPrefab())
            placed->SetIsInteractable(on);
}

void ResearchDNAMarket_Slide::SetupBuyButton(int tier) {
    const TierPackInfo* p = Pack(tier);
    // Without a pack both buttons and the label go, so nothing can be drawn for the tier.
    if (!p) {
        SetShown(buttonBuy, false);
        SetShown(buttonFreePull, false);
        SetText(freePullLabel, "");
        return;
    }
    // Elapsed time is rounded down to whole seconds and kept from going below 0: 12.9 seconds
    // count as 12.
    const float since = static_cast<float>(platform::Time::TimeSinceStart()) - timeWhenDataIsGotten;
    const auto elapsed = static_cast<std::int64_t>(std::floor(std::max(since, 0.0f)));
    const auto free = Packs::FreePullFor(tierPackInfoList, tier, elapsed);
    switch (free.text) {
    case Packs::FreePullText::DROPS_PER_DAY:
        // A clock still running from tier 0 would write its own text over this label through the
        // update event, so it is reset first.
        if (freePullCountDown)
            freePullCountDown->Reset();
        SetText(freePullLabel, Extensions::ReplaceAll(
                                   LocalizeHelper::Get("Players/Drops X per day"), "[credits]",
                                   std::to_string(p->dropPerDay) + " " +
                                       SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE)));
        break;
    case Packs::FreePullText::NONE:
        if (freePullCountDown)
            freePullCountDown->Reset();
        SetText(freePullLabel, "");
        break;
    case Packs::FreePullText::COUNTDOWN:
        CountDownString(free.secondsLeft);
        SetShown(buttonFreePull, false);
        break;
    }
    // Runs after the label's switch so that its choices win: a price of 0 hides the label again,
    // whatever text it was just given.
    switch (Packs::BuyButtonForm(*p)) {
    case Packs::BuyForm::SALE:
        // The discount offer sets the button up.
        return;
    case Packs::BuyForm::PLAIN:
        SetShown(freePullLabel, true);
        SetShown(buttonBuy, true);
        SetShown(buttonFreePull, false);
        if (buttonBuy) {
            buttonBuy->Setup(LocalizeHelper::Get("Game/Shop/Buy"), Price(p->price),
                             [this, tier] { BuyButtonClick(tier); });
            if (auto* placed = buttonBuy->PlacedPrefab()) {
                // The same button serves sale and plain tiers, so a sale look left by the tier
                // before is switched off here.
                placed->DisableSale();
                // The confirm amount is an int, so the price is capped before the cast: 3000000000
                // is passed as 2147483647.
                placed->UseConfirm(static_cast<int>(std::min<std::int64_t>(p->price, INT32_MAX)));
            }
        }
        return;
    case Packs::BuyForm::FREE_PULL:
        SetShown(freePullLabel, false);
        SetShown(buttonBuy, false);
        SetShown(buttonFreePull, true);
        if (buttonFreePull)
            buttonFreePull->Setup(
                Caps("Players/Open DNA Package"), MainButtonColorPreset::ORANGE_IMPORTANT, [this, tier] {
                    // Checked before the mark below is set, or the first free pull could not be
                    // told from later ones. The chamber alert is added when neither event is
                    // complete yet.
                    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::FIRST_FREE_DNA_PULL) &&
                        PlayerPrefsHelper::IsNotComplete(
                            PlayerPrefsEvent::INTRO_FLOW_BUILD_ON_OWN_FIRST_TIME))
                        Alerts::ForcedAlertAdd(Alerts::AlertType::BUILD_CHAMBER);
                    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_FREE_DNA_PULL);
                    BuyButtonClick(tier);
                });
        return;
    }
}

// The label is written once right away, so it does not wait for the clock's first update. Without
// a countdown widget SetLabel writes no text, but it still reloads the page when no time is left.
void ResearchDNAMarket_Slide::CountDownString(std::int64_t timeLeft) {
    if (!freePullCountDown) {
        SetLabel(static_cast<float>(timeLeft));
        return;
    }
    freePullCountDown->Reset();
    freePullCountDown->seconds = static_cast<float>(timeLeft);
    SetLabel(static_cast<float>(timeLeft));
    freePullCountDown->SetSeconds(static_cast<float>(timeLeft)).Play();
}

void ResearchDNAMarket_Slide::SetLabel(float secondsLeft) {
    // Rounds up, so 59.4 seconds are judged as 60 and the last second lasts until the clock runs
    // out. The 0.001 keeps a float remainder such as 0.0005 from counting as a whole second: it
    // gives 0 and leads to the reload.
    const auto label = Packs::CountdownLabelFor(static_cast<std::int64_t>(std::ceil(secondsLeft - 0.001f)));
    if (label.reload) {
        // The clock is reset before the reload is asked for, so that its updates do not ask again.
        if (freePullCountDown)
            freePullCountDown->Reset();
        ReloadPage();
        return;
    }
    if (!freePullCountDown)
        return;
    // The format flags have to be set before SecondsToTimeString is called on the same countdown.
    // At 90000 seconds the hours term is used with days allowed; at 80000 the days are hidden.
    freePullCountDown->LeadingZeroExceptOnDays = true;
    freePullCountDown->showOnlyDaysNumber = label.showOnlyDaysNumber;
    freePullCountDown->dontShowDays = label.dontShowDays;
    SetText(freePullLabel, Extensions::ReplaceAll(LocalizeHelper::Get(label.term), label.placeholder,
                                                  freePullCountDown->SecondsToTimeString(secondsLeft)));
}

// --- Case pile, canisters and bonus row ---

void ResearchDNAMarket_Slide::SetupPile(int tier, bool animate) {
    // Without animation the same tweens are used with a duration of 0, so one path sets the end
    // values in both cases.
    const float time = animate ? casePileAnimationTime : 0;
    for (std::size_t i = 0; i < casePile.size(); ++i)
        SetShown(casePile[i], static_cast<int>(i) == tier);
    // Earlier tweens are cancelled first. On a quick change of tier the old and new ones would
    // otherwise pull the holder, the alpha and the number in two directions.
    for (auto id : pileTweenIds_)
        Tweens::Cancel(id);
    const TierPackInfo* p = Pack(tier);
    // The height and scale tables are indexed by tier, so a tier outside 0 to 4 stops here, with
    // the piles already hidden.
    if (tier < 0 || tier >= Packs::TIERS)
        return;
    const auto t = static_cast<std::size_t>(tier);
    if (casePileHolder) {
        pileTweenIds_[0] = Tweens::MoveLocalY(casePileHolder, casePileTierHeights[t], time)
                               .SetEase(platform::Ease::OutQuad)
                               .SetOwner(Owner())
                               .Id();
        const float s = casePileTierScales[t];
        pileTweenIds_[1] = Tweens::Scale(casePileHolder, {s, s, 1}, time)
                               .SetEase(platform::Ease::OutQuad)
                               .SetOwner(Owner())
                               .Id();
    }
    if (t < casePile.size() && casePile[t]) {
        auto* group = casePile[t];
        group->SetAlpha(0);
        pileTweenIds_[2] = Tweens::Value(0.f, 1.f, time, [group](float a) { group->SetAlpha(a); })
                               .SetEase(platform::Ease::OutQuad)
                               .SetOwner(Owner())
                               .Id();
    }
    if (labelDNAStringsAmount) {
        auto* label = labelDNAStringsAmount;
        // A pack counts as 5 strands, so 10 packs show 50. SetupOffers uses the same factor for
        // the struck-out amount, and the two have to stay equal.
        const float to = static_cast<float>(p ? p->packsAmount * 5 : 0);
        label->GetSceneObject().GetTransform().SetLocalScale({2, 2, 1});
        Tweens::Scale(&label->GetSceneObject(), {1, 1, 1}, time).SetOwner(Owner());
        pileTweenIds_[3] =
            Tweens::Value(
                static_cast<float>(currentShownAmount), to, time,
                [label](float v) { label->SetText(UtilityFunctions::CashToString(std::round(v), false)); })
                .SetEase(platform::Ease::OutQuad)
                .SetOwner(Owner())
                .Id();
    }
    currentShownAmount = 50 * (tier + 1);
}

void ResearchDNAMarket_Slide::InitCanisters() {
    // Stops at the first canister that cannot be made. A smaller pool is allowed for:
    // GetAndParentCanisterFromPool returns null once it is empty, and SetupCanisters then leaves
    // that place bare.
    for (int i = 0; i < CANISTER_POOL_SIZE && canisterPoolHolder; ++i) {
        auto* object = PrefabResourceLoader::Instantiate(PrefabResourceType::CANISTER, canisterPoolHolder);
        if (!object)
            break;
        ++canistersMade_;
        object->SetActive(false);
        // The studio's layer was set while the page was built, before these objects existed, so
        // they need theirs set here to be seen by the studio's camera.
        platform::Layers::SetLayerRecursively(*object, CANISTER_LAYER);
        if (auto* canister = object->GetComponent<Canister>())
            canisterPool.push_back(canister);
    }
    canisterRenderTexture =
        CanisterStudio::Show(canisterCam, canisterImage, RENDER_WIDTH, RENDER_HEIGHT, "DnaMarketCanisters");
    // Random length and delay keep the floating objects from moving in step. The loop count of -1
    // has no end, so the owner is what ties these tweens to the slide.
    for (auto* object : canisterObjectsToAnimate)
        if (object)
            Tweens::MoveLocalY(object, 10, platform::Random::Range(1.0f, 2.0f))
                .SetDelay(platform::Random::Range(0.0f, 0.5f))
                .SetLoops(-1, platform::LoopType::PingPong)
                .SetEase(platform::Ease::InOutSine)
                .SetOwner(Owner());
}

// Takes the canister at the front, while returned ones join at the back, and files it under
// canistersInUse, so a canister is in one of the two lists at a time. The empty and null cases
// return before the pool is touched, so none gets lost.
Canister* ResearchDNAMarket_Slide::GetAndParentCanisterFromPool(platform::SceneObject* parent) {
    if (canisterPool.empty() || !parent)
        return nullptr;
    Canister* canister = canisterPool.front();
    canisterPool.erase(canisterPool.begin());
    canister->GetSceneObject().SetParent(parent, false);
    canister->GetSceneObject().SetActive(true);
    canistersInUse.push_back(canister);
    return canister;
}

// Clearing canistersInUse at the end keeps a second call from adding the same canisters to the
// pool twice. Returned canisters stay hidden under their last spawn point until they are parented
// anew.
void ResearchDNAMarket_Slide::ReturnAllCanistersToPool() {
    for (auto* canister : canistersInUse) {
        canisterPool.push_back(canister);
        canister->GetSceneObject().SetActive(false);
    }
    canistersInUse.clear();
}

void ResearchDNAMarket_Slide::SetupCanisters(int tier) {
    // The old tier's canisters go back first, so that the new tier can use them.
    ReturnAllCanistersToPool();
    platform::SceneObject* pop =
        tier == 0 ? canisterBroken : (canisterImage ? &canisterImage->GetSceneObject() : nullptr);
    // The pop plays on a change of tier: the broken canister for tier 0, the camera's picture for
    // the others. The first call skips it, so the page does not open with it.
    if (isFirstLoad) {
        isFirstLoad = false;
    } else if (pop) {
        pop->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
        Tweens::Cancel(canistersTweenID);
        canistersTweenID = Tweens::Scale(pop, {1, 1, 1}, casePileAnimationTime)
                               .SetEase(platform::Ease::OutQuad)
                               .SetOwner(Owner())
                               .Id();
    }
    SetShown(canisterBroken, tier == 0);
    SetShown(canisterGlow, tier >= 1 && tier <= 4);
    // Tier 4 asks for five canisters, the largest set, so a pool of fewer than five leaves gaps
    // there. For tier 0 the list is empty and the loop does nothing.
    for (const auto& place : Packs::CanistersFor(tier))
        if (auto* canister =
                GetAndParentCanisterFromPool(canSpawnPoints[static_cast<std::size_t>(place.spawn)]))
            canister->SetMaterial(place.look, true);
}

void ResearchDNAMarket_Slide::SetCanisterLabelText(int amountA, int rarityA, int amountB, int rarityB) {
    auto rarityLabel = [](platform::Text* label, int amount, int rarity) {
        if (!label)
            return;
        // An amount below 1 blanks the word and leaves its colour alone. A blank label then takes
        // no room in OffsetLabel.
        label->SetText(amount >= 1 ? RarityConfig::GetTranslatedName(rarity) : "");
        if (amount >= 1)
            label->SetColor(RarityConfig::GetRaritySimpleColor(rarity));
    };
    SetText(canisterLabelAmountA, amountA >= 1 ? std::to_string(amountA) : "");
    rarityLabel(canisterLabelTierA, amountA, rarityA);
    SetText(canisterLabelPlus, amountB >= 1 ? "+" : "");
    SetText(canisterLabelAmountB, amountB >= 1 ? std::to_string(amountB) : "");
    rarityLabel(canisterLabelTierB, amountB, rarityB);
}

// Places a word at the running offset and moves the offset on. With a lineOffset of 60 and a first
// width of 30, that word starts at -60 and the next at -30 plus the spacing. An empty label adds
// neither width nor spacing, so it leaves no gap.
void ResearchDNAMarket_Slide::OffsetLabel(platform::Text* label) {
    if (!label)
        return;
    const float width = label->PreferredWidth();
    auto* rect = platform::RectTransform::Of(&label->GetSceneObject());
    rect->SetAnchoredPosition({wordOffset - lineOffset, 0});
    rect->SetSizeDelta({width, rect->SizeDelta().y});
    if (width != 0)
        wordOffset += width + CANISTER_TEXT_SPACING;
}

void ResearchDNAMarket_Slide::SetupCanistersBonusText(int tier) {
    const TierPackInfo* p = Pack(tier);
    // These keep an amount of 0 when the pack has no such bonus, which blanks the matching labels.
    // Entries past the second are not shown.
    TierPackInfoBonus a, b;
    std::size_t bonuses = 0;
    if (p && p->bonusList) {
        bonuses = p->bonusList->size();
        if (bonuses > 0)
            a = (*p->bonusList)[0];
        if (bonuses > 1)
            b = (*p->bonusList)[1];
    }
    // The texts have to be set before the widths are measured below.
    SetCanisterLabelText(a.amount, static_cast<int>(a.rarityTier), b.amount, static_cast<int>(b.rarityTier));
    SetShown(canisterBonusLabel, a.amount > 0);
    const std::array<platform::Text*, 5> labels{canisterLabelAmountA, canisterLabelTierA, canisterLabelPlus,
                                                canisterLabelAmountB, canisterLabelTierB};
    float widths = 0;
    for (auto* label : labels)
        if (label)
            widths += label->PreferredWidth();
    // Half the line's length, so that the words sit around the holder's middle. Five words have
    // four gaps and two words have one, hence 40 against 10. Widths of 160 with two bonuses give
    // (160 + 40) / 2 = 100.
    lineOffset = (widths + (bonuses >= 2 ? 40.0f : 10.0f)) / 2;
    wordOffset = 0;
    for (auto* label : labels)
        OffsetLabel(label);
    if (canistersLabelHolder) {
        canistersLabelHolder->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
        Tweens::Cancel(canistersLabelTweenID);
        canistersLabelTweenID = Tweens::Scale(canistersLabelHolder, {1, 1, 1}, casePileAnimationTime)
                                    .SetEase(platform::Ease::OutQuad)
                                    .SetOwner(Owner())
                                    .Id();
    }
}

// --- Goodwill ---

void ResearchDNAMarket_Slide::UpdateGoodwillInfo() {
    SetShown(goodwillInfoHolder, false);
    SetText(goodwillLabel, GoodwillText(currentGoodwill, maxGoodwill));
    if (chestImg)
        chestImg->SetSprite(RarityConfig::Instance().GetChest(chestRarity, false));
    if (isGoodwillClaimable) {
        if (goodwillClaimButton) {
            goodwillClaimButton->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"),
                                       MainButtonColorPreset::ORANGE_IMPORTANT,
                                       [this] { ClickClaimButton(); });
            SetShown(goodwillClaimButton, true);
        }
        SetShown(chestImg, false);
        // No pack is drawn before the chest is claimed.
        SetDrawingInteractable(false);
    } else {
        SetShown(goodwillClaimButton, false);
        SetShown(chestImg, true);
    }
    SetShown(goodwillInfoHolder, true);
}

void ResearchDNAMarket_Slide::ClickClaimButton() {
    ShowLoadingOverlay();
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ResearchDNAMarket_Slide>(), [this] { LoadData(); }})
        .Post({}, CLAIM_GOODWILL_CALL,
              {WeakThis<ResearchDNAMarket_Slide>(),
               [this](const Json& reply) {
                   // The overlay goes first, so the early returns below leave a page that can be
                   // used.
                   HideLoadingOverlay();
                   const Json* data = UsableData(reply);
                   const Json* rewards = data ? JsonRead::Present(*data, "rewards") : nullptr;
                   // The first reward alone is read, and it needs "dnas". A reply without them
                   // opens no modal and leaves the claim button as it was.
                   if (!rewards || !rewards->is_array() || rewards->empty())
                       return;
                   const Json* dnas = JsonRead::Present((*rewards)[0], "dnas");
                   if (!dnas)
                       return;
                   DNAManager::GetDNAList(
                       *dnas, {WeakThis<ResearchDNAMarket_Slide>(),
                               [this](const DNAList& strands) { OnClaimRewardSuccess(strands); }});
               }},
              nullptr);
}

void ResearchDNAMarket_Slide::OnClaimRewardSuccess(const DNAList& strands) {
    auto* modals = ModalManager::Instance();
    // SetModal picks the modal, the handlers are attached next and Show comes last, so both
    // handlers are in place when it opens.
    if (!modals || !modals->SetModal(ModalType::REWARD_CHESTS)) {
        platform::Log::Warning("DNA market: no reward modal for the goodwill chest");
        return;
    }
    // Captured by value: the strands arrive by reference, and the handler may run after the
    // caller's list is gone.
    modals->OnBeforeShow = [strands] {
        auto* manager = ModalManager::Instance();
        if (auto* rewards = manager ? dynamic_cast<Reward_Modal*>(manager->CurrentModal()) : nullptr)
            rewards->Setup(&strands, nullptr);
    };
    modals->OnHide = platform::OwnedCallback<>(WeakThis<ResearchDNAMarket_Slide>(), [this] { ReloadPage(); });
    modals->Show();
}

// Plays in stages. The banner slides and fades in; at 1 second its image and label fade out over
// 0.2 seconds while the number shrinks and flies to the goodwill label in 0.7. Then the label
// counts up for 1 second and the page reloads, about 2.7 seconds after the start.
void ResearchDNAMarket_Slide::ActivateGoodwillBanner(int goodwillGained) {
    if (goodwillBannerLabelGroup)
        goodwillBannerLabelGroup->SetAlpha(1);
    if (goodwillBannerImgGroup)
        goodwillBannerImgGroup->SetAlpha(1);
    platform::SceneObject* holder = goodwillBannerHolder ? &goodwillBannerHolder->GetSceneObject() : nullptr;
    if (goodwillBannerHolder) {
        goodwillBannerHolder->SetAlpha(0);
        // Starts 700 to the left with y and z kept, so the slide-in moves along x alone.
        auto position = holder->GetTransform().LocalPosition();
        position.x = -700;
        holder->GetTransform().SetLocalPosition(position);
        holder->SetActive(true);
    }
    platform::SceneObject* number = goodwillBannerNumber ? &goodwillBannerNumber->GetSceneObject() : nullptr;
    if (number) {
        number->GetTransform().SetLocalScale({2.1f, 2.1f, 2.1f});
        number->GetTransform().SetLocalPosition({366, -18.8f, 0});
    }
    // Blocks draws until the reload at the end, which could otherwise come in the middle of one.
    SetDrawingInteractable(false);
    SetText(goodwillBannerLabel, LocalizeHelper::Get("Help/Advice/youth30"));
    SetText(goodwillBannerNumber, "+" + std::to_string(gainedGoodwill));
    SetShown(number, true);
    if (holder) {
        Tweens::MoveLocalX(holder, 0, 0.5f).SetEase(platform::Ease::OutQuad).SetOwner(Owner());
        auto* group = goodwillBannerHolder;
        Tweens::Value(0.f, 1.f, 0.1f, [group](float a) { group->SetAlpha(a); }).SetOwner(Owner());
    }
    Tweens::DelayedCall(
        1,
        [this, number, goodwillGained] {
            for (auto* group : {goodwillBannerLabelGroup, goodwillBannerImgGroup})
                if (group)
                    Tweens::Value(1.f, 0.f, 0.2f, [group](float a) { group->SetAlpha(a); }).SetOwner(Owner());
            auto count = [this, number, goodwillGained] {
                SetShown(number, false);
                // Taken as fixed values for the whole count. From 490 with 20 gained and a maximum
                // of 500, the label climbs towards 500/500 and stops changing beyond it, as
                // BannerValue then gives no value.
                const int from = currentGoodwill, maximum = maxGoodwill;
                Tweens::Value(0.f, 1.f, 1,
                              [this, from, goodwillGained, maximum](float fraction) {
                                  if (const auto shown =
                                          Packs::BannerValue(from, goodwillGained, maximum, fraction))
                                      SetText(goodwillLabel, GoodwillText(*shown, maximum));
                              })
                    .SetOwner(Owner())
                    .OnComplete([this] { ReloadPage(); });
            };
            // With no number to wait for, the count starts at once, and the page still gets the
            // reload that ends it.
            if (!number) {
                count();
                return;
            }
            Tweens::Scale(number, {0.4f, 0.4f, 0.4f}, 0.4f).SetOwner(Owner());
            const platform::Vec3 target =
                goodwillLabel ? goodwillLabel->GetSceneObject().GetTransform().Position() : platform::Vec3{};
            Tweens::Move(number, target, 0.7f)
                .SetEase(platform::Ease::OutQuad)
                .SetOwner(Owner())
                .OnComplete(count);
        },
        Owner());
}

// --- Offers ---

void ResearchDNAMarket_Slide::ResetOfferItems() {
    // Runs before a tier's offer is set up, so that nothing of the tier before remains. The id
    // matters most: BuyButtonClick sends it, and 0 keeps the offer out of the form.
    for (auto* holder :
         {boostedDNAAmountHolder, discountPriceHolder, expirationHolder, discountSticker, amountBonusSticker})
        SetShown(holder, false);
    SetText(stickerDiscountLabel, "");
    SetText(stickerBonusLabel, "");
    currentOfferId = 0;
    if (countDownObj)
        countDownObj->Reset();
}

void ResearchDNAMarket_Slide::SetupOffers(int tier) {
    ResetOfferItems();
    const TierPackInfo* p = Pack(tier);
    if (!p)
        return;
    switch (Packs::OfferOf(*p)) {
    case Packs::Offer::NONE:
        return;
    case Packs::Offer::BOOST:
        // The struck-out amount is in strands, so 10 packs before the boost show as 50.
        SetDNAAmountBoost(p->bonusPercent, p->packsBefore * 5);
        break;
    case Packs::Offer::DISCOUNT:
        SetPriceDiscount(p->priceDiscount, tier);
        break;
    }
    // Reached with a boost or a discount; a tier without an offer has returned above and keeps the
    // id of 0 from the reset.
    currentOfferId = p->offerID;
    SetTimerSeconds(static_cast<float>(p->offerExpiresTime));
    SetShown(expirationHolder, true);
    Alerts::ForcedAlertRemove(Alerts::AlertType::DNA_MARKET);
}

void ResearchDNAMarket_Slide::SetDNAAmountBoost(std::int64_t bonusPercent, std::int64_t amountBefore) {
    SetText(stickerBonusLabel, "+" + std::to_string(bonusPercent) + "%");
    SetShown(amountBonusSticker, true);
    SetShown(strikeoutAmount, true);
    SetText(originalAmountLabel, std::to_string(amountBefore));
    SetStrikeSize(originalAmountLabel, strikeoutAmount);
    // Queued with the same 0.01 seconds that SetStrikeSize waits, so the bar gets its width at
    // about the moment the holder is seen.
    Tweens::DelayedCall(
        0.01f, [this] { SetShown(boostedDNAAmountHolder, true); }, Owner());
}

void ResearchDNAMarket_Slide::SetStrikeSize(platform::Text* label, platform::SceneObject* strike) {
    // Once the label is laid out, the strike takes its width.
    Tweens::DelayedCall(
        0.01f,
        [label, strike] {
            if (!label || !strike)
                return;
            auto* rect = platform::RectTransform::Of(strike);
            // A figure 80 wide gets a bar of 90, which stands out a little past the digits; the
            // bar's height is kept.
            rect->SetSizeDelta({label->PreferredWidth() + 10, rect->SizeDelta().y});
            strike->SetActive(true);
        },
        Owner());
}

void ResearchDNAMarket_Slide::SetPriceDiscount(std::int64_t discount, int tier) {
    const TierPackInfo* p = Pack(tier);
    if (!p)
        return;
    // SetupBuyButton returns early for sale tiers and leaves the buttons as the tier before had
    // them, so the label and both buttons are switched here.
    SetShown(freePullLabel, true);
    SetShown(buttonFreePull, false);
    if (buttonBuy) {
        buttonBuy->Setup(LocalizeHelper::Get("Game/Shop/Buy"),
                         UtilityFunctions::CashToString(static_cast<double>(p->priceBefore), true, true),
                         UtilityFunctions::CashToString(static_cast<double>(p->price), true, true),
                         [this, tier] { BuyButtonClick(tier); });
        if (auto* placed = buttonBuy->PlacedPrefab()) {
            placed->UseConfirm(static_cast<int>(std::min<std::int64_t>(p->price, INT32_MAX)));
            // The sale button is set up after the goodwill bar: a waiting chest blocks it too.
            if (isGoodwillClaimable)
                placed->SetIsInteractable(false);
        }
        SetShown(buttonBuy, true);
    }
    SetText(originalPriceLabel,
            UtilityFunctions::CashToString(static_cast<double>(p->priceBefore), true, true));
    SetText(stickerDiscountLabel, "-" + std::to_string(discount) + "%");
    SetShown(discountSticker, true);
    SetShown(discountPriceHolder, true);
}

void ResearchDNAMarket_Slide::SetTimerSeconds(float seconds) {
    // A time of 0 or less starts no clock, so an offer without an expiry asks for no reload.
    if (seconds <= 0 || !countDownObj)
        return;
    // Reset comes first, to end the clock of the tier before. Play comes last, when the separators
    // and the prefix are in place for the text.
    countDownObj->Reset().SetSeconds(seconds);
    countDownObj->LeadingZeros = true;
    countDownObj->splitterDays = "d ";
    countDownObj->_splittersSet = true;
    countDownObj->SetPreText(LocalizeHelper::Get("Game/Shop/Offer expires in") + ": ");
    countDownObj->Play();
}

// --- Drawing ---

void ResearchDNAMarket_Slide::BuyButtonClick(int tier) {
    ShowLoadingOverlay();
    // Sends the offer id in force at the click. UpdateTierVisuals sets up the button and the offer
    // for the same tier, so the tier captured by the button and this id belong together.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ResearchDNAMarket_Slide>(), [this] { LoadData(); }})
        .Post(Packs::DrawForm(tier, currentOfferId), DRAW_CALL,
              {WeakThis<ResearchDNAMarket_Slide>(), [this](const Json& reply) { OnDrawReply(reply, false); }},
              nullptr);
}

void ResearchDNAMarket_Slide::ButtonTutorialClick() {
    // The overlay is already up: the button's handler in OnEnable shows it before this call.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ResearchDNAMarket_Slide>(), [this] { LoadData(); }})
        .Post({{"tut_version", "2"}}, TUTORIAL_DRAW_CALL,
              {WeakThis<ResearchDNAMarket_Slide>(), [this](const Json& reply) { OnDrawReply(reply, true); }},
              nullptr);
}

void ResearchDNAMarket_Slide::OnDrawReply(const Json& reply, bool tutorial) {
    const Json* data = UsableData(reply);
    if (!data) {
        HideLoadingOverlay();
        // The tutorial needs one more step after a refusal, because OnEnable blocked the main menu
        // for it.
        if (tutorial)
            TutorialDrawRefused(reply);
        return;
    }
    // Marked as soon as the reply is usable and before the strands are looked up, so the mark
    // stands even if the lookup finds nothing to show.
    if (tutorial) {
        TutorialManager::MarkComplete(TutorialState::WELCOME_DNA_RECEIVED);
    } else {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_DNA_PULL);
    }
    GetDNAList(*data);
}

void ResearchDNAMarket_Slide::GetDNAList(const Json& data) {
    ShowLoadingOverlay();
    // Set to 0 for this draw, so a reply without "goodwill_added" does not show the points of the
    // draw before. AfterRewardModal hands the value to the banner.
    gainedGoodwill = 0;
    if (data.is_object())
        JsonRead::Field(data, "goodwill_added", gainedGoodwill);
    const Json* dnas = data.is_object() ? JsonRead::Present(data, "dnas") : nullptr;
    if (!dnas) {
        HideLoadingOverlay();
        return;
    }
    // Copied out of the reply, because the first lookup's callback may run after the reply is
    // gone.
    std::optional<Json> bonus;
    if (const Json* token = JsonRead::Present(data, "bonus"))
        bonus = *token;
    auto self = WeakThis<ResearchDNAMarket_Slide>();
    // The shared end for draws with and without a bonus. The overlay stays up until the modal has
    // been asked for, which covers the time both lookups take.
    auto show = [this](const DNAList& strands, const DNAList* bonusList) {
        // A pack whose strands the cache cannot resolve has nothing to show.
        if (strands.empty()) {
            HideLoadingOverlay();
            return;
        }
        ShowRewardModal(&strands, bonusList);
        HideLoadingOverlay();
        ChangeMusic(true);
    };
    // Two lookups in a row: the drawn strands first, then the bonus if there is one. The drawn
    // list is copied into the second callback, since the reference it came by may not last that
    // long.
    DNAManager::GetDNAList(*dnas, {self, [self, bonus, show](const DNAList& strands) {
                                       if (!bonus) {
                                           show(strands, nullptr);
                                           return;
                                       }
                                       // An exception from the bonus lookup falls back to the
                                       // drawn strands alone, so unreadable bonus data does not
                                       // hide what was drawn.
                                       try {
                                           DNAManager::GetDNAList(
                                               *bonus, {self, [strands, show](const DNAList& bonusList) {
                                                            show(strands, &bonusList);
                                                        }});
                                       } catch (const std::exception& failure) {
                                           platform::Log::Warning(std::string("DNA market: the bonus strands "
                                                                              "are unreadable: ") +
                                                                  failure.what());
                                           show(strands, nullptr);
                                       }
                                   }});
}

void ResearchDNAMarket_Slide::ShowRewardModal(const DNAList* strands, const DNAList* bonus) {
    if (!strands)
        return;
    auto* modals = ModalManager::Instance();
    if (!modals || !modals->SetModal(ModalType::REWARD_CHESTS)) {
        platform::Log::Warning("DNA market: no reward modal for the drawn strands");
        return;
    }
    // Both lists are copied, since the pointers lead to lists that belong to the lookup callbacks,
    // while the modal's handler keeps its own for when it runs.
    const DNAList drawn = *strands;
    const std::optional<DNAList> extra = bonus ? std::optional<DNAList>(*bonus) : std::nullopt;
    modals->OnBeforeShow = [drawn, extra] {
        auto* manager = ModalManager::Instance();
        auto* rewards = manager ? dynamic_cast<Reward_Modal*>(manager->CurrentModal()) : nullptr;
        if (!rewards)
            return;
        if (extra)
            rewards->Setup(drawn, *extra);
        else
            rewards->Setup(&drawn, nullptr);
    };
    auto self = WeakThis<ResearchDNAMarket_Slide>();
    // The tutorial leads on from OnBeforeHide and an ordinary draw from OnHide. Both are attached
    // before Show, like the setup handler.
    if (TutorialManager::TutorialInProgress) {
        modals->OnBeforeHide = platform::OwnedCallback<>(self, [this] { LeadOnFromTutorialPack(); });
    } else {
        // The mark is set before the modal opens, so the next draw already takes the banner path.
        // A shop gift claimed earlier rules the guidance out as well.
        const bool firstRealPull =
            PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED) &&
            PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::DNA_PULL_FIRST_REAL_PULL);
        if (firstRealPull)
            PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::DNA_PULL_FIRST_REAL_PULL);
        modals->OnHide =
            platform::OwnedCallback<>(self, [this, firstRealPull] { AfterRewardModal(firstRealPull); });
    }
    modals->Show();
}

void ResearchDNAMarket_Slide::LeadOnFromTutorialPack() {
    SetShown(viewTutorial, false);
    SetShown(pageFrame, false);
    // The block has to go before the arrow sends the player to the menu button.
    TopBar::BlockMainMenuOpen = false;
    auto* bar = TopBar::Current();
    ShowArrow(bar && bar->buttonMainMenu ? &bar->buttonMainMenu->GetSceneObject() : nullptr, 135);
    // Meant for one opening: the first one hides the arrow and ends the subscription. OnDisable
    // ends it too, if the slide goes first.
    mainMenuOpened_ = TopBar::OnMainMenuOpen().Subscribe([this] {
        HideTutorialArrow();
        mainMenuOpened_.Reset();
    });
}

// The menu was blocked for the pack's draw alone: a refused draw must not leave it blocked with nothing
// to say why. A pack the server says was drawn already is the club's: the tutorial goes on from it, to
// the menu. Any other refusal leaves the package to try again and the menu open.
void ResearchDNAMarket_Slide::TutorialDrawRefused(const Json& reply) {
    const Json* error = reply.is_object() ? JsonRead::Present(reply, "error") : nullptr;
    if (error && JsonRead::TextOf(*error) == "tutorial_pack_drawn") {
        platform::Log::Warning("DNA market: the tutorial pack was drawn already; the tutorial goes on");
        // The same mark that OnDrawReply sets after a successful tutorial draw, so the next
        // OnEnable takes the standard path.
        TutorialManager::MarkComplete(TutorialState::WELCOME_DNA_RECEIVED);
        LeadOnFromTutorialPack();
        return;
    }
    TopBar::BlockMainMenuOpen = false;
}

// Both paths lead to ReloadPage: the banner when its count completes, the shop guidance when the
// shop is opened.
void ResearchDNAMarket_Slide::AfterRewardModal(bool firstRealPull) {
    if (!firstRealPull) {
        ChangeMusic(false);
        ActivateGoodwillBanner(gainedGoodwill);
        return;
    }
    auto* feedback = FeedbackModal::Instance();
    // Without the feedback modal there is no closing to wait for, so the guidance starts directly.
    if (!feedback) {
        StartShopGuidance();
        return;
    }
    feedback->ShowStaff(LocalizeHelper::Get("Players/Training/MiniGame/Cool"),
                        LocalizeHelper::Get("Staff/Staff_modals/claimshopgiftnow"), StaffType::SECRETARY,
                        true);
    const platform::OwnedCallback<> closed(WeakThis<ResearchDNAMarket_Slide>(),
                                           [this] { StartShopGuidance(); });
    feedback->OnHide = [closed] { closed(); };
}

// Hides the draws, blocks the menu and the back button, puts the click blocker up and then waits
// for the shop. OpenedShopModalForFirstDnaTut undoes the menu, back button and blocker, so a step
// added here needs its counterpart there. The draw buttons come back through the reload.
void ResearchDNAMarket_Slide::StartShopGuidance() {
    SetShown(buttonFreePull, false);
    SetShown(buttonBuy, false);
    TopBar::BlockMainMenuOpen = true;
    SwitchTopBarBack(false);
    SetShown(clickBlockerOBJ, true);
    auto* bar = TopBar::Current();
    ShowArrow(bar && bar->buttonShop ? &bar->buttonShop->GetSceneObject() : nullptr, 180);
    shopOpened_ = Shop_Modal::OnShopOpened().Subscribe([this] { OpenedShopModalForFirstDnaTut(); });
}

void ResearchDNAMarket_Slide::OpenedShopModalForFirstDnaTut() {
    shopOpened_.Reset();
    SetShown(clickBlockerOBJ, false);
    TopBar::BlockMainMenuOpen = false;
    SwitchTopBarBack(true);
    HideTutorialArrow();
    ReloadPage();
}

void ResearchDNAMarket_Slide::SwitchTopBarBack(bool on) {
    auto* bar = TheTopBar();
    if (!bar || !bar->buttonBack)
        return;
    // Both the back button's own component and the platform Button on the same object are
    // switched, so that the two agree.
    bar->buttonBack->SetEnabled(on);
    if (auto* button = bar->buttonBack->GetSceneObject().GetComponent<platform::Button>())
        button->SetEnabled(on);
}

void ResearchDNAMarket_Slide::ChangeMusic(bool isOpeningRewardModal) {
    auto* sound = SoundManager::Instance();
    if (!sound)
        return;
    if (isOpeningRewardModal) {
        // Playback stops first, so that it does not cut off the sounds started next. The music
        // begins after 2 seconds, and the delayed call below changes the music volume after the
        // same time.
        sound->StopAllPlayback();
        sound->soundConfig.dnaMarketBuyButton.Play();
        sound->soundConfig.generalMusicPowerful.PlayWithDelay(2);
        Tweens::DelayedCall(
            2,
            [] {
                if (auto* manager = SoundManager::Instance())
                    manager->AlterMusicVolume(0.1f, 1);
            },
            Owner());
        return;
    }
    // Brings the music volume back to 1 after the opening branch took it to 0.1, before the
    // background music is queued.
    sound->AlterMusicVolume(1, 0);
    sound->soundConfig.dnaMarketMusicTransition.Play();
    sound->soundConfig.generalMusicBackground.PlayWithDelay(2);
}

// --- Tutorial arrow ---

void ResearchDNAMarket_Slide::ShowArrow(platform::SceneObject* control, float rotation) {
    EffectTutorialArrow::ShowAt(tutorialArrow, control, rotation);
}

void ResearchDNAMarket_Slide::ShowTutOpenArrow() {
    ShowArrow(buttonTutorialDraw ? &buttonTutorialDraw->GetSceneObject() : nullptr, -90);
}

void ResearchDNAMarket_Slide::HideTutorialArrow() {
    // Does nothing without a live arrow, so it can be called from paths that may not have shown
    // one, OnDisable included. Clearing the reference at the end makes a second call do nothing.
    auto* arrow = tutorialArrow.Get();
    if (!arrow)
        return;
    if (auto* effects = EffectManager::Instance())
        effects->HideEffect(arrow->WeakThis<OverlayEffect>());
    tutorialArrow = {};
}

} // namespace Quorvela
