/*
 * Builds the market page's scene tree in code and hands the pieces to ResearchDNAMarket_Slide
 * through its public fields. Build makes the page and the slide, then runs one helper per area,
 * which creates the objects and stores the pointers the slide works with later. No market data is
 * read here: texts and visibility that depend on a tier or the reply start blank or hidden and are
 * set by the slide. The lists casePile, sliderButtons and glowPointsArray are filled in tier
 * order, because the slide uses the tier as their index. RegisterTemplate makes Build available as
 * a page template.
 */
#include "research/market/ResearchDNAMarket_Page.h"

#include "research/market/ResearchDNAMarket_Slide.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/visuals/CanisterStudio.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using P = TemplateBlocks;
using Spawn = DnaMarketPacks::CanisterSpawn;

const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};
const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
// The vault's sealed case of strands, as drawn for the game.
constexpr char kCasePicture[] = "pictures/dna/dna_case.png";
const platform::Color kOffer{0.98f, 0.55f, 0.1f, 1};
// The canisters stand far from every other 3D scene, seen only by the market's camera.
constexpr platform::Vec3 STUDIO_AT{3000, -20000, 0};

SceneObject* Holder(SceneObject* parent, const std::string& name, Vec2 size, Vec2 at) {
    return &P::Child(parent, name, size, at)->GetSceneObject();
}

platform::Text* Caption(SceneObject* parent, const std::string& name, Vec2 size, float font, Vec2 at,
                        platform::Color colour = kLight) {
    auto* text = P::Caption(parent, name, size, font, at);
    text->SetColor(colour);
    return text;
}

// A sticker with its label: a rounded badge in the offer colour.
SceneObject* Sticker(SceneObject* parent, const char* name, const char* label, Vec2 at,
                     platform::Text*& text) {
    auto* badge = P::Picture(parent, name, {150, 80}, ShapeSprites::RoundedRect(150, 80, 30), kOffer, at);
    // The label comes back through the reference parameter, so one call fills the slide's label
    // field while the badge is the return value. The badge stays hidden until an offer of its kind
    // is set up.
    text = Caption(&badge->GetSceneObject(), label, {150, 80}, 34, {0, 0}, {1, 1, 1, 1});
    badge->GetSceneObject().SetActive(false);
    return &badge->GetSceneObject();
}

// A struck-out label: the figure and a bar across it, sized by the slide to the figure's width.
SceneObject* Struck(SceneObject* parent, const char* name, const char* label, const char* strike, Vec2 at,
                    platform::Text*& text, SceneObject*& bar) {
    auto* holder = Holder(parent, name, {300, 60}, at);
    text = Caption(holder, label, {300, 60}, 34, {0, 0}, {0.75f, 0.78f, 0.85f, 1});
    bar =
        &P::Picture(holder, strike, {120, 6}, ShapeSprites::Plain(), {0.9f, 0.2f, 0.2f, 1})->GetSceneObject();
    holder->SetActive(false);
    return holder;
}

// One pile per tier: more cases the higher the tier.
void BuildCasePiles(ResearchDNAMarket_Slide* s, SceneObject* view) {
    // The slide moves and scales the holder per tier inside its area.
    auto* area = Holder(view, "casePileArea", {600, 300}, {0, 400});
    s->casePileHolder = Holder(area, "casePileHolder", {600, 300}, {0, 0});
    // Indexed by tier, so it needs an entry for every tier below TIERS.
    const int cases[] = {1, 2, 3, 4, 6};
    for (int tier = 0; tier < DnaMarketPacks::TIERS; ++tier) {
        auto* pile = Holder(s->casePileHolder, "casePile" + std::to_string(tier), {600, 300}, {0, 0});
        // The slide keeps the fade group of a pile, not its object: SetupPile shows the one whose
        // index matches the tier and raises its alpha from 0.
        s->casePile.push_back(pile->AddComponent<platform::FadeGroup>());
        for (int i = 0; i < cases[tier]; ++i) {
            // Columns are 190 apart and centred on the pile. Two cases give (0 - 0.5) * 190 = -95
            // and then 95; three or more give -190, 0 and 190. The fourth case starts a second row
            // at y 150, again from the left, so case 3 of tier 3 lands at (-190, 150).
            const float x = (i % 3 - (cases[tier] > 2 ? 1 : (cases[tier] - 1) * 0.5f)) * 190.0f;
            const float y = i < 3 ? 0.0f : 150.0f;
            P::Picture(pile, "case" + std::to_string(i), {180, 140}, P::BuiltIn(kCasePicture), {1, 1, 1, 1},
                       {x, y});
        }
        pile->SetActive(false);
    }
}

