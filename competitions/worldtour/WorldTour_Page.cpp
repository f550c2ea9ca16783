/*
 * Builds the world-tour page in code: a frame with a single slide, filled by four builders for the
 * regions, the match markers, the points panel, and the travel, prize and start panels. The
 * builders create the widgets under the frame's content and store pointers to them in the slide,
 * which is the state they share. The panels are left inactive, so a new page shows little beyond
 * the globe until other code switches them on. Build runs the builders between making the frame
 * and finishing it, and RegisterTemplate hands Build to the frame as the page's factory.
 */
#include "competitions/worldtour/WorldTour_Page.h"

#include "competitions/CompetitionPages.h"
#include "competitions/worldtour/ClubBehavior.h"
#include "competitions/worldtour/FlagReward_script.h"
#include "competitions/worldtour/GlobeSpin.h"
#include "competitions/worldtour/PointBehavior.h"
#include "competitions/worldtour/TierBehavior.h"
#include "competitions/worldtour/WarpAnimationScript.h"
#include "competitions/worldtour/WorldTour_Slide.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/labels/Countdown.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using ScreenBlocks::Holder;
using ScreenBlocks::Label;
using ScreenBlocks::Panel;

using CompetitionPages::Placer;
using Frame = CompetitionPages::OneSlidePage<WorldTour_Page, WorldTour_Slide>;

const platform::Color kOrange{1, 0.69f, 0.23f, 1};

// A short pulse of the marker for its "Warp" trigger, back to rest at its end.
std::shared_ptr<const platform::AnimatorController> WarpController() {
    // Made on the first call and kept in a static, so all markers share one controller. It is
    // handed out as const because a change would reach them all.
    static const auto controller = [] {
        std::string error;
        // Rest has no curves, so it animates nothing; it is just the state to wait in.
        const platform::Json rest{
            {"name", "Rest"}, {"length", 0.1}, {"loop", true}, {"curves", platform::Json::array()}};
        // Both axes go from 1 to 1.25 at 0.2 s and back to 1 at 0.4 s. The last key must stay at
        // 1: Rest has no curves that would undo a leftover scale.
        const platform::Json warp{
            {"name", "Warp"},
            {"length", 0.4},
            {"curves",
             {{{"path", ""}, {"property", "scale.x"}, {"keys", {{0, 1}, {0.2, 1.25}, {0.4, 1}}}},
              {{"path", ""}, {"property", "scale.y"}, {"keys", {{0, 1}, {0.2, 1.25}, {0.4, 1}}}}}}};
        auto restClip = platform::AnimationClip::FromJson(rest, error);
        auto warpClip = platform::AnimationClip::FromJson(warp, error);
        // A clip that could not be made is only logged; the controller is still built, with a null
        // clip in that state.
        if (!restClip || !warpClip)
            platform::Log::Error("the world tour's warp clip could not be made: " + error);
        auto made = std::make_shared<platform::AnimatorController>();
        // The first transition names no source state and waits for the warp trigger. The second
        // names no trigger, so Warp goes back to Rest without further calls.
        made->layers.push_back(
            {.name = "Base",
             .states = {{.name = "Rest", .clip = restClip}, {.name = "Warp", .clip = warpClip}},
             .defaultState = "Rest",
             .transitions = {{.from = "", .to = "Warp", .trigger = WarpAnimationScript::WARP_TRIGGER},
                             {.from = "Warp", .to = "Rest", .trigger = ""}}});
        return std::shared_ptr<const platform::AnimatorController>(made);
    }();
    return controller;
}

// The Countdown is added to the label's own object. With hideOnZero off, the text stays visible
// once the time has run out.
Countdown* CountdownLabel(SceneObject* parent, const std::string& name, Vec2 size, float fontSize, Vec2 at) {
    auto* label = Label(parent, name, size, fontSize, at);
    auto* countdown = label->GetSceneObject().AddComponent<Countdown>();
    countdown->hideOnZero = false;
    return countdown;
}

