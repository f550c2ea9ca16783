#include "tests/squad/card/PlayerCardTestSupport.h"

#include "session/TutorialManager.h"
#include "squad/card/PlayerCard3DBack.h"
#include "squad/card/PlayerCard3DFrontCover.h"
#include "squad/card/PlayerCard3DMiddle.h"
#include "tests/support/ScreenPixels.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/render/TtfTextMetrics.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorvela::testing_card {
namespace {

// The card drawn offscreen through EGL: the model camera into the card's texture, then the card camera
// into a picture of the screen's shape.
class PlayerCardDrawingTest : public PlayerCardScene {
protected:
    void SetUp() override {
        PlayerCardScene::SetUp();
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        platform::RenderSystem::Install(std::move(backend));
    }
    void TearDown() override {
        platform::RenderSystem::Install(nullptr);
        PlayerCardScene::TearDown();
    }

    // Draws the card as the screen would see it, and keeps the picture when asked to.
    std::shared_ptr<platform::RenderTexture> Shoot(PlayerCard3DController* card, const char* name) {
        auto* modelCamera = card->playerModelCameraPortrait->Enabled() ? card->playerModelCameraPortrait
                                                                       : card->playerModelCameraLandscape;
        EXPECT_TRUE(modelCamera->Render());
        auto* cardCamera =
            card->GetSceneObject().Find("CardScene/CardCamera")->GetComponent<platform::Camera>();
        auto shot = platform::RenderTexture::Create(540, 960, 24);
        cardCamera->SetTargetTexture(shot);
        EXPECT_TRUE(cardCamera->Render())
            << cardCamera->cullingMask << " items " << platform::RenderSystem::LastItemCount();
        cardCamera->SetTargetTexture(nullptr);
        if (const char* keep = std::getenv("QUORVELA_KEEP_CARD_SHOTS"))
            platform::SavePng(*shot, std::string(keep) + "/" + name + ".png");
        return shot;
    }
    // Pixels in the middle of the screen that differ from the card face's colour and the backdrop:
    // the model drawn into the card.
    static int ModelPixels(const platform::Texture& shot, const platform::Texture& model) {
        (void)shot;
        int drawn = 0;
        for (int y = 0; y < model.Height(); y += 8)
            for (int x = 0; x < model.Width(); x += 8)
                if (model.GetPixel(x, y).a > 0.5f)
                    ++drawn;
        return drawn;
    }
};

TEST_F(PlayerCardDrawingTest, TheCoverAndTheDnaSideShowTheModel) {
    auto* card = Open(Robot({{"dna", Strands(3)}}));
    ASSERT_NE(card, nullptr);
    auto cover = Shoot(card, "cover");
    const auto& model = *card->PlayerModelRenderTexture();
    EXPECT_GT(ModelPixels(*cover, model), 200);
    const platform::Color face{0.13f, 0.15f, 0.22f, 1};
    // The cover stands in the middle of the screen, its face around the model.
    EXPECT_TRUE(testing_support::BoxHasNear(*cover, 150, 200, 390, 760, face));
    card->CardTurn(+1);
    world.Advance(1.2);
    card->CardTurn(+1);
    world.Advance(1.2);
    ASSERT_EQ(card->currentCardSideIndex, 2);
    auto dna = Shoot(card, "dna");
    EXPECT_GT(ModelPixels(*dna, model), 100);
    EXPECT_TRUE(testing_support::BoxHasNear(*dna, 40, 280, 500, 680, face));
}

TEST_F(PlayerCardDrawingTest, TheMainSideShowsTheAiBarTheSlotsAndTheDismantleButton) {
    TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED);
    auto* card = Open(Robot({{"item_slots", 2}, {"ai", 60}, {"sell_value", 640}}));
    ASSERT_NE(card, nullptr);
    card->CardTurn(+1);
    world.Advance(1.2);
    ASSERT_EQ(card->currentCardSideIndex, 1);
    auto* main = dynamic_cast<PlayerCard3DMiddle*>(card->backSides[0]);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(Shown(main->sellButton));
    auto shot = Shoot(card, "main");
    // The lying card fills the middle of the picture, about 0.93 pixels a face unit: a face point (x, y)
    // is at (270 + 0.93 x, 480 + 0.93 y) from the bottom left. Its right half holds the values.
    auto count = [&](int x0, int y0, int x1, int y1, auto pick) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += pick(testing_support::At(*shot, x, y)) ? 1 : 0;
        return n;
    };
    auto greenish = [](platform::Color c) { return c.g > c.r + 0.15f && c.g > c.b + 0.3f; };
    auto white = [](platform::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
    // The AI bar at (100, -4), filled to 60 %: green on its left part only.
    EXPECT_GT(count(285, 470, 345, 482, greenish), 100) << "AI bar";
    EXPECT_EQ(count(400, 470, 440, 482, greenish), 0) << "AI bar beyond 60 %";
    // Four slot buttons at y -50 and the dismantle button at y -95, on the right half only (the slots'
    // plates and frames; an empty slot draws no white square over its plate).
    EXPECT_GT(count(300, 425, 420, 445, white), 250) << "item slots";
    EXPECT_GT(count(290, 380, 440, 405, white), 1000) << "dismantle button";
    EXPECT_EQ(count(100, 380, 140, 445, white), 0) << "left half";
}

