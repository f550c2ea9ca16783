/*
 * Builds the cross-promotion page and its cards in code. BuildPage makes the scroll view, the card
 * layout and, through BuildRows, the code rows, and stores their pointers in the slide. No card is
 * made at this stage: the slide receives BuildCard as its cardTemplate and calls it for the games
 * in the server's reply. Each new card is then filled in by its own Setup. RegisterTemplate ties
 * the whole build to the page's load path.
 */
#include "social/crosspromo/CrossPromo_Page.h"

#include "core/localization/LocalizeHelper.h"
#include "match/before/ScreenBlocks.h"
#include "social/crosspromo/CrossPromoCodes_Slide.h"
#include "social/crosspromo/CrossPromoTemplate.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/scroll/ScrollRectExtended.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using ScreenBlocks::Holder;
using ScreenBlocks::Label;
using ScreenBlocks::Panel;
using Game = CrossPromoTemplate::Game;

constexpr Vec2 kCard{1000, 420};
constexpr Vec2 kRow{1000, 150};

using ScreenBlocks::Placer;

// Makes one row per game in the Games table and wires it into the slide's rows by enum value, so
// the row found by Row(game) is the one on screen for that game.
void BuildRows(CrossPromoCodes_Slide* s, SceneObject* layout) {
    auto* block = Holder(layout, "layoutForPromosCodesObj", {kRow.x, kRow.y * 5}, {0, 0});
    s->layoutForPromosCodesObj = block;
    for (const auto& info : CrossPromoTemplate::Games()) {
        const int i = static_cast<int>(info.game);
        auto& row = s->Row(info.game);
        // The rows are placed by hand at y = 300, 150, 0, -150 and -300, which centres five of
        // them in the 750-high block. A height of 140 in a step of 150 leaves a gap of 10. A
        // hidden row keeps its place, so the others do not move up.
        row.row =
            Panel(block, std::string("row_") + info.key, {kRow.x, kRow.y - 10}, {0, 300.0f - kRow.y * i});
        row.rewardText = Label(row.row, "rewardText", {600, 130}, 22, {-180, 0});
        row.rewardText->SetAlignment(platform::TextAlignment::Left);
        row.codeText = Label(row.row, "codeText", {300, 60}, 30, {330, 0});
        row.activate = WidgetTemplates::BuildCustomButton(row.row, "activate", {260, 90});
        row.activate->GetSceneObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition({330, 0});
        auto* level = Label(row.row, "levelRequirement", {300, 60}, 22, {330, 0});
        level->SetText(LocalizeHelper::Get("Misc/Stats/League Level") + " 3");
        row.levelRequirement = &level->GetSceneObject();
        // The row stays hidden, as does the whole block below, until OnDataSuccess has a reply to
        // show.
        row.row->SetActive(false);
    }
    block->SetActive(false);
}

SceneObject* BuildPage(SceneObject* parent) {
    auto* slideRect =
        TemplateBlocks::PageWithOneSlide(parent, CrossPromo_Page::LOAD_PATH, "CrossPromoCodes_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<CrossPromoCodes_Slide>();
    slide->topDescription = Label(slideObject, "topDescription", {980, 120}, 30, {0, 780});
    auto* scrollObject =
        &TemplateBlocks::Child(slideObject, "scrollRect", {1040, 1400}, {0, -60})->GetSceneObject();
    slide->scrollRect = scrollObject->AddComponent<ScrollRectExtended>();
    auto* content = TemplateBlocks::Child(scrollObject, "content", {1040, 2800}, {0, 0});
    // The content hangs from the view's top, so the first card shows first.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    slide->scrollRect->SetContent(content);
    // The height of 760 matches the smallest one that OnDataSuccess gives the panel, so the two
    // should be changed together.
    auto* panel = TemplateBlocks::Child(&content->GetSceneObject(), "pagePanel", {100, 760}, {0, 0});
    slide->pagePanel = panel;
    // The cards and code rows stack from the content's top; the page panel behind them only sizes itself.
    auto* layout = TemplateBlocks::Child(&content->GetSceneObject(), "cardLayout", {kCard.x, 1400}, {0, -20});
    layout->SetAnchors({0.5f, 1}, {0.5f, 1});
    layout->SetPivot({0.5f, 1});
    layout->SetAnchoredPosition({0, -20});
    auto* group = layout->GetSceneObject().AddComponent<platform::VerticalLayoutGroup>();
    group->SetSpacing(20);
    // Each card keeps its own height: squeezed into the layout's, the cards would overlap.
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    // The layout has to grow past its 1400: three cards and the row block need 3 * 420 + 750 + 3 *
    // 20 = 2070.
    group->SetGrowToChildren(1400);
    group->SetChildAlignment(platform::TextAlignment::Center);
    slide->cardLayout = &layout->GetSceneObject();
    // The slide makes its cards through this function and so does not need to know the page class.
    // The function captures nothing and can be called at any time after the build.
    slide->cardTemplate = [](SceneObject* parent) { return CrossPromo_Page::BuildCard(parent); };
    // The row block goes into the same layout as the cards and comes first in it until the slide
    // moves it to the end.
    BuildRows(slide, slide->cardLayout);
    page->AddComponent<CrossPromo_Page>()->pageState = PageState::CROSS_PROMO;
    page->SetActive(true);
    return page;
}

} // namespace