// The canister studio: a camera on a layer of its own draws the pooled canisters into the picture.
void BuildCanisterStudio(ResearchDNAMarket_Slide* s, SceneObject* view, SceneObject* page) {
    s->canisterGlow = &P::Picture(view, "canisterGlow", {620, 420}, ShapeSprites::Circle(420, true),
                                  {0.45f, 0.75f, 1, 0.25f}, {0, 90})
                           ->GetSceneObject();
    auto* picture = P::Child(view, "canisterImage", {1000, 500}, {0, 90});
    s->canisterImage = picture->GetSceneObject().AddComponent<platform::RawImage>();
    // The picture is 1000 wide and lies across the view, so it is kept from taking taps.
    s->canisterImage->SetRaycastTarget(false);
    picture->GetSceneObject().SetActive(false);
    auto* broken = P::Picture(view, "canisterBroken", {150, 300}, ShapeSprites::RoundedRect(150, 300, 40),
                              {0.55f, 0.8f, 1, 0.7f}, {0, 90});
    broken->GetSceneObject().GetTransform().SetLocalEulerAngles({0, 0, 24});
    // Shown for tier 0, for which CanistersFor returns no canisters.
    s->canisterBroken = &broken->GetSceneObject();
    for (int i = 0; i < 2; ++i) {
        auto* decoration =
            P::Picture(view, "floatingObject" + std::to_string(i), {40, 40}, ShapeSprites::Circle(40, true),
                       {0.55f, 0.85f, 1, 0.8f}, {i == 0 ? -380.0f : 380.0f, i == 0 ? 230.0f : -20.0f});
        s->canisterObjectsToAnimate.push_back(&decoration->GetSceneObject());
    }

    const auto parts = CanisterStudio::Build(page, STUDIO_AT, ResearchDNAMarket_Slide::RENDER_HEIGHT / 2.0f);
    auto* studio = parts.studio;
    s->canisterCam = parts.camera;
    // Canisters are created under this holder. Once used they stay parented to a spawn point, even
    // after they go back to the pool.
    s->canisterPoolHolder = SceneObject::Create("canisterPoolHolder", studio);
    struct Point {
        Spawn spawn;
        const char* name;
        platform::Vec3 at;
        float scale;
    };
    // Left and right points mirror each other in x. The outer ones sit at 380 with a z of 200 and
    // scale 0.42, against 200, 100 and 0.5 for the inner ones; the middle one is the largest at
    // 0.6.
    const Point points[] = {
        {Spawn::CENTER_MIDDLE, "canSpawnCenterMiddle", {0, 0, 0}, 0.6f},
        {Spawn::CENTER_A, "canSpawnCenterA", {-90, 40, 100}, 0.5f},
        {Spawn::CENTER_B, "canSpawnCenterB", {90, 40, 100}, 0.5f},
        {Spawn::LEFT_INNER, "canSpawnLeftInner", {-200, -20, 100}, 0.5f},
        {Spawn::LEFT_OUTER, "canSpawnLeftOuter", {-380, -40, 200}, 0.42f},
        {Spawn::RIGHT_INNER, "canSpawnRightInner", {200, -20, 100}, 0.5f},
        {Spawn::RIGHT_OUTER, "canSpawnRightOuter", {380, -40, 200}, 0.42f},
    };
    for (const auto& point : points) {
        auto* spawn = SceneObject::Create(point.name, studio);
        spawn->GetTransform().SetLocalPosition(point.at);
        spawn->GetTransform().SetLocalScale({point.scale, point.scale, point.scale});
        // Stored under the enum's value, so the table may be in any order, but every spawn that
        // CanistersFor names needs an entry in it.
        s->canSpawnPoints[static_cast<std::size_t>(point.spawn)] = spawn;
    }
    // Runs after the spawn points exist, since it reaches the objects that are under the studio at
    // this moment. The canisters are made later and get their layer in InitCanisters.
    platform::Layers::SetLayerRecursively(*studio, CanisterStudio::LAYER);
}

