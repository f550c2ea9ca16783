/*
 * Sets up one menu entry for its role: whether it can be used, how a tap is handled, and which
 * badge, colours and text it shows. The Setup methods are called by the modal at each opening and
 * share IsInteractable, which is computed first and then read by the click callbacks at the moment
 * of the touch. The static checks combine the tutorial's item list, the modal's config rules and
 * the alerts, so other code can ask the same question without an entry.
 */
#include "home/menu/MainMenu_Button.h"

#include "home/menu/MainMenu_Modal.h"

#include "core/Alerts.h"
#include "core/config/ClubLogoConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/Club.h"
#include "model/LiveMatch.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {
namespace {

bool Contains(const std::vector<MainMenuItemType>& items, MainMenuItemType type) {
    return std::find(items.begin(), items.end(), type) != items.end();
}

void Colour(platform::Image* image, platform::Color color) {
    if (image)
        image->SetColor(color);
}

} // namespace

bool MainMenu_Button::CheckInteractivity(const MainMenu_Modal& modal, MainMenuItemType type) {
    // During a tutorial the listed items are the only candidates, and a listed item must still
    // pass the rules below. The early return also skips HideDuringStart, so an item locked here
    // adds no forced badges through that call.
    const bool tutorialLocks =
        TutorialManager::TutorialInProgress && !Contains(modal.tutorialItemsToShow, type);
    const bool betaLocks = modal.config.HideDuringBeta(type);
    if (tutorialLocks || betaLocks)
        return false;
    return !modal.config.HideDuringStart(type);
}

bool MainMenu_Button::HasBadge(const MainMenu_Modal& modal, MainMenuItemType type) {
    // In a tutorial the badge marks the items the step allows, and ordinary alerts are ignored.
    // Settings can be allowed without being marked.
    if (TutorialManager::TutorialInProgress)
        return type != MainMenuItemType::SMALL_SETTINGS && Contains(modal.tutorialItemsToShow, type);
    return Alerts::MenuItemHasAlert(type);
}

void MainMenu_Button::SetInteractivity(const MainMenu_Modal& modal, MainMenuItemType type) {
    IsInteractable = CheckInteractivity(modal, type);
    if (canvasGroup)
        canvasGroup->SetAlpha(IsInteractable ? 1.0f : FADED_OUT_VALUE);
    if (buttonOptional)
        if (auto* placed = buttonOptional->PlacedPrefab()) {
            // The placed button keeps an interactable state of its own, which has to follow the
            // entry's or the two would look different.
            placed->SetIsInteractable(IsInteractable);
            // The entry's fade already dims it: a locked one keeps its text in white on the grey plate, where
            // the grey of a disabled button's text would vanish into it.
            if (!IsInteractable && placed->buttonLabel)
                placed->buttonLabel->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
        }
}

void MainMenu_Button::SetupClickBehaviour(Action onClick, Action onNotInteractableClick) {
    if (!clickBehaviour)
        return;
    // The entry owns its click behaviour, which owns these callbacks.
    clickBehaviour->isInteractable = true;
    // The lambda reads IsInteractable through this instead of capturing its value, so a later
    // SetInteractivity takes effect without new callbacks. A locked entry without a notice
    // callback just makes the click sound.
    clickBehaviour->OnButtonClick = [this, onClick = std::move(onClick),
                                     onLocked = std::move(onNotInteractableClick)] {
        WidgetSound::Play(&SoundConfig::generalClickOnButtonConfirm);
        if (IsInteractable) {
            if (onClick)
                onClick();
        } else if (onLocked) {
            onLocked();
        }
    };
    clickBehaviour->OnButtonDown = [this] {
        if (!IsInteractable || !TweenOnPress)
            return;
        WidgetSound::Play(&SoundConfig::generalClickOnButtonDown);
        LeanTweenHelper::ButtonInteractTween(graphicsHolder, true);
    };
    // Tests the same two flags as the press, so an entry that was not tweened down is not tweened
    // up.
    clickBehaviour->OnButtonUp = [this] {
        if (IsInteractable && TweenOnPress)
            LeanTweenHelper::ButtonInteractTween(graphicsHolder, false);
    };
}

