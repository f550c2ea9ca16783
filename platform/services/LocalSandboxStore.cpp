#include "platform/services/LocalSandboxStore.h"

#include "platform/net/ReceiptSignature.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Guid.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kFileVersion = 1;

bool IsText(const Json& object, const char* key) {
    return object.contains(key) && object[key].is_string();
}

// A receipt is an object of texts with a "Payload".
bool IsReceipt(const Json& receipt) {
    if (!receipt.is_object() || !IsText(receipt, "Payload"))
        return false;
    return std::all_of(receipt.begin(), receipt.end(), [](const Json& value) { return value.is_string(); });
}

// Runs the work on the next frame while the store still exists.
template <class Store, class F> void NextFrame(const std::shared_ptr<Store>& store, F work) {
    MainThreadQueue::Instance().Post([weak = std::weak_ptr<Store>(store), work = std::move(work)]() mutable {
        if (auto alive = weak.lock())
            work(*alive);
    });
}

} // namespace

void LocalSandboxStore::Initialize(const std::vector<std::string>& consumableIds,
                                   Weak<StoreListener> listener) {
    listener_ = std::move(listener);
    NextFrame(shared_from_this(),
              [ids = consumableIds](LocalSandboxStore& store) { store.CompleteInitialization(ids); });
}

bool LocalSandboxStore::AddProducts(const std::vector<std::string>& consumableIds) {
    const auto catalogue = Resources::LoadJson(CATALOGUE);
    if (!catalogue || !catalogue->is_object() || !catalogue->contains("products") ||
        !(*catalogue)["products"].is_array())
        return false;
    for (const auto& id : consumableIds) {
        if (WithID(id))
            continue;
        for (const auto& entry : (*catalogue)["products"]) {
            if (!entry.is_object() || !IsText(entry, "id") || entry["id"].get_ref<const std::string&>() != id)
                continue;
            const auto text = [&entry](const char* key) {
                return IsText(entry, key) ? entry[key].get<std::string>() : std::string();
            };
            StoreProduct product;
            product.id = id;
            product.metadata = {.localizedPriceString = text("priceText"),
                                .localizedPrice = text("price"),
                                .isoCurrencyCode = text("currency"),
                                .localizedTitle = text("title") + " (sandbox)",
                                .localizedDescription = text("description")};
            product.availableToPurchase = !product.metadata.localizedPrice.empty();
            products_.push_back(std::move(product));
            break;
        }
    }
    return true;
}

void LocalSandboxStore::CompleteInitialization(std::vector<std::string> consumableIds) {
    auto* listener = listener_.Get();
    if (!listener)
        return;
    if (!AddProducts(consumableIds)) {
        listener->OnInitializeFailed(StoreListener::InitializationFailureReason::PurchasingUnavailable,
                                     std::string("the sandbox catalogue ") + CATALOGUE + " cannot be read");
        return;
    }
    if (products_.empty()) {
        listener->OnInitializeFailed(StoreListener::InitializationFailureReason::NoProductsAvailable,
                                     "the sandbox catalogue has none of the products asked for");
        return;
    }
    initialized_ = true;
    Log::Info("Store: the local sandbox store is initialised with " + std::to_string(products_.size()) +
              " of " + std::to_string(consumableIds.size()) +
              " products; it takes no payment and approves every purchase");
    listener->OnInitialized();
    for (const auto& pending : LoadPending())
        if (WithID(pending.product))
            Deliver(pending);
}

std::optional<StoreProduct> LocalSandboxStore::WithID(const std::string& id) const {
    for (const auto& product : products_)
        if (product.id == id)
            return product;
    return std::nullopt;
}

void LocalSandboxStore::InitiatePurchase(const std::string& id) {
    if (!initialized_)
        throw std::runtime_error("the sandbox store is not initialised");
    const auto product = WithID(id);
    if (!product || !product->availableToPurchase)
        throw std::runtime_error("the sandbox store does not sell " + id);
    NextFrame(shared_from_this(), [id](LocalSandboxStore& store) { store.Approve(id); });
}

