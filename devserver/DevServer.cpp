#include "devserver/DevServer.h"

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core/error.hpp>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

#include "devserver/DevServerParts.h"

#include "devserver/AccountEndpoints.h"
#include "devserver/ApiRouter.h"
#include "devserver/ClubArchive.h"
#include "devserver/ClubEndpoints.h"
#include "devserver/ClubRankings.h"
#include "devserver/ContentFiles.h"
#include "devserver/CreatedClubs.h"
#include "devserver/DnaEndpoints.h"
#include "devserver/FanRankingState.h"
#include "devserver/FanZoneState.h"
#include "devserver/FormFields.h"
#include "devserver/InboxMessages.h"
#include "devserver/LeagueGroups.h"
#include "devserver/LeagueStats.h"
#include "devserver/LiveFeedProtocol.h"
#include "devserver/LiveOrders.h"
#include "devserver/LoginEndpoints.h"
#include "devserver/LoginState.h"
#include "devserver/MatchCardStock.h"
#include "devserver/MatchEndpoints.h"
#include "devserver/MatchFixtures.h"
#include "devserver/PlayerCardEndpoints.h"
#include "devserver/RequestRouter.h"
#include "devserver/ResearchState.h"
#include "devserver/SquadLineUps.h"
#include "devserver/StadiumState.h"
#include "devserver/StaffFactoryState.h"
#include "devserver/TacticsEndpoints.h"
#include "devserver/TestAnswers.h"
#include "devserver/TrainingState.h"
#include "devserver/TutorialGifts.h"
#include "devserver/TutorialMatch.h"
#include "devserver/World.h"
#include "devserver/WorldClubs.h"
#include "platform/engine/Log.h"

namespace Quorvela::DevServer {

namespace {

constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr std::size_t kSpareDescriptors = 16;

void ReleaseSpares(DevServerParts& parts) {
    for (int fd : parts.spareDescriptors)
        ::close(fd);
    parts.spareDescriptors.clear();
}

// Takes the spare descriptors back; false (holding none) while the process has not that many free.
bool TakeSpares(DevServerParts& parts) {
    while (parts.spareDescriptors.size() < kSpareDescriptors) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            ReleaseSpares(parts);
            return false;
        }
        parts.spareDescriptors.push_back(fd);
    }
    return true;
}

void Accept(DevServerParts& parts);

void PauseAccepting(DevServerParts& parts) {
    parts.acceptPause.expires_after(kAcceptPause);
    parts.acceptPause.async_wait([&parts](beast::error_code waited) {
        if (waited)
            return;
        // Accepting goes on only with the spares held again, so it never takes the last descriptors.
        if (TakeSpares(parts))
            Accept(parts);
        else
            PauseAccepting(parts);
    });
}

void Accept(DevServerParts& parts) {
    parts.acceptor.async_accept([&parts](beast::error_code ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted)
            return;
        if (ec == beast::errc::too_many_files_open || ec == beast::errc::too_many_files_open_in_system) {
            // Accepting again at once would fail again at once: pause, and say so once per shortage. The
            // spares go back first, so what runs meanwhile finds descriptors.
            ReleaseSpares(parts);
            if (!parts.acceptStarved)
                platform::Log::Warning("accept failed: " + ec.message() + "; trying again every " +
                                       std::to_string(kAcceptPause.count()) + " ms");
            parts.acceptStarved = true;
            parts.acceptRetries.fetch_add(1);
            PauseAccepting(parts);
            return;
        }
        if (ec) {
            platform::Log::Warning("accept failed: " + ec.message());
            Accept(parts);
            return;
        }
        if (parts.acceptStarved)
            platform::Log::Info("accepting connections again");
        parts.acceptStarved = false;
        StartHttpSession(std::move(socket), parts);
        Accept(parts);
    });
}

} // namespace

