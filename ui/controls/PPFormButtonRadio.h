#pragma once
#include "ui/controls/FormButtonRadio_Poolable.h"
#include "ui/widgets/MainButtonHeightPreset.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class PPFormButtonRadioController;

// The placer of a radio button; Setup returns the button's scene object (null when none could be made).
class PPFormButtonRadio : public PoolablePrefabPlacer {
public:
    MainButtonHeightPreset heightPreset = MainButtonHeightPreset::NORMAL;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::FORM_BUTTON_RADIO; }
    FormButtonRadio_Poolable* PlacedPrefab() const { return placed_.Get(); }

    platform::SceneObject* Setup(const std::string& buttonText,
                                 const std::shared_ptr<PPFormButtonRadioController>& toggleController,
                                 std::function<void()> OnClickCallback);

private:
    platform::Weak<FormButtonRadio_Poolable> placed_;
};

} // namespace Quorvela
