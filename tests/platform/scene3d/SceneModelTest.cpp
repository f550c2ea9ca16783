/*
 * Checks the parts a 3D picture is made of: pooled render targets, materials, primitive and
 * skinned meshes, cameras, and the backend that draws what a camera collects. A camera turns the
 * renderers in its view into a list, and RenderSystem hands that list to the installed backend
 * together with the camera's target. The tests need no real graphics, since they read counts, logs
 * and geometry, and one puts in a backend that only counts. The installed backend is shared by all
 * cameras, so the test that installs one takes it out again.
 */
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/scene3d/SkinnedMeshRenderer.h"
#include "platform/scene3d/Transform3D.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {
struct SceneModelTest : ::testing::Test {
    testing_support::TestWorld world;
};
} // namespace

TEST_F(SceneModelTest, TemporaryTargetsAreReusedBySizeAndDepth) {
    auto a = RenderTexture::GetTemporary(128, 128, 16);
    auto b = RenderTexture::GetTemporary(128, 128, 16);
    EXPECT_NE(a, b);
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 2u);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(a); // a second release is ignored
    RenderTexture::ReleaseTemporary(nullptr);
    // Had the second release counted, the same target would be free twice and could be handed to
    // two users at once.
    EXPECT_EQ(RenderTexture::FreeTemporaryCount(), 1u);
    EXPECT_NE(RenderTexture::GetTemporary(128, 128, 24), a); // other depth
    EXPECT_NE(RenderTexture::GetTemporary(512, 512, 16), a); // other size
    // Both size and depth match now, so the released target itself comes back and the free list is
    // empty again.
    EXPECT_EQ(RenderTexture::GetTemporary(128, 128, 16), a);
    EXPECT_EQ(RenderTexture::FreeTemporaryCount(), 0u);
    EXPECT_EQ(a->DepthBits(), 16);
    // A depth of 8 bits is raised to 24, while the 16 asked for above was kept as it was.
    EXPECT_EQ(RenderTexture::Create(4, 4, 8)->DepthBits(), 24);
    auto generation = a->GpuGeneration();
    a->Release();
    // Release changes the generation although the object stays the same, so the number tells apart
    // what the target held on the GPU before and after.
    EXPECT_NE(a->GpuGeneration(), generation);
}