CrossPromoTemplate* CrossPromo_Page::BuildCard(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "CrossPromoTemplate", kCard);
    auto* object = &root->GetSceneObject();
    auto* card = object->AddComponent<CrossPromoTemplate>();
    // The colours follow the enum order of the games, and there must be as many as GAMES, since
    // the loop below indexes them by the same number.
    static const platform::Color colours[] = {{0.12f, 0.35f, 0.66f, 1},
                                              {0.1f, 0.5f, 0.25f, 1},
                                              {0.45f, 0.2f, 0.6f, 1},
                                              {0.7f, 0.35f, 0.1f, 1},
                                              {0.2f, 0.2f, 0.25f, 1}};
    // A sprite is made for every game because the card does not know its own game yet; Setup picks
    // the one to show.
    for (int i = 0; i < CrossPromoTemplate::GAMES; ++i)
        card->backgroundSprite[static_cast<std::size_t>(i)] = TemplateBlocks::Tinted(
            ShapeSprites::RoundedRect(static_cast<int>(kCard.x), static_cast<int>(kCard.y), 30), colours[i]);
    // The background is made first so that the other parts are drawn over it, and it takes no
    // touches that are meant for them.
    card->background = TemplateBlocks::Picture(object, "background", kCard, nullptr);
    card->background->SetRaycastTarget(false);
    card->header = Label(object, "header", {600, 60}, 40, {-170, 160});
    card->objective = Label(object, "objective", {600, 80}, 26, {-170, 90});
    card->reward = Label(object, "reward", {300, 60}, 40, {330, 150});
    auto* field = Holder(object, "codeField", {600, 90}, {-170, -20});
    TemplateBlocks::Picture(field, "background", {600, 90}, ShapeSprites::RoundedRect(600, 90, 20));
    card->codeField = field->AddComponent<platform::InputField>();
    auto* text = TemplateBlocks::Caption(field, "text", {560, 70}, 30);
    text->SetColor({0.1f, 0.1f, 0.1f, 1});
    card->codeField->SetTextComponent(text);
    // The placeholder is kept both by the card, whose Setup writes its text, and by the field,
    // which shows it while nothing is typed.
    card->placeholder = TemplateBlocks::Caption(field, "placeholder", {560, 70}, 24);
    card->placeholder->SetColor({0.5f, 0.5f, 0.5f, 1});
    card->codeField->SetPlaceholder(card->placeholder);
    card->invalidCode = Label(object, "invalidCode", {600, 50}, 22, {-170, -90});
    card->claimButton = Placer<PPMainButton>(object, "claimButton", {300, 90}, {330, -20});
    card->playButton = Placer<PPMainButton>(object, "playButton", {300, 90}, {330, -140});
    // The card is switched on after its parts are wired; its texts and callbacks come from the
    // Setup call that follows in the slide.
    object->SetActive(true);
    return card;
}

SceneObject* CrossPromo_Page::Build(SceneObject* parent) {
    return BuildPage(parent);
}

// The page can be loaded as "Pages/" plus LOAD_PATH only after this has run.
void CrossPromo_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
