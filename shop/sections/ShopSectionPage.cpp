/*
 * Builds a shop page with a top and a bottom row, then fills it with cards over several frames.
 * SetShopSection stores the section's data and starts one of two tasks: the special section is
 * read as an object of named offers, the other rendered kinds as an array of products. Both tasks
 * get their cards from PlaceCard, fill them, forward their drags and end in Report, which passes
 * the number of finished cards to the caller's callback. The modal is held weakly and looked up
 * again for each card, because it may close while a task waits for the next frame.
 */
#include "shop/sections/ShopSectionPage.h"

#include "shop/ShopProduct.h"
#include "shop/cards/OfferShopProductCard.h"
#include "shop/cards/ShopProductPrefab.h"
#include "shop/modal/Shop_Modal.h"
#include "shop/store/ShopManager.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/Config.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <exception>

namespace Quorvela {

namespace {

using P = TemplateBlocks;
using Json = platform::Json;
using Type = ShopSection::SectionType;
using Special = SpecialShopProductPrefab::SpecialProductType;

// Returns the layout and hands the row's object back through the last parameter, since the page
// keeps both.
platform::HorizontalLayoutGroup* Row(platform::SceneObject* page, const char* name, float y,
                                     platform::SceneObject** row) {
    auto* rect = P::Child(page, name, {1240, 420}, {0, y});
    *row = &rect->GetSceneObject();
    auto* layout = (*row)->AddComponent<platform::HorizontalLayoutGroup>();
    layout->SetChildAlignment(platform::TextAlignment::Center);
    layout->SetSpacing(20);
    // With child control on and forced expansion off, cards get the preferred sizes that Size sets
    // on them instead of being stretched to fill the row.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return layout;
}

// No height or width keeps the card's own: the row sizes its cards, and a card it gave only its touch
// area's line would take taps on a strip across its middle, not where its texts are drawn.
void Size(ShopProductPrefab* card, float height, float width) {
    auto& object = card->GetSceneObject();
    auto* element = object.AddComponent<platform::LayoutElement>();
    auto* rect = object.GetComponent<platform::RectTransform>();
    // Each side falls back by itself: height 260 and width 0 on a card 300 wide give 300 by 260. A
    // card without a RectTransform gets 0 for a side that was not given.
    element->SetPreferredWidth(width > 0 ? width : rect ? rect->SizeDelta().x : 0);
    element->SetPreferredHeight(height > 0 ? height : rect ? rect->SizeDelta().y : 0);
}

} // namespace

// A kind missing here, such as PRECREDITS, gets its data stored by SetShopSection but no cards.
// The order of the list has no effect on IsRendered.
const std::vector<Type>& ShopSectionPage::VersionEnabled() {
    static const std::vector<Type> kinds = {Type::FIRST,   Type::CREDITS, Type::LOYALTY,    Type::BUNDLES,
                                            Type::SPECIAL, Type::ITEMS,   Type::MATCHCARDS, Type::DNA};
    return kinds;
}

bool ShopSectionPage::IsRendered(Type type) {
    const auto& kinds = VersionEnabled();
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

// The factory builds the whole page under the given parent and wires the page's plain pointers to
// the objects it has just made, so a field added to the page for a child object has to be set here
// too.
void ShopSectionPage::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "ShopSection", {1280, 1000});
        auto* object = &root->GetSceneObject();
        auto* page = object->AddComponent<ShopSectionPage>();
        page->topRowLayout = Row(object, "topRow", 230, &page->topRow);
        page->bottomRowLayout = Row(object, "bottomRow", -230, &page->bottomRow);
        page->bottomRowCanvasGroup = page->bottomRow->AddComponent<platform::FadeGroup>();
        page->paymentSecture = P::Caption(object, "paymentLabel", {900, 50}, 28, {0, -480});
        page->paymentLabel = &page->paymentSecture->GetSceneObject();
        // Shares its position with the payment caption, so it starts inactive to keep the two
        // texts from being drawn over each other.
        auto* offer = P::Caption(object, "offerAvaialbe", {900, 50}, 30, {0, -480});
        page->offerAvaialbe = &offer->GetSceneObject();
        page->countdown = page->offerAvaialbe->AddComponent<Countdown>();
        page->offerAvaialbe->SetActive(false);
        object->SetActive(true);
        return object;
    });
}

