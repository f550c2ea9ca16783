// The live slide's layout: the pitch with its ten zones under the match bar, the clip picture, the rows
// of scorers, the card widgets and the tactics and match-card buttons.
#include "match/page/Match_Slide.h"

#include "presentation/clips/ClipViewer.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "presentation/matchcards/MatchSlideMatchCard.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <string>

namespace Quorvela {

namespace {

using platform::Color;
using platform::SceneObject;

constexpr float kPitchWidth = 1000;
constexpr float kPitchHeight = 600;
// Shared by the pitch, the clip viewer, the forfeit text and the cards' centre, which therefore
// lie on one another. Moving one alone would pull them apart.
constexpr float kPitchY = 200;
const Color kPitch = Color::FromBytes(34, 110, 52);
// Translucent, so the grass and stripes show through a lit zone.
const Color kZone = Color{1, 0.95f, 0.4f, 0.35f};
// The mown stripes and the chalk of the 3D pitch.
const Color kPitchStripe = Color::FromBytes(42, 124, 60);
const Color kChalk = Color{1, 1, 1, 0.85f};
constexpr float kLine = 4;
// As many stripes as there are zones, so each zone covers exactly one 100-unit column of grass.
constexpr int kStripes = 10;
// Penalty and goal areas, in pitch units (the pitch is 1000 long and 600 wide).
constexpr float kBoxDepth = 157, kBoxWidth = 356, kGoalAreaDepth = 45, kGoalAreaWidth = 160;
// The circle and spot sizes are diameters; the penalty spot's value is its distance from the goal
// line.
constexpr float kCentreCircle = 160, kSpot = 10, kPenaltySpot = 105;
// The players' dots in the sides' colours of the match page's bars, and the ball.
constexpr float kPlayerDot = 34, kBall = 22;
// Both sides' dots and the ball are plain discs, told apart by colour and size.
const Color kHomeDot = Color::FromBytes(40, 70, 170);
const Color kAwayDot = Color::FromBytes(190, 35, 35);

// A line is a thin plain picture. It ignores touches, so it can't catch a press meant for
// something below it.
void Chalk(SceneObject* pitch, const std::string& name, platform::Vec2 size, platform::Vec2 at) {
    TemplateBlocks::Picture(pitch, name, size, ShapeSprites::Plain(), kChalk, at)->SetRaycastTarget(false);
}

// Stripes mown across the pitch, the same from either goal.
void Stripes(SceneObject* pitch) {
    const float width = kPitchWidth / kStripes;
    // Counting from the nearer end mirrors the pattern: of 0 to 9, stripes 1, 3, 6 and 8 are
    // painted, at x = -350, -150, 150 and 350. A plain odd test would paint 1, 3, 5, 7 and 9 and
    // look different from each goal.
    for (int i = 0; i < kStripes; ++i)
        if (std::min(i, kStripes - 1 - i) % 2 == 1)
            TemplateBlocks::Picture(pitch, "stripe" + std::to_string(i), {width, kPitchHeight}, nullptr,
                                    kPitchStripe,
                                    {-kPitchWidth / 2 + (static_cast<float>(i) + 0.5f) * width, 0})
                ->SetRaycastTarget(false);
}

// The touch and goal lines, the halfway line with the centre circle and spot, and at each end the
// penalty area, the goal area and the penalty spot: drawn over the zones, so a lit zone keeps them.
void Markings(SceneObject* pitch) {
    // Outer lines are moved in by half their thickness so they end at the edge of the grass: the
    // top line's centre is at 300 - 2 = 298 and its outer edge at 300.
    const float halfW = kPitchWidth / 2, halfH = kPitchHeight / 2;
    Chalk(pitch, "touchLineTop", {kPitchWidth, kLine}, {0, halfH - kLine / 2});
    Chalk(pitch, "touchLineBottom", {kPitchWidth, kLine}, {0, -halfH + kLine / 2});
    Chalk(pitch, "halfwayLine", {kLine, kPitchHeight}, {0, 0});
    TemplateBlocks::Picture(pitch, "centreCircle", {kCentreCircle, kCentreCircle},
                            ShapeSprites::Circle(static_cast<int>(kCentreCircle), false), kChalk)
        ->SetRaycastTarget(false);
    TemplateBlocks::Picture(pitch, "centreSpot", {kSpot, kSpot},
                            TemplateBlocks::Disc(static_cast<int>(kSpot)), kChalk)
        ->SetRaycastTarget(false);
    // One set of measurements serves both ends, with the sign mirroring x. The front of the
    // penalty area lies at 500 - 157 = 343 on the right and -343 on the left, and the penalty
    // spots at 395 and -395.
    for (const float side : {-1.0f, 1.0f}) {
        const std::string end = side < 0 ? "Home" : "Away";
        Chalk(pitch, "goalLine" + end, {kLine, kPitchHeight}, {side * (halfW - kLine / 2), 0});
        Chalk(pitch, "penaltyArea" + end, {kLine, kBoxWidth}, {side * (halfW - kBoxDepth), 0});
        // The side lines of the area are centred halfway along its depth: 500 - 78.5 = 421.5, so
        // they reach from 343 to the goal line at 500.
        Chalk(pitch, "penaltyAreaTop" + end, {kBoxDepth, kLine},
              {side * (halfW - kBoxDepth / 2), kBoxWidth / 2});
        Chalk(pitch, "penaltyAreaBottom" + end, {kBoxDepth, kLine},
              {side * (halfW - kBoxDepth / 2), -kBoxWidth / 2});
        Chalk(pitch, "goalArea" + end, {kLine, kGoalAreaWidth}, {side * (halfW - kGoalAreaDepth), 0});
        Chalk(pitch, "goalAreaTop" + end, {kGoalAreaDepth, kLine},
              {side * (halfW - kGoalAreaDepth / 2), kGoalAreaWidth / 2});
        Chalk(pitch, "goalAreaBottom" + end, {kGoalAreaDepth, kLine},
              {side * (halfW - kGoalAreaDepth / 2), -kGoalAreaWidth / 2});
        TemplateBlocks::Picture(pitch, "penaltySpot" + end, {kSpot, kSpot},
                                TemplateBlocks::Disc(static_cast<int>(kSpot)), kChalk,
                                {side * (halfW - kPenaltySpot), 0})
            ->SetRaycastTarget(false);
    }
}

// One column a tenth of the pitch wide over its full height. It starts hidden and lights up when
// its object is activated.
platform::Image* Zone(SceneObject* pitch, const char* name, float x) {
    auto* zone =
        TemplateBlocks::Picture(pitch, name, {kPitchWidth / 10, kPitchHeight}, nullptr, kZone, {x, 0});
    zone->GetSceneObject().SetActive(false);
    return zone;
}

SceneObject* ScorerHolder(SceneObject* slide, const char* name, float x) {
    auto* holder = TemplateBlocks::Child(slide, name, {440, 360}, {x, -300});
    auto* rect = holder;
    // With the pivot on the top edge, the holder hangs down from its position, so rows are added
    // below the heading line instead of spreading both ways.
    rect->SetPivot({0.5f, 1});
    auto* layout = holder->GetSceneObject().AddComponent<platform::VerticalLayoutGroup>();
    layout->SetSpacing(6);
    // Rows keep their own height; stretching them would make a single scorer fill the whole 360
    // units.
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);
    return &holder->GetSceneObject();
}

// The card widgets rest on the pitch's centre; the user's own card waits low at the right.
MatchSlideMatchCard* CardWidget(SceneObject* centre, SceneObject* pending, const char* name) {
    // Builds one widget, hidden, with its landing effects, flat card and ball already attached.
    // The three widgets of the slide share the same two holders, and the centre holder is their
    // parent as well.
    auto* root = TemplateBlocks::Child(centre, name, {132, 180});
    auto* object = &root->GetSceneObject();
    auto* widget = object->AddComponent<MatchSlideMatchCard>();
    widget->holderCenter = centre;
    widget->holderPending = pending;
    // Parked cards sit in the top corners of the pitch.
    widget->activeCardTargetHome = {-440, 255, 0};
    widget->activeCardTargetAway = {440, 255, 0};
    // Makes a round picture for the moment the card lands. It returns the fade group rather than
    // the image, because the widget keeps that to control the opacity; the picture itself begins
    // switched off.
    auto landing = [object](const char* part, float size, Color color) {
        auto* image = TemplateBlocks::Picture(object, part, {size, size},
                                              ShapeSprites::Circle(static_cast<int>(size), false), color);
        auto* group = image->GetSceneObject().AddComponent<platform::FadeGroup>();
        image->GetSceneObject().SetActive(false);
        return group;
    };
    widget->canvasGroupGlow = landing("glow", 160, Color::FromBytes(255, 230, 150, 160));
    widget->canvasGroupSplashRing = landing("splashRing", 120, Color::FromBytes(255, 255, 255));
    // Added after the glow and the ring, so the card is drawn over them.
    widget->matchCard2D = MatchCard2D::Build(object, "matchCard2D");
    widget->matchCard2D->GetSceneObject().GetTransform().SetLocalScale({2, 2, 1});
    widget->spinningBall = &TemplateBlocks::Picture(object, "spinningBall", {36, 36},
                                                    TemplateBlocks::Disc(36), {1, 1, 1, 1}, {90, 80})
                                ->GetSceneObject();
    widget->spinningBall->SetActive(false);
    // The slide's card code calls Setup on the widget when there is a card to show.
    object->SetActive(false);
    return widget;
}

} // namespace

