// A long list should cost what a short one costs per frame while it scrolls, and load in time that grows
// in step with its rows. Each list as its page builds it: the squad list with 20, 200 and 2,000 robots,
// the transfer market's attribute list with 20 to 5,000 results, the match report with 20 to 1,000 rows
// and a league table with 20 to 200 clubs. Loading it (the reply read into rows, the list reloaded; the
// report rendered a row a frame) and one frame while it scrolls by a little more than a row. The live
// match takes 20 to 10,000 minute messages through its feed socket, and its report then scrolls.
#include "bench/FeedTexts.h"
#include "bench/PhoneCanvas.h"
#include "competitions/league/LeaguePageLayout.h"
#include "competitions/league/LeagueTableScrollerController.h"
#include "core/ApiReply.h"
#include "match/controller/MatchController.h"
#include "match/feed/LiveMatchConnection.h"
#include "match/page/ExpandPanel.h"
#include "match/page/IconsConfig.h"
#include "match/page/Match_Page.h"
#include "match/page/Match_Report_Slide.h"
#include "model/Club.h"
#include "platform/net/FakeWebSocket.h"
#include "session/DataManager.h"
#include "squad/PlayersSquadScrollerController.h"
#include "squad/transfer/PlayerTransferAttributesScrollerController.h"
#include "squad/transfer/PlayersTransferMarket_Page.h"
#include "squad/transfer/PlayersTransferMarket_Slide.h"
#include "ui/cards/CardTemplates.h"
#include "ui/controls/PPFormButtonRadioController.h"

#include "model/Player.h"

#include "platform/engine/JsonDocument.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/ScrollView.h"
#include "tests/match/MatchTestSupport.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

using bench_support::PhoneCanvas;
using platform::Json;

namespace {

Json Squad(int count) {
    Json players = Json::array();
    for (int i = 0; i < count; ++i)
        players.push_back({{"id", 100 + i},
                           {"names", {{"full_name", "Robot " + std::to_string(i)}}},
                           {"skill_sum", {{"a", 10 + i % 50}, {"m", 10}, {"d", 10}}},
                           {"skills", {1, 2, 3, 4, 5, 6, 7, 8}},
                           {"status", {{"charge", 50 + i % 50}}},
                           {"rarity", 1 + i % 7},
                           {"sell_value", 1000 * (i + 1)}});
    return players;
}

struct SquadList {
    testing_support::TestWorld world;
    platform::RecyclingListView* list = nullptr;
    Quorvela::PlayersSquadScrollerController* controller = nullptr;
    std::vector<std::shared_ptr<Quorvela::Player>> players;

    explicit SquadList(int count) {
        auto& canvas = PhoneCanvas();
        auto* rect = platform::RectTransform::Create("myReportScroller", &canvas);
        rect->SetSizeDelta({1040, 1200});
        list = rect->GetSceneObject().AddComponent<platform::RecyclingListView>();
        controller = rect->GetSceneObject().AddComponent<Quorvela::PlayersSquadScrollerController>();
        controller->myReportScroller = list;
        world.Step();
        players = Quorvela::Player::PlayersFromToken(Squad(count));
    }
};

// Back and forth in the list's first screenful, so every list, short or long, moves the same rows; each
// frame is stepped and its drawing collected, as the renderer does.
template <class World>
void ScrollFrames(benchmark::State& state, World& world, platform::RecyclingListView* list, float rowHeight) {
    const float step = rowHeight * 1.5f;
    bool down = true;
    std::vector<platform::DrawItem> items;
    for (auto _ : state) {
        list->SetScrollPosition(down ? step : 0);
        down = !down;
        world.Step();
        platform::DrawList::Collect(items);
    }
    state.counters["rows"] = list->NumberOfCells();
    state.counters["items"] = static_cast<double>(items.size());
}

// The same back and forth for a list laid out whole (no recycling): its content moves under the view.
// Returns how many items the last frame drew.
template <class World>
std::size_t ScrollContentFrames(benchmark::State& state, World& world, platform::RectTransform* content) {
    std::vector<platform::DrawItem> items;
    bool down = true;
    const float y = content->AnchoredPosition().y;
    for (auto _ : state) {
        content->SetAnchoredPosition({0, y + (down ? 150.0f : 0.0f)});
        down = !down;
        world.Step();
        platform::DrawList::Collect(items);
    }
    return items.size();
}

// Each pass makes its list untimed and times only `load`, every frame's drawing collected as the renderer
// does. Returns the frames the last load took.
template <class Make, class Load> int TimedLoads(benchmark::State& state, Make make, Load load) {
    int frames = 0;
    std::vector<platform::DrawItem> items;
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto list = make();
            const auto hook = list->world.Engine().AddFrameHook(
                platform::FramePhase::Render, [&items] { platform::DrawList::Collect(items); });
            state.ResumeTiming();
            frames = load(*list);
            state.PauseTiming();
            list->world.Engine().RemoveFrameHook(hook);
        }
        state.ResumeTiming();
    }
    return frames;
}

