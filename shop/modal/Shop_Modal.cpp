/*
 * Asks the server for the shop's sections, builds a page for each one it can show, and handles
 * buying and the confirm view. Opening the modal sends the request; the reply goes through
 * OnShopData to BuildSections, and each page reports back to SectionRendered when it has drawn its
 * products. WaitForSections holds until the count of pending pages reaches zero, then
 * CompleteSetup places the pages, makes the tabs and jumps to the start page. The tabs are keyed
 * by a page's position in _shopSectionsList, so the list must not change once they exist.
 */
#include "shop/modal/Shop_Modal.h"

#include "shop/ShopProduct.h"
#include "shop/modal/ShopTab.h"
#include "shop/modal/SnapScroll.h"
#include "shop/sections/ShopSectionPage.h"
#include "shop/store/ShopManager.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "client/services/Vornic_Analytics.h"
#include "core/APICallManager.h"
#include "core/DateAndTimeHelper.h"
#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/PageState.h"
#include "core/PlayerPrefsHelper.h"
#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/SlideSwipeInput.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/LoadingSpinner.h"
#include "ui/scroll/CustomSwipe.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <map>

namespace Quorvela {

namespace {

using Json = platform::Json;
using Type = ShopSection::SectionType;
using Event = PlayerPrefsEvent;

// Null when there is no PageManager or its spinner is of another type, so callers check the
// result.
LoadingSpinner* Spinner() {
    auto* pages = PageManager::Instance();
    return pages ? dynamic_cast<LoadingSpinner*>(pages->loadingSpinner) : nullptr;
}

} // namespace

// The event is created on the first call and shared by all shops, so a listener can subscribe
// before any shop has been opened.
platform::Event<>& Shop_Modal::OnShopOpened() {
    static platform::Event<> event;
    return event;
}

platform::Event<>& Shop_Modal::OnShopClosed() {
    static platform::Event<> event;
    return event;
}

void Shop_Modal::OnEnable() {
    if (shopView) {
        shopView->GetSceneObject().SetActive(true);
        shopView->SetAlpha(1);
    }
    if (confirmView)
        confirmView->GetSceneObject().SetActive(false);
    if (customSwipe && snapScroll) {
        // The subscriptions are kept in swipes_ so that OnDisable can drop them together; without
        // that, each enabling would add another pair.
        swipes_.push_back(customSwipe->OnSwipeLeft.Subscribe(
            [this] { snapScroll->GoToSectionNeighbour(SnapScroll::SwipeDirection::LEFT); }));
        swipes_.push_back(customSwipe->OnSwipeRight.Subscribe(
            [this] { snapScroll->GoToSectionNeighbour(SnapScroll::SwipeDirection::RIGHT); }));
    }
    if (auto* input = SlideSwipeInput::Instance())
        input->BlockSliding();
    OnShopOpened().Invoke();
    PageManager::ShowLoadingOverlay();
    // A timeout sends the request again. The callback sits on the spinner, which the modal does
    // not own, so it holds only a weak reference, and OnDisable removes it.
    if (auto* spinner = Spinner())
        spinner->OnTimeOutShop = [owner = WeakThis<Shop_Modal>()] {
            if (auto* modal = owner.Get())
                modal->GetDataForShop();
        };
    GetDataForShop();
    auto& shop = ShopManager::Instance();
    if (shop.IsInitialized())
        shop.onPurchaseComplete = [owner = WeakThis<Shop_Modal>()](const std::string& text) {
            // A purchase that ends after the shop closed reports nothing.
            if (auto* modal = owner.Get())
                modal->OnBuyComplete(text);
        };
    else
        DebugLog::LogError("SHOP NOT INITIALIZED");
}

// Undoes what OnEnable set up outside the modal: the swipe handlers, the spinner's callback and
// the block on sliding. A new hook in OnEnable needs its counterpart here.
void Shop_Modal::OnDisable() {
    swipes_.clear();
    OnShopClosed().Invoke();
    if (auto* spinner = Spinner())
        spinner->OnTimeOutShop = nullptr;
    if (auto* input = SlideSwipeInput::Instance())
        input->UnblockSliding();
}

// Called on opening and again by the spinner's timeout, so more than one reply can arrive;
// OnShopData sorts that out. A failed call is only logged here, and asking again is left to the
// timeout.
void Shop_Modal::GetDataForShop() {
    const std::string platformName = ShopManager::PlatformName(ShopManager::GetStorePlatform());
    APICallManager::Instance().Post(
        platform::HttpFields{{"platform", platformName}}, GET_SHOP_CALL,
        {WeakThis<Shop_Modal>(), [this](const Json& reply) { OnShopData(reply); }},
        {WeakThis<Shop_Modal>(),
         [](const std::string& message) { DebugLog::LogError("data err" + message); }});
}

void Shop_Modal::OnShopData(const Json& reply) {
    // A reply with an error, or without a data object, changes nothing.
    const Json* data = JsonRead::Present(reply, "data");
    if (!data || !data->is_object() || JsonRead::Present(reply, "error"))
        return;
    // A retry's reply builds on a shop that may already show pages.
    if (!_shopSectionsList.empty() || _sectionsRenderedCount > 0)
        return;
    // These names only decide which pages get a tab in CreateTabs; the pages themselves come from
    // "sections".
    if (const Json* tabs = JsonRead::Present(*data, "tabs"); tabs && tabs->is_array())
        for (const auto& tab : *tabs)
            if (tab.is_string() && !tab.get<std::string>().empty())
                _availableTabs.push_back(ShopSection::GetShopSectionType(tab.get<std::string>(), Type::NONE));
    // The start page is chosen in this order: SPECIAL while the first gift is unclaimed, then the
    // section the modal was opened with, then the server's "selected_section". JumpToStartSection
    // has the fallback if none of them matches a tab.
    startSection_ = modalData ? static_cast<Type>(modalData->shopSection) : Type::NONE;
    if (PlayerPrefsHelper::IsNotComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED)) {
        startSection_ = Type::SPECIAL;
    } else if (startSection_ == Type::NONE) {
        if (const Json* selected = JsonRead::Present(*data, "selected_section");
            selected && selected->is_string())
            startSection_ = ShopSection::GetShopSectionType(selected->get<std::string>(), Type::NONE);
    }
    if (const Json* sections = JsonRead::Present(*data, "sections"); sections && sections->is_array())
        BuildSections(*sections);
    // With no page to wait for, the overlay is taken down here and CompleteSetup does not run.
    if (_shopSectionsList.empty()) {
        PageManager::HideLoadingOverlay();
        return;
    }
    StartTask(WaitForSections());
}