std::unique_ptr<DevServer> DevServer::Create(const ServerOptions& options, std::string& error) {
    auto world = World::Load(options.world, error);
    if (!world)
        return nullptr;
    std::unique_ptr<DevServer> server(new DevServer());
    server->parts_ = std::make_unique<DevServerParts>(options, std::move(*world));
    DevServerParts& parts = *server->parts_;
    RegisterLoginEndpoints(
        parts.api, parts.login, [] { return static_cast<std::int64_t>(std::time(nullptr)); },
        [&parts](std::int64_t club) { return parts.staffFactory.Hired(club); },
        // A start of the game pays the loyalty payouts due.
        [&parts](std::int64_t club) {
            parts.shop.PayLoyalty(club, static_cast<std::int64_t>(std::time(nullptr)), parts.stock);
        });
    std::string squadError;
    parts.squads = SquadLineUps(SquadLineUps::LoadSample(options.world.string(), squadError));
    if (!squadError.empty())
        platform::Log::Warning("tactics: " + squadError + "; clubs start with an empty squad");
    RegisterTacticsEndpoints(parts.api, parts.login, parts.squads, &parts.clubDirectory);
    RegisterPlayerCardEndpoints(parts.api, parts.login, parts.stock);
    RegisterMatchEndpoints(
        parts.api, parts.finalMatch, [] { return std::chrono::steady_clock::now(); }, &parts.preMatch);
    RegisterLiveOrderEndpoints(parts.api, parts.login, parts.liveOrders);
    RegisterTutorialGiftEndpoints(parts.api, parts.gifts);
    RegisterAccountEndpoints(parts.api, parts.login);
    RegisterDnaEndpoints(parts.api);
    // Club page: the club directory, friends and friendlies.
    std::string clubsError;
    parts.clubDirectory = LoadClubDirectory(options.world.string(), clubsError);
    if (!clubsError.empty())
        platform::Log::Warning("clubs: " + clubsError + "; no club can be opened");
    ClubRankings::AddToDirectory(parts.clubDirectory);
    // Every club a competition lists opens as a club of the world, its robots named after it.
    const auto named = WorldClubs::Join(parts.clubDirectory, parts.squads, options.world);
    WorldClubs::NameRobotsInReplies(parts.api, parts.clubDirectory, named);
    // The clubs new managers create join the directory.
    KeepCreatedClubs(parts.api, parts.login, parts.clubDirectory);
    RegisterTutorialMatch(parts.api, parts.login, options.pace);
    // Each club's fixtures, history, records and season statistics.
    RegisterClubArchiveEndpoints(parts.api, parts.login, parts.clubDirectory);
    RegisterClubEndpoints(parts.api, parts.login, parts.squads, parts.friends, parts.friendlies,
                          parts.clubDirectory);
    // Social: cross-promotion codes, club search and friend gifts.
    RegisterSocialEndpoints(parts.api, parts.login, parts.stock, parts.promoCodes, parts.clubDirectory);
    // Competitions: the league's player rankings.
    RegisterLeagueStatsEndpoints(parts.api);
    RegisterLeagueGroupEndpoints(parts.api);
    // Competitions: the ladder, its ranks and the first world tour.
    RegisterLadderEndpoints(parts.api, parts.login, parts.ladder, parts.stock);
    RegisterFirstWorldTourEndpoints(parts.api, parts.login, parts.firstWorldTour);
    // The inbox.
    RegisterInboxEndpoints(parts.api, parts.login, parts.stock, parts.inbox);
    // Research: the clubs' DNA copies, on the world's DNA definitions.
    parts.research = ResearchState::FromWorld(parts.world);
    RegisterResearchEndpoints(parts.api, parts.login, parts.research, parts.stock);
    // The stadium.
    RegisterStadiumEndpoints(parts.api, parts.login, parts.stock, parts.stadium,
                             [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    // The shop: its sections, the bi-weekly gift and the credit chests.
    parts.shop = ShopState::FromWorld(parts.world);
    parts.matchCards = MatchCardStock::FromWorld(parts.world);
    RegisterShopEndpoints(parts.api, parts.login, parts.stock, parts.shop, parts.research, parts.matchCards,
                          [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    // The clubs' match cards: their page, the offer, and their side of every match reply.
    RegisterMatchCardEndpoints(parts.api, parts.login, parts.stock, parts.matchCards);
    // The fan zone: fan sections, the fan league and their claims.
    RegisterFanZoneEndpoints(parts.api, parts.login, parts.fanZone, parts.stock);
    // The world tour: its page, matches, end of tour and tickets.
    RegisterWorldTourEndpoints(parts.api, parts.login, parts.stock, parts.worldTour);
    // Research: the recharger's chargers on the clubs' squads.
    RegisterRechargerEndpoints(parts.api, parts.login, parts.stock, parts.chargers,
                               [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    // Research: the DNA lab's merges on the clubs' DNA copies.
    RegisterDnaLabEndpoints(parts.api, parts.login, parts.research, parts.stock,
                            [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    // The club's staff, boosters and hiring, and the item factory.
    RegisterStaffFactoryEndpoints(parts.api, parts.login, parts.stock, parts.squads, parts.staffFactory,
                                  [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    // Research: the DNA archive's collections and prizes on the clubs' DNA copies.
    RegisterDnaCollectionEndpoints(parts.api, parts.login, parts.research, parts.stock);
    // The fan zone's rankings: franchises by fan-league standing.
    RegisterFanRankingEndpoints(parts.api, parts.login);
    // Research: the build chamber on the clubs' squads and DNA copies.
    RegisterBuildChamberEndpoints(parts.api, parts.login, parts.stock, parts.research, parts.squads,
                                  parts.buildChamber);
    // Club information: the achievements and their claims, and the rankings.
    RegisterAchievementsEndpoints(parts.api, parts.login, parts.stock, parts.achievements,
                                  [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    RegisterClubRankingEndpoints(parts.api, parts.login, parts.clubDirectory);
    // The daily training: its due time, runs and the last run's report.
    RegisterTrainingEndpoints(parts.api, parts.login, parts.stock, parts.training,
                              [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    // Research: the DNA market's packs, free pull and goodwill on the clubs' DNA copies and credits.
    RegisterDnaMarketEndpoints(parts.api, parts.login, parts.dnaMarket, parts.research, parts.stock,
                               [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    // Sponsors: the offer and the signing, kept in the club directory's records.
    RegisterSponsorEndpoints(parts.api, parts.login, parts.sponsors, parts.stock,
                             [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    // The login gifts: each club's run of daily gifts, offered on the hub and claimed when due.
    parts.loginGifts.SetFirstGift(FirstLoginGift(parts.api));
    parts.loginGifts.SetFirstGiftDelay(options.firstGiftIn);
    RegisterLoginGiftEndpoints(
        parts.api, parts.login, parts.gifts, parts.loginGifts, parts.stock,
        [] { return static_cast<std::int64_t>(std::time(nullptr)); }, &parts.seasonEvaluations);
    RegisterSeasonEvaluationEndpoints(parts.api, parts.login, parts.seasonEvaluations);
    // A match asked for by id, its feed and the hub's matches name the clubs its fixture names.
    RegisterMatchFixtures(parts.api, parts.clubDirectory, parts.feed, parts.friendlies);
    // One balance per club: every reply that carries the user's credits answers the club's stock.
    parts.api.SetBalance([&parts](const std::string& token) -> std::optional<std::int64_t> {
        const auto club = ClubOfToken(parts.api, parts.login, token);
        if (!club)
            return std::nullopt;
        return parts.stock.Credits(*club);
    });

    // Loopback only: this is a development tool, never a public server.
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), options.port);
    beast::error_code ec;
    parts.acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        parts.acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec)
        parts.acceptor.bind(endpoint, ec);
    if (!ec)
        parts.acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(options.port) + ": " + ec.message();
        return nullptr;
    }
    return server;
}

DevServer::~DevServer() {
    if (parts_)
        ReleaseSpares(*parts_);
}

unsigned DevServer::AcceptRetries() const {
    return parts_->acceptRetries.load();
}

unsigned short DevServer::Port() const {
    return parts_->acceptor.local_endpoint().port();
}

void DevServer::Run(bool stopOnSignals) {
    std::optional<net::signal_set> signals;
    if (stopOnSignals) {
        signals.emplace(parts_->io, SIGINT, SIGTERM);
        signals->async_wait([this](beast::error_code ec, int) {
            if (!ec)
                Stop();
        });
    }
    if (TakeSpares(*parts_))
        Accept(*parts_);
    else
        PauseAccepting(*parts_);
    parts_->io.run();
}

void DevServer::Stop() {
    net::post(parts_->io, [parts = parts_.get()] {
        beast::error_code ignored;
        parts->acceptor.close(ignored);
        parts->acceptPause.cancel();
        parts->io.stop();
    });
}

} // namespace Quorvela::DevServer