// Fields are stored before a task starts, because the tasks read the package, the modal and the
// callback from the page. A package that is no array leaves shopProductsList as it was.
void ShopSectionPage::SetShopSection(Type type, Shop_Modal* modal, const Json& package,
                                     OnComplete onComplete) {
    sectionType = type;
    _shopPackage = package;
    _modalRef = modal ? modal->WeakThis<Shop_Modal>() : platform::Weak<Shop_Modal>();
    _onComplete = std::move(onComplete);
    if (package.is_array())
        shopProductsList = ShopProduct::TRVLProductListFromJToken(package, Shop_Modal::MOST_PRODUCTS);
    if (paymentLabel && paymentLabel->ActiveSelf() && paymentSecture)
        paymentSecture->SetText(LocalizeHelper::Get("Game/Shop/Secure payment"));
    // Comes before the array check below, because this section's package is an object and would be
    // turned away there.
    if (type == Type::SPECIAL) {
        StartTask(RenderSpecial());
        return;
    }
    // A kind that is not rendered ends here without a report, so onComplete does not run for it;
    // IsRendered gives the answer beforehand.
    if (!IsRendered(type))
        return;
    if (!package.is_array()) {
        // Nothing to place: the page reports at once instead of holding the shop's set-up back.
        DebugLog::LogError("shop section " + std::to_string(static_cast<int>(type)) +
                           ": products are no list");
        Report(0);
        return;
    }
    StartTask(RenderProducts(type));
}

// Special cards have their own factory, which is what makes the downcast in RenderSpecial valid. A
// kind without a card returns null before anything is sized or recorded.
ShopProductPrefab* ShopSectionPage::PlaceCard(Type kind, bool top, float height, float width) {
    platform::SceneObject* row = top ? topRow : bottomRow;
    ShopProductPrefab* card =
        kind == Type::SPECIAL ? SpecialShopProductPrefab::Create(row) : ShopProductPrefab::Create(kind, row);
    if (!card)
        return nullptr;
    Size(card, height, width);
    cards.push_back(card);
    return card;
}

platform::Task ShopSectionPage::RenderProducts(Type type) {
    // Credits, items and match cards are spread over both rows; the other kinds put all their
    // cards in the top row.
    const bool twoRows = type == Type::CREDITS || type == Type::ITEMS || type == Type::MATCHCARDS;
    // A copy, so the loop keeps its own list and its products alive across the frames it waits,
    // even if the page's list is replaced meanwhile. SetShopSection starts this task only for an
    // array package, the case in which it assigns the list.
    const auto products = *shopProductsList;
    int shown = 0;
    for (std::size_t i = 0; i < products.size(); ++i) {
        // Caught per product, so one that throws is logged and left uncounted while the rest are
        // still placed.
        try {
            const auto& product = products[i];
            // Outside the debug configuration a product needs a price text from the store.
            // ProductExists is false until the store is initialised, so a page rendered before
            // that shows no products and reports 0.
            if (product && (Config::DEBUG() || ShopManager::Instance().ProductExists(product->SKU))) {
                // The row follows the place in the list, not the number of cards shown. With five
                // products of which the second is unknown to the store, the top row gets the first
                // and third, the bottom row the fourth and fifth.
                const bool top = !twoRows || i < 3;
                // The two-row kinds give their cards a width; the others keep their cards' own.
                auto* card = PlaceCard(type, top, twoRows && !top ? 260 : 0, twoRows ? 375 : 0);
                card->Fill(product, _modalRef.Get());
                if (type == Type::PRECREDITS)
                    preCreditProductName = product->getName();
                // The page's handler is read at the time of the drag, so it can be set or replaced
                // after the cards are made.
                card->OnShopProductDrag = [this](platform::PointerEventData& data) {
                    if (OnShopSectionDrag)
                        OnShopSectionDrag(data);
                };
                ++shown;
            }
        } catch (const std::exception& failure) {
            DebugLog::LogError(type == Type::PRECREDITS
                                   ? std::string("RENDER ERROR IN PRECREDITS")
                                   : std::string("shop product left out: ") + failure.what());
        }
        // Waits after every list entry, including those skipped or failed: 10 products take 10
        // frames however many are shown.
        co_await platform::NextFrame();
    }
    // Single-row kinds drop the spacing of 20 that Row set, so their cards sit edge to edge.
    if (!twoRows) {
        if (topRowLayout)
            topRowLayout->SetSpacing(0);
        if (bottomRowLayout)
            bottomRowLayout->SetSpacing(0);
    }
    Report(shown);
}