// Lays out the row of region widgets. They are made once, in a fixed number, and reached later
// through the slide's tierArray.
void BuildRegions(WorldTour_Slide* s, SceneObject* content) {
    s->tierArrayHolder = Panel(content, "tierArrayHolder", {1040, 170}, {0, 640});
    auto* row = TemplateBlocks::Child(s->tierArrayHolder, "topHolder", {1000, 150}, {0, 0});
    auto* layout = row->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
    layout->SetSpacing(30);
    layout->SetChildAlignment(platform::TextAlignment::Center);
    for (int i = 0; i < WorldTour_Page::REGION_WIDGETS; ++i) {
        auto* widget =
            Holder(&row->GetSceneObject(), "TierPrefab " + std::to_string(i + 1), {280, 150}, {0, 0});
        auto* tier = widget->AddComponent<TierBehavior>();
        tier->layoutElement = widget->AddComponent<platform::LayoutElement>();
        // The minimum of 37 is far below the 280 the widget is built with, which leaves the row
        // free to narrow it.
        tier->layoutElement->SetMinWidth(37);
        // All widgets point to the same layout group, so a change made through one of them affects
        // the whole row.
        tier->topHolder = layout;
        tier->tierNumber = Label(widget, "tierNumber", {260, 60}, 33, {0, 30});
        tier->pointHolder = Holder(widget, "pointHolder", {260, 50}, {0, -30});
        tier->pointsLabel = Label(tier->pointHolder, "pointsLabel", {260, 50}, 26, {0, 0});
        tier->pointHolder->SetActive(false);
        tier->completetionStamp =
            &TemplateBlocks::Picture(widget, "completetionStamp", {60, 60}, ShapeSprites::Circle(60, false),
                                     kOrange, {100, 40})
                 ->GetSceneObject();
        tier->completetionStamp->SetActive(false);
        // Placed at x 140, half of the widget's 280, so the line lies on its right edge. It starts
        // hidden, like the stamp and the points.
        tier->divider = &TemplateBlocks::Picture(widget, "divider", {6, 130}, ShapeSprites::Plain(),
                                                 {1, 1, 1, 0.4f}, {140, 0})
                             ->GetSceneObject();
        tier->divider->SetActive(false);
        // Pushed in creation order, so tierArray[0] is "TierPrefab 1"; the object names count from
        // 1.
        s->tierArray.push_back(tier);
    }
    s->tierArrayHolder->SetActive(false);
}

// Lays out the match markers in the same way as the regions, but with a fade group on the panel,
// so the whole row can be faded as one.
void BuildMarkers(WorldTour_Slide* s, SceneObject* content) {
    s->clubHolder = Panel(content, "clubHolder", {1040, 420}, {0, 300});
    s->clubHolderFade = s->clubHolder->AddComponent<platform::FadeGroup>();
    auto* row = TemplateBlocks::Child(s->clubHolder, "clubsLayout", {1000, 400}, {0, 0});
    s->clubsLayout = row->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
    s->clubsLayout->SetSpacing(20);
    s->clubsLayout->SetChildAlignment(platform::TextAlignment::Center);
    for (int i = 0; i < WorldTour_Page::MATCH_MARKERS; ++i) {
        auto* object =
            Holder(&row->GetSceneObject(), "ClubPrefab " + std::to_string(i + 1), {200, 400}, {0, 0});
        auto* marker = object->AddComponent<ClubBehavior>();
        // The marker keeps a pointer back to the slide, while the slide lists the marker in
        // tiersClubs.
        marker->worldTourScript = s;
        marker->layout = object->AddComponent<platform::LayoutElement>();
        marker->layout->SetMinWidth(50);
        marker->logo = TemplateBlocks::Picture(object, "logo", {80, 80}, ShapeSprites::Circle(80, true),
                                               {1, 1, 1, 1}, {0, 0});
        marker->scoreLabel = Label(object, "scoreLabel", {180, 50}, 30, {0, -80});
        // Placeholder score, shown until a real one is set.
        marker->scoreLabel->SetText("x-x");
        // Wide enough for "Kick-off" on one line; only the next match shows its button.
        marker->kickOffButton = Placer<PPMainButton>(object, "kickOffButton", {260, 80}, {0, -150});
        marker->kickOffButton->GetSceneObject().SetActive(false);
        // Half of the marker's width of 200 puts this line on its right edge as well.
        marker->divider = &TemplateBlocks::Picture(object, "divider", {6, 300}, ShapeSprites::Plain(),
                                                   {1, 1, 1, 0.4f}, {100, 0})
                               ->GetSceneObject();
        marker->divider->SetActive(false);
        // The marker has an Animator of its own, so it can pulse alone although the controller is
        // shared.
        object->AddComponent<platform::Animator>()->SetController(WarpController());
        marker->warpScript = object->AddComponent<WarpAnimationScript>();
        s->tiersClubs.push_back(marker);
    }
    s->clubHolder->SetActive(false);
}

