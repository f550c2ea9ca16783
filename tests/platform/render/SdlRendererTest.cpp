#include "platform/render/SdlRenderer.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DemoCanvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UILineRenderer.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <utility>

using namespace platform;

namespace {

struct SdlRendererTest : ::testing::Test {
    testing_support::TestWorld world;
    SceneObject* canvas = nullptr;

    SdlRendererTest() {
        DeviceInfo::SetScreen(200, 100, 160);
        canvas = ui_test::MakeCanvas();
    }

    // An image over x, y, w, h of the screen (y from the bottom).
    Image* Box(const char* name, Rect r, Color color, SceneObject* parent = nullptr) {
        return ui_test::PlaceImage(name, parent ? parent : canvas, r, color);
    }

    static void ExpectPixel(const Texture& shot, int x, int y, int r, int g, int b, int tolerance = 3) {
        // Screen y counts from the bottom, picture rows from the top.
        Color c = shot.GetPixel(x, shot.Height() - 1 - y);
        SCOPED_TRACE("pixel " + std::to_string(x) + "," + std::to_string(y));
        EXPECT_NEAR(std::lround(c.r * 255), r, tolerance);
        EXPECT_NEAR(std::lround(c.g * 255), g, tolerance);
        EXPECT_NEAR(std::lround(c.b * 255), b, tolerance);
    }
};

} // namespace

TEST_F(SdlRendererTest, OffscreenCaptureDrawsTheCanvas) {
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->Kind(), RendererKind::Offscreen);

    Box("Red", {0, 0, 100, 100}, {1, 0, 0, 1});
    Box("Blue", {100, 0, 100, 100}, {0, 0, 1, 1});
    // Half-faded green over the red.
    auto* faded = Box("Green", {40, 40, 20, 20}, {0, 1, 0, 1});
    faded->GetSceneObject().AddComponent<FadeGroup>()->SetAlpha(0.5f);
    // A white box clipped by a mask to 120..180 x 20..80, over the blue.
    auto* mask = Box("Mask", {120, 20, 60, 60}, {0, 0, 0, 0});
    mask->GetSceneObject().AddComponent<Mask>();
    auto* clipped = Box("Clipped", {-20, -20, 100, 100}, {1, 1, 1, 1}, &mask->GetSceneObject());
    (void)clipped;
    // A quarter of a yellow radial fill: clockwise from the top, so the top-right quarter shows.
    auto* dial = Box("Dial", {0, 60, 40, 40}, {1, 1, 0, 1});
    dial->SetType(ImageType::Filled);
    dial->SetFillMethod(FillMethod::Radial360);
    dial->SetFillOrigin(2);
    dial->SetFillAmount(0.25f);
    // A picture, tinted: its left column black, the rest white.
    auto texture = Texture::Create(4, 1, {1, 1, 1, 1});
    texture->SetPixel(0, 0, {0, 0, 0, 1});
    auto* picture = ui_test::Place("Picture", canvas, {140, 80, 40, 20});
    auto* raw = picture->GetSceneObject().AddComponent<RawImage>();
    raw->SetTexture(texture);
    raw->SetColor({1, 0.5f, 0, 1});

    auto file = world.DataFolder() / "shots" / "canvas.png";
    ASSERT_TRUE(renderer->Capture(file));
    auto shot = LoadTexture(file);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 200);
    ASSERT_EQ(shot->Height(), 100);
    ExpectPixel(*shot, 10, 10, 255, 0, 0);
    ExpectPixel(*shot, 190, 10, 0, 0, 255);
    ExpectPixel(*shot, 50, 50, 128, 128, 0, 4);
    ExpectPixel(*shot, 110, 50, 0, 0, 255); // outside the mask
    ExpectPixel(*shot, 150, 50, 255, 255, 255);
    ExpectPixel(*shot, 185, 50, 0, 0, 255);
    ExpectPixel(*shot, 30, 90, 255, 255, 0); // the dial's filled quarter
    ExpectPixel(*shot, 10, 90, 255, 0, 0);   // its empty part shows what is below
    ExpectPixel(*shot, 10, 70, 255, 0, 0);
    ExpectPixel(*shot, 142, 90, 0, 0, 0); // the picture's black column
    ExpectPixel(*shot, 170, 90, 255, 128, 0, 4);

    // Every capture is a file of its own.
    auto first = renderer->CaptureInto(world.DataFolder() / "shots");
    auto second = renderer->CaptureInto(world.DataFolder() / "shots");
    EXPECT_EQ(first.filename(), "capture-0001.png");
    EXPECT_EQ(second.filename(), "capture-0002.png");
}

