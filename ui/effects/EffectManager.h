#pragma once
#include "ui/effects/EffectType.h"
#include "ui/helpers/PrefabResourceType.h"

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Canvas;
class SceneObject;
} // namespace platform

namespace Quorvela {

class LayerCamera;
class OverlayEffect;

// Creates the short overlay effects on request and keeps the live ones; its canvas and camera are on
// exactly while an effect lives. The first instance registers itself; a later one removes its own
// behaviour.
class EffectManager : public platform::Component {
public:
    static EffectManager* Instance();
    static bool IsInstantiated() { return Instance() != nullptr; }

    // Scene wiring.
    platform::Canvas* canvas = nullptr;
    LayerCamera* effectCamera = nullptr;
    platform::SceneObject* effectHolder = nullptr;

    // Builds the type's template under the holder and returns its effect (valid for this frame; keep a
    // Weak handle for longer); null (error logged) when the template is missing.
    OverlayEffect* ShowEffect(EffectType type);
    template <class T> T* ShowEffect(EffectType type) { return dynamic_cast<T*>(ShowEffect(type)); }
    // Credits just earned: the credits counter runs from the balance less the gain up to the balance
    // (which already holds it) after the delay, and coins burst from the point. For the screens that pay
    // out credits.
    void ShowCreditsGain(std::int64_t gained, float counterDelay, platform::Vec2 burstFrom);
    // The template kind of a type; none outside the table.
    static std::optional<PrefabResourceType> GetPrefab(EffectType type);
    // Ignores a missing or already destroyed effect.
    void HideEffect(platform::Weak<OverlayEffect> effect);
    void HideEffect(OverlayEffect* effect);
    // Removes everything under the holder, listed or not.
    void HideAll();
    void ToggleCanvas(bool toggle);

    bool CanvasIsVisible() const;
    std::size_t EffectCount() const { return effects.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<platform::Weak<OverlayEffect>> effects;
};

} // namespace Quorvela
