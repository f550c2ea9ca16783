/*
 * Checks the key and value settings and the data folder they are stored in, against real files in
 * the test world's own folder. Most tests change values, let a save or a frame write them, then
 * reopen the file and read them back, so that an answer comes from disk. Others put a damaged
 * file, a blocking folder or a symbolic link in the way first and check both the result and what
 * is left on disk. Settings and the folder's root are static state shared by the tests' calls, so
 * a test that moves the root puts it back.
 */
#include "platform/engine/Settings.h"
#include "platform/engine/DataFolder.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {
struct SettingsTest : ::testing::Test {
    testing_support::TestWorld world;
    // Members are initialised in the order they are declared, so the world has to stand above the
    // path that asks it for its folder.
    fs::path file = world.DataFolder() / "settings.json";
    void Reopen() { Settings::Open(file); }
};
} // namespace

TEST_F(SettingsTest, MissingKeysReadAsDefaults) {
    EXPECT_EQ(Settings::GetInt("nothing"), 0);
    EXPECT_EQ(Settings::GetFloat("nothing"), 0.0f);
    EXPECT_EQ(Settings::GetString("nothing"), "");
    EXPECT_EQ(Settings::GetInt("nothing", 7), 7);
    EXPECT_FALSE(Settings::HasKey("nothing"));
}

TEST_F(SettingsTest, ValuesSurviveASaveAndReopen) {
    Settings::SetInt("count", 3);
    Settings::SetFloat("volume", 0.25f);
    // Quotes and letters outside ASCII show that text is escaped on writing and restored unchanged
    // on reading.
    Settings::SetString("name", "Ana \"Lu\" ção");
    ASSERT_TRUE(Settings::Save());
    Reopen();
    EXPECT_EQ(Settings::GetInt("count"), 3);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Settings::GetString("name"), "Ana \"Lu\" ção");
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type bits from st_mode, leaving the permissions: 0600 is read and
    // write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600);
}

TEST_F(SettingsTest, ChangesAreSavedAtTheEndOfTheFrame) {
    Settings::SetInt("k", 1);
    // No Save is called here; the frame itself has to write the value.
    world.Step();
    EXPECT_FALSE(Settings::Dirty());
    Reopen();
    EXPECT_EQ(Settings::GetInt("k"), 1);
}

// As the program saves: each frame hands the newest values to the writing thread; Save waits for it.
TEST_F(SettingsTest, InTheBackgroundTheNewestValuesAreWrittenAndSaveWaitsForThem) {
    Settings::SaveInBackground(true);
    for (int i = 1; i <= 5; ++i) {
        Settings::SetInt("count", i);
        world.Step(1);
        EXPECT_FALSE(Settings::Dirty());
    }
    EXPECT_TRUE(Settings::Save());
    Settings::Close();
    Reopen();
    EXPECT_EQ(Settings::GetInt("count"), 5);
}

TEST_F(SettingsTest, AChangeWhoseBackgroundWriteFailedIsPendingAgainAtTheNextSave) {
    Settings::SaveInBackground(true);
    // A folder where the file's temporary copy is written makes every write fail.
    const fs::path blocker = file.string() + ".tmp";
    fs::create_directory(blocker);
    Settings::SetInt("count", 7);
    world.Step(1);
    // The frame has already handed 7 over, so Save has to report that earlier failure. The value
    // turns pending again, which is why the Save after the blocker is removed writes 7 without
    // another SetInt.
    EXPECT_FALSE(Settings::Save());
    EXPECT_TRUE(Settings::Dirty());
    fs::remove(blocker);
    EXPECT_TRUE(Settings::Save());
    Settings::Close();
    Reopen();
    EXPECT_EQ(Settings::GetInt("count"), 7);
    world.ExpectLog("cannot write");
}

TEST_F(SettingsTest, DeleteKeyAndDeleteAll) {
    int wiped = 0;
    const auto subscription = Settings::AllDeleted().Subscribe([&] { ++wiped; });
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    Settings::DeleteKey("a");
    EXPECT_FALSE(Settings::HasKey("a"));
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("b"));
    // Deleting a single key raises no such event: one DeleteKey and one DeleteAll give 1.
    EXPECT_EQ(wiped, 1);
    Settings::Save();
    Reopen();
    EXPECT_FALSE(Settings::HasKey("b"));
}

TEST_F(SettingsTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    Settings::SetString("token", "old");
    Settings::Save();
    // What a crash between writing the temporary file and the rename leaves behind.
    std::ofstream(file.string() + ".tmp") << "{\"values\": {\"token\": {\"type\": \"str";
    // The cut-off text lies in the temporary file, not in settings.json, so the old token is read.
    // The Save below must also succeed with that leftover still in place.
    Reopen();
    EXPECT_EQ(Settings::GetString("token"), "old");
    Settings::SetString("token", "new");
    ASSERT_TRUE(Settings::Save());
    Reopen();
    EXPECT_EQ(Settings::GetString("token"), "new");
}