TEST_F(SdlRendererTest, LinesRepeatTheirTextureAlongEachSegment) {
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    Box("Ground", {0, 0, 200, 100}, {0, 0, 1, 1});
    // A dash pattern: the left half of the texture opaque, the right half clear. 20 units thick, so
    // one copy covers 20 * 8 / 4 = 40 units: 20 of dash, 20 of gap.
    auto dashes = Texture::Create(8, 4, {1, 1, 1, 0});
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            dashes->SetPixel(x, y, {1, 1, 1, 1});
    auto* dashedObject = ui_test::Place("Dashed", canvas, {0, 0, 200, 100});
    auto* dashed = dashedObject->GetSceneObject().AddComponent<UILineRenderer>();
    dashed->SetPoints({{10, 70}, {190, 70}}); // from the rect's lower-left corner, its pivot
    dashed->SetLineThickness(20);
    dashed->SetTexture(dashes);
    dashed->SetColor({1, 0, 0, 1});
    EXPECT_EQ(dashed->RepeatLength(), 40);
    // A plain green line with a bend, and a disabled one that must not show.
    auto* plainObject = ui_test::Place("Plain", canvas, {0, 0, 200, 100});
    auto* plain = plainObject->GetSceneObject().AddComponent<UILineRenderer>();
    plain->SetPoints({{10, 20}, {100, 20}, {100, 40}});
    plain->SetLineThickness(6);
    plain->SetColor({0, 1, 0, 1});
    auto* hiddenObject = ui_test::Place("Hidden", canvas, {0, 0, 200, 100});
    auto* hidden = hiddenObject->GetSceneObject().AddComponent<UILineRenderer>();
    hidden->SetPoints({{10, 90}, {190, 90}});
    hidden->SetLineThickness(10);
    hidden->SetColor({1, 1, 1, 1});
    hidden->SetEnabled(false);
    EXPECT_FALSE(hidden->RaycastTarget());

    auto file = world.DataFolder() / "lines.png";
    ASSERT_TRUE(renderer->Capture(file));
    auto shot = LoadTexture(file);
    ASSERT_TRUE(shot);
    ExpectPixel(*shot, 20, 70, 255, 0, 0);  // first dash
    ExpectPixel(*shot, 40, 70, 0, 0, 255);  // first gap
    ExpectPixel(*shot, 60, 70, 255, 0, 0);  // second copy
    ExpectPixel(*shot, 20, 84, 0, 0, 255);  // beyond the thickness
    ExpectPixel(*shot, 50, 20, 0, 255, 0);  // along the first segment
    ExpectPixel(*shot, 100, 35, 0, 255, 0); // along the bend upward
    ExpectPixel(*shot, 50, 28, 0, 0, 255);
    ExpectPixel(*shot, 100, 90, 0, 0, 255); // the disabled line
}

TEST_F(SdlRendererTest, CanvasOrderAndDisabledCanvasesShowInThePicture) {
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* top = RectTransform::Create("Top");
    top->GetSceneObject().AddComponent<Canvas>()->SetSortOrder(2);
    Box("OnTop", {0, 0, 50, 50}, {0, 1, 0, 1}, &top->GetSceneObject());
    Box("Below", {0, 0, 100, 100}, {1, 0, 0, 1}); // made later, on a canvas sorted lower
    auto file = world.DataFolder() / "order.png";
    ASSERT_TRUE(renderer->Capture(file));
    ExpectPixel(*LoadTexture(file), 25, 25, 0, 255, 0);
    top->GetSceneObject().GetComponent<Canvas>()->SetEnabled(false);
    ASSERT_TRUE(renderer->Capture(file));
    ExpectPixel(*LoadTexture(file), 25, 25, 255, 0, 0);
}

