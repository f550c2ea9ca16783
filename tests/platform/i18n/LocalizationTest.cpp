/*
 * Runs Localization on a temporary folder of small language tables, then holds the shipped tables
 * to the same rules. Each fixture test gets its own folder and a sink that collects the log, and
 * tests that need other files change the folder before they construct the object. Together they
 * follow a language from being listed, through loading its table, to the current texts, culture
 * and change event.
 */
#include "platform/i18n/Localization.h"
#include "tests/support/TestPaths.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::Localization;
namespace fs = std::filesystem;

// The tables cover the cases the tests need: usable ones, one that cannot be parsed, and one named
// after no known language.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        // The random part keeps tests that run at the same time in separate folders.
        root_ = fs::temp_directory_path() / ("quorvela-i18n-" + std::to_string(seed()));
        fs::create_directories(root_ / "i18n");
        previousSink_ = platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
            // Relies on the levels being ordered by severity, so errors are collected too.
            if (level >= platform::LogLevel::Warning)
                logs_.emplace_back(text);
        });
        // Holds one entry of each kind that Translate must tell apart: a text, an empty text and a
        // number.
        Write("English.json", R"({"Greeting": "Hello", "Only/English": "Only here", "Empty": "", "Number": 5,
                                  "Coins": "[amount] <sprite=1>"})");
        Write("German.json", R"({"Greeting": "Hallo"})");
        Write("Arabic.json", R"({"Greeting": "مرحبا 2"})");
        Write("Portuguese-Brazil.json", R"({"Greeting": "Olá"})");
        Write("Danish.json", R"({"Greeting": "Hej")"); // damaged
        // Valid JSON, so only its name can keep it out of the list.
        Write("Klingon.json", R"({"Greeting": "nuqneH"})");
    }
    void TearDown() override {
        // The sink points into this fixture, so it is put back before the fixture goes away.
        platform::Log::SetSink(previousSink_);
        std::error_code error;
        // The error_code overload reports a failed removal without throwing, so cleaning up cannot
        // fail the test.
        fs::remove_all(root_, error);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete on return.
        std::ofstream(root_ / "i18n" / name) << text;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : logs_)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    fs::path root_;
    std::vector<std::string> logs_;
    platform::Log::Sink previousSink_;
};

// Danish is listed although its table is damaged, so listing goes by file name and not by content.
// A slash cannot be part of a file name, so "Portuguese/Brazil" is stored with a hyphen.
TEST_F(LocalizationTest, ListsTheLanguagesThatHaveTables) {
    Localization l10n(root_);
    // In the order of the language list; unknown file names are not languages.
    EXPECT_EQ(l10n.Languages(),
              (std::vector<std::string>{"English", "Danish", "German", "Arabic", "Portuguese/Brazil"}));
    EXPECT_TRUE(l10n.HasLanguage("Portuguese/Brazil"));
    EXPECT_FALSE(l10n.HasLanguage("French"));
    EXPECT_FALSE(l10n.HasLanguage("Klingon"));
}

TEST_F(LocalizationTest, TranslateTellsFoundFromMissing) {
    Localization l10n(root_);
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_EQ(l10n.CurrentLanguageCode(), "en");
    EXPECT_EQ(l10n.Translate("Greeting"), "Hello");
    EXPECT_EQ(l10n.Translate("No/Such/Term"), std::nullopt);
    EXPECT_EQ(l10n.Translate("greeting"), std::nullopt); // terms are exact
    EXPECT_EQ(l10n.Translate("Empty"), std::nullopt);
    EXPECT_EQ(l10n.Translate("Number"), std::nullopt);
    EXPECT_EQ(l10n.TranslateOrEmpty("No/Such/Term"), "");
    EXPECT_EQ(l10n.TranslateOrEmpty("Coins"), "[amount] <sprite=1>");
    // The count is 1 although both Empty and Number translate to nothing, so the two are not
    // lumped together in it.
    EXPECT_TRUE(Logged("1 terms without a text"));
}

// Four successful switches follow the first one, but only those that change the language raise the
// event, which leaves three names. A switch by code reports the language name, not the code.
TEST_F(LocalizationTest, SwitchingLanguageRaisesTheEventAndMovesTheCulture) {
    Localization l10n(root_);
    std::vector<std::string> raised;
    l10n.LanguageChanged.Add([&](const std::string& name) { raised.push_back(name); });

    EXPECT_TRUE(l10n.SetCurrentLanguage("German"));
    EXPECT_EQ(raised, std::vector<std::string>{"German"});
    EXPECT_EQ(l10n.CurrentLanguage(), "German");
    EXPECT_EQ(l10n.CurrentLanguageCode(), "de");
    EXPECT_EQ(l10n.Translate("Greeting"), "Hallo");
    EXPECT_EQ(l10n.Translate("Only/English"), std::nullopt); // no falling back to another language
    EXPECT_EQ(l10n.CurrentCulture().LocaleId(), "de_DE");
    EXPECT_EQ(l10n.CurrentCulture().FormatNumber(1234.5, "n1"), "1.234,5");

    EXPECT_TRUE(l10n.SetCurrentLanguage("German")); // already current: no event
    EXPECT_TRUE(l10n.SetCurrentLanguageByCode("pt-BR"));
    EXPECT_EQ(l10n.CurrentLanguage(), "Portuguese/Brazil");
    EXPECT_EQ(l10n.Translate("Greeting"), "Olá");
    EXPECT_TRUE(l10n.SetCurrentLanguage("English"));
    EXPECT_EQ(l10n.Translate("Greeting"), "Hello");
    EXPECT_EQ(raised, (std::vector<std::string>{"German", "Portuguese/Brazil", "English"}));
}

