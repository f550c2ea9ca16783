// The shop's layout: a masked view of the side-by-side pages with its swipe area and hints, the tab row,
// the help button and the chest confirm view; and the templates of its pages and tabs.
#include "shop/modal/ShopTab.h"
#include "shop/modal/Shop_Modal.h"
#include "shop/modal/SnapScroll.h"
#include "shop/sections/ShopSectionPage.h"

#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {

using P = TemplateBlocks;
using platform::SceneObject;

// A page is 1280 units wide; the portrait canvas shows it at 1080.
constexpr float kPageScale = 1080.0f / 1280.0f;
constexpr platform::Vec2 kView{1280, 1100};
constexpr float kTabHeight = 110;

platform::FadeGroup* Group(SceneObject* object) {
    return object->AddComponent<platform::FadeGroup>();
}

// Each page's own sign in its colour, so a collapsed tab says which page it opens.
platform::SpritePtr TabPicture(const std::string& icon) {
    const auto* entry = IconTable::Instance().Find(icon);
    return entry ? P::Tinted(IconTable::Picture(icon, 104), entry->colour) : nullptr;
}

} // namespace

void ShopTab::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](SceneObject* parent) {
        // The row lays tabs out by their layout width; the button is drawn at that width times the
        // factor under the inverse scale, so a collapsed tab takes 110 of the row and an expanded one 300.
        constexpr float kFactor = LAYOUT_WIDTH_RECT_TRANSFORM_SCALE_FACTOR;
        auto* root = P::Root(parent, "ShopTab", {LAYOUT_WIDTH_DEFAULT, kTabHeight});
        auto* object = &root->GetSceneObject();
        auto* tab = object->AddComponent<ShopTab>();
        tab->layoutElement = object->AddComponent<platform::LayoutElement>();
        tab->button = WidgetTemplates::BuildCustomButton(
            object, "button", {LAYOUT_WIDTH_DEFAULT * kFactor, kTabHeight * kFactor});
        tab->button->GetSceneObject().GetTransform().SetLocalScale({1 / kFactor, 1 / kFactor, 1});
        // The picture keeps the collapsed tab's middle; an expanded tab shows its label beside it.
        const float collapsed = LAYOUT_WIDTH_DEFAULT * kFactor;
        tab->imageIcon = P::Picture(&tab->button->GetSceneObject(), "imageIcon", {64 * kFactor, 64 * kFactor},
                                    nullptr, {1, 1, 1, 1}, {collapsed / 2, 0});
        tab->imageIcon->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
        if (tab->button->buttonLabel) {
            tab->label = tab->button->buttonLabel;
            tab->label->GetRectTransform()->Stretch(collapsed - 24, 8, 24, 8);
            tab->canvasGroupLabel = Group(&tab->label->GetSceneObject());
        }
        tab->config.spriteCredits = TabPicture("shop_credits");
        tab->config.spriteBundle = TabPicture("shop_bundles");
        tab->config.spriteStar = TabPicture("star");
        tab->config.spriteLoyalty = TabPicture("shop_loyalty");
        tab->config.spriteMatchCards = TabPicture("shop_match_cards");
        tab->config.spritePlayerItems = TabPicture("shop_items");
        tab->config.spriteSpecial = TabPicture("shop_special");
        tab->config.spritePlayers = TabPicture("shop_players");
        tab->config.spriteDNA = TabPicture("shop_dna");
        return object;
    });
}

void Shop_Modal::RegisterTemplate() {
    ShopSectionPage::RegisterTemplate();
    ShopTab::RegisterTemplate();
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](SceneObject* parent) {
        auto* rootRect = P::Root(parent, LOAD_PATH, {1080, 1920});
        auto* root = &rootRect->GetSceneObject();
        P::Picture(root, "background", {1080, 1920}, ShapeSprites::Plain(), {0.05f, 0.08f, 0.16f, 0.96f});
        auto* modal = root->AddComponent<Shop_Modal>();
        modal->modalType = ModalType::SHOP;

        auto* view = &P::Child(root, "shopView", {1080, 1920})->GetSceneObject();
        modal->shopView = Group(view);
        auto* frame = &P::Child(view, "shopFrame", kView, {0, 60})->GetSceneObject();
        frame->GetTransform().SetLocalScale({kPageScale, kPageScale, 1});
        auto* viewport = &P::Child(frame, "viewport", kView)->GetSceneObject();
        viewport->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
        viewport->AddComponent<platform::Mask>();
        auto* swipeArea = &P::Child(viewport, "CustomSwipe", kView)->GetSceneObject();
        swipeArea->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
        modal->customSwipe = swipeArea->AddComponent<CustomSwipe>();
        auto* holder = &P::Child(viewport, "sectionHolder", kView)->GetSceneObject();
        modal->sectionHolder = Group(holder);
        modal->sectionHolder->SetAlpha(0);
        auto* scroll = P::Child(holder, "scrollContainer", kView);
        modal->scrollContainer = &scroll->GetSceneObject();
        auto* pager = frame->AddComponent<SnapScroll>();
        pager->scrollSection = scroll;
        pager->startSection = 1;
        const auto arrow = ShapeSprites::Circle(60, true);
        pager->swipeArrowLeft =
            P::Picture(frame, "swipeArrowLeft", {60, 60}, arrow, {1, 1, 1, 0.6f}, {-600, 0});
        pager->swipeArrowRight =
            P::Picture(frame, "swipeArrowRight", {60, 60}, arrow, {1, 1, 1, 0.6f}, {600, 0});
        modal->snapScroll = pager;

        // Below the modal layer's close button, so that no tab lies under it: every tab of the row fits the
        // portrait screen (six collapsed and one expanded take 1,032 of its 1,080).
        auto* tabs = P::Child(view, "tabHolder", {1040, kTabHeight}, {0, 620});
        auto* tabRow = tabs->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
        tabRow->SetChildAlignment(platform::TextAlignment::Center);
        tabRow->SetSpacing(12);
        tabRow->SetChildControlWidth(true);
        tabRow->SetChildControlHeight(false);
        tabRow->SetChildForceExpandWidth(false);
        tabRow->SetChildForceExpandHeight(false);
        modal->tabHolder = &tabs->GetSceneObject();
        modal->helpButton = P::Child(view, "helpButton", {300, 100}, {330, -820})
                                ->GetSceneObject()
                                .AddComponent<PPMainButton>();

        auto* confirm = &P::Child(root, "confirmView", {900, 1000})->GetSceneObject();
        P::Picture(confirm, "confirmBackground", {900, 1000}, ShapeSprites::RoundedRect(900, 1000, 40),
                   {0.13f, 0.19f, 0.33f, 1});
        modal->confirmView = Group(confirm);
        modal->confirmHeader = P::Caption(confirm, "headerLabel", {820, 120}, 44, {0, 380});
        modal->confirmChest = P::Picture(confirm, "chestImage", {320, 320}, nullptr, {1, 1, 1, 1}, {0, 120});
        modal->confirmWarning = P::Caption(confirm, "warningLabel", {820, 160}, 32, {0, -140});
        modal->cancelButton = P::Child(confirm, "cancelButton", {360, 110}, {-200, -380})
                                  ->GetSceneObject()
                                  .AddComponent<PPMainButton>();
        modal->acceptButton = P::Child(confirm, "acceptButton", {400, 110}, {200, -380})
                                  ->GetSceneObject()
                                  .AddComponent<PPMainButtonDivided>();
        confirm->SetActive(false);
        root->SetActive(true);
        return root;
    });
}

} // namespace Quorvela
