/*
 * Builds the object tree of the world-tour page in code and stores pointers to its parts in the
 * slide, which works the screen through them. Build makes the frame, then runs one builder per
 * area; each gets the same slide and a parent object. Some builders use objects that BuildHeader
 * has stored in the slide, so that one has to run before them. Parts that belong to a certain
 * state of the screen are built at once but switched off, ready to be shown. RegisterTemplate
 * hands Build to the page frame.
 */
#include "competitions/worldtour/WorldTourNew_Page.h"

#include "competitions/CompetitionPages.h"
#include "competitions/worldtour/WorldTourNew_Slide.h"
#include "squad/items/PlayerItemStockTable.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/icons/IconTable.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/labels/Countdown.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/scroll/TouchableComponent.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <tuple>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using ScreenBlocks::Holder;
using ScreenBlocks::Label;
using ScreenBlocks::Panel;

using CompetitionPages::Placer;
using Frame = CompetitionPages::OneSlidePage<WorldTourNew_Page, WorldTourNew_Slide>;
using Slide = WorldTourNew_Slide;

// The countdown sits on the same object as its label, so switching that object off hides both. It
// starts hidden, and with hideOnZero off, reaching zero is not meant to hide it.
Countdown* CountdownLabel(SceneObject* parent, const std::string& name, Vec2 size, float fontSize, Vec2 at) {
    auto* label = Label(parent, name, size, fontSize, at);
    auto* countdown = label->GetSceneObject().AddComponent<Countdown>();
    countdown->hideOnZero = false;
    label->GetSceneObject().SetActive(false);
    return countdown;
}

// Returns the object it was given, so a part can be created, hidden and stored in one expression.
// Children added afterwards stay unseen until this parent is switched on.
SceneObject* Hidden(SceneObject* object) {
    object->SetActive(false);
    return object;
}

void BuildHeader(Slide* s, SceneObject* content) {
    // The claim-ready state moves the header to (0, 63) in its parent: this anchor keeps that at the
    // header's own place, above the match row.
    auto* pointScoreAnchor = Holder(content, "pointScoreAnchor", {1040, 200}, {0, 617});
    // With the anchor at 617 and the panel at 63 inside it, the header stands at 617 + 63 = 680 in
    // the content. Changing one of the two numbers alone moves the header.
    s->pointScore = Hidden(Panel(pointScoreAnchor, "pointScore", {1040, 200}, {0, 63}));
    s->labelSeasonPoints = Label(s->pointScore, "labelSeasonPoints", {480, 70}, 44, {-250, 30});
    s->objectRank = Holder(s->pointScore, "objectRank", {200, 160}, {60, 0});
    s->buttonSeasonScore = Placer<PPMainButton>(s->pointScore, "buttonSeasonScore", {300, 110}, {360, 20});
    // A child of the content, not of pointScore, so it has to be shown and hidden apart from the
    // header.
    s->buttonExpandRewards = Hidden(
        &TemplateBlocks::Child(content, "buttonExpandRewards", {120, 60}, {450, 560})->GetSceneObject());
    s->objTicketButtonHolder = Holder(content, "objTicketButtonHolder", {600, 200}, {0, 470});
    s->buttonGetTickets =
        Placer<PPMainButtonDivided>(s->objTicketButtonHolder, "buttonGetTickets", {460, 100}, {0, 30});
    s->countdownTickets =
        CountdownLabel(s->objTicketButtonHolder, "countdownTickets", {600, 50}, 26, {0, -55});
    // It has the same place in the holder as buttonGetTickets, at {0, 30}, and starts hidden so
    // that the two do not overlap. Whoever shows one should hide the other.
    s->buttonRefreshPage =
        Placer<PPMainButton>(s->objTicketButtonHolder, "buttonRefreshPage", {360, 100}, {0, 30});
    s->buttonRefreshPage->GetSceneObject().SetActive(false);
    s->objectCountry = Hidden(Holder(content, "objectCountry", {800, 80}, {0, 340}));
    s->labelCountry = Label(s->objectCountry, "labelCountry", {800, 80}, 40, {0, 0});
    // The fade group is on the panel, so its alpha covers the panel's background and the label
    // together.
    s->campaignObject = Hidden(Panel(content, "campaignObject", {1000, 120}, {0, -620}));
    s->campaignCanvasGroup = s->campaignObject->AddComponent<platform::FadeGroup>();
    s->campaignLabel = Label(s->campaignObject, "campaignLabel", {960, 100}, 30, {0, 0});
    // Added to the existing label's object instead of a label of its own, so the campaign text and
    // its countdown share one text field.
    s->countdownCampaign = s->campaignLabel->GetSceneObject().AddComponent<Countdown>();
    s->countdownCampaign->hideOnZero = false;
}