// A name must match a language exactly, so other case, an empty name and a path-like one are
// refused like unknown names.
TEST_F(LocalizationTest, RefusedSwitchesChangeNothing) {
    Localization l10n(root_);
    int raised = 0;
    l10n.LanguageChanged.Add([&](const std::string&) { ++raised; });
    for (const char* name : {"Klingon", "French", "english", "", "../English"})
        EXPECT_FALSE(l10n.SetCurrentLanguage(name)) << name;
    // Danish passes the name check and fails only on reading, so the old table must stay in place
    // until the new one has loaded.
    EXPECT_FALSE(l10n.SetCurrentLanguage("Danish")); // its table cannot be read
    EXPECT_TRUE(Logged("Danish.json"));
    EXPECT_FALSE(l10n.SetCurrentLanguageByCode("xx"));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_EQ(l10n.Translate("Greeting"), "Hello");
}

// A start language that is unknown or unreadable gives way to English.
TEST_F(LocalizationTest, StartLanguage) {
    EXPECT_EQ(Localization(root_, "German").CurrentLanguage(), "German");
    EXPECT_EQ(Localization(root_, "French").CurrentLanguage(), "English");
    EXPECT_EQ(Localization(root_, "Danish").CurrentLanguage(), "English");

    // Must follow the checks above, which need the English table. Of the remaining tables Danish
    // comes first but cannot be read, so German is taken.
    fs::remove(root_ / "i18n" / "English.json");
    EXPECT_EQ(Localization(root_, "French").CurrentLanguage(), "German"); // the first readable one

    // Without tables the current language is still called English, yet switching to it fails
    // because there is nothing to load.
    Localization empty(root_ / "nowhere");
    EXPECT_TRUE(empty.Languages().empty());
    EXPECT_EQ(empty.CurrentLanguage(), "English");
    EXPECT_EQ(empty.Translate("Greeting"), std::nullopt);
    EXPECT_FALSE(empty.SetCurrentLanguage("English"));
}

// The three files are an array instead of an object, an empty file, and a text with a byte that is
// not valid UTF-8. They are listed but cannot be loaded.
TEST_F(LocalizationTest, TablesOfTheWrongShapeAreRefused) {
    Write("French.json", R"(["Greeting", "Bonjour"])");
    Write("Spanish.json", "");
    Write("Italian.json", "{\"Greeting\": \"Ciao\xff\"}");
    Localization l10n(root_);
    for (const char* name : {"French", "Spanish", "Italian"}) {
        EXPECT_TRUE(l10n.HasLanguage(name));
        EXPECT_FALSE(l10n.SetCurrentLanguage(name)) << name;
    }
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
}

// SetCulture leaves the language alone, and the next switch replaces the culture with that of the
// new language.
TEST_F(LocalizationTest, CultureCanBeSetDirectlyUntilTheLanguageChanges) {
    Localization l10n(root_);
    l10n.SetCulture("tr-TR");
    EXPECT_EQ(l10n.CurrentCulture().ToUpper("i"), "\xC4\xB0");
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    l10n.SetCurrentLanguage("German");
    EXPECT_EQ(l10n.CurrentCulture().ToUpper("i"), "I");
}

// The current language decides, not the text: under English even Arabic text comes back untouched.
// Translate gives logical order unless its second argument asks for the fix.
TEST_F(LocalizationTest, RightToLeftFixOnlyForRightToLeftLanguages) {
    Localization l10n(root_);
    const std::string arabic = "مرحبا 2";
    EXPECT_FALSE(l10n.IsRightToLeft());
    EXPECT_EQ(l10n.FixRightToLeft(arabic), arabic);

    ASSERT_TRUE(l10n.SetCurrentLanguage("Arabic"));
    EXPECT_TRUE(l10n.IsRightToLeft());
    EXPECT_EQ(l10n.CurrentCulture().LocaleId(), "ar_QA");
    EXPECT_EQ(l10n.Translate("Greeting"), arabic);
    // Joined letters in visual order: "2", blank, then alef, beh, hah, reh, meem from the left.
    const std::string visual = "2 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3";
    EXPECT_EQ(l10n.Translate("Greeting", true), visual);
    EXPECT_EQ(l10n.FixRightToLeft(arabic), visual);
}

TEST(ShippedTablesTest, EveryTableIsAFlatObjectOfTextsNamedAfterALanguage) {
    const fs::path folder = fs::path(testing_support::ResourcesDir()) / "i18n";
    ASSERT_TRUE(fs::is_regular_file(folder / "English.json"));
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto file = entry.path().filename().string();
        ASSERT_EQ(entry.path().extension(), ".json") << file;
        const auto stem = entry.path().stem().string();
        bool known = false;
        for (const auto& language : platform::Language::All())
            known = known || language.fileName == stem;
        EXPECT_TRUE(known) << file;

        std::ifstream in(entry.path());
        // With exceptions off, damaged JSON yields a discarded value, which is no object, so the
        // next check fails with the file's name.
        auto json = platform::Json::parse(in, nullptr, false);
        ASSERT_TRUE(json.is_object()) << file;
        for (const auto& [term, text] : json.items())
            EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << file << ": " << term;
    }
    // Takes the parent folder, since Localization looks in "i18n" below it by itself.
    Localization l10n(testing_support::ResourcesDir());
    EXPECT_EQ(l10n.Translate("Misc/Buttons/Okay"), "Okay");
}

} // namespace
