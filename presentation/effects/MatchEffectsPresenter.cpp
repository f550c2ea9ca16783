#include "presentation/effects/MatchEffectsPresenter.h"

#include "core/DebugLog.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

namespace {

constexpr float kOffScreen = 650;

bool OnMatchPage() {
    const auto* pages = PageManager::Instance();
    return pages && pages->CurrentPageInfo().PageState == PageState::MATCHES_NEXTMATCH_MATCH_CENTER;
}

void SetLocalX(platform::SceneObject* object, float x) {
    if (!object)
        return;
    auto position = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition({x, position.y, 0});
}

} // namespace

void MatchEffectsPresenter::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = platform::RectTransform::Create("MatchEffectsPresenter", parent);
        root->Stretch();
        auto* object = &root->GetSceneObject();
        auto* presenter = object->AddComponent<MatchEffectsPresenter>();
        presenter->effectPanelCanvasGroup = object->AddComponent<platform::FadeGroup>();
        presenter->effectPanelCanvasGroup->SetAlpha(0);
        presenter->effectPanelCanvasGroup->SetBlocksInput(false);
        auto holder = [object](const char* name) {
            auto* rect = platform::RectTransform::Create(name, object);
            rect->SetSizeDelta({500, 300});
            return &rect->GetSceneObject();
        };
        presenter->leftHolder = holder("leftHolder");
        presenter->centerHolder = holder("centerHolder");
        presenter->rightHolder = holder("rightHolder");
        presenter->PrepareHolders();
        return object;
    });
}

void MatchEffectsPresenter::ShowMatchEffect(bool matchHasLiveClips, const MatchAction& matchAction,
                                            float timeDurationInSeconds, bool matchHasEndedInfo) {
    hasLiveClips = matchHasLiveClips;
    Call(OnEffectStart);
    if (hasLiveClips)
        Call(OnEffectWithMatchClipStart);
    PrepareHolders();
    totalAnimationLength = timeDurationInSeconds;
    if (matchHasEndedInfo)
        return;
    AnimationType layout = AnimationType::SIDES;
    if (LayoutFor(matchAction, &layout))
        StartEffect(layout);
}

bool MatchEffectsPresenter::LayoutFor(const MatchAction& action, AnimationType* layout) const {
    *layout = AnimationType::SIDES;
    switch (action.effect) {
    case MatchEffect::GOAL:
    case MatchEffect::PENALTYMISS:
    case MatchEffect::INJURY:
    case MatchEffect::YELLOW:
    case MatchEffect::YELLOWRED:
    case MatchEffect::RED:
    case MatchEffect::BRUT:
        return action.p1 != nullptr;
    case MatchEffect::SUBSTITUTION:
        return action.p1 && action.p2;
    case MatchEffect::PENALTYGIVEN:
        return true;
    case MatchEffect::TACTICSCHANGE:
        *layout = AnimationType::CENTER;
        return !hasLiveClips;
    default:
        return false;
    }
}

void MatchEffectsPresenter::PrepareHolders() {
    SetLocalX(leftHolder, -kOffScreen);
    SetLocalX(centerHolder, -kOffScreen);
    SetLocalX(rightHolder, kOffScreen);
    if (effectPanelCanvasGroup)
        effectPanelCanvasGroup->SetAlpha(0);
}

void MatchEffectsPresenter::MoveHolders(float sideX, float centreX, float alpha, float time) {
    const auto owner = platform::Weak<void>(WeakThis<MatchEffectsPresenter>());
    if (activeEffectType == AnimationType::CENTER) {
        if (centerHolder)
            platform::Tweens::MoveLocalX(centerHolder, centreX, time).SetOwner(owner);
    } else {
        if (leftHolder)
            platform::Tweens::MoveLocalX(leftHolder, -sideX, time).SetOwner(owner);
        if (rightHolder)
            platform::Tweens::MoveLocalX(rightHolder, sideX, time).SetOwner(owner);
    }
    if (auto* panel = effectPanelCanvasGroup)
        platform::Tweens::Value(panel->Alpha(), alpha, time, [panel](float a) {
            panel->SetAlpha(a);
        }).SetOwner(owner);
}

void MatchEffectsPresenter::StartEffect(AnimationType animationType) {
    activeEffectType = animationType;
    effectIsEnding = false;
    MoveHolders(hasLiveClips ? 200.0f : 75.0f, 0, 1, animationInTime);
    platform::Tweens::DelayedCall(
        totalAnimationLength - animationInTime - animationOutTime, [this] { EndEffect(); },
        platform::Weak<void>(WeakThis<MatchEffectsPresenter>()));
}

void MatchEffectsPresenter::EndEffect() {
    if (effectIsEnding)
        return;
    Call(OnEffectEnd);
    effectIsEnding = true;
    // Away from the match page nothing on screen changes.
    if (!OnMatchPage())
        return;
    MoveHolders(kOffScreen, kOffScreen, 0, animationOutTime);
    platform::Tweens::DelayedCall(animationOutTime, [] { DebugLog::Log("On Effect END"); });
}

void MatchEffectsPresenter::EndEffectInstant() {
    Call(OnEffectEnd);
    if (OnMatchPage())
        MoveHolders(kOffScreen, kOffScreen, 0, 0);
}

} // namespace Quorvela
