/*
 * Shows a value as a skill circle and animates the ring and flare of a large one. Setup writes the
 * text, picks the frame, colours the parts and, for a large circle, hands over to SetFill. SetFill
 * cancels earlier tweens and either sets the ring at once or starts a tween that may trigger
 * PopFlare on its way. The three tween ids let ResetTweens stop whatever is running.
 */
#include "ui/cards/SkillCircleLogic.h"

#include "ui/cards/SkillCircleDefinitions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

float SkillCircleLogic::FillFor(int value, SkillCircleType type) {
    auto max = SkillCircleDefinitions::GetMaxValue(type);
    if (!max || *max <= 0)
        return 0;
    int v = std::max(value, 0);
    // With a maximum of 40, 30 gives 0.75, 50 gives 1 and -3 gives 0. The casts matter: integer
    // division would turn 30 / 40 into 0.
    return static_cast<float>(std::min(v, *max)) / static_cast<float>(*max);
}

bool SkillCircleLogic::ReachesMax(int value, SkillCircleType type) {
    auto max = SkillCircleDefinitions::GetMaxValue(type);
    return max && std::max(value, 0) >= *max;
}

void SkillCircleLogic::Setup(SkillCircleType type, int value, bool showAsLarge, bool animateFill) {
    // The text shows the value unclamped: 45 on a player circle reads "45" beside a full ring.
    SetLabel(std::to_string(value));
    SetSize(showAsLarge);
    SetType(type, showAsLarge);
    typeOfSkill = type;
    if (showAsLarge)
        SetFill(value, type, animateFill);
}

void SkillCircleLogic::SetLabel(const std::string& text) {
    if (textLabel)
        textLabel->SetText(text);
}

void SkillCircleLogic::SetSize(bool isLarge) {
    // With only one frame there is nothing to switch to, so it keeps its state.
    if (!largeFrame || !smallFrame)
        return;
    largeFrame->SetActive(isLarge);
    smallFrame->SetActive(!isLarge);
}

void SkillCircleLogic::SetType(SkillCircleType type, bool showAsLarge) {
    auto colors = SkillCircleDefinitions::GetColorInfo(type);
    if (textLabel)
        textLabel->SetColor(colors.label);
    if (!showAsLarge)
        return;
    if (speedometerImage)
        speedometerImage->SetColor(colors.frame);
    if (glowImage)
        glowImage->SetColor(colors.glow);
}

void SkillCircleLogic::SetFill(int value, SkillCircleType type, bool animate) {
    bool showGlow = ReachesMax(value, type);
    float fill = FillFor(value, type);
    // Cancelled first, or an earlier fill would go on writing its own amounts into the ring.
    ResetTweens();
    if (!animate) {
        if (speedometerImage)
            speedometerImage->SetFillAmount(fill);
        if (flareGlow)
            flareGlow->SetActive(showGlow);
        return;
    }
    if (flareGlow)
        flareGlow->SetActive(false);
    if (speedometerImage)
        speedometerImage->SetFillAmount(0);
    // The lambda holds its own copy of this flag and is mutable so that the copy survives from
    // step to step; the flare thus pops once per fill.
    bool popped = false;
    // The fill belongs to this circle: its steps run only while the circle lives.
    auto handle =
        platform::Tweens::Value(0.0f, fill, fill * FULL_FILL_TIME, [this, showGlow, popped](float v) mutable {
            if (speedometerImage)
                speedometerImage->SetFillAmount(v);
            // showGlow implies a fill of 1, so the threshold is always passed. With the InQuad
            // ease, 0.9 is reached after about 0.47 of the 0.5 seconds, just before the ring is
            // full.
            if (showGlow && !popped && v > FLARE_THRESHOLD) {
                popped = true;
                PopFlare();
            }
        });
    handle.SetDelay(ANIMATION_DELAY).SetEase(platform::Ease::InQuad).SetOwner(WeakThis());
    tweenValueID = handle.Id();
}

void SkillCircleLogic::PopFlare() {
    if (!flareGlow)
        return;
    flareGlow->SetActive(true);
    auto up = platform::Tweens::Scale(flareGlow, {FLARE_MAX_SIZE, FLARE_MAX_SIZE, 1}, 0.1f);
    up.SetEase(platform::Ease::OutExpo).SetOwner(WeakThis()).OnComplete([this] {
        if (!flareGlow)
            return;
        // The shrink starts only when the growth ends, and its id is stored then, so ResetTweens
        // can stop either half.
        auto down = platform::Tweens::Scale(flareGlow, {FLARE_DEFAULT_SIZE, FLARE_DEFAULT_SIZE, 1}, 0.2f);
        down.SetEase(platform::Ease::OutQuad).SetOwner(WeakThis());
        tweenScaleDownID = down.Id();
    });
    tweenScaleUpID = up.Id();
}

void SkillCircleLogic::ResetTweens() {
    for (auto* id : {&tweenValueID, &tweenScaleUpID, &tweenScaleDownID}) {
        // An id of 0 means no tween, so a second reset in a row does nothing.
        if (*id != 0)
            platform::Tweens::Cancel(*id);
        *id = 0;
    }
}

void SkillCircleLogic::OnDisable() {
    ResetTweens();
}

} // namespace Quorvela
