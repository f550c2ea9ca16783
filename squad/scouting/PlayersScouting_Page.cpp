/*
 * Builds the scouting page's object tree in code and hands it out through the resource registry.
 * Build creates one slide, hangs its three overlapping views, two countdowns and three card slots
 * beneath it, and stores pointers to them in the slide component's fields. Those pointers are the
 * link between layout and behaviour: the slide works through them and looks nothing up by name.
 * Activating the page comes last, because enabling the slide starts its first load.
 */
#include "squad/scouting/PlayersScouting_Page.h"

#include "squad/scouting/PlayersScouting_CardInfo.h"
#include "squad/scouting/PlayersScouting_Slide.h"
#include "squad/transfer/DNARarityBand.h"

#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

// Adds the shared light colour to the block caption, so text created through here needs no colour
// of its own.
platform::Text* Caption(SceneObject* parent, const std::string& name, Vec2 size, float font, Vec2 position) {
    auto* text = TemplateBlocks::Caption(parent, name, size, font, position);
    text->SetColor(kLight);
    return text;
}

// The views get the same size and centre and therefore lie on top of each other. The FadeGroup on
// each lets the slide show one at a time.
platform::FadeGroup* View(SceneObject* parent, const char* name) {
    return TemplateBlocks::Child(parent, name, {1080, 1500}, {0, 0})
        ->GetSceneObject()
        .AddComponent<platform::FadeGroup>();
}

PlayersScouting_CardInfo* CardSlot(SceneObject* parent, int index) {
    // Three columns 360 apart around the centre: index 0 gives -360, 1 gives 0 and 2 gives 360.
    // The remainder wraps, so index 3 would land on the first column again, at the same height.
    const float x = -360.0f + 360.0f * static_cast<float>(index % 3);
    auto* slot = &TemplateBlocks::Child(parent, "playerCard" + std::to_string(index), {300, 560}, {x, 200})
                      ->GetSceneObject();
    auto* info = slot->AddComponent<PlayersScouting_CardInfo>();
    info->playerCard = TemplateBlocks::Child(slot, "card", {260, 360}, {0, 80})
                           ->GetSceneObject()
                           .AddComponent<PPPlayerCard2D>();
    info->priceTagObject = &TemplateBlocks::Picture(slot, "priceTagObject", {260, 60},
                                                    ShapeSprites::RoundedRect(260, 60, 20), kPanel, {0, -140})
                                ->GetSceneObject();
    info->labelPrice = Caption(info->priceTagObject, "labelPrice", {250, 50}, 28, {0, 0});
    // The stamp has the card's centre, (0, 80), and is created after it.
    info->boughtStamp =
        &TemplateBlocks::Picture(slot, "boughtStamp", {220, 80}, ShapeSprites::RoundedRect(220, 80, 20),
                                 {0.8f, 0.2f, 0.2f, 0.9f}, {0, 80})
             ->GetSceneObject();
    info->labelBought = Caption(info->boughtStamp, "labelBought", {210, 70}, 32, {0, 0});
    // The stamp and the offer below start inactive, which leaves the plain price tag as a new
    // slot's initial look.
    info->boughtStamp->SetActive(false);
    // A discount's old and new prices share the price tag, side by side, with its sticker on the card's
    // corner.
    info->offerHolder = &TemplateBlocks::Child(slot, "offerHolder", {260, 60}, {0, -140})->GetSceneObject();
    info->labelPreviousPrice = Caption(info->offerHolder, "labelPreviousPrice", {120, 40}, 22, {-64, 0});
    // The line has the old price's centre, (-64, 0), so that it runs through the number. Move one
    // and the other must follow.
    info->graphicsSaleStrikeOut =
        &TemplateBlocks::Picture(info->offerHolder, "graphicsSaleStrikeOut", {100, 4}, ShapeSprites::Plain(),
                                 {0.9f, 0.2f, 0.2f, 1}, {-64, 0})
             ->GetSceneObject();
    info->labelNewPrice = Caption(info->offerHolder, "labelNewPrice", {130, 50}, 28, {62, 0});
    // The position is relative to the offer holder at y -140, so 330 means y 190 in the slot, near
    // the card's upper right. As a child of the holder, the sticker appears and disappears with
    // the offer.
    info->stickerLabel = Caption(info->offerHolder, "stickerLabel", {100, 50}, 28, {100, 330});
    info->offerHolder->SetActive(false);
    auto* band = &TemplateBlocks::Child(slot, "dnaRarityBand", {260, 30}, {0, -260})->GetSceneObject();
    info->dnaRarityBand = band->AddComponent<DNARarityBand>();
    // Eight circles at a pitch of 30, centred on the strip: the first at -105, the last at -105 +
    // 30 * 7 = 105. The push order matters, since the band fills its indicators by index.
    for (int d = 0; d < 8; ++d)
        info->dnaRarityBand->dnaRarityIndicators.push_back(TemplateBlocks::Picture(
            band, "indicator" + std::to_string(d), {24, 24}, ShapeSprites::Circle(24, true), {1, 1, 1, 1},
            {-105.0f + 30.0f * static_cast<float>(d), 0}));
    return info;
}

} // namespace

