/*
 * Checks how cameras are spread over numbered depths and what a modal does to the cameras below
 * it. Fixed layers sit at multiples of 100, and extra cameras take free depths in the zones around
 * them, either directly or through an assigner component. The manager's list of taken depths is
 * the shared state: what a new camera gets depends on earlier assignments and releases, so the
 * order of calls in these tests matters.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "ui/overlays/CameraDepthAssigner.h"

#include "core/Config.h"

namespace Quorvela::testing_overlays {
namespace {

class CameraManagerTest : public OverlayScene {};

TEST_F(CameraManagerTest, FixedCamerasGetTheirZoneDepths) {
    // The fixed layers are 100 apart, which leaves the depths between two of them for extra
    // cameras, such as 101 to 199 above the main camera.
    EXPECT_EQ(mainCamera->Depth(), 100);
    EXPECT_EQ(modalCamera->Depth(), 200);
    EXPECT_EQ(feedbackCamera->Depth(), 300);
    EXPECT_EQ(effectCamera->Depth(), 400);
    EXPECT_EQ(loadingCamera->Depth(), 500);
    EXPECT_EQ(blackBarsCamera->Depth(), 600);
    EXPECT_EQ(cameras->AllCameraStates().size(), 6u);
}

TEST_F(CameraManagerTest, EachOverlayCanvasIsDrawnByItsZonesCamera) {
    struct Zone {
        LayerCamera* camera;
        platform::Canvas* canvas;
    };
    for (Zone z : {Zone{modalCamera, modalCanvas}, Zone{feedbackCamera, feedbackCanvas},
                   Zone{effectCamera, effectCanvas}, Zone{loadingCamera, loadingCanvas}}) {
        SCOPED_TRACE(z.canvas->GetSceneObject().Name());
        EXPECT_EQ(z.camera->Camera().TiedCanvas(), z.canvas);
        EXPECT_EQ(z.canvas->SortOrder(), z.camera->Depth());
        // The starting state is read first and restored at the end, so the check works for layers
        // that begin on as well as off.
        const bool on = z.camera->Enabled();
        z.camera->SetEnabled(!on);
        EXPECT_EQ(z.canvas->Enabled(), !on);
        z.camera->SetEnabled(on);
        EXPECT_EQ(z.canvas->Enabled(), on);
    }
}

TEST_F(CameraManagerTest, BlackBordersOnlyForScreensThatAreNotSixteenByNine) {
    auto* borders = SceneObject::Create("BlackBorders", root);
    cameras->canvasBlackBorders = borders;
    struct Case {
        int width, height;
        bool borders;
    };
    // The ratio is compared with some tolerance: 1776x1000 is 1.776 against 1.778 for 16:9 and
    // still gets no borders. 2340x1080 (2.17) and 2048x1536 (1.33) do.
    for (auto c : {Case{1920, 1080, false}, Case{1280, 720, false}, Case{2340, 1080, true},
                   Case{2048, 1536, true}, Case{1776, 1000, false}, Case{1600, 900, false}}) {
        cameras->BlackBorderCheck(c.width, c.height);
        EXPECT_EQ(borders->ActiveSelf(), c.borders) << c.width << "x" << c.height;
    }
    // No ratio can be formed with a height of 0, so this input is expected to be logged.
    cameras->BlackBorderCheck(100, 0);
    EXPECT_TRUE(world.Logged("screen height of 0"));
}

TEST_F(CameraManagerTest, FreeDepthsGoAboveOrBelowTheZonesOthers) {
    auto* a = MakeCamera("A", root);
    auto* b = MakeCamera("B", root);
    auto* c = MakeCamera("C", root);
    // An empty zone starts at its middle, 150. After that TOP goes one above the highest taken
    // depth and BOTTOM one below the lowest.
    EXPECT_EQ(cameras->AssignCamera(a, CameraDepthZone::ABOVE_MAIN, CameraDepthZonePlacement::TOP), 150);
    EXPECT_EQ(cameras->AssignCamera(b, CameraDepthZone::ABOVE_MAIN, CameraDepthZonePlacement::TOP), 151);
    EXPECT_EQ(cameras->AssignCamera(c, CameraDepthZone::ABOVE_MAIN, CameraDepthZonePlacement::BOTTOM), 149);
    cameras->UnassignCamera(150);
    // The freed 150 is not reused: 151 is still the highest, so TOP gives 152.
    EXPECT_EQ(cameras->AssignCamera(a, CameraDepthZone::ABOVE_MAIN, CameraDepthZonePlacement::TOP), 152);
    // Other zones count for themselves, so BOTTOM in an empty zone also starts at the middle.
    EXPECT_EQ(cameras->AssignCamera(a, CameraDepthZone::ABOVE_MODAL, CameraDepthZonePlacement::BOTTOM), 250);
    EXPECT_EQ(cameras->AssignCamera(a, CameraDepthZone::UNDERNEATH_MAIN, CameraDepthZonePlacement::TOP), 50);
}

TEST_F(CameraManagerTest, ADepthNeverLeavesItsZone) {
    auto* camera = MakeCamera("Extra", root);
    // Assigning the same camera again doesn't give back its earlier depth, so 49 rounds fill 150
    // to 198.
    for (int i = 0; i < 49; ++i)
        cameras->AssignCamera(camera, CameraDepthZone::ABOVE_MAIN, CameraDepthZonePlacement::TOP);
    EXPECT_EQ(cameras->CurrentAssignedCamDepths().back(), 198);
    EXPECT_EQ(cameras->AssignCamera(camera, CameraDepthZone::ABOVE_MAIN, CameraDepthZonePlacement::TOP), 199);
    // The top is full: the highest free depth below it.
    cameras->UnassignCamera(180);
    EXPECT_EQ(cameras->AssignCamera(camera, CameraDepthZone::ABOVE_MAIN, CameraDepthZonePlacement::TOP), 180);
    // With 180 taken again, 150 to 199 are full, and the highest free depth is 149.
    EXPECT_EQ(cameras->AssignCamera(camera, CameraDepthZone::ABOVE_MAIN, CameraDepthZonePlacement::TOP), 149);

    // Goes down from 50 to 0 in 51 rounds, which exhausts the lower half of the zone.
    for (int i = 0; i < 51; ++i)
        cameras->AssignCamera(camera, CameraDepthZone::UNDERNEATH_MAIN, CameraDepthZonePlacement::BOTTOM);
    EXPECT_EQ(cameras->CurrentAssignedCamDepths().back(), 0);
    // Going lower would make the depth negative. The test fixes the range of the result, not the
    // exact depth.
    const int next =
        cameras->AssignCamera(camera, CameraDepthZone::UNDERNEATH_MAIN, CameraDepthZonePlacement::BOTTOM);
    EXPECT_GE(next, 0);
    EXPECT_LT(next, 100);
}

TEST_F(CameraManagerTest, ModalSwitchesOffOnlyTheCamerasBelowIt) {
    auto* low = SceneObject::Create("LowCamera", root);
    // Kept inactive until the assigner has its camera; the depth is expected after activation and
    // the next step.
    low->SetActive(false);
    auto* lowAssigner = low->AddComponent<CameraDepthAssigner>();
    lowAssigner->cam = low->AddComponent<LayerCamera>();
    low->SetActive(true);
    auto* high = SceneObject::Create("HighCamera", root);
    high->SetActive(false);
    auto* highAssigner = high->AddComponent<CameraDepthAssigner>();
    highAssigner->cam = high->AddComponent<LayerCamera>();
    highAssigner->cameraDepthZone = CameraDepthZone::ABOVE_MODAL;
    high->SetActive(true);
    world.Step();
    ASSERT_TRUE(lowAssigner->IsAssigned());
    EXPECT_EQ(lowAssigner->AssignedDepth(), 150);
    EXPECT_EQ(highAssigner->cam->Depth(), 250);
    // Sits at 50, below the modal, but is already off. Hiding the modal must restore the earlier
    // states, not switch everything on.
    auto* disabled = MakeCamera("Disabled", root);
    cameras->AssignCamera(disabled, CameraDepthZone::UNDERNEATH_MAIN, CameraDepthZonePlacement::TOP);
    disabled->SetEnabled(false);

    // The modal camera is at 200, so the cameras at 150 and 100 go off while the one at 250 stays
    // on.
    modals->SetModalAndShow(ModalType::SHOP);
    EXPECT_FALSE(lowAssigner->cam->Enabled());
    EXPECT_TRUE(highAssigner->cam->Enabled());
    EXPECT_FALSE(mainCamera->Enabled());
    world.Advance(0.3);
    modals->Hide();
    world.Advance(0.3);
    EXPECT_TRUE(lowAssigner->cam->Enabled());
    EXPECT_TRUE(mainCamera->Enabled());
    EXPECT_FALSE(disabled->Enabled());

    // Destroying the object releases its depth of 150. The remaining depths keep the order in
    // which they were assigned.
    low->Destroy();
    world.Step();
    EXPECT_EQ(cameras->CurrentAssignedCamDepths(), (std::vector<int>{250, 50}));
    // Moving a camera to another zone gives its old depth back first.
    highAssigner->ReassignCamera(CameraDepthZone::ABOVE_MAIN, CameraDepthZonePlacement::BOTTOM);
    // The zone is empty again, so even BOTTOM yields the middle depth. The new 150 is appended to
    // the list and 250 is gone.
    EXPECT_EQ(highAssigner->AssignedDepth(), 150);
    EXPECT_EQ(highAssigner->cam->Depth(), 150);
    EXPECT_EQ(cameras->CurrentAssignedCamDepths(), (std::vector<int>{50, 150}));
}

} // namespace
} // namespace Quorvela::testing_overlays
