#pragma once
#include "ui/controls/FormButtonCheckBox_Poolable.h"
#include "ui/widgets/MainButtonHeightPreset.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

#include <functional>
#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The placer of a check box; Setup returns the check box's scene object (null when none could be made).
class PPFormButtonCheckBox : public PoolablePrefabPlacer {
public:
    MainButtonHeightPreset heightPreset = MainButtonHeightPreset::NORMAL;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::FORM_BUTTON_CHECK_BOX; }
    FormButtonCheckBox_Poolable* PlacedPrefab() const { return placed_.Get(); }

    platform::SceneObject* Setup(const std::string& buttonText, bool startState,
                                 std::function<void(bool)> OnButtonClickWithState);

private:
    platform::Weak<FormButtonCheckBox_Poolable> placed_;
};

} // namespace Quorvela