void BuildRow(Slide* s, SceneObject* content) {
    s->clubHolderCanvas = Holder(content, "clubHolderCanvas", {1060, 420}, {0, 60});
    // The layout group goes on this row object and places its direct children. That is why the
    // slots below are created at {0, 0}: their position comes from their order and width, with a
    // spacing of 10.
    auto* row =
        TemplateBlocks::Child(s->clubHolderCanvas, "horizontalLayoutGroupClubHolder", {1060, 420}, {0, 0});
    s->horizontalLayoutGroupClubHolder =
        row->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
    s->horizontalLayoutGroupClubHolder->SetSpacing(10);
    s->horizontalLayoutGroupClubHolder->SetChildAlignment(platform::TextAlignment::Center);
    for (int i = 0; i < Slide::MATCH_SLOTS; ++i) {
        Slide::MatchSlot slot;
        slot.object = Holder(&row->GetSceneObject(), "match " + std::to_string(i + 1), {100, 400}, {0, 0});
        // The row's layout group takes a slot's width from this element, and the slide keeps it so
        // that a single slot can be made wider. At 100 the slot is narrow; the background, the
        // names and the kick-off button below are wider than that and start hidden.
        slot.layout = slot.object->AddComponent<platform::LayoutElement>();
        slot.layout->SetMinWidth(100);
        // Created first among the slot's children, so it is drawn behind the logo and the texts.
        slot.activeBG =
            Hidden(&TemplateBlocks::Picture(slot.object, "activeClubBG", {500, 400},
                                            ShapeSprites::RoundedRect(500, 400, 24), {1, 1, 1, 0.12f})
                        ->GetSceneObject());
        // Only the place of the club's logo frame: clear, so that no white square shows before the frame.
        slot.logo = TemplateBlocks::Picture(slot.object, "logo", {90, 90}, nullptr, {1, 1, 1, 0}, {0, 60});
        slot.logo->GetSceneObject().AddComponent<PPClubLogoFrame>();
        // The logo tile is 160 by 180; at this size it stays above the score below it.
        slot.logo->GetSceneObject().GetTransform().SetLocalScale({0.55f, 0.55f, 1});
        slot.score = Label(slot.object, "score", {100, 50}, 30, {0, -20});
        // The same text that WorldTourSlot has as its default score, so a slot looks alike before
        // and after an unplayed match is read.
        slot.score->SetText("x-x");
        slot.status = TemplateBlocks::Picture(slot.object, "status", {60, 12}, ShapeSprites::Plain(),
                                              {1, 1, 1, 1}, {0, -60});
        slot.status->GetSceneObject().SetActive(false);
        slot.points = Label(slot.object, "points", {100, 40}, 24, {0, -95});
        slot.points->GetSceneObject().SetActive(false);
        slot.clubName = Label(slot.object, "clubName", {300, 50}, 30, {70, 80});
        slot.clubName->GetSceneObject().SetActive(false);
        slot.managerName = Label(slot.object, "managerName", {300, 40}, 24, {70, 30});
        slot.managerName->GetSceneObject().SetActive(false);
        slot.kickOff = Placer<PPMainButton>(slot.object, "kickOff", {300, 100}, {70, -90});
        slot.kickOff->GetSceneObject().SetActive(false);
        // The slot is a small set of pointers, so the copy in the list refers to the same objects.
        // Index 0 is the object named "match 1".
        s->slots.push_back(slot);
    }
    s->objectIntroLayout = Hidden(Panel(content, "objectIntroLayout", {1000, 220}, {0, -320}));
    s->labelIntroText = Label(s->objectIntroLayout, "labelIntroText", {940, 100}, 28, {0, 50});
    TemplateBlocks::Picture(s->objectIntroLayout, "introProgressBar", {800, 30}, ShapeSprites::Plain(),
                            {1, 1, 1, 0.2f}, {0, -30});
    // Same place and size as the bar made just before it, and drawn over it. The fill amount, a
    // fraction from 0 to 1, shows the progress, so the width stays 800 throughout; it starts
    // empty.
    s->introProgressFill = TemplateBlocks::Picture(s->objectIntroLayout, "introProgressFill", {800, 30},
                                                   ShapeSprites::Plain(), {1, 0.69f, 0.23f, 1}, {0, -30});
    s->introProgressFill->SetFillAmount(0);
    s->labelIntroProgressBar = Label(s->objectIntroLayout, "labelIntroProgressBar", {300, 40}, 26, {0, -80});
}

