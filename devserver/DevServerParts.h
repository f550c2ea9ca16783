#pragma once
// What the local game server's connections share, and how each kind of connection starts. Only the
// server's own files include it; the feed and HTTP connections compile in files of their own.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "devserver/AchievementsState.h"
#include "devserver/ApiRouter.h"
#include "devserver/BuildChamberState.h"
#include "devserver/ContentFiles.h"
#include "devserver/DnaMarketState.h"
#include "devserver/FanZoneState.h"
#include "devserver/FirstWorldTour.h"
#include "devserver/FriendlyMatches.h"
#include "devserver/FriendsState.h"
#include "devserver/InboxMessages.h"
#include "devserver/LadderState.h"
#include "devserver/LiveFeedProtocol.h"
#include "devserver/LiveOrders.h"
#include "devserver/LoginGifts.h"
#include "devserver/LoginState.h"
#include "devserver/MatchEndpoints.h"
#include "devserver/PlayerCardEndpoints.h"
#include "devserver/PromoCodes.h"
#include "devserver/RechargerState.h"
#include "devserver/RequestRouter.h"
#include "devserver/ResearchState.h"
#include "devserver/SeasonEvaluations.h"
#include "devserver/ServerOptions.h"
#include "devserver/ShopState.h"
#include "devserver/SponsorContracts.h"
#include "devserver/SquadLineUps.h"
#include "devserver/StadiumState.h"
#include "devserver/StaffFactoryState.h"
#include "devserver/TestAnswers.h"
#include "devserver/TrainingState.h"
#include "devserver/TutorialGifts.h"
#include "devserver/World.h"
#include "devserver/WorldTourState.h"

namespace Quorvela::DevServer {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

struct DevServerParts {
    DevServerParts(ServerOptions o, World w)
        : options(std::move(o)), world(std::move(w)), api(world), content(options.content),
          router(api, content, options.testRoutes, &answers), feed(world, options.testRoutes), acceptor(io) {
        router.SetFeedCut([this] { return CutFeeds(); });
    }

    // An open feed connection: its session (gone once it ends) and how to cut it as a lost network would.
    struct FeedConnection {
        std::weak_ptr<void> session;
        std::function<void()> cut;
    };
    void AddFeed(FeedConnection connection) {
        std::erase_if(feeds, [](const FeedConnection& open) { return open.session.expired(); });
        feeds.push_back(std::move(connection));
    }
    std::size_t CutFeeds() {
        std::size_t cut = 0;
        for (auto& open : std::exchange(feeds, {}))
            if (!open.session.expired()) {
                open.cut();
                ++cut;
            }
        return cut;
    }

    ServerOptions options;
    World world;
    LoginState login;
    SquadLineUps squads{platform::Json::object()};
    ClubStock stock{squads};
    FinalMatchState finalMatch;
    PreMatchState preMatch;
    LiveOrders liveOrders;
    TutorialGifts gifts;
    LoginGifts loginGifts;
    platform::Json clubDirectory = platform::Json::array();
    // The clubs' sponsor contracts, kept in the directory's records.
    SponsorContracts sponsors{clubDirectory, stock};
    // The sample club's manager starts with forty-five friends.
    // The sample club and the finals club start with the sample friends.
    FriendsState friends{std::vector<std::string>{"d0d0c1ab-0000-4000-8000-000000000001",
                                                  "d0d0f1f1-0000-4000-8000-000000000004"},
                         FriendsState::SampleFriends()};
    PromoCodes promoCodes;
    FriendlyMatches friendlies;
    // The sample club (5001) is on its first world tour; the finals club (5004) and the knock-out club
    // (5005) have ladder rewards to claim; the knock-out club's challenges play its own match (700801).
    LadderState ladder{{5004, 5005}, {{5005, 700801}}};
    // The knock-out club has its season evaluation to claim.
    SeasonEvaluations seasonEvaluations{{5005}};
    FirstWorldTour firstWorldTour{{5001}};
    InboxMessages inbox;
    ShopState shop;
    MatchCardStock matchCards;
    ResearchState research;
    BuildChamberState buildChamber;
    DnaMarketState dnaMarket;
    StadiumState stadium{stock};
    FanZoneState fanZone{stock};
    // The knock-out club has reached the second tier's start and not claimed it yet.
    WorldTourState worldTour{
        stock, [] { return static_cast<std::int64_t>(std::time(nullptr)); }, {{5005, 160}}};
    RechargerState chargers{squads};
    StaffFactoryState staffFactory{stock};
    AchievementsState achievements{stock};
    TrainingState training{stock, squads};
    ApiRouter api;
    ContentFiles content;
    TestAnswers answers;
    RequestRouter router;
    LiveFeedProtocol feed;
    net::io_context io;
    tcp::acceptor acceptor;
    // Out of file descriptors, accepting pauses (see DevServer.cpp).
    net::steady_timer acceptPause{io};
    bool acceptStarved = false;
    // Descriptors held back (on /dev/null) while accepting runs, given back when the process runs out,
    // so the rest of the server and its libraries (the sanitizers' checks among them) still get some.
    std::vector<int> spareDescriptors;
    std::atomic<unsigned> acceptRetries{0};
    // Everything here runs on the server's one I/O thread.
    std::vector<FeedConnection> feeds;
};

using HttpRequest = http::request<http::string_body>;

// Answers the requests of one accepted connection in turn; a WebSocket upgrade to the feed's path
// becomes a feed connection.
void StartHttpSession(tcp::socket socket, DevServerParts& parts);
// Completes the WebSocket handshake of an upgrade request and serves the live-match feed.
void StartFeedSession(tcp::socket socket, DevServerParts& parts, HttpRequest request);

} // namespace Quorvela::DevServer
