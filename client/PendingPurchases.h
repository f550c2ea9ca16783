#pragma once
#include <cstddef>
#include <set>
#include <string>

namespace Quorvela {

// What the client knows of the store purchases it hands to the game server: which are waiting for the
// server's word in this run, and how often the server refused each one. A store delivers an unconfirmed
// purchase again at every start, which is how a lost reply still ends in a delivery; a purchase the
// server keeps refusing is sent at most kMaxRefusals times, then stays with the store unsent. The
// refusals are kept in the settings store by the store's transaction id, so they count across starts.
class PendingPurchases {
public:
    static constexpr int kMaxRefusals = 3;

    static PendingPurchases& Instance();

    // False when the server refused this purchase kMaxRefusals times already; otherwise it is counted
    // as waiting.
    bool MaySend(const std::string& transaction);
    // The server's own refusal of the purchase.
    void Refused(const std::string& transaction);
    // The server accepted it and the store was told: nothing more is kept of it.
    void Confirmed(const std::string& transaction);
    // The purchases of this run not yet confirmed.
    std::size_t Pending() const { return waiting_.size(); }
    int Refusals(const std::string& transaction) const;

private:
    static std::string Key(const std::string& transaction);
    std::set<std::string> waiting_;
};

} // namespace Quorvela