// Builds the points panel: the pips and chest tiers on the left and centre, the reward chest with
// its glows on the right, and the claim controls below.
void BuildPoints(WorldTour_Slide* s, SceneObject* content) {
    s->pointHolder = Panel(content, "pointHolder", {1040, 420}, {0, -180});
    s->pointHolderFade = s->pointHolder->AddComponent<platform::FadeGroup>();
    auto* p = s->pointHolder;
    s->pointsLabel = Label(p, "pointsLabel", {400, 60}, 40, {-250, 150});
    auto* pips = TemplateBlocks::Child(p, "pointImagesHolder", {1000, 40}, {0, 80});
    for (int i = 0; i < WorldTour_Page::POINT_PIPS; ++i) {
        // The pips are 50 apart and 36 wide, which leaves gaps of 14. They start at -475, then
        // -425, and a twentieth would land on 475, so the row is centred for twenty; another count
        // needs a new start.
        auto* image =
            TemplateBlocks::Picture(&pips->GetSceneObject(), "pip" + std::to_string(i + 1), {36, 36},
                                    TemplateBlocks::Disc(36), PointBehavior::UNLIT, {-475.0f + 50.0f * i, 0});
        auto* pip = image->GetSceneObject().AddComponent<PointBehavior>();
        pip->image = image;
        s->pointImagesHolder.push_back(pip);
    }
    // Three chest pictures at x -300, -150 and 0, made without sprites.
    for (int i = 0; i < 3; ++i)
        s->shownChestTiers.push_back(TemplateBlocks::Picture(p, "shownChestTier" + std::to_string(i + 1),
                                                             {90, 90}, nullptr, {1, 1, 1, 1},
                                                             {-300.0f + 150.0f * i, -40}));
    // Makes a hidden glow centred on the reward chest at (300, -20). Moving the chest means
    // changing this position too.
    auto glow = [p](const char* name, float size, platform::Color colour) {
        auto* object =
            &TemplateBlocks::Picture(p, name, {size, size},
                                     ShapeSprites::Circle(static_cast<int>(size), false), colour, {300, -20})
                 ->GetSceneObject();
        object->SetActive(false);
        return object;
    };
    // The six glows differ in colour and grow in steps of 10. Even the smallest, at 220, reaches
    // 20 units past the 180-wide chest on either side, so it shows around it.
    s->commonChestEffect = glow("commonChestEffect", 220, {0.8f, 0.8f, 0.8f, 0.5f});
    s->unCommonChestEffect = glow("unCommonChestEffect", 230, {0.3f, 0.9f, 0.3f, 0.5f});
    s->rareChestEffect = glow("rareChestEffect", 240, {0.3f, 0.6f, 1, 0.5f});
    s->rcCommonEffect = glow("rcCommonEffect", 250, {1, 1, 1, 0.35f});
    s->rcUnCommonEffect = glow("rcUnCommonEffect", 260, {0.4f, 1, 0.4f, 0.35f});
    s->rcRareEffect = glow("rcRareEffect", 270, {0.4f, 0.7f, 1, 0.35f});
    // Shares its place with rewardChestImg. This one stays active and the other starts inactive,
    // so the panel opens in its no-reward state; code that shows the reward should switch both.
    s->noRewardChest = &TemplateBlocks::Picture(p, "noRewardChest", {160, 160},
                                                ShapeSprites::Circle(160, false), {1, 1, 1, 0.5f}, {300, -20})
                            ->GetSceneObject();
    s->rewardChestImg =
        TemplateBlocks::Picture(p, "rewardChestImg", {180, 180}, nullptr, {1, 1, 1, 1}, {300, -20});
    s->rewardChestImg->GetSceneObject().SetActive(false);
    // The slide keeps the label's object, not its Text, which is enough to show or hide it.
    s->claimPrizeText = &Label(p, "claimPrizeText", {600, 50}, 28, {-150, -130})->GetSceneObject();
    s->claimPrizeText->SetActive(false);
    s->claimPrizeButton = Placer<PPMainButton>(p, "claimPrizeButton", {360, 90}, {300, -160});
    s->claimPrizeButton->GetSceneObject().SetActive(false);
    s->pointHolder->SetActive(false);
}

