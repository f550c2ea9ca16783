#include "tests/client/pages/PageRepliesHarness.h"

#include "club/factory/FactoryUpgrade_Modal.h"
#include "club/factory/Factory_Slide.h"
#include "club/info/ClubStats_Slide.h"
#include "club/page/ClubStaff_Slide.h"
#include "club/page/Club_Page.h"
#include "competitions/knockout/Cup_Schedule_Slide.h"
#include "competitions/knockout/TournamentsCup_Page.h"
#include "competitions/ladder/LadderMatch_Page.h"
#include "competitions/ladder/LadderMatch_Slide.h"
#include "competitions/worldtour/WorldTourNew_Page.h"
#include "competitions/worldtour/WorldTourNew_Slide.h"
#include "competitions/worldtour/WorldTour_Page.h"
#include "competitions/worldtour/WorldTour_Slide.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/ParseError.h"
#include "match/before/MatchesMatchCards_Slide.h"
#include "match/before/NextMatch_Slide.h"
#include "match/controller/MatchController.h"
#include "match/page/PostMatch_Modal.h"
#include "model/Club.h"
#include "model/PostMatch.h"
#include "platform/engine/Resources.h"
#include "research/archive/PlayersDiscoveries_Page.h"
#include "research/archive/PlayersDiscoveries_Slide.h"
#include "research/buildchamber/ResearchBuildChamber_Page.h"
#include "research/buildchamber/ResearchBuildChamber_Slide.h"
#include "research/market/ResearchDNAMarket_Page.h"
#include "research/market/ResearchDNAMarket_Slide.h"
#include "session/DataManager.h"
#include "shop/modal/Shop_Modal.h"
#include "shop/rewards/CanisterTemplate.h"
#include "social/friends/FriendsCenter_Page.h"
#include "social/friends/Friends_Slide.h"
#include "squad/PlayersSquad_Slide.h"
#include "squad/scouting/PlayersScouting_Slide.h"
#include "squad/transfer/PlayersTransferMarket_Slide.h"
#include "tests/support/StartTemplates.h"
#include "ui/cards/CardTemplates.h"
#include "ui/widgets/PoolManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/JsonParse.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace page_replies_test {
namespace {
using platform::Json;
using platform::SceneObject;

// A page's slide on its own object, as the page would hold it (its layout left out: every reader must
// stand a slide that has not built all of it).
template <class S> S* Bare(const char* name) {
    auto* object = SceneObject::Create(name);
    object->AddComponent<platform::RectTransform>();
    return object->AddComponent<S>();
}

void Drop(Quorvela::Slide* slide) {
    if (slide)
        slide->GetSceneObject().Destroy();
}

// The same input handed to one reader of a page of the club, competitions, research, shop and social, on
// the page as its template makes it (these pages read into the layout they build).
template <class S, class Read> void Hand(const std::string& path, Read read) {
    auto* page = platform::Resources::Instantiate(path, nullptr);
    if (!page)
        return;
    if (auto* slide = page->GetComponentInChildren<S>(true))
        read(*slide);
    page->Destroy();
}

} // namespace

PageRepliesWorld::PageRepliesWorld() {
    testing_support::RegisterStartTemplates();
    Quorvela::ConfigOverrides overrides;
    overrides.api = "https://game.test";
    overrides.debug = false;
    Quorvela::Config::LoadSettings(overrides);
    platform::HttpClient::Install(http);
    http->Route(platform::HttpMethod::Get, "/generate_204", platform::FakeHttpClient::Reply::With(204));
    auto club = std::make_shared<Quorvela::Club>();
    club->ID = 5001;
    Quorvela::DataManager::Instance().SetClub(club);
    Quorvela::DataManager::Instance().SetLanguage("en-GB");
    using namespace Quorvela;
    // The pages' buttons and pictures come from the pool and the templates, as in the app.
    SceneObject::Create("Pools")->AddComponent<PoolManager>();
    WidgetTemplates::RegisterAll();
    CardTemplates::RegisterAll();
    CanisterTemplate::Register();
    for (auto registration :
         {&TournamentsCup_Page::RegisterTemplate, &WorldTour_Page::RegisterTemplate,
          &WorldTourNew_Page::RegisterTemplate, &LadderMatch_Page::RegisterTemplate,
          &Club_Page::RegisterTemplate, &ClubStats_Page::RegisterTemplate, &Factory_Page::RegisterTemplate,
          &FactoryUpgrade_Modal::RegisterTemplate, &PlayersDiscoveries_Page::RegisterTemplate,
          &ResearchDNAMarket_Page::RegisterTemplate, &ResearchBuildChamber_Page::RegisterTemplate,
          &Shop_Modal::RegisterTemplate, &FriendsCenter_Page::RegisterTemplate})
        registration();
}

PageRepliesWorld::~PageRepliesWorld() {
    platform::HttpClient::Install(nullptr);
}