void BuildBonusRow(ResearchDNAMarket_Slide* s, SceneObject* view) {
    s->canisterBonusLabel = Caption(view, "canisterBonusLabel", {400, 50}, 30, {0, -170});
    s->canistersLabelHolder = Holder(view, "canistersLabelHolder", {900, 60}, {0, -220});
    auto label = [s](const char* name) {
        auto* text =
            P::Caption(s->canistersLabelHolder, name, {10, 60}, 32, {0, 0}, platform::TextAlignment::Left);
        text->SetColor(kLight);
        // With the pivot at the left edge, OffsetLabel can place a word by its starting x. The
        // width of 10 above is a starting value, which OffsetLabel replaces with the text's own
        // width.
        platform::RectTransform::Of(&text->GetSceneObject())->SetPivot({0, 0.5f});
        return text;
    };
    s->canisterLabelAmountA = label("canisterLabelAmountA");
    s->canisterLabelTierA = label("canisterLabelTierA");
    s->canisterLabelPlus = label("canisterLabelPlus");
    s->canisterLabelAmountB = label("canisterLabelAmountB");
    s->canisterLabelTierB = label("canisterLabelTierB");
}

// The tier slider with a button and a glowing marker per tier.
void BuildSlider(ResearchDNAMarket_Slide* s, SceneObject* view) {
    auto* track = P::Picture(view, "slider", {820, 24}, ShapeSprites::RoundedRect(820, 24, 12),
                             {0.08f, 0.1f, 0.14f, 0.9f}, {0, -320});
    // The track alone takes pointer input; fill and handle are switched off for it so that they do
    // not cover the track.
    track->SetRaycastTarget(true);
    auto* trackObject = &track->GetSceneObject();
    auto* slider = trackObject->AddComponent<platform::Slider>();
    slider->SetMinValue(0);
    // Values run from 0 to 4, one whole step per tier. GetDNADrawInfo lowers the top when the
    // reply holds fewer packs.
    slider->SetMaxValue(DnaMarketPacks::TIERS - 1);
    slider->SetWholeNumbers(true);
    auto* fill = P::Picture(trackObject, "fill", {820, 24}, ShapeSprites::RoundedRect(820, 24, 12),
                            {0.3f, 0.6f, 1, 1});
    fill->SetRaycastTarget(false);
    slider->SetFillRect(fill->GetRectTransform());
    auto* handle = P::Picture(trackObject, "handle", {64, 64}, TemplateBlocks::Disc(64), {1, 1, 1, 1});
    handle->SetRaycastTarget(false);
    slider->SetHandleRect(handle->GetRectTransform());
    s->slider = slider;
    for (int tier = 0; tier < DnaMarketPacks::TIERS; ++tier) {
        // Tiers 0 to 4 land at x -400, -200, 0, 200 and 400, close to the ends of the 820 wide
        // track.
        const float x = -400.0f + 200.0f * static_cast<float>(tier);
        auto* marker = P::Picture(view, "glowPoint" + std::to_string(tier), {124, 124},
                                  ShapeSprites::Circle(124, true), kOffer, {x, -390});
        // The marker shares the button's centre and is 124 wide against 90, so a rim of 17 shows
        // around the button. It must not take the tap meant for the button.
        marker->SetRaycastTarget(false);
        marker->GetSceneObject().SetActive(false);
        s->glowPointsArray.push_back(&marker->GetSceneObject());
        auto* button = P::Picture(view, "sliderButton" + std::to_string(tier), {90, 90},
                                  ShapeSprites::Circle(90, true), {0.2f, 0.28f, 0.45f, 1}, {x, -390});
        // The face shows the tier counted from 1, while the position in sliderButtons counts from
        // 0 and is the value a click gives the slider.
        Caption(&button->GetSceneObject(), "label", {90, 90}, 36, {0, 0})->SetText(std::to_string(tier + 1));
        s->sliderButtons.push_back(P::Input(&button->GetSceneObject()));
    }
}