TEST_F(SdlRendererTest, TextIsDrawnWithTheFontItIsMeasuredWith) {
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(TextMetrics::Installed());
    auto* rt = RectTransform::Create("Label", canvas);
    rt->Stretch();
    auto* text = rt->GetSceneObject().AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("<color=#00FF00>WWW</color> iii");
    text->SetAlignment(TextAlignment::Left);
    // Real glyph widths: a W is several times as wide as an i.
    const TextInfo& info = text->GetTextInfo();
    ASSERT_EQ(info.CharacterCount(), 7);
    EXPECT_GT(info.characters[0].advance, 2.5f * info.characters[4].advance);

    auto file = world.DataFolder() / "text.png";
    ASSERT_TRUE(renderer->Capture(file));
    auto shot = LoadTexture(file);
    ASSERT_TRUE(shot);
    int green = 0, white = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Color c = shot->GetPixel(x, y);
            if (c.g > 0.8f && c.r < 0.2f)
                ++green;
            else if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f)
                ++white;
        }
    EXPECT_GT(green, 100);
    EXPECT_GT(white, 20);
    // The glyphs are all in the middle band of the picture, where the line is.
    Rect bounds = text->TextBounds();
    EXPECT_NEAR(bounds.height, 40 * (info.characters[0].ascent + info.characters[0].descent) / 40, 1);

    renderer.reset();
    EXPECT_FALSE(TextMetrics::Installed()); // back to the fixed measures
}

// A label mirrored by its own horizontal scale or by a mirrored parent (as the home side's rank badge is)
// reads as the upright label: the same pixels in the same box.
TEST_F(SdlRendererTest, ATextOnAMirroredSurfaceReadsTheRightWayRound) {
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* holder = RectTransform::Create("Holder", canvas);
    holder->Stretch();
    auto* rt = RectTransform::Create("Label", &holder->GetSceneObject());
    rt->SetSizeDelta({160, 60});
    rt->SetAnchoredPosition({10, 0});
    auto* text = rt->GetSceneObject().AddComponent<Text>();
    text->SetFontSize(36);
    text->SetText("<color=#00FF00>WW</color>ii");
    text->SetAlignment(TextAlignment::Left);
    auto shoot = [&](const char* name) {
        auto file = world.DataFolder() / name;
        EXPECT_TRUE(renderer->Capture(file));
        return LoadTexture(file);
    };
    auto upright = shoot("upright.png");
    ASSERT_TRUE(upright);
    // The green letters lead on the left.
    int greenLeft = 0, greenRight = 0;
    for (int y = 0; y < upright->Height(); ++y)
        for (int x = 0; x < upright->Width(); ++x) {
            Color c = upright->GetPixel(x, y);
            if (c.g > 0.8f && c.r < 0.2f)
                ++(x < 100 ? greenLeft : greenRight);
        }
    EXPECT_GT(greenLeft, 50);
    EXPECT_GT(greenLeft, 4 * greenRight);

    struct Mirror {
        const char* name;
        float own, parent;
    };
    // The parent mirrors about the screen's middle, so the label's box lands on the other side.
    const Mirror mirrors[] = {{"its own scale", -1, 1}, {"its parent's scale", 1, -1}};
    for (const auto& mirror : mirrors) {
        SCOPED_TRACE(mirror.name);
        rt->GetTransform().SetLocalScale({mirror.own, 1, 1});
        holder->GetTransform().SetLocalScale({mirror.parent, 1, 1});
        rt->SetAnchoredPosition({10 * mirror.parent, 0});
        auto shot = shoot("mirrored.png");
        ASSERT_TRUE(shot);
        int differing = 0;
        for (int y = 0; y < shot->Height(); ++y)
            for (int x = 0; x < shot->Width(); ++x) {
                Color a = shot->GetPixel(x, y), b = upright->GetPixel(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f)
                    ++differing;
            }
        EXPECT_LE(differing, 10);
    }
}

