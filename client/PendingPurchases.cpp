/*
 * Keeps two records of purchases: a set in memory for this run and a refusal counter per
 * transaction in the settings store. MaySend reads the counter, Refused raises it and Confirmed
 * clears both.
 */
#include "client/PendingPurchases.h"

#include "platform/engine/Settings.h"
#include "platform/engine/Singleton.h"

namespace Quorvela {

PendingPurchases& PendingPurchases::Instance() {
    return platform::Singleton<PendingPurchases>([](PendingPurchases& purchases) { purchases = {}; });
}

std::string PendingPurchases::Key(const std::string& transaction) {
    return "purchase_refusals_" + transaction;
}

int PendingPurchases::Refusals(const std::string& transaction) const {
    return transaction.empty() ? 0 : platform::Settings::GetInt(Key(transaction));
}

bool PendingPurchases::MaySend(const std::string& transaction) {
    // Counts of 0, 1 and 2 pass and 3 stops the purchase. An empty id counts as 0, since no
    // refusals are stored for it.
    if (Refusals(transaction) >= kMaxRefusals)
        return false;
    // Being a set, it counts a purchase delivered twice in one run once.
    waiting_.insert(transaction);
    return true;
}

void PendingPurchases::Refused(const std::string& transaction) {
    if (transaction.empty())
        return;
    platform::Settings::SetInt(Key(transaction), Refusals(transaction) + 1);
    platform::Settings::Save();
}

void PendingPurchases::Confirmed(const std::string& transaction) {
    waiting_.erase(transaction);
    if (!transaction.empty() && platform::Settings::HasKey(Key(transaction))) {
        platform::Settings::DeleteKey(Key(transaction));
        platform::Settings::Save();
    }
}

} // namespace Quorvela
