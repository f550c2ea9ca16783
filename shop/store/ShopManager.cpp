/*
 * Stands between the shop and the device's store service: it starts requests there and receives
 * the outcomes through the listener methods. InitializeShop has to succeed first; until then
 * purchases are refused and price queries give their error values. A purchase runs from
 * StartPurchase to ProcessPurchase or OnPurchaseFailed, and a receipt then goes out through
 * OnPurchaseProcess. The transaction stays pending until ConfirmPurchase. Two flags, one for an
 * initialisation under way and one for a finished one, keep the store from being set up twice.
 */
#include "shop/store/ShopManager.h"

#include "core/Config.h"
#include "core/DebugLog.h"

#include "platform/engine/ComponentSlot.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>

namespace Quorvela {

namespace {
platform::ComponentSlot<ShopManager>& TheInstance() {
    return platform::Singleton<platform::ComponentSlot<ShopManager>>([](auto& slot) { slot.Reset(); });
}
// The constant itself is not read; initialising it registers the reset, which keeps a test that
// turned DEBUG on from affecting the next one.
[[maybe_unused]] const bool kFieldsReset = platform::ResetBetweenTests([] { ShopManager::DEBUG = false; });

// Returned in place of a price text or currency code. Callers have to compare with it, because a
// failed lookup does not give an empty text.
constexpr char kError[] = "[error]";

platform::StoreService& Store() {
    return platform::StoreService::Installed();
}

// There is no default case, so a compiler that checks switches can point out a new reason. Unknown
// and values outside the enum both reach the return at the end.
const char* ReasonText(platform::StoreListener::PurchaseFailureReason reason) {
    using R = platform::StoreListener::PurchaseFailureReason;
    switch (reason) {
    case R::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case R::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case R::ProductUnavailable:
        return "ProductUnavailable";
    case R::UserCancelled:
        return "UserCancelled";
    case R::PaymentDeclined:
        return "PaymentDeclined";
    case R::Unknown:
        break;
    }
    return "Unknown";
}
} // namespace

// The values are appended from left to right. Arguments are built before DEBUG is checked, so
// texts joined at the call cost their work even when nothing is printed.
template <class... Values> void ShopManager::Diagnostic(const Values&... values) {
    if (!DEBUG)
        return;
    std::string line = "[Shop]";
    ((DebugLog::AppendText(line, values), line += ' '), ...);
    platform::Log::Info(line);
}

// Creates the manager when there is none, so merely asking for it has an effect. IsInstantiated
// answers without creating one.
ShopManager& ShopManager::Instance() {
    auto& slot = TheInstance();
    if (auto* existing = slot.Get())
        return *existing;
    auto& created = slot.GetOrCreate("ShopManager");
    DebugLog::Log("ShopManager created");
    return created;
}

bool ShopManager::IsInstantiated() {
    return TheInstance().Alive();
}

void ShopManager::Awake() {
    TheInstance().Claim(*this, platform::SlotTaken::RemoveObject);
}

void ShopManager::OnDestroy() {
    TheInstance().Release(*this);
}

// Samsung can only be learnt from a receipt; without one the answer is Amazon or GooglePlay, from
// the build's configuration. A receipt with no "Store" entry yields an empty text and so counts as
// GooglePlay.
ShopManager::StorePlatform ShopManager::GetStorePlatform(const Receipt* receipt) {
    if (!receipt)
        return Config::ANDROID_STORE() == Config::ANDROID_STORES::AMAZON ? StorePlatform::Amazon
                                                                         : StorePlatform::GooglePlay;
    const std::string store = ReceiptEntry(*receipt, "Store");
    if (store == "AmazonApps")
        return StorePlatform::Amazon;
    if (store == "SamsungApps")
        return StorePlatform::Samsung;
    return StorePlatform::GooglePlay;
}

std::string ShopManager::PlatformName(StorePlatform platform) {
    // Indexed by the enum's value, so the order must match StorePlatform: Samsung is 4 and gives
    // "samsung". A value past the end gives "none".
    static constexpr const char* kNames[] = {"None",        "GooglePlay", "Amazon",   "IOS",      "Samsung",
                                             "WINDOWS_UWP", "WebGL",      "Gameroom", "Facebook", "STEAM"};
    const auto index = static_cast<std::size_t>(platform);
    std::string name = index < std::size(kNames) ? kNames[index] : "None";
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (auto& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The first entry wins if a key occurs twice. A missing entry and an empty one look the same to
// the caller.
std::string ShopManager::ReceiptEntry(const Receipt& receipt, const std::string& key) {
    for (const auto& [name, value] : receipt)
        if (name == key)
            return value;
    return {};
}

// --- Initialisation ---

void ShopManager::InitializeShop(const std::vector<std::string>& ids) {
    DEBUG = false;
    // The list is replaced even when the store is already set up, so ServerProductAmount follows
    // the latest call. The store is not asked about the new SKUs here; RefreshProducts does that.
    productIds = ids;
    // Once per run; an initialisation still under way answers for this call too, so a pending purchase
    // is not delivered twice.
    if (storeInitialized_ || initializing_)
        return;
    // An empty list never reaches the store, so whoever waits is released here. Neither flag is
    // set, and a later call with SKUs can still initialise.
    if (productIds.empty()) {
        DebugLog::Log("InitializeShop: no products to register");
        EndWait();
        return;
    }
    // Set before the store is asked, because a store that answers at once clears it inside the
    // call. Set afterwards, it would stay true and turn away every later attempt.
    initializing_ = true;
    Store().Initialize(productIds, platform::Weak<platform::StoreListener>(WeakThis<ShopManager>()));
}

// Also writes a diagnostic line on each call, so every method that checks it first adds that line
// to the output.
bool ShopManager::IsInitialized() const {
    Diagnostic("Store Initialized:",
               storeInitialized_ ? std::string("StoreController") : std::string("null"));
    return storeInitialized_;
}

void ShopManager::ShopProductsMissing() {
    EndWait();
}

// The callback is taken out of its field before it runs. It runs once, and may itself set a new
// one for another wait without losing it.
void ShopManager::EndWait() {
    if (auto wait = std::exchange(OnInitializeUnavailable, nullptr))
        wait();
}

void ShopManager::OnInitialized() {
    // The flags change before anyone is told, so a callback run from here can already query prices
    // or buy. The callback for a failed wait is dropped, since this wait ended well.
    initializing_ = false;
    storeInitialized_ = true;
    OnInitializeUnavailable = nullptr;
    Diagnostic("OnInitialized: PASS");
    Diagnostic("available items:");
    for (const auto& product : Store().All()) {
        const auto& m = product.metadata;
        if (product.availableToPurchase && !m.localizedTitle.empty())
            Diagnostic("localizedtitle: " + m.localizedTitle +
                       " - localizeddescription: " + m.localizedDescription +
                       " - isocurrencycode: " + m.isoCurrencyCode + " - localizedprice: " + m.localizedPrice +
                       " - localizedpricestring: " + m.localizedPriceString);
    }
    // Called through a copy, so the callback may replace or clear OnInitialize while it runs.
    if (auto initialized = OnInitialize)
        initialized();
}

void ShopManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    // With this cleared and storeInitialized_ still false, a later InitializeShop can try again.
    // OnInitialize is kept and runs if that attempt succeeds.
    initializing_ = false;
    Diagnostic("Billing failed to initialize!");
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        Diagnostic("Is Billing disabled on device settings?");
        break;
    case InitializationFailureReason::NoProductsAvailable:
        Diagnostic("No products available for purchase!");
        break;
    case InitializationFailureReason::AppNotKnown:
        Diagnostic("Is your App correctly uploaded on the relevant publisher console?");
        break;
    }
    // The store's own message needs two switches: the debug configuration here and DEBUG inside
    // Diagnostic.
    if (Config::DEBUG())
        Diagnostic(message);
    EndWait();
}

// --- Buying ---

void ShopManager::BuyConsumable(const std::string& sku) {
    StartPurchase(sku, true);
}

void ShopManager::BuyProductID(const std::string& sku) {
    StartPurchase(sku, false);
}

// True means only that the store took the request without throwing. Whether the purchase went
// through is learnt later from ProcessPurchase or OnPurchaseFailed.
bool ShopManager::StartPurchase(const std::string& sku, bool markInProgress) {
    if (!IsInitialized()) {
        Diagnostic("BuyProductID FAIL. Not initialized.");
        return false;
    }
    const auto product = Store().WithID(sku);
    if (!product || !product->availableToPurchase) {
        Diagnostic("BuyProductID: FAIL. Not purchasing product (" + sku +
                   "), either is not found or is not available for purchase");
        return false;
    }
    Diagnostic("Purchasing product asychronously: '" + product->id + "'");
    // Marked before the store is asked, so that a store answering at once clears the mark itself.
    const bool wasInProgress = m_PurchaseInProgress;
    if (markInProgress)
        m_PurchaseInProgress = true;
    try {
        Store().InitiatePurchase(product->id);
    } catch (const std::exception& e) {
        // Puts the earlier value back instead of false: if another purchase was already marked,
        // its mark survives this failed start.
        m_PurchaseInProgress = wasInProgress;
        Diagnostic(std::string("BuyProductID: FAIL. Exception during purchase. ") + e.what());
        return false;
    }
    return true;
}

// Each path returns Pending, so the return value does not finish a transaction; only
// ConfirmPurchase does. A purchase without a receipt, or with one that cannot be read, is passed
// to nobody and stays with the store.
ShopManager::ProcessingResult ShopManager::ProcessPurchase(const platform::StoreProduct& product) {
    m_PurchaseInProgress = false;
    Diagnostic("PurchaseProcessingResult called with Title: = " + product.metadata.localizedTitle);
    if (!product.hasReceipt())
        return ProcessingResult::Pending;
    // The receipt is the buyer's proof of payment: it goes to the server and nowhere else.
    Diagnostic("------- Receipt= ", "(withheld)", "\n>> ");
    const platform::Json parsed = platform::ParseJson(product.receipt, false);
    // Valid JSON of another kind, such as an array, is turned away too, because the entries below
    // need keys.
    if (!parsed.is_object()) {
        platform::Log::Error("store: the receipt of a purchase of " + product.id +
                             " cannot be read; it stays pending with the store");
        return ProcessingResult::Pending;
    }
    // Flattens the receipt to pairs of texts. A string keeps its plain text without quotes;
    // anything else becomes its JSON text, so a number 7 turns into "7" and a nested object into
    // its serialised form.
    Receipt receipt;
    for (const auto& [key, value] : parsed.items())
        receipt.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    // Only a test store's own purchases skip the server; the same text from any other store is
    // validated like every receipt.
    if (ReceiptEntry(receipt, "Payload") == platform::StoreService::TEST_STORE_PAYLOAD &&
        Store().IsTestStore()) {
        // Finishes the test purchase on the spot; OnPurchaseProcess is not invoked for it.
        ConfirmPurchase(product);
        return ProcessingResult::Pending;
    }
    // The product goes along with the receipt because a listener needs it for ConfirmPurchase once
    // the server has accepted the purchase.
    OnPurchaseProcess.Invoke(receipt, product);
    return ProcessingResult::Pending;
}

void ShopManager::ConfirmPurchase(const platform::StoreProduct& purchasedProduct) {
    // The store is told first, so the transaction is already handed back when the shop hears of
    // it. The callback runs through a copy and may replace itself.
    Store().ConfirmPendingPurchase(purchasedProduct);
    if (auto complete = onPurchaseComplete)
        complete("none");
}

// A buyer's own cancellation arrives here as well. The mark is cleared and a diagnostic written;
// onPurchaseComplete is not called.
void ShopManager::OnPurchaseFailed(const platform::StoreProduct& product, PurchaseFailureReason reason) {
    m_PurchaseInProgress = false;
    Diagnostic("OnPurchaseFailed: FAIL. Product: '" + product.id +
               "', PurchaseFailureReason: " + ReasonText(reason));
}

// --- Prices ---

std::string ShopManager::GetLocalizedPriceString(const std::string& sku) const {
    Diagnostic("GetLocalixedPrice: " + sku);
    // An uninitialised store is treated like an unknown SKU, so the store is not queried too
    // early.
    const auto product = IsInitialized() ? Store().WithID(sku) : std::nullopt;
    if (!product) {
        Diagnostic("GetLocalizedPriceString EXCEPTION : no product " + sku);
        return kError;
    }
    return product->metadata.localizedPriceString;
}

double ShopManager::GetLocalizedPrice(const std::string& sku) const {
    const auto product = IsInitialized() ? Store().WithID(sku) : std::nullopt;
    if (!product)
        return 0;
    const std::string& text = product->metadata.localizedPrice;
    double price = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), price);
    // The whole text must be a number, and from_chars ignores the locale: "4.99" gives 4.99, while
    // "4,99" stops at the comma and gives 0, as does an empty text. A 0 therefore means no usable
    // price, not a free product.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? price : 0;
}

