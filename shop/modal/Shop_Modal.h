#pragma once
#include "shop/ShopSection.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomSwipe;
class PPMainButton;
class PPMainButtonDivided;
class ShopProduct;
class ShopSectionPage;
class ShopTab;
class SnapScroll;
enum class PageState;

// The in-game shop (ModalType SHOP): asks the game server for its sections, builds one page per rendered
// section side by side, one tab per listed one, and turns a card's buy tap into a store purchase. It also
// hosts the credit chests' confirm view and the first bi-weekly gift's tutorial. A fresh instance per
// opening; only the device's one-time flags and the store wrapper's state outlive it.
class Shop_Modal : public Modal {
public:
    static constexpr char LOAD_PATH[] = "Shop_Modal";
    static constexpr char GET_SHOP_CALL[] = "shop/get-shop";
    static constexpr float SECTION_WIDTH = 1280;
    // The most pages one reply builds (each kind twice over) and cards one page places: a reply of
    // thousands of sections or products would otherwise grow the shop without end.
    static constexpr std::size_t MOST_PAGES = 32;
    static constexpr std::size_t MOST_PRODUCTS = 48;

    // Raised each time the shop starts loading, and when it goes away.
    static platform::Event<>& OnShopOpened();
    static platform::Event<>& OnShopClosed();

    // Template wiring.
    platform::FadeGroup* shopView = nullptr;
    platform::SceneObject* scrollContainer = nullptr;
    SnapScroll* snapScroll = nullptr;
    CustomSwipe* customSwipe = nullptr;
    platform::SceneObject* tabHolder = nullptr;
    platform::FadeGroup* sectionHolder = nullptr;
    PPMainButton* helpButton = nullptr;
    platform::FadeGroup* confirmView = nullptr;
    platform::Text* confirmHeader = nullptr;
    platform::Text* confirmWarning = nullptr;
    platform::Image* confirmChest = nullptr;
    PPMainButton* cancelButton = nullptr;
    PPMainButtonDivided* acceptButton = nullptr;

    // The pages in the order they were created, and those still rendering.
    std::vector<ShopSectionPage*> _shopSectionsList;
    int _sectionsRenderedCount = 0;
    std::vector<ShopSection::SectionType> _availableTabs;
    std::vector<ShopTab*> shopTabs;
    std::map<int, ShopTab*> tabTable;
    // The gift tutorial runs; the gift card then points an arrow at itself.
    bool biWeeklyArrowShown = false;
    // The attribution events' parameters, filled at a buy click.
    std::vector<std::pair<std::string, std::string>> purchaseEvent;

    bool BiWeeklyGiftIsReady() const { return biWeeklyGiftIsReady_; }
    void SetBiWeeklyGiftIsReady(bool ready) { biWeeklyGiftIsReady_ = ready; }
    ShopSection::SectionType StartSection() const { return startSection_; }

    static void RegisterTemplate();

    // Sends "shop/get-shop" again; the loading overlay's retry.
    void GetDataForShop();
    void OnBuyClick(const ShopProduct& product);
    void OnBuyComplete(const std::string& text);
    void OnBuyError(const std::string&) {}
    void ShowConfirm(int cost, int rarity, std::function<void()> onConfirm);
    void HideConfirm();
    // A page's completion: a page that placed nothing is removed, that page itself.
    void SectionRendered(int productsRendered, ShopSectionPage* page);
    void OnNewSectionIndex(int sectionIndex);
    void LoadPage(PageState page);
    void ShowStaffPostGiftTut();
    static std::string GetProductsPlatform() { return "android"; }
    // Lets the shop be closed and used again after a gift claim that brought no reward modal.
    void EndGiftTutorial();
    // Asks the engagement service about rewarded videos, once for this opening however many pages
    // carry a video card.
    void EngageRewardedVideos();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShopData(const platform::Json& reply);
    void BuildSections(const platform::Json& sections);
    ShopSectionPage* CreatePage(ShopSection::SectionType type, const platform::Json& package);
    platform::Task WaitForSections();
    void CompleteSetup();
    void CreateTabs();
    void StartGiftTutorial();
    void JumpToStartSection();

    bool biWeeklyGiftIsReady_ = false;
    bool rewardedVideosEngaged_ = false;
    ShopSection::SectionType startSection_ = ShopSection::SectionType::NONE;
    std::vector<platform::ScopedSubscription> swipes_;
};

} // namespace Quorvela
