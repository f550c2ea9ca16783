#pragma once
#include "platform/engine/Weak.h"

#include <functional>
#include <optional>
#include <string>

namespace Quorvela {

// The saves of one tactics setting on the game server, in the order they were tapped. While a save is
// under way a newer value waits, and when it ends only the newest waiting value follows, so the server
// ends on the last tap whichever way its replies come back; a reply to an earlier save changes nothing on
// the screen. The value the server last took is kept: when the newest save is refused (its reply carries
// an "error") or fails, PutBack gets that value, so the control shows what the server holds.
// Use: a setting that one control shows (mentality, attacking style).
class TacticsSave {
public:
    // The control shows `taken` again.
    using PutBack = std::function<void(const std::string& taken)>;

    TacticsSave(std::string endpoint, std::string field)
        : endpoint_(std::move(endpoint)), field_(std::move(field)) {}

    // Saves `value`; `shown` is what the control showed before this tap, the server's value when no save
    // is under way. Nothing is called back once `owner` is gone.
    void Save(const std::string& value, const std::string& shown, platform::Weak<void> owner,
              PutBack putBack);

    bool UnderWay() const { return underWay_; }

private:
    void Send(const std::string& value);
    void Ended(bool taken, const std::string& value);

    std::string endpoint_;
    std::string field_;
    platform::Weak<void> owner_;
    PutBack putBack_;
    std::string taken_;
    std::optional<std::string> waiting_;
    bool underWay_ = false;
};

} // namespace Quorvela
