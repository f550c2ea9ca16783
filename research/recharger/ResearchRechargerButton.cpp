/*
 * Shows one charger's state and runs its clocks between replies. Setup derives the state from a
 * ChargerInfo, stores the remaining times and calls UpdateVisuals, which chooses the label, colour
 * and tap action for that state. While charging, Update counts timeLeft down each frame and
 * switches to READY_FOR_CLAIM once it drops below zero; in cooldown, the Countdown's end event
 * switches to EMPTY. Both changes go through UpdateVisuals again, so it must be able to draw a
 * state without a new reply.
 */
#include "research/recharger/ResearchRechargerButton.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/labels/Countdown.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {

void ResearchRechargerButton::SetStartState(const ChargerInfo& info) {
    // The checks run in order of priority. A disabled charger is UNAVAILABLE whatever else it
    // holds; a filled one with TimeLeft 0 is ready to claim; an unfilled one with ChargerCooldown
    // 0 is EMPTY, and with 1 or more is in COOLDOWN.
    if (!info.Enabled)
        State = ButtonState::UNAVAILABLE;
    else if (info.IsFilled())
        State = info.TimeLeft != 0 ? ButtonState::CHARGING : ButtonState::READY_FOR_CLAIM;
    else
        State = info.ChargerCooldown < 1 ? ButtonState::EMPTY : ButtonState::COOLDOWN;
}

void ResearchRechargerButton::Setup(std::shared_ptr<ChargerInfo> info) {
    if (!info)
        return;
    // The state is read before the pointer is moved, since info is empty after the next line.
    SetStartState(*info);
    chargerInfo = std::move(info);
    // Both clocks are set before UpdateVisuals, which starts the cooldown from cooldownTimeLeft.
    timeLeft = static_cast<double>(chargerInfo->TimeLeft);
    cooldownTimeLeft = static_cast<float>(chargerInfo->ChargerCooldown);
    // The bar is hidden first, and UpdateVisuals shows it again for CHARGING.
    ToggleProgressBar(false);
    UpdateVisuals();
}

void ResearchRechargerButton::ToggleProgressBar(bool shown) {
    if (progressBar)
        progressBar->GetSceneObject().SetActive(shown);
}

void ResearchRechargerButton::Tap(const ChargerAction& action) {
    // The action is looked up when the tap happens, because the button's lambdas capture this and
    // not the action itself. Handlers may therefore be assigned after Setup, as the slide does.
    if (action)
        action(chargerInfo);
}

void ResearchRechargerButton::UpdateVisuals() {
    // The parts around the button are updated before the null check on the button, so they follow
    // the state even without one.
    if (labelTime)
        labelTime->GetSceneObject().SetActive(State == ButtonState::CHARGING);
    if (leagueLevelBadge)
        leagueLevelBadge->GetSceneObject().SetActive(State == ButtonState::UNAVAILABLE);
    if (cooldownCountdown && State != ButtonState::COOLDOWN)
        cooldownCountdown->SetText("");
    if (!button)
        return;
    // The placed prefab can be absent, in which case there is nothing to switch off.
    auto interactable = [this](bool on) {
        if (auto* placed = button->PlacedPrefab())
            placed->SetIsInteractable(on);
    };
    switch (State) {
    case ButtonState::UNAVAILABLE:
        button->Setup(LocalizeHelper::Get("Players/unlocks at LL"), [] {});
        interactable(false);
        PlaceBadge();
        break;
    case ButtonState::EMPTY:
        button->Setup(LocalizeHelper::Get("Players/Select player"), MainButtonColorPreset::ORANGE_IMPORTANT,
                      [this] { Tap(OnClickEmptyCharger); });
        break;
    case ButtonState::CHARGING:
        button->Setup(LocalizeHelper::Get("Players/Abort"), MainButtonColorPreset::WHITE_STANDARD,
                      [this] { Tap(OnClickAbort); });
        ToggleProgressBar(true);
        // The abbreviations are fetched once on entering CHARGING and kept, so the per-frame time
        // text needs no localization lookup.
        dayAbbre = LocalizeHelper::Get("Misc/Time/days.abbr");
        hourAbbre = LocalizeHelper::Get("Misc/Time/hours.abbr");
        break;
    case ButtonState::READY_FOR_CLAIM:
        button->Setup(LocalizeHelper::Get("Game/Claim"), MainButtonColorPreset::ORANGE_IMPORTANT,
                      [this] { Tap(OnClaim); });
        break;
    case ButtonState::COOLDOWN:
        button->Setup(LocalizeHelper::Get("Players/Rebooting"), MainButtonColorPreset::GREY_DISABLED, [] {});
        interactable(false);
        UpdateCooldownProgress(cooldownTimeLeft);
        break;
    }
}

