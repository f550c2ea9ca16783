#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"
#include "platform/text/RichTextTag.h"

#include <functional>

namespace platform {
class Text;
}

namespace Quorvela {

// Makes a label appear three characters at a time with a soft tick, then reports that the whole text
// shows. One reveal at a time: a Setup while one runs is ignored, its callback included.
class TextRevealer : public platform::Component {
public:
    using Action = std::function<void()>;

    static constexpr float DEFAULT_DELAY_START = 0.1f;
    static constexpr float DEFAULT_DELAY_FINISH = 0.05f;
    static constexpr int SOUND_PLAY_INTERVAL_COUNTER = 2;
    static constexpr float STEP_DELAY = 0.02f;
    static constexpr int CHARACTERS_PER_STEP = 3;

    void Setup(platform::Text* label);
    void Setup(platform::Text* label, Action OnFinish);
    void Setup(platform::Text* label, float customDelay, Action OnFinish);

    bool IsAnimating() const { return isAnimating; }
    // Ends a running reveal at once without its callback: the label gets its colour back, so a later
    // reveal starts from a sound state.
    void Stop();

protected:
    void OnDisable() override;

private:
    platform::Task Reveal(platform::Weak<platform::Text> label, float delay, Action OnFinish);
    void RestoreLabel();

    bool isAnimating = false;
    platform::TaskHandle task_;
    platform::Weak<platform::Text> label_;
    platform::Rgba labelColor_;
};

} // namespace Quorvela
