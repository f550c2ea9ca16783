#include "research/items/PlayersPlayerItems_Page.h"

#include "research/items/PlayersPlayerItems_Slide.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

using platform::SceneObject;
using P = TemplateBlocks;

SceneObject* PlayersPlayerItems_Page::Build(SceneObject* parent) {
    auto* slideRect = P::PageWithOneSlide(parent, LOAD_PATH, "PlayersPlayerItems_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<PlayersPlayerItems_Slide>();

    // The stock: two rows of five item buttons.
    for (int i = 0; i < ITEM_BUTTONS; ++i) {
        const float x = -400.0f + 200.0f * static_cast<float>(i % 5);
        const float y = 800.0f - 190.0f * static_cast<float>(i / 5);
        auto* button =
            &P::Child(slideObject, "itemButton" + std::to_string(i), {180, 170}, {x, y})->GetSceneObject();
        P::Picture(button, "background", {180, 170}, ShapeSprites::RoundedRect(180, 170, 24),
                   {0.92f, 0.94f, 0.98f, 1});
        s->itemLabels.push_back(P::Caption(button, "label", {170, 160}, 26));
        s->itemButtons.push_back(P::Input(button));
    }

    // The offers and their countdown.
    auto* offers = &P::Child(slideObject, "offerHolder", {1040, 420}, {0, 200})->GetSceneObject();
    s->offerHolder = offers;
    s->expiryLabel = P::Caption(offers, "expiryLabel", {1000, 50}, 32, {0, 180});
    s->countdown = s->expiryLabel->GetSceneObject().AddComponent<Countdown>();
    for (int i = 0; i < PlayerItemOffers::MAX_OFFERS; ++i) {
        auto* card = &P::Child(offers, "offer" + std::to_string(i), {320, 320}, {-340.0f + 340.0f * i, -30})
                          ->GetSceneObject();
        P::Picture(card, "background", {320, 320}, ShapeSprites::RoundedRect(320, 320, 30),
                   {0.95f, 0.9f, 1, 1});
        s->offerSaleLabels[i] = P::Caption(card, "saleLabel", {300, 50}, 40, {0, 120});
        s->offerLabels[i] = P::Caption(card, "label", {300, 90}, 28, {0, 40});
        auto* button = &P::Child(card, "button", {300, 100}, {0, -100})->GetSceneObject();
        P::Picture(button, "background", {300, 100}, ShapeSprites::RoundedRect(300, 100, 30),
                   {0.6f, 0.4f, 0.9f, 1});
        s->offerPriceLabels[i] = P::Caption(button, "priceLabel", {290, 90}, 26);
        s->offerButtons[i] = P::Input(button);
    }
    offers->SetActive(false);

    // The squad, upgradable players first.
    for (int i = 0; i < OVERVIEW_ROWS; ++i)
        s->overviewRows.push_back(P::Caption(slideObject, "playerRow" + std::to_string(i), {1000, 40}, 28,
                                             {0, -80.0f - 42.0f * static_cast<float>(i)},
                                             platform::TextAlignment::Left));

    page->AddComponent<PlayersPlayerItems_Page>()->pageState = PageState::PLAYERS_PLAYER_ITEMS;
    page->SetActive(true);
    return page;
}

void PlayersPlayerItems_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