void BuildGainAndTravel(Slide* s, SceneObject* content) {
    s->goodwillHolder = Hidden(Holder(content, "goodwillHolder", {1080, 1600}, {0, 0}));
    // Starts with alpha 0. An invisible picture of this size would still catch touches, so it is
    // taken out of touch handling below; otherwise nothing behind it could be tapped while the
    // holder is on.
    s->fadeBG = TemplateBlocks::Picture(s->goodwillHolder, "fadeBG", {1080, 1600}, ShapeSprites::Plain(),
                                        {1, 1, 1, 0});
    s->fadeBG->SetRaycastTarget(false);
    s->goodwillGainBannerHolder =
        Panel(s->goodwillHolder, "goodwillGainBannerHolder", {800, 160}, {-130, 200});
    s->goodwillGainBannerFade = s->goodwillGainBannerHolder->AddComponent<platform::FadeGroup>();
    s->goodwillGainTextLabel =
        Label(s->goodwillGainBannerHolder, "goodwillGainTextLabel", {760, 140}, 32, {0, 0});
    // An empty holder that marks a place at the banner's right side; no text is put in it here.
    s->goodwillGainTextNumberLabel =
        Holder(s->goodwillGainBannerHolder, "goodwillGainTextNumberLabel", {100, 60}, {300, 0});
    // A child of goodwillHolder and not of the banner, so the banner's fade group does not fade
    // it. It has to be switched on separately, even when the holder is already showing.
    s->gainNumberEffectObject = Label(s->goodwillHolder, "gainNumberEffectObject", {300, 100}, 60, {0, 0});
    s->gainNumberEffectObject->GetSceneObject().SetActive(false);

    s->objectTravelHolder = Hidden(Panel(content, "objectTravelHolder", {1000, 600}, {0, 100}));
    // The picture is a child of this holder, so moving the holder moves the aeroplane with it.
    s->objectAeroplane = Holder(s->objectTravelHolder, "objectAeroplane", {160, 160}, {-300, 150});
    TemplateBlocks::Picture(s->objectAeroplane, "aeroplane", {160, 160}, ShapeSprites::Circle(160, false),
                            {1, 1, 1, 0.6f});
    s->labelTravelling = Label(s->objectTravelHolder, "labelTravelling", {680, 90}, 44, {0, 200});
    s->labelNextDestination = Label(s->objectTravelHolder, "labelNextDestination", {600, 60}, 30, {-100, 94});
    auto* countdown = Label(s->objectTravelHolder, "countdownTravelTime", {900, 60}, 30, {0, -40});
    s->countdownTravelTime = countdown->GetSceneObject().AddComponent<Countdown>();
    s->countdownTravelTime->hideOnZero = false;
    // Has a switch of its own: showing the travel panel does not bring up this button.
    s->buttonArrivedAtDestination =
        Placer<PPMainButton>(s->objectTravelHolder, "buttonArrivedAtDestination", {400, 110}, {0, -200});
    s->buttonArrivedAtDestination->GetSceneObject().SetActive(false);
}

