/*
 * Follows a credits purchase from the engagement reply to the analytics log. SetUp installs the
 * attribution service and the sandbox store before starting the app and the shop. The test then
 * plans an engagement reply, lets it open the shop, and taps the first card of the credits
 * section. Its result is checked in three places: the server's request log, the club's balance in
 * the session, and the events read back by AttributionEvents.
 */
#include "ClientProcess.h"
#include "ServerOverlayScene.h"

#include "client/AppManager.h"
#include "client/services/DeltaDNAEngageHelper.h"
#include "core/PlayerPrefsHelper.h"
#include "session/DataManager.h"
#include "shop/cards/ShopProductPrefab.h"
#include "shop/modal/Shop_Modal.h"
#include "shop/modal/SnapScroll.h"
#include "shop/rewards/Reward_Modal.h"
#include "shop/sections/ShopSectionPage.h"
#include "shop/store/ShopManager.h"
#include "ui/effects/OverlayEffectTemplates.h"

#include "platform/services/AnalyticsLogFile.h"
#include "platform/services/AttributionService.h"
#include "platform/services/LocalSandboxStore.h"
#include "platform/ui/Button.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The shop against the local game server: the engagement service opens it at the credits page, a tap
// on a credits card buys through the sandbox store and the server's validation, and the attribution
// events of the purchase land in the analytics log.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class ShopIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        Shop_Modal::RegisterTemplate();
        Reward_Modal::RegisterTemplate();
        OverlayEffectTemplates::Register();
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-000000000001";
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        session.SetClub(club);
        // Both first-gift steps are marked as done before the app starts, so the shop opens as it
        // does for a club that has been through them.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT);
        platform::AttributionService::Install(std::make_shared<platform::LocalAttributionService>());
        platform::StoreService::Install(std::make_shared<platform::LocalSandboxStore>());
        // The app starts on its connecting page, which this scene does not build.
        world.ExpectLog("Current State>>CONNECTING");
        AppManager::Instance().StartApp();
        // These identifiers are the products the shop asks the store for; the card bought below
        // must be the first of them.
        ShopManager::Instance().InitializeShop({"quorvela.credits.small", "quorvela.credits.medium",
                                                "quorvela.credits.large", "quorvela.credits.weekly"});
        ASSERT_TRUE(Settle(0.5));
    }
    std::size_t Requests(const std::string& line) const {
        return integration::Occurrences(server.LogText(), line);
    }
    // The attribution events of the analytics log, in order.
    std::vector<Json> AttributionEvents() const {
        // Reads the file afresh on each call, one JSON object per line. Parsing runs with
        // exceptions off, so a broken line becomes a discarded value that fails is_object and is
        // skipped, as are entries without "event". A file that cannot be opened gives an empty
        // list.
        std::vector<Json> events;
        std::ifstream file(world.DataFolder() / platform::AnalyticsLogFile::FILE_NAME);
        for (std::string line; std::getline(file, line);) {
            const Json entry = Json::parse(line, nullptr, false);
            if (entry.is_object() && entry.contains("event"))
                events.push_back(entry);
        }
        return events;
    }
};

TEST_F(ShopIntegrationTest, AnEngagementOpensTheCreditsPageAndATapBuysOnceWithItsAttribution) {
    // The reply has to be planned before Engage sends the request. Its parameters name both the
    // action and the section, which is what the scroll position is checked against.
    Plan({{"endpoint", "delta-dna/request-engagement"},
          {"status", 200},
          {"json",
           {{"data",
             {{"engagement", {{"parameters", {{"action", "show_store"}, {"shop_section", "credits"}}}}}}},
            {"error", nullptr}}},
          {"times", 1}});
    DeltaDNAEngageHelper::Engage("shop_test", [](const Json&) {});
    // Opening the shop is a chain in which one reply leads to the next request, so six rounds are
    // run instead of one long wait.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(Settle(0.5));
    auto* shop = dynamic_cast<Shop_Modal*>(modals->CurrentModal());
    ASSERT_NE(shop, nullptr) << server.LogText();
    EXPECT_EQ(Requests("/api/v1/shop/get-shop platform=googleplay"), 1u) << server.LogText();
    ShopSectionPage* credits = nullptr;
    // Finds the section by type, because its place in the list is not fixed, and checks that the
    // scroller has stopped at that same index. The cast matches the scroller's signed index.
    for (std::size_t i = 0; i < shop->_shopSectionsList.size(); ++i)
        if (shop->_shopSectionsList[i]->sectionType == ShopSection::SectionType::CREDITS) {
            credits = shop->_shopSectionsList[i];
            EXPECT_EQ(shop->snapScroll->currentSectionIndex, static_cast<int>(i));
        }
    ASSERT_NE(credits, nullptr);
    // The sandbox lacks one of the five credit products.
    ASSERT_EQ(credits->cards.size(), 4u);
    credits->cards[0]->GetSceneObject().GetComponent<platform::Button>()->Click();
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(Settle(0.5));
    // Exactly one validation shows that a single tap was not sent twice.
    EXPECT_EQ(Requests("/api/v1/shop/validate-payment"), 1u) << server.LogText();
    // The balance must be exactly 20500, so credits added twice would fail here even though the
    // request count is right.
    EXPECT_EQ(DataManager::Instance().Credits, 20000 + 500)
        << "the starter pack's credits, in the club's balance";
    const auto events = AttributionEvents();
    // The size is asserted first because the lines below index both entries. The order matters
    // too: the first-purchase event precedes the revenue event, and both must name the product
    // that was tapped.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "1st_purchase");
    EXPECT_EQ(events[1]["event"], "total_revenue");
    for (const auto& event : events)
        EXPECT_EQ(event["params"]["af_content_id"], "quorvela.credits.small") << event.dump();
}

} // namespace
} // namespace Quorvela::testing_overlays
