/*
 * Replays what a reward did to one card's progress bar. Setup stores the card and the reward, and
 * SetupProgressBar works out the counts and picks one of four courses: new card, no range to fill,
 * threshold crossed, or plain progress. The last two go on to StartProgressBarAnimation, which
 * moves the fill and the count side by side and may end in ShowUpgraded. Tween ids are collected
 * in tweenIDs so that OnDisable can cancel what is still pending. Build creates the parts and must
 * run before Setup for anything to show.
 */
#include "presentation/matchcards/MatchCardReward.h"

#include "core/localization/LocalizeHelper.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {
namespace {

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, since an empty one is found at every
// position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

// The switch works on the number because SetupProgressBar also asks for the rarity one below the
// card's, which may be no listed value and then yields 0. Two neighbouring results bound one
// level: 18 and 70 for a card that rose from 2 to 3.
float MatchCardReward::GetPreNextValue(RarityConfig::Rarity rarity) {
    switch (static_cast<int>(rarity)) {
    case 1:
        return 1;
    case 2:
        return 18;
    case 3:
        return 70;
    case 4:
        return 250;
    case 5:
        return 740;
    case 6:
        return 2080;
    case 7:
        return 5400;
    default:
        return 0;
    }
}

// Neither tag is closed here, so the colour and size are still open at the end of the returned
// text.
std::string MatchCardReward::RarityTag(int rarity) {
    return " <#" + RarityConfig::GetRaritySimpleColorHex(rarity) + "><size=30>" +
           LocalizeHelper::GetRarityName(rarity);
}

std::string MatchCardReward::CountText(int amount, int rarity) {
    std::string text = LocalizeHelper::Get("Game/amount left to rarity");
    ReplaceAll(text, "[amount]", std::to_string(amount));
    ReplaceAll(text, "[rarity]", RarityTag(rarity));
    return text;
}

void MatchCardReward::Setup(std::shared_ptr<MatchCard> card, bool singleLayout, int rewardAmount) {
    if (!card)
        return;
    matchCard = std::move(card);
    matchcardAmountFromReward = rewardAmount;
    if (matchCardPrefab) {
        matchCardPrefab->Setup(matchCard, false, false, false);
        matchCardPrefab->ToggleInteractivity(false);
    }
    // Amount already includes the reward. With 5 copies received and an Amount of 5 the card was
    // not held before; with an Amount of 12 there were 7 earlier copies.
    boolMatchCardIsNew = rewardAmount == matchCard->Amount;
    SetupProgressBar();
    // ShowLabels later reads this active state to decide whether to fade in the name and
    // description, so Setup has to come first.
    if (singleLayoutObj)
        singleLayoutObj->SetActive(singleLayout);
    if (labelMatchCardHeader)
        labelMatchCardHeader->SetText(LocalizeHelper::GetMatchCardName(*matchCard));
    if (labelMatchCardDescription)
        labelMatchCardDescription->SetText(LocalizeHelper::GetMatchCardDescription(*matchCard));
}

void MatchCardReward::SetupProgressBar() {
    const int A = matchCard->Amount, C = matchCard->Current, N = matchCard->Next,
              R = matchcardAmountFromReward;
    const int r = static_cast<int>(matchCard->Rarity);
    // Copies missing before and after the reward. With A 40, N 70 and R 10 the count runs from 40
    // down to 30.
    remainingStart = N - A + R;
    remainingEnd = N - A;
    // The reward crossed the present rarity's threshold if the copies held before it were fewer
    // than Current. With A 20, C 18 and R 5 the card had 15, so the bar replays the old level
    // rather than the new one.
    showPreviousValues = A - R < C && matchCard->Rarity != RarityConfig::Rarity::COMMON;
    if (labelCardAmount)
        labelCardAmount->SetText("x" + std::to_string(R));
    if (showPreviousValues) {
        // The old level runs from the threshold of the rarity below to that of the present rarity.
        // For rarity 2 and 15 earlier copies that is 1 to 18, so the bar starts at 14 / 17, about
        // 82 percent, with 3 copies left to count down.
        preStartVal = GetPreNextValue(static_cast<RarityConfig::Rarity>(r - 1));
        preNextVal = GetPreNextValue(matchCard->Rarity);
        preCurrentVal = static_cast<float>(C - A + R);
        // The copies held before the reward, within the old level's range.
        preVal = static_cast<float>(A - R);
        previousStartPercentage =
            preNextVal > preStartVal ? (preVal - preStartVal) / (preNextVal - preStartVal) * 100.0f : 100.0f;
        SetCount(static_cast<int>(preCurrentVal), r);
    } else {
        // Here the count leads to the rarity after the present one, hence r + 1, while the crossed
        // case above counts towards r, the rarity just reached.
        hideCount_ = matchCard->IsMaxLevel();
        SetCount(remainingStart, r + 1);
    }
    // Without a range above the present threshold the fill would divide by nothing.
    noRange_ = !showPreviousValues && N <= C;
    const float range = static_cast<float>(N - C);
    // Fill within the present level: A 40, C 18, N 70 and R 10 give 12 / 52 to 22 / 52, about 23
    // to 42 percent. After a crossing the start is below zero, but the crossed branch of
    // StartProgressBarAnimation uses previousStartPercentage and ignores both values.
    const float startFill = noRange_ ? 100.0f : static_cast<float>(A - C - R) / range * 100.0f;
    const float endFill = noRange_ ? 100.0f : static_cast<float>(A - C) / range * 100.0f;

    // This message replaces the count that SetCount wrote above, and it reactivates the label in
    // case the count was hidden. The early return leaves the bar without a fill animation.
    if (boolMatchCardIsNew) {
        if (labelCardAmountLeft) {
            labelCardAmountLeft->GetSceneObject().SetActive(true);
            labelCardAmountLeft->SetFontSizeMax(35);
            auto& transform = labelCardAmountLeft->GetSceneObject().GetTransform();
            auto at = transform.LocalPosition();
            transform.SetLocalPosition({at.x, at.y + 20, 0});
            labelCardAmountLeft->SetColor(UIColorPresets::GetColorF(ColorPresets::YELLOW));
            std::string text = LocalizeHelper::Get("Matches/Matchcards/New match card discovered_2lines");
            ReplaceAll(text, "[br]", "\n");
            labelCardAmountLeft->SetText(text);
        }
        tweenIDs.push_back(platform::Tweens::DelayedCall(
                               NEW_CARD_FIREWORKS_DELAY, [this] { ShowFireworksEffect(); }, Owner())
                               .Id());
        return;
    }
    if (noRange_) {
        if (progressBar)
            progressBar->Setup(100);
        if (labelCardAmountLeft)
            labelCardAmountLeft->GetSceneObject().SetActive(false);
        return;
    }
    // The start is exactly 0 when the earlier copies equal the old level's lower bound, such as 18
    // copies on the way to 70. The raised value is stored back so that the tween starts where the
    // bar was set up.
    if (showPreviousValues) {
        if (previousStartPercentage <= 0)
            previousStartPercentage = MIN_START_FILL;
        if (progressBar)
            progressBar->Setup(previousStartPercentage);
    } else if (progressBar) {
        progressBar->Setup(startFill <= 0 ? MIN_START_FILL : startFill);
    }
    StartProgressBarAnimation(startFill, endFill);
}

// Fill and count use the same delay and duration, so they move together. The casts cut off the
// fraction, so a count on its way from 3 to 0 already reads 2 just after it starts.
void MatchCardReward::StartProgressBarAnimation(float start, float end) {
    auto fill = [this](float value) { SetFillWidth(value); };
    if (showPreviousValues) {
        // The count first: the bar's end, in the same frame, then writes the message over it.
        const int rarity = static_cast<int>(matchCard->Rarity);
        tweenIDs.push_back(
            platform::Tweens::Value(preCurrentVal, 0, ANIMATION_TIME,
                                    [this, rarity](float v) { SetCount(static_cast<int>(v), rarity); })
                .SetDelay(ANIMATION_DELAY)
                .SetOwner(Owner())
                .Id());
        tweenIDs.push_back(platform::Tweens::Value(previousStartPercentage, 100, ANIMATION_TIME, fill)
                               .SetDelay(ANIMATION_DELAY)
                               .OnComplete([this] { ShowUpgraded(); })
                               .SetOwner(Owner())
                               .Id());
        return;
    }
    // The exact comparison holds because A equal to N makes the quotient exactly 1, for instance
    // 52 / 52, and so the end exactly 100.
    const bool reachesNext = end == 100;
    // A start below zero can reach this point only for a common card, since for other rarities it
    // means a crossing. It is lifted to 0 to avoid a negative width.
    tweenIDs.push_back(platform::Tweens::Value(start < 0 ? 0 : start, end, ANIMATION_TIME, fill)
                           .SetDelay(ANIMATION_DELAY)
                           .OnStart([this, reachesNext] {
                               // The inner call is booked once the bar starts moving, and its id
                               // joins tweenIDs too, so closing the modal during the wait also
                               // cancels the upgrade message.
                               if (reachesNext)
                                   tweenIDs.push_back(
                                       platform::Tweens::DelayedCall(
                                           PLAIN_UPGRADE_DELAY, [this] { ShowUpgraded(); }, Owner())
                                           .Id());
                           })
                           .SetOwner(Owner())
                           .Id());
    const int next = static_cast<int>(matchCard->Rarity) + 1;
    tweenIDs.push_back(platform::Tweens::Value(static_cast<float>(remainingStart),
                                               static_cast<float>(remainingEnd), ANIMATION_TIME,
                                               [this, next](float v) { SetCount(static_cast<int>(v), next); })
                           .SetDelay(ANIMATION_DELAY)
                           .SetOwner(Owner())
                           .Id());
}

// Every count text passes through here, so the animation's repeated calls cannot bring back a
// label that hideCount_ keeps hidden.
void MatchCardReward::SetCount(int amount, int rarity) {
    if (!labelCardAmountLeft)
        return;
    labelCardAmountLeft->GetSceneObject().SetActive(!hideCount_);
    labelCardAmountLeft->SetText(hideCount_ ? "" : CountText(amount, rarity));
}

// Writes the width straight to the placed bar on each tween step: 50 percent of a 260 wide bar
// gives 130, and the height stays. While the bar has no placed prefab the step is simply skipped.
void MatchCardReward::SetFillWidth(float percentage) {
    auto* bar = progressBar ? progressBar->PlacedPrefab() : nullptr;
    if (!bar || !bar->fillBarA || !bar->mainRectTransform)
        return;
    auto* rect = bar->fillBarA->GetRectTransform();
    if (!rect)
        return;
    bar->fillBarA->GetSceneObject().SetActive(true);
    const float width = percentage / 100.0f * bar->mainRectTransform->Width();
    rect->SetSizeDelta({width, rect->SizeDelta().y});
}

// Takes the place of the bar and the count at the end of both animated courses. The label is
// activated explicitly because SetCount may have left it hidden.
void MatchCardReward::ShowUpgraded() {
    ShowFireworksEffect();
    if (progressBar)
        progressBar->GetSceneObject().SetActive(false);
    if (labelCardAmountLeft) {
        labelCardAmountLeft->GetSceneObject().SetActive(true);
        labelCardAmountLeft->SetColor(UIColorPresets::GetColorF(ColorPresets::YELLOW));
        labelCardAmountLeft->SetText(LocalizeHelper::Get("Game/Upgraded"));
    }
}

void MatchCardReward::ShowFireworksEffect() {
    if (!fireworksEffect)
        return;
    // The object is built inactive, so it has to be switched on before its emitter is played.
    fireworksEffect->SetActive(true);
    if (auto* particles = fireworksEffect->GetComponent<ParticleEmitter>())
        particles->Play();
}

// The two groups come in one after the other: with a delay of 1.5 the bar group starts to fade at
// 1.5 s and the name and description at 3 s.
void MatchCardReward::ShowLabels(float tweenTime, float delay) {
    if (canvasGroupProgressBar) {
        auto* group = canvasGroupProgressBar;
        group->SetAlpha(0);
        group->GetSceneObject().SetActive(true);
        tweenIDs.push_back(
            platform::Tweens::Value(0.0f, 1.0f, tweenTime, [group](float a) { group->SetAlpha(a); })
                .SetDelay(delay)
                .SetOwner(Owner())
                .Id());
    }
    if (singleLayoutObj && singleLayoutObj->ActiveSelf() && canvasGroupSingleLayout) {
        auto* group = canvasGroupSingleLayout;
        // This fade starts from whatever alpha the group has, not from a forced 0, and so relies
        // on Build having made it transparent.
        tweenIDs.push_back(platform::Tweens::To([group] { return group->Alpha(); },
                                                [group](float a) { group->SetAlpha(a); }, 1.0f, tweenTime)
                               .SetDelay(2 * delay)
                               .SetOwner(Owner())
                               .Id());
    }
}

void MatchCardReward::OnDisable() {
    // The reward modal closed: nothing of this card fires afterwards.
    for (auto id : tweenIDs)
        platform::Tweens::Cancel(id);
    tweenIDs.clear();
}

MatchCardReward* MatchCardReward::Build(platform::SceneObject* parent, const std::string& name) {
    using P = TemplateBlocks;
    auto* object = &P::Child(parent, name, {300, 460})->GetSceneObject();
    auto* view = object->AddComponent<MatchCardReward>();
    view->matchCardPrefab = MatchCard2D::Build(object, "matchCardPrefab", 1.5f);
    view->matchCardPrefab->GetSceneObject().GetTransform().SetLocalPosition({0, 80, 0});
    // The amount, the bar and the remaining count all hang under this one group, so a single fade
    // in ShowLabels brings in all three.
    auto* progress = &P::Child(object, "canvasGroupProgressBar", {280, 140}, {0, -130})->GetSceneObject();
    view->canvasGroupProgressBar = progress->AddComponent<platform::FadeGroup>();
    view->labelCardAmount = P::Caption(progress, "labelCardAmount", {280, 40}, 32, {0, 45});
    view->progressBar =
        P::Child(progress, "progressBar", {260, 30})->GetSceneObject().AddComponent<PPProgressBar>();
    view->labelCardAmountLeft = P::Caption(progress, "labelCardAmountLeft", {280, 60}, 24, {0, -45});
    view->singleLayoutObj = &P::Child(object, "singleLayoutObj", {500, 300}, {420, 40})->GetSceneObject();
    view->canvasGroupSingleLayout = view->singleLayoutObj->AddComponent<platform::FadeGroup>();
    view->canvasGroupSingleLayout->SetAlpha(0);
    view->labelMatchCardHeader =
        P::Caption(view->singleLayoutObj, "labelMatchCardHeader", {500, 60}, 40, {0, 100});
    view->labelMatchCardDescription =
        P::Caption(view->singleLayoutObj, "labelMatchCardDescription", {500, 180}, 26, {0, -40});
    view->fireworksEffect = &P::Child(object, "fireworksEffect", {400, 400})->GetSceneObject();
    view->fireworksEffect->AddComponent<ParticleEmitter>();
    view->fireworksEffect->SetActive(false);
    return view;
}

} // namespace Quorvela