// Needs objectRank, which BuildHeader creates; run before it, the badge would have no parent. The
// rest goes into a new strip under the content.
void BuildRankAndStrip(Slide* s, SceneObject* content) {
    // The tour view's badge: tapping it tells what the tiers mean.
    s->imageRankBackground = TemplateBlocks::Picture(s->objectRank, "imageRankBackground", {200, 160},
                                                     ShapeSprites::RoundedRect(200, 160, 24), {1, 1, 1, 1});
    s->imageRankHeader =
        TemplateBlocks::Picture(s->objectRank, "imageRankHeader", {90, 90}, nullptr, {1, 1, 1, 1}, {0, 20});
    s->labelRank = Label(s->objectRank, "labelRank", {200, 40}, 22, {0, -55});
    // The handler holds a plain pointer to the slide, so the slide must live at least as long as
    // the badge. The other handlers set in this file work the same way.
    TemplateBlocks::Input(s->objectRank)->OnButtonClick = [s] { s->PopRankStaffMessage(); };
    // The array index is one less than the number in the picture's name: index 0 is tier_1 and
    // index 4 is tier_5. The credits and packs below follow the same rule.
    static constexpr const char* kTiers[] = {"pictures/worldtour/tier_1.png", "pictures/worldtour/tier_2.png",
                                             "pictures/worldtour/tier_3.png", "pictures/worldtour/tier_4.png",
                                             "pictures/worldtour/tier_5.png"};
    static constexpr const char* kCredits[] = {
        "pictures/worldtour/credits_1.png", "pictures/worldtour/credits_2.png",
        "pictures/worldtour/credits_3.png", "pictures/worldtour/credits_4.png",
        "pictures/worldtour/credits_5.png"};
    static constexpr const char* kPacks[] = {
        "pictures/worldtour/dnapack_1.png", "pictures/worldtour/dnapack_2.png",
        "pictures/worldtour/dnapack_3.png", "pictures/worldtour/dnapack_4.png",
        "pictures/worldtour/dnapack_5.png"};
    // The rewards by index: two unused places, a DNA canister per rarity, then the booster.
    static constexpr const char* kRewards[] = {
        "pictures/worldtour/canister_0.png", "pictures/worldtour/canister_0.png",
        "pictures/worldtour/canister_0.png", "pictures/worldtour/canister_1.png",
        "pictures/worldtour/canister_2.png", "pictures/worldtour/canister_3.png",
        "pictures/worldtour/canister_4.png", "pictures/worldtour/canister_5.png",
        "pictures/worldtour/canister_6.png", "pictures/worldtour/booster.png"};
    for (int i = 0; i < 5; ++i) {
        s->spriteRankTiers[i] = TemplateBlocks::BuiltIn(kTiers[i]);
        s->creditsRewards[i] = TemplateBlocks::BuiltIn(kCredits[i]);
        s->dnapackRewards[i] = TemplateBlocks::BuiltIn(kPacks[i]);
    }
    // A canister's index is its number plus 2: canister_0 is at 2, canister_4 at 6 and canister_6
    // at 8, with the booster at 9. Adding a picture in the middle would shift those after it.
    for (int i = 0; i < 10; ++i)
        s->spriteRewards[i] = TemplateBlocks::BuiltIn(kRewards[i]);

    auto* strip = Holder(content, "lifetimeRewards", {1000, 240}, {0, -420});
    TemplateBlocks::Picture(strip, "sliderBackground", {970, 24}, ShapeSprites::Plain(), {1, 1, 1, 0.2f},
                            {0, -60});
    // The background is 970 wide around x 0, so its left end is at -485, where this fill starts
    // with width 0. The pivot set below puts that x at the fill's left edge, so a growing width
    // extends to the right: 485 reaches the middle and 970 the far end. With a centred pivot it
    // would grow to both sides.
    auto* fill = TemplateBlocks::Picture(strip, "rectSliderSeasonProgress", {0, 24}, ShapeSprites::Plain(),
                                         {1, 0.69f, 0.23f, 1}, {-485, -60});
    s->rectSliderSeasonProgress = fill->GetSceneObject().GetComponent<platform::RectTransform>();
    s->rectSliderSeasonProgress->SetPivot({0, 0.5f});
    // Set by hand, with uneven gaps of 250, 245 and 220. Measured from the bar's left end at -485
    // the slots lie at 190, 440, 685 and 905, which matters when the fill is meant to reach one of
    // them.
    constexpr float kSlotX[4] = {-295, -45, 200, 420};
    for (int i = 0; i < 4; ++i) {
        const Vec2 at{kSlotX[i], 30};
        // Made before the reward at the same spot, so the larger circle is drawn behind the
        // picture and not over it.
        s->objectLifeTimeRewardsClaimEffect[i] =
            Hidden(&TemplateBlocks::Picture(strip, "claimEffect", {180, 180}, ShapeSprites::Circle(180, true),
                                            {1, 0.85f, 0.3f, 0.5f}, at)
                        ->GetSceneObject());
        s->imageLifetimeRewards[i] =
            TemplateBlocks::Picture(strip, "reward", {100, 100}, nullptr, {1, 1, 1, 1}, at);
        s->imageLifetimeRewards[i]->GetSceneObject().SetActive(false);
        s->labelLifetimeRewardsPoints[i] = Label(strip, "points", {160, 40}, 24, {kSlotX[i], -100});
        // Sits 40 to the right of the reward's centre and 40 above it (70 against 30), over the
        // picture's upper right corner.
        s->objectLifeTimeRewardsCheckmark[i] =
            Hidden(&TemplateBlocks::Picture(strip, "checkmark", {50, 50}, ShapeSprites::Circle(50, true),
                                            {0.3f, 0.85f, 0.3f, 1}, {kSlotX[i] + 40, 70})
                        ->GetSceneObject());
    }
    s->buttonClaimLifetimeReward =
        Placer<PPMainButton>(strip, "buttonClaimLifetimeReward", {260, 90}, {0, 150});
    s->buttonClaimLifetimeReward->GetSceneObject().SetActive(false);
}