ShopSectionPage* Shop_Modal::CreatePage(Type type, const Json& package) {
    auto* object = platform::Resources::Instantiate(ShopSectionPage::PREFAB, scrollContainer);
    auto* page = object ? object->GetComponent<ShopSectionPage>() : nullptr;
    if (!page)
        return nullptr;
    // The page is listed and counted before SetShopSection, because its report may come during
    // that call and SectionRendered then needs both the list entry and the count.
    _shopSectionsList.push_back(page);
    ++_sectionsRenderedCount;
    // Drags that begin on a page are passed on to the swipe area, so they can still turn the
    // pages.
    page->OnShopSectionDrag = [this](platform::PointerEventData& data) {
        if (customSwipe)
            customSwipe->OnDrag(data);
    };
    // The page is held weakly: if it is gone when the report comes, SectionRendered gets null and
    // still lowers the count.
    page->SetShopSection(type, this, package,
                         [this, owner = page->WeakThis<ShopSectionPage>()](int count, Type) {
                             SectionRendered(count, owner.Get());
                         });
    return page;
}

void Shop_Modal::BuildSections(const Json& sections) {
    for (const auto& section : sections) {
        // Checked before each section, so whatever follows the limit is logged once and left out.
        if (_shopSectionsList.size() >= MOST_PAGES) {
            DebugLog::LogError("shop: sections past " + std::to_string(MOST_PAGES) + " pages left out");
            break;
        }
        const Json* name = JsonRead::Present(section, "section");
        if (!name || !name->is_string())
            continue;
        const Type type = ShopSection::GetShopSectionType(name->get<std::string>(), Type::NONE);
        ShopSectionPage* created = nullptr;
        const Json* products = JsonRead::Present(section, "products");
        if (products && ShopSectionPage::IsRendered(type)) {
            created = CreatePage(type, *products);
            const Json* expiresIn = JsonRead::Present(section, "offer_expires_in");
            const auto expires =
                expiresIn && expiresIn->is_number()
                    ? NumberInRange<std::int64_t>(*expiresIn, "offer_expires_in", 0, kMostSeconds)
                    : std::nullopt;
            // Only a positive time starts the countdown and swaps the payment label for the offer
            // sign. With 3600 the page counts down from an hour; with 0, a missing value or one
            // that is not a number it stays as it was.
            if (created && expires && *expires > 0) {
                if (created->paymentLabel)
                    created->paymentLabel->SetActive(false);
                if (created->offerAvaialbe)
                    created->offerAvaialbe->SetActive(true);
                created->SetOfferCountdown(*expires);
            }
        }
        // The SPECIAL page is built from the whole section, not from its "products", so it is made
        // even when that list is missing. It replaces created, so the highlight below goes to it.
        if (type == Type::SPECIAL)
            if (auto* special = CreatePage(type, section))
                created = special;
        // Stored on the page now and read by OnNewSectionIndex, which paints the tab of a
        // highlighted page while it is not the current one.
        if (const Json* highlight = JsonRead::Present(section, "highlight");
            created && highlight && highlight->is_boolean())
            created->highlight = highlight->get<bool>();
    }
}

