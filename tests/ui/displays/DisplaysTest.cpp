/*
 * Checks the display widgets in two layers. Static functions that turn counts and form text into
 * sizes, letters and alphas are tested first with plain numbers; then widgets are put together by
 * hand on the fixture's canvas, set up, and read back through their images and labels. A widget's
 * parts are assigned as fields, so a test fills them before it calls Setup or SetForm. Several
 * tests set up the same widget again, as a display has to drop what its last state showed.
 */
#include "ui/displays/ProgressSquares.h"

#include "model/Player.h"
#include "tests/ui/cards/FakePhotoShoot.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/FormButtonProgress.h"
#include "ui/displays/FramePlacementHelper.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TeamForm.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace Quorvela {
namespace {

using P = TemplateBlocks;

TEST(ProgressSquaresMathTest, FilledHalfAndEmptySquares) {
    struct Row {
        float filled;
        int total;
        float defaultWidth, defaultX, filledWidth;
        bool filledShown, halfShown;
    };
    // Five squares share 330 units, 66 each. For 2.5 of 5 the two whole squares fill 132, the half
    // square follows, and the default strip covers the other three: 198 wide from x 132. Counts
    // above the total are capped, negative and NaN counts become zero, and a negative total leaves
    // no width at all.
    const Row rows[] = {
        {2.5f, 5, 198, 132, 132, true, true}, {7, 5, 0, 330, 330, true, false},
        {-1, 5, 330, 0, 0, false, false},     {0.5f, 5, 330, 0, 0, false, true},
        {5, 5, 0, 330, 330, true, false},     {2.49f, 5, 198, 132, 132, true, false},
        {3, -2, 0, 0, 0, false, false},       {NAN, 5, 330, 0, 0, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.filled) + " of " + std::to_string(row.total));
        auto shape = ProgressSquares::ShapeFor(row.filled, row.total);
        EXPECT_FLOAT_EQ(shape.defaultWidth, row.defaultWidth);
        EXPECT_FLOAT_EQ(shape.defaultX, row.defaultX);
        EXPECT_FLOAT_EQ(shape.filledWidth, row.filledWidth);
        EXPECT_EQ(shape.filledShown, row.filledShown);
        // The half appears from a fraction of 0.5 on: 2.5 and 0.5 show it, 2.49 does not.
        EXPECT_EQ(shape.halfShown, row.halfShown);
    }
}

TEST(FormButtonProgressMathTest, FilledStripWidth) {
    EXPECT_FLOAT_EQ(FormButtonProgress::FilledWidth(0, 4), 0);
    // Six of four is over the total and still gives 132. One of four gives 30, not the 33 of an
    // even quarter, so the width is not simply in proportion to the count.
    EXPECT_FLOAT_EQ(FormButtonProgress::FilledWidth(6, 4), 132);
    EXPECT_FLOAT_EQ(FormButtonProgress::FilledWidth(1, 4), 30);
    EXPECT_FLOAT_EQ(FormButtonProgress::FilledWidth(-2, 4), 0);
}

TEST(TeamFormMathTest, MarkersAndAlphas) {
    // Lower case counts like upper case, and a letter other than W, D or L, here x, becomes W.
    auto markers = TeamForm::MarkersFor("wdlxW", 10);
    ASSERT_EQ(markers.size(), 5u);
    const char types[] = {'W', 'D', 'L', 'W', 'W'};
    // The oldest result has alpha 0.25 and the newest 1, with even steps between: 0.75 / 4 =
    // 0.1875 for five results.
    const float alphas[] = {0.25f, 0.4375f, 0.625f, 0.8125f, 1};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(markers[i].type, types[i]) << i;
        EXPECT_FLOAT_EQ(markers[i].alpha, alphas[i]) << i;
    }
    // The limit keeps the end of the text, where the newest results are, so WD remains in its
    // written order.
    auto limited = TeamForm::MarkersFor("LLLWD", 2);
    ASSERT_EQ(limited.size(), 2u);
    EXPECT_EQ(limited[0].type, 'W');
    EXPECT_EQ(limited[1].type, 'D');
    // One shown result is the newest: fully opaque, never a division by zero.
    auto single = TeamForm::MarkersFor("d", 10);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_FLOAT_EQ(single[0].alpha, 1);
    EXPECT_TRUE(TeamForm::MarkersFor("", 10).empty());
    EXPECT_TRUE(TeamForm::MarkersFor("WWW", 0).empty());
    EXPECT_TRUE(TeamForm::MarkersFor("WWW", -4).empty());
}

