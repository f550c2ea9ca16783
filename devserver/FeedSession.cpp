/*
 * Runs one WebSocket connection that answers feed messages and plays a stored match at a set pace.
 * Incoming text goes from Read through OnRead to the feed protocol, and Apply carries out the
 * answer. Outgoing text passes through Queue into outbox_, which WriteNext empties one message at
 * a time. Pending reads, writes and timer waits hold a shared pointer to the session, which keeps
 * it alive while work is outstanding. Once closing_ is set, nothing more is queued and a paced
 * match stops.
 */
#include "devserver/DevServerParts.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

#include "platform/engine/Log.h"

namespace Quorvela::DevServer {

namespace websocket = beast::websocket;

namespace {

// What one connection may have waiting to be written.
constexpr std::size_t kMaxQueuedBytes = 8 * 1024 * 1024;

// One live-match feed connection.
class FeedSession : public std::enable_shared_from_this<FeedSession> {
public:
    FeedSession(tcp::socket socket, DevServerParts& parts)
        : parts_(parts), ws_(std::move(socket)), pace_(ws_.get_executor()) {}

    void Start(http::request<http::string_body> request) {
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // A message above 1 MiB fails the read, which ends the connection through OnRead.
        ws_.read_message_max(1024 * 1024);
        ws_.async_accept(request, [self = shared_from_this()](beast::error_code ec) {
            if (ec) {
                platform::Log::Warning("live feed: handshake failed: " + ec.message());
                return;
            }
            platform::Log::Info("live feed: connection opened");
            // Registered after the handshake, so a failed one leaves no entry. The callback holds
            // a weak pointer: it does not keep the session alive, and does nothing once the
            // session is gone.
            self->parts_.AddFeed({self, [weak = std::weak_ptr<FeedSession>(self)] {
                                      if (auto session = weak.lock())
                                          session->Cut();
                                  }});
            self->Read();
        });
    }

