// A page's opening, from the tap to the first frame that shows it whole: the client's own scene, headless
// on a phone-sized screen, signed in as the sample club against the local game server run in this
// process. The server (HTTP and the live feed) is asked once per page, before the timing; every timed
// opening is answered from those recorded replies, delivered at the next poll or frame, so the figure is
// the client's own work. The tap is the menu button's own call: PageManager::ShowPage with its options,
// from the manager hub.
//
// Whole: nothing is in flight and for kQuietFrames frames nothing in the scene changes: which objects are
// drawn (active, not under a switched-off canvas), every rect's size, every fade group's alpha, every
// text, every image's picture and alpha. Motion is not building: places, turns and scales are left out
// (the top bar's swipe arrows pulse, the rings behind a modal turn, a page's backdrop floats for as long
// as they show). The time is the sum of the frames up to the last that changed something (each
// frame one frame interval of the engine's clock after the last, so fades and tweens run at the frame
// rate); "frames" is their number, "slow_frames" those over 33.3 ms, "longest_frame" the longest,
// "allocs" the allocations they made; "first_ms" and "first_slow" the same of the recording opening.
//
// PAGE_OPEN_TRACE=1 prints the requests the recording lacked and what changes after a page is whole;
// PAGE_OPEN_TRACE=frames what each frame of an opening changed. PAGE_OPEN_ITERATIONS sets the openings
// timed per page (for a profile).
#include "app/MainScene.h"
#include "core/APICallManager.h"
#include "core/PageState.h"
#include "devserver/DevServer.h"
#include "home/rewards/LoginRewardModal.h"
#include "match/feed/LiveMatchConnection.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/navigation/PageStateNames.h"

#include "core/Config.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/net/BeastWebSocketClient.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Every allocation of this program is counted, so each opening can tell how many it makes.
namespace {
std::int64_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

using Quorvela::PageOptions;
using Quorvela::PageState;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 1000.0 / 30.0;
// A page that changes nothing for this many frames in a row (a fifth of a second) is whole: a page waits
// a few frames between its steps (the match page builds its slides six frames after its bar), and a
// replayed match moves its clock every sixteen frames, which is play, not building.
constexpr int kQuietFrames = 12;
// An opening that is not whole after this many frames is reported as it stands.
constexpr int kMostFrames = 1200;

// Answers a request seen before from its recorded reply at the next poll; sends any other to the server
// and records its reply.
class RecordedReplies final : public platform::HttpClient {
public:
    explicit RecordedReplies(std::shared_ptr<platform::CurlHttpClient> server) : server_(std::move(server)) {}

    platform::HttpRequestId Send(platform::HttpRequest request, platform::HttpCallback callback) override {
        const auto id = ++lastId_;
        const auto key = Key(request);
        if (auto found = recorded_.find(key); found != recorded_.end()) {
            due_.push_back({id, found->second, std::move(callback)});
            return id;
        }
        ++misses_;
        if (std::getenv("PAGE_OPEN_TRACE"))
            std::fprintf(stderr, "unrecorded: %s\n", key.c_str());
        const auto sent =
            server_->Send(std::move(request), [this, id, key](const platform::HttpResponse& reply) {
                recorded_[key] = reply;
                auto waiting = forwarded_.find(id);
                auto callback = std::move(waiting->second.callback);
                forwarded_.erase(waiting);
                if (callback)
                    callback(reply);
            });
        forwarded_[id] = {sent, std::move(callback)};
        return id;
    }
    void Cancel(platform::HttpRequestId id) override {
        std::erase_if(due_, [id](const Due& due) { return due.id == id; });
        if (auto waiting = forwarded_.find(id); waiting != forwarded_.end()) {
            server_->Cancel(waiting->second.sent);
            forwarded_.erase(waiting);
        }
    }
    void Poll() override {
        server_->Poll();
        auto due = std::move(due_);
        due_.clear();
        for (auto& reply : due)
            if (reply.callback)
                reply.callback(reply.response);
    }
    std::size_t InFlight() const override { return due_.size() + forwarded_.size(); }

