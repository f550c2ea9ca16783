/*
 * Runs DNAManager against a fake server and a temporary data folder, and compares the three places
 * where definitions live: the map of parsed records, the raw reply in memory and the file. Without
 * an "ids" field the server sends everything, otherwise the partial reply filed under that exact
 * text. Answers from the server arrive during Settle(), so a test sets its replies, starts a
 * lookup, settles and then checks callbacks, requests and stored data. A full download can fill an
 * empty store, while a partial reply is merged into one that is already there and is never stored
 * alone.
 */
#include "model/DNAManager.h"
#include "client/AppManager.h"
#include "core/ParseError.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/DeviceInfo.h"
#include "tests/core/PipelineTestSupport.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Quorvela;
using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::Json;

namespace {

// A definition entry of the "public/get-dna-data" reply.
Json Entry(int id, const std::string& checksum, const std::string& name = "Robot") {
    // The id stands both in the entry and in its definition; writing both from one argument keeps
    // them equal.
    return Json{
        {"id", id},
        {"checksum", checksum},
        {"franchise",
         {{"id", id}, {"position", "a"}, {"skills", {1, 2, 3, 4, 5, 6, 7, 8}}, {"names", {{"name", name}}}}}};
}
// A null "error" marks a good reply. With no entries "dna" is still an array, which makes it a
// valid answer that merely contains nothing.
Json Reply(std::vector<Json> entries) {
    return Json{{"data", {{"dna", entries}}}, {"error", nullptr}};
}
// Lists the ids in the order of the raw reply, so that tests can see where a merge put each entry.
// With no stored reply the list is empty.
std::vector<int> StoredIds() {
    std::vector<int> ids;
    if (const Json* stored = DNAManager::storedData())
        for (const auto& entry : (*stored)["data"]["dna"])
            ids.push_back(entry["id"].get<int>());
    return ids;
}

struct DNAManagerTest : core_test::PipelineTest {
    // What the server answers: all definitions without "ids", else the reply for the ids text.
    Json all = model_test::Fixture("dna_data.json");
    // Keyed by the ids text exactly as sent, order included: "12,7" and "7,12" are different keys.
    // An unlisted text gets a successful but empty reply.
    std::map<std::string, Json> partial;
    // While set, this answers full and partial requests alike.
    std::optional<FakeHttpClient::Reply> override;

    DNAManagerTest() {
        AppManager::Instance();
        platform::DeviceInfo::SetInternetReachability(
            platform::DeviceInfo::Reachability::ViaLocalAreaNetwork);
        AnswerPost("public/log-error", 200, "{}");
        // The handler looks at the members when a request arrives, not when the route is made, so
        // a test can change all, partial and override between calls.
        http->Route(HttpMethod::Post, std::string("/api/v1/") + DNAManager::ENDPOINT,
                    [this](const platform::HttpRequest& request) {
                        if (override)
                            return *override;
                        auto ids = FakeHttpClient::Field(request, "ids");
                        if (!ids)
                            return FakeHttpClient::Reply::With(200, all.dump());
                        auto it = partial.find(*ids);
                        return FakeHttpClient::Reply::With(200, it == partial.end() ? Reply({}).dump()
                                                                                    : it->second.dump());
                    });
        LogIn();
    }