// The badge sits right of the label's rendered text; a layout that fails only leaves it where it was.
void ResearchRechargerButton::PlaceBadge() {
    try {
        auto* placed = button->PlacedPrefab();
        if (!placed || !placed->buttonLabel)
            return;
        auto* label = placed->buttonLabel;
        auto& transform = label->GetSceneObject().GetTransform();
        const auto at = transform.LocalPosition();
        // The x value is fixed and not relative to the current one, so placing the badge
        // repeatedly does not push the label further each time.
        transform.SetLocalPosition({-34, at.y, 0});
        if (auto* rect = label->GetSceneObject().GetComponent<platform::RectTransform>())
            rect->SetSizeDelta({199, rect->SizeDelta().y});
        if (!leagueLevelBadge || !chargerInfo)
            return;
        leagueLevelBadge->Setup(chargerInfo->Unlock);
        // RenderedWidth is read just below, so the mesh must first be rebuilt for the label's
        // current text and size.
        label->ForceMeshUpdate();
        auto& badge = leagueLevelBadge->GetSceneObject().GetTransform();
        // Half the text width plus the offset: a text 120 units wide puts the badge at 60 + 17 =
        // 77. Its height stays as laid out.
        badge.SetLocalPosition({label->RenderedWidth() / 2 + BADGE_OFFSET, badge.LocalPosition().y, 0});
    } catch (const std::exception& failure) {
        platform::Log::Debug(std::string("recharger badge layout: ") + failure.what());
    }
}

void ResearchRechargerButton::UpdateCooldownProgress(float seconds) {
    if (!countdownObj)
        return;
    // Subscribed before Play, so the end of even a very short countdown is noticed. The charger
    // then becomes EMPTY without asking the server, and the slide's empty-charger action is
    // already in place for the tap.
    countdownEnd_ = countdownObj->OnCountdownEnd.Subscribe([this](float) {
        if (cooldownCountdown)
            cooldownCountdown->SetText("");
        State = ButtonState::EMPTY;
        UpdateVisuals();
    });
    countdownObj->LeadingZeroExceptOnDays = true;
    countdownObj->splitterDays = "d ";
    // The placeholder in the localized text becomes a line break, as the time itself is drawn by
    // the countdown and not inserted into the sentence.
    countdownObj->ResetSeconds(seconds)
        .SetPreText(Extensions::ReplaceAll(LocalizeHelper::Get("Game/Ready in"), "[countdown]", "<br>"))
        .Play();
}

void ResearchRechargerButton::Update() {
    if (State != ButtonState::CHARGING)
        return;
    // Time is taken off frame by frame from the value in the last reply, so each new Setup also
    // corrects any drift.
    timeLeft -= platform::Time::DeltaTime();
    UpdateTimeProgress(timeLeft);
}

std::string ResearchRechargerButton::TimeText(double t, const std::string& dayAbbre,
                                              const std::string& hourAbbre) {
    // For t = 93784, days is 1, the rest is 7384 seconds and hours is 2. For t = 3599 both are 0,
    // so the text is "<1" with the hour abbreviation. Exactly one day gives 1 and 0.
    const double days = std::trunc(t / 86400);
    const double hours = std::trunc((std::trunc(t - days * 86400)) / 3600);
    if (days == 0 && hours < 1)
        return "<1" + hourAbbre;
    return std::to_string(static_cast<long long>(days)) + dayAbbre + " " +
           std::to_string(static_cast<long long>(hours)) + hourAbbre;
}

void ResearchRechargerButton::UpdateTimeProgress(double t) {
    // Exactly 0 still counts as charging. Once the state has changed, Update returns early, so
    // this branch runs once per charge.
    if (t < 0) {
        State = ButtonState::READY_FOR_CLAIM;
        UpdateVisuals();
        return;
    }
    const std::int64_t chargeTime = chargerInfo ? chargerInfo->ChargeTime : 0;
    // The remaining time is cut to whole seconds before subtracting: with a charge time of 86400
    // and 21600.5 left, 64800 have passed, barFill is 0.75 and the bar is set to 75.
    elapsedTime = chargeTime - static_cast<std::int64_t>(t);
    // A charger without a charge time has nothing left to fill.
    barFill = chargeTime > 0 ? static_cast<double>(elapsedTime) / static_cast<double>(chargeTime) : 1.0;
    if (progressBar)
        progressBar->Setup(static_cast<float>(barFill * 100), ColorPresets::BLUE);
    // The numeric fields are kept beside the label; TimeText works out its own values from t and
    // does not read them.
    days = std::trunc(t / 86400);
    hours = static_cast<double>(static_cast<std::int64_t>(t - days * 86400) / 3600);
    if (labelTime)
        labelTime->SetText(TimeText(t, dayAbbre, hourAbbre));
}

} // namespace Quorvela