TEST(SeperatorPlacementHelperTest, Heights) {
    using H = SeperatorPlacementHelper::SeperatorLineHeight;
    EXPECT_FLOAT_EQ(SeperatorPlacementHelper::GetHeight(H::THIN), 6);
    EXPECT_FLOAT_EQ(SeperatorPlacementHelper::GetHeight(H::NORMAL), 9);
    EXPECT_FLOAT_EQ(SeperatorPlacementHelper::GetHeight(static_cast<H>(7)), 9);
}

// Templates share a tint of the same picture in the same colour; a picture changed since gets a tint of
// its new pixels, and each tint has its own colour's.
TEST(TintedPictureTest, SharedPerPictureAndColourAndMadeFromThePicturesPixels) {
    auto texture = platform::Texture::Create(4, 4, {1, 1, 1, 1});
    const auto white = platform::Sprite::FromTexture(texture);
    const auto red = P::Tinted(white, {1, 0, 0, 1});
    // The comparison is of the sprite objects themselves: asking twice for a colour must return
    // the same tint, not an equal one.
    EXPECT_EQ(P::Tinted(white, {1, 0, 0, 1}), red);
    const auto blue = P::Tinted(white, {0, 0, 1, 1});
    ASSERT_NE(blue, red);
    EXPECT_NEAR(red->texture->GetPixel(1, 1).r, 1, 0.01);
    EXPECT_NEAR(red->texture->GetPixel(1, 1).b, 0, 0.01);
    EXPECT_NEAR(blue->texture->GetPixel(1, 1).b, 1, 0.01);

    // Sixteen pixels of four bytes, all 128. The sprite stays the same while its texture changes,
    // so a tint looked up by sprite and colour alone would be stale.
    ASSERT_TRUE(texture->SetPixels(std::vector<std::uint8_t>(4 * 4 * 4, 128)));
    const auto redAgain = P::Tinted(white, {1, 0, 0, 1});
    ASSERT_NE(redAgain, red);
    EXPECT_NEAR(redAgain->texture->GetPixel(1, 1).r, 128 / 255.0, 0.01);
    // The earlier tint keeps its own pixels, so pictures that still show it do not change.
    EXPECT_NEAR(red->texture->GetPixel(1, 1).r, 1, 0.01);
}

class DisplaysTest : public WidgetFixture {};