    std::filesystem::path File() const { return world.DataFolder() / "dna.quor"; }
    // Gives nothing when the file is absent. The text is parsed without a guard, so use this only
    // where the file is expected to hold whole JSON.
    std::optional<Json> FileJson() const {
        auto text = platform::ReadFile(*platform::DataFolder::Resolve(DNAManager::FILE_PATH));
        if (!text)
            return std::nullopt;
        return Json::parse(*text);
    }
    void WriteFile(const std::string& text) const {
        platform::DataFolder::WriteAtomic(DNAManager::FILE_PATH, text);
    }
    // A file that was set aside keeps its name with ".damaged-" and a time stamp added. rfind with
    // position 0 tests only the start of the name.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(File().parent_path()))
            if (entry.path().filename().string().rfind("dna.quor.damaged-", 0) == 0)
                names.push_back(entry.path().string());
        return names;
    }
    // A request without the field shows as "<absent>", which is how the tests recognise a download
    // of everything.
    std::vector<std::string> IdsSent() const {
        std::vector<std::string> ids;
        for (const auto& recorded : Sent(DNAManager::ENDPOINT))
            ids.push_back(FieldOf(recorded, "ids"));
        return ids;
    }
    // Loads the given stored reply through the file, as a later start would.
    void StartFrom(const Json& stored) {
        // A good file is loaded before LoadAllDNA returns and sends nothing, so tests that start
        // this way need no Settle().
        WriteFile(stored.dump());
        DNAManager::LoadAllDNA();
    }
};

} // namespace

TEST_F(DNAManagerTest, TheFirstLoadDownloadsEverythingAndWritesTheFile) {
    int loaded = 0;
    DNAManager::LoadAllDNA([&] { ++loaded; });
    // True as soon as the download has started, so it does not say that definitions have arrived.
    // It goes back to false if the download fails, as the tests for failed downloads show.
    EXPECT_TRUE(DNAManager::CachePresent());
    EXPECT_TRUE(DNAManager::isLoadingAllDNA());
    Settle();
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(DNAManager::isLoadingAllDNA());
    EXPECT_EQ(IdsSent(), std::vector<std::string>{"<absent>"});
    // The entry without a checksum is skipped.
    EXPECT_EQ(DNAManager::currentDNAInfos().size(), 3u);
    EXPECT_EQ(DNAManager::currentDNAInfos().at(7).checksum, "c7a1");
    EXPECT_TRUE(DNAManager::currentDNAInfos().at(7).dnaInfo->IsGoalKeeper);
    ASSERT_TRUE(FileJson().has_value());
    // The entry skipped above is still part of the stored reply, so file and cache do not hold the
    // same number of definitions.
    EXPECT_EQ(*FileJson(), all); // stored as sent, unknown keys included
}