TEST_F(SdlRendererTest, TheDemoCanvasShowsAndItsButtonCounts) {
    RendererOptions options;
    options.width = 540;
    options.height = 960;
    auto renderer = Renderer::Create(RendererKind::Offscreen, options);
    ASSERT_TRUE(renderer);
    renderer->AttachTo(world.Engine());
    SceneObject* demo = BuildDemoCanvas();
    world.Step(2);
    auto* button = demo->Find("Button")->GetComponent<RectTransform>();
    Rect r = button->WorldRect();
    auto file = world.DataFolder() / "demo.png";
    ASSERT_TRUE(renderer->Capture(file));
    auto shot = LoadTexture(file);
    ASSERT_TRUE(shot);
    ExpectPixel(*shot, static_cast<int>(r.x + 5), static_cast<int>(r.y + 5), 0xFF, 0x6F, 0x00);

    Input::Tap({r.x + r.width / 2, r.y + r.height / 2});
    world.Step(3);
    EXPECT_EQ(demo->Find("Button/Label")->GetComponent<Text>()->GetText(), "Pressed 1 time");
    EXPECT_GT(demo->Find("List/Viewport/Container")->ChildCount(), 3u);
}

TEST_F(SdlRendererTest, AWindowOnADummyDisplayDrawsAndCaptures) {
    // SDL's dummy video driver stands in for a display; it reads this when video starts.
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RendererOptions options;
    options.width = 120;
    options.height = 80;
    options.captureFolder = world.DataFolder() / "keys";
    auto renderer = Renderer::Create(RendererKind::Window, options);
    if (previous)
        setenv("SDL_VIDEODRIVER", previous, 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    if (!renderer)
        GTEST_SKIP() << "no SDL video driver here";
    EXPECT_EQ(renderer->Kind(), RendererKind::Window);
    EXPECT_EQ(DeviceInfo::ScreenWidth(), 120);
    Box("Red", {0, 0, 60, 80}, {1, 0, 0, 1});
    renderer->AttachTo(world.Engine());
    world.Step(2);
    auto file = world.DataFolder() / "window.png";
    ASSERT_TRUE(renderer->Capture(file));
    auto shot = LoadTexture(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 120);
    ExpectPixel(*shot, 10, 10, 255, 0, 0);
    ExpectPixel(*shot, 100, 10, 0, 0, 0);

    // An unchanged frame is not drawn again, unless the window says what it showed is gone.
    auto* sdl = static_cast<SdlRenderer*>(renderer.get());
    world.Step(1);
    const int drawn = sdl->FramesDrawn();
    world.Step(2);
    EXPECT_EQ(sdl->FramesDrawn(), drawn);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    world.Step(1);
    EXPECT_EQ(sdl->FramesDrawn(), drawn + 1);
}

TEST_F(SdlRendererTest, TheNullRendererDrawsNothing) {
    auto renderer = Renderer::Create(RendererKind::None);
    ASSERT_TRUE(renderer);
    renderer->AttachTo(world.Engine());
    world.Step(2);
    EXPECT_FALSE(renderer->Capture(world.DataFolder() / "none.png"));
    EXPECT_FALSE(std::filesystem::exists(world.DataFolder() / "none.png"));
    EXPECT_TRUE(world.Logged("no renderer:", platform::LogLevel::Warning));
    EXPECT_FALSE(TextMetrics::Installed());
}

// Pictures taken for later show the screen as it was when each was taken, reach their files in the order
// they were taken (the same file twice: the later picture stays), and are all written before the renderer
// is gone; one that cannot be written is reported and the others still are.
TEST_F(SdlRendererTest, PicturesTakenForLaterAreWrittenInOrderAndNoneIsLost) {
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* box = Box("Box", {0, 0, 200, 100}, {1, 0, 0, 1});
    const auto folder = world.DataFolder() / "later";
    ASSERT_TRUE(renderer->CaptureLater(folder / "red.png"));
    ASSERT_TRUE(renderer->CaptureLater(folder / "same.png"));
    box->SetColor({0, 0, 1, 1});
    ASSERT_TRUE(renderer->CaptureLater(folder / "blue.png"));
    ASSERT_TRUE(renderer->CaptureLater(folder / "same.png"));
    // A folder that cannot be made: a file stands where it would be.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "blocked").put('x');
    ASSERT_TRUE(renderer->CaptureLater(folder / "blocked" / "lost.png"));
    box->SetColor({0, 1, 0, 1});
    ASSERT_TRUE(renderer->CaptureLater(folder / "green.png"));
    world.ExpectLog("cannot write " + (folder / "blocked" / "lost.png").string());
    EXPECT_FALSE(renderer->FinishCaptures());
    EXPECT_TRUE(renderer->FinishCaptures()) << "a failure is reported once";
    const std::pair<const char*, std::array<int, 3>> expected[] = {{"red.png", {255, 0, 0}},
                                                                   {"blue.png", {0, 0, 255}},
                                                                   {"same.png", {0, 0, 255}},
                                                                   {"green.png", {0, 255, 0}}};
    for (const auto& [name, rgb] : expected) {
        SCOPED_TRACE(name);
        auto shot = LoadTexture(folder / name);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->Width(), 200);
        EXPECT_EQ(shot->Height(), 100);
        ExpectPixel(*shot, 100, 50, rgb[0], rgb[1], rgb[2]);
        EXPECT_NEAR(shot->GetPixel(100, 50).a, 1.0f, 0.01f);
    }

    // Quitting right after a capture, as a timed run does with its last frame.
    box->SetColor({1, 1, 0, 1});
    ASSERT_TRUE(renderer->CaptureLater(folder / "last.png"));
    renderer.reset();
    auto last = LoadTexture(folder / "last.png");
    ASSERT_TRUE(last);
    ExpectPixel(*last, 100, 50, 255, 255, 0);
}

