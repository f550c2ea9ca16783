#include "presentation/effects/MatchPreAnimation.h"

#include "model/Club.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void MatchPreAnimation::SetNames(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away) {
    if (homeManagerLabel && home)
        homeManagerLabel->SetText(platform::RichText::Escape(home->Name()));
    if (awayManagerLabel && away)
        awayManagerLabel->SetText(platform::RichText::Escape(away->Name()));
    ShowNames(true);
}

void MatchPreAnimation::ShowNames(bool show) {
    for (auto* label : {homeManagerLabel, awayManagerLabel})
        if (label)
            label->GetSceneObject().SetActive(show);
}

void MatchPreAnimation::Setup(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away,
                              MatchController*, bool matchIntroClipPresent) {
    PageManager::BlockSliding();
    introMode_ = matchIntroClipPresent;
    SetNames(home, away);
    if (versus)
        versus->SetActive(true);
    PreparingMatchText(true);
}

void MatchPreAnimation::PreparingMatchText(bool toggle) {
    if (!preparingLabel)
        return;
    if (toggle)
        preparingLabel->SetText(
            platform::Localization::Instance().TranslateOrEmpty("Matches/Preparing match"));
    preparingLabel->GetSceneObject().SetActive(toggle);
}

void MatchPreAnimation::EndAnimation(std::function<void()> onComplete) {
    if (versus)
        versus->SetActive(false);
    ShowNames(false);
    PreparingMatchText(false);
    if (introMode_)
        return;
    if (onComplete)
        onComplete();
    PageManager::UnblockSliding();
}

void MatchPreAnimation::EndAnimationWithDelay(float delay, std::function<void()> onComplete) {
    platform::Tweens::DelayedCall(
        delay, [this, onComplete = std::move(onComplete)] { EndAnimation(onComplete); },
        platform::Weak<void>(WeakThis<MatchPreAnimation>()));
}

void MatchPreAnimation::SetLogosInstantly(const std::shared_ptr<Club>& home,
                                          const std::shared_ptr<Club>& away) {
    // The logos at rest sit in the bar, which names the clubs itself.
    SetNames(home, away);
    ShowNames(false);
    if (versus)
        versus->SetActive(false);
    PreparingMatchText(false);
}

} // namespace Quorvela