void LocalSandboxStore::Approve(const std::string& id) {
    Pending purchase{.transaction = Guid::NewGuid(), .product = id, .receipt = Json::object()};
    purchase.receipt["Store"] = STORE_NAME;
    purchase.receipt["TransactionID"] = purchase.transaction;
    // The payload names what was paid for and is signed, as a store's receipt is, so that the local
    // server grants it and nothing it did not issue. Without the shared key it goes unsigned (and is
    // refused).
    std::string payload = PAYLOAD_PREFIX + id + ":" + Guid::NewGuid();
    if (const auto key = ReceiptSignature::Key())
        payload += ":" + ReceiptSignature::Sign(*key, payload);
    else
        Log::Warning(std::string("Store: no ") + ReceiptSignature::KEY_SETTING +
                     " is set; the sandbox purchase goes unsigned");
    purchase.receipt["Payload"] = std::move(payload);
    auto pending = LoadPending();
    pending.push_back(purchase);
    SavePending(pending);
    Deliver(purchase);
}

void LocalSandboxStore::Deliver(const Pending& pending) {
    auto* listener = listener_.Get();
    auto product = WithID(pending.product);
    if (!listener || !product)
        return;
    product->receipt = pending.receipt.dump();
    product->transactionID = pending.transaction;
    if (listener->ProcessPurchase(*product) == StoreListener::ProcessingResult::Complete)
        ConfirmPendingPurchase(*product);
}

void LocalSandboxStore::ConfirmPendingPurchase(const StoreProduct& product) {
    auto pending = LoadPending();
    const auto found = std::find_if(pending.begin(), pending.end(), [&product](const Pending& entry) {
        return entry.transaction == product.transactionID;
    });
    if (found == pending.end())
        return;
    pending.erase(found);
    SavePending(pending);
}

void LocalSandboxStore::FetchAdditionalProducts(
    const std::vector<std::string>& consumableIds, std::function<void()> onSuccess,
    std::function<void(StoreListener::InitializationFailureReason)> onFailure) {
    if (!initialized_ || !AddProducts(consumableIds)) {
        if (onFailure)
            onFailure(StoreListener::InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    if (onSuccess)
        onSuccess();
}

std::vector<LocalSandboxStore::Pending> LocalSandboxStore::LoadPending() {
    const auto text = DataFolder::ReadText(FILE_NAME);
    if (!text)
        return {};
    const Json doc = ParseJson(*text, false);
    std::vector<Pending> pending;
    bool sound = doc.is_object() && doc.contains("version") && doc["version"] == kFileVersion &&
                 doc.contains("pending") && doc["pending"].is_array();
    for (std::size_t i = 0; sound && i < doc["pending"].size(); ++i) {
        const Json& entry = doc["pending"][i];
        sound = entry.is_object() && IsText(entry, "transaction") && IsText(entry, "product") &&
                entry.contains("receipt") && IsReceipt(entry["receipt"]);
        if (sound)
            pending.push_back({.transaction = entry["transaction"].get<std::string>(),
                               .product = entry["product"].get<std::string>(),
                               .receipt = entry["receipt"]});
    }
    if (sound)
        return pending;
    // Kept for whoever wants to look; the purchases in it are not delivered again.
    const auto aside = DataFolder::SetAside(FILE_NAME);
    Log::Error(std::string("Store: ") + FILE_NAME + " is damaged; " +
               (aside ? "kept as " + *aside : std::string("it could not be moved aside")) +
               " and starting with no pending purchases");
    return {};
}

void LocalSandboxStore::SavePending(const std::vector<Pending>& pending) {
    Json doc{{"version", kFileVersion}, {"pending", Json::array()}};
    for (const auto& entry : pending)
        doc["pending"].push_back(
            {{"transaction", entry.transaction}, {"product", entry.product}, {"receipt", entry.receipt}});
    if (!DataFolder::WriteAtomic(FILE_NAME, doc.dump(2)))
        Log::Error(std::string("Store: ") + FILE_NAME +
                   " could not be written; unconfirmed purchases may be lost");
}

} // namespace platform