TEST_F(SceneModelTest, MaterialCopiesAreIndependent) {
    auto shared = Material::Create("Lit", "Shirt");
    shared->SetColor("_ColorR", {1, 0, 0, 1});
    shared->SetFloat("_Cutoff", 0.5f);
    shared->EnableKeyword("PATTERN");
    auto copy = shared->Copy();
    copy->SetColor("_ColorR", {0, 0, 1, 1});
    copy->DisableKeyword("PATTERN");
    auto revision = shared->Revision();
    EXPECT_EQ(shared->GetColor("_ColorR"), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(shared->IsKeywordEnabled("PATTERN"));
    EXPECT_EQ(copy->GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(copy->ShaderName(), "Lit");
    // A colour that was never set reads as opaque white.
    EXPECT_EQ(shared->GetColor("_Unset"), (Color{1, 1, 1, 1}));
    shared->SetFloat("_Cutoff", 0.7f);
    EXPECT_GT(shared->Revision(), revision);
    EXPECT_EQ(Material::Create("Particle")->Blend(), BlendMode::Alpha);

    // A renderer's own materials are copies made once; the shared ones stay untouched.
    auto* renderer = SceneObject::Create("Part")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({shared, shared});
    auto own = renderer->Materials();
    EXPECT_NE(own[0], shared);
    // The same shared material in two slots still gives two copies, so colouring one slot leaves
    // the other alone.
    EXPECT_NE(own[0], own[1]);
    // Asking again must return the same copies; fresh ones on each call would lose changes made
    // through an earlier call.
    EXPECT_EQ(renderer->Materials()[0], own[0]);
    own[0]->SetColor("_ColorR", {0, 1, 0, 1});
    EXPECT_EQ(shared->GetColor("_ColorR"), (Color{1, 0, 0, 1}));
    // An index past the end takes the last material: with two materials, 5 gives the one at index
    // 1.
    EXPECT_EQ(renderer->MaterialFor(5), own[1]);
}

TEST_F(SceneModelTest, PrimitivesAreClosedValidMeshes) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vec3 size;
    };
    // The last column is the full extent, not the radius: a radius of 0.5 gives a width of 1, and
    // the capsule's height of 2 includes its round ends. Quad and disc are flat, so their depth is
    // 0.
    const Case cases[] = {
        {"box", Mesh::Box({2, 1, 3}), {2, 1, 3}},
        {"sphere", Mesh::Sphere(0.5f, 12, 8), {1, 1, 1}},
        {"capsule", Mesh::Capsule(0.5f, 2, 12, 4), {1, 2, 1}},
        {"cylinder", Mesh::Cylinder(0.5f, 2, 12), {1, 2, 1}},
        {"cone", Mesh::Cone(0.5f, 1, 12), {1, 1, 1}},
        {"quad", Mesh::Quad(2, 1), {2, 1, 0}},
        {"disc", Mesh::Disc(1, 12), {2, 2, 0}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_TRUE(c.mesh->Validate(error)) << c.name << ": " << error;
        EXPECT_GT(c.mesh->TriangleCount(), 0u) << c.name;
        Vec3 size = c.mesh->BoundsMax() - c.mesh->BoundsMin();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.name;
        EXPECT_NEAR(size.z, c.size.z, 1e-3f) << c.name;
    }
    // Every box face's normal points away from the centre.
    auto box = Mesh::Box();
    // The box is centred on the origin, so a vertex position is also the direction outwards from
    // the centre, and an outward normal gives a positive dot product.
    for (std::size_t i = 0; i < box->VertexCount(); ++i)
        EXPECT_GT(Dot(box->normals[i], box->positions[i]), 0);
}

TEST_F(SceneModelTest, MergedPartsFollowTheirBones) {
    auto body = SceneObject::Create("Body");
    auto* hip = SceneObject::Create("Hip", body);
    auto* arm = SceneObject::Create("Arm", body);
    arm->GetTransform().SetLocalPosition({1, 0, 0});
    // The last number of each part is the index of the bone it follows, so it must agree with the
    // order given to SetBones: 0 is the hip, 1 the arm.
    auto mesh = Mesh::Merge({{Mesh::Box(), Matrix4::TRS({0, 0, 0}, {}, {1, 1, 1}), 0},
                             {Mesh::Box(), Matrix4::TRS({1, 0, 0}, {}, {1, 1, 1}), 1}},
                            true);
    EXPECT_EQ(mesh->SubMeshCount(), 2u);
    EXPECT_EQ(mesh->weights.size(), mesh->VertexCount());
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetMesh(mesh);
    // The bones are handed over while they stand where their parts were merged, the hip at the
    // origin and the arm at x = 1. Later moves show as a change from that pose.
    skin->SetBones({hip, arm});
    // Raising the arm's bone by 2 moves only the arm's vertices.
    arm->GetTransform().SetLocalPosition({1, 2, 0});
    Mesh posed;
    skin->BakeMesh(posed);
    // Both parts are the same box and are stored in the order of the merge, so the second half of
    // the vertices begins with the arm's first one.
    std::size_t half = mesh->VertexCount() / 2;
    EXPECT_NEAR(posed.positions[0].y, mesh->positions[0].y, 1e-5f);
    EXPECT_NEAR(posed.positions[half].y, mesh->positions[half].y + 2, 1e-5f);
    // A quarter turn of the arm bone turns its vertices about the bone.
    arm->GetTransform().SetLocalPosition({1, 0, 0});
    arm->GetTransform().SetLocalEulerAngles({0, 0, 90});
    // Baking again into the same mesh replaces the earlier pose; the raise by 2 must not remain.
    skin->BakeMesh(posed);
    // The turn is worked out relative to the bone. A vertex at (1.5, 0.5, 0) is (0.5, 0.5, 0) from
    // it, turns to (-0.5, 0.5, 0) and ends at (0.5, 0.5, 0).
    Vec3 p = mesh->positions[half] - Vec3{1, 0, 0};
    Vec3 expected = Quaternion::Euler({0, 0, 90}).Rotate(p) + Vec3{1, 0, 0};
    EXPECT_NEAR(posed.positions[half].x, expected.x, 1e-4f);
    EXPECT_NEAR(posed.positions[half].y, expected.y, 1e-4f);
}

TEST_F(SceneModelTest, WithoutABackendCamerasDrawNothingAndSaySoOnce) {
    auto* cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetTargetTexture(RenderTexture::Create(32, 32));
    auto* box = SceneObject::Create("Box")->AddComponent<MeshRenderer>();
    box->SetMesh(Mesh::Box());
    box->SetSharedMaterial(Material::Create());
    box->GetTransform().SetLocalPosition({0, 0, 5});
    EXPECT_FALSE(camera->Render());
    world.Step(3);
    EXPECT_EQ(camera->TargetTexture()->RenderCount(), 0);
    int notes = 0;
    for (const auto& line : world.Logs())
        notes += line.text.find("3D rendering is off") != std::string::npos;
    EXPECT_EQ(notes, 1);
    // What it would draw is still known.
    EXPECT_EQ(RenderSystem::Collect(*camera).items.size(), 1u);
    // With no layer in the mask the box is left out, though it still stands in front of the
    // camera.
    camera->cullingMask = 0;
    EXPECT_TRUE(RenderSystem::Collect(*camera).items.empty());
}

// As the program installs its graphics backend: made when a camera first has something to draw, once.
TEST_F(SceneModelTest, ABackendMadeOnFirstUseWaitsForSomethingToDraw) {
    struct Counting : RenderBackend {
        // The counter belongs to the test, since the backend is owned by the render system and is
        // gone before the last counts are read.
        int* draws;
        explicit Counting(int* d) : draws(d) {}
        std::string Name() const override { return "counting"; }
        bool Draw(const RenderList&, const std::shared_ptr<RenderTexture>&) override {
            // The target is not touched here, so the RenderCount checked below is kept by the
            // caller of Draw.
            ++*draws;
            return true;
        }
    };
    int made = 0;
    int draws = 0;
    RenderSystem::InstallOnFirstUse([&]() -> std::unique_ptr<RenderBackend> {
        ++made;
        return std::make_unique<Counting>(&draws);
    });
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetTargetTexture(RenderTexture::Create(32, 32));
    world.Step(3);
    EXPECT_EQ(made, 0); // nothing in view: nothing to wait for
    EXPECT_FALSE(world.Logged("3D rendering is off", LogLevel::Info));
    auto* box = SceneObject::Create("Box")->AddComponent<MeshRenderer>();
    box->SetMesh(Mesh::Box());
    box->SetSharedMaterial(Material::Create());
    box->GetTransform().SetLocalPosition({0, 0, 5});
    world.Step(2);
    EXPECT_EQ(made, 1);
    // One draw for each of the two steps, all through the one backend made on the first of them.
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(camera->TargetTexture()->RenderCount(), 2);
    box->GetSceneObject().SetActive(false);
    world.Step(1);
    EXPECT_EQ(draws, 3); // once made, it clears the target of a camera that sees nothing
    // Taking the backend out lets the next factory start afresh, which is why made goes up again
    // below. The factories hold the test's locals by reference, so none may be called after the
    // test returns.
    RenderSystem::Install(nullptr);

    // A camera that fills its target with a colour needs the backend even with nothing in view.
    RenderSystem::InstallOnFirstUse([&]() -> std::unique_ptr<RenderBackend> {
        ++made;
        return std::make_unique<Counting>(&draws);
    });
    camera->backgroundColor = {0.2f, 0.2f, 0.3f, 1};
    world.Step(1);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(draws, 4);
    // With the background transparent again, only something in view can call for a backend, so the
    // box has to be switched back on for the last part.
    camera->backgroundColor = {0, 0, 0, 0};
    RenderSystem::Install(nullptr);

    // A backend that cannot be made leaves 3D off, said once.
    RenderSystem::InstallOnFirstUse([&]() -> std::unique_ptr<RenderBackend> {
        ++made;
        return nullptr;
    });
    box->GetSceneObject().SetActive(true);
    world.Step(3);
    // Three steps ask the failing factory only once: made goes from 2 to 3, not to 5.
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(world.Logged("3D rendering is off", LogLevel::Info));
    RenderSystem::Install(nullptr);
}

// A screen camera's full-screen picture is memory that only its drawing on the screen uses.
TEST_F(SceneModelTest, AScreenCameraGivesItsPictureBackWhenItStopsDrawingToTheScreen) {
    struct Stop {
        const char* name;
        // The lambdas in the table capture nothing, which is what lets them convert to plain
        // function pointers.
        void (*stop)(Camera&);
    };
    const Stop stops[] = {
        {"switched off", [](Camera& c) { c.SetEnabled(false); }},
        {"drawing into a target", [](Camera& c) { c.SetTargetTexture(RenderTexture::Create(16, 16)); }},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.name);
        auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        // A weak pointer watches the texture without keeping it alive. That it has not expired on
        // the next line shows that something else owns it, and expiry after the stop shows that
        // every owner has let go.
        std::weak_ptr<RenderTexture> picture = camera->ScreenTexture();
        ASSERT_FALSE(picture.expired());
        ASSERT_NE(camera->ScreenPicture(), nullptr);
        s.stop(*camera);
        EXPECT_TRUE(picture.expired());
        // Removes this camera so that the next case starts with one of its own.
        camera->GetSceneObject().Destroy();
    }
}

