#pragma once
#include "core/InstalledHook.h"
#include "core/PageState.h"
#include "core/SessionClub.h"
#include "core/SessionUser.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// A product of the device's store as the purchase flow reads it.
struct StoreProduct {
    std::string id;
    std::string localizedPrice; // decimal text, as the store reports it
    std::string isoCurrencyCode;
};

// What login, start-up and purchases need of the later parts of the client: the data model's user and
// club records, the login jingle, the store wrapper and the reward modal. The program installs the real
// one; the default parses nothing, plays nothing and only logs what it is asked for.
class LoginServices : public InstalledHook<LoginServices> {
public:
    virtual ~LoginServices() = default;

    // The user record's facts login uses.
    struct UserFacts {
        std::shared_ptr<SessionUser> user;
        std::int64_t id = 0;
        std::int64_t created = 0; // Unix seconds
        std::string firebaseId;
        std::string language;             // the server's language suffix
        std::string localisationLanguage; // the localisation language name
        std::string facebookId;
    };
    // What the record parsers throw reaches the caller.
    virtual std::optional<UserFacts> UserFromToken(const platform::Json& user);
    virtual std::shared_ptr<SessionClub> ClubFromToken(const platform::Json& club);

    // Whether the page has a template in this build; login stays where it is rather than switch to an
    // empty screen.
    virtual bool PageExists(PageState) const { return true; }

    // The login jingle, with the background music scheduled after it.
    virtual void PlayLoginMusic() {}

    // --- The store wrapper ---
    // "GooglePlay", "Amazon" or "Samsung".
    virtual std::string GetStorePlatform() const;
    virtual void InitializeShop(const std::vector<std::string>& productIds);
    virtual void ConfirmPurchase(const StoreProduct& product);
    // The one purchase handler: receipt entries and product.
    using PurchaseHandler =
        std::function<void(const std::vector<std::pair<std::string, std::string>>&, const StoreProduct&)>;
    virtual void SetPurchaseHandler(PurchaseHandler handler) { purchaseHandler = std::move(handler); }
    PurchaseHandler purchaseHandler;

    // The reward modal with a reply's "rewards" array.
    virtual void PopRewardsModal(const platform::Json& rewards);
};

} // namespace Quorvela
