/*
 * Checks the bag of named values handed to a page: entries are stored under text keys, and each
 * typed getter converts the entry or falls back to the caller's default.
 */
#include "ui/navigation/PageOptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quorvela {
namespace {

struct Record {
    int id = 0;
};

TEST(PageOptionsTest, AddReplacesAndChains) {
    PageOptions opts;
    // The second Add replaces both value and type. The text "12" then reads as the number 12, not
    // as the default 5.
    opts.Add("k", 1).Add("k", std::string("12"));
    EXPECT_EQ(opts.Count(), 1u);
    EXPECT_EQ(opts.GetInt("k", 5), 12);
    opts.Remove("k").Remove("missing");
    EXPECT_FALSE(opts.Has("k"));
}

TEST(PageOptionsTest, TypedGettersReadTextFormsWithDefaults) {
    auto opts = PageOptions::GetInstance("text", "x");
    opts->Add("number", 12)
        .Add("long", std::int64_t{9000000000})
        .Add("empty", std::string())
        .Add("flag", true)
        .Add("float", 2.5f);
    // Expected results per key with default 5: 9000000000 exceeds a 32-bit int, so only GetLong
    // returns it. An empty text is present, so GetString gives "" rather than "def", yet it is no
    // number.
    struct Case {
        const char* key;
        int asInt;
        std::int64_t asLong;
        std::string asString;
    } cases[] = {
        {"text", 5, 5, "x"}, {"number", 12, 12, "12"}, {"long", 5, 9000000000, "9000000000"},
        {"empty", 5, 5, ""}, {"missing", 5, 5, "def"}, {"float", 5, 5, "2.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(opts->GetInt(c.key, 5), c.asInt) << c.key;
        EXPECT_EQ(opts->GetLong(c.key, 5), c.asLong) << c.key;
        EXPECT_EQ(opts->GetString(c.key, "def"), c.asString) << c.key;
    }
    EXPECT_TRUE(opts->GetBool("flag"));
    EXPECT_FALSE(opts->GetBool("number"));
    EXPECT_FALSE(opts->GetBool("missing"));
}

TEST(PageOptionsTest, RecordsTravelByReference) {
    auto record = std::make_shared<Record>(Record{7});
    auto opts = PageOptions::GetInstance("player", record);
    EXPECT_EQ(opts->GetObject<std::shared_ptr<Record>>("player"), record);
    EXPECT_EQ(opts->GetObject<std::shared_ptr<Record>>("missing"), nullptr);
    // Asking for a type other than the stored one yields the default.
    EXPECT_EQ(opts->GetObject<int>("player", 3), 3);
    opts->SetData(platform::Json{{"matchId", 5}}).SetSlide("Report");
    EXPECT_EQ((*opts->Data())["matchId"], 5);
    EXPECT_EQ(*opts->Slide(), "Report");
}

} // namespace
} // namespace Quorvela