    // Requests that had no recorded reply, so far.
    std::int64_t Misses() const { return misses_; }
    void WaitForServer() { server_->WaitForActivity(std::chrono::milliseconds(5)); }

private:
    static std::string Key(const platform::HttpRequest& request) {
        std::string key = std::string(platform::HttpMethodName(request.method)) + " " + request.url;
        // The engagement call counts the visits of its decision point; the answer does not depend on it.
        for (const auto& [name, value] : request.fields)
            if (name != "dp_count")
                key += "&" + name + "=" + value;
        if (request.json)
            key += " " + request.json->dump();
        return key;
    }
    struct Due {
        platform::HttpRequestId id;
        platform::HttpResponse response;
        platform::HttpCallback callback;
    };
    struct Forwarded {
        platform::HttpRequestId sent;
        platform::HttpCallback callback;
    };
    std::shared_ptr<platform::CurlHttpClient> server_;
    std::map<std::string, platform::HttpResponse> recorded_;
    std::vector<Due> due_;
    std::map<platform::HttpRequestId, Forwarded> forwarded_;
    platform::HttpRequestId lastId_ = 0;
    std::int64_t misses_ = 0;
};

// The live feed: while recording, connections go to the server and each one's messages are kept; once
// replaying, a connection to an address answers each subscription with the longest recording of it, all
// of it at hand at the next frame.
class RecordedFeed {
public:
    std::shared_ptr<platform::WebSocketClient> NewSocket();
    // Raises the replayed sockets' due events, as a socket's thread would between two frames.
    void Deliver();
    void Record() {
        replaying_ = false;
        instead_.clear();
        std::lock_guard lock(mutex_);
        recorded_.clear();
    }
    // With messages given, each address's recording is cut after the subscription's answer and they
    // follow it, as the server sends them to a client that joins late.
    void Replay(std::vector<std::string> instead) {
        replaying_ = true;
        instead_ = std::move(instead);
    }

private:
    class Socket;
    friend class Socket;
    std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> recorded_;
    std::vector<std::weak_ptr<Socket>> sockets_;
    std::vector<std::string> instead_;
    bool replaying_ = false;
};

class RecordedFeed::Socket final : public platform::WebSocketClient {
public:
    explicit Socket(RecordedFeed& feed) : feed_(feed) {}
    ~Socket() override { Keep(); }
    void SetHandlers(platform::WebSocketHandlers handlers) override { handlers_ = std::move(handlers); }
    void Connect(const std::string& url) override {
        Keep();
        url_ = url;
        // A socket is connected again once closed: a recording one then replays.
        real_.reset();
        if (feed_.replaying_) {
            std::lock_guard lock(feed_.mutex_);
            replay_ = feed_.recorded_[url];
            if (!feed_.instead_.empty()) {
                auto subscribed = std::find_if(replay_.begin(), replay_.end(), [](const std::string& text) {
                    return text.find("\"subscribed\"") != std::string::npos;
                });
                if (subscribed != replay_.end())
                    replay_.erase(subscribed + 1, replay_.end());
                replay_.insert(replay_.end(), feed_.instead_.begin(), feed_.instead_.end());
            }
            state_ = platform::WebSocketState::Connecting;
            if (std::getenv("PAGE_OPEN_TRACE")) {
                std::size_t bytes = 0;
                for (const auto& text : replay_)
                    bytes += text.size();
                std::fprintf(stderr, "feed %s: %zu messages, %zu bytes\n", url.c_str(), replay_.size(),
                             bytes);
            }
            return;
        }
        real_ = std::make_shared<platform::BeastWebSocketClient>();
        auto handlers = handlers_;
        handlers.onMessage = [this, onMessage = handlers_.onMessage](const std::string& text) {
            {
                std::lock_guard lock(feed_.mutex_);
                heard_.push_back(text);
            }
            if (onMessage)
                onMessage(text);
        };
        real_->SetHandlers(std::move(handlers));
        real_->Connect(url);
    }
    void Send(std::string text, platform::WebSocketSendCompletion completion = {}) override {
        if (real_)
            return real_->Send(std::move(text), std::move(completion));
        // The recording answers each subscription, as the server does.
        if (state_ == platform::WebSocketState::Open && text.find("\"subscribe\"") != std::string::npos)
            due_.insert(due_.end(), replay_.begin(), replay_.end());
        if (completion)
            completion(state_ == platform::WebSocketState::Open, "");
    }
    void Close(int code, std::string reason) override {
        if (real_)
            return real_->Close(code, std::move(reason));
        if (state_ == platform::WebSocketState::Closed)
            return;
        state_ = platform::WebSocketState::Closed;
        due_.clear();
        if (handlers_.onClose)
            handlers_.onClose(code, reason);
    }
    platform::WebSocketState State() const override { return real_ ? real_->State() : state_; }