void BM_SquadListLoad(benchmark::State& state) {
    SquadList squad(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        squad.controller->AddPlayers(squad.players, false);
        benchmark::DoNotOptimize(squad.list->NumberOfCells());
    }
    state.counters["rows"] = squad.list->NumberOfCells();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SquadListLoad)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_SquadListScrollFrame(benchmark::State& state) {
    SquadList squad(static_cast<int>(state.range(0)));
    squad.controller->AddPlayers(squad.players, false);
    squad.world.Step();
    ScrollFrames(state, squad.world, squad.list, Quorvela::PlayersSquadCellView::ROW_HEIGHT);
}
BENCHMARK(BM_SquadListScrollFrame)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

Json Transfers(int count) {
    Json transfers = Json::array();
    for (int i = 0; i < count; ++i)
        transfers.push_back(
            {{"id", 100 + i},
             {"names", {{"full_name", "Robot " + std::to_string(i)}}},
             {"skill_sum", {{"a", 10 + i % 50}, {"m", 10}, {"d", 10}}},
             {"skills", {1, 2, 3, 4, 5, 6, 7, 8}},
             {"status", {{"charge", 50 + i % 50}}},
             {"rarity", 1 + i % 7},
             {"transfer", {{"transfer_id", 5000 + i}, {"price", 100 * (i + 1)}, {"expires_in", 600}}}});
    return {{"data", {{"transfers", transfers}}}, {"error", nullptr}};
}

// The market page as the app builds it, showing its results as the attribute list.
struct MarketList {
    testing_support::TestWorld world;
    Quorvela::PlayersTransferMarket_Slide* slide = nullptr;
    platform::RecyclingListView* list = nullptr;

    MarketList() {
        auto& canvas = PhoneCanvas();
        Quorvela::CardTemplates::RegisterAll();
        auto* page = Quorvela::PlayersTransferMarket_Page::Build(&canvas);
        slide = page->GetComponentInChildren<Quorvela::PlayersTransferMarket_Slide>(true);
        world.Step();
        slide->sortingController->SetSelectedIndex(1, false);
        list = slide->attributesScrollerController->enhancedScroller;
    }
    // A fresh search's results, handed over as the client hands a reply read from its text.
    void Show(const platform::JsonDocument& reply) {
        slide->allPlayersFound.clear();
        slide->attributesScrollerController->listData.clear();
        std::optional<Json> store;
        const Quorvela::ApiReply handed(reply.Root(), store);
        slide->OnSearchPlayers(handed);
    }
};

void BM_MarketListLoad(benchmark::State& state) {
    MarketList market;
    const platform::JsonDocument reply =
        platform::ReadJson(Transfers(static_cast<int>(state.range(0))).dump());
    for (auto _ : state) {
        market.Show(reply);
        benchmark::DoNotOptimize(market.list->NumberOfCells());
    }
    state.counters["rows"] = market.list->NumberOfCells();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MarketListLoad)
    ->Arg(20)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

void BM_MarketListScrollFrame(benchmark::State& state) {
    MarketList market;
    market.Show(platform::ReadJson(Transfers(static_cast<int>(state.range(0))).dump()));
    market.world.Step();
    ScrollFrames(state, market.world, market.list, Quorvela::PlayerTransferAttributesCellView::ROW_HEIGHT);
}
BENCHMARK(BM_MarketListScrollFrame)->Arg(20)->Arg(5000)->Unit(benchmark::kMicrosecond);

