/*
 * Holds at most one depth from the camera manager: Start takes it, OnDestroy returns it, and a new
 * assignment returns the old depth before asking for another.
 */
#include "ui/overlays/CameraDepthAssigner.h"

#include "ui/overlays/CameraManager.h"
#include "ui/overlays/LayerCamera.h"

namespace Quorvela {

void CameraDepthAssigner::Start() {
    AssignCamera(cam, cameraDepthZone, cameraDepthZonePlacement);
}

void CameraDepthAssigner::OnDestroy() {
    UnassignCamera();
}

void CameraDepthAssigner::AssignCamera(LayerCamera* camera, CameraDepthZone zone,
                                       CameraDepthZonePlacement placement) {
    if (!camera)
        return;
    auto* manager = CameraManager::Instance();
    if (!manager)
        return;
    // Returning the old depth first keeps the camera from holding two at once and lets the same
    // zone hand that number out again.
    if (isAssigned)
        UnassignCamera();
    cam = camera;
    cameraDepthZone = zone;
    cameraDepthZonePlacement = placement;
    assignedDepth = manager->AssignCamera(camera, zone, placement);
    camera->SetDepth(assignedDepth);
    isAssigned = true;
}

void CameraDepthAssigner::UnassignCamera() {
    // The flag keeps one depth from being given back twice, for example by a manual call followed
    // by OnDestroy.
    if (!isAssigned)
        return;
    if (auto* manager = CameraManager::Instance())
        manager->UnassignCamera(assignedDepth);
    isAssigned = false;
}

void CameraDepthAssigner::ReassignCamera(CameraDepthZone zone, CameraDepthZonePlacement placement) {
    AssignCamera(cam, zone, placement);
}

} // namespace Quorvela