TEST_F(DNAManagerTest, TheFileRoundTripsWithoutADownload) {
    DNAManager::LoadAllDNA();
    Settle();
    const Json written = *FileJson();
    // Forget the first download, so that a request found below could only come from the second
    // load.
    http->ClearRequests();

    int loaded = 0;
    DNAManager::LoadAllDNA([&] { ++loaded; }); // a later start
    EXPECT_EQ(loaded, 1);                      // at once, from the file
    Settle();
    EXPECT_TRUE(Sent(DNAManager::ENDPOINT).empty());
    EXPECT_EQ(*DNAManager::storedData(), written);
    EXPECT_EQ(DNAManager::currentDNAInfos().at(9).dnaInfo->GetName(DNAInfo::PlayerNames::NameType::NAME),
              "Rui Costa");
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(DNAManagerTest, ADamagedFileIsSetAsideAndEverythingDownloadedAgain) {
    const std::string whole = all.dump();
    // The rows go from text that cannot be parsed to JSON of the wrong shape. One bad entry is
    // enough to reject the file: the good entry with id 5 beside "five" is not kept on its own.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"empty", ""},
        {"not JSON", "\x01\x02garbage"},
        {"an array", "[]"},
        {"no definitions", R"({"data": {}})"},
        {"an error reply", R"({"data": {"dna": []}, "error": "maintenance"})"},
        {"an id that does not convert",
         Reply({Entry(5, "a"), Json{{"id", "five"}, {"checksum", "b"}, {"franchise", Json::object()}}})
             .dump()},
        {"an entry that is no object", R"({"data": {"dna": [null]}})"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Remove what earlier rows set aside, so that the single file counted below belongs to
        // this row.
        for (const auto& old : SetAside())
            std::filesystem::remove(old);
        world.Clock().Advance(1.0); // a new time stamp for each case
        http->ClearRequests();
        WriteFile(c.text);
        DNAManager::LoadAllDNA();
        // Checked before Settle(): the damaged file is moved away during the load itself, before
        // the new download can write in its place.
        auto aside = SetAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(*platform::ReadFile(aside[0]), c.text); // kept whole beside it
        EXPECT_TRUE(world.Logged("DNA definitions: "));
        Settle();
        EXPECT_EQ(IdsSent(), std::vector<std::string>{"<absent>"});
        EXPECT_EQ(*FileJson(), all);
        EXPECT_EQ(DNAManager::currentDNAInfos().size(), 3u);
        ++round;
    }
    // The loop cannot notice a row missing from the table, so the count is fixed here.
    EXPECT_EQ(round, 8);
}

TEST_F(DNAManagerTest, APartialReplyIsMergedIntoTheStoredReply) {
    StartFrom(Reply({Entry(5, "a5"), Entry(7, "a7"), Entry(9, "a9")}));
    partial["7,11"] = Reply({Entry(7, "b7", "New seven"), Entry(11, "a11")});
    int loaded = 0;
    DNAManager::LoadDNA(std::vector<int>{7, 11}, [&] { ++loaded; });
    Settle();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(IdsSent(), std::vector<std::string>{"7,11"});
    // A known id is replaced where it stands and a new one goes to the end: 5, 7, 9 merged with 7,
    // 11 gives 5, 7, 9, 11, with the new checksum at index 1.
    EXPECT_EQ(StoredIds(), (std::vector<int>{5, 7, 9, 11}));
    EXPECT_EQ((*DNAManager::storedData())["data"]["dna"][1]["checksum"], "b7");
    EXPECT_EQ(*FileJson(), *DNAManager::storedData());
    EXPECT_EQ(DNAManager::currentDNAInfos().at(7).dnaInfo->GetName(DNAInfo::PlayerNames::NameType::NAME),
              "New seven");
}

struct FailedDownload {
    // Also used as the suffix of the test name, so each must be unique and consist of letters,
    // digits or underscores.
    const char* name;
    FakeHttpClient::Reply reply;
};
// GoogleTest finds this by argument type and prints the name in messages in place of the raw bytes
// of the struct.
void PrintTo(const FailedDownload& download, std::ostream* out) {
    *out << download.name;
}
const FailedDownload kFailedDownloads[] = {
    {"HTTP500", FakeHttpClient::Reply::With(500, R"({"status": 500})")},
    {"TransportFailure", FakeHttpClient::Reply::Failure(platform::HttpTransportError::Refused, "refused")},
    {"NoJson", FakeHttpClient::Reply::With(200, "<html>")},
    {"ErrorReply", FakeHttpClient::Reply::With(200, R"({"data": null, "error": "busy"})")},
    {"NoDnaArray", FakeHttpClient::Reply::With(200, R"({"data": {"dna": {}}, "error": null})")},
    {"BrokenEntry", FakeHttpClient::Reply::With(
                        200, R"({"data": {"dna": [{"id": "x", "checksum": "b", "franchise": {}}]}})")},
    // The application-wide checks stop these replies: neither callback of the call runs.
    {"StoppedAsDeprecated", FakeHttpClient::Reply::With(200, R"({"version_deprecated": true})")},
    {"StoppedForMaintenance", FakeHttpClient::Reply::With(200, R"({"backup": {"message": "later"}})")},
};

struct DNAManagerFailedDownloadTest : DNAManagerTest, ::testing::WithParamInterface<FailedDownload> {};

TEST_P(DNAManagerFailedDownloadTest, AnswersTheWaitingLookupAndIsTriedAgain) {
    override = GetParam().reply;
    int answers = 0;
    // Starts as a real record, so that the null found below must have come from the callback.
    std::shared_ptr<DNAInfo> answer = std::make_shared<DNAInfo>();
    DNAManager::GetDNA(5, "c5a1", 120, [&](std::shared_ptr<DNAInfo> dna) {
        ++answers;
        answer = dna;
    });
    Settle();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, nullptr);
    EXPECT_FALSE(DNAManager::isLoadingAllDNA());
    // This must go back to false, or the next lookup would take the empty cache as loaded and not
    // download again.
    EXPECT_FALSE(DNAManager::CachePresent());
    EXPECT_EQ(DNAManager::storedData(), nullptr); // never adopted
    EXPECT_FALSE(std::filesystem::exists(File()));

    // The next lookup downloads everything again, and this time it works.
    override.reset();
    http->ClearRequests();
    DNAManager::GetDNA(5, "c5a1", 120, [&](std::shared_ptr<DNAInfo> dna) { answer = dna; });
    Settle();
    // The retry asks for everything and not just for id 5, because there is still no stored reply
    // to merge a single definition into.
    EXPECT_EQ(IdsSent(), std::vector<std::string>{"<absent>"});
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->SellValue, 120);
    EXPECT_TRUE(std::filesystem::exists(File()));
}

