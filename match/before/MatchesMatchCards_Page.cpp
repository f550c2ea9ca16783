/*
 * Builds the match-cards page with its single slide and registers the builder as a page resource.
 * Build creates the slide component first, then BuildGrid and BuildOffer hang the card views and
 * the offer panel under its content holder and store them in the slide's fields. The slide works
 * only through those fields once it is enabled, so the page is activated after all of them are
 * set.
 */
#include "match/before/MatchesMatchCards_Page.h"

#include "match/before/MatchesMatchCards_Slide.h"
#include "match/before/ScreenBlocks.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "presentation/matchcards/MatchCardReveal_Modal.h"
#include "ui/buttons/PPMainButtonDivided.h"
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
using ScreenBlocks::Label;

constexpr int kColumns = 5;
constexpr float kCardScale = 1.1f;
constexpr Vec2 kCell{200, 250};

void BuildGrid(MatchesMatchCards_Slide* s, SceneObject* content) {
    // Rounds up, so that a last row that is only partly filled still gets its height: (15 + 4) / 5
    // gives 3 rows, and the holder becomes 1000 by 750.
    const int rows = (MatchesMatchCards_Page::CARD_KINDS + kColumns - 1) / kColumns;
    s->matchCardsHolder =
        TemplateBlocks::Child(content, "matchCardsHolder", {kCell.x * kColumns, kCell.y * rows}, {0, 250});
    auto* grid = &s->matchCardsHolder->GetSceneObject();
    // Cells are centred on the holder, filled from left to right and then downwards. Card 1 has
    // column 0 and row 0 and lands at (-400, 250), card 15 at (400, -250). Dividing by 2.0f keeps
    // the half step that an even number of rows or columns needs.
    for (int i = 0; i < MatchesMatchCards_Page::CARD_KINDS; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        auto* cell = &TemplateBlocks::Child(
                          grid, "card" + std::to_string(i + 1), kCell,
                          {(column - (kColumns - 1) / 2.0f) * kCell.x, ((rows - 1) / 2.0f - row) * kCell.y})
                          ->GetSceneObject();
        // The order of this list matters: the slide gives the card at index i of the reply to the
        // view at index i.
        s->cards.push_back(MatchCard2D::Build(cell, "MatchCard2D", kCardScale));
    }
}

void BuildOffer(MatchesMatchCards_Slide* s, SceneObject* content) {
    s->offerHolder = TemplateBlocks::Child(content, "offerHolder", {1000, 420}, {0, -480});
    auto* offer = &s->offerHolder->GetSceneObject();
    TemplateBlocks::Picture(offer, "offerBackground", {1000, 420}, ShapeSprites::RoundedRect(1000, 420, 28),
                            ScreenBlocks::kPanel)
        ->SetRaycastTarget(false);
    // Added before the card's holder and at the same place, so that the glow lies behind the card.
    auto* glow = TemplateBlocks::Picture(offer, "offerMatchCardGlow", {260, 320},
                                         ShapeSprites::Circle(260, false), {1, 0.85f, 0.3f, 0.5f}, {-360, 0});
    glow->SetRaycastTarget(false);
    s->offerMatchCardGlow = &glow->GetSceneObject();
    auto* cardHolder =
        &TemplateBlocks::Child(offer, "offerMatchCardHolder", {200, 260}, {-360, 0})->GetSceneObject();
    s->offerMatchCard = MatchCard2D::Build(cardHolder, "offerMatchCard", 1.2f);
    s->offerDiscountSticker =
        &TemplateBlocks::Picture(offer, "offerDiscountSticker", {120, 120}, ShapeSprites::Circle(120, false),
                                 {0.9f, 0.15f, 0.2f, 1}, {-250, 130})
             ->GetSceneObject();
    s->offerDiscountStickerLabel =
        Label(s->offerDiscountSticker, "offerDiscountStickerLabel", {110, 60}, 30, {0, 0});
    s->offerDescriptionLabel = Label(offer, "offerDescriptionLabel", {600, 120}, 28, {150, 110});
    s->offerCountdownLabel = Label(offer, "offerCountdownLabel", {600, 50}, 24, {150, 20});
    // The countdown sits on the label's own object but does not show its text there, because the
    // slide writes words and time into the label itself.
    s->offerCountdown = s->offerCountdownLabel->GetSceneObject().AddComponent<Countdown>();
    s->offerCountdown->showText = false;
    s->offerBtn = TemplateBlocks::Child(offer, "offerBtn", {520, 100}, {150, -110})
                      ->GetSceneObject()
                      .AddComponent<PPMainButtonDivided>();
    // The panel stays hidden until SetupOffer has found the offered card in the collection.
    offer->SetActive(false);
}

} // namespace

SceneObject* MatchesMatchCards_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "MatchesMatchCards_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // The slide lies two levels below the page object, which is the one to activate and return.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<MatchesMatchCards_Slide>();
    slide->fadeGroup = slideObject->GetComponent<platform::FadeGroup>();
    slide->contentHolder = TemplateBlocks::Child(slideObject, "contentHolder", {1080, 1400}, {0, 0});
    auto* content = &slide->contentHolder->GetSceneObject();
    BuildGrid(slide, content);
    BuildOffer(slide, content);
    page->AddComponent<MatchesMatchCards_Page>()->pageState = PageState::MATCHES_MATCH_CARDS;
    // Comes last because the slide's OnEnable uses fadeGroup, and the reply it asks for fills the
    // grid and the offer.
    page->SetActive(true);
    return page;
}

void MatchesMatchCards_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