void Shop_Modal::EngageRewardedVideos() {
    if (rewardedVideosEngaged_)
        return;
    // Set before the call, so this modal asks at most once, whatever the answer; the reply itself
    // is not used.
    rewardedVideosEngaged_ = true;
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::REWARDED_VIDEOS, [](const Json&) {});
}

// Each page must report once. A page with no products leaves the list before it is destroyed, so
// no gap remains: if the middle one of three reports 0, the other two end up at indexes 0 and 1.
void Shop_Modal::SectionRendered(int productsRendered, ShopSectionPage* page) {
    if (productsRendered == 0 && page) {
        std::erase(_shopSectionsList, page);
        page->GetSceneObject().SetActive(false);
        page->GetSceneObject().Destroy();
    }
    // Lowered for empty pages too; otherwise WaitForSections would never finish.
    --_sectionsRenderedCount;
}

platform::Task Shop_Modal::WaitForSections() {
    // Looks once per frame and does not wait at all if every page has already reported. A page
    // that never reports keeps the shop from being set up.
    while (_sectionsRenderedCount > 0)
        co_await platform::NextFrame();
    CompleteSetup();
}

void Shop_Modal::CompleteSetup() {
    if (!_shopSectionsList.empty()) {
        std::vector<platform::RectTransform*> rects;
        for (std::size_t i = 0; i < _shopSectionsList.size(); ++i) {
            auto* rect = platform::RectTransform::Of(&_shopSectionsList[i]->GetSceneObject());
            // Pages stand side by side by list index: the first at 0, the second at SECTION_WIDTH,
            // the third at twice that. Only x is set; each page keeps its own y.
            rect->SetAnchoredPosition({SECTION_WIDTH * static_cast<float>(i), rect->AnchoredPosition().y});
            rects.push_back(rect);
        }
        if (snapScroll) {
            snapScroll->SetupScrollSnap(rects);
            // Set before JumpToStartSection, so an index reported by that jump can reach the tabs.
            snapScroll->OnNewIndex = [this](int index) { OnNewSectionIndex(index); };
        }
        CreateTabs();
        PageManager::HideLoadingOverlay();
        // The template starts the holder at alpha 0, which hides the pages until they are in
        // place.
        if (sectionHolder)
            sectionHolder->SetAlpha(1);
    }
    if (helpButton)
        helpButton->Setup(LocalizeHelper::Get("Game/Shop/Help"),
                          [this] { LoadPage(PageState::HELP_CENTER); });
    // The tutorial needs all three: gift not yet claimed, gift ready, and an account newer than
    // seven days. biWeeklyGiftIsReady_ is read only at this point of the setup, so it has to be
    // set before the last page reports.
    if (PlayerPrefsHelper::IsNotComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED) && biWeeklyGiftIsReady_ &&
        DateAndTimeHelper::IsNewUser(DateAndTimeHelper::NewUserTimeSpan::NEWER_THAN_DAYS_7)) {
        // Marked as complete at the start of the tutorial, not at its end, so it does not begin
        // again the next time the shop opens.
        PlayerPrefsHelper::MarkAsComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED);
        StartGiftTutorial();
    } else {
        // Anyone who misses one of the conditions is marked as done as well, so the tutorial and
        // the forced SPECIAL start page do not come up on later visits.
        PlayerPrefsHelper::MarkAsComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED);
        PlayerPrefsHelper::MarkAsComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT);
    }
    // Comes last because StartGiftTutorial may have changed startSection_, and because the search
    // goes through the tabs made above.
    JumpToStartSection();
}