INSTANTIATE_TEST_SUITE_P(Replies, DNAManagerFailedDownloadTest, ::testing::ValuesIn(kFailedDownloads),
                         [](const ::testing::TestParamInfo<FailedDownload>& info) {
                             return info.param.name;
                         });

TEST_F(DNAManagerTest, APartialReplyNeverStandsForTheWholeFile) {
    // The full download fails while a single fetch succeeds: the single one reaches the cache only.
    override = FakeHttpClient::Reply::With(500, "{}");
    DNAManager::LoadAllDNA();
    Settle();
    override.reset();
    partial["7"] = Reply({Entry(7, "b7")});
    // With no stored reply to merge into, definition 7 goes into the map alone. If it were written
    // to the file, the next start would take that one entry for the full set.
    DNAManager::LoadDNA(7);
    Settle();
    EXPECT_EQ(DNAManager::currentDNAInfos().count(7), 1u);
    EXPECT_EQ(DNAManager::storedData(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(File()));

    // An error reply to a partial fetch changes nothing.
    StartFrom(Reply({Entry(5, "a5")}));
    // The data here is usable and carries a new checksum, so the test shows that the error text
    // alone is enough to have the reply ignored.
    partial["5"] = Json{{"data", {{"dna", {Entry(5, "zz")}}}}, {"error", "busy"}};
    DNAManager::LoadDNA(5);
    Settle();
    EXPECT_EQ(DNAManager::currentDNAInfos().at(5).checksum, "a5");
    EXPECT_EQ(*FileJson(), Reply({Entry(5, "a5")}));
}

TEST_F(DNAManagerTest, AStoppedSingleFetchStillAnswersItsLookup) {
    StartFrom(Reply({Entry(5, "a5")}));
    override = FakeHttpClient::Reply::With(200, R"({"version_deprecated": true})");
    int answers = 0;
    // Starts with a value no lookup returns, so that an empty list at the end shows the callback
    // has run and cleared it.
    std::vector<std::int64_t> got{-1};
    // Definition 5 is cached with a matching checksum and only 9 needs fetching, yet when that
    // fetch is stopped the answer leaves out 5 as well.
    DNAManager::GetDNAList(std::vector<int>{5, 9}, std::vector<std::string>{"a5", "a9"},
                           [&](const std::vector<std::shared_ptr<DNAInfo>>& list) {
                               ++answers;
                               got.clear();
                               for (const auto& dna : list)
                                   got.push_back(dna->ID);
                           });
    Settle();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(got.empty()); // answered with nothing, not with a guess
    EXPECT_TRUE(DNAManager::CachePresent());
    EXPECT_EQ(*FileJson(), Reply({Entry(5, "a5")}));
}

TEST_F(DNAManagerTest, TheFileIsWrittenWholeOrNotAtAll) {
    StartFrom(Reply({Entry(5, "a5"), Entry(7, "a7")}));
    const Json before = *FileJson();
    // += adds the ending without a separator, giving dna.quor.tmp beside the real file.
    const auto temp = std::filesystem::path(File()) += ".tmp";

    // A write that cannot finish (here: its temporary file cannot be made) leaves the old file whole.
    std::filesystem::create_directories(temp / "blocked");
    partial["9"] = Reply({Entry(9, "a9")});
    DNAManager::LoadDNA(9);
    Settle();
    EXPECT_TRUE(world.Logged("DNA definitions: could not write"));
    EXPECT_TRUE(world.Logged("cannot write "));
    EXPECT_EQ(*FileJson(), before);
    // Memory is now ahead of the file, which still has 5 and 7 only.
    EXPECT_EQ(StoredIds(), (std::vector<int>{5, 7, 9})); // kept in memory for the next write
    std::filesystem::remove_all(temp);

    // What a crash mid-write leaves behind is a half-written temporary file; the next start reads the
    // old file and nothing else.
    const std::string half = Reply({Entry(11, "a11")}).dump();
    std::ofstream(temp) << half.substr(0, half.size() / 2);
    http->ClearRequests();
    DNAManager::LoadAllDNA();
    Settle();
    EXPECT_TRUE(Sent(DNAManager::ENDPOINT).empty());
    // Two and not three: the write of 9 failed, so it existed in memory alone, and this load
    // starts again from the file.
    EXPECT_EQ(DNAManager::currentDNAInfos().size(), 2u);
    EXPECT_TRUE(SetAside().empty());

    // The next successful write replaces the file whole.
    partial["9"] = Reply({Entry(9, "a9")});
    DNAManager::LoadDNA(9);
    Settle();
    EXPECT_EQ(*FileJson(), Reply({Entry(5, "a5"), Entry(7, "a7"), Entry(9, "a9")}));
}

TEST_F(DNAManagerTest, ASingleFetchDuringTheFullDownloadEndsInTheUnionOfBoth) {
    partial["77"] = Reply({Entry(77, "x77", "Late arrival")});
    DNAManager::LoadAllDNA();
    std::shared_ptr<DNAInfo> answer;
    // Asked for before the full reply has arrived. The full reply does not contain 77, so this
    // lookup ends in a request of its own, the second one sent.
    DNAManager::GetDNA(77, "x77", 9, [&](std::shared_ptr<DNAInfo> dna) { answer = dna; });
    Settle();
    EXPECT_EQ(IdsSent(), (std::vector<std::string>{"<absent>", "77"}));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->SellValue, 9);
    // Four in the cache against five in the stored reply below: 12 is the entry without a
    // checksum, which is stored but not cached.
    EXPECT_EQ(DNAManager::currentDNAInfos().size(), 4u);
    // The file holds the whole download, with the single definition merged in, never the part alone.
    EXPECT_EQ(StoredIds(), (std::vector<int>{5, 7, 9, 12, 77}));
    EXPECT_EQ(*FileJson(), *DNAManager::storedData());
}

