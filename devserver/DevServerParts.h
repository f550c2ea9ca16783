#pragma once
// What the local game server's connections share, and how each kind of connection starts. Only the
// server's own files include it; the feed and HTTP connections compile in files of their own.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <atomic>

#include "devserver/ApiRouter.h"
#include "devserver/ContentFiles.h"
#include "devserver/FriendlyMatches.h"
#include "devserver/FriendsState.h"
#include "devserver/FirstWorldTour.h"
#include "devserver/LadderState.h"
#include "devserver/InboxMessages.h"
#include "devserver/LiveFeedProtocol.h"
#include "devserver/LiveOrders.h"
#include "devserver/LoginState.h"
#include "devserver/MatchEndpoints.h"
#include "devserver/PlayerCardEndpoints.h"
#include "devserver/RequestRouter.h"
#include "devserver/ResearchState.h"
#include "devserver/ServerOptions.h"
#include "devserver/SquadLineUps.h"
#include "devserver/StadiumState.h"
#include "devserver/StaffFactoryState.h"
#include "devserver/TestAnswers.h"
#include "devserver/TutorialGifts.h"
#include "devserver/World.h"

namespace Quorvela::DevServer {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

struct DevServerParts {
    DevServerParts(ServerOptions o, World w)
        : options(std::move(o)), world(std::move(w)), api(world), content(options.content),
          router(api, content, options.testRoutes, &answers), feed(world, options.testRoutes), acceptor(io) {}

    ServerOptions options;
    World world;
    LoginState login;
    SquadLineUps squads{platform::Json::object()};
    ClubStock stock{squads};
    FinalMatchState finalMatch;
    PreMatchState preMatch;
    LiveOrders liveOrders;
    TutorialGifts gifts;
    platform::Json clubDirectory = platform::Json::array();
    FriendsState friends;
    FriendlyMatches friendlies;
    // The sample club (5001) is on its first world tour; the finals club (5004) has ladder rewards to claim.
    LadderState ladder{{5004}};
    FirstWorldTour firstWorldTour{{5001}};
    InboxMessages inbox;
    ResearchState research;
    StadiumState stadium{stock};
    StaffFactoryState staffFactory{stock};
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
    std::atomic<unsigned> acceptRetries{0};
};

using HttpRequest = http::request<http::string_body>;

// Answers the requests of one accepted connection in turn; a WebSocket upgrade to the feed's path
// becomes a feed connection.
void StartHttpSession(tcp::socket socket, DevServerParts& parts);
// Completes the WebSocket handshake of an upgrade request and serves the live-match feed.
void StartFeedSession(tcp::socket socket, DevServerParts& parts, HttpRequest request);

} // namespace Quorvela::DevServer