TEST_F(DisplaysTest, ProgressSquaresDrawTheirStrips) {
    auto* object = &P::Child(canvas, "Squares", {330, 48})->GetSceneObject();
    auto* squares = object->AddComponent<ProgressSquares>();
    squares->defaultSquares = P::Picture(object, "Default", {0, 48}, ShapeSprites::Plain());
    squares->filledSquares = P::Picture(object, "Filled", {0, 48}, ShapeSprites::Plain());
    squares->halfSquare = P::Picture(object, "Half", {33, 48}, ShapeSprites::Plain());
    squares->Setup(2.5f, 5, ColorPresets::BLACK, ColorPresets::YELLOW);
    EXPECT_FLOAT_EQ(squares->defaultSquares->GetRectTransform()->SizeDelta().x, 198);
    EXPECT_FLOAT_EQ(squares->defaultSquares->GetRectTransform()->AnchoredPosition().x, 132);
    EXPECT_FLOAT_EQ(squares->filledSquares->GetRectTransform()->SizeDelta().x, 132);
    EXPECT_FLOAT_EQ(squares->halfSquare->GetRectTransform()->AnchoredPosition().x, 132);
    EXPECT_EQ(squares->filledSquares->GetColor(), UIColorPresets::GetColorF(ColorPresets::YELLOW));
    EXPECT_EQ(squares->defaultSquares->GetColor(), UIColorPresets::GetColorF(ColorPresets::BLACK));
    squares->Setup(-1, 5, ColorPresets::BLACK, ColorPresets::YELLOW);
    EXPECT_FALSE(squares->filledSquares->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(squares->halfSquare->GetSceneObject().ActiveSelf());
}

TEST_F(DisplaysTest, FormButtonProgressSetsBarsIconAndCaptionStyle) {
    auto* root = P::Child(canvas, "Form", {900, 110});
    auto* object = &root->GetSceneObject();
    auto* button = object->AddComponent<FormButtonProgress>();
    button->clickBehaviour = P::Input(object);
    button->buttonGraphics =
        P::Picture(object, "Graphics", {900, 110}, ShapeSprites::RoundedRect(900, 110, 14));
    button->buttonLabel = P::Caption(object, "Label", {400, 80}, 30);
    button->barsFilled = P::Picture(object, "BarsFilled", {0, 20}, ShapeSprites::Plain());
    button->buttonImageIcon = P::Picture(object, "Icon", {80, 80}, nullptr);
    int clicks = 0;
    button->Setup("Training", 6, 4, ShapeSprites::Circle(40, true), 0.5f, [&] { ++clicks; });
    EXPECT_EQ(button->buttonLabel->GetText(), "Training");
    EXPECT_FLOAT_EQ(button->barsFilled->GetRectTransform()->SizeDelta().x, 132);
    EXPECT_FLOAT_EQ(button->barsFilled->GetRectTransform()->SizeDelta().y, 20);
    EXPECT_FLOAT_EQ(button->paddingImage, 50);
    EXPECT_TRUE(button->buttonImageIcon->Enabled());
    button->UpdateProgressIndicator(0, 4);
    EXPECT_FALSE(button->barsFilled->GetSceneObject().ActiveSelf());
    button->AdjustTextLabelSize(4);
    EXPECT_FLOAT_EQ(button->buttonLabel->GetRectTransform()->AnchoredPosition().x, 100);
    // 900 is the button's width and 50 the paddingImage checked above; the label is left with 564.
    EXPECT_FLOAT_EQ(button->buttonLabel->GetRectTransform()->SizeDelta().x, 900 - 150 - 136 - 50);
    EXPECT_FLOAT_EQ(button->buttonLabel->GetRectTransform()->SizeDelta().y, 90);
    button->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
    EXPECT_EQ(button->buttonLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::WHITE));
    EXPECT_EQ(button->buttonGraphics->GetColor(),
              MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::BLUE_ALTERNATIVE));
    // The preset stays the same, so the grey label comes from the flag alone. The colour is
    // updated again after the flag changes, and the checks read the style that this second call
    // leaves.
    button->isInteractable = false;
    button->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
    EXPECT_EQ(button->buttonLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::GREY));
    EXPECT_EQ(FontMaterial::NameOf(button->buttonLabel), "Inactive");
    TapAt(kCentre);
    // isInteractable does not block the callback: the tap still counts, but the confirm sound is
    // not played.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonConfirm), 0);
}

TEST_F(DisplaysTest, TeamFormBuildsMarkersUnderItsFormHolder) {
    auto* root = P::Child(canvas, "TeamForm", {500, 50});
    auto* form = root->GetSceneObject().AddComponent<TeamForm>();
    form->w = ShapeSprites::Circle(40, true);
    form->d = ShapeSprites::Box(40, true);
    form->l = ShapeSprites::Box(40, false);
    form->SetForm("wdlxW", 10);
    auto* holder = root->GetSceneObject().Find(TeamForm::FORM_HOLDER);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->ChildCount(), 5u);
    EXPECT_EQ(holder->Child(1)->GetComponent<platform::Image>()->GetSprite(), form->d);
    // Children follow the order of the text, so child 0 is the oldest result and the faintest.
    EXPECT_FLOAT_EQ(holder->Child(0)->GetComponent<platform::Image>()->Alpha(), 0.25f);
    form->ShowForm("L");
    world.Step();
    // After the step only the new marker may be left; the five from SetForm must not stay beside
    // it.
    ASSERT_EQ(holder->ChildCount(), 1u);
    EXPECT_FLOAT_EQ(holder->Child(0)->GetComponent<platform::Image>()->Alpha(), 1);
    EXPECT_FALSE(std::isnan(holder->Child(0)->GetComponent<platform::Image>()->Alpha()));
}

