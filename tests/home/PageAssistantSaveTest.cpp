/*
 * Checks the stored record of visited pages and slides, from its bytes on disk up to its use by
 * the top bar. The fixture builds a TestWorld for each test, and its data folder holds the single
 * file that Write fills and Load reads. Ints spells out expected and damaged bytes by hand, so the
 * format is checked apart from the code that writes it. A visit put in with Record reaches the
 * disk only with Write, while the top bar's RecordVisit stores it without a further call.
 */
#include "home/assistant/PageAssistantSave.h"
#include "home/assistant/PageAssistantTopBarAccess.h"

#include "core/Config.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvela {
namespace {

// Packs each value as four bytes, lowest first: 19 becomes 13 00 00 00 in hex, and -1 becomes four
// FF bytes. The cast to unsigned keeps the sign out of the shift.
std::string Ints(const std::vector<std::int32_t>& values) {
    std::string out;
    for (std::int32_t value : values)
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
    return out;
}

class PageAssistantSaveTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return world.DataFolder() / "pageAssistant.quor"; }
    void WriteFile(const std::string& bytes) { ASSERT_TRUE(platform::WriteFileAtomic(File(), bytes)); }

    testing_support::TestWorld world;
};

TEST_F(PageAssistantSaveTest, VisitsSurviveARoundTripThroughTheFile) {
    PageAssistantSave save;
    EXPECT_TRUE(save.Record(PageState::PLAYERS_SQUAD, SlideState::EMPTY_IGNORE));
    EXPECT_TRUE(save.Record(PageState::CLUB, SlideState::CLUB_STAFF));
    EXPECT_TRUE(save.Record(PageState::MANAGER_HUB, SlideState::EMPTY_IGNORE));
    // Record returns true only for a visit that is new, so repeating a page or a slide gives false
    // and adds no second entry.
    EXPECT_FALSE(save.Record(PageState::PLAYERS_SQUAD, SlideState::EMPTY_IGNORE));
    EXPECT_FALSE(save.Record(PageState::CLUB, SlideState::CLUB_STAFF));
    ASSERT_TRUE(save.Write());

    EXPECT_EQ(std::filesystem::status(File()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Layout: page count, pages, slide count, slides. Here that is 2 pages (19 and 8), then 1
    // slide (5). The club visit had a slide, so only the slide is stored and CLUB is missing from
    // the page list.
    EXPECT_EQ(*platform::ReadFile(File()), Ints({2, 19, 8, 1, 5}));
    const PageAssistantSave loaded = PageAssistantSave::Load();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(loaded.VisitedPageStates, (std::vector{PageState::PLAYERS_SQUAD, PageState::MANAGER_HUB}));
    EXPECT_EQ(loaded.VisitedSlideStates, std::vector{SlideState::CLUB_STAFF});
    EXPECT_TRUE(loaded.Contains(PageState::CLUB, SlideState::CLUB_STAFF));
    EXPECT_FALSE(loaded.Contains(PageState::CLUB, SlideState::CLUB_FIXTURES));
    // With EMPTY_IGNORE the page list decides, and a visit to a club slide does not count as a
    // visit to the club page itself.
    EXPECT_FALSE(loaded.Contains(PageState::CLUB, SlideState::EMPTY_IGNORE));
}

TEST_F(PageAssistantSaveTest, AMissingFileIsAnEmptyRecordWithoutAReport) {
    const PageAssistantSave loaded = PageAssistantSave::Load();
    EXPECT_TRUE(loaded.VisitedPageStates.empty());
    EXPECT_TRUE(loaded.VisitedSlideStates.empty());
    EXPECT_TRUE(world.Logs().empty());
}

TEST_F(PageAssistantSaveTest, ADamagedFileReadsEmptyAndIsLeftUntilTheNextWrite) {
    // The report is a debug line, so the debug switch is on.
    ConfigOverrides overrides;
    overrides.debug = true;
    Config::LoadSettings(overrides);
    struct DamageCase {
        const char* what;
        std::string bytes;
    };
    // Each entry breaks one rule of the layout. The explicit length 2 is needed because a plain
    // literal would end at its zero byte, and 0x7FFFFFFF entries of four bytes would overflow a
    // 32-bit size.
    const std::vector<DamageCase> cases = {
        {"empty", ""},
        {"cut inside a count", std::string("\x01\x00", 2)},
        {"a count beyond the bytes left", Ints({3, 19})},
        {"a huge count", Ints({0x7FFFFFFF, 19})},
        {"a negative count", Ints({-1})},
        {"no slide list", Ints({1, 19})},
        {"trailing bytes", Ints({1, 19, 0}) + "x"},
        {"a page that is no member", Ints({1, 10, 0})},
        {"a slide that is no member", Ints({0, 1, 6})},
        {"above the size limit", Ints({0, 0}) + std::string(PageAssistantSave::kMaxFileBytes, '\0')},
    };
    for (const DamageCase& c : cases) {
        WriteFile(c.bytes);
        // Cleared for each case, so that the "unreadable" line found below comes from this load
        // and not from an earlier one.
        world.ClearLogs();
        const PageAssistantSave loaded = PageAssistantSave::Load();
        EXPECT_TRUE(loaded.VisitedPageStates.empty() && loaded.VisitedSlideStates.empty()) << c.what;
        EXPECT_EQ(*platform::ReadFile(File()), c.bytes) << c.what;
        EXPECT_TRUE(world.Logged("unreadable", platform::LogLevel::Info)) << c.what;
    }
    // The file of the last damage case is still on disk here, so this write has to replace damaged
    // bytes.
    PageAssistantSave fresh = PageAssistantSave::Load();
    fresh.Record(PageState::SETTINGS, SlideState::EMPTY_IGNORE);
    ASSERT_TRUE(fresh.Write());
    EXPECT_EQ(PageAssistantSave::Load().VisitedPageStates, std::vector{PageState::SETTINGS});
    Config::LoadSettings(ConfigOverrides{});
}

TEST_F(PageAssistantSaveTest, TheTopBarSeesVisitsOfEarlierRunsAndNewOnes) {
    PageAssistantSave earlier;
    earlier.Record(PageState::CLUB, SlideState::CLUB_FIXTURES);
    ASSERT_TRUE(earlier.Write());

    // The earlier visit is known to this object only through the file, as the two share nothing in
    // memory.
    PageAssistantTopBarAccess access;
    EXPECT_TRUE(access.PageAssistantShownBefore(PageState::CLUB, SlideState::CLUB_FIXTURES));
    EXPECT_FALSE(access.PageAssistantShownBefore(PageState::CLUB, SlideState::CLUB_STAFF));
    EXPECT_FALSE(access.PageAssistantShownBefore(PageState::PLAYERS_SQUAD, SlideState::EMPTY_IGNORE));
    access.RecordVisit(PageState::PLAYERS_SQUAD, SlideState::EMPTY_IGNORE);
    EXPECT_TRUE(access.PageAssistantShownBefore(PageState::PLAYERS_SQUAD, SlideState::EMPTY_IGNORE));
    EXPECT_TRUE(PageAssistantSave::Load().Contains(PageState::PLAYERS_SQUAD, SlideState::EMPTY_IGNORE));
    EXPECT_NE(access.GetContent(PageState::PLAYERS_SQUAD, SlideState::EMPTY_IGNORE), nullptr);
    EXPECT_NE(access.GetContentPlayerCard(), nullptr);
}

} // namespace
} // namespace Quorvela
