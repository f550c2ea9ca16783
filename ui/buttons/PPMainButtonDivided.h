#pragma once
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/MainButtonHeightPreset.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

#include <functional>
#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The placer of a divided price button. Every Setup uses the slot's divider share and returns the
// button's scene object (null when no button could be made).
class PPMainButtonDivided : public PoolablePrefabPlacer {
public:
    using Action = std::function<void()>;

    MainButtonHeightPreset heightPreset = MainButtonHeightPreset::NORMAL;
    MainButtonColorPreset buttonColorLeft = MainButtonColorPreset::WHITE_STANDARD;
    MainButtonColorPreset buttonColorRight = MainButtonColorPreset::WHITE_STANDARD;
    float dividerFillPercentage = 30;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::MAIN_BUTTON_DIVIDED; }
    MainButtonDivided_Poolable* PlacedPrefab() const { return placed_.Get(); }

    // No sale, the slot's colours.
    platform::SceneObject* Setup(const std::string& buttonTextLeft, const std::string& buttonTextRight,
                                 Action OnButtonClick);
    // No sale, the slot's left colour.
    platform::SceneObject* Setup(const std::string& buttonTextLeft, const std::string& buttonTextRight,
                                 MainButtonColorPreset buttonColorRight, Action OnButtonClick);
    // Sale, the slot's colours.
    platform::SceneObject* Setup(const std::string& buttonTextLeft,
                                 const std::string& buttonTextRightOriginalPrice,
                                 const std::string& buttonTextRightSalePrice, Action OnButtonClick);
    // Sale, the slot's left colour.
    platform::SceneObject* Setup(const std::string& buttonTextLeft,
                                 const std::string& buttonTextRightOriginalPrice,
                                 const std::string& buttonTextRightSalePrice,
                                 MainButtonColorPreset buttonColorRight, Action OnButtonClick);
    platform::SceneObject* Setup(const std::string& buttonTextLeft, const std::string& buttonTextRight,
                                 bool isSale, const std::string& buttonTextRightSale,
                                 MainButtonColorPreset buttonColorLeft,
                                 MainButtonColorPreset buttonColorRight, Action OnButtonClick);

private:
    platform::Weak<MainButtonDivided_Poolable> placed_;
};

} // namespace Quorvela