TEST_F(SceneModelTest, CamerasProjectAndCastRaysThroughTheirViewport) {
    auto* cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetTargetTexture(RenderTexture::Create(200, 100));
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    Vec3 centre = camera->WorldToViewportPixel({0, 0, 0});
    EXPECT_NEAR(centre.x, 100, 1e-3f);
    EXPECT_NEAR(centre.y, 50, 1e-3f);
    // The z of a projected point is its distance in front of the camera in world units: from -10
    // to 0 is 10.
    EXPECT_NEAR(centre.z, 10, 1e-3f);
    Vec3 up = camera->WorldToViewportPixel({0, 1, 0});
    // Pixel y grows upwards, so a point above the centre lies over 50.
    EXPECT_GT(up.y, 50);
    Ray ray = camera->ViewportPixelToRay({100, 50});
    EXPECT_NEAR(ray.direction.z, 1, 1e-4f);
    Ray corner = camera->ViewportPixelToRay({200, 100});
    // Any point along a pixel's ray must project back to that pixel. The far corner is used
    // because a wrong aspect ratio or viewport size would not show at the centre.
    Vec3 along = corner.origin + corner.direction * 10;
    Vec3 back = camera->WorldToViewportPixel(along);
    EXPECT_NEAR(back.x, 200, 1e-2f);
    EXPECT_NEAR(back.y, 100, 1e-2f);
}