Json LeagueTable(int clubs) {
    Json rows = Json::array();
    for (int place = 1; place <= clubs; ++place)
        rows.push_back({{"id", 6000 + place},
                        {"user_id", 200000 + place},
                        {"franchise_id", place},
                        {"name", "Club " + std::to_string(place)},
                        {"manager_name", "Manager " + std::to_string(place)},
                        {"club_form", {3, 1, 0}},
                        {"league_info",
                         {{"won", 5},
                          {"lost", 3},
                          {"drawn", 2},
                          {"points", 400 - place},
                          {"goals", 12},
                          {"goals_against", 7},
                          {"games_played", 10}}}});
    return {{"data", {{"league_status", "entered"}, {"season_day", 4}, {"clubs", rows}}}, {"error", nullptr}};
}

// The match report's rows, spread over minutes 1 to 119, as a normally ended match renders them.
struct ReportList {
    testing_support::TestWorld world;
    Quorvela::MatchController* controller = nullptr;
    Quorvela::Match_Report_Slide* slide = nullptr;
    platform::RectTransform* content = nullptr;

    explicit ReportList(int rows) {
        Quorvela::Match_Page::iconsConfigPublic = Quorvela::IconsConfig::BuiltIn();
        auto& canvas = PhoneCanvas();
        auto* page = platform::SceneObject::Create("MatchPage", &canvas);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<Quorvela::MatchController>();
        match_test::Prepare(*controller, Quorvela::MatchControllerData::MatchRunningType::LIVEMATCH,
                            Json{{"half1", match_test::Period(1, 45)}});
        controller->homeTeamId = 5001;
        controller->awayTeamId = 5002;
        slide = Quorvela::Match_Report_Slide::Build(page);
        slide->GetSceneObject().SetActive(true);
        world.Step();
        slide->OnData(controller);
        for (int i = 0; i < rows; ++i) {
            Quorvela::MatchControllerData::MatchEvent event;
            event.club = i % 2 ? 5001 : 5002;
            event.eventIcon1 = Quorvela::MatchIcon::SHOTOFF;
            event.playerName1 = "Robot " + std::to_string(i);
            auto minute = std::make_shared<Quorvela::MatchReport::MinuteContent>();
            auto line = std::make_shared<Quorvela::MatchReport::MatchText>();
            line->text = "A low shot past the post.";
            minute->texts.push_back(line);
            event.text.push_back(minute);
            controller->matchEvents[1 + i % 119].push_back(event);
        }
        controller->currentMinute = 120;
        content = slide->content->GetComponent<platform::RectTransform>();
    }
    int Rows() const {
        int rows = 0;
        for (auto& child : slide->content->Children())
            rows += child->GetComponent<Quorvela::ExpandPanel>() != nullptr;
        return rows;
    }
    // Renders the report; the frames it took.
    int Render(int rows) {
        slide->ActivateReportElements();
        int frames = 0;
        // The rows are counted only once every minute was taken up: a count each frame would cost the
        // harness a walk of the rows per frame.
        while (slide->MinutesRendered() < 120 || Rows() < rows) {
            world.Step();
            ++frames;
        }
        world.Step(2);
        return frames;
    }
};

// The whole report rendered, a row a frame, each frame drawn as a renderer collects it.
void BM_MatchReportLoad(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int frames = TimedLoads(
        state, [rows] { return std::make_unique<ReportList>(rows); },
        [rows](ReportList& report) { return report.Render(rows); });
    state.counters["rows"] = rows;
    state.counters["frames"] = frames;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MatchReportLoad)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_MatchReportScrollFrame(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    ReportList report(rows);
    report.Render(rows);
    const std::size_t items = ScrollContentFrames(state, report.world, report.content);
    state.counters["rows"] = report.Rows();
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_MatchReportScrollFrame)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A running live match as the app starts it from "match/get-match", subscribed through the feed's socket,
// with its report slide beside it.
struct LiveList {
    testing_support::TestWorld world;
    std::vector<std::shared_ptr<platform::FakeWebSocket>> sockets;
    Quorvela::MatchController* controller = nullptr;
    Quorvela::Match_Report_Slide* slide = nullptr;
    platform::RectTransform* content = nullptr;

