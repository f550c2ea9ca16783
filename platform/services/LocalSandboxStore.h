#pragma once
#include "platform/engine/Json.h"
#include "platform/services/StoreService.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A store for a machine without one, which says so: its products come from a built-in catalogue
// (resources/store/sandboxCatalogue.json) with titles ending "(sandbox)", it logs a line when it starts,
// and it approves every purchase on the next frame at no cost, with the payload "sandbox-", the product's
// id, ":", a new GUID, ":" and the signature of what precedes it (ReceiptSignature). Like a device store it
// keeps every unconfirmed purchase (in the data folder's sandboxStore.json, owner-only) and delivers it again
// after each successful initialisation; a damaged file is set aside, reported and not reused.
class LocalSandboxStore : public StoreService, public std::enable_shared_from_this<LocalSandboxStore> {
public:
    static constexpr char STORE_NAME[] = "LocalSandbox";
    static constexpr char CATALOGUE[] = "store/sandboxCatalogue.json";
    static constexpr char FILE_NAME[] = "sandboxStore.json";
    static constexpr char PAYLOAD_PREFIX[] = "sandbox-";

    void Initialize(const std::vector<std::string>& consumableIds, Weak<StoreListener> listener) override;
    std::optional<StoreProduct> WithID(const std::string& id) const override;
    std::vector<StoreProduct> All() const override { return products_; }
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    void FetchAdditionalProducts(
        const std::vector<std::string>& consumableIds, std::function<void()> onSuccess,
        std::function<void(StoreListener::InitializationFailureReason)> onFailure) override;

private:
    // One unconfirmed purchase as the file keeps it.
    struct Pending {
        std::string transaction;
        std::string product;
        Json receipt;
    };
    static std::vector<Pending> LoadPending();
    static void SavePending(const std::vector<Pending>& pending);
    // Adds the catalogue's products among the identifiers; false when the catalogue cannot be read.
    bool AddProducts(const std::vector<std::string>& consumableIds);
    void CompleteInitialization(std::vector<std::string> consumableIds);
    void Approve(const std::string& id);
    void Deliver(const Pending& pending);

    std::vector<StoreProduct> products_;
    bool initialized_ = false;
    Weak<StoreListener> listener_;
};

} // namespace platform
