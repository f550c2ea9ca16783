#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/scene3d/OffscreenCamera.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace platform;

namespace {
// A known scene drawn offscreen at 64×64.
struct OffscreenRenderTest : ::testing::Test {
    testing_support::TestWorld world;
    Camera* camera = nullptr;

    void SetUp() override {
        camera = testing_support::OffscreenCamera(64, 64);
        ASSERT_TRUE(camera);
        camera->cullingMask = ~Layers::Mask(Layers::NameToLayer("Hidden"));
        Light::SetAmbient({0, 0, 0, 1});
        SceneObject::Create("Sun")->AddComponent<Light>(); // shines along +z, from the camera
    }
    void TearDown() override {
        RenderSystem::Install(nullptr);
        Light::SetAmbient({0.2f, 0.2f, 0.2f, 1});
    }

    MeshRenderer* Add(const char* name, std::shared_ptr<Mesh> mesh, const char* shader, Color color,
                      Vec3 at) {
        auto* r = SceneObject::Create(name)->AddComponent<MeshRenderer>();
        r->SetMesh(std::move(mesh));
        auto material = Material::Create(shader, name);
        material->SetMainColor(color);
        r->SetSharedMaterial(material);
        r->GetTransform().SetLocalPosition(at);
        return r;
    }
    // The drawn colour where the world point lands, as bytes.
    std::array<int, 3> At(Vec3 world, Vec2 offset = {}) const {
        Vec3 p = camera->WorldToViewportPixel(world);
        const auto& target = *camera->TargetTexture();
        int x = static_cast<int>(std::floor(p.x + offset.x)),
            y = target.Height() - 1 - static_cast<int>(std::floor(p.y + offset.y));
        Color c = target.GetPixel(x, y);
        return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                static_cast<int>(std::lround(c.b * 255))};
    }
};

void ExpectColor(std::array<int, 3> actual, std::array<int, 3> expected, const char* where) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 3) << where << " channel " << i;
}
} // namespace

