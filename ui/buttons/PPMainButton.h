#pragma once
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/MainButtonHeightPreset.h"
#include "ui/widgets/MainButtonSpritePreset.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

#include <functional>
#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The placer of a main button. Each Setup returns the button's scene object, or null when no button
// could be made (no template for the kind); the next Setup then tries again.
class PPMainButton : public PoolablePrefabPlacer {
public:
    using Action = std::function<void()>;

    // Style of the slot, set by the layout.
    MainButtonHeightPreset heightPreset = MainButtonHeightPreset::NORMAL;
    MainButtonColorPreset colorPreset = MainButtonColorPreset::WHITE_STANDARD;
    MainButtonSpritePreset spritePreset = MainButtonSpritePreset::STANDARD;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::MAIN_BUTTON; }
    // The placed button; null before the first Setup.
    MainButton_Poolable* PlacedPrefab() const { return placed_.Get(); }

    // With the slot's colour and sprite.
    platform::SceneObject* Setup(const std::string& buttonText, Action OnButtonClick);
    // With the slot's sprite.
    platform::SceneObject* Setup(const std::string& buttonText, MainButtonColorPreset buttonColor,
                                 Action OnButtonClick);
    platform::SceneObject* Setup(const std::string& buttonText, MainButtonColorPreset buttonColor,
                                 MainButtonSpritePreset spritePreset, Action OnButtonClick);

private:
    platform::Weak<MainButton_Poolable> placed_;
};

} // namespace Quorvela
