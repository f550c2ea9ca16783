#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/RawImage.h"
#include "tests/platform/scene3d/OffscreenCamera.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace platform;

namespace {

// A card (a world canvas at a hundredth of a world unit, its face with a buy button) turning slowly in
// front of a camera, whose drawing is shown on the screen as a picture: either a raw image of its
// target texture, drawn offscreen, or the screen camera's own picture under a canvas tied to it.
struct WorldPointerTest : ::testing::Test {
    testing_support::TestWorld world;
    Camera* camera = nullptr;
    RectTransform* card = nullptr;
    Button* buy = nullptr;
    int clicks = 0;
    Rect picture{300, 600, 400, 400}; // on the screen, in pixels

    void MakeCard() {
        card = RectTransform::Create("Card");
        card->GetSceneObject().AddComponent<WorldCanvas>();
        card->GetTransform().SetLocalPosition({0, 0, 6});
        card->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
        card->SetSizeDelta({300, 400});
        card->GetSceneObject().AddComponent<Image>()->SetColor({0.2f, 0.2f, 0.3f, 1}); // the face
        auto* button = RectTransform::Create("ButtonBuy", &card->GetSceneObject());
        button->SetSizeDelta({120, 60});
        button->SetAnchoredPosition({40, -100});
        button->GetSceneObject().AddComponent<Image>();
        buy = button->GetSceneObject().AddComponent<Button>();
        buy->OnClick.Add([this] { ++clicks; });
        Tweens3D::RotateAround(&card->GetSceneObject(), {0, 1, 0}, 40, 20);
    }

    // The camera drawing into a texture that a raw image on a screen canvas shows.
    void ShownThroughTexture() {
        camera = testing_support::OffscreenCamera(200, 200);
        ASSERT_TRUE(camera);
        camera->SetEnabled(true);
        auto* screen = ui_test::MakeCanvas("Screen");
        auto* raw = ui_test::Place("CardPicture", screen, picture)->GetSceneObject().AddComponent<RawImage>();
        raw->SetTexture(camera->TargetTexture());
        raw->SetRaycastTarget(false);
    }
    // A camera drawing onto the screen, in the viewport the picture covers, under its own canvas.
    void ShownOnScreen() {
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        const float w = static_cast<float>(DeviceInfo::ScreenWidth()),
                    h = static_cast<float>(DeviceInfo::ScreenHeight());
        camera->rect = {picture.x / w, picture.y / h, picture.width / w, picture.height / h};
        auto* canvas = ui_test::MakeCanvas("CardOverlay")->GetComponent<Canvas>();
        camera->SetCanvas(canvas);
    }

    // The screen point over a point of the button's rect (its centre at 0, 0).
    Vec2 OverButton(Vec2 at) const {
        Vec3 worldPoint = Transform3D(buy->GetSceneObject()).TransformPoint({at.x, at.y, 0});
        Vec3 pixel = camera->WorldToViewportPixel(worldPoint);
        return {picture.x + pixel.x * picture.width / camera->PixelWidth(),
                picture.y + pixel.y * picture.height / camera->PixelHeight()};
    }
    void TapAt(Vec2 screen) {
        Input::Tap(screen);
        world.Step(3);
    }
    void TearDown() override { RenderSystem::Install(nullptr); }
};

} // namespace

struct WorldPointerCase {
    const char* name;
    bool throughTexture;
    Vec2 at;         // in the button's rect
    bool coverAbove; // a screen canvas above the picture covers the point
    bool expectClick;
};

namespace {

struct WorldPointerTap : WorldPointerTest, ::testing::WithParamInterface<WorldPointerCase> {};

TEST_P(WorldPointerTap, ATapOverThePictureReachesTheButtonOfTheTurningCard) {
    const WorldPointerCase& c = GetParam();
    MakeCard();
    if (c.throughTexture)
        ShownThroughTexture();
    else
        ShownOnScreen();
    ASSERT_TRUE(camera);
    world.Advance(3); // part way round
    ASSERT_GT(std::abs(card->GetTransform().LocalEulerAngles().y), 2);
    const Vec2 at = OverButton(c.at);
    SceneObject* cover = nullptr;
    if (c.coverAbove)
        cover = &ui_test::PlaceImage("Cover", ui_test::MakeCanvas("Above", 10), {at.x - 5, at.y - 5, 10, 10})
                     ->GetSceneObject();
    TapAt(at);
    EXPECT_EQ(clicks, c.expectClick ? 1 : 0);
    if (cover) {
        EXPECT_EQ(EventSystem::Raycast(at), cover);
    }
}

const WorldPointerCase kCases[] = {
    {.name = "OnTheButtonThroughATexture", .throughTexture = true, .at = {0, 0}, .expectClick = true},
    {.name = "AtItsCorner", .throughTexture = true, .at = {50, -20}, .expectClick = true},
    {.name = "BesideItOnTheFace", .throughTexture = true, .at = {0, 70}, .expectClick = false},
    {.name = "UnderAScreenCanvas",
     .throughTexture = true,
     .at = {0, 0},
     .coverAbove = true,
     .expectClick = false},
    {.name = "OnTheButtonOfAScreenCamera", .throughTexture = false, .at = {0, 0}, .expectClick = true},
    {.name = "BesideItOfAScreenCamera", .throughTexture = false, .at = {-90, 0}, .expectClick = false},
};
INSTANTIATE_TEST_SUITE_P(Cases, WorldPointerTap, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