TEST_F(DNAManagerTest, SingleLookupsFetchOnlyWhatIsMissingOrChanged) {
    StartFrom(Reply({Entry(5, "a5"), Entry(7, "a7")}));
    partial["5"] = Reply({Entry(5, "b5", "Changed")});
    partial["9"] = Reply({Entry(9, "a9")});
    // The rows build on each other and must keep their order. The first lookup of 5 asks for "b5"
    // while "a5" is cached and so fetches it; the next, identical one finds the new version. An
    // empty checksum accepts whatever is cached, as for 7, and fetches only what is missing, as
    // for 9. The server does not know 12, so that answer is null.
    const struct {
        int id;
        const char* checksum;
        const char* fetched; // the "ids" sent, or null for none
        bool found;
    } cases[] = {
        {7, "a7", nullptr, true}, {7, "", nullptr, true}, {5, "b5", "5", true},
        {5, "b5", nullptr, true}, {9, "", "9", true},     {12, "x", "12", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.checksum);
        http->ClearRequests();
        // The optional tells a callback that never ran from one that ran with null, which the row
        // for 12 relies on.
        std::optional<std::shared_ptr<DNAInfo>> answer;
        DNAManager::GetDNA(c.id, c.checksum, 55, [&](std::shared_ptr<DNAInfo> dna) { answer = dna; });
        Settle();
        EXPECT_EQ(IdsSent(), c.fetched ? std::vector<std::string>{c.fetched} : std::vector<std::string>{});
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer != nullptr, c.found);
        if (*answer) {
            // The sell value is written on the shared record, so a later lookup with another value
            // changes it for everyone who holds that record.
            EXPECT_EQ((*answer)->SellValue, 55);
            EXPECT_EQ(*answer, DNAManager::currentDNAInfos().at(c.id).dnaInfo); // the shared cached record
        }
    }

    // The token form needs its three keys.
    int calls = 0;
    // Without a sell value, or with a null one, the callback is not run at all, not even with a
    // null record.
    DNAManager::GetDNA(Json{{"id", 7}, {"checksum", "a7"}}, [&](std::shared_ptr<DNAInfo>) { ++calls; });
    DNAManager::GetDNA(Json{{"id", 7}, {"checksum", "a7"}, {"sell_value", nullptr}},
                       [&](std::shared_ptr<DNAInfo>) { ++calls; });
    DNAManager::GetDNA(Json{{"id", 7}, {"checksum", "a7"}, {"sell_value", 3}},
                       [&](std::shared_ptr<DNAInfo> dna) {
                           ++calls;
                           EXPECT_EQ(dna->SellValue, 3);
                       });
    // There is no Settle() before this: the one complete token matches the cache and is answered
    // within the call.
    EXPECT_EQ(calls, 1);
}