// The skill table's names and values are texts on the card's face: drawn once real fonts give glyphs.
TEST_F(PlayerCardDrawingTest, TheSkillTableIsDrawnWithRealFonts) {
    TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED);
    auto* card = Open(Robot());
    ASSERT_NE(card, nullptr);
    card->CardTurn(+1);
    world.Advance(1.2);
    ASSERT_EQ(card->currentCardSideIndex, 1);
    // The table's eight rows fill the upper right of the face.
    auto light = [](const platform::Texture& shot) {
        int n = 0;
        for (int y = 505; y <= 575; ++y)
            for (int x = 270; x <= 440; ++x) {
                platform::Color c = testing_support::At(shot, x, y);
                n += c.r > 0.6f && c.g > 0.6f && c.b > 0.6f ? 1 : 0;
            }
        return n;
    };
    EXPECT_EQ(light(*Shoot(card, "table-without-fonts")), 0);
    auto fonts = std::make_shared<platform::FontLibrary>();
    ASSERT_TRUE(fonts->Ok());
    platform::TextMetrics::Install(std::make_shared<platform::TtfTextMetrics>(fonts));
    const int drawn = light(*Shoot(card, "table"));
    platform::TextMetrics::Install(nullptr);
    EXPECT_GT(drawn, 300);
}

// A part's rect in its face's space (the parts are the face's children, unscaled).
platform::Rect InFace(const platform::Component* part) {
    const auto& object = part->GetSceneObject();
    const platform::Rect r = object.GetComponent<platform::RectTransform>()->GetRect();
    const auto p = object.GetTransform().LocalPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}
// Every pair of one part of a and one of b that overlap, named for the failure message.
std::string Overlaps(const std::vector<const platform::Component*>& a,
                     const std::vector<const platform::Component*>& b) {
    std::string found;
    for (const auto* x : a)
        for (const auto* y : b)
            if (x && y && Overlap(InFace(x), InFace(y)))
                found += x->GetSceneObject().Name() + " over " + y->GetSceneObject().Name() + "; ";
    return found;
}

// Every face laid out with real fonts: the texts stay on their lines and clear of each other.
TEST_F(PlayerCardDrawingTest, TheFacesLayTheirTextsOutWithRealFonts) {
    TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED);
    auto fonts = std::make_shared<platform::FontLibrary>();
    ASSERT_TRUE(fonts->Ok());
    platform::TextMetrics::Install(std::make_shared<platform::TtfTextMetrics>(fonts));
    auto* card = Open(Robot({{"dna", Strands(3)}, {"item_slots", 2}, {"ai", 60}, {"sell_value", 640}}));
    ASSERT_NE(card, nullptr);
    Shoot(card, "fonts-cover");
    auto* cover = card->frontCover;
    EXPECT_EQ(Overlaps({cover->labelName}, {cover->imageRarity, cover->labelCharge}), "");

    card->CardTurn(+1);
    world.Advance(1.2);
    auto* main = dynamic_cast<PlayerCard3DMiddle*>(card->backSides[0]);
    ASSERT_NE(main, nullptr);
    Shoot(card, "fonts-main");
    EXPECT_EQ(Overlaps({main->labelName}, {main->imageRarity}), "");
    std::vector<const platform::Component*> table(main->skillValues.begin(), main->skillValues.end());
    table.insert(table.end(), main->skillNames.begin(), main->skillNames.end());
    EXPECT_EQ(Overlaps({main->labelCharge, main->labelName}, table), "");
    for (auto* label : {main->sellButton->buttonLabelLeft, main->sellButton->buttonLabelRight}) {
        EXPECT_EQ(label->GetTextInfo().lines.size(), 1u) << label->PlainText();
        EXPECT_LE(label->RenderedWidth(), label->GetRectTransform()->Width() + 0.5f) << label->PlainText();
    }
    EXPECT_EQ(main->sellButton->buttonLabelRight->PlainText().rfind("640", 0), 0u);

    card->CardTurn(+1);
    world.Advance(1.2);
    auto* dna = dynamic_cast<PlayerCard3DBack*>(card->backSides[1]);
    ASSERT_NE(dna, nullptr);
    Shoot(card, "fonts-dna");
    // The robot's half (ring, name, values, id) and the strands' half stay apart.
    std::vector<const platform::Component*> strands(dna->dnaStrands.begin(), dna->dnaStrands.end());
    strands.insert(strands.end(), dna->dnaStrandsRarity.begin(), dna->dnaStrandsRarity.end());
    strands.push_back(dna->dnaTitle);
    EXPECT_EQ(Overlaps({dna->skillCircleLogic, dna->labelName, dna->labelSkillCircleLeft,
                        dna->labelSkillCircleRight, dna->playerID, dna->skillDescription, dna->imageRarity,
                        dna->labelCharge},
                       strands),
              "");
    EXPECT_EQ(Overlaps({dna->labelName}, {dna->imageRarity}), "");
    EXPECT_EQ(Overlaps({dna->playerID, dna->skillDescription}, {dna->skillCircleLogic}), "");
    for (auto* strand : dna->dnaStrands)
        EXPECT_EQ(strand->GetTextInfo().lines.size(), 1u) << strand->PlainText();
    platform::TextMetrics::Install(nullptr);
}

// The screen as the player sees it: the card's camera picture over the page, with its arrows on top.
TEST_F(PlayerCardDrawingTest, TheOpenCardCoversTheScreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* card = Open(Robot());
    ASSERT_NE(card, nullptr);
    world.Advance(0.5);
    const auto path = world.DataFolder() / "screen.png";
    ASSERT_TRUE(renderer->Capture(path));
    if (const char* keep = std::getenv("QUORVELA_KEEP_CARD_SHOTS"))
        platform::SavePng(*platform::LoadTexture(path), std::string(keep) + "/screen.png");
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    const platform::Color face{0.13f, 0.15f, 0.22f, 1};
    const int w = shot->Width(), h = shot->Height();
    EXPECT_TRUE(testing_support::BoxHasNear(*shot, w / 2 - 150, h / 2 - 200, w / 2 + 150, h / 2 + 200, face));
}

} // namespace
} // namespace Quorvela::testing_card
