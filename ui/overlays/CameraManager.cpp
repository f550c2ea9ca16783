/*
 * Keeps the fixed layers and the extra cameras in depth order through one list of cameras and
 * their depths. Awake fills the list with the fixed layers, AssignCamera and UnassignCamera add
 * and remove extra entries, and the switch-off for a modal walks it to find what lies below. Each
 * switch-off stores a snapshot of enabled flags, which one reactivation uses up. The black borders
 * are decided apart from this, by the screen's aspect ratio.
 */
#include "ui/overlays/CameraManager.h"
#include "platform/engine/ComponentSlot.h"

#include "ui/overlays/LayerCamera.h"

#include "core/DebugLog.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace Quorvela {
namespace {

platform::ComponentSlot<CameraManager>& InstanceSlot() {
    return platform::Singleton<platform::ComponentSlot<CameraManager>>([](auto& slot) { slot.Reset(); });
}

struct ZoneRange {
    int min, max;
};

// The range is half-open: min belongs to the zone, while max is already the next layer's depth. An
// unknown zone value is treated as ABOVE_MAIN.
ZoneRange RangeOf(CameraDepthZone zone) {
    switch (zone) {
    case CameraDepthZone::ABOVE_MODAL:
        return {CameraManager::ZONE_MODAL_DEPTH, CameraManager::ZONE_FEEDBACK_DEPTH};
    case CameraDepthZone::UNDERNEATH_MAIN:
        return {CameraManager::ZONE_ABSOLUTE_BOTTOM_DEPTH, CameraManager::ZONE_MAIN_DEPTH};
    case CameraDepthZone::ABOVE_MAIN:
    default:
        return {CameraManager::ZONE_MAIN_DEPTH, CameraManager::ZONE_MODAL_DEPTH};
    }
}

} // namespace

CameraManager* CameraManager::Instance() {
    return InstanceSlot().Get();
}

void CameraManager::Awake() {
    // A second instance stops here, so it neither sets depths nor survives scene loads.
    if (!InstanceSlot().Claim(*this, platform::SlotTaken::RemoveObject))
        return;
    GetSceneObject().DontDestroyOnLoad();
    SetZoneDepth(mainCamera, ZONE_MAIN_DEPTH, true);
    SetZoneDepth(modalCamera, ZONE_MODAL_DEPTH, true);
    SetZoneDepth(feedbackCamera, ZONE_FEEDBACK_DEPTH, true);
    SetZoneDepth(effectCamera, ZONE_EFFECTS_DEPTH, true);
    SetZoneDepth(loadingCamera, ZONE_LOADING_DEPTH, true);
    SetZoneDepth(blackBarsCamera, ZONE_ABSOLUTE_TOP_DEPTH, true);
    // The borders start on, so they stay on if the check below returns early for a height of zero
    // or less.
    ToggleBlackBorderCanvas(true);
    screenWidth = platform::DeviceInfo::ScreenWidth();
    screenHeight = platform::DeviceInfo::ScreenHeight();
    savedResolution = GetResolution(screenWidth, screenHeight);
    BlackBorderCheck(screenWidth, screenHeight);
}

void CameraManager::OnDestroy() {
    InstanceSlot().Release(*this);
}

void CameraManager::SetZoneDepth(LayerCamera* camera, int depth, bool addToStateList) {
    if (!camera)
        return;
    camera->SetDepth(depth);
    if (addToStateList)
        allCameraStatesList.push_back({camera->WeakThis<LayerCamera>(), depth});
}