// A large turning ring, as the glow behind modals is: SDL's software renderer crashed on the two large
// triangles of such a picture, so it gets the picture in pieces.
TEST_F(SdlRendererTest, ALargeTurnedPictureIsDrawnInPiecesWithoutFailing) {
    DeviceInfo::SetScreen(1080, 1920, 160);
    canvas = ui_test::MakeCanvas();
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // A ring: see-through inside and out, a band near the border.
    constexpr int kSize = 1000;
    auto texture = Texture::Create(kSize, kSize, {1, 1, 1, 0});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x - kSize / 2.0f, y - kSize / 2.0f);
            if (d < kSize / 2.0f && d > kSize * 0.4f)
                texture->SetPixel(x, y, {1, 1, 1, 1});
        }
    auto sprite = Sprite::Create(texture, {0, 0, static_cast<float>(kSize), static_cast<float>(kSize)});
    auto* ring = ui_test::Place("Glow", canvas, {540, 960, kSize, kSize});
    ring->SetPivot({0.5f, 0.5f});
    auto* image = ring->GetSceneObject().AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor({0.5f, 0.8f, 1, 0.18f});
    Box("After", {0, 0, 10, 10}, {1, 0, 0, 1}); // a second batch, so the ring's is flushed
    auto file = world.DataFolder() / "shots" / "turned.png";
    for (float angle : {0.25f, 4.5f, 30.0f, 45.0f}) {
        ring->GetTransform().SetLocalEulerAngles({0, 0, angle});
        ASSERT_TRUE(renderer->Capture(file)) << angle;
    }
    auto shot = LoadTexture(file);
    ASSERT_TRUE(shot);
    ExpectPixel(*shot, 5, 5, 255, 0, 0);
    // The band shows, tinted; the see-through middle does not.
    const Color band = shot->GetPixel(540, 1920 - 1 - 1410), middle = shot->GetPixel(540, 1920 - 1 - 960);
    EXPECT_GT(band.b, middle.b + 0.1f);
    EXPECT_GT(band.b, band.r);
}

