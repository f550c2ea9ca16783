// The shop drawn offscreen: the credits page with its bonus and discount stickers and the struck
// pre-discount price, and the special page with its offers.
#include "tests/support/ScreenPixels.h"
#include "tests/ui/modals/OverlayScene.h"

#include "core/PlayerPrefsHelper.h"
#include "session/DataManager.h"
#include "shop/cards/ShopProductPrefab.h"
#include "shop/modal/Shop_Modal.h"
#include "shop/sections/ShopSectionPage.h"
#include "shop/store/ShopManager.h"
#include "ui/effects/OverlayEffectTemplates.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/services/FakeStoreService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cstdlib>
#include <memory>

namespace Quorvela::testing_overlays {
namespace {

using platform::Color;
using platform::Json;
using testing_support::At;
using testing_support::Near;

// The fixture puts a real OpenGL backend and an offscreen renderer under the overlay scene, so a
// test can compare pixels as well as widget state. Each test gives Open its sections, takes one
// picture with Shoot, and looks up sample points through Centre.
class ShopModalDrawingTest : public OverlayScene {
protected:
    // The order matters: the backend is installed before the renderer is created, and the fake
    // store is stocked and installed before InitializeShop names the same two skus.
    void SetUp() override {
        OverlayScene::SetUp();
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        // Without an OpenGL context this assertion ends SetUp. GoogleTest then skips the test body
        // but still runs TearDown, so the renderer may still be empty there.
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        platform::RenderSystem::Install(std::move(backend));
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        ASSERT_TRUE(renderer);
        WidgetTemplates::RegisterAll();
        OverlayEffectTemplates::Register();
        Shop_Modal::RegisterTemplate();
        UseFakeGameServer(http);
        DataManager::Instance().ApiToken = "token";
        store->catalogue = {platform::FakeStoreService::Product("quorvela.credits.small", "0.99"),
                            platform::FakeStoreService::Product("quorvela.credits.large", "19.99")};
        platform::StoreService::Install(store);
        ShopManager::Instance().InitializeShop({"quorvela.credits.small", "quorvela.credits.large"});
        // With the first gift marked as handled, the shop opens on the section that Open asks for.
        // Left unmarked, the first visit would lead to the special page instead.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT);
    }
    void TearDown() override {
        // The renderer goes first, while the backend is still installed. Resetting an empty
        // pointer does nothing, so this also holds after a SetUp that stopped early.
        renderer.reset();
        platform::RenderSystem::Install(nullptr);
        OverlayScene::TearDown();
    }
    // Routes the shop reply before the modal is shown, because showing it sends the request. The
    // order of the sections decides the page indices the tests use. The result is null when the
    // current modal is not a Shop_Modal, so callers assert it first.
    Shop_Modal* Open(const Json& sections, ShopSection::SectionType at) {
        http->Route(platform::HttpMethod::Post, "/api/v1/shop/get-shop",
                    platform::FakeHttpClient::Reply::With(
                        200, Json{{"data", {{"sections", sections}, {"tabs", {"special", "credits"}}}},
                                  {"error", nullptr}}
                                 .dump()));
        auto data = std::make_shared<ModalData>();
        data->shopSection = static_cast<int>(at);
        modals->SetModalAndShow(ModalType::SHOP, data);
        world.Advance(2);
        return dynamic_cast<Shop_Modal*>(modals->CurrentModal());
    }
    // Returns the picture as read back from the saved file, or null when the capture fails. If the
    // environment variable named by keepVariable is set, its value is the path where a copy is
    // kept for viewing.
    std::shared_ptr<platform::Texture> Shoot(const char* name, const char* keepVariable) {
        auto file = world.DataFolder() / name;
        if (!renderer->Capture(file))
            return nullptr;
        if (const char* keep = std::getenv(keepVariable))
            platform::SavePng(*platform::LoadTexture(file), keep);
        return platform::LoadTexture(file);
    }
    // The screen point (y from the bottom) of a widget's centre.
    static std::pair<int, int> Centre(platform::Component* widget) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre even for a rotated
        // widget. Corners at (100, 200) and (300, 260) give (200, 230); the cast drops any
        // fraction.
        const auto corners = widget->GetSceneObject().GetComponent<platform::RectTransform>()->WorldCorners();
        return {static_cast<int>((corners[0].x + corners[2].x) / 2),
                static_cast<int>((corners[0].y + corners[2].y) / 2)};
    }