// Works on a copy of the offers, like RenderProducts. A package that is no object gives an empty
// list, and the page reports 0 at once.
platform::Task ShopSectionPage::RenderSpecial() {
    std::vector<std::pair<std::string, Json>> offers;
    if (_shopPackage.is_object())
        for (const auto& [key, value] : _shopPackage.items())
            offers.emplace_back(key, value);
    // Moves "crosspromo" behind all other offers and keeps the order of the rest: crosspromo,
    // videos, chest1 becomes videos, chest1, crosspromo. It is therefore the last card added to
    // the bottom row.
    std::stable_partition(offers.begin(), offers.end(),
                          [](const auto& offer) { return offer.first != "crosspromo"; });
    int shown = 0;
    for (const auto& [key, value] : offers) {
        // Only a placed card waits a frame: a reply's unknown offers cost no time.
        bool placed = false;
        try {
            // Stays null for a key that no branch below knows; such an offer is neither counted
            // nor logged.
            SpecialShopProductPrefab* card = nullptr;
            auto place = [&](bool top, float height, float width) {
                card = static_cast<SpecialShopProductPrefab*>(PlaceCard(Type::SPECIAL, top, height, width));
            };
            if (key == "videos") {
                // With the modal gone the engagement is still requested, but its reply is ignored.
                if (auto* modal = _modalRef.Get())
                    modal->EngageRewardedVideos();
                else
                    DeltaDNAEngageHelper::Engage("rewarded_videos", [](const Json&) {});
                place(true, 210, 370);
                card->SetSpecialShopVideo(value, _modalRef.Get());
            } else if (key == "offerwall") {
                place(true, 210, 370);
                card->SetSpecialShopOfferwall(value, _modalRef.Get());
            } else if (key == "credits1") {
                place(true, 205, 370);
                card->SetSpecialShopCreditsl(value, _modalRef.Get(), key);
            } else if (key == "chest1") {
                // Until the first gift is claimed, the reply must say whether the chest is
                // available. A missing or non-boolean entry throws before the card is made, so the
                // chest is left out. When it is available, the whole bottom row stops being
                // interactable, not just this card.
                if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED)) {
                    const Json* available = JsonRead::Present(value, "available");
                    if (!available || !available->is_boolean())
                        throw std::runtime_error("chest1 without \"available\"");
                    if (available->get<bool>() && bottomRowCanvasGroup)
                        bottomRowCanvasGroup->SetInteractable(false);
                }
                place(false, 260, 370);
                card->SetSpecialShopChest(value, _modalRef.Get(), key, Special::CHEST1);
            } else if (key == "crosspromo") {
                place(false, 260, 370);
                card->SetSpecialShopCrossPromo(value, _modalRef.Get());
            } else if (key == "chest2") {
                place(false, 260, 375);
                card->SetSpecialShopChest(value, _modalRef.Get(), key, Special::CHEST2);
            }
            if (card) {
                card->OnShopProductDrag = [this](platform::PointerEventData& data) {
                    if (OnShopSectionDrag)
                        OnShopSectionDrag(data);
                };
                ++shown;
                placed = true;
            }
        } catch (const std::exception& failure) {
            DebugLog::LogError("special offer " + key + " left out: " + failure.what());
        }
        if (placed)
            co_await platform::NextFrame();
    }
    Report(shown);
}

// The flag is set before the callback, so a callback that leads back here cannot report twice. It
// is not cleared again: a page object reports once in its life, even if SetShopSection is called a
// second time.
void ShopSectionPage::Report(int count) {
    if (reported_)
        return;
    reported_ = true;
    if (_onComplete)
        _onComplete(count, sectionType);
}

void ShopSectionPage::SetOfferCountdown(std::int64_t seconds) {
    if (!countdown)
        return;
    // Subscribed before Play, so that even a countdown that ends at once closes the shop.
    countdownEnd_ = countdown->OnCountdownEnd.Subscribe([this](float elapsed) { CloseModal(elapsed); });
    countdown->Reset();
    // A float holds whole seconds exactly up to 16,777,216, about 194 days; longer offers are
    // rounded slightly.
    countdown->SetSeconds(static_cast<float>(seconds));
    countdown->LeadingZeroExceptOnDays = true;
    countdown->SetPreText(LocalizeHelper::Get("Game/Shop/Offer expires in") + " ");
    countdown->Play();
}

// Lifts the block on hiding first, since Hide is meant to take effect even if the modal was
// blocked. The elapsed time is not used, and without a modal manager nothing happens.
void ShopSectionPage::CloseModal(float) {
    if (auto* modals = ModalManager::Instance()) {
        modals->SetBlockHide(false);
        modals->Hide();
    }
}

} // namespace Quorvela
