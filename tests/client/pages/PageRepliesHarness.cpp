#include "tests/client/pages/PageRepliesHarness.h"

#include "client/startup/LoginManager.h"
#include "club/factory/FactoryUpgrade_Modal.h"
#include "club/factory/Factory_Slide.h"
#include "club/info/ClubStats_Slide.h"
#include "club/page/ClubStaff_Slide.h"
#include "club/sponsor/Sponsor_Page.h"
#include "club/sponsor/Sponsor_Slide.h"
#include "club/stadium/ClubStadium_Page.h"
#include "club/stadium/ClubStadium_Slide.h"
#include "club/staff/ClubStaffLayout.h"
#include "competitions/knockout/Cup_Schedule_Slide.h"
#include "competitions/knockout/TournamentsCup_Page.h"
#include "competitions/ladder/LadderMatch_Page.h"
#include "competitions/ladder/LadderMatch_Slide.h"
#include "competitions/league/LeagueTableScrollerController.h"
#include "competitions/league/LeagueTable_Slide.h"
#include "competitions/league/League_Page.h"
#include "competitions/worldtour/WorldTourNew_Page.h"
#include "competitions/worldtour/WorldTourNew_Slide.h"
#include "competitions/worldtour/WorldTour_Page.h"
#include "competitions/worldtour/WorldTour_Slide.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/ParseError.h"
#include "home/hub/ManagerHub_Page.h"
#include "home/hub/ManagerHub_Slide.h"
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
#include "research/items/PlayersPlayerItems_Page.h"
#include "research/items/PlayersPlayerItems_Slide.h"
#include "research/market/ResearchDNAMarket_Page.h"
#include "research/market/ResearchDNAMarket_Slide.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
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
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace page_replies_test {
namespace {
using platform::Json;
using platform::SceneObject;
using namespace Quorvela;

// A page's slide on its own object, as the page would hold it (its layout left out: every reader must
// stand a slide that has not built all of it).
template <class S> S* Bare(SceneObject* parent, const char* name) {
    auto* object = SceneObject::Create(name, parent);
    object->AddComponent<platform::RectTransform>();
    return object->AddComponent<S>();
}

// The reader of a page or modal as its template makes it (these read into the layout they build).
template <class S> S* Reader(SceneObject* page) {
    return page ? page->GetComponentInChildren<S>(true) : nullptr;
}

std::string PagePath(const char* loadPath) {
    return std::string("Pages/") + loadPath;
}

std::string Call(const char* call) {
    return std::string("/api/v1/") + call;
}

// The calls the pages make when they open, show or load again, each answered with the input (as is the
// login's, which is a GET).
const char* const kPostedCalls[] = {
    MatchesMatchCards_Slide::GET_CALL,
    ResearchBuildChamber_Slide::GET_CHAMBER_CALL,
    Shop_Modal::GET_SHOP_CALL,
    Sponsor_Slide::GET_SPONSORS_CALL,
    ClubStadium_Slide::GET_STADIUM_CALL,
    PlayersPlayerItems_Slide::ITEMS_CALL,
    ManagerHub_Slide::GET_MANAGER_HUB_CALL,
    LeagueTable_Slide::GET_LEAGUE_CALL,
};

// The most frames an input runs on for the calls its readers make.
constexpr int kMostDrainFrames = 4;

} // namespace

struct PageRepliesWorld::Pages {
    // Every page lies below this object, open from the first input on.
    SceneObject* root = nullptr;
    std::shared_ptr<Club> club;
    TutorialState tutorialState = TutorialState{};
    bool tutorialInProgress = false;
    std::string language;
    // What the pages' calls are answered with: the input being read (routed once, so that an input
    // leaves no route of its own behind).
    std::string reply = "{}";

    // The slides read on their own object.
    MatchesMatchCards_Slide* cards = nullptr;
    NextMatch_Slide* next = nullptr;
    PlayersSquad_Slide* squad = nullptr;
    PlayersTransferMarket_Slide* market = nullptr;
    PlayersScouting_Slide* scouting = nullptr;
    MatchController* controller = nullptr;
    PostMatch_Modal* summary = nullptr;

    // The pages built from their templates. The sponsor, the league table, the stadium, the player items
    // and the hub read the reply of their own call.
    Cup_Schedule_Slide* cup = nullptr;
    WorldTour_Slide* worldTour = nullptr;
    WorldTourNew_Slide* worldTourNew = nullptr;
    LadderMatch_Slide* ladder = nullptr;
    ClubStaff_Slide* staff = nullptr;
    ClubStats_Slide* stats = nullptr;
    Factory_Slide* factory = nullptr;
    FactoryUpgrade_Modal* factoryUpgrade = nullptr;
    PlayersDiscoveries_Slide* discoveries = nullptr;
    ResearchDNAMarket_Slide* dnaMarket = nullptr;
    Friends_Slide* friends = nullptr;
    ResearchBuildChamber_Slide* chamber = nullptr;
    Shop_Modal* shop = nullptr;
    LeagueTable_Slide* league = nullptr;
    Sponsor_Slide* sponsor = nullptr;
    ClubStadium_Slide* stadium = nullptr;
    PlayersPlayerItems_Slide* items = nullptr;
    ManagerHub_Slide* hub = nullptr;

    // What the login reply changes beyond the pages, put back after each input so that no input reads
    // the session another one left.
    void RestoreSession() {
        auto& session = DataManager::Instance();
        session.SetClub(club);
        session.SetUser(nullptr);
        session.SetLanguage("en-GB");
        session.AvailableStaff.reset();
        session.IsLoggedIn = false;
        session.OldClubWasDeleted = false;
        session.SL_ENABLED = false;
        session.FactoryLevel = -1;
        session.hasReturnReward = false;
        auto& login = LoginManager::Instance();
        login.IsConnected = false;
        login.IsClubLoaded = false;
        login.newUser = false;
        login.languages.reset();
        TutorialManager::CurrentTutorialState = tutorialState;
        TutorialManager::TutorialInProgress = tutorialInProgress;
        auto& localization = platform::Localization::Instance();
        if (localization.CurrentLanguage() != language)
            localization.SetCurrentLanguage(language);
    }
};

PageRepliesWorld::PageRepliesWorld() : pages_(std::make_unique<Pages>()) {
    testing_support::RegisterStartTemplates();
    ConfigOverrides overrides;
    overrides.api = "https://game.test";
    overrides.debug = false;
    Config::LoadSettings(overrides);
    platform::HttpClient::Install(http);
    http->Route(platform::HttpMethod::Get, "/generate_204", platform::FakeHttpClient::Reply::With(204));
    auto& p = *pages_;
    p.club = std::make_shared<Club>();
    p.club->ID = 5001;
    DataManager::Instance().SetClub(p.club);
    DataManager::Instance().SetLanguage("en-GB");
    p.tutorialState = TutorialManager::CurrentTutorialState;
    p.tutorialInProgress = TutorialManager::TutorialInProgress;
    p.language = platform::Localization::Instance().CurrentLanguage();
    // The pages' buttons and pictures come from the pool and the templates, as in the app.
    SceneObject::Create("Pools")->AddComponent<PoolManager>();
    WidgetTemplates::RegisterAll();
    CardTemplates::RegisterAll();
    CanisterTemplate::Register();
    for (auto registration :
         {&TournamentsCup_Page::RegisterTemplate, &WorldTour_Page::RegisterTemplate,
          &WorldTourNew_Page::RegisterTemplate, &LadderMatch_Page::RegisterTemplate,
          &ClubStats_Page::RegisterTemplate, &Factory_Page::RegisterTemplate,
          &FactoryUpgrade_Modal::RegisterTemplate, &PlayersDiscoveries_Page::RegisterTemplate,
          &ResearchDNAMarket_Page::RegisterTemplate, &ResearchBuildChamber_Page::RegisterTemplate,
          &Shop_Modal::RegisterTemplate, &FriendsCenter_Page::RegisterTemplate,
          &League_Page::RegisterTemplate, &Sponsor_Page::RegisterTemplate,
          &ClubStadium_Page::RegisterTemplate, &PlayersPlayerItems_Page::RegisterTemplate,
          &ManagerHub_Page::RegisterTemplate})
        registration();

    // Built inactive, then opened once: a page may drop slides as it opens, so the readers are found
    // after that. The calls the pages make on opening are answered with an empty reply.
    p.root = SceneObject::Create("Pages");
    p.root->SetActive(false);
    p.cards = Bare<MatchesMatchCards_Slide>(p.root, "MatchCards");
    p.next = Bare<NextMatch_Slide>(p.root, "NextMatch");
    p.squad = Bare<PlayersSquad_Slide>(p.root, "Squad");
    p.market = Bare<PlayersTransferMarket_Slide>(p.root, "TransferMarket");
    p.scouting = Bare<PlayersScouting_Slide>(p.root, "Scouting");
    p.controller = SceneObject::Create("MatchPage", p.root)->AddComponent<MatchController>();
    p.summary = Bare<PostMatch_Modal>(p.root, "PostMatch");
    // The club page keeps only the slide it opens on (its overview): the staff slide is laid out as the
    // page lays it, on an object of its own.
    auto* staffObject = SceneObject::Create("ClubStaff_Slide", p.root);
    staffObject->AddComponent<platform::RectTransform>();
    p.staff = BuildStaffSlide(staffObject);
    const auto build = [&](const std::string& path) {
        return platform::Resources::Instantiate(path, p.root);
    };
    auto* cup = build(PagePath(TournamentsCup_Page::LOAD_PATH));
    auto* worldTour = build(PagePath(WorldTour_Page::LOAD_PATH));
    auto* worldTourNew = build(PagePath(WorldTourNew_Page::LOAD_PATH));
    auto* ladder = build(PagePath(LadderMatch_Page::LOAD_PATH));
    auto* stats = build(PagePath(ClubStats_Page::LOAD_PATH));
    auto* factory = build(PagePath(Factory_Page::LOAD_PATH));
    auto* factoryUpgrade = build(std::string("Modals/") + FactoryUpgrade_Modal::LOAD_PATH);
    auto* discoveries = build(PagePath(PlayersDiscoveries_Page::LOAD_PATH));
    auto* dnaMarket = build(PagePath(ResearchDNAMarket_Page::LOAD_PATH));
    auto* friends = build(PagePath(FriendsCenter_Page::LOAD_PATH));
    auto* chamber = build(PagePath(ResearchBuildChamber_Page::LOAD_PATH));
    auto* shop = build(std::string("Modals/") + Shop_Modal::LOAD_PATH);
    auto* league = build(PagePath(League_Page::LOAD_PATH));
    auto* sponsor = build(PagePath(Sponsor_Page::LOAD_PATH));
    auto* stadium = build(PagePath(ClubStadium_Page::LOAD_PATH));
    auto* items = build(PagePath(PlayersPlayerItems_Page::LOAD_PATH));
    auto* hub = build(PagePath(ManagerHub_Page::LOAD_PATH));
    const auto answer = [&p](const platform::HttpRequest&) {
        return platform::FakeHttpClient::Reply::With(200, p.reply);
    };
    for (const char* call : kPostedCalls)
        http->Route(platform::HttpMethod::Post, Call(call), answer);
    http->Route(platform::HttpMethod::Get, Call(LoginManager::API_CALL_CONNECT), answer);
    p.root->SetActive(true);
    world.Step(2);
    p.cup = Reader<Cup_Schedule_Slide>(cup);
    p.worldTour = Reader<WorldTour_Slide>(worldTour);
    p.worldTourNew = Reader<WorldTourNew_Slide>(worldTourNew);
    p.ladder = Reader<LadderMatch_Slide>(ladder);
    p.stats = Reader<ClubStats_Slide>(stats);
    p.factory = Reader<Factory_Slide>(factory);
    p.factoryUpgrade = Reader<FactoryUpgrade_Modal>(factoryUpgrade);
    p.discoveries = Reader<PlayersDiscoveries_Slide>(discoveries);
    p.dnaMarket = Reader<ResearchDNAMarket_Slide>(dnaMarket);
    p.friends = Reader<Friends_Slide>(friends);
    p.chamber = Reader<ResearchBuildChamber_Slide>(chamber);
    p.shop = Reader<Shop_Modal>(shop);
    p.league = Reader<LeagueTable_Slide>(league);
    p.sponsor = Reader<Sponsor_Slide>(sponsor);
    p.stadium = Reader<ClubStadium_Slide>(stadium);
    p.items = Reader<PlayersPlayerItems_Slide>(items);
    p.hub = Reader<ManagerHub_Slide>(hub);
    platform::Tweens::Clear();
    p.RestoreSession();
    http->ClearRequests();
    world.ClearLogs();
}

PageRepliesWorld::~PageRepliesWorld() {
    platform::HttpClient::Install(nullptr);
}

void PageRepliesWorld::Feed(std::string_view input) {
    auto& p = *pages_;
    // The calls are answered with the input as it came: the API client reads it first.
    p.reply.assign(input);

    // The pages stay open: each loads again as it does when it shows again (the match cards when they
    // open), and the login is asked for as the connecting page asks.
    p.cards->GetSceneObject().SetActive(false);
    p.cards->GetSceneObject().SetActive(true);
    if (p.chamber)
        p.chamber->LoadData();
    if (p.shop)
        p.shop->GetDataForShop();
    if (p.sponsor)
        p.sponsor->OnShow();
    if (p.league)
        p.league->LoadData();
    if (p.stadium)
        p.stadium->LoadData();
    if (p.items)
        p.items->LoadData();
    if (p.hub)
        p.hub->LoadData();
    LoginManager::Instance().Connect(false);

    const Json reply = platform::ParseJson(input, /*allowExceptions=*/false);
    if (!reply.is_discarded()) {
        p.next->OnDataSuccess(reply);
        p.next->OnDataSuccessTutorial(reply);
        p.squad->OnDataReply(reply);
        p.market->OnTransferGet(reply);
        p.market->OnSearchPlayers(reply);
        p.market->OnSearchMorePlayers(reply);
        p.scouting->OnFreeAgents(reply, false);
        p.scouting->OnFreeAgents(reply, true);

        // The summary reads the match's "postmatch" record through the controller, then its own call.
        p.controller->postMatchData = nullptr;
        const Json* data = reply.is_object() ? &reply : nullptr;
        if (data && data->contains("data") && (*data)["data"].is_object())
            data = &(*data)["data"];
        if (data && data->contains("postmatch")) {
            try {
                p.controller->postMatchData = PostMatch::GetPostMatch((*data)["postmatch"]);
            } catch (const ParseError&) {
                // The match page reports it and shows no summary figures.
            }
        }
        p.summary->SetContent(p.controller, nullptr);
        p.summary->OnDataSuccess(reply);

        if (p.cup)
            p.cup->OnDataSuccess(reply);
        if (p.worldTour)
            p.worldTour->OnDataSuccess(reply);
        if (p.worldTourNew)
            p.worldTourNew->OnDataSuccess(reply);
        if (p.ladder)
            p.ladder->OnDataSuccess(reply);
        if (p.staff)
            p.staff->OnDataSuccess(reply);
        if (p.stats)
            p.stats->OnDataSuccess(reply);
        if (p.factory)
            p.factory->OnDataSuccess(reply);
        if (p.factoryUpgrade && reply.is_object() && reply.contains("data"))
            p.factoryUpgrade->SetData(reply["data"]);
        if (p.discoveries)
            p.discoveries->OnGetDataSuccess(reply);
        if (p.dnaMarket)
            p.dnaMarket->GetDNADrawInfo(reply);
        if (p.friends)
            p.friends->OnDataSuccess(reply);
    }
    // A call's reply comes on the next frame, which also runs what the readers above started. A call the
    // readers make is answered before the input ends, so that no reply of one input reaches the next.
    world.Step(1);
    for (int frame = 0; frame < kMostDrainFrames && http->InFlight() > 0; ++frame)
        world.Step(1);
    // An input's animations end with it, so that none runs on into the next input's frames.
    platform::Tweens::Clear();
    p.RestoreSession();
    http->ClearRequests();
}

} // namespace page_replies_test
