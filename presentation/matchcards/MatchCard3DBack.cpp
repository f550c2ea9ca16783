/*
 * Fills a back side of the 3D card from a card record and chooses which parts show. Setup has two
 * layouts: after an upgrade the progress fades in late, otherwise a live match shows the Activate
 * button and other cards show progress. The button hands over to the card's controller, which
 * plays the card.
 */
#include "presentation/matchcards/MatchCard3DBack.h"

#include "core/localization/LocalizeHelper.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCard3DController.h"
#include "presentation/matchcards/MatchCardConfig.h"
#include "session/TutorialManager.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

void Show(platform::Component* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

} // namespace

// The text does not depend on the card, so it is fetched on enabling, and Setup only shows or
// hides the label.
void MatchCard3DBack::OnEnable() {
    if (labelLevelUpIn)
        labelLevelUpIn->SetText(LocalizeHelper::Get("Matches/Next level in"));
}

MatchCard3DBack::Progress MatchCard3DBack::ProgressOf(const MatchCard& card) {
    // Also keeps the division below from a zero divisor.
    if (card.Next <= 0)
        return {.fill = 100, .label = ""};
    // The casts come before the division, as whole numbers would drop the fraction: 35 of 50 gives
    // 70, not 0. Nothing is capped here, so 60 of 50 gives 120.
    return {.fill = static_cast<float>(card.Amount) / static_cast<float>(card.Next) * 100.0f,
            .label = std::to_string(card.Amount) + "/" + std::to_string(card.Next)};
}

void MatchCard3DBack::Setup(std::shared_ptr<MatchCard> card, bool showUpgradeEffect) {
    if (!card || !config)
        return;
    if (labelName) {
        Show(labelName, card->IsDiscovered() && card->IsLiveMatch);
        labelName->SetText(config->GetMatchCardName(*card));
    }
    if (labelDescription)
        labelDescription->SetText(config->GetMatchCardDescription(*card));
    const bool belowTop = !card->IsMaxLevel();
    if (showUpgradeEffect) {
        if (progressBarHolder) {
            // Alpha goes to 0 before the holder is shown, or the bar would be visible during the
            // 2.5 seconds before the fade.
            progressBarHolder->SetAlpha(0);
            Show(progressBarHolder, true);
        }
        Show(labelProgressBar, belowTop);
        Show(labelLevelUpIn, belowTop);
        Show(progressBar, belowTop);
        if (progressBarHolder) {
            auto* holder = progressBarHolder;
            platform::Tweens::Value(0.0f, 1.0f, PROGRESS_FADE_TIME,
                                    [holder](float a) { holder->SetAlpha(a); })
                .SetDelay(PROGRESS_FADE_DELAY)
                .SetEase(platform::Ease::InCubic)
                .SetOwner(platform::Weak<void>(WeakThis<MatchCard3DBack>()));
        }
    } else {
        // Progress and the Activate button exclude each other: a live card shows the button, even
        // below max level.
        const bool progress = !card->IsLiveMatch && belowTop;
        Show(labelProgressBar, progress);
        Show(labelLevelUpIn, progress);
        if (progressBarHolder) {
            progressBarHolder->SetAlpha(1);
            Show(progressBarHolder, progress);
        }
        Show(activateButtonHolder, card->IsLiveMatch);
        if (card->IsLiveMatch && activateButton)
            activateButton->Setup(LocalizeHelper::Get("Misc/Activate"),
                                  MainButtonColorPreset::ORANGE_IMPORTANT, [this] {
                                      // The tutorial match's card step, as the booster card marks it.
                                      if (TutorialManager::IsNotComplete(TutorialState::MATCH_BOOSTER_USED))
                                          TutorialManager::MarkComplete(TutorialState::MATCH_BOOSTER_USED);
                                      if (matchCardController)
                                          matchCardController->ActivateCard();
                                  });
    }
    // At max level the progress parts were hidden above, so their old values may stay.
    if (!belowTop)
        return;
    const auto progress = ProgressOf(*card);
    if (progressBar)
        progressBar->Setup(progress.fill, ColorPresets::GREEN);
    if (labelProgressBar)
        labelProgressBar->SetText(progress.label);
}

} // namespace Quorvela