void BuildBuyArea(ResearchDNAMarket_Slide* s, SceneObject* view) {
    s->freePullLabel = Caption(view, "freePullLabel", {900, 50}, 28, {0, -470});
    // This text is just a carrier for the clock. With showText off, the slide listens to the
    // countdown's updates and writes the finished sentence into freePullLabel itself.
    auto* ticking = P::Caption(view, "freePullCountDown", {10, 10}, 10, {0, -470});
    s->freePullCountDown = ticking->GetSceneObject().AddComponent<Countdown>();
    s->freePullCountDown->showText = false;
    // The buy and free-pull buttons share one place at y -560. The slide shows at most one of
    // them, and both stay hidden until a tier is set up.
    s->buttonBuy = P::Child(view, "buttonBuy", {600, 120}, {0, -560})
                       ->GetSceneObject()
                       .AddComponent<PPMainButtonDivided>();
    s->buttonBuy->GetSceneObject().SetActive(false);
    s->buttonFreePull = P::Child(view, "buttonFreePull", {520, 120}, {0, -560})
                            ->GetSceneObject()
                            .AddComponent<PPMainButton>();
    s->buttonFreePull->GetSceneObject().SetActive(false);
    s->discountSticker =
        Sticker(view, "discountSticker", "stickerDiscountLabel", {360, -500}, s->stickerDiscountLabel);
    // One call fills three fields: the holder as the result, the price label and its bar by
    // reference.
    s->discountPriceHolder = Struck(view, "discountPriceHolder", "originalPriceLabel", "strikeoutPrice",
                                    {0, -640}, s->originalPriceLabel, s->strikeoutPrice);
    s->expirationHolder = Holder(view, "expirationHolder", {900, 50}, {0, -690});
    auto* expiry = Caption(s->expirationHolder, "countDownObj", {900, 50}, 28, {0, 0}, kOffer);
    // Unlike the free-pull clock, this countdown writes its own text; SetTimerSeconds gives it the
    // prefix and the separators.
    s->countDownObj = expiry->GetSceneObject().AddComponent<Countdown>();
    s->expirationHolder->SetActive(false);
}

void BuildGoodwill(ResearchDNAMarket_Slide* s, SceneObject* view) {
    s->goodwillInfoHolder = Holder(view, "goodwillInfoHolder", {900, 130}, {0, -790});
    P::Picture(s->goodwillInfoHolder, "panel", {900, 130}, ShapeSprites::RoundedRect(900, 130, 30), kPanel);
    s->goodwillLabel = Caption(s->goodwillInfoHolder, "goodwillLabel", {560, 60}, 32, {-120, 0});
    // No sprite yet: UpdateGoodwillInfo sets it from the chest's rarity. The chest at x 340 and
    // the claim button at x 300 overlap, so the slide shows one or the other.
    s->chestImg = P::Picture(s->goodwillInfoHolder, "chestImg", {110, 110}, nullptr, {1, 1, 1, 1}, {340, 0});
    s->goodwillClaimButton = P::Child(s->goodwillInfoHolder, "goodwillClaimButton", {260, 100}, {300, 0})
                                 ->GetSceneObject()
                                 .AddComponent<PPMainButton>();
    s->goodwillClaimButton->GetSceneObject().SetActive(false);

    auto* banner = Holder(view, "goodwillBannerHolder", {900, 120}, {0, -200});
    // The banner has three fade groups. This one fades the whole banner in; those on the image and
    // the label fade just these two out. The number is in neither of the inner groups, so it stays
    // visible while they go and can fly to the goodwill label.
    s->goodwillBannerHolder = banner->AddComponent<platform::FadeGroup>();
    auto* image = P::Picture(banner, "goodwillBannerImg", {900, 120}, ShapeSprites::RoundedRect(900, 120, 30),
                             {0.12f, 0.5f, 0.3f, 0.95f});
    s->goodwillBannerImgGroup = image->GetSceneObject().AddComponent<platform::FadeGroup>();
    s->goodwillBannerLabel = Caption(banner, "goodwillBannerLabel", {600, 60}, 36, {-100, 0});
    s->goodwillBannerLabelGroup =
        s->goodwillBannerLabel->GetSceneObject().AddComponent<platform::FadeGroup>();
    // ActivateGoodwillBanner puts the number back at this same position before it plays, so the
    // two must be changed together.
    s->goodwillBannerNumber = Caption(banner, "goodwillBannerNumber", {200, 60}, 36, {366, -18.8f});
    banner->SetActive(false);
}