// Depends on BuildHeader twice: the country object gets its fade group here, and the expand button
// its handler and icon.
void BuildExpandedView(Slide* s, SceneObject* content) {
    s->nationalityCanvas = s->objectCountry->AddComponent<platform::FadeGroup>();
    TemplateBlocks::Input(s->buttonExpandRewards)->OnButtonClick = [s] { s->ExpandRewardTier(); };
    // Created without a picture; the icon table is asked for one on the next line.
    auto* expand = TemplateBlocks::Picture(s->buttonExpandRewards, "expandIcon", {50, 50}, nullptr);
    IconTable::Show(expand, "expand");
    s->expandIcon = &expand->GetSceneObject();
    // A scale of -1 in y turns the icon upside down without a second picture. Code that sets this
    // scale later has to keep the sign in mind.
    s->expandIcon->GetTransform().SetLocalScale({1, -1, 1});
    auto* holder = Hidden(Panel(content, "expandedViewHolder", {1040, 700}, {0, 0}));
    s->expandedViewHolder = holder->AddComponent<platform::FadeGroup>();
    s->imageExpandedViewRankBackground =
        TemplateBlocks::Picture(holder, "imageExpandedViewRankBackground", {240, 90},
                                ShapeSprites::RoundedRect(240, 90, 20), {1, 1, 1, 1}, {-380, 280});
    // The shield is drawn at its picture's own size (128), at the badge's left end inside the view.
    s->imageExpandedViewRankHeader = TemplateBlocks::Picture(holder, "imageExpandedViewRankHeader", {70, 70},
                                                             nullptr, {1, 1, 1, 1}, {-440, 280});
    s->expandedViewRankLabel = Label(holder, "expandedViewRankLabel", {200, 50}, 28, {-360, 280});
    // The bar and the slots are anchored at the bar's left end, so a slot's x is its distance along it.
    auto* bar = TemplateBlocks::Child(holder, "expandedBar", {1000, 30}, {0, -120});
    TemplateBlocks::Picture(&bar->GetSceneObject(), "background", {1000, 30}, ShapeSprites::Plain(),
                            {1, 1, 1, 0.2f});
    auto* fill = TemplateBlocks::Picture(&bar->GetSceneObject(), "rectSliderExpandedView", {0, 30},
                                         ShapeSprites::Plain(), {1, 0.69f, 0.23f, 1});
    s->rectSliderExpandedView = fill->GetSceneObject().GetComponent<platform::RectTransform>();
    // Anchor and pivot are both at the left middle, so position 0 is the bar's left end and the
    // width is the length filled. The position is set last because it is measured from the
    // anchors; without it the fill could keep an offset meant for the centre.
    s->rectSliderExpandedView->SetAnchors({0, 0.5f}, {0, 0.5f});
    s->rectSliderExpandedView->SetPivot({0, 0.5f});
    s->rectSliderExpandedView->SetAnchoredPosition({0, 0});
    for (int i = 0; i < 4; ++i) {
        auto* slot = TemplateBlocks::Child(&bar->GetSceneObject(), "expandedReward", {220, 300}, {0, 0});
        slot->SetAnchors({0, 0.5f}, {0, 0.5f});
        // The four slots come out at 125, 375, 625 and 875, the centres of four columns of 250
        // that together make up the bar's 1000. A different bar width or number of slots needs new
        // figures here.
        slot->SetAnchoredPosition({125.0f + 250.0f * i, 150});
        s->expandedRewards[i] = slot;
        auto* object = &slot->GetSceneObject();
        // First child of the slot, so the glow lies behind the picture and the labels.
        s->extendedRewardsGlowEffectObject[i] =
            Hidden(&TemplateBlocks::Picture(object, "glow", {200, 200}, ShapeSprites::Circle(200, true),
                                            {1, 0.85f, 0.3f, 0.5f})
                        ->GetSceneObject());
        s->expandedRewardsImages[i] =
            TemplateBlocks::Picture(object, "image", {100, 100}, nullptr, {1, 1, 1, 1}, {0, 40});
        s->expandedRewardsLabels[i] = Label(object, "caption", {220, 60}, 22, {0, -70});
        s->expandedRewardsPointLabels[i] = Label(object, "points", {220, 40}, 24, {0, -190});
        // Slots start hidden one by one, so showing the expanded view alone shows no rewards; each
        // needs its own switch.
        object->SetActive(false);
    }
    // Each tuple carries the address of a slide field, so writing through arrow stores the new
    // object in the slide. An arrow starts both switched off and at scale 0 in x and y; it takes
    // switching on and scaling up to make it visible.
    for (auto [arrow, x, name] : {std::tuple{&s->expandedLeftArrow, -500.0f, "expandedLeftArrow"},
                                  std::tuple{&s->expandedRightArrow, 500.0f, "expandedRightArrow"}}) {
        *arrow = Hidden(&TemplateBlocks::Picture(holder, name, {60, 120}, ShapeSprites::Box(60, true),
                                                 {1, 1, 1, 0.8f}, {x, 0})
                             ->GetSceneObject());
        (*arrow)->GetTransform().SetLocalScale({0, 0, 1});
    }
    // These follow the loop because the two arrow fields are filled there.
    TemplateBlocks::Input(s->expandedLeftArrow)->OnButtonClick = [s] { s->PreviousPage(); };
    TemplateBlocks::Input(s->expandedRightArrow)->OnButtonClick = [s] { s->NextPage(); };
    // The whole view takes the swipes, between its rewards too.
    holder->AddComponent<TouchableComponent>();
    // On the same object as the touchable component added just before, so the swipe and the touch
    // area cover the same view.
    s->customSwipe = holder->AddComponent<CustomSwipe>();
}