    // Drops the connection without a closing handshake, as a lost network does.
    void Cut() {
        platform::Log::Info("live feed: connection cut");
        closing_ = true;
        // Marks the close as done although no close frame is sent, so a write that completes later
        // cannot start a handshake through CloseNow.
        closeSent_ = true;
        ++generation_;
        pace_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

private:
    void Read() {
        ws_.async_read(buffer_,
                       [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (ec) {
            pace_.cancel();
            if (ec == websocket::error::closed)
                platform::Log::Info("live feed: connection closed by the client");
            else if (ec != net::error::operation_aborted)
                platform::Log::Info("live feed: connection ended: " + ec.message());
            return;
        }
        // Copied out first because consume invalidates the buffer's data. Without consume the next
        // message would be appended to this one.
        const std::string text = beast::buffers_to_string(buffer_.data());
        buffer_.consume(buffer_.size());
        bool stall = false;
        if (!closing_) {
            auto answer = parts_.feed.Handle(text, session_);
            // Read before the answer is moved into Apply.
            stall = answer.stopReading;
            Apply(std::move(answer));
        }
        if (!stall)
            Read();
    }

    void Apply(LiveFeedProtocol::Answer answer) {
        for (auto& text : answer.send)
            Queue(std::move(text));
        // A new match also replaces a running one without an explicit stop. The new generation_
        // disarms a timer wait left from the old match.
        if (answer.stopPlaying || answer.play) {
            ++generation_;
            pace_.cancel();
            playing_.clear();
            next_ = 0;
        }
        if (answer.play) {
            playing_ = std::move(*answer.play);
            playFrom_ = answer.playFrom;
            PlayNext();
        }
        if (answer.playRestAtOnce) {
            ++generation_;
            pace_.cancel();
            // Ends even if Queue refuses the text, since QueuePlayed advances next_ either way.
            while (next_ < playing_.size())
                QueuePlayed();
        }
        if (answer.close) {
            closing_ = true;
            ++generation_;
            pace_.cancel();
            closeCode_ = answer.close->first;
            closeReason_ = answer.close->second;
            // With a write running, its completion handler empties outbox_ first and then calls
            // CloseNow, so messages queued before the close still go out.
            if (!writing_)
                CloseNow();
        }
    }

    // Sends the next message of the match and tells the feed how far the match has got.
    void QueuePlayed() {
        // A minute carries the orders given since the last one.
        if (session_.matchId && LiveOrders::IsMinute(playing_[next_]))
            Queue(LiveOrders::WithEvents(playing_[next_], parts_.liveOrders.Take(*session_.matchId)));
        else
            Queue(playing_[next_]);
        ++next_;
        // next_ is already past the message just handled, so this reports the stored index to go
        // on from: playFrom_ 10 after three messages gives 13.
        if (session_.matchId)
            parts_.feed.Played(*session_.matchId, playFrom_ + next_);
    }

    void PlayNext() {
        if (closing_)
            return;
        if (parts_.options.pace.count() == 0) {
            while (next_ < playing_.size())
                QueuePlayed();
            return;
        }
        if (next_ >= playing_.size())
            return;
        QueuePlayed();
        if (next_ >= playing_.size())
            return;
        pace_.expires_after(parts_.options.pace);
        // Cancelling cannot recall a wait that has already expired and whose handler is due to run
        // without an error. Comparing the captured generation stops such a handler from advancing
        // a match that was stopped or replaced.
        pace_.async_wait([self = shared_from_this(), generation = generation_](beast::error_code ec) {
            if (!ec && generation == self->generation_)
                self->PlayNext();
        });
    }

    void Queue(std::string text) {
        if (closing_)
            return;
        // A client that asks and never reads would have the messages pile up here without end.
        if (queuedBytes_ + text.size() > kMaxQueuedBytes) {
            platform::Log::Warning("live feed: the client reads too slowly (" + std::to_string(queuedBytes_) +
                                   " bytes waiting); connection dropped");
            // Closes the socket directly, as a close handshake would have to wait behind the
            // unread messages. outbox_ is left alone because a running write still points into its
            // front element.
            closing_ = true;
            closeSent_ = true;
            ++generation_;
            pace_.cancel();
            beast::error_code ignored;
            beast::get_lowest_layer(ws_).socket().close(ignored);
            return;
        }
        queuedBytes_ += text.size();
        outbox_.push_back(std::move(text));
        if (!writing_)
            WriteNext();
    }

    void WriteNext() {
        writing_ = true;
        ws_.text(true);
        // Beast allows one write at a time, hence writing_. The buffer refers to the front string
        // itself, which must stay in place until completion; push_back on a deque does not move
        // existing elements, so Queue may add more meanwhile.
        ws_.async_write(net::buffer(outbox_.front()),
                        [self = shared_from_this()](beast::error_code ec, std::size_t) {
                            self->writing_ = false;
                            self->queuedBytes_ -= self->outbox_.front().size();
                            self->outbox_.pop_front();
                            if (ec)
                                return; // the read side reports the end
                            if (!self->outbox_.empty())
                                self->WriteNext();
                            else if (self->closing_)
                                self->CloseNow();
                        });
    }

    // Sends the close frame at most once, guarded by closeSent_. Clearing outbox_ requires that no
    // write is running, which both callers check or have just ensured.
    void CloseNow() {
        if (closeSent_)
            return;
        closeSent_ = true;
        outbox_.clear();
        queuedBytes_ = 0;
        ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(closeCode_), closeReason_),
                        [self = shared_from_this()](beast::error_code ec) {
                            if (ec)
                                platform::Log::Info("live feed: close failed: " + ec.message());
                        });
    }

    DevServerParts& parts_;
    LiveFeedProtocol::Session session_;
    websocket::stream<beast::tcp_stream> ws_;
    beast::flat_buffer buffer_;
    // Must be declared after ws_, whose executor the constructor passes to it.
    net::steady_timer pace_;
    std::deque<std::string> outbox_;
    // Includes the message being written, which is subtracted on completion.
    std::size_t queuedBytes_ = 0; // in outbox_
    bool writing_ = false;
    std::vector<std::string> playing_;
    std::size_t playFrom_ = 0; // index in the stored match of playing_'s first message
    std::size_t next_ = 0;
    // Raised whenever pending timer waits must no longer count.
    std::uint64_t generation_ = 0;
    bool closing_ = false;
    bool closeSent_ = false;
    int closeCode_ = 1000;
    std::string closeReason_;
};

} // namespace

// The session must be owned by a shared_ptr before Start, which calls shared_from_this. This
// pointer ends with the statement, and the pending handshake then keeps the session alive. parts
// is held by reference and must outlive it.
void StartFeedSession(tcp::socket socket, DevServerParts& parts, HttpRequest request) {
    std::make_shared<FeedSession>(std::move(socket), parts)->Start(std::move(request));
}

} // namespace Quorvela::DevServer