void PageRepliesWorld::FeedNewScreens(const platform::Json& reply) {
    using namespace Quorvela;
    const auto page = [](const char* loadPath) { return std::string("Pages/") + loadPath; };
    Hand<Cup_Schedule_Slide>(page(TournamentsCup_Page::LOAD_PATH), [&](auto& s) { s.OnDataSuccess(reply); });
    Hand<WorldTour_Slide>(page(WorldTour_Page::LOAD_PATH), [&](auto& s) { s.OnDataSuccess(reply); });
    Hand<WorldTourNew_Slide>(page(WorldTourNew_Page::LOAD_PATH), [&](auto& s) { s.OnDataSuccess(reply); });
    Hand<LadderMatch_Slide>(page(LadderMatch_Page::LOAD_PATH), [&](auto& s) { s.OnDataSuccess(reply); });
    Hand<ClubStaff_Slide>(page(Club_Page::LOAD_PATH), [&](auto& s) { s.OnDataSuccess(reply); });
    Hand<ClubStats_Slide>(page(ClubStats_Page::LOAD_PATH), [&](auto& s) { s.OnDataSuccess(reply); });
    Hand<Factory_Slide>(page(Factory_Page::LOAD_PATH), [&](auto& s) { s.OnDataSuccess(reply); });
    Hand<FactoryUpgrade_Modal>(std::string("Modals/") + FactoryUpgrade_Modal::LOAD_PATH, [&](auto& s) {
        if (reply.is_object() && reply.contains("data"))
            s.SetData(reply["data"]);
    });
    Hand<PlayersDiscoveries_Slide>(page(PlayersDiscoveries_Page::LOAD_PATH),
                                   [&](auto& s) { s.OnGetDataSuccess(reply); });
    Hand<ResearchDNAMarket_Slide>(page(ResearchDNAMarket_Page::LOAD_PATH),
                                  [&](auto& s) { s.GetDNADrawInfo(reply); });
    Hand<Friends_Slide>(page(FriendsCenter_Page::LOAD_PATH), [&](auto& s) { s.OnDataSuccess(reply); });
}

void PageRepliesWorld::Feed(std::string_view input) {
    using namespace Quorvela;
    // The match cards' call answered with the input as it came: the API client reads it first.
    http->Route(platform::HttpMethod::Post, std::string("/api/v1/") + MatchesMatchCards_Slide::GET_CALL,
                platform::FakeHttpClient::Reply::With(200, std::string(input)));
    auto* cards = Bare<MatchesMatchCards_Slide>("MatchCards");
    world.Step(4);
    Drop(cards);

    // The build chamber and the shop read their replies in their own callbacks.
    for (const char* call : {ResearchBuildChamber_Slide::GET_CHAMBER_CALL, Shop_Modal::GET_SHOP_CALL})
        http->Route(platform::HttpMethod::Post, std::string("/api/v1/") + call,
                    platform::FakeHttpClient::Reply::With(200, std::string(input)));
    auto* chamberPage = platform::Resources::Instantiate(
        std::string("Pages/") + ResearchBuildChamber_Page::LOAD_PATH, nullptr);
    if (auto* chamber =
            chamberPage ? chamberPage->GetComponentInChildren<ResearchBuildChamber_Slide>(true) : nullptr)
        chamber->LoadData();
    auto* shopModal =
        platform::Resources::Instantiate(std::string("Modals/") + Shop_Modal::LOAD_PATH, nullptr);
    if (auto* shop = shopModal ? shopModal->GetComponentInChildren<Shop_Modal>(true) : nullptr)
        shop->GetDataForShop();
    world.Step(4);
    if (chamberPage)
        chamberPage->Destroy();
    if (shopModal)
        shopModal->Destroy();

    const Json reply = platform::ParseJson(input, /*allowExceptions=*/false);
    if (!reply.is_discarded()) {
        auto* next = Bare<NextMatch_Slide>("NextMatch");
        next->OnDataSuccess(reply);
        next->OnDataSuccessTutorial(reply);
        Drop(next);

        auto* squad = Bare<PlayersSquad_Slide>("Squad");
        squad->OnDataReply(reply);
        Drop(squad);

        auto* market = Bare<PlayersTransferMarket_Slide>("TransferMarket");
        market->OnTransferGet(reply);
        market->OnSearchPlayers(reply);
        market->OnSearchMorePlayers(reply);
        Drop(market);

        auto* scouting = Bare<PlayersScouting_Slide>("Scouting");
        scouting->OnFreeAgents(reply, false);
        scouting->OnFreeAgents(reply, true);
        Drop(scouting);

        // The summary reads the match's "postmatch" record through the controller, then its own call.
        auto* matchObject = SceneObject::Create("MatchPage");
        auto* controller = matchObject->AddComponent<MatchController>();
        const Json* data = reply.is_object() ? &reply : nullptr;
        if (data && data->contains("data") && (*data)["data"].is_object())
            data = &(*data)["data"];
        if (data && data->contains("postmatch")) {
            try {
                controller->postMatchData = PostMatch::GetPostMatch((*data)["postmatch"]);
            } catch (const ParseError&) {
                // The match page reports it and shows no summary figures.
            }
        }
        auto* summaryObject = SceneObject::Create("PostMatch");
        summaryObject->AddComponent<platform::RectTransform>();
        auto* summary = summaryObject->AddComponent<PostMatch_Modal>();
        summary->SetContent(controller, nullptr);
        summary->OnDataSuccess(reply);
        summaryObject->Destroy();
        matchObject->Destroy();

        FeedNewScreens(reply);
    }
    world.Step(4);
}

} // namespace page_replies_test