// Creates the whole slide in code and fills the fields that the card and full-time methods use.
// Children made later are drawn over earlier ones, so the order of the blocks below is also their
// stacking order.
Match_Slide* Match_Slide::Build(SceneObject* parent) {
    auto* root = platform::RectTransform::Create("Match_Slide", parent);
    root->Stretch();
    auto* object = &root->GetSceneObject();
    // Inactive until the last step, so no part comes to life while the slide is only half wired.
    object->SetActive(false);
    object->AddComponent<platform::FadeGroup>();
    auto* slide = object->AddComponent<Match_Slide>();

    auto* pitch =
        &TemplateBlocks::Picture(object, "pitch", {kPitchWidth, kPitchHeight}, nullptr, kPitch, {0, kPitchY})
             ->GetSceneObject();
    Stripes(pitch);
    // Home attacks to the right: its zones run from its own goal to the halfway line.
    const float column = kPitchWidth / 10;
    // Pointers to the slide's fields let one loop fill all ten zones; each name must stay at the
    // same index as its field.
    platform::Image** home[] = {&slide->H1, &slide->H2, &slide->H3, &slide->H4, &slide->H5};
    platform::Image** away[] = {&slide->A1, &slide->A2, &slide->A3, &slide->A4, &slide->A5};
    const char* homeNames[] = {"H1", "H2", "H3", "H4", "H5"};
    const char* awayNames[] = {"A1", "A2", "A3", "A4", "A5"};
    for (int i = 0; i < 5; ++i) {
        // Measured from each side's own goal: the first offset is 50, which puts H1 at -450 and A1
        // at 450; the last is 450, which puts H5 at -50 and A5 at 50, on either side of the
        // halfway line.
        const float offset = (static_cast<float>(i) + 0.5f) * column;
        *home[i] = Zone(pitch, homeNames[i], -kPitchWidth / 2 + offset);
        *away[i] = Zone(pitch, awayNames[i], kPitchWidth / 2 - offset);
    }
    Markings(pitch);
    // Eleven a side, placed by DrawLineUps; the ball rests on the centre spot until an action moves it.
    auto dots = [pitch](const char* side, Color colour, std::vector<platform::Image*>& into) {
        // The dots are created once and stay hidden until they are placed. Their order in the
        // vector follows the number in their name, from 0 to 10.
        for (int i = 0; i < 11; ++i) {
            auto* dot = TemplateBlocks::Picture(pitch, std::string(side) + "Player" + std::to_string(i),
                                                {kPlayerDot, kPlayerDot},
                                                TemplateBlocks::Disc(static_cast<int>(kPlayerDot)), colour);
            dot->SetRaycastTarget(false);
            dot->GetSceneObject().SetActive(false);
            into.push_back(dot);
        }
    };
    dots("home", kHomeDot, slide->homeDots);
    dots("away", kAwayDot, slide->awayDots);
    // Created after the players, so the ball is drawn over a dot it meets.
    auto* ball = TemplateBlocks::Picture(pitch, "ball", {kBall, kBall},
                                         TemplateBlocks::Disc(static_cast<int>(kBall)), {1, 1, 1, 1});
    ball->SetRaycastTarget(false);
    slide->ball = &ball->GetSceneObject();
    // Empty anchors for the cards' pitch effects, in the middle of each half at 250 from the
    // centre, and on the centre itself.
    slide->fieldEffectSpawnPointHome =
        &TemplateBlocks::Child(pitch, "fieldEffectSpawnPointHome", {10, 10}, {-250, 0})->GetSceneObject();
    slide->fieldEffectSpawnPointMiddle =
        &TemplateBlocks::Child(pitch, "fieldEffectSpawnPointMiddle", {10, 10}, {0, 0})->GetSceneObject();
    slide->fieldEffectSpawnPointAway =
        &TemplateBlocks::Child(pitch, "fieldEffectSpawnPointAway", {10, 10}, {250, 0})->GetSceneObject();

    // The same size and place as the pitch, so a clip covers exactly the area where the zones are.
    auto* clips = TemplateBlocks::Child(object, "clipViewer", {kPitchWidth, kPitchHeight}, {0, kPitchY});
    // Has to exist before the picture below, which takes its render target as texture.
    slide->clipViewer = ClipViewer::Build(&clips->GetSceneObject());
    // Created before the clip picture to lie behind it. The extra 76 units of height let it show
    // 38 above and 38 below.
    slide->renderTextureBackground =
        TemplateBlocks::Picture(&clips->GetSceneObject(), "renderTextureBackground",
                                {kPitchWidth, kPitchHeight + 76}, nullptr, Color::FromBytes(10, 14, 26));
    slide->renderTextureBackground->GetSceneObject().SetActive(false);
    slide->rendertexture =
        TemplateBlocks::Picture(&clips->GetSceneObject(), "rendertexture", {kPitchWidth, kPitchHeight},
                                nullptr, Color::FromBytes(20, 30, 50));
    // The clip camera's picture fills the frame.
    auto* picture = platform::RectTransform::Create("clipPicture", &slide->rendertexture->GetSceneObject());
    picture->Stretch();
    auto* clipPicture = picture->GetSceneObject().AddComponent<platform::RawImage>();
    clipPicture->SetTexture(slide->clipViewer->RenderTarget());
    clipPicture->SetRaycastTarget(false);
    slide->rendertexture->GetSceneObject().SetActive(false);

    auto* mask = TemplateBlocks::Picture(object, "matchClipDarkeningMask", {1080, 1500}, nullptr,
                                         {0, 0, 0, 0.6f}, {0, -200});
    // The group's opacity multiplies the picture's own 0.6, so a full fade-in darkens to 60 per
    // cent and not to black. It starts at 0 and lets input through.
    slide->matchClipDarkeningMask = mask->GetSceneObject().AddComponent<platform::FadeGroup>();
    slide->matchClipDarkeningMask->SetAlpha(0);
    slide->matchClipDarkeningMask->SetBlocksInput(false);
    mask->GetSceneObject().SetActive(false);

    slide->forfeitText = TemplateBlocks::Caption(object, "forfeitText", {900, 80}, 40, {0, kPitchY});
    slide->forfeitText->GetSceneObject().SetActive(false);

    // With 440 units of width at 270 either side of the middle, the two columns reach to -50 and
    // 50 and leave a gap of 100 between them.
    slide->playerScoredRowHomeHolder = ScorerHolder(object, "playerScoredRowHomeHolder", -270);
    slide->playerScoredRowAwayHolder = ScorerHolder(object, "playerScoredRowAwayHolder", 270);

    // Hidden until a played card waits for the next stoppage; SetupMatchCards gives it its text.
    slide->labelCardPending = TemplateBlocks::Caption(object, "labelCardPending", {900, 50}, 28, {0, -640});
    slide->labelCardPending->GetSceneObject().SetActive(false);
    // The buttons get only their place and size here. Caption and click handler come later through
    // Setup.
    auto placer = [object](const char* name, float x) {
        return TemplateBlocks::Child(object, name, {420, 110}, {x, -760})
            ->GetSceneObject()
            .AddComponent<PPMainButton>();
    };
    slide->tacticsButton = placer("tacticsButton", -250);
    slide->cardsModalButton = placer("cardsModalButton", 250);
    // Stands just right of the card button, which ends at 250 + 210 = 460, while the icon begins
    // at 500 - 30 = 470.
    slide->imageCardsLeft =
        TemplateBlocks::Picture(object, "imageCardsLeft", {60, 60}, nullptr, {1, 1, 1, 1}, {500, -760});
    IconTable::Show(slide->imageCardsLeft, "match_cards");
    // Shown with the match-card button.
    slide->imageCardsLeft->GetSceneObject().SetActive(false);
    // Under the button and shown with it: at full time the end-of-match menu takes their place.
    slide->labelCardsLeft = TemplateBlocks::Caption(&slide->cardsModalButton->GetSceneObject(),
                                                    "labelCardsLeft", {300, 40}, 24, {0, -80});

    // The end-of-match menu takes the place of the in-match buttons at full time.
    auto* menu = TemplateBlocks::Child(object, "endOfMatchButtonHolder", {1000, 340}, {0, -730});
    slide->endOfMatchButtonHolder = &menu->GetSceneObject();
    // Positions count from the menu's own centre, so the five buttons move and hide with their
    // holder.
    auto menuButton = [menu](const char* name, platform::Vec2 at) {
        return TemplateBlocks::Child(&menu->GetSceneObject(), name, {440, 100}, at)
            ->GetSceneObject()
            .AddComponent<PPMainButton>();
    };
    // The way to the competition has the top row to itself; the four information buttons form two
    // pairs beneath it. Hiding this one leaves the pairs where they are.
    slide->fulltimeButton = menuButton("fulltimeButton", {0, 70});
    slide->playerListButton = menuButton("playerListButton", {-240, -48});
    slide->teamsInforButton = menuButton("teamsInforButton", {240, -48});
    slide->statsButton = menuButton("statsButton", {-240, -162});
    slide->matchReportButton = menuButton("matchReportButton", {240, -162});
    // OnMatchEnd brings the menu up after the in-match buttons have been hidden from the same
    // area.
    slide->endOfMatchButtonHolder->SetActive(false);

    // Placed on the pitch's centre, which the parked positions in CardWidget count from. The
    // holders come last on the slide, so cards are drawn over the pitch, the clips and the
    // buttons.
    auto* cardCentre =
        &TemplateBlocks::Child(object, "holderCenter", {10, 10}, {0, kPitchY})->GetSceneObject();
    auto* cardPending =
        &TemplateBlocks::Child(object, "holderPending", {10, 10}, {360, -560})->GetSceneObject();
    // Separate widgets for the user's live card, the user's replayed card and the opponent's card.
    // The opponent can thus play a card while the user's own still waits in its widget.
    slide->matchSlideMatchCardPlayer = CardWidget(cardCentre, cardPending, "matchSlideMatchCardPlayer");
    slide->matchSlideMatchCardPlayerRelive =
        CardWidget(cardCentre, cardPending, "matchSlideMatchCardPlayerRelive");
    slide->matchSlideMatchCardOpponent = CardWidget(cardCentre, cardPending, "matchSlideMatchCardOpponent");

    // Switched on when every field is filled; what should start hidden has been deactivated one by
    // one above and stays so.
    object->SetActive(true);
    return slide;
}

} // namespace Quorvela