void Shop_Modal::CreateTabs() {
    if (_availableTabs.empty())
        return;
    for (std::size_t i = 0; i < _shopSectionsList.size(); ++i) {
        auto* page = _shopSectionsList[i];
        // A page whose type the server did not list stays in the scroll row but gets no tab.
        if (std::find(_availableTabs.begin(), _availableTabs.end(), page->sectionType) ==
            _availableTabs.end())
            continue;
        auto* object = platform::Resources::Instantiate(ShopTab::PREFAB, tabHolder);
        auto* tab = object ? object->GetComponent<ShopTab>() : nullptr;
        if (!tab)
            continue;
        // Collapsed tabs show only their picture: each is found by its page's kind.
        object->SetName("ShopTab_" + ShopSection::SectionName(page->sectionType));
        object->SetActive(true);
        tab->SetShopTab(*page, static_cast<int>(i), snapScroll);
        shopTabs.push_back(tab);
        // The key is the page's index, not the tab's place in the row. If page 1 of three has no
        // tab, the keys are 0 and 2, which match what the pager reports.
        tabTable[static_cast<int>(i)] = tab;
    }
}

void Shop_Modal::JumpToStartSection() {
    for (const auto& [index, tab] : tabTable)
        if (tab->type == startSection_) {
            if (snapScroll)
                snapScroll->JumpToSectionAnchor(index);
            return;
        }
    // Without a tab for the wanted section the shop opens on the first page. With no tabs at all,
    // no jump is made.
    if (!tabTable.empty() && snapScroll)
        snapScroll->JumpToSectionAnchor(0);
}

// Leaves the player only the SPECIAL tab by blocking help, the other tabs, hiding the modal and
// swiping. EndGiftTutorial has to lift each of these blocks, so a new one belongs in both methods.
void Shop_Modal::StartGiftTutorial() {
    startSection_ = Type::SPECIAL;
    // The help button stays in view but takes no taps until the gift is claimed.
    if (helpButton)
        if (auto* placed = helpButton->PlacedPrefab())
            placed->SetIsInteractable(false);
    for (auto* tab : shopTabs)
        tab->DisableButtonClick();
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(true);
    if (customSwipe)
        customSwipe->SetDisableSwipe(true);
    biWeeklyArrowShown = true;
}

void Shop_Modal::EndGiftTutorial() {
    biWeeklyArrowShown = false;
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(false);
    if (customSwipe)
        customSwipe->SetDisableSwipe(false);
    if (helpButton)
        if (auto* placed = helpButton->PlacedPrefab())
            placed->SetIsInteractable(true);
    // Covers all tabs, including SPECIAL, which was never blocked; setting it again changes
    // nothing.
    for (auto* tab : shopTabs)
        if (tab->button)
            tab->button->SetIsInteractable(true);
}

// First collapses all tabs and repaints the highlights, then opens the current one, so at most one
// tab is left expanded. If the new page has no tab, all of them stay collapsed.
void Shop_Modal::OnNewSectionIndex(int sectionIndex) {
    for (const auto& [index, tab] : tabTable) {
        const bool highlight = index < static_cast<int>(_shopSectionsList.size()) &&
                               _shopSectionsList[static_cast<std::size_t>(index)]->highlight;
        tab->SetActive(false, highlight);
    }
    if (auto found = tabTable.find(sectionIndex); found != tabTable.end())
        found->second->SetActive(true, false);
}

