#pragma once
#include "ui/overlays/CameraDepthZone.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class LayerCamera;

// Fixes the drawing order of the screen's layers by depth zones, hands out free depths to extra cameras,
// switches off what a modal covers and decides whether the black borders are needed. Lives for the whole
// run; the first instance registers itself, a later one destroys itself.
class CameraManager : public platform::Component {
public:
    static constexpr int ZONE_ABSOLUTE_BOTTOM_DEPTH = 0;
    static constexpr int ZONE_MAIN_DEPTH = 100;
    static constexpr int ZONE_MODAL_DEPTH = 200;
    static constexpr int ZONE_FEEDBACK_DEPTH = 300;
    static constexpr int ZONE_EFFECTS_DEPTH = 400;
    static constexpr int ZONE_LOADING_DEPTH = 500;
    static constexpr int ZONE_ABSOLUTE_TOP_DEPTH = 600;

    struct CameraDepthInfo {
        platform::Weak<LayerCamera> camera;
        int depth = 0;
    };
    struct CameraState {
        platform::Weak<LayerCamera> camera;
        bool enabled = false;
    };

    static CameraManager* Instance();
    static bool IsInstantiated() { return Instance() != nullptr; }

    // Scene wiring.
    LayerCamera* mainCamera = nullptr;
    LayerCamera* modalCamera = nullptr;
    LayerCamera* feedbackCamera = nullptr;
    LayerCamera* effectCamera = nullptr;
    LayerCamera* loadingCamera = nullptr;
    LayerCamera* blackBarsCamera = nullptr;
    platform::SceneObject* canvasBlackBorders = nullptr;

    void SetZoneDepth(LayerCamera* camera, int depth, bool addToStateList);
    // A free depth in the zone for the camera, recorded until it is given back.
    int AssignCamera(LayerCamera* camera, CameraDepthZone zone, CameraDepthZonePlacement placement);
    void UnassignCamera(int depth);

    // Switches off every known camera drawing below the depth and remembers how they were.
    void DeactivateCamerasBelowDepth(int depth);
    // Gives the cameras of the oldest remembered switch-off their flags back.
    void ReactivatePreviousCameraState();
    void RestoreInitialCameraState();

    void ToggleBlackBorderCanvas(bool toggle);
    void BlackBorderCheck(int width, int height);
    bool ResolutionHasChanged(int width, int height) const {
        return GetResolution(width, height) != savedResolution;
    }
    static std::int64_t GetResolution(int width, int height) {
        return static_cast<std::int64_t>(width) * static_cast<std::int64_t>(height);
    }

    const std::vector<int>& CurrentAssignedCamDepths() const { return currentAssignedCamDepths; }
    const std::vector<CameraDepthInfo>& AllCameraStates() const { return allCameraStatesList; }
    std::size_t SnapshotCount() const { return cameraStateSnapshots.size(); }

    int screenWidth = 0;
    int screenHeight = 0;
    std::int64_t savedResolution = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<int> currentAssignedCamDepths;
    std::vector<CameraDepthInfo> allCameraStatesList;
    std::deque<std::vector<CameraState>> cameraStateSnapshots;
};

} // namespace Quorvela
