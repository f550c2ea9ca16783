#pragma once
#include "platform/engine/Component.h"

#include <functional>
#include <memory>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Club;
class MatchController;

// The intro overlay of the match page while a match is prepared. For now it shows the two clubs' names,
// a versus sign and the "preparing match" text, and blocks slide swiping until it ends; the flying logos,
// manager panels and tactics pitches come with the intro itself.
class MatchPreAnimation : public platform::Component {
public:
    // Template parts; each may be absent.
    platform::Text* homeManagerLabel = nullptr;
    platform::Text* awayManagerLabel = nullptr;
    platform::SceneObject* versus = nullptr;
    platform::Text* preparingLabel = nullptr;

    // Blocks swiping, shows the preparing text and the two names.
    void Setup(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away,
               MatchController* controller, bool matchIntroClipPresent);
    void PreparingMatchText(bool toggle);
    void StartIntroAnimationFlow() {}
    // Ends the intro; outside intro mode the completion runs and swiping is unblocked.
    void EndAnimation(std::function<void()> onComplete = {});
    void EndAnimationWithDelay(float delay, std::function<void()> onComplete = {});
    void SetLogosInstantly(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away);
    bool IntroMode() const { return introMode_; }

private:
    void SetNames(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away);
    void ShowNames(bool show);
    bool introMode_ = false;
};

} // namespace Quorvela
