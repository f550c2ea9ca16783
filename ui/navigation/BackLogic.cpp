/*
 * Spends a back press on the first layer that can take it: the checks run from the topmost overlay
 * down to page history, and each one that matches returns, so later layers never see the same
 * press.
 */
#include "ui/navigation/BackLogic.h"

#include "session/TutorialManager.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/LoadingSpinner.h"
#include "ui/overlays/MatchCardViewer.h"
#include "ui/overlays/PlayerCardViewer.h"

namespace Quorvela {

void BackLogic::GoBack() {
    using Intercept = PageBackActionInterception;
    if (TutorialManager::TutorialInProgress || LoadingSpinner::IsActive())
        return;
    if (auto* feedback = FeedbackModal::Instance(); feedback && feedback->ModalIsVisible()) {
        feedback->Hide();
        return;
    }
    if (Intercept::CheckForBackInterception(Intercept::InterceptType::MODAL)) {
        Intercept::InvokeAction();
        return;
    }
    if (auto* modals = ModalManager::Instance(); modals && modals->ModalIsVisible()) {
        // A modal that blocks hiding stays; the press is spent all the same.
        modals->Hide();
        return;
    }
    if (GameCardManager::PlayerCardIsActive()) {
        // The press counts as spent even when no current card is returned, so it cannot fall
        // through to the page beneath.
        if (auto* card = GameCardManager::CurrentPlayerCard())
            card->ClosePlayerCard();
        return;
    }
    if (GameCardManager::MatchCardIsActive()) {
        if (auto* card = GameCardManager::CurrentMatchCard())
            card->CloseMatchCard();
        return;
    }
    if (Intercept::CheckForBackInterception(Intercept::InterceptType::PAGE)) {
        // InvokeAction prefers MODAL actions, but the check above found that stack empty, so the
        // page's action runs here.
        Intercept::InvokeAction();
        return;
    }
    if (auto* pages = PageManager::Instance())
        pages->HistoryGoBack();
}

} // namespace Quorvela