// The parent is a different one from that of the other builders: Build passes the content's own
// parent, so this panel stands beside the content.
void BuildSeasonClaim(Slide* s, SceneObject* parent) {
    s->claimHolder = Hidden(Panel(parent, "claimHolder", {1000, 1200}, {0, 0}));
    // Holds addresses of slide fields, not their values, since the fields are yet to be filled.
    // The loop below writes the new objects through them, and one body serves the four rewards.
    struct Column {
        const char* name;
        PPMainButton** button;
        platform::Text** header;
        platform::Text** amount;
    };
    const Column columns[4] = {
        {"world", &s->claimWorldRewardBtn, &s->worldHeader, &s->worldAmountLabel},
        {"region", &s->claimCountryRewardBtn, &s->regionHeader, &s->regionAmountLabel},
        {"franchise", &s->claimFranchiseRewardBtn, &s->franchiseHeader, &s->franchiseAmountLabel},
        {"division", &s->claimDivisionRewardBtn, &s->divisionHeader, &s->divisionAmountLabel}};
    for (int i = 0; i < 4; ++i) {
        // Gives rows at 420, 140, -140 and -420. The pictures after the loop repeat the first
        // three of these as plain numbers, so a change here has to be made there too.
        const float y = 420 - 280.0f * i;
        const std::string name = columns[i].name;
        *columns[i].header = Label(s->claimHolder, name + "Header", {400, 60}, 34, {-280, y});
        *columns[i].amount = Label(s->claimHolder, name + "AmountLabel", {300, 60}, 34, {20, y});
        *columns[i].button = Placer<PPMainButton>(s->claimHolder, name + "ClaimButton", {260, 100}, {330, y});
        (*columns[i].button)->GetSceneObject().SetActive(false);
    }
    // At x 20, the same place as the amount label of the first row, and the next picture does the
    // same in the second. They start hidden, so text and picture do not overlap at first.
    s->imgSeasonRewardsGlobal = TemplateBlocks::Picture(s->claimHolder, "imgSeasonRewardsGlobal", {120, 120},
                                                        nullptr, {1, 1, 1, 1}, {20, 420});
    s->imgSeasonRewardsRegion = TemplateBlocks::Picture(s->claimHolder, "imgSeasonRewardsRegion", {120, 120},
                                                        nullptr, {1, 1, 1, 1}, {20, 140});
    for (auto* image : {s->imgSeasonRewardsGlobal, s->imgSeasonRewardsRegion})
        image->GetSceneObject().SetActive(false);
    // Stands in the third row, the franchise one, at -140; the division row has no picture of its
    // own.
    s->seasonRewardPlayerItem = PlayerItemStockTable::BuildLargeIcon(s->claimHolder, {20, -140});
    s->seasonRewardPlayerItem->GetSceneObject().SetActive(false);
}