    // Shared with the services they are installed into, while the fixture keeps its own handle to
    // route replies and fill the catalogue.
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    std::shared_ptr<platform::FakeStoreService> store = std::make_shared<platform::FakeStoreService>();
    std::unique_ptr<platform::Renderer> renderer;
};

// Four offers besides the section's name: a video, credits, a chest and a cross-promotion. The
// special page test expects exactly one card for each.
const Json kSpecial{{"section", "special"},
                    {"videos", {{"available", true}}},
                    {"credits1", {{"available", true}}},
                    {"chest1", {{"available", true}, {"rarity", 3}, {"cost", 250}}},
                    {"crosspromo", {{"claimed", 120}}}};
// One product per case: plain, with a bonus (500 raised by 20 percent is 600), and discounted with
// an earlier sku. Every sku named here is also in the fake catalogue, since products unknown to
// the store get no card.
const Json kCredits{{"section", "credits"},
                    {"products",
                     {{{"id", 1},
                       {"can_buy", true},
                       {"sku", "quorvela.credits.small"},
                       {"value", {{{"type", "credits"}, {"amount", 500}}}}},
                      {{"id", 2},
                       {"can_buy", true},
                       {"sku", "quorvela.credits.small"},
                       {"bonus", {{"bonus_percent", "20"}}},
                       {"value", {{{"type", "credits"}, {"amount", 600}, {"amount_before", 500}}}}},
                      {{"id", 3},
                       {"can_buy", true},
                       {"sku", "quorvela.credits.large"},
                       {"sku_before", "quorvela.credits.small"},
                       {"discount", 30},
                       {"value", {{{"type", "credits"}, {"amount", 9000}}}}}}}};

TEST_F(ShopModalDrawingTest, TheCreditsPageShowsItsStickersAndTheStruckPrice) {
    auto* shop = Open({kSpecial, kCredits}, ShopSection::SectionType::CREDITS);
    ASSERT_NE(shop, nullptr);
    // Page 1, because the credits section comes second in the reply.
    auto* page = shop->_shopSectionsList.at(1);
    ASSERT_EQ(page->cards.size(), 3u);
    auto shot = Shoot("credits.png", "QUORVELA_KEEP_SHOP_CREDITS_SHOT");
    ASSERT_TRUE(shot);
    // A point low on the screen serves as the reference for bare backdrop; the comparisons below
    // rely on no card reaching it.
    const Color backdrop = At(*shot, 540, 60);
    for (auto* sticker : {page->cards[1]->bonusSticker, page->cards[2]->dicountSticker}) {
        // Checks the parents too: a sticker that is switched on under a hidden parent would not be
        // drawn.
        ASSERT_TRUE(sticker->GetSceneObject().ActiveInHierarchy());
        const auto [x, y] = Centre(sticker);
        EXPECT_FALSE(Near(At(*shot, x, y), backdrop)) << x << "," << y;
    }
    auto* strike = page->cards[2]->strikeOut;
    ASSERT_TRUE(strike->GetSceneObject().ActiveSelf());
    // An active strike with no width would be invisible, so its size is checked as well as its
    // flag.
    EXPECT_GT(strike->GetRectTransform()->SizeDelta().x, 10);
    // The plain product is the counter-case: its bonus sticker must stay off.
    EXPECT_FALSE(page->cards[0]->bonusSticker->GetSceneObject().ActiveSelf());
}

TEST_F(ShopModalDrawingTest, TheSpecialPageShowsItsOffers) {
    auto* shop = Open({kSpecial, kCredits}, ShopSection::SectionType::SPECIAL);
    ASSERT_NE(shop, nullptr);
    auto* page = shop->_shopSectionsList.at(0);
    ASSERT_EQ(page->cards.size(), 4u);
    auto shot = Shoot("special.png", "QUORVELA_KEEP_SHOP_SPECIAL_SHOT");
    ASSERT_TRUE(shot);
    const Color backdrop = At(*shot, 540, 60);
    for (auto* card : page->cards) {
        const auto [x, y] = Centre(card->productBackground);
        // An expectation rather than an assertion, so one missing card does not hide the others;
        // the message names the card and its point.
        EXPECT_FALSE(Near(At(*shot, x, y), backdrop))
            << card->GetSceneObject().Name() << " " << x << "," << y;
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