    void Deliver() {
        if (real_)
            return;
        if (state_ == platform::WebSocketState::Connecting) {
            state_ = platform::WebSocketState::Open;
            if (handlers_.onOpen)
                handlers_.onOpen();
        }
        auto due = std::move(due_);
        due_.clear();
        for (const auto& text : due)
            if (handlers_.onMessage)
                handlers_.onMessage(text);
    }

private:
    // What this connection heard becomes its address's recording when it is the longest so far.
    void Keep() {
        if (real_)
            real_->SetHandlers({});
        std::lock_guard lock(feed_.mutex_);
        if (std::getenv("PAGE_OPEN_TRACE") && real_)
            std::fprintf(stderr, "feed heard %zu\n", heard_.size());
        auto& kept = feed_.recorded_[url_];
        if (heard_.size() > kept.size())
            kept = heard_;
        heard_.clear();
    }

    RecordedFeed& feed_;
    platform::WebSocketHandlers handlers_;
    std::shared_ptr<platform::BeastWebSocketClient> real_;
    std::string url_;
    std::vector<std::string> heard_;
    // What a subscription is answered with, and the answers not yet delivered.
    std::vector<std::string> replay_;
    std::vector<std::string> due_;
    platform::WebSocketState state_ = platform::WebSocketState::Closed;
};

std::shared_ptr<platform::WebSocketClient> RecordedFeed::NewSocket() {
    auto socket = std::make_shared<Socket>(*this);
    sockets_.push_back(socket);
    return socket;
}

void RecordedFeed::Deliver() {
    std::erase_if(sockets_, [](const std::weak_ptr<Socket>& socket) { return socket.expired(); });
    for (auto& weak : sockets_)
        if (auto socket = weak.lock())
            socket->Deliver();
}

// What a frame shows, as one number: two frames with the same number show the same.
std::uint64_t Mix(std::uint64_t seed, std::uint64_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
std::uint64_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
// Drawn at all: active and not under a switched-off canvas (the loading overlay's ball spins on there).
bool Counted(const platform::SceneObject& object) {
    if (!object.ActiveSelf())
        return false;
    const auto* canvas = object.GetComponent<platform::Canvas>();
    return !canvas || canvas->Enabled();
}
std::uint64_t Shown(const platform::SceneObject& object, std::uint64_t seed) {
    if (!Counted(object))
        return seed;
    seed = Mix(seed, reinterpret_cast<std::uintptr_t>(&object));
    if (const auto* rect = object.GetComponent<platform::RectTransform>()) {
        const auto size = rect->Size();
        for (float v : {size.x, size.y})
            seed = Mix(seed, Bits(v));
    }
    if (const auto* group = object.GetComponent<platform::FadeGroup>())
        seed = Mix(seed, Bits(group->Alpha()));
    if (const auto* text = object.GetComponent<platform::Text>())
        seed = Mix(seed, std::hash<std::string>{}(text->GetText()));
    if (const auto* image = object.GetComponent<platform::Image>()) {
        seed = Mix(seed, reinterpret_cast<std::uintptr_t>(image->GetSprite().get()));
        seed = Mix(seed, Bits(image->GetColor().a));
    }
    for (const auto& child : object.Children())
        seed = Shown(*child, seed);
    return seed;
}
std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.Name();
    for (auto* p = object.Parent(); p; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}
void Own(const platform::SceneObject& object, std::map<std::string, std::uint64_t>& into) {
    if (!Counted(object))
        return;
    std::uint64_t seed = 0;
    if (const auto* rect = object.GetComponent<platform::RectTransform>()) {
        const auto size = rect->Size();
        for (float v : {size.x, size.y})
            seed = Mix(seed, Bits(v));
    }
    if (const auto* group = object.GetComponent<platform::FadeGroup>())
        seed = Mix(seed, Bits(group->Alpha()) * 3);
    if (const auto* text = object.GetComponent<platform::Text>())
        seed = Mix(seed, std::hash<std::string>{}(text->GetText()) * 5);
    if (const auto* image = object.GetComponent<platform::Image>()) {
        seed = Mix(seed, reinterpret_cast<std::uintptr_t>(image->GetSprite().get()) * 7);
        seed = Mix(seed, Bits(image->GetColor().a));
    }
    into[PathOf(object) + "#" + std::to_string(reinterpret_cast<std::uintptr_t>(&object))] = seed;
    for (const auto& child : object.Children())
        Own(*child, into);
}
std::map<std::string, std::uint64_t> OwnNow() {
    std::map<std::string, std::uint64_t> into;
    for (auto* root : platform::SceneManager::Instance().Roots())
        Own(*root, into);
    return into;
}
void TraceChanges(const std::map<std::string, std::uint64_t>& a,
                  const std::map<std::string, std::uint64_t>& b) {
    int shown = 0;
    for (const auto& [path, hash] : b) {
        auto found = a.find(path);
        if ((found == a.end() || found->second != hash) && shown++ < 8)
            std::fprintf(stderr, "  changed: %s\n", path.c_str());
    }
    for (const auto& [path, hash] : a)
        if (!b.contains(path) && shown++ < 12)
            std::fprintf(stderr, "  gone: %s\n", path.c_str());
}
std::uint64_t ShownNow() {
    std::uint64_t seed = 0;
    for (auto* root : platform::SceneManager::Instance().Roots())
        seed = Shown(*root, seed);
    return seed;
}

// The client signed in at the manager hub, for the whole run.
class App {
public:
    static App& Get() {
        static App* app = new App();
        return *app;
    }
    void Shutdown() {
        platform::HttpClient::Install(nullptr);
        Quorvela::VornicConnection::LiveMatchConnection::InstallSocketFactory(nullptr);
        world_->ClearLogs();
        world_.reset();
        server_->Stop();
        serverThread_.join();
        server_.reset();
    }

    struct Opening {
        double ms = 0;
        int frames = 0;
        int slowFrames = 0;
        double longestMs = 0;
        std::int64_t allocations = 0;
        std::int64_t unrecorded = 0;
        bool whole = false;
    };

    // Opens the page as its tap does and runs frames until it is whole.
    Opening Open(PageState state, const std::function<Quorvela::PageOptionsPtr()>& options) {
        Opening opening;
        const auto allocationsBefore = allocations;
        Quorvela::PageManager::Instance()->ShowPage(state, options ? options() : nullptr);
        // Frames that change nothing while a page waits a frame to build are not its end: it is whole
        // once kQuietFrames in a row change nothing with nothing in flight, at the last frame that did.
        std::uint64_t before = ShownNow();
        double ms = 0;
        int frames = 0, slowFrames = 0, unchanged = 0;
        double longest = 0;
        while (frames < kMostFrames) {
            feed_.Deliver();
            const auto start = Clock::now();
            world_->Step();
            const double frame = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            ++frames;
            ms += frame;
            slowFrames += frame > kBudgetMs ? 1 : 0;
            longest = std::max(longest, frame);
            if (http_->InFlight() > 0 && http_->Misses() > missesSeen_)
                http_->WaitForServer();
            const auto after = ShownNow();
            if (const char* trace = std::getenv("PAGE_OPEN_TRACE"); trace && std::string(trace) == "frames") {
                static std::map<std::string, std::uint64_t> last;
                auto now = OwnNow();
                std::fprintf(stderr, "frame %d %.2f ms:\n", frames, frame);
                TraceChanges(last, now);
                last = std::move(now);
            }
            if (after != before || http_->InFlight() > 0) {
                unchanged = 0;
                opening.ms = ms;
                opening.frames = frames;
                opening.slowFrames = slowFrames;
                opening.longestMs = longest;
                if (std::getenv("PAGE_OPEN_TRACE") && frames == kMostFrames - 1) {
                    std::fprintf(stderr, "frame %d: %s\n", frames,
                                 http_->InFlight() ? "in flight" : "changed");
                    const auto a = OwnNow();
                    world_->Step();
                    TraceChanges(a, OwnNow());
                }
            } else if (++unchanged == kQuietFrames) {
                opening.whole = true;
                if (std::getenv("PAGE_OPEN_TRACE")) {
                    auto last = OwnNow();
                    for (int late = 1; late <= 60; ++late) {
                        feed_.Deliver();
                        world_->Step();
                        auto now = OwnNow();
                        if (now != last) {
                            std::fprintf(stderr, "late change %d frames after whole:\n", late);
                            TraceChanges(last, now);
                        }
                        last = std::move(now);
                    }
                }
                break;
            }
            before = after;
        }
        opening.allocations = allocations - allocationsBefore;
        opening.unrecorded = http_->Misses() - missesSeen_;
        missesSeen_ = http_->Misses();
        return opening;
    }

    // Back at the hub with nothing in flight, outside the timing.
    void BackToTheHub() {
        Quorvela::PageManager::Instance()->ShowPage(PageState::MANAGER_HUB);
        Settle();
        // The day's login gift and any other modal the hub puts up is closed, as a player closes it.
        for (int i = 0; i < 5; ++i) {
            auto* modals = Quorvela::ModalManager::Instance();
            if (!modals || !modals->ModalIsVisible())
                break;
            auto* gift = dynamic_cast<Quorvela::LoginRewardModal*>(modals->CurrentModal());
            if (gift && gift->closeModalBtn && gift->closeModalBtn->OnButtonClick)
                gift->closeModalBtn->OnButtonClick();
            else
                modals->CloseButtonClicked();
            Settle();
        }
    }
    // The feed's connections go to the server and are recorded, or are answered from the recordings.
    void Record() { feed_.Record(); }
    void Replay(std::vector<std::string> instead) { feed_.Replay(std::move(instead)); }
    void Settle() {
        for (int i = 0; i < 600; ++i) {
            feed_.Deliver();
            world_->Step();
            if (http_->InFlight() > 0)
                http_->WaitForServer();
            else if (i > 120)
                break;
        }
        missesSeen_ = http_->Misses();
        if (std::getenv("PAGE_OPEN_TRACE"))
            for (const auto& line : world_->Logs())
                if (line.text.find("feed") != std::string::npos ||
                    line.text.find("live") != std::string::npos)
                    std::fprintf(stderr, "log: %.200s\n", line.text.c_str());
        if (std::getenv("PAGE_OPEN_TRACE"))
            for (auto* root : platform::SceneManager::Instance().Roots())
                if (root->Name() == "Overlays")
                    for (const auto& layer : root->Children())
                        for (const auto& part : layer->Children())
                            if (part->Name() == "ModalHolder")
                                for (const auto& modal : part->Children())
                                    std::fprintf(stderr, "modal: %s\n", modal->Name().c_str());
        world_->ClearLogs();
    }

private:
    App() {
        platform::DeviceInfo::SetScreen(1080, 1920, 160);
        world_ = std::make_unique<testing_support::TestWorld>();
        Quorvela::DevServer::ServerOptions options;
        options.world = testing_support::DevServerWorldDir();
        options.pace = std::chrono::milliseconds(0);
        // The day's login gift stays closed, so no modal stands in front of the pages.
        options.firstGiftIn = 24 * 3600;
        std::string error;
        server_ = Quorvela::DevServer::DevServer::Create(options, error);
        if (!server_)
            throw std::runtime_error("the local game server did not start: " + error);
        serverThread_ = std::thread([this] { server_->Run(false); });
        const std::string base = "127.0.0.1:" + std::to_string(server_->Port());
        Quorvela::ConfigOverrides overrides;
        overrides.api = "http://" + base;
        overrides.live = "ws://" + base;
        overrides.debug = false;
        Quorvela::Config::LoadSettings(overrides);
        http_ = std::make_shared<RecordedReplies>(std::make_shared<platform::CurlHttpClient>());
        platform::HttpClient::Install(http_);
        Quorvela::VornicConnection::LiveMatchConnection::InstallSocketFactory(
            [this] { return feed_.NewSocket(); });
        platform::Settings::SetString("token_store_uuid", "d0d0c1ab-0000-4000-8000-000000000001");
        Quorvela::MainScene::Build(false, false);
        Settle();
        Settle();
    }

    std::unique_ptr<testing_support::TestWorld> world_;
    std::unique_ptr<Quorvela::DevServer::DevServer> server_;
    std::thread serverThread_;
    std::shared_ptr<RecordedReplies> http_;
    RecordedFeed feed_;
    std::int64_t missesSeen_ = 0;
};

struct Page {
    std::string name;
    PageState state;
    std::function<Quorvela::PageOptionsPtr()> options;
    // What the club has done before the page is first opened.
    std::function<void()> before = nullptr;
    // What the live feed sends after its recording.
    std::function<std::vector<std::string>()> feed = nullptr;
};

Quorvela::PageOptionsPtr ClubSlide(const char* slide) {
    return PageOptions::GetInstance("club_slide", std::string(slide));
}
Quorvela::PageOptionsPtr Match(std::int64_t id) {
    return PageOptions::GetInstance("matchId", id);
}

// The catch-up the feed sends a client that joins a match after its stored minutes have been played:
// each minute's data by half and minute.
std::string CatchUp(const std::string& matchId) {
    std::ifstream file(std::string(testing_support::DevServerWorldDir()) + "/matches/" + matchId + ".json");
    const auto stored = platform::Json::parse(file, nullptr, false);
    platform::Json report = platform::Json::object();
    if (stored.is_object() && stored.contains("messages") && stored["messages"].is_array())
        for (const auto& message : stored["messages"])
            if (message.contains("half") && message["half"].is_string() && message.contains("min") &&
                !message.contains("match_end"))
                report[message["half"].get<std::string>()][message["min"].dump()] =
                    message.value("data", platform::Json::array());
    if (report.empty())
        throw std::runtime_error("no stored minutes for match " + matchId);
    return platform::Json{{"catchup", report}}.dump();
}

// The main menu's destinations, with the options its buttons pass, then the pages reached from others.
std::vector<Page> Pages() {
    std::vector<Page> pages;
    for (auto state : {PageState::MANAGER_HUB,
                       PageState::INBOX,
                       PageState::HELP_CENTER,
                       PageState::SETTINGS,
                       PageState::MATCHES_NEXTMATCH,
                       PageState::RESEARCH_BUILD_CHAMBER,
                       PageState::CLUB,
                       PageState::CLUB_ACHIEVEMENTS,
                       PageState::CLUB_STADIUM,
                       PageState::RESEARCH_DNA_MARKET,
                       PageState::PLAYERS_INVENTORY,
                       PageState::PLAYERS_DISCOVERIES,
                       PageState::FANZONE_FANSECTION,
                       PageState::FANZONE_COMMUNITY,
                       PageState::FANZONE_FAN_LEAGUE,
                       PageState::FANZONE_FRIENDS,
                       PageState::MATCHES_TACTICS,
                       PageState::MATCHES_MATCH_CARDS,
                       PageState::TRAINING_REDIRECT,
                       PageState::PLAYERS_PLAYER_ITEMS,
                       PageState::PLAYERS_SQUAD,
                       PageState::PLAYERS_TRANSFER_MARKET,
                       PageState::PLAYERS_SCOUTING,
                       PageState::RESEARCH_DNA_LAB,
                       PageState::RESEARCH_RECHARGER,
                       PageState::RESEARCH_FACTORY,
                       PageState::TOURNAMENTS_LEAGUE,
                       PageState::TOURNAMENTS_SUPER_LEAGUE,
                       PageState::TOURNAMENTS_CHAMPIONS_LEAGUE,
                       PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR,
                       PageState::TOURNAMENTS_CUP})
        pages.push_back({std::string(Quorvela::EnumName(state)), state, nullptr});
    for (const char* slide : {"Staff", "History", "Fixtures"})
        pages.push_back(
            {std::string("CLUB/") + slide, PageState::CLUB, [slide] { return ClubSlide(slide); }});
    // A finished match opens on its report; a running one catches up on every minute played so far.
    pages.push_back({"MATCHES_REDIRECT/report", PageState::MATCHES_REDIRECT, [] { return Match(700002); }});
    // The running match shows its pre-match screen until the club has prepared for it; then the page
    // joins the feed, which catches a late joiner up at once on every minute stored for the match.
    pages.push_back({"MATCHES_REDIRECT/live", PageState::MATCHES_REDIRECT, [] { return Match(700007); },
                     [] {
                         Quorvela::APICallManager::Instance().Post(
                             {{"match_id", "700007"}}, "match/set-match-prepped", nullptr, nullptr);
                     },
                     [] { return std::vector<std::string>{CatchUp("700007")}; }});
    return pages;
}

void OpenPage(benchmark::State& state, const Page& page) {
    auto& app = App::Get();
    // The first opening asks the server and records its replies.
    app.Record();
    if (page.before) {
        page.before();
        app.Settle();
    }
    app.BackToTheHub();
    const auto first = app.Open(page.state, page.options);
    app.Settle();
    app.Replay(page.feed ? page.feed() : std::vector<std::string>{});
    double frames = 0, slow = 0, allocs = 0, whole = 0, unrecorded = 0, longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.BackToTheHub();
        state.ResumeTiming();
        const auto opening = app.Open(page.state, page.options);
        state.SetIterationTime(opening.ms / 1000.0);
        frames += opening.frames;
        slow += opening.slowFrames;
        longest = std::max(longest, opening.longestMs);
        allocs += static_cast<double>(opening.allocations);
        whole += opening.whole ? 1 : 0;
        unrecorded += static_cast<double>(opening.unrecorded);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / n;
    state.counters["slow_frames"] = slow / n;
    // The longest frame of all the openings, in ms.
    state.counters["longest_frame"] = longest;
    state.counters["allocs"] = allocs / n;
    // 1 when every opening became whole within the frames allowed.
    state.counters["whole"] = whole / n;
    // Requests the recording did not hold (0: every reply was at hand).
    state.counters["unrecorded"] = unrecorded / n;
    // The first opening of the run, which asked the server (its frames only: the waits for replies are
    // cheap frames) and met the page's templates, pictures and texts for the first time.
    state.counters["first_ms"] = first.ms;
    state.counters["first_slow"] = first.slowFrames;
}

// Openings timed per page: five, or PAGE_OPEN_ITERATIONS (for a profile of one page).
int Iterations() {
    const char* text = std::getenv("PAGE_OPEN_ITERATIONS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 5;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const auto& page : Pages())
        benchmark::RegisterBenchmark(("BM_PageOpen/" + page.name).c_str(),
                                     [page](benchmark::State& state) { OpenPage(state, page); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(Iterations());
    benchmark::RunSpecifiedBenchmarks();
    App::Get().Shutdown();
    benchmark::Shutdown();
    return 0;
}
