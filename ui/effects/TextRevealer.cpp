#include "ui/effects/TextRevealer.h"

#include "ui/sound/SoundManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {
namespace {

// A colour channel as 8 bits: clamped, scaled, rounded half to even.
std::uint8_t Channel(float value) {
    const float scaled = std::clamp(value, 0.f, 1.f) * 255.f;
    return static_cast<std::uint8_t>(std::nearbyint(scaled));
}

platform::Color ToColor(platform::Rgba c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

} // namespace

void TextRevealer::Setup(platform::Text* label) {
    Setup(label, DEFAULT_DELAY_START, nullptr);
}

void TextRevealer::Setup(platform::Text* label, Action OnFinish) {
    Setup(label, DEFAULT_DELAY_START, std::move(OnFinish));
}

void TextRevealer::Setup(platform::Text* label, float customDelay, Action OnFinish) {
    if (label && label->GetText().empty()) {
        if (OnFinish)
            OnFinish();
        return;
    }
    if (isAnimating || !label)
        return;
    task_ = StartTask(Reveal(label->WeakThis<platform::Text>(), customDelay, std::move(OnFinish)));
}

void TextRevealer::Stop() {
    if (!isAnimating)
        return;
    task_.Stop();
    RestoreLabel();
}

void TextRevealer::OnDisable() {
    // The task stops with this behaviour; what it changed on the label must not stay behind.
    RestoreLabel();
}

void TextRevealer::RestoreLabel() {
    if (!isAnimating)
        return;
    isAnimating = false;
    if (auto* label = label_.Get())
        label->SetColor(ToColor(labelColor_));
    label_.Reset();
}

platform::Task TextRevealer::Reveal(platform::Weak<platform::Text> weakLabel, float delay, Action OnFinish) {
    auto* label = weakLabel.Get();
    if (!label || label->GetText().empty())
        co_return;
    isAnimating = true;
    label_ = weakLabel;
    const platform::Color color = label->GetColor();
    labelColor_ = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    label->SetColor({color.r, color.g, color.b, 0});
    int next = 0;
    int tickCounter = SOUND_PLAY_INTERVAL_COUNTER;
    co_await platform::NextFrame();
    co_await platform::Seconds(delay);
    while (true) {
        label = weakLabel.Get();
        if (!label) {
            isAnimating = false;
            label_.Reset();
            co_return;
        }
        // The raw text, tags included, sets the number of steps; only laid-out characters change.
        const int length = static_cast<int>(platform::DecodeUtf8(label->GetText()).size());
        if (next >= length)
            break;
        const int laidOut = label->GetTextInfo().CharacterCount();
        for (int i = next; i < next + CHARACTERS_PER_STEP; ++i)
            if (i < laidOut)
                label->SetCharacterColor(i, labelColor_);
        label->UpdateVertexData();
        next += CHARACTERS_PER_STEP;
        if (tickCounter == 0) {
            if (auto* sound = SoundManager::Instance())
                sound->soundConfig.generalTextAppearTick.Play();
            tickCounter = SOUND_PLAY_INTERVAL_COUNTER;
        } else {
            --tickCounter;
        }
        co_await platform::Seconds(STEP_DELAY);
    }
    isAnimating = false;
    label_.Reset();
    label->SetColor(ToColor(labelColor_));
    // Laid out afresh, so colour tags show again. Switching the label off and on would also switch this
    // revealer off, and end this task, when it sits on the label or above it; a fresh layout does the same.
    auto& object = label->GetSceneObject();
    if (GetSceneObject().IsChildOf(&object) || &GetSceneObject() == &object) {
        label->ForceMeshUpdate();
    } else {
        object.SetActive(false);
        object.SetActive(true);
    }
    co_await platform::Seconds(DEFAULT_DELAY_FINISH);
    if (OnFinish)
        OnFinish();
}

} // namespace Quorvela