SceneObject* PlayersScouting_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "PlayersScouting_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The block returns the slide's rect, and the page object sits two levels above it.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<PlayersScouting_Slide>();

    s->labelProperty = Caption(slideObject, "labelProperty", {900, 50}, 26, {0, 780});
    auto* timer = TemplateBlocks::Caption(slideObject, "labelTimer", {900, 60}, 30, {0, 700});
    timer->SetColor(kLight);
    s->labelTimer = timer;
    // The countdown sits on the same object as labelTimer, so when the slide moves that label for
    // a discount, the batch countdown moves with it.
    s->countdownComponent = timer->GetSceneObject().AddComponent<Countdown>();
    s->timerHolder =
        &TemplateBlocks::Child(slideObject, "timerHolder", {900, 60}, {0, -620})->GetSceneObject();
    auto* offer = Caption(s->timerHolder, "countdownOffer", {900, 60}, 30, {0, 0});
    s->countdownOffer = offer->GetSceneObject().AddComponent<Countdown>();
    // Hidden until the slide finds a discounted player in a reply.
    s->timerHolder->SetActive(false);

    s->canvasGroupScanForNew = View(slideObject, "canvasGroupScanForNew");
    s->buttonScanForNew = TemplateBlocks::Child(&s->canvasGroupScanForNew->GetSceneObject(),
                                                "buttonScanForNew", {500, 130}, {0, 0})
                              ->GetSceneObject()
                              .AddComponent<PPMainButton>();

    s->canvasGroupAnimation = View(slideObject, "canvasGroupAnimation");
    auto* scan = &s->canvasGroupAnimation->GetSceneObject();
    // The lasers sweep a small scanner in its own units; the layout scales it up.
    auto* scanner = &TemplateBlocks::Child(scan, "scanner", {1, 1}, {0, 200})->GetSceneObject();
    // At this scale a laser of 0.02 by 0.4 becomes 30 by 600. The slide's laser start and end
    // points are in the same small units, so a change here also changes the length of the sweep.
    scanner->GetTransform().SetLocalScale({1500, 1500, 1});
    s->laserLeft = &TemplateBlocks::Picture(scanner, "laserLeft", {0.02f, 0.4f}, ShapeSprites::Plain(),
                                            {1, 0.2f, 0.2f, 0.9f})
                        ->GetSceneObject();
    s->laserRight = &TemplateBlocks::Picture(scanner, "laserRight", {0.02f, 0.4f}, ShapeSprites::Plain(),
                                             {1, 0.2f, 0.2f, 0.9f})
                         ->GetSceneObject();
    s->labelAnimationScanning = Caption(scan, "labelAnimationScanning", {700, 60}, 34, {0, -300});
    // Starts on the same spot as the scanning text; the slide moves it to the right of that text
    // once the localized width is known, keeping this y.
    s->labelAnimationScanningDots = Caption(scan, "labelAnimationScanningDots", {80, 60}, 34, {0, -300});

    s->canvasGroupPlayers = View(slideObject, "canvasGroupPlayers");
    // The slot order is the order of the batch: the slide puts player i into slot i.
    for (int i = 0; i < 3; ++i)
        s->playerCards.push_back(CardSlot(&s->canvasGroupPlayers->GetSceneObject(), i));

    page->AddComponent<PlayersScouting_Page>()->pageState = PageState::PLAYERS_SCOUTING;
    // Must follow the wiring above, since the slide's OnEnable uses the property label and the
    // views and then requests the batch.
    page->SetActive(true);
    return page;
}

// Makes Build available under "Pages/PlayersScouting_Page"; the path is made from LOAD_PATH, the
// same constant that Build passes on for the page.
void PlayersScouting_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