void BuildOffers(ResearchDNAMarket_Slide* s, SceneObject* view) {
    s->amountBonusSticker =
        Sticker(view, "amountBonusSticker", "stickerBonusLabel", {330, 720}, s->stickerBonusLabel);
    s->boostedDNAAmountHolder =
        Struck(view, "boostedDNAAmountHolder", "originalAmountLabel", "strikeoutAmount", {0, 650},
               s->originalAmountLabel, s->strikeoutAmount);
    // Hidden apart from its holder, so showing the holder does not bring the bar with it;
    // SetDNAAmountBoost and SetStrikeSize switch it on.
    s->strikeoutAmount->SetActive(false);
}

// A view of its own with one case and one draw button and no slider, offers or goodwill, so the
// welcome draw can be shown without market data.
void BuildTutorialView(ResearchDNAMarket_Slide* s, SceneObject* slide) {
    s->viewTutorial = Holder(slide, "viewTutorial", {1080, 1600}, {0, 0});
    s->labelDNAStringsHeaderTutorial =
        Caption(s->viewTutorial, "labelDNAStringsHeaderTutorial", {900, 70}, 40, {0, 500});
    P::Picture(s->viewTutorial, "case", {300, 230}, P::BuiltIn(kCasePicture), {1, 1, 1, 1}, {0, 150});
    s->buttonTutorialDraw = P::Child(s->viewTutorial, "buttonTutorialDraw", {560, 120}, {0, -240})
                                ->GetSceneObject()
                                .AddComponent<PPMainButton>();
    s->viewTutorial->SetActive(false);
}

} // namespace

SceneObject* ResearchDNAMarket_Page::Build(SceneObject* parent) {
    auto* slideRect = P::PageWithOneSlide(parent, LOAD_PATH, "ResearchDNAMarket_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // PageWithOneSlide returns the slide's rect, and the page is two parents above it. A change to
    // that nesting breaks this line.
    auto* page = slideObject->Parent()->Parent();
    // Added before the helpers run, because they store their objects in its fields.
    auto* s = slideObject->AddComponent<ResearchDNAMarket_Slide>();
    s->pageFrame = &P::Picture(slideObject, "pageFrame", {1040, 1700},
                               ShapeSprites::RoundedRect(1040, 1700, 50), {0.1f, 0.14f, 0.26f, 0.6f})
                        ->GetSceneObject();
    s->viewStandard = Holder(slideObject, "viewStandard", {1080, 1700}, {0, 0});
    auto* view = s->viewStandard;
    s->labelDNAStringsHeader = Caption(view, "labelDNAStringsHeader", {900, 60}, 34, {0, 790});
    s->labelDNAStringsAmount = Caption(view, "labelDNAStringsAmount", {400, 90}, 64, {0, 720});
    BuildCasePiles(s, view);
    BuildCanisterStudio(s, view, page);
    BuildBonusRow(s, view);
    BuildSlider(s, view);
    BuildBuyArea(s, view);
    BuildOffers(s, view);
    BuildGoodwill(s, view);
    // Both views start hidden; the slide's OnEnable shows one of the two.
    s->viewStandard->SetActive(false);
    BuildTutorialView(s, slideObject);
    // Over everything but the top bar: only the shop stays reachable during the shop-gift guidance.
    auto* blocker =
        P::Picture(slideObject, "clickBlockerOBJ", {1080, 1920}, ShapeSprites::Plain(), {0, 0, 0, 0.35f});
    blocker->SetRaycastTarget(true);
    s->clickBlockerOBJ = &blocker->GetSceneObject();
    s->clickBlockerOBJ->SetActive(false);
    page->AddComponent<ResearchDNAMarket_Page>()->pageState = PageState::RESEARCH_DNA_MARKET;
    // Switched on last, when the slide's fields are filled and the page state is set, since
    // OnEnable works with those fields.
    page->SetActive(true);
    return page;
}

void ResearchDNAMarket_Page::RegisterTemplate() {
    // The path comes to "Pages/ResearchDNAMarket_Page". This has to run before the page is first
    // loaded by that path.
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