TEST_F(DisplaysTest, TeamFormLoadsItsTextOnStart) {
    auto* root = P::Child(canvas, "TeamForm", {500, 50});
    // Inactive while the fields are filled, so the text and the flag are in place when the
    // component starts after activation.
    root->GetSceneObject().SetActive(false);
    auto* form = root->GetSceneObject().AddComponent<TeamForm>();
    form->formString = "WWD";
    form->loadOnStart = true;
    root->GetSceneObject().SetActive(true);
    world.Step();
    auto* holder = root->GetSceneObject().Find(TeamForm::FORM_HOLDER);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->ChildCount(), 3u);
}

TEST_F(DisplaysTest, FramePlacementKeepsTheFrameInsideTheReferenceScreen) {
    auto* rect = P::Child(canvas, "Frame", {400, 300});
    // With anchor and pivot in the top left corner, the position is that corner and y runs
    // negative downwards. SetTop and SetLeft place it; SetBottom and SetRight then stretch the 400
    // x 300 frame to 1240 x 590, ending at x 1260 and 700 below the top.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    auto* helper = rect->GetSceneObject().AddComponent<FramePlacementHelper>();
    helper->SetTop();
    helper->SetLeft();
    helper->SetBottom();
    helper->SetRight();
    EXPECT_EQ(rect->AnchoredPosition(), (platform::Vec2{20, -110}));
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 590);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 1240);
}

TEST_F(DisplaysTest, ProfileFrameShowsEnergyStatesOutsideMatches) {
    // Installed before Setup so that the portrait's photo request goes to the fake and can be read
    // back.
    auto photos = FakePhotoShoot::Install();
    auto* object = &P::Child(canvas, "Profile", {120, 120})->GetSceneObject();
    auto* frame = object->AddComponent<PlayerProfileFrame>();
    // The sizes differ so that no two sprites can be the same shared one, and the comparisons
    // below tell the states apart.
    frame->normalBackground = ShapeSprites::Circle(100, false);
    frame->noEnergy = ShapeSprites::Circle(101, false);
    frame->noEnergyFG = ShapeSprites::Circle(102, true);
    frame->cryoCharging = ShapeSprites::Circle(103, false);
    frame->cryoChargingFG = ShapeSprites::Circle(104, true);
    frame->frameImage = P::Picture(object, "Frame", {120, 120}, nullptr);
    frame->statusEffectForeground = P::Picture(object, "Overlay", {120, 120}, nullptr);
    frame->imageRarity = P::Picture(object, "Rarity", {30, 30}, nullptr);
    auto* portrait = &P::Child(object, "Portrait", {100, 100})->GetSceneObject();
    portrait->AddComponent<platform::RawImage>();
    frame->requester = portrait->AddComponent<PhotoShootRequester>();

    auto player = std::make_shared<Player>();
    player->id = 5;
    player->status = std::make_shared<Player::Status>();
    player->status->charge = 0;
    frame->Setup(player, false);
    EXPECT_EQ(frame->frameImage->GetSprite(), frame->noEnergy);
    EXPECT_TRUE(frame->statusEffectForeground->GetSceneObject().ActiveSelf());
    EXPECT_EQ(photos->Last().request.viewMode, PlayerModelViewModes::FACE);
    // The second argument tells that a match is on: the same empty charge then no longer marks the
    // frame.
    frame->Setup(player, true);
    EXPECT_EQ(frame->frameImage->GetSprite(), frame->normalBackground);
    EXPECT_FALSE(frame->statusEffectForeground->GetSceneObject().ActiveSelf());
    // Charging outranks both: it shows during a match, and outside one it replaces the empty state
    // although the charge is still 0.
    player->is_charging = true;
    frame->Setup(player, true);
    EXPECT_EQ(frame->frameImage->GetSprite(), frame->cryoCharging);
    EXPECT_EQ(frame->statusEffectForeground->GetSprite(), frame->cryoChargingFG);
    frame->Setup(player, false);
    EXPECT_EQ(frame->frameImage->GetSprite(), frame->cryoCharging);
    auto empty = Player::GetEmptyBot();
    frame->Setup(empty, false);
    EXPECT_EQ(frame->frameImage->GetSprite(), frame->normalBackground);
    EXPECT_FALSE(frame->imageRarity->Enabled());
}

} // namespace
} // namespace Quorvela
