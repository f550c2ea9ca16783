#include "platform/engine/SceneObject.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TtfTextMetrics.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/scene3d/OffscreenCamera.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {
// A card-like world canvas (interface units at a hundredth of a world unit) with one red text, drawn
// offscreen at 160×80 on black.
struct WorldTextTest : ::testing::Test {
    testing_support::TestWorld world;
    Camera* camera = nullptr;
    RectTransform* card = nullptr;
    Text* text = nullptr;

    void SetUp() override {
        camera = testing_support::OffscreenCamera(160, 80);
        ASSERT_TRUE(camera);
        card = RectTransform::Create("Card");
        card->GetSceneObject().AddComponent<WorldCanvas>();
        card->GetTransform().SetLocalPosition({0, 0, 6});
        card->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
        auto* label = RectTransform::Create("Label", &card->GetSceneObject());
        label->SetSizeDelta({400, 120});
        text = label->GetSceneObject().AddComponent<Text>();
        text->SetFontSize(100);
        text->SetAlignment(TextAlignment::Center);
        text->SetColor({1, 0, 0, 1});
    }
    void TearDown() override {
        TextMetrics::Install(nullptr);
        RenderSystem::Install(nullptr);
    }
    static void InstallFonts() {
        auto fonts = std::make_shared<FontLibrary>();
        ASSERT_TRUE(fonts->Ok()) << "the default font is missing";
        TextMetrics::Install(std::make_shared<TtfTextMetrics>(fonts));
    }

    // The box of the target (x, y from the top, ends excluded) that a rect of the label's space covers.
    struct Box {
        int x0, y0, x1, y1;
    };
    Box OnTarget(Rect r) const {
        Matrix4 m = Transform3D(text->GetSceneObject()).LocalToWorld();
        Vec3 a = camera->WorldToViewportPixel(m.MultiplyPoint({r.x, r.y, 0}));
        Vec3 b = camera->WorldToViewportPixel(m.MultiplyPoint({r.XMax(), r.YMax(), 0}));
        int h = camera->TargetTexture()->Height();
        return {static_cast<int>(std::floor(std::min(a.x, b.x))),
                h - static_cast<int>(std::ceil(std::max(a.y, b.y))),
                static_cast<int>(std::ceil(std::max(a.x, b.x))),
                h - static_cast<int>(std::floor(std::min(a.y, b.y)))};
    }
    // Red pixels inside the box and outside it.
    std::pair<int, int> RedPixels(Box box) const {
        const auto& target = *camera->TargetTexture();
        int inside = 0, outside = 0;
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width(); ++x) {
                Color c = target.GetPixel(x, y);
                if (c.r < 0.3f)
                    continue;
                EXPECT_LT(std::max(c.g, c.b), 0.05f)
                    << "only the text's colour is drawn, at " << x << "," << y;
                bool in = x >= box.x0 - 1 && x <= box.x1 && y >= box.y0 - 1 && y <= box.y1;
                ++(in ? inside : outside);
            }
        return {inside, outside};
    }
    std::vector<std::uint8_t> Shot() const { return camera->TargetTexture()->Pixels(); }
    // The glyph page the text's quads use, from a fresh collection.
    std::shared_ptr<const Texture> GlyphPage() const {
        for (const auto& item : RenderSystem::Collect(*camera).items)
            if (auto t = item.material->MainTexture(); t && t->Name() == "WorldTextGlyphs")
                return t;
        return nullptr;
    }
};
} // namespace

TEST_F(WorldTextTest, TextIsDrawnWhereItIsLaidOutAndRedrawnWhenItChanges) {
    InstallFonts();
    text->SetText("88");
    ASSERT_TRUE(camera->Render());
    Box box = OnTarget(text->TextBounds());
    auto [inside, outside] = RedPixels(box);
    EXPECT_GT(inside, 40) << "the digits are drawn";
    EXPECT_EQ(outside, 0) << "nothing is drawn beyond the laid-out characters";
    auto eights = Shot();

    text->SetText("11");
    ASSERT_TRUE(camera->Render());
    auto [ones, beyond] = RedPixels(OnTarget(text->TextBounds()));
    EXPECT_GT(ones, 10);
    EXPECT_LT(ones, inside) << "a one has less ink than an eight";
    EXPECT_EQ(beyond, 0);
    EXPECT_NE(Shot(), eights);

    // Struck through and faded out by the text's alpha.
    text->SetText("<s>11</s>");
    ASSERT_TRUE(camera->Render());
    EXPECT_GT(RedPixels(OnTarget(text->TextBounds())).first, ones) << "the strike line adds ink";
    text->SetColor({1, 0, 0, 0});
    ASSERT_TRUE(camera->Render());
    EXPECT_EQ(RedPixels(OnTarget(text->TextBounds())).first, 0);
}

TEST_F(WorldTextTest, GlyphsAreRasterisedOnceAndKeptAcrossFrames) {
    InstallFonts();
    text->SetFontSize(30); // small enough for all three glyphs to share the first page
    text->SetText("42");
    auto page = GlyphPage();
    ASSERT_TRUE(page);
    const auto revision = page->Revision();
    EXPECT_EQ(GlyphPage(), page);
    EXPECT_EQ(page->Revision(), revision) << "a still text packs nothing new";
    // A new character joins the same page.
    text->SetText("427");
    EXPECT_EQ(GlyphPage(), page);
    EXPECT_GT(page->Revision(), revision);
    // Other measures make new pages.
    InstallFonts();
    EXPECT_NE(GlyphPage(), page);
}

TEST_F(WorldTextTest, WithoutFontsTextsDrawNothing) {
    // The approximate measures lay the text out but have no pictures of glyphs.
    text->SetText("88");
    EXPECT_TRUE(RenderSystem::Collect(*camera).items.empty());
    ASSERT_TRUE(camera->Render());
    auto [inside, outside] = RedPixels({0, 0, 0, 0});
    EXPECT_EQ(inside + outside, 0);
}