void Shop_Modal::OnBuyClick(const ShopProduct& product) {
    DebugLog::Log("ON BUY CLICK");
    auto& shop = ShopManager::Instance();
    // One purchase at a time: purchaseEvent holds the values of a single purchase, and a second
    // tap would overwrite those of the one still running.
    if (shop.IsPurchaseInProgress()) {
        DebugLog::Log("---OnBuyClick: Purchase still in progress ");
        return;
    }
    DebugLog::Log("---OnBuyClick: This ProductId = " + product.SKU);
    // Filled before the store is called, since OnBuyComplete reads these values when the purchase
    // ends.
    purchaseEvent.clear();
    purchaseEvent.emplace_back("af_quantity", "1");
    purchaseEvent.emplace_back("af_currency", shop.GetLocalizedCurrencyCode(product.SKU));
    purchaseEvent.emplace_back("af_revenue", Extensions::DecimalText(shop.GetLocalizedPrice(product.SKU)));
    purchaseEvent.emplace_back("af_content_id", product.SKU);
    shop.BuyConsumable(product.SKU);
}

void Shop_Modal::OnBuyComplete(const std::string&) {
    const std::map<std::string, std::string> values(purchaseEvent.begin(), purchaseEvent.end());
    auto& session = DataManager::Instance();
    auto& analytics = Vornic_Analytics::Instance();
    // The first purchase sends two events, "1st_purchase" and "total_revenue"; later ones send
    // only the second. The session flag tells them apart.
    if (!session.FIRSTPURCHASE()) {
        analytics.LogApsFlyerEvent("1st_purchase", values);
        session.SetFirstPurchase(true);
    }
    analytics.LogApsFlyerEvent("total_revenue", values);
    purchaseEvent.clear();
}

// Swaps the shop for the confirm view. Accepting runs onConfirm and nothing else here, so closing
// the view after a purchase is up to the caller.
void Shop_Modal::ShowConfirm(int cost, int rarity, std::function<void()> onConfirm) {
    if (snapScroll)
        snapScroll->ToggleSwipeArrowsVisibility(false);
    if (confirmHeader)
        confirmHeader->SetText(LocalizeHelper::Get("Game/Shop/Please confirm your purchase"));
    if (confirmChest)
        confirmChest->SetSprite(RarityConfig::Instance().GetChest(rarity, false));
    if (confirmWarning)
        confirmWarning->SetText(LocalizeHelper::Get("Game/Shop/chestbuytxt"));
    // The price is the button's second text, so a cost of 250 reads "250 <sprite=0>", where the
    // tag draws an icon from the text's sprite set.
    if (acceptButton)
        acceptButton->Setup(LocalizeHelper::Get("Game/Shop/Buy"), std::to_string(cost) + " <sprite=0>",
                            MainButtonColorPreset::PURPLE_CREDITS, [onConfirm = std::move(onConfirm)] {
                                if (onConfirm)
                                    onConfirm();
                            });
    // Registers HideConfirm as the back action, so that going back closes this view first. The
    // weak reference covers a modal that is gone by then.
    PageBackActionInterception::AddAction(
        [owner = WeakThis<Shop_Modal>()] {
            if (auto* modal = owner.Get())
                modal->HideConfirm();
        },
        PageBackActionInterception::InterceptType::MODAL);
    if (cancelButton)
        cancelButton->Setup(LocalizeHelper::Get("Misc/Buttons/Cancel"), [this] {
            // Cancel runs the registered back action instead of calling HideConfirm, so both ways
            // out share one path.
            PageBackActionInterception::InvokeAction();
            if (snapScroll)
                snapScroll->ToggleSwipeArrowsVisibility(true);
        });
    if (shopView)
        shopView->GetSceneObject().SetActive(false);
    if (confirmView) {
        confirmView->GetSceneObject().SetActive(true);
        // Made transparent before the fade, so the view does not flash at full strength when it is
        // activated.
        confirmView->SetAlpha(0);
        LeanTweenHelper::FadeInContent(confirmView);
    }
}

// The shop view is activated again before its fade, as ShowConfirm had switched the whole object
// off.
void Shop_Modal::HideConfirm() {
    if (confirmView)
        confirmView->GetSceneObject().SetActive(false);
    if (shopView) {
        shopView->GetSceneObject().SetActive(true);
        LeanTweenHelper::FadeInContent(shopView);
    }
}

// Asks for the new page first and then hides the modal, so the shop does not stay on top of the
// page it leads to.
void Shop_Modal::LoadPage(PageState page) {
    PageManager::Navigate(page, nullptr, true, 0);
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void Shop_Modal::ShowStaffPostGiftTut() {
    // Without a FeedbackModal the message is simply not shown.
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                            LocalizeHelper::Get("Staff/Staff_modals/shopgift2"), StaffType::SECRETARY, true);
}

} // namespace Quorvela