TEST_F(OffscreenRenderTest, AKnownSceneDrawsWhereAndHowItShould) {
    Add("UnlitBox", Mesh::Box({1.2f, 1.2f, 1.2f}), "Unlit", {1, 0, 0, 1}, {-1.5f, 1, 6});
    auto* sphere = Add("LitSphere", Mesh::Sphere(0.8f, 32, 24), "Lit", {1, 1, 1, 1}, {1.5f, 1, 6});
    // Depth: the far box is larger and drawn after the near one, yet stays behind it.
    Add("Near", Mesh::Box({0.8f, 0.8f, 0.8f}), "Unlit", {0, 1, 0, 1}, {-1.5f, -1.3f, 5});
    Add("Far", Mesh::Box({2, 2, 0.5f}), "Unlit", {0, 0, 1, 1}, {-1.5f, -1.3f, 7});
    // Texture: a 2×2 picture, rows from the top: red, green / blue, white.
    auto picture = std::make_shared<Texture>(
        2, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    auto* quad = Add("Picture", Mesh::Quad(1.6f, 1.6f), "Unlit", {1, 1, 1, 1}, {1.5f, -1.3f, 6});
    quad->SharedMaterial()->SetMainTexture(picture);
    // A culled layer hides its object from the camera.
    auto* hidden = Add("Hidden", Mesh::Box(), "Unlit", {1, 0, 1, 1}, {0, 1.8f, 6});
    hidden->GetSceneObject().SetLayer(Layers::NameToLayer("Hidden"));
    // A world-space image, yellow, half a unit wide, turned a little about y.
    auto* canvas = RectTransform::Create("Card");
    canvas->GetSceneObject().AddComponent<WorldCanvas>();
    canvas->GetTransform().SetLocalPosition({0, -0.2f, 6});
    canvas->GetTransform().SetLocalEulerAngles({0, 20, 0});
    auto* face = RectTransform::Create("Face", &canvas->GetSceneObject());
    face->SetSizeDelta({0.8f, 0.8f});
    face->GetSceneObject().AddComponent<Image>()->SetColor({1, 1, 0, 1});

    ASSERT_TRUE(camera->Render());
    EXPECT_EQ(camera->TargetTexture()->RenderCount(), 1);

    ExpectColor(At({-1.5f, 1, 5.4f}), {255, 0, 0}, "unlit box");
    ExpectColor(At({1.5f, 1, 5.2f}), {255, 255, 255}, "lit sphere, facing the light");
    auto rim = At({1.5f + 0.75f, 1, 6});
    EXPECT_LT(rim[0], 230) << "lit sphere, turned from the light";
    EXPECT_GT(rim[0], 10) << "lit sphere, turned from the light";
    ExpectColor(At({-1.5f, -1.3f, 4.6f}), {0, 255, 0}, "near box in front");
    ExpectColor(At({-1.5f, -1.3f, 6.75f}, {0, 6}), {0, 0, 255}, "far box around it");
    ExpectColor(At({1.5f - 0.7f, -1.3f + 0.7f, 6}), {255, 0, 0}, "texture top left");
    ExpectColor(At({1.5f + 0.7f, -1.3f + 0.7f, 6}), {0, 255, 0}, "texture top right");
    ExpectColor(At({1.5f - 0.7f, -1.3f - 0.7f, 6}), {0, 0, 255}, "texture bottom left");
    ExpectColor(At({1.5f + 0.7f, -1.3f - 0.7f, 6}), {255, 255, 255}, "texture bottom right");
    ExpectColor(At({0, 1.8f, 5.5f}), {0, 0, 0}, "culled layer");
    ExpectColor(At({0, -0.2f, 6}), {255, 255, 0}, "world-space image");
    ExpectColor(At({0, -0.2f - 0.6f, 6}), {0, 0, 0}, "below the image");

    // A second render after a change shows the change, and the target is read back again.
    sphere->GetSceneObject().SetActive(false);
    ASSERT_TRUE(camera->Render());
    ExpectColor(At({1.5f, 1, 5.2f}), {0, 0, 0}, "hidden sphere");
    EXPECT_EQ(camera->TargetTexture()->RenderCount(), 2);
}

TEST_F(OffscreenRenderTest, EnabledCamerasDrawEveryFrameAndBadShadersAreReported) {
    ShaderLibrary::Register({"Broken", "void main() {", "void main() {}"});
    Add("Box", Mesh::Box(), "Broken", {1, 1, 1, 1}, {0, 0, 5});
    Add("Plain", Mesh::Box(), "NoSuchShader", {0, 1, 0, 1}, {0, 1.5f, 5});
    camera->SetEnabled(true);
    world.Step(2);
    EXPECT_EQ(camera->TargetTexture()->RenderCount(), 2);
    EXPECT_TRUE(world.Logged("shader \"Broken\" does not compile"));
    EXPECT_TRUE(world.Logged("shader \"NoSuchShader\" is unknown"));
    ExpectColor(At({0, 1.5f, 4.5f}), {0, 255, 0}, "unknown shader drawn unlit");
    ExpectColor(At({0, 0, 4.5f}), {0, 0, 0}, "broken shader not drawn");
    world.ClearLogs();
}

// An unchanged view is not drawn again, so each change a camera can see must still reach the picture,
// and the picture must survive what happens to the target between renders.
TEST_F(OffscreenRenderTest, EachVisibleChangeReachesThePictureAndAnUnchangedOneKeepsIt) {
    auto* box = Add("Box", Mesh::Box({1.2f, 1.2f, 1.2f}), "Unlit", {1, 0, 0, 1}, {-1.5f, 1, 6});
    auto picture = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{0, 0, 255, 255});
    auto* quad = Add("Picture", Mesh::Quad(1.6f, 1.6f), "Unlit", {1, 1, 1, 1}, {1.5f, -1.3f, 6});
    quad->SharedMaterial()->SetMainTexture(picture);
    const auto& target = camera->TargetTexture();
    struct Step {
        const char* change;
        std::function<void()> apply;
        Vec3 at;
        std::array<int, 3> expected;
    };
    const Step steps[] = {
        {"first drawing", [] {}, {-1.5f, 1, 5.4f}, {255, 0, 0}},
        {"nothing changed", [] {}, {-1.5f, 1, 5.4f}, {255, 0, 0}},
        {"material colour",
         [&] {
             box->SharedMaterial()->SetMainColor({0, 1, 0, 1});
         },
         {-1.5f, 1, 5.4f},
         {0, 255, 0}},
        {"texture pixels",
         [&] {
             picture->SetPixel(0, 0, {1, 1, 0, 1});
         },
         {1.5f, -1.3f, 6},
         {255, 255, 0}},
        {"object moved",
         [&] {
             box->GetTransform().SetLocalPosition({-1.5f, -1.3f, 6});
         },
         {-1.5f, 1, 5.4f},
         {0, 0, 0}},
        {"target overwritten",
         [&] { target->SetPixels(std::vector<std::uint8_t>(std::size_t(64) * 64 * 4, 255)); },
         {-1.5f, -1.3f, 5.4f},
         {0, 255, 0}},
        {"target released", [&] { target->Release(); }, {-1.5f, -1.3f, 5.4f}, {0, 255, 0}},
    };
    for (const auto& step : steps) {
        step.apply();
        ASSERT_TRUE(camera->Render()) << step.change;
        ExpectColor(At(step.at), step.expected, step.change);
    }
    // Released before its last picture was read, the target still gives that picture.
    box->SharedMaterial()->SetMainColor({0, 0, 1, 1});
    ASSERT_TRUE(camera->Render());
    target->Release();
    ExpectColor(At({-1.5f, -1.3f, 5.4f}), {0, 0, 255}, "released before reading");
}