std::string ShopManager::GetLocalizedCurrencyCode(const std::string& sku) const {
    const auto product = IsInitialized() ? Store().WithID(sku) : std::nullopt;
    return product ? product->metadata.isoCurrencyCode : kError;
}

// Decides which products the shop's pages show. A product the store knows but has no price text
// for counts as absent.
bool ShopManager::ProductExists(const std::string& sku) const {
    if (sku.empty() || !IsInitialized())
        return false;
    const auto product = Store().WithID(sku);
    return product && !product->metadata.localizedPriceString.empty();
}

// --- Further products and diagnostics ---

void ShopManager::RefreshProducts(const std::vector<std::string>& skus) {
    if (!IsInitialized()) {
        platform::Log::Warning("store: products not refreshed; the store is not initialised");
        return;
    }
    // The outcome is only logged. The new SKUs are not added to productIds, so ServerProductAmount
    // and TestArgsForID go on using the list from InitializeShop.
    Store().FetchAdditionalProducts(
        skus, [] { platform::Log::Info("products updated"); },
        [](InitializationFailureReason reason) {
            platform::Log::Warning("store: products not updated (reason " +
                                   std::to_string(static_cast<int>(reason)) + ")");
        });
}

void ShopManager::TestArgsForID(const platform::StoreProduct& product) {
    // Compares with the server's list, not with the store's catalogue.
    const bool known = std::find(productIds.begin(), productIds.end(), product.id) != productIds.end();
    Diagnostic(std::string(known ? "ProcessPurchase: PASS. Product: '"
                                 : "ProcessPurchase: FAIL. Unrecognized product: '") +
               product.id + "'");
}

void ShopManager::OnDeferred(const platform::StoreProduct& product) {
    Diagnostic("Purchase deferred: " + product.id);
}

void ShopManager::OnTransactionsRestored(bool) {
    Diagnostic("OnTransactionsRestored success.");
}

// The checks run in order, initialisation before platform, so an uninitialised store is the reason
// given even on an unsupported platform.
void ShopManager::RestorePurchases() {
    if (!IsInitialized()) {
        Diagnostic("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const std::string platformName = platform::DeviceInfo::RuntimePlatformName();
    // The names must match exactly; any other platform gets its own name in the diagnostic line.
    if (platformName != "IPhonePlayer" && platformName != "OSXPlayer") {
        Diagnostic("RestorePurchases FAIL. Not supported on this platform. Current = " + platformName);
        return;
    }
    Diagnostic("RestorePurchases started ...");
    // No store of this machine restores transactions: the restore ends at once with nothing restored.
    Diagnostic("RestorePurchases continuing: " + std::string("False") +
               ". If no further messages, no purchases available to restore.");
}

} // namespace Quorvela