void MainMenu_Button::SetNotification(const MainMenu_Modal& modal, MainMenuItemType type, bool isTopButton) {
    const bool badge = HasBadge(modal, type);
    if (notification)
        notification->SetActive(badge);
    if (alertFrame)
        alertFrame->SetActive(badge);
    // Paints over the colours SetupTopButton has just chosen, so it must run after them.
    if (badge && isTopButton) {
        Colour(imageTopButtonIcon, UIColorPresets::GetColorF(ColorPresets::WHITE));
        Colour(imageTopButtonGraphic,
               MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::ORANGE_IMPORTANT));
    }
}

void MainMenu_Button::SetupTopButton(MainMenu_Modal& modal, MainMenuItemType type, Action onClick,
                                     Action onNotInteractableClick) {
    const int value = static_cast<int>(type);
    // The range goes by enum value: an item type inserted between SMALL_INBOX and SMALL_EXIT takes
    // the small look as well.
    const bool small = value >= static_cast<int>(MainMenuItemType::SMALL_INBOX) &&
                       value <= static_cast<int>(MainMenuItemType::SMALL_EXIT);
    // A locked one takes the small buttons' grey plate with its sign in white, as locked entries keep their
    // names white on grey: under the fade, a grey sign on the white plate cannot be told from it.
    if (small || !CheckInteractivity(modal, type)) {
        Colour(imageTopButtonIcon, UIColorPresets::GetColorF(ColorPresets::WHITE));
        Colour(imageTopButtonGraphic,
               MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::GREY_UNDECIDED));
    } else {
        Colour(imageTopButtonIcon, UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
        Colour(imageTopButtonGraphic,
               MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::WHITE_STANDARD));
    }
    // The lock check comes before the badge because HideDuringStart may add a forced alert, and
    // HasBadge reads the alerts. In the opposite order the badge could be one setup behind.
    SetInteractivity(modal, type);
    SetupClickBehaviour(std::move(onClick), std::move(onNotInteractableClick));
    SetNotification(modal, type, true);
}

void MainMenu_Button::SetupMainMenuButton(MainMenu_Modal& modal, MainMenuItemType type,
                                          const std::string& text, Action onClick,
                                          Action onNotInteractableClick) {
    SetInteractivity(modal, type);
    SetupClickBehaviour(std::move(onClick), std::move(onNotInteractableClick));
    SetNotification(modal, type, false);
    if (labelOptional)
        labelOptional->SetText(text);
}

void MainMenu_Button::SetupSubMenuButton(MainMenu_Modal& modal, MainMenuItemType type,
                                         const std::string& buttonText, Action onClick,
                                         Action onNotInteractableClick) {
    if (buttonOptional) {
        // onClick is copied here because it is moved into the click behaviour further down. The
        // placed button is set up first, since SetInteractivity then adjusts its state and label
        // colour.
        buttonOptional->Setup(buttonText, onClick);
        // Touches go through the placed button to this entry's own click handling.
        if (auto* placed = buttonOptional->PlacedPrefab())
            placed->ToggleClickThrough(true);
    }
    SetInteractivity(modal, type);
    SetupClickBehaviour(std::move(onClick), std::move(onNotInteractableClick));
    SetNotification(modal, type, false);
}

void MainMenu_Button::SetupMatchButton(MainMenu_Modal&, MainMenuItemType, const LiveMatch& match,
                                       Action onClick, Action onNotInteractableClick) {
    // A live match bypasses the lock rules, so no tutorial or start rule closes it, and neither
    // the fade nor the badge is touched.
    IsInteractable = true;
    SetupClickBehaviour(std::move(onClick), std::move(onNotInteractableClick));
    if (labelOptional)
        labelOptional->SetText(LocalizeHelper::Get("Matches/Live"));
    if (imageMatchTeamLeft)
        imageMatchTeamLeft->SetSprite(ClubLogoConfig::Instance().GetClubLogoSprite(match.FranchiseID));
    if (imageMatchTeamRight)
        imageMatchTeamRight->SetSprite(ClubLogoConfig::Instance().GetClubLogoSprite(
            static_cast<int>(DataManager::Instance().CLUBFRANCHISEID()),
            DataManager::Instance().Club() ? DataManager::Instance().Club()->Name() : ""));
}

} // namespace Quorvela
