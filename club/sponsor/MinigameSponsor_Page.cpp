/*
 * Builds the object tree of the handshake mini-game's page in code. Build puts a MinigameHandshake
 * on the slide first, then creates the scenery, hands, score, distractions, buttons and tutorial
 * and stores pointers to them in its fields, which are the state the parts share. The order of
 * creation also sets what lies on top, so moving a block can change what is covered and what gets
 * a tap. RegisterTemplate has to run before the page can be made from its resource path.
 */
#include "club/sponsor/MinigameSponsor_Page.h"

#include "club/sponsor/MiniGameTextBoxSystem.h"
#include "club/sponsor/MinigameHandshake.h"
#include "club/sponsor/NegotationDistractionScript.h"
#include "club/sponsor/NegotiationHandCollider.h"
#include "club/sponsor/TutorialHandController.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/StateAnimator.h"
#include "ui/scroll/OnDragEventComponent.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

SceneObject* Group(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position = {0, 0}) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

// The sprite is generated at the picture's own size, cut to whole units, so the corners keep their
// radius instead of being stretched. A radius of half the shorter side gives fully round ends, as
// for the 16 high arrow line with radius 8.
SceneObject* Shape(SceneObject* parent, const std::string& name, Vec2 size, platform::Color colour,
                   Vec2 position = {0, 0}, int radius = 20) {
    return &TemplateBlocks::Picture(
                parent, name, size,
                ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), radius), colour,
                position)
                ->GetSceneObject();
}

SceneObject* Hidden(SceneObject* object) {
    object->SetActive(false);
    return object;
}

PPMainButton* Button(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return TemplateBlocks::Child(parent, name, size, position)->GetSceneObject().AddComponent<PPMainButton>();
}

// A hand: its picture (the touch target of the manager's), an outline and a box the picture's size, so
// the hands touch when they visibly meet.
SceneObject* Hand(SceneObject* parent, const std::string& name, float x, const char* picture,
                  platform::Image** image, platform::Image** outline) {
    auto* hand = Group(parent, name, {300, 140}, {x, 0});
    // The outline is made before the picture so that it lies behind it: 312 by 152 against 300 by
    // 140 leaves a rim of 6 units on each side. A null outline pointer means a hand without one,
    // whereas image is written unconditionally and must not be null.
    if (outline)
        *outline = TemplateBlocks::Picture(
            hand, "outline", {312, 152},
            TemplateBlocks::BuiltIn("pictures/handshake/negotiator_hand_outline.png"), {1, 0.47f, 0, 1});
    // The picture carries its own colours: the game tints the image for its distracted look.
    *image = TemplateBlocks::Picture(hand, "image", {300, 140}, TemplateBlocks::BuiltIn(picture));
    hand->AddComponent<platform::BoxCollider2D>();
    return hand;
}

void BuildTutorial(MinigameHandshake* g, SceneObject* slide) {
    g->stepFourHolder = Hidden(Group(slide, "stepFourHolder", {800, 400}, {0, 0}));
    g->arrowLineMask = Group(g->stepFourHolder, "arrowLineMask", {0, 100}, {-200, -157});
    // The line is 400 long and centred 200 to the right of its zero-width parent, so its left end
    // sits on the parent's origin and it runs from -200 to 200 in the holder.
    g->arrowLine = Shape(g->arrowLineMask, "arrowLine", {400, 16}, {1, 1, 1, 1}, {200, 0}, 8);
    g->arrowHead = &TemplateBlocks::Picture(g->stepFourHolder, "arrowHead", {60, 60},
                                            TemplateBlocks::Disc(60), {0.92f, 0.12f, 0.15f, 1}, {-160, -157})
                        ->GetSceneObject();
    g->moneyBagSmall =
        Hidden(&TemplateBlocks::Picture(g->stepFourHolder, "moneyBagSmall", {60, 60},
                                        TemplateBlocks::Disc(60), {0.95f, 0.75f, 0.2f, 1}, {-150, -60})
                    ->GetSceneObject());
    g->moneyBagMedium =
        Hidden(&TemplateBlocks::Picture(g->stepFourHolder, "moneyBagMedium", {90, 90},
                                        TemplateBlocks::Disc(90), {0.95f, 0.75f, 0.2f, 1}, {0, -50})
                    ->GetSceneObject());
    g->moneyBagLarge =
        Hidden(&TemplateBlocks::Picture(g->stepFourHolder, "moneyBagLarge", {120, 120},
                                        TemplateBlocks::Disc(120), {0.95f, 0.75f, 0.2f, 1}, {170, -40})
                    ->GetSceneObject());
    g->handSiloutte = Hidden(Shape(slide, "handSiloutte", {380, 160}, {1, 1, 1, 0.25f}, {23, -40}, 60));
    g->handLightning = Hidden(Shape(slide, "handLightning", {80, 160}, {1, 0.9f, 0.2f, 1}, {-60, 140}, 10));
    g->tutorialTextBoxBig = MiniGameTextBoxSystem::Build(slide, "tutorialTextBoxBig", 900, 360);
    g->tutorialTextBoxSmall = MiniGameTextBoxSystem::Build(slide, "tutorialTextBoxSmall", 800, 220);
    g->handPointerClick = Hidden(Group(slide, "handPointerClick", {120, 120}));
    // The pointer lies over the buttons, so both this group and the picture below let input
    // through and a tap reaches what is underneath.
    g->handPointerClick->AddComponent<platform::FadeGroup>()->SetBlocksInput(false);
    TemplateBlocks::Picture(g->handPointerClick, "hand", {120, 120}, TemplateBlocks::Disc(120),
                            {1, 0.85f, 0.7f, 1})
        ->SetRaycastTarget(false);
    g->tutHandController = g->handPointerClick->AddComponent<TutorialHandController>();
    g->tutHandController->animator = g->handPointerClick->AddComponent<StateAnimator>();
}

} // namespace