TEST_F(DNAManagerTest, ListLookups) {
    StartFrom(Reply({Entry(5, "a5"), Entry(7, "a7"), Entry(9, "a9")}));
    std::vector<std::int64_t> got;
    // Clears first, so got shows the latest answer only.
    auto collect = [&](const std::vector<std::shared_ptr<DNAInfo>>& list) {
        got.clear();
        for (const auto& dna : list)
            got.push_back(dna->ID);
    };
    // Without checksums only the cache answers, in list order.
    DNAManager::GetDNAList(std::vector<int>{9, 12, 5}, collect);
    // 12 is not cached and is left out without a gap or a null in its place.
    EXPECT_EQ(got, (std::vector<std::int64_t>{9, 5}));
    EXPECT_TRUE(Sent(DNAManager::ENDPOINT).empty());

    // With checksums the missing and the changed ones go into one request.
    partial["12,7"] = Reply({Entry(12, "a12"), Entry(7, "b7")});
    DNAManager::GetDNAList(std::vector<int>{9, 12, 7}, std::vector<std::string>{"a9", "a12", "b7"}, collect);
    Settle();
    EXPECT_EQ(IdsSent(), std::vector<std::string>{"12,7"});
    // The answer follows the list that was passed in, not the order of the reply or of the stored
    // entries.
    EXPECT_EQ(got, (std::vector<std::int64_t>{9, 12, 7}));
    EXPECT_EQ(StoredIds(), (std::vector<int>{5, 7, 9, 12}));

    // An empty checksum never matches the cached one, so that definition is fetched again.
    http->ClearRequests();
    partial["9"] = Reply({Entry(9, "b9")});
    // This differs from GetDNA, where an empty checksum accepts the cached definition.
    DNAManager::GetDNAList(std::vector<int>{5, 9}, std::vector<std::string>{"a5", ""}, collect);
    Settle();
    EXPECT_EQ(IdsSent(), std::vector<std::string>{"9"});
    EXPECT_EQ(got, (std::vector<std::int64_t>{5, 9}));
    EXPECT_EQ(DNAManager::currentDNAInfos().at(9).checksum, "b9");
}

