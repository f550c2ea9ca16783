#pragma once
#include "platform/engine/Weak.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quorvela {

// The saves of one tactics setting on the game server, in the order they were tapped. While a save is
// under way a newer value waits, and when it ends only the newest waiting value follows, so the server
// ends on the last tap whichever way its replies come back; a reply to an earlier save changes nothing on
// the screen. The value the server last took is kept: when the newest save is refused (its reply carries
// an "error", or the server answers with an error status), the put-back gets that value, so the control
// shows what the server holds. When the newest save's outcome is unknown (a lost reply, a gateway's
// answer) the setting is loaded again from the server instead (a one-field setting by reloading its page).
// Use: a setting that one control shows (mentality, attacking style, focus side, a set-piece taker), or a
// setting sent as a whole form (the line-up), whose put-back loads it again from the server. The saves go
// on when the owner is gone (the last tap still reaches the server once its page has closed); only the
// put-back waits for the owner.
class TacticsSave {
public:
    // The control shows `taken` again.
    using PutBack = std::function<void(const std::string& taken)>;
    // What one save sends.
    struct Body {
        std::string endpoint;
        platform::HttpFields fields;
        bool operator==(const Body&) const = default;
    };

    // A one-field setting: `field` of `endpoint`.
    TacticsSave(std::string endpoint, std::string field)
        : endpoint_(std::move(endpoint)), field_(std::move(field)) {}
    TacticsSave() = default;
    TacticsSave(const TacticsSave&) = delete;
    TacticsSave& operator=(const TacticsSave&) = delete;

    // Saves `value`; `shown` is what the control showed before this tap, the server's value when no save
    // is under way. Nothing is called back once `owner` is gone.
    void Save(const std::string& value, const std::string& shown, platform::Weak<void> owner,
              PutBack putBack);
    // Saves a whole form; when the newest save is refused or fails, `reload` loads the setting again.
    void SaveForm(Body body, platform::Weak<void> owner, std::function<void()> reload);

    bool UnderWay() const { return state_->underWay; }

private:
    // Shared with the replies under way, which may outlive this object.
    struct State {
        platform::Weak<void> owner;
        std::function<void(const Body& taken)> putBack;
        std::function<void()> reload;
        std::optional<Body> taken;
        std::optional<Body> waiting;
        bool underWay = false;
    };
    enum class Outcome { Taken, Refused, Unknown };
    void Start(Body body, std::optional<Body> shown, platform::Weak<void> owner,
               std::function<void(const Body& taken)> putBack, std::function<void()> reload);
    static void Send(const std::shared_ptr<State>& state, const Body& body);
    static void Ended(const std::shared_ptr<State>& state, Outcome outcome, const Body& body);

    std::string endpoint_;
    std::string field_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace Quorvela
