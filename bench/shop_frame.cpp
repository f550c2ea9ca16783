// One frame of an eight-page shop while its pages place their cards, headless: each page places one
// card in the frame. The shop is opened afresh, outside the timing, for every frame measured.
#include "shop/modal/Shop_Modal.h"
#include "shop/store/ShopManager.h"

#include "core/Config.h"
#include "core/PlayerPrefsHelper.h"
#include "session/DataManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/services/FakeStoreService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

using platform::Json;

namespace {

// Times a single world step of a freshly opened shop, fed by fake HTTP and store services. These
// names become the sections of the canned shop reply, one section per entry, with "credits" used
// twice to reach eight. The benchmark installs the fakes, registers the templates, and then for
// each iteration opens a shop, waits for its sections, times one step and destroys it. Everything
// but that one step runs with the clock paused.
constexpr const char* kSections[] = {"credits",    "bundles", "loyalty", "items",
                                     "matchcards", "dna",     "first",   "credits"};

// Builds the reply body: every section carries the same six products, with ids 1 to 6 starting
// again in each section and credit amounts running from 1000 to 6000. The error field is an
// explicit null beside the data.
Json Shop() {
    Json sections = Json::array();
    for (const char* name : kSections) {
        Json products = Json::array();
        for (int i = 0; i < 6; ++i)
            products.push_back(
                {{"id", i + 1},
                 {"can_buy", true},
                 {"sku", "quorvela.credits.small"},
                 {"sku_before", "quorvela.credits.large"},
                 {"discount", 20},
                 {"name", "Pack"},
                 {"value",
                  {{{"type", "credits"}, {"amount", 1000 * (i + 1)}}, {{"type", "item"}, {"amount", 2}}}}});
        sections.push_back({{"section", name}, {"products", products}});
    }
    return {{"data", {{"sections", sections}, {"tabs", {"credits", "bundles"}}}}, {"error", nullptr}};
}

void BM_ShopFrameOfEightPages(benchmark::State& state) {
    testing_support::TestWorld world;
    Quorvela::ConfigOverrides overrides;
    overrides.api = "https://game.test";
    Quorvela::Config::LoadSettings(overrides);
    auto http = std::make_shared<platform::FakeHttpClient>();
    platform::HttpClient::Install(http);
    // The route must stand before the first shop opens, since the reply comes from this fake and
    // not from a server.
    http->Route(platform::HttpMethod::Post, "/api/v1/shop/get-shop",
                platform::FakeHttpClient::Reply::With(200, Shop().dump()));
    auto store = std::make_shared<platform::FakeStoreService>();
    // Holds both skus the products name, the current one and the one before the discount.
    store->catalogue = {platform::FakeStoreService::Product("quorvela.credits.small", "0.99"),
                        platform::FakeStoreService::Product("quorvela.credits.large", "19.99")};
    platform::StoreService::Install(store);
    Quorvela::ShopManager::Instance().InitializeShop({"quorvela.credits.small", "quorvela.credits.large"});
    Quorvela::PlayerPrefsHelper::MarkAsComplete(Quorvela::PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED);
    Quorvela::DataManager::Instance().ApiToken = "token";
    // Registration has to come before the loop, where the modal is instantiated by its path.
    Quorvela::WidgetTemplates::RegisterAll();
    Quorvela::Shop_Modal::RegisterTemplate();
    auto* canvas = platform::RectTransform::Create("Canvas");
    canvas->GetSceneObject().AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
    // Declared outside the loop so the counter can be set afterwards; it keeps the page count of
    // the last shop opened.
    std::size_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* object = platform::Resources::Instantiate(
            std::string("Modals/") + Quorvela::Shop_Modal::LOAD_PATH, &canvas->GetSceneObject());
        auto* shop = object->GetComponent<Quorvela::Shop_Modal>();
        // Steps until the section list fills, so the timed step is the one right after the
        // sections appear. The limit of 50 steps keeps a shop that never fills from hanging the
        // run; the "pages" counter then shows 0.
        for (int i = 0; i < 50 && shop->_shopSectionsList.empty(); ++i)
            world.Step();
        pages = shop->_shopSectionsList.size();
        state.ResumeTiming();
        world.Step();
        state.PauseTiming();
        // The extra step lets the destruction finish before the next shop opens, so shops do not
        // gather under the canvas. Timing resumes afterwards because the next iteration starts by
        // pausing it, which needs a running timer.
        object->Destroy();
        world.Step();
        state.ResumeTiming();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ShopFrameOfEightPages)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