// Builds the remaining panels. Some share space with those above: the points panel covers y -390
// to 30, the prize panel -333 to 87 and the travel panel -110 to 110, so showing two of them
// together makes them overlap.
void BuildTravelAndPrize(WorldTour_Slide* s, SceneObject* content) {
    // Centred at y 300, the same height as the match markers' panel.
    s->warpObj = Holder(content, "warpObj", {200, 200}, {0, 300});
    s->warpObj->SetActive(false);
    s->travelCountDownHolder = Panel(content, "travelCountDownHolder", {1000, 220}, {0, 0});
    s->travelText = Label(s->travelCountDownHolder, "travelText", {940, 60}, 36, {0, 50});
    s->travelCountdown = CountdownLabel(s->travelCountDownHolder, "travelCountdown", {940, 60}, 30, {0, -30});
    s->travelCountDownHolder->SetActive(false);
    s->timeToNextWorldTourObj = Holder(content, "timeToNextWorldTourObj", {1000, 60}, {0, 760});
    s->worldTourCountDown =
        CountdownLabel(s->timeToNextWorldTourObj, "worldTourCountDown", {1000, 60}, 26, {0, 0});
    s->timeToNextWorldTourObj->SetActive(false);

    s->grandPrizeGiftHolder = Panel(content, "grandPrizeGiftHolder", {700, 420}, {0, -123});
    auto* g = s->grandPrizeGiftHolder;
    // The script sits on the prize panel itself and gets its glow and chest pictures below.
    s->grandPrizeSetup = g->AddComponent<FlagReward_script>();
    s->grandPrizeSetup->chestGlow =
        &TemplateBlocks::Picture(g, "chestGlow", {300, 300}, ShapeSprites::Circle(300, false),
                                 {1, 0.85f, 0.3f, 0.5f}, {0, 40})
             ->GetSceneObject();
    s->grandPrizeSetup->chestGlow->SetActive(false);
    s->grandPrizeSetup->chestSprite =
        TemplateBlocks::Picture(g, "chestSprite", {200, 200}, nullptr, {1, 1, 1, 1}, {0, 40});
    // A second pointer to the same image, not a copy: a sprite set through either one shows in
    // both.
    s->grandPrizeHolderImage = s->grandPrizeSetup->chestSprite;
    s->grandPrizeHolderButton = Placer<PPMainButton>(g, "grandPrizeHolderButton", {360, 90}, {0, -150});
    s->grandPrizeGiftHolder->SetActive(false);

    s->startTourHolder = Panel(content, "startTourHolder", {900, 300}, {0, 100});
    s->startTourButton = Placer<PPMainButton>(s->startTourHolder, "startTourButton", {420, 100}, {0, -40});
    s->startTourHolder->SetActive(false);

    // The one piece of this builder that is not switched off. It is decoration, so it is taken out
    // of raycasts and does not catch taps.
    auto* globe = TemplateBlocks::Picture(content, "globe", {260, 260}, ShapeSprites::Circle(260, false),
                                          {0.4f, 0.7f, 1, 0.3f}, {0, -620});
    globe->SetRaycastTarget(false);
    globe->GetSceneObject().AddComponent<GlobeSpin>()->spinRatio = 6;
}

} // namespace

// The builders need the frame's slide and content, so Make comes first. Finish comes last, when
// the slide's pointers are set, and its result is the page object returned to the caller.
SceneObject* WorldTour_Page::Build(SceneObject* parent) {
    auto frame = Frame::Make(parent, {0, -40});
    BuildRegions(frame.slide, frame.content);
    BuildMarkers(frame.slide, frame.content);
    BuildPoints(frame.slide, frame.content);
    BuildTravelAndPrize(frame.slide, frame.content);
    return frame.Finish(PageState::MATCHES_NEXTMATCH_WORLD_TOUR);
}

void WorldTour_Page::RegisterTemplate() {
    Frame::Register(Build);
}

} // namespace Quorvela
