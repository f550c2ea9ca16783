#pragma once
#include "ui/overlays/CameraDepthZone.h"

#include "platform/engine/Component.h"

namespace Quorvela {

class LayerCamera;

// Placed on an extra camera (3D cards, player models in the interface): takes a free depth of its zone
// from the camera manager when it starts and gives it back when it goes.
class CameraDepthAssigner : public platform::Component {
public:
    LayerCamera* cam = nullptr;
    CameraDepthZone cameraDepthZone = CameraDepthZone::ABOVE_MAIN;
    CameraDepthZonePlacement cameraDepthZonePlacement = CameraDepthZonePlacement::TOP;

    bool IsAssigned() const { return isAssigned; }
    int AssignedDepth() const { return assignedDepth; }

    void AssignCamera(LayerCamera* camera, CameraDepthZone zone, CameraDepthZonePlacement placement);
    void UnassignCamera();
    void ReassignCamera(CameraDepthZone zone, CameraDepthZonePlacement placement);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool isAssigned = false;
    int assignedDepth = 0;
};

} // namespace Quorvela