TEST_F(SettingsTest, DamagedFileIsSetAsideAndReported) {
    // Three depths of damage: text that is not JSON, valid JSON with an array at the top, and an
    // entry whose value does not fit its stated type.
    for (std::string damage :
         {"{not json", "[1,2]", "{\"values\": {\"a\": {\"type\": \"int\", \"value\": \"x\"}}}"}) {
        std::ofstream(file) << damage;
        Reopen();
        EXPECT_FALSE(Settings::HasKey("a")) << damage;
        EXPECT_TRUE(world.Logged("damaged")) << damage;
        EXPECT_FALSE(fs::exists(file)) << damage;
        bool aside = false;
        for (auto& entry : fs::directory_iterator(world.DataFolder()))
            if (entry.path().filename().string().rfind("settings.json.damaged-", 0) == 0) {
                aside = true;
                // Removed so that the next round cannot find this round's copy and pass on it; the
                // log is cleared below for the same reason.
                fs::remove(entry.path());
            }
        EXPECT_TRUE(aside) << damage;
        world.ClearLogs();
    }
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
    // A link to itself cannot be opened even by a privileged user, as a file without read rights can.
    fs::create_symlink(file.filename(), file);
    Reopen();
    EXPECT_TRUE(world.Logged("cannot look at"));
    Settings::SetString("token", "kept nowhere");
    EXPECT_FALSE(Settings::Save());
    // The value is still unsaved, so the frame's end is a second chance to write; the link must
    // survive that too, with no temporary file left beside it.
    world.Step();
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), file.filename());
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
    world.ClearLogs();
}

TEST_F(SettingsTest, DataFolderRefusesPathsThatLeaveIt) {
    struct Case {
        const char* path;
        bool allowed;
    };
    // A leading slash counts from the data folder, and dots are judged by where the path ends up.
    // "a/./b/../../.." goes to a, a/b, back to a, to the root, then one above it, and is refused.
    const Case cases[] = {
        {"cache/a.png", true},    {"/dna.quor", true},       {"a/../b", true},          {"../outside", false},
        {"cache/../../x", false}, {"/../etc/passwd", false}, {"a/./b/../../..", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(DataFolder::Resolve(c.path).has_value(), c.allowed) << c.path;
    // "link/x" has no dots to give it away, so the refusal depends on following the link to where
    // it leads.
    fs::create_symlink("/tmp", world.DataFolder() / "link");
    EXPECT_FALSE(DataFolder::Resolve("link/x").has_value());
    EXPECT_FALSE(DataFolder::WriteAtomic("../escape.txt", "x"));
    EXPECT_FALSE(DataFolder::Delete(""));
    EXPECT_TRUE(world.Logged("refused a path outside the data folder"));
}

TEST_F(SettingsTest, DataFolderFiles) {
    ASSERT_TRUE(DataFolder::WriteAtomic("cache/sub/file.txt", "hello"));
    EXPECT_EQ(DataFolder::ReadText("cache/sub/file.txt").value_or(""), "hello");
    // Names of direct entries only: neither the full path nor the file further down.
    EXPECT_EQ(DataFolder::List("cache"), std::vector<std::string>{"sub"});
    auto created = DataFolder::CreationTime("cache/sub/file.txt");
    ASSERT_TRUE(created.has_value());
    EXPECT_LE(std::chrono::abs(*created - world.Clock().UtcNow()), std::chrono::seconds(1));
    EXPECT_TRUE(DataFolder::Delete("cache/sub/file.txt"));
    EXPECT_FALSE(DataFolder::Exists("cache/sub/file.txt"));
}

TEST_F(SettingsTest, DataFolderAndFilesAreOwnerOnlyWhateverTheUmask) {
    // With a mask of 0 the system takes no permission bits away, so the modes below must be asked
    // for by the code itself. The mask belongs to the whole process and is put back before the
    // checks.
    const mode_t previous = ::umask(0);
    DataFolder::SetRoot(world.DataFolder() / "fresh");
    const fs::path root = DataFolder::Root();
    ASSERT_TRUE(DataFolder::WriteAtomic("cache/a.json", "{}"));
    ASSERT_TRUE(AppendFile(root / "events.jsonl", "{}\n"));
    // The first append creates the file and the second finds it there; both lines must be in it at
    // the end.
    ASSERT_TRUE(AppendFile(root / "events.jsonl", "{}\n"));
    ::umask(previous);
    auto mode = [](const fs::path& path) {
        struct stat info {};
        // 01000 lies outside the 0777 mask, so a failed stat can never equal an expected mode.
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 01000u;
    };
    EXPECT_EQ(mode(root), 0700u);
    EXPECT_EQ(mode(root / "cache/a.json"), 0600u);
    EXPECT_EQ(mode(root / "events.jsonl"), 0600u);
    EXPECT_EQ(ReadFile(root / "events.jsonl").value_or(""), "{}\n{}\n");
    DataFolder::SetRoot(world.DataFolder());
}

TEST_F(SettingsTest, LinksPlantedInPlaceOfItsFilesAreNeverFollowed) {
    const fs::path precious = world.DataFolder() / "precious.txt";
    std::ofstream(precious) << "keep me";
    fs::path temp = file;
    temp += ".tmp";
    fs::create_symlink(precious, temp);
    Settings::SetString("k", "v");
    ASSERT_TRUE(Settings::Save());
    // Writing through the planted link would have changed this file, and renaming the link itself
    // into place would have left settings.json a link, hence the two checks.
    EXPECT_EQ(ReadFile(precious).value_or(""), "keep me");
    EXPECT_FALSE(fs::is_symlink(file));
    Reopen();
    EXPECT_EQ(Settings::GetString("k"), "v");

    const fs::path log = world.DataFolder() / "events.jsonl";
    fs::create_symlink(precious, log);
    // An append has no rename to replace the link, so here the call has to fail.
    EXPECT_FALSE(AppendFile(log, "{}\n"));
    EXPECT_EQ(ReadFile(precious).value_or(""), "keep me");
}
