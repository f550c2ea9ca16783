/*
 * Runs the real client as a separate process, twice over the same data folder, to see which
 * pending purchases it sends for validation and which it keeps. The store file carries the state
 * between the runs: the test writes it once, and the client updates it. The evidence comes from
 * the server's log, which grows over both runs, the client's output and the files left in the
 * folder.
 */
#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"

#include "platform/engine/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using integration::Occurrences;
using integration::ReadFile;

// The sample club's client with purchases the local sandbox store has not confirmed yet.
struct StorePurchaseIntegrationTest : ::testing::Test {
    integration::DevServerProcess server{{}};
    fs::path folder = integration::ClubDataFolder("quorvela-store");
    // Members are destroyed after this body, so the folder goes while the server object still
    // exists.
    ~StorePurchaseIntegrationTest() override { fs::remove_all(folder); }

    fs::path StoreFile() const { return folder / "data" / "sandboxStore.json"; }
    // Replaces the whole file with the given purchases in their given order. The client must not
    // be running meanwhile.
    void WritePending(const std::vector<std::pair<std::string, std::string>>& transactionsAndPayloads) {
        platform::Json doc{{"version", 1}, {"pending", platform::Json::array()}};
        for (const auto& [transaction, payload] : transactionsAndPayloads)
            doc["pending"].push_back(
                {{"transaction", transaction},
                 {"product", "quorvela.credits.small"},
                 {"receipt",
                  {{"Store", "LocalSandbox"},
                   {"TransactionID", transaction},
                   {"Payload", integration::DevServerProcess::SignedPayload(payload)}}}});
        // The temporary stream is closed at the end of this statement, so the client started next
        // finds a complete file.
        std::ofstream(StoreFile()) << doc.dump();
    }
    std::vector<std::string> PendingTransactions() const {
        std::vector<std::string> transactions;
        const auto doc = platform::Json::parse(ReadFile(StoreFile()));
        for (const auto& entry : doc["pending"])
            transactions.push_back(entry["transaction"].get<std::string>());
        return transactions;
    }
    // The output is written beside the data folder, not inside it, which keeps it out of the file
    // scan at the end of the test. A bad exit code is recorded without stopping, so the output is
    // still returned.
    std::string Run(const std::string& name) {
        const fs::path output = folder / (name + ".log");
        EXPECT_EQ(integration::RunClient({"--headless", "--data", (folder / "data").string(), "--api",
                                          server.HttpBase(), "--seconds", "4"},
                                         output),
                  0);
        return ReadFile(output);
    }
};

TEST_F(StorePurchaseIntegrationTest,
       PendingPurchasesAreValidatedAfterTheSkuListAndOnlyAcceptedOnesConfirmed) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    WritePending({{"t-accepted", "sandbox-quorvela.credits.small:accepted-payload"},
                  {"t-rejected", "rejected-receipt"}});

    const std::string first = Run("first");
    std::string log = server.LogText();
    const auto skus = log.find("/api/v1/shop/get-skus platform=googleplay");
    const auto validation = log.find("/api/v1/shop/validate-payment");
    ASSERT_NE(skus, std::string::npos) << log;
    ASSERT_NE(validation, std::string::npos) << log;
    EXPECT_LT(skus, validation);
    EXPECT_EQ(Occurrences(log, "/api/v1/shop/validate-payment"), 2u) << log;
    // Cuts out the first validation request alone, up to its line end. Finding the accepted
    // payload in it shows that purchases are sent in the order of the file.
    const std::string line = log.substr(validation, log.find('\n', validation) - validation);
    for (const char* field : {"payload=sandbox-quorvela.credits.small:accepted-payload",
                              "platform=googleplay", "localized_price=0.99", "iso_currency_code=EUR"})
        EXPECT_NE(line.find(field), std::string::npos) << line;
    EXPECT_NE(first.find("Store: the local sandbox store is initialised with 12 of 12 products"),
              std::string::npos)
        << first;
    // The accepted purchase is confirmed; the rejected one stays with the store.
    EXPECT_EQ(PendingTransactions(), std::vector<std::string>{"t-rejected"});
    // The mask keeps only the bits of group and others: mode 0600 leaves nothing, while 0644 would
    // leave 0044 and fail.
    EXPECT_EQ(fs::status(StoreFile()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    // The rejected purchase is still pending and is sent again, which makes 1 + 1 = 2 entries in
    // the log. The accepted one has left the file, so its count stays at 1.
    const std::string second = Run("second");
    log = server.LogText();
    EXPECT_EQ(Occurrences(log, "payload=rejected-receipt"), 2u) << log;
    EXPECT_EQ(Occurrences(log, "payload=sandbox-quorvela.credits.small:accepted-payload"), 1u) << log;
    EXPECT_EQ(PendingTransactions(), std::vector<std::string>{"t-rejected"});

    // A payload is the buyer's proof of payment: the client never writes one out.
    for (const std::string& output : {first, second})
        for (const char* payload : {"sandbox-quorvela.credits.small:accepted-payload", "rejected-receipt"})
            EXPECT_EQ(output.find(payload), std::string::npos) << payload;
    // Nor does any file of its data folder but the store's own.
    for (const auto& entry : fs::recursive_directory_iterator(folder / "data"))
        if (entry.is_regular_file() && entry.path() != StoreFile()) {
            // The rejected purchase is the one to look for, as it is still pending after both
            // runs.
            EXPECT_EQ(ReadFile(entry.path()).find("rejected-receipt"), std::string::npos) << entry.path();
        }
}

} // namespace