int CameraManager::AssignCamera(LayerCamera* camera, CameraDepthZone zone,
                                CameraDepthZonePlacement placement) {
    const ZoneRange range = RangeOf(zone);
    std::vector<int> taken;
    for (int d : currentAssignedCamDepths)
        if (d >= range.min && d < range.max)
            taken.push_back(d);
    // An empty zone starts in its middle to leave room both ways: between 100 and 200 the first
    // camera gets 150, then a TOP one 151 and a BOTTOM one 149.
    int depth = range.max - (range.max - range.min) / 2;
    if (!taken.empty()) {
        std::sort(taken.begin(), taken.end());
        const bool top = placement == CameraDepthZonePlacement::TOP;
        depth = top ? taken.back() + 1 : taken.front() - 1;
        // A full end of the zone takes the nearest free depth inside it instead, so an extra camera never
        // draws over the next layer.
        if (depth < range.min || depth >= range.max) {
            auto isTaken = [&](int d) { return std::binary_search(taken.begin(), taken.end(), d); };
            // The search runs inward from the full end. With 199 taken, a TOP request would get
            // 200, so it starts at 199 and steps down to the first gap.
            depth = top ? range.max - 1 : range.min;
            const int step = top ? -1 : 1;
            while (depth >= range.min && depth < range.max && isTaken(depth))
                depth += step;
            if (depth < range.min || depth >= range.max) {
                depth = top ? range.max - 1 : range.min;
                platform::Log::Error("camera depth zone " + std::to_string(range.min) + "-" +
                                     std::to_string(range.max) + " is full; depth " + std::to_string(depth) +
                                     " is shared");
            }
        }
    }
    currentAssignedCamDepths.push_back(depth);
    // A null camera still reserves its depth; its record keeps an empty weak reference, which the
    // switch-off skips.
    platform::Weak<LayerCamera> weak;
    if (camera)
        weak = camera->WeakThis<LayerCamera>();
    allCameraStatesList.push_back({weak, depth});
    return depth;
}

void CameraManager::UnassignCamera(int depth) {
    auto it = std::find(currentAssignedCamDepths.begin(), currentAssignedCamDepths.end(), depth);
    if (it != currentAssignedCamDepths.end())
        currentAssignedCamDepths.erase(it);
    auto record = std::find_if(allCameraStatesList.begin(), allCameraStatesList.end(),
                               [depth](const CameraDepthInfo& info) { return info.depth == depth; });
    if (record != allCameraStatesList.end())
        allCameraStatesList.erase(record);
}

void CameraManager::DeactivateCamerasBelowDepth(int depth) {
    std::vector<CameraState> snapshot;
    for (auto& info : allCameraStatesList) {
        // A camera at exactly the given depth stays on: with 200, one at 199 goes off and one at
        // 200 is left alone.
        if (info.depth >= depth)
            continue;
        auto* camera = info.camera.Get();
        if (!camera)
            continue;
        // The flag is stored before it is cleared, so a camera that was already off stays off
        // after reactivation.
        snapshot.push_back({info.camera, camera->Enabled()});
        camera->SetEnabled(false);
    }
    // Pushed even when empty, so that each switch-off has its own reactivation.
    cameraStateSnapshots.push_back(std::move(snapshot));
}

void CameraManager::ReactivatePreviousCameraState() {
    if (cameraStateSnapshots.empty())
        return;
    auto snapshot = std::move(cameraStateSnapshots.front());
    cameraStateSnapshots.pop_front();
    for (auto& state : snapshot)
        if (auto* camera = state.camera.Get())
            camera->SetEnabled(state.enabled);
}

void CameraManager::RestoreInitialCameraState() {
    while (!cameraStateSnapshots.empty())
        ReactivatePreviousCameraState();
}

void CameraManager::ToggleBlackBorderCanvas(bool toggle) {
    if (canvasBlackBorders)
        canvasBlackBorders->SetActive(toggle);
}

void CameraManager::BlackBorderCheck(int width, int height) {
    if (height <= 0) {
        platform::Log::Error("black border check with a screen height of " + std::to_string(height));
        return;
    }
    // nearbyint follows the current rounding mode, so the mode is set for this one step and then
    // put back. Two decimals absorb small differences in size: 1920 by 1080 becomes 1.78 and needs
    // no borders, 2400 by 1080 becomes 2.22 and does.
    const int previousMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double ratio = std::nearbyint(static_cast<double>(width) / height * 100.0) / 100.0;
    std::fesetround(previousMode);
    const bool needed = !(ratio >= 1.77 && ratio <= 1.78);
    ToggleBlackBorderCanvas(needed);
    std::ostringstream text;
    text << "BLACK BORDER cam " << (needed ? "enabled" : "disabled") << "  width: " << width
         << " height: " << height << " ratio: " << std::fixed << std::setprecision(2) << ratio;
    DebugLog::Log(text.str());
}

} // namespace Quorvela
