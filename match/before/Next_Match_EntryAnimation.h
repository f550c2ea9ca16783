#pragma once
#include "platform/engine/Component.h"

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

// The slide-in of both teams on the next-match hub: the player groups come in from the sides and the
// name panels fade in beside them. A restart cancels the running one. The parts are in the hub's layout.
class Next_Match_EntryAnimation : public platform::Component {
public:
    static constexpr float ENTRY_DELAY = 0.1f;

    platform::SceneObject* homePlayers = nullptr;
    platform::SceneObject* awayPlayers = nullptr;
    platform::SceneObject* homeInfo = nullptr;
    platform::SceneObject* awayInfo = nullptr;
    platform::FadeGroup* homeInfoFade = nullptr;
    platform::FadeGroup* awayInfoFade = nullptr;
    platform::SceneObject* homeLightEffect = nullptr;
    platform::SceneObject* awayLightEffect = nullptr;

    void StartModelInto();
    void Animate(float delay);
    void HidePlayers();

private:
    void CancelTweens();
};

} // namespace Quorvela