TEST_F(DNAManagerTest, ARequestForEverythingAfterTheFirstLoadIsMergedIn) {
    StartFrom(Reply({Entry(5, "a5"), Entry(7, "a7"), Entry(9, "a9")}));
    all = Reply({Entry(7, "b7"), Entry(20, "a20")});
    int loaded = 0;
    // An empty list of ids means everything, and is sent without the "ids" field.
    DNAManager::LoadDNA(std::vector<int>{}, [&] { ++loaded; });
    Settle();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(IdsSent(), std::vector<std::string>{"<absent>"});
    EXPECT_FALSE(DNAManager::isLoadingAllDNA());
    // Even a full reply is merged once there is a stored one: 5 and 9 stay although the server no
    // longer sends them, 7 is replaced in place and 20 is added at the end.
    EXPECT_EQ(StoredIds(), (std::vector<int>{5, 7, 9, 20}));
    EXPECT_EQ((*DNAManager::storedData())["data"]["dna"][1]["checksum"], "b7");
    EXPECT_EQ(*FileJson(), *DNAManager::storedData());
    EXPECT_EQ(DNAManager::currentDNAInfos().size(), 4u);
}

TEST_F(DNAManagerTest, OwnedDNAArraysCarryTheClubsFigures) {
    StartFrom(Reply({Entry(5, "a5"), Entry(7, "a7")}));
    std::vector<std::shared_ptr<DNAInfo>> got;
    // Both checksums match the cache, so the callback runs within the call. The second entry has
    // no sell value and is answered all the same with 0, where the token form of GetDNA would not
    // answer.
    DNAManager::GetDNAList(Json::parse(R"([
        {"id": 5, "checksum": "a5", "sell_value": 120, "available": 2, "total": 3, "owned": true, "new": true},
        {"id": 7, "checksum": "a7"}])"),
                           [&](const std::vector<std::shared_ptr<DNAInfo>>& list) { got = list; });
    EXPECT_TRUE(Sent(DNAManager::ENDPOINT).empty());
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->SellValue, 120);
    EXPECT_EQ(got[0]->Available, 2);
    EXPECT_EQ(got[0]->Total, 3);
    EXPECT_TRUE(got[0]->OwnedHistory);
    EXPECT_TRUE(got[0]->IsNew);
    EXPECT_EQ(got[1]->SellValue, 0);

    int calls = 0;
    // A null token is ignored and its callback never runs, so a caller must not wait for an
    // answer.
    DNAManager::GetDNAList(Json(), [&](const std::vector<std::shared_ptr<DNAInfo>>&) { ++calls; });
    EXPECT_EQ(calls, 0);
    // An id that does not convert throws from the call itself and does not reach the callback.
    EXPECT_THROW(DNAManager::GetDNAList(Json::parse(R"([{"id": "five"}])"),
                                        [&](const std::vector<std::shared_ptr<DNAInfo>>&) { ++calls; }),
                 ParseError);
}

TEST_F(DNAManagerTest, AnswersAreDroppedOnceTheirOwnerIsGone) {
    auto owner = std::make_shared<int>(0);
    int answers = 0;
    // The callback is tied to an owner through a weak pointer, so it does not keep the owner alive
    // and is skipped once the owner is gone.
    DNAManager::GetDNA(
        5, "", 1,
        DNAManager::DNACallback(platform::Weak<int>(owner), [&](std::shared_ptr<DNAInfo>) { ++answers; }));
    owner.reset(); // the screen closed before the download arrived
    Settle();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(DNAManager::currentDNAInfos().size(), 3u); // the cache is filled all the same
}
