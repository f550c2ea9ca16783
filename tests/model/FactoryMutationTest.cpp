#include "model/Club.h"
#include "platform/engine/Log.h"
#include "session/DataManager.h"
#include "tests/model/EveryFactory.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

// Feeds broken variants of every fixture to every factory: nothing may crash, throw anything but the
// unguarded parsers' ParseError, or trip the sanitizers. The clang build also has a libFuzzer target
// over the same entry point (tests/model/fuzz).
namespace {
using platform::Json;

const char* const kFixtures[] = {"club.json",
                                 "kit.json",
                                 "franchise.json",
                                 "gift.json",
                                 "user.json",
                                 "skills.json",
                                 "player.json",
                                 "player_item.json",
                                 "player_appearance.json",
                                 "player_club_history.json",
                                 "club_records.json",
                                 "match.json",
                                 "live_match_update.json",
                                 "prematch.json",
                                 "postmatch.json",
                                 "dna_data.json",
                                 "staff.json",
                                 "fixtures.json",
                                 "match_cards.json"};

// One value of each kind that does not fit, or barely fits, the fields it lands in. The two largest
// fixtures get only these, since every value below for each of their nodes would take too long under
// the sanitizers.
std::vector<Json> KindsOnly() {
    return {Json(),
            Json("x"),
            Json("12"),
            Json(1.5),
            Json(2147483648LL),
            Json(1e300),
            Json(true),
            Json::array(),
            Json::object(),
            Json::array({1, "a", nullptr}),
            Json::object({{"a", 1}})};
}

// The kinds with more values at the edges of the conversions.
std::vector<Json> Replacements() {
    auto values = KindsOnly();
    for (Json edge : {Json(""), Json("-3.5"), Json(0), Json(-1), Json(-2147483649LL),
                      Json(9223372036854775807LL), Json(18446744073709551615ULL)})
        values.push_back(std::move(edge));
    return values;
}

// The same shapes with fewer repeats (two players, cards, events and minutes a half; arrays of plain
// values stay whole), so that replacing every node stays quick while every kind of node is replaced.
Json Trimmed(const Json& value) {
    if (value.is_array()) {
        bool plain = true;
        for (const auto& element : value)
            plain = plain && !element.is_structured();
        if (plain)
            return value;
        Json result = Json::array();
        for (std::size_t i = 0; i < value.size() && i < 2; ++i)
            result.push_back(Trimmed(value[i]));
        return result;
    }
    if (!value.is_object())
        return value;
    Json result = Json::object();
    for (const auto& member : value.items()) {
        if ((member.key() == "half1" || member.key() == "half2") && member.value().is_object()) {
            Json minutes = Json::object();
            for (const auto& minute : member.value().items())
                if (minutes.size() < 2)
                    minutes[minute.key()] = Trimmed(minute.value());
            result[member.key()] = minutes;
        } else {
            result[member.key()] = Trimmed(member.value());
        }
    }
    return result;
}

void CollectPointers(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    out.push_back(at);
    if (value.is_object()) {
        for (const auto& member : value.items())
            CollectPointers(member.value(), at / member.key(), out);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            CollectPointers(value[i], at / i, out);
    }
}

void Feed(const Json& document, const std::string& what) {
    try {
        model_test::FeedEveryFactory(document);
    } catch (const std::exception& failure) {
        ADD_FAILURE() << what << ": " << failure.what();
    }
}

class FactoryMutationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a session club the appearances take the own club's kit, the longer path.
        Quorvela::DataManager::Instance().SetClub(
            Quorvela::Club::ClubFromToken(model_test::Fixture("club.json")));
        model_test::SetDebug(true); // the failure logs run too, into a sink that drops them
        previousSink_ = platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    }
    void TearDown() override { platform::Log::SetSink(previousSink_); }
    testing_support::TestWorld world;
    platform::Log::Sink previousSink_;
};
} // namespace

TEST_F(FactoryMutationTest, FixturesAsTheyAre) {
    for (const char* name : kFixtures)
        Feed(model_test::Fixture(name), name);
}

// One case per fixture and quarter of its nodes, so that each stays well inside the time a test may
// take (also under the sanitizers) and the cases run side by side.
constexpr int kShards = 4;
class FactoryMutationPerFixtureTest : public FactoryMutationTest,
                                      public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(FactoryMutationPerFixtureTest, EveryNodeReplacedOrRemoved) {
    const std::string name = std::get<0>(GetParam());
    const int shard = std::get<1>(GetParam());
    const bool largest = name == "match.json" || name == "prematch.json";
    const auto replacements = largest ? KindsOnly() : Replacements();
    const Json fixture = largest ? Trimmed(model_test::Fixture(name)) : model_test::Fixture(name);
    std::vector<Json::json_pointer> pointers;
    CollectPointers(fixture, Json::json_pointer(), pointers);
    for (std::size_t index = shard; index < pointers.size(); index += kShards) {
        const auto& pointer = pointers[index];
        for (const auto& replacement : replacements) {
            Json document = fixture;
            document[pointer] = replacement;
            Feed(document, name + " " + pointer.to_string() + " = " + replacement.dump());
        }
        if (pointer.empty())
            continue;
        Json document = fixture;
        Json& parent = document[pointer.parent_pointer()];
        if (parent.is_object())
            parent.erase(pointer.back());
        else
            parent.erase(std::stoul(pointer.back()));
        Feed(document, name + " without " + pointer.to_string());
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FactoryMutationPerFixtureTest,
                         ::testing::Combine(::testing::ValuesIn(kFixtures), ::testing::Range(0, kShards)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& info) {
                             const std::string name = std::get<0>(info.param);
                             return name.substr(0, name.find('.')) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(FactoryMutationTest, TextMutations) {
    std::mt19937 random(20260101);
    const std::string alphabet = "{}[]\":,-.0123456789eEtruefalsn x";
    int fed = 0;
    for (const char* name : kFixtures) {
        const std::string text = model_test::Fixture(name).dump();
        for (int round = 0; round < 400; ++round) {
            std::string mutated = text;
            int edits = 1 + static_cast<int>(random() % 4);
            for (int e = 0; e < edits && !mutated.empty(); ++e) {
                std::size_t at = random() % mutated.size();
                switch (random() % 4) {
                case 0:
                    mutated.erase(at, 1 + random() % 8);
                    break;
                case 1:
                    mutated.insert(at, 1, alphabet[random() % alphabet.size()]);
                    break;
                case 2:
                    mutated[at] = alphabet[random() % alphabet.size()];
                    break;
                case 3:
                    mutated.insert(at, mutated.substr(random() % mutated.size(), 1 + random() % 24));
                    break;
                }
            }
            Json document = Json::parse(mutated, nullptr, /*allow_exceptions=*/false);
            if (document.is_discarded())
                continue;
            ++fed;
            Feed(document, std::string(name) + " mutated to " + mutated);
        }
    }
    EXPECT_GT(fed, 100); // enough of the mutations still parse to be worth it
}

TEST_F(FactoryMutationTest, OddDocuments) {
    std::string deep;
    for (int i = 0; i < 500; ++i)
        deep += "[";
    for (int i = 0; i < 500; ++i)
        deep += "]";
    for (const char* text : {"null", "0", "\"\"", "[]", "{}", "[null]", "[[]]", "[{}]", "{\"\":null}", "-0.0",
                             "1e308", "\"\\u0000\"", "[1,2,3,4,5,6,7,8,9,10]"})
        Feed(Json::parse(text), text);
    Feed(Json::parse(deep), "deeply nested arrays");
}