// A world canvas is rebuilt into new meshes each render; an unchanged one must still count as unchanged
// (a card's studio that sees one would otherwise draw its whole picture every frame), and a change to it
// must still reach the picture.
TEST_F(OffscreenRenderTest, AnUnchangedWorldCanvasIsNotDrawnAgain) {
    auto* canvas = RectTransform::Create("Card");
    canvas->GetSceneObject().AddComponent<WorldCanvas>();
    canvas->GetTransform().SetLocalPosition({0, 0, 6});
    auto* face = RectTransform::Create("Face", &canvas->GetSceneObject());
    face->SetSizeDelta({0.8f, 0.8f});
    auto* image = face->GetSceneObject().AddComponent<Image>();
    image->SetColor({1, 1, 0, 1});
    const auto& target = camera->TargetTexture();
    ASSERT_TRUE(camera->Render());
    ExpectColor(At({0, 0, 6}), {255, 255, 0}, "first drawing");
    const std::uint64_t drawn = target->Revision();
    // Meshes made in between take the storage the last render's meshes had.
    std::vector<std::shared_ptr<Mesh>> inBetween;
    for (int i = 0; i < 8; ++i)
        inBetween.push_back(std::make_shared<Mesh>());
    ASSERT_TRUE(camera->Render());
    EXPECT_EQ(target->Revision(), drawn) << "drawn again though nothing changed";
    image->SetColor({0, 1, 1, 1});
    ASSERT_TRUE(camera->Render());
    EXPECT_NE(target->Revision(), drawn);
    ExpectColor(At({0, 0, 6}), {0, 255, 255}, "changed colour");
}

// Neighbours in the drawing order that share a mesh are drawn by one call; the picture must be the one
// their separate calls draw, to the byte: depth ties, blending order and a material that differs in more
// than its colour included.
TEST_F(OffscreenRenderTest, PartsSharingAMeshDrawThePicturePartsDrawnApartDo) {
    auto capsule = Mesh::Capsule(0.5f, 2, 11, 3);
    auto picture = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{40, 200, 90, 255});
    std::vector<MeshRenderer*> parts;
    for (int i = 0; i < 18; ++i) {
        const float f = static_cast<float>(i);
        const bool seeThrough = i >= 12;
        auto* part = Add("Part", capsule, seeThrough ? "Unlit" : "Lit",
                         {0.3f + 0.04f * f, 0.9f - 0.05f * f, 0.5f, seeThrough ? 0.5f : 1},
                         {-2 + 0.3f * f, -1 + 0.12f * f, 6 + 0.2f * static_cast<float>(i % 4)});
        part->GetTransform().SetLocalEulerAngles({20 * f, 0, 35 * f});
        if (seeThrough)
            part->SharedMaterial()->SetBlend(BlendMode::Alpha);
        if (i == 5)
            part->SharedMaterial()->SetMainTexture(picture);
        parts.push_back(part);
    }
    // Two parts in the same place: the later one wins the depth tie in both ways of drawing.
    parts[3]->GetTransform().SetLocalPosition(parts[2]->GetTransform().LocalPosition());
    parts[3]->GetTransform().SetLocalEulerAngles(parts[2]->GetTransform().LocalEulerAngles());
    Add("Between", Mesh::Box({0.6f, 0.6f, 0.6f}), "Lit", {1, 1, 1, 1}, {0, 0, 6.3f});
    auto* backend = dynamic_cast<GlRenderBackend*>(RenderSystem::Backend());
    ASSERT_TRUE(backend);

    ASSERT_TRUE(camera->Render());
    const std::vector<std::uint8_t> together = camera->TargetTexture()->Pixels();
    const int callsTogether = backend->LastDrawCalls();
    for (auto* part : parts)
        part->SetMesh(std::make_shared<Mesh>(*capsule)); // a mesh of its own each: one call each
    ASSERT_TRUE(camera->Render());
    const std::vector<std::uint8_t> apart = camera->TargetTexture()->Pixels();
    EXPECT_EQ(backend->LastDrawCalls(), 19);
    EXPECT_LT(callsTogether, 19);
    ASSERT_EQ(together.size(), apart.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < apart.size(); ++i)
        differing += together[i] != apart[i];
    EXPECT_EQ(differing, 0u);
    const std::array<int, 3> black{0, 0, 0};
    EXPECT_NE(At(parts[6]->GetTransform().LocalPosition()), black) << "the parts are in view";
}