    LiveList() {
        Quorvela::Match_Page::iconsConfigPublic = Quorvela::IconsConfig::BuiltIn();
        Quorvela::VornicConnection::LiveMatchConnection::InstallSocketFactory([this] {
            sockets.push_back(std::make_shared<platform::FakeWebSocket>());
            return sockets.back();
        });
        auto club = std::make_shared<Quorvela::Club>();
        club->ID = 5001;
        Quorvela::DataManager::Instance().SetClub(club);
        Quorvela::DataManager::Instance().SetLanguage("en-GB");
        auto& canvas = PhoneCanvas();
        auto* page = platform::SceneObject::Create("MatchPage", &canvas);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<Quorvela::MatchController>();
        Json match = match_test::MatchObject();
        match["report"] = Json::object();
        match["settings"]["live_clips_on"] = false;
        controller->SetMatch(
            Json{{"data", {{"match_type", "l"}, {"match", match}, {"is_live", true}}}, {"error", nullptr}},
            std::int64_t{700001});
        sockets.back()->RaiseOpen();
        controller->Play();
        slide = Quorvela::Match_Report_Slide::Build(page);
        slide->GetSceneObject().SetActive(true);
        world.Step();
        slide->OnData(controller);
        content = slide->content->GetComponent<platform::RectTransform>();
    }
    // Minute messages over both halves, again from the kick-off once the 90 minutes are through.
    static std::vector<std::string> Messages(int count) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) {
            const int minute = 1 + i % 90;
            texts.push_back(bench_support::MinuteText(minute, minute <= 45 ? "half1" : "half2"));
        }
        return texts;
    }
    // Sent in bursts the feed's queue takes, each handled before the next; the frames it took.
    int Deliver(const std::vector<std::string>& texts) {
        int frames = 0;
        for (std::size_t i = 0; i < texts.size();) {
            for (const std::size_t end = std::min(texts.size(), i + 1000); i < end; ++i)
                sockets.back()->RaiseMessage(texts[i]);
            do {
                world.Step();
                ++frames;
            } while (!controller->liveStack.empty());
            // The test world keeps every log line; the client writes them out and keeps none.
            world.ClearLogs();
        }
        return frames;
    }
    int Rows() const {
        int rows = 0;
        for (auto& child : slide->content->Children())
            rows += child->GetComponent<Quorvela::ExpandPanel>() != nullptr;
        return rows;
    }
    // Renders the report until a further frame adds nothing.
    void Render() {
        slide->ActivateReportElements();
        for (int still = 0, last = -1; still < 10;) {
            world.Step();
            const int now = Rows() + slide->MinutesRendered();
            still = now == last ? still + 1 : 0;
            last = now;
        }
        world.ClearLogs();
    }
};

// N minute messages from the socket to the handled match, a frame stepped and drawn as the renderer
// collects it.
void BM_LiveMatchFeedLoad(benchmark::State& state) {
    const auto texts = LiveList::Messages(static_cast<int>(state.range(0)));
    const int frames = TimedLoads(
        state, [] { return std::make_unique<LiveList>(); },
        [&texts](LiveList& live) { return live.Deliver(texts); });
    state.counters["messages"] = static_cast<double>(texts.size());
    state.counters["frames"] = frames;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LiveMatchFeedLoad)
    ->Arg(20)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity();

void BM_LiveMatchReportScrollFrame(benchmark::State& state) {
    LiveList live;
    live.Deliver(LiveList::Messages(static_cast<int>(state.range(0))));
    live.Render();
    const std::size_t items = ScrollContentFrames(state, live.world, live.content);
    state.counters["rows"] = live.Rows();
    state.counters["events"] = static_cast<double>(live.controller->matchEvents.size());
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_LiveMatchReportScrollFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A league table slide's list as the league page lays it out.
struct TableList {
    testing_support::TestWorld world;
    Quorvela::LeaguePageLayout::Table table;

    TableList() {
        auto& canvas = PhoneCanvas();
        auto* slide = platform::RectTransform::Create("LeagueTable_Slide", &canvas);
        slide->Stretch();
        table = Quorvela::LeaguePageLayout::BuildTable(&slide->GetSceneObject());
        world.Step();
    }
};

void BM_LeagueTableLoad(benchmark::State& state) {
    TableList table;
    const Json reply = LeagueTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        table.table.controller->FillData(reply);
        benchmark::DoNotOptimize(table.table.scroller->NumberOfCells());
    }
    state.counters["rows"] = table.table.scroller->NumberOfCells();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LeagueTableLoad)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_LeagueTableScrollFrame(benchmark::State& state) {
    TableList table;
    table.table.controller->FillData(LeagueTable(static_cast<int>(state.range(0))));
    table.world.Step(2);
    ScrollFrames(state, table.world, table.table.scroller, Quorvela::LeagueTableCellView::ROW_HEIGHT);
}
BENCHMARK(BM_LeagueTableScrollFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
