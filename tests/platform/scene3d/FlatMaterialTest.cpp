/*
 * Draws one picture per table row with the offscreen renderer, saves the frame as a PNG, loads it
 * again and compares the centre pixel with the expected bytes. The rows vary the material's
 * shader, the kind of picture component and whether a separately sorted canvas lies in between.
 * Each row builds its own canvas and removes it before the next, since the capture takes in the
 * whole screen.
 */
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GraphicMaterial.h"
#include "platform/scene3d/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace platform;

namespace {

// Pictures with materials on screen canvases, drawn by the flat renderer at 200×100.
struct FlatMaterialTest : ::testing::Test {
    testing_support::TestWorld world;
    // The screen has the size of the placed picture, 200 by 100, so pixel (100, 50) lies well
    // inside it.
    FlatMaterialTest() { DeviceInfo::SetScreen(200, 100, 160); }
};

struct Case {
    const char* name;
    const char* shader; // of the material; null: none
    bool textured;      // a picture (orange) or a plain colour (red)
    bool raw;           // a raw image rather than an image
    bool nested;        // inside a canvas that sorts on its own under the root
    // Red, green and blue as bytes, each allowed to be off by 3 for rounding in drawing and in the
    // saved file.
    int expected[3];
};

TEST_F(FlatMaterialTest, AGreyscaleMaterialDrawsGreyAndOthersAsThePictureIs) {
    // Brightness: red 0.299 (76), orange (1, 0.5, 0) 0.593 (151).
    const Case cases[] = {
        {"grey colour", "Grayscale", false, false, false, {76, 76, 76}},
        {"grey picture", "Grayscale", true, false, false, {151, 151, 151}},
        {"grey raw picture", "Grayscale", true, true, false, {151, 151, 151}},
        {"grey in a nested canvas", "Grayscale", true, false, true, {151, 151, 151}},
        {"another material", "UI", true, false, false, {255, 128, 0}},
        {"no material", nullptr, false, false, false, {255, 0, 0}},
    };
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto orange = Texture::Create(4, 4, {1, 0.5f, 0, 1});
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* root = ui_test::MakeCanvas("Screen" + std::to_string(i++));
        SceneObject* parent = root;
        if (c.nested) {
            // The nested canvas overrides its sorting, so this row checks that the material still
            // applies to a picture that is not sorted with the root.
            parent = &RectTransform::Create("Nested", root)->GetSceneObject();
            auto* nested = parent->AddComponent<Canvas>();
            nested->SetOverrideSorting(true);
            nested->SetSortOrder(5);
        }
        auto* rect = ui_test::Place("Picture", parent, {0, 0, 200, 100});
        auto& object = rect->GetSceneObject();
        if (c.raw) {
            auto* raw = object.AddComponent<RawImage>();
            raw->SetTexture(orange);
        } else {
            auto* image = object.AddComponent<Image>();
            // The textured flag matters just for Image; a raw image is given the orange texture
            // regardless.
            if (c.textured)
                image->SetSprite(Sprite::Create(orange, {0, 0, 4, 4}));
            else
                image->SetColor({1, 0, 0, 1});
        }
        // With a null shader no GraphicMaterial is added at all, which is the plain case the other
        // rows differ from.
        if (c.shader)
            object.AddComponent<GraphicMaterial>()->material = Material::Create(c.shader);
        const auto file = world.DataFolder() / "material.png";
        ASSERT_TRUE(renderer->Capture(file));
        auto shot = LoadTexture(file);
        ASSERT_TRUE(shot);
        const Color drawn = shot->GetPixel(100, 50);
        EXPECT_NEAR(std::lround(drawn.r * 255), c.expected[0], 3);
        EXPECT_NEAR(std::lround(drawn.g * 255), c.expected[1], 3);
        EXPECT_NEAR(std::lround(drawn.b * 255), c.expected[2], 3);
        // The step after Destroy gives the old canvas a chance to go before the next capture; a
        // leftover picture would cover the same pixel.
        root->Destroy();
        world.Step();
    }
}

} // namespace