// The parts inside are left switched on, so showing the holder brings up the header, the
// description and the button in one step.
void BuildStart(Slide* s, SceneObject* content) {
    s->holderStartWorldTour = Hidden(Panel(content, "holderStartWorldTour", {900, 600}, {0, 100}));
    s->startWorldTourHeaderText =
        Label(s->holderStartWorldTour, "startWorldTourHeaderText", {840, 80}, 44, {0, 220});
    s->StartWorldTourDescriptionText =
        Label(s->holderStartWorldTour, "StartWorldTourDescriptionText", {840, 240}, 28, {0, 40});
    s->buttonStartWorldTour =
        Placer<PPMainButton>(s->holderStartWorldTour, "buttonStartWorldTour", {420, 110}, {0, -200});
}

} // namespace

SceneObject* WorldTourNew_Page::Build(SceneObject* parent) {
    auto frame = Frame::Make(parent, {0, -40});
    // The slide keeps the content as worldtourHolder, so switching that off hides what the
    // builders put under the content.
    frame.slide->worldtourHolder = frame.content;
    frame.slide->navigationCanvas =
        Holder(frame.content, "navigationCanvas", {1040, 60}, {0, 770})->AddComponent<platform::FadeGroup>();
    // The header goes first because later builders use its objects. The order also sets what is
    // drawn on top, since later children cover earlier ones: the gain holder lies over the match
    // row, and the expanded view over both.
    BuildHeader(frame.slide, frame.content);
    BuildRow(frame.slide, frame.content);
    BuildStart(frame.slide, frame.content);
    BuildGainAndTravel(frame.slide, frame.content);
    BuildRankAndStrip(frame.slide, frame.content);
    BuildExpandedView(frame.slide, frame.content);
    // Placed beside the content and not in it, so the claim panel can stay on screen while
    // worldtourHolder is switched off.
    BuildSeasonClaim(frame.slide, frame.content->Parent());
    return frame.Finish(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR);
}

// Passes Build as a function, so registering by itself creates no objects here.
void WorldTourNew_Page::RegisterTemplate() {
    Frame::Register(Build);
}

} // namespace Quorvela