SceneObject* MinigameSponsor_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "MinigameHandshake");
    slideRect->Stretch(0, 0, 0, 0);
    auto* slide = &slideRect->GetSceneObject();
    // The helper returns the slide's rectangle; the page is two levels up, and it is the page that
    // gets the page component and is returned.
    auto* page = slide->Parent()->Parent();
    // Added before the parts are built, because the lines below write its fields and the overlay's
    // tap handler captures its pointer.
    auto* g = slide->AddComponent<MinigameHandshake>();

    g->gameCameraHolder = Group(slide, "gameCameraHolder", {1080, 1920});
    g->gameBackground = Group(g->gameCameraHolder, "gameBackground", {1080, 1920});
    g->gameCamera = Group(g->gameCameraHolder, "gameCamera", {10, 10});
    TemplateBlocks::Picture(g->gameCameraHolder, "table", {1080, 700},
                            TemplateBlocks::BuiltIn("pictures/handshake/table.png"), {1, 1, 1, 1}, {0, -40});

    // The overlay that takes the tutorial's taps lies under the hands, the distractions and the buttons.
    g->tutorialHolderObj = Hidden(Group(slide, "tutorialHolderObj", {1080, 1920}));
    platform::RectTransform::Of(g->tutorialHolderObj)->Stretch();
    TemplateBlocks::Picture(g->tutorialHolderObj, "shade", {1080, 1920}, ShapeSprites::Plain(),
                            {0, 0, 0, 0.25f});
    TemplateBlocks::Input(g->tutorialHolderObj)->OnButtonClick = [g] { g->GoToNextTutorialStep(); };

    g->gameHands = Hidden(Group(slide, "gameHands", {1080, 400}, {0, -40}));
    // Hands 300 wide centred at -411.9 and 411.9 have their inner edges at -261.9 and 261.9, so
    // 523.8 units lie between the boxes at the start.
    g->negotiatorHand =
        Hand(g->gameHands, "negotiatorHand", -411.9f, "pictures/handshake/negotiator_hand.png",
             &g->negotiatorHandImage, &g->negotiatorOutlineImage);
    g->negotiatorHandImage->SetRaycastTarget(false);
    g->negotiatorOutlineImage->SetRaycastTarget(false);
    g->playerHand = Hand(g->gameHands, "playerHand", 411.9f, "pictures/handshake/manager_hand.png",
                         &g->playerHandImage, nullptr);
    // Goes on after Hand has added the box, since it looks the box up when enabled and subscribes
    // to nothing if there is none.
    g->playerHand->AddComponent<NegotiationHandCollider>();
    g->handDrag = g->playerHand->AddComponent<OnDragEventComponent>();

    g->gameScore = Group(slide, "gameScore", {420, 130}, {0, 560});
    // Zero width hides the score while the object stays active, so it is revealed by raising the x
    // scale, not by SetActive.
    g->gameScore->GetTransform().SetLocalScale({0, 1, 1});
    Shape(g->gameScore, "panel", {420, 130}, {0.13f, 0.19f, 0.33f, 0.92f}, {0, 0}, 30);
    g->dealScoreLabel = TemplateBlocks::Caption(g->gameScore, "dealScoreLabel", {400, 110}, 72);
    g->dealScoreLabel->SetColor({1, 1, 1, 1});
    g->timerBarObj = Shape(slide, "timerBarObj", {40, 360}, {0.3f, 0.8f, 0.35f, 1}, {490, 260}, 10);
    g->goStartGameObj =
        Hidden(Shape(slide, "goStartGameObj", {260, 160}, {0.3f, 0.8f, 0.35f, 1}, {0, 200}, 40));
    TemplateBlocks::Caption(g->goStartGameObj, "label", {240, 140}, 90)->SetText("GO");
    g->goArrow = Hidden(Shape(slide, "goArrow", {200, 40}, {1, 1, 1, 0.8f}, {200, -240}, 20));
    g->warningArrow = Hidden(Shape(slide, "warningArrow", {200, 40}, {0.9f, 0.2f, 0.2f, 1}, {200, -240}, 20));

    // ActivateDistraction switches on just its own object, so this holder has to be active too
    // before a distraction can be seen.
    g->distractionUIObjects = Hidden(Group(slide, "distractionUIObjects", {1080, 600}, {0, 300}));
    const Vec2 spots[] = {{-330, 60}, {330, 60}, {0, -60}};
    for (int i = 0; i < 3; ++i) {
        auto* object =
            Group(g->distractionUIObjects, "distraction" + std::to_string(i), {180, 180}, spots[i]);
        auto* distraction = object->AddComponent<NegotationDistractionScript>();
        // The starting colour equals the script's distractingInActiveColor, so the glow looks idle
        // until ShowGlow first sets it.
        distraction->distractionGlow = TemplateBlocks::Picture(object, "distractionGlow", {180, 180},
                                                               TemplateBlocks::Disc(180), {0, 0.62f, 1, 1});
        distraction->anim = object->AddComponent<StateAnimator>();
        TemplateBlocks::Input(object)->OnButtonClick = [distraction] {
            // A dismissed distraction is scaled to zero but not deactivated, so this check keeps a
            // further tap from running DistractionDisabled again.
            if (distraction->isDistracting)
                distraction->DeactivateDistraction();
        };
        g->distractions.push_back(distraction);
    }

    g->finalDealHandshake =
        Hidden(Shape(slide, "finalDealHandshake", {520, 200}, {0.9f, 0.75f, 0.6f, 1}, {0, -40}, 80));
    g->confettiMachine = Hidden(Group(slide, "confettiMachine", {1080, 1920}));
    // Columns are 80 apart and the heights repeat every four pieces: i = 0 lands at (-450, 700)
    // and i = 11 at (430, 580), as 11 % 4 is 3. Red would pass 1 from i = 15, so a longer loop
    // needs smaller colour steps.
    for (int i = 0; i < 12; ++i)
        TemplateBlocks::Picture(g->confettiMachine, "confetti" + std::to_string(i), {30, 30},
                                TemplateBlocks::Disc(30),
                                {0.3f + 0.05f * i, 0.9f - 0.06f * i, 0.4f + 0.04f * i, 1},
                                {-450.0f + 80 * i, 700.0f - 40 * (i % 4)})
            ->SetRaycastTarget(false);
    g->finalDealTextBox = MiniGameTextBoxSystem::Build(slide, "finalDealTextBox", 700, 260);
    g->finalDealTextBox->GetSceneObject().GetTransform().SetLocalPosition({0, 300, 0});
    g->finalDealTextBox->GetSceneObject().AddComponent<platform::FadeGroup>();

    g->startNegotiationButton = Button(slide, "startNegotiationButton", {560, 120}, {0, -500});
    g->howToPlayButton = Button(slide, "howToPlayButton", {560, 120}, {0, -650});
    // The two skip buttons share one place and also overlap howToPlayButton, which reaches down to
    // -710 while they reach up to -645. They are left active here, so which of them shows has to
    // be settled after Build.
    g->skipNegotiation = Button(slide, "skipNegotiation", {300, 110}, {0, -700});
    g->skipButtonTutorial = Button(slide, "skipButtonTutorial", {300, 110}, {0, -700});
    g->retryHolder = Hidden(Group(slide, "retryHolder", {1000, 140}, {0, -560}));
    g->retryOnceButton = Button(g->retryHolder, "retryOnceButton", {400, 120}, {-220, 0});
    g->proceedOnceButton = Button(g->retryHolder, "proceedOnceButton", {400, 120}, {220, 0});

    // Comes after the game's buttons so that the tutorial's boxes and pointer lie above them, and
    // before skipHowToButton so that this one stays on top and can be tapped.
    BuildTutorial(g, slide);
    g->skipHowToButton = Button(slide, "skipHowToButton", {560, 110}, {0, -780});
    // Made last to cover the whole slide; since it lies above the buttons, neither the group nor
    // the flash may block input.
    g->fullScreenImpact = Hidden(Group(slide, "fullScreenImpact", {1080, 1920}));
    platform::RectTransform::Of(g->fullScreenImpact)->Stretch();
    g->fullScreenImpact->AddComponent<platform::FadeGroup>()->SetBlocksInput(false);
    TemplateBlocks::Picture(g->fullScreenImpact, "flash", {1080, 1920}, ShapeSprites::Plain(),
                            {1, 0.2f, 0.2f, 1})
        ->SetRaycastTarget(false);

    page->AddComponent<MinigameSponsor_Page>()->pageState = PageState::MINIGAME_SPONSOR;
    // Activation comes after the fields are filled, so whatever runs on it finds the parts in
    // place.
    page->SetActive(true);
    return page;
}

void MinigameSponsor_Page::RegisterTemplate() {
    // Passes Build itself, without calling it, under the key "Pages/MinigameSponsor_Page".
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