// A picture whose texture coordinates come out a hair outside it (a part of a picture, a scrolled image)
// is drawn, its edge held, rather than refused with everything batched with it.
TEST_F(SdlRendererTest, TextureCoordinatesAHairOutsideThePictureAreHeldWithinIt) {
    DeviceInfo::SetScreen(200, 100, 160);
    canvas = ui_test::MakeCanvas();
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* picture = ui_test::Place("Film", canvas, {0, 0, 200, 100});
    auto* raw = picture->GetSceneObject().AddComponent<RawImage>();
    raw->SetTexture(Texture::Create(4, 4, {0, 1, 0, 1}));
    raw->SetUvRect({-1e-6f, -1e-6f, 1 + 2e-6f, 1 + 2e-6f});
    // Turned a little, it goes out as triangles, whose coordinates the renderer checks.
    picture->GetTransform().SetLocalEulerAngles({0, 0, 2});
    auto file = world.DataFolder() / "shots" / "uv.png";
    ASSERT_TRUE(renderer->Capture(file));
    auto shot = LoadTexture(file);
    ASSERT_TRUE(shot);
    ExpectPixel(*shot, 100, 50, 0, 255, 0);
}

// Glyph pages start small and the later ones are larger: a glyph packed on a later page after many
// others of its size draws exactly as it does alone on the first.
TEST_F(SdlRendererTest, AGlyphOnALaterGlyphPageDrawsAsOnTheFirst) {
    DeviceInfo::SetScreen(640, 120, 160);
    canvas = ui_test::MakeCanvas();
    auto* rt = RectTransform::Create("Label", canvas);
    rt->Stretch();
    auto* text = rt->GetSceneObject().AddComponent<Text>();
    text->SetFontSize(72);
    text->SetAlignment(TextAlignment::Left);
    auto alone = world.DataFolder() / "alone.png";
    {
        auto renderer = Renderer::Create(RendererKind::Offscreen);
        ASSERT_TRUE(renderer);
        text->SetText("@g");
        ASSERT_TRUE(renderer->Capture(alone));
    }
    auto after = world.DataFolder() / "after.png";
    {
        auto renderer = Renderer::Create(RendererKind::Offscreen);
        ASSERT_TRUE(renderer);
        // Well over a small page's worth of large glyphs, a few lines at a time.
        std::string many = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefhijklmnopqrstuvwxyz0123456789#$%&*+=?";
        for (std::size_t i = 0; i < many.size(); i += 8) {
            text->SetText(many.substr(i, 8));
            ASSERT_TRUE(renderer->Capture(after));
        }
        text->SetText("@g");
        ASSERT_TRUE(renderer->Capture(after));
    }
    auto first = LoadTexture(alone), later = LoadTexture(after);
    ASSERT_TRUE(first && later);
    int lit = 0, different = 0;
    for (int y = 0; y < first->Height(); ++y)
        for (int x = 0; x < first->Width(); ++x) {
            Color a = first->GetPixel(x, y), b = later->GetPixel(x, y);
            lit += a.r > 0.5f;
            different += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(different, 0);
}

// A frame that would draw just what the target shows is skipped; any change that shows is drawn in the
// next frame, and a capture always draws.
TEST_F(SdlRendererTest, AFrameIsDrawnOnlyWhenSomethingShownChanged) {
    auto renderer = SdlRenderer::Open(RendererKind::Offscreen, {});
    ASSERT_TRUE(renderer);
    renderer->SetDrawEveryFrame(true);
    renderer->AttachTo(world.Engine());
    auto* box = Box("Box", {10, 10, 40, 40}, {1, 0, 0, 1});
    auto texture = Texture::Create(4, 4, {0, 0, 1, 1});
    auto* picture = ui_test::Place("Picture", canvas, {100, 10, 40, 40});
    picture->GetSceneObject().AddComponent<RawImage>()->SetTexture(texture);
    auto* label = RectTransform::Create("Label", canvas);
    label->Stretch();
    auto* text = label->GetSceneObject().AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one");
    world.Step(1);
    const int first = renderer->FramesDrawn();
    EXPECT_GE(first, 1);
    world.Step(3);
    EXPECT_EQ(renderer->FramesDrawn(), first);

    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a picture's pixel",
         [&] {
             texture->SetPixel(1, 1, {1, 1, 1, 1});
         }},
        {"a text", [&] { text->SetText("two"); }},
        {"a text's colour",
         [&] {
             text->SetColor({0, 1, 0, 1});
         }},
        {"an image's colour",
         [&] {
             box->SetColor({1, 0, 0, 0.5f});
         }},
        {"a place",
         [&] {
             box->GetRectTransform()->SetAnchoredPosition({12, 10});
         }},
        {"a hidden object", [&] { picture->GetSceneObject().SetActive(false); }},
        {"the screen size", [&] { DeviceInfo::SetScreen(220, 100, 160); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const int before = renderer->FramesDrawn();
        c.make();
        world.Step(1);
        EXPECT_EQ(renderer->FramesDrawn(), before + 1);
        world.Step(2);
        EXPECT_EQ(renderer->FramesDrawn(), before + 1);
    }
    // The frames skipped lost nothing: the last changes show.
    auto file = world.DataFolder() / "after.png";
    const int before = renderer->FramesDrawn();
    ASSERT_TRUE(renderer->Capture(file));
    EXPECT_EQ(renderer->FramesDrawn(), before + 1);
    auto shot = LoadTexture(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 220);
    ExpectPixel(*shot, 13, 20, 128, 0, 0, 4); // the half-faded box, moved
    ExpectPixel(*shot, 120, 30, 0, 0, 0);     // the hidden picture is gone
}

// Stretched, tinted pictures and see-through fills are kept ready from frame to frame: what they show
// follows every change of the picture's pixels, the tint, the size and the alpha.
TEST_F(SdlRendererTest, KeptPicturesFollowTheirPixelsTintSizeAndAlpha) {
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    Box("Under", {0, 0, 200, 100}, {1, 0, 0, 1});
    auto texture = Texture::Create(4, 4, {0, 0, 1, 1});
    auto* picture = ui_test::Place("Picture", canvas, {10, 10, 80, 40});
    auto* raw = picture->GetSceneObject().AddComponent<RawImage>();
    raw->SetTexture(texture);
    auto* veil = Box("Veil", {120, 10, 60, 60}, {0, 1, 0, 0.5f});
    // A see-through fill clipped by a mask to 0..40 x 60..100.
    auto* mask = Box("Mask", {0, 60, 40, 40}, {0, 0, 0, 0});
    mask->GetSceneObject().AddComponent<Mask>();
    Box("Masked", {-20, -20, 100, 100}, {0, 0, 1, 0.5f}, &mask->GetSceneObject());
    auto file = world.DataFolder() / "kept.png";
    // The second capture shows what was kept from the first.
    auto shot = [&] {
        EXPECT_TRUE(renderer->Capture(file));
        EXPECT_TRUE(renderer->Capture(file));
        return LoadTexture(file);
    };
    auto first = shot();
    ASSERT_TRUE(first);
    ExpectPixel(*first, 50, 30, 0, 0, 255);       // the opaque picture covers the red
    ExpectPixel(*first, 150, 40, 128, 128, 0, 4); // half green over red
    ExpectPixel(*first, 20, 80, 128, 0, 128, 4);  // half blue over red, inside the mask
    ExpectPixel(*first, 60, 80, 255, 0, 0);       // and nothing outside it

    // Each change alone.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, {1, 1, 1, 0.5f});
    auto pixels = shot();
    ExpectPixel(*pixels, 50, 30, 255, 128, 128, 4); // half white over red
    raw->SetColor({0, 1, 1, 1});
    auto tint = shot();
    ExpectPixel(*tint, 50, 30, 128, 128, 128, 4); // half cyan over red
    picture->SetSizeDelta({100, 40});
    auto size = shot();
    ExpectPixel(*size, 105, 30, 128, 128, 128, 4); // the wider part
    veil->SetColor({0, 1, 0, 0.25f});
    auto alpha = shot();
    ExpectPixel(*alpha, 150, 40, 191, 64, 0, 4); // a quarter green over red
}
