/*
 * Checks how LocalizeHelper turns numbers, codes and JSON into translated texts, and what it
 * returns when a term or an input is unknown. The fixture tests write a small English table of
 * their own with Use and then call the helper, so each result can be traced to a term in that
 * table. The last test leaves the built-in table in place and runs through the ranges of valid
 * inputs to find terms without a text. The resources folder is global state, so the fixture
 * restores it after each test.
 */
#include "core/localization/LocalizeHelper.h"

#include "platform/engine/Resources.h"
#include "platform/i18n/Localization.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Quorvela;
using platform::Json;

namespace {

// A resources folder of its own whose English table holds only the terms a test gives.
class LocalizeHelperTest : public ::testing::Test {
protected:
    // Writes the table before switching to its folder, so that the new folder is complete from the
    // moment it is in use. The stream is a temporary object and closes at the end of its
    // statement, which puts the whole text on disk before SetFolder runs.
    void Use(const Json& table) {
        const auto folder = world.DataFolder() / "resources";
        std::filesystem::create_directories(folder / "i18n");
        std::ofstream(folder / "i18n" / "English.json") << table.dump();
        platform::Resources::SetFolder(folder);
    }
    // Without this, later tests would look for their texts in the folder of a finished test, and
    // the check of the built-in table would read the wrong one.
    void TearDown() override { platform::Resources::SetFolder(original); }

    testing_support::TestWorld world;
    // Taken while the fixture is constructed, and so before any call of Use can change the folder.
    std::filesystem::path original = platform::Resources::Folder();
};

TEST_F(LocalizeHelperTest, GetFallsBackOnMissingTermsAndTheNotFoundMarker) {
    // A translation that reads "Term Not Found" counts as missing, just like an absent term. In
    // both cases the caller gets the fallback, or the term itself when no fallback is given.
    Use({{"Known", "Known text"}, {"Marked", "Term Not Found"}, {"Empty", ""}});
    EXPECT_EQ(LocalizeHelper::Get("Known"), "Known text");
    EXPECT_EQ(LocalizeHelper::Get("Known", "fallback"), "Known text");
    EXPECT_EQ(LocalizeHelper::Get("Unknown"), "Unknown");
    EXPECT_EQ(LocalizeHelper::Get("Unknown", "fallback"), "fallback");
    EXPECT_EQ(LocalizeHelper::Get("Marked"), "Marked");
    EXPECT_EQ(LocalizeHelper::Get("Marked", "fallback"), "fallback");
    EXPECT_EQ(LocalizeHelper::Get("Empty", ""), "");
}

// The overload for plain numbers moves them into the valid range: 0 and -5 give the lowest rarity,
// 9 the highest. The overload for the enumeration does not, so the cast values 0 and 8 give an
// empty text. Changing the type of an argument can therefore change the result.
TEST_F(LocalizeHelperTest, RarityNamesClampNumbersButNotEnumerationValues) {
    Use({{"Players/Rarity/Common", "C"}, {"Players/Rarity/Mythical", "M"}, {"Players/Rarity/Rare", "R"}});
    EXPECT_EQ(LocalizeHelper::GetRarityName(0), "C");
    EXPECT_EQ(LocalizeHelper::GetRarityName(-5), "C");
    EXPECT_EQ(LocalizeHelper::GetRarityName(9), "M");
    EXPECT_EQ(LocalizeHelper::GetRarityName(3), "R");
    EXPECT_EQ(LocalizeHelper::GetRarityName(RarityConfig::Rarity::RARE), "R");
    EXPECT_EQ(LocalizeHelper::GetRarityName(static_cast<RarityConfig::Rarity>(0)), "");
    EXPECT_EQ(LocalizeHelper::GetRarityName(static_cast<RarityConfig::Rarity>(8)), "");
}

TEST_F(LocalizeHelperTest, CountryNamesUseTranslationThenBuiltInNameThenUnknown) {
    // Only "de" has a translation, so "ct" and "en" must come from the built-in names. Codes are
    // case-sensitive: "DE" matches neither the translation nor a built-in name.
    Use({{"Countries/Country/de", "Deutschland"}});
    EXPECT_EQ(LocalizeHelper::CountryName("de"), "Deutschland");
    EXPECT_EQ(LocalizeHelper::CountryName("ct"), "Scotland");
    EXPECT_EQ(LocalizeHelper::CountryName("en"), "England");
    EXPECT_EQ(LocalizeHelper::CountryName("kp"), " North Korea");
    EXPECT_EQ(LocalizeHelper::CountryName("gb"), "Unknown");
    EXPECT_EQ(LocalizeHelper::CountryName("DE"), "Unknown");
    // The exact size and the list of absent codes guard the table together. Adding a country means
    // changing this number, and an entry swapped for one of the listed codes is noticed even when
    // the size stays the same.
    EXPECT_EQ(LocalizeHelper::CountryNames().size(), 229u);
    for (const char* absent : {"ae", "am", "az", "bf", "bz", "ch", "cu", "cx", "gb", "gf", "gh",
                               "gl", "io", "ir", "je", "kw", "lk", "nc", "om", "sc", "si", "tm"})
        EXPECT_EQ(LocalizeHelper::CountryNames().count(absent), 0u) << absent;
}

TEST_F(LocalizeHelperTest, FixedTablesPickTheirTerms) {
    // Each term translates to itself, so the term chosen is what comes back.
    Json table = Json::object();
    // The list holds only the terms needed by the cases below. Terms ending in a slash, such as
    // "Players/Attributes/", belong to inputs outside a table, where the helper looks up the
    // prefix with nothing after it.
    for (const char* term : {"Tournaments/RoundNames/Final",
                             "Tournaments/RoundNames/Group Stage",
                             "Tournaments/RoundNames/SemiFinal",
                             "Tournaments/RoundNames/QuarterFinal",
                             "Tournaments/RoundNames/Roundof16",
                             "Tournaments/RoundNames/Roundof32",
                             "Tournaments/RoundNames/SemiFinals",
                             "Tournaments/RoundNames/QuarterFinals",
                             "Tournaments/RoundNames/Round",
                             "Tournaments/Knockout Phase",
                             "Staff/Titles/ClubPresident",
                             "Staff/Titles/DNA Scientist",
                             "Players/Attributes/Reflexes",
                             "Players/Attributes/Heading",
                             "Players/Attributes/",
                             "Matches/Balanced",
                             "Matches/Mentality/Normal",
                             "Matches/Mentality/AllOutAttack",
                             "Matches/AttackStyle/Shortpassing",
                             "Matches/FocusSide/Right",
                             "Players/Tactics/Subs/Goalkeeper",
                             "Countries/Region/Southern Europe",
                             "Countries/Region/Row",
                             "Countries/Region/Americas",
                             "Countries/Region/Asia & Africa",
                             "Countries/Region/",
                             "Tournaments/TourneyNames/Champions League",
                             "Matches/Match",
                             "Matches/MatchType/CLMatch",
                             "Players/Items/item",
                             "Players/Items/item10",
                             "Matches/Matchcards/card15",
                             "Matches/Matchcards/card",
                             "Misc/Rank/Novice",
                             "Misc/Rank/Alien",
                             "Misc/Rank/World famous",
                             "Misc/Stats/League Level",
                             "Tournaments/TourneyNames/Super League",
                             "Tournaments/TourneyNames/Premier Division"})
        table[term] = term;
    Use(table);
    struct Case {
        // The results are computed while the array of cases is being built, so Use(table) has to
        // come before it.
        std::string got, want;
    };
    // Some results are joined from a term and a number: "q2" gives the text for Round plus " 2",
    // and "SL2" the league name plus " 2", with capitals accepted. An unknown league code keeps
    // its number, so "xx5" gives " 5", while a code without a number gives an empty text.
    // AttackingStyle(3) and FocusSide(2) give "[missing]" because this small table lacks their
    // terms; with the built-in table both must have a text. In Skills the flag selects between two
    // sets of names, so 6 is either Reflexes or Heading.
    const Case cases[] = {
        {LocalizeHelper::SetChampionsLeagueHeader("final", 9), "Tournaments/RoundNames/Final"},
        {LocalizeHelper::SetChampionsLeagueHeader("group", 1), "Tournaments/RoundNames/Group Stage"},
        {LocalizeHelper::SetChampionsLeagueHeader("knockout", 2), "Tournaments/RoundNames/SemiFinal"},
        {LocalizeHelper::SetChampionsLeagueHeader("knockout", 5), "Tournaments/RoundNames/Roundof32"},
        {LocalizeHelper::SetChampionsLeagueHeader("knockout", 1), "Tournaments/Knockout Phase"},
        {LocalizeHelper::SetChampionsLeagueHeader("league", 2), ""},
        {LocalizeHelper::SetCupRoundHeader("q2"), "Tournaments/RoundNames/Round 2"},
        {LocalizeHelper::SetCupRoundHeader("q1/8"), "Tournaments/RoundNames/Roundof16"},
        {LocalizeHelper::SetCupRoundHeader("1/2"), "Tournaments/RoundNames/SemiFinals"},
        {LocalizeHelper::SetCupRoundHeader("1/4"), "Tournaments/RoundNames/QuarterFinals"},
        {LocalizeHelper::SetCupRoundHeader("final"), "Tournaments/RoundNames/Final"},
        {LocalizeHelper::SetCupRoundHeader("5"), ""},
        {LocalizeHelper::SetCupRoundHeader("qq1"), ""},
        {LocalizeHelper::StaffTitle(StaffType::CLUB_PRESIDENT), "Staff/Titles/ClubPresident"},
        {LocalizeHelper::StaffTitle(7), "Staff/Titles/DNA Scientist"},
        {LocalizeHelper::StaffTitle(0), ""},
        {LocalizeHelper::Skills(6, true), "Players/Attributes/Reflexes"},
        {LocalizeHelper::Skills(6, false), "Players/Attributes/Heading"},
        {LocalizeHelper::Skills(9, false), "Players/Attributes/"},
        {LocalizeHelper::Mentality(7), "Matches/Mentality/AllOutAttack"},
        {LocalizeHelper::Mentality(0), "Matches/Mentality/Normal"},
        {LocalizeHelper::AttackingStyle(6), "Matches/AttackStyle/Shortpassing"},
        {LocalizeHelper::AttackingStyle(1), "Matches/Balanced"},
        {LocalizeHelper::AttackingStyle(3), "[missing]"},
        {LocalizeHelper::FocusSide(4), "Matches/FocusSide/Right"},
        {LocalizeHelper::FocusSide(5), "Matches/Balanced"},
        {LocalizeHelper::FocusSide(2), "[missing]"},
        {LocalizeHelper::PlayerPosition("g"), "Players/Tactics/Subs/Goalkeeper"},
        {LocalizeHelper::PlayerPosition("x"), "position not found"},
        {LocalizeHelper::FranchiseRegion(2), "Countries/Region/Southern Europe"},
        {LocalizeHelper::RegionNameHelper("row"), "Countries/Region/Row"},
        {LocalizeHelper::RegionNameHelper("aer"), "Countries/Region/Americas"},
        {LocalizeHelper::RegionNameHelper("ame"), "Countries/Region/Americas"},
        {LocalizeHelper::RegionNameHelper("aaa"), "Countries/Region/Asia & Africa"},
        {LocalizeHelper::RegionNameHelper("xyz"), "Countries/Region/"},
        {LocalizeHelper::GetMatchTypeNameFromAbbre("clknl"), "Tournaments/TourneyNames/Champions League"},
        {LocalizeHelper::GetMatchTypeNameForMatch("clknl"), "Matches/Match"},
        {LocalizeHelper::GetMatchTypeNameForMatch("cl"), "Matches/MatchType/CLMatch"},
        {LocalizeHelper::GetMatchTypeNameFromAbbre("zz"), "xx"},
        {LocalizeHelper::GetItemName(10), "Players/Items/item10"},
        {LocalizeHelper::GetItemName(11), "Players/Items/item"},
        {LocalizeHelper::GetMatchCardName(15), "Matches/Matchcards/card15"},
        {LocalizeHelper::GetMatchCardName(0), "Matches/Matchcards/card"},
        {LocalizeHelper::GetManagerRankTextFromManagerType(0), "Misc/Rank/Novice"},
        {LocalizeHelper::GetManagerRankTextFromManagerType(15), "Misc/Rank/World famous"},
        {LocalizeHelper::GetManagerRankTextFromManagerType(19), "Misc/Rank/Alien"},
        {LocalizeHelper::GetFormattedLeagueNameFromAbbreviation("SL2"),
         "Tournaments/TourneyNames/Super League 2"},
        {LocalizeHelper::GetFormattedLeagueNameFromAbbreviation("ll3"), "Misc/Stats/League Level 3"},
        {LocalizeHelper::GetFormattedLeagueNameFromAbbreviation("pd1"),
         "Tournaments/TourneyNames/Premier Division 1"},
        {LocalizeHelper::GetFormattedLeagueNameFromAbbreviation("xx5"), " 5"},
        {LocalizeHelper::GetFormattedLeagueNameFromAbbreviation("ll"), ""},
        {LocalizeHelper::GetFormattedLeagueNameFromAbbreviation("llx"), ""},
        {LocalizeHelper::GetFormattedLeagueNameFromAbbreviation("l"), ""},
    };
    // The loop goes on after a mismatch, so one run shows all wrong entries. Both strings are
    // printed, and the wanted term identifies the case.
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

// Words written in capitals are wrapped in uppercase tags and the rest is left as it is: in
// "Smarter AI" only "AI" is wrapped. A number past the last expertise, here 11, gives an empty
// text and no empty pair of tags.
TEST_F(LocalizeHelperTest, ExpertiseTextsKeepCapitalWords) {
    Use({{"Clubs/Expertise/DNA", "DNA"}, {"Clubs/Expertise/AI_text", "Smarter AI"}});
    EXPECT_EQ(LocalizeHelper::FranchiseExpertiseTitle(1), "<uppercase>DNA</uppercase>");
    EXPECT_EQ(LocalizeHelper::FranchiseExpertiseDescription(7), "Smarter <uppercase>AI</uppercase>");
    EXPECT_EQ(LocalizeHelper::FranchiseExpertiseTitle(11), "");
}

TEST_F(LocalizeHelperTest, MatchCardDescriptionShowsTheValueAsAWholeNumber) {
    // The placeholder occurs twice because every occurrence has to be replaced, not just the
    // first.
    Use({{"Matches/Matchcards/card3txt", "Holds for [value] minutes, [value] times"},
         {"Matches/Matchcards/card1", "Crosshair"}});
    // This type exists only in this test, so the helper must accept any card that has members
    // named Type and Value. Renaming these members here would break the call.
    struct Card {
        int Type;
        float Value;
    };
    // Rounding goes to the nearest whole number: 7.4 gives 7 and 12.5 gives 13. The half is a
    // deliberate choice of input, since cutting off the fraction or rounding halves to even would
    // both give 12.
    EXPECT_EQ(LocalizeHelper::GetMatchCardDescription(Card{3, 12.5f}), "Holds for 13 minutes, 13 times");
    EXPECT_EQ(LocalizeHelper::GetMatchCardDescription(3, 7.4f), "Holds for 7 minutes, 7 times");
    EXPECT_EQ(LocalizeHelper::GetMatchCardName(Card{1, 0}), "Crosshair");
}

TEST_F(LocalizeHelperTest, LanguageListReadsEachElementInOrder) {
    Use(Json::object());
    // Elements that are null or plain text still produce an entry with empty fields. Five elements
    // in give five out, so positions in the list match those in the JSON.
    const Json languages = Json::parse(R"([
        {"suffix": "pt-BR", "language": "Português", "language_en": "Portuguese", "suffix_2char": "pt",
         "language_unity": "Brazilian", "country": "br"},
        null,
        {"suffix": "en-GB", "language": "English"},
        {"suffix": "de-DE", "language": {"bad": 1}, "language_en": "German"},
        "text"
    ])");
    const auto list = LocalizeHelper::Language::CreateList(languages);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].suffix, "pt-BR");
    EXPECT_EQ(list[0].nameEN, "Portuguese");
    EXPECT_EQ(list[0].suffixTwoChar, "pt");
    // This name is derived and not copied: no field of the element contains "Portuguese/Brazil".
    EXPECT_EQ(list[0].nameForLocalisation, "Portuguese/Brazil");
    EXPECT_EQ(list[0].country, "br");
    EXPECT_EQ(list[1].suffix, "");
    EXPECT_EQ(list[2].name, "English");
    EXPECT_EQ(list[2].country, "");
    EXPECT_EQ(list[3].suffix, "de-DE");
    // The fourth element has a valid "language_en", but its "language" is an object. The suffix
    // has been read by then and stays; "German" is not reached.
    EXPECT_EQ(list[3].nameEN, "") << "reading stops at the field that is no text";
    EXPECT_EQ(list[4].suffix, "");
    // Input that is no array, whether a null pointer, a null value or an object, gives an empty
    // list and does not throw.
    EXPECT_TRUE(LocalizeHelper::Language::CreateList(nullptr).empty());
    EXPECT_TRUE(LocalizeHelper::Language::CreateList(Json()).empty());
    EXPECT_TRUE(LocalizeHelper::Language::CreateList(Json::object()).empty());
}

// The built-in English table translates every term the vocabulary asks for.
TEST(LocalizeHelperEnglishTest, EveryVocabularyTermHasAnEnglishText) {
    // This is a plain TEST without the fixture, so no call of Use replaces the resources folder.
    testing_support::TestWorld world;
    std::vector<std::string> texts;
    // Each loop spans the inputs the helper has a term for. When a table in the helper grows, its
    // bound here has to grow too, or the new term goes unchecked.
    for (int r = 1; r <= 7; ++r)
        texts.push_back(LocalizeHelper::GetRarityName(r));
    for (int s = 1; s <= 8; ++s)
        texts.push_back(LocalizeHelper::StaffTitle(s));
    // Countries are looked up in the localization directly. CountryName would fall back on the
    // built-in name and so hide a missing translation.
    for (const auto& [code, name] : LocalizeHelper::CountryNames())
        EXPECT_NE(platform::Localization::Instance().TranslateOrEmpty("Countries/Country/" + code), "")
            << code;
    for (const char* stage : {"final", "group"})
        texts.push_back(LocalizeHelper::SetChampionsLeagueHeader(stage, 0));
    for (int round = 1; round <= 5; ++round)
        texts.push_back(LocalizeHelper::SetChampionsLeagueHeader("knockout", round));
    // The bare "1" takes the path that joins the text for Round with a number; the fractions and
    // "final" have terms of their own.
    for (const char* round : {"final", "1/2", "1/4", "1/8", "1/16", "1"})
        texts.push_back(LocalizeHelper::SetCupRoundHeader(round));
    for (int i = 1; i <= 7; ++i) {
        texts.push_back(LocalizeHelper::AttackingStyle(i));
        texts.push_back(LocalizeHelper::Mentality(i));
        texts.push_back(LocalizeHelper::FocusSide(i));
    }
    for (const char* p : {"a", "m", "d", "g"})
        texts.push_back(LocalizeHelper::PlayerPosition(p));
    // Every number is asked for with both values of the flag, because each selects its own set of
    // names.
    for (int s = 1; s <= 8; ++s) {
        texts.push_back(LocalizeHelper::Skills(s, true));
        texts.push_back(LocalizeHelper::Skills(s, false));
    }
    for (int e = 1; e <= 10; ++e) {
        texts.push_back(LocalizeHelper::FranchiseExpertiseTitle(e));
        texts.push_back(LocalizeHelper::FranchiseExpertiseDescription(e));
        texts.push_back(LocalizeHelper::GetItemName(e));
    }
    // An item number outside 1 to 10 must still give a text that can be shown.
    texts.push_back(LocalizeHelper::GetItemName(0));
    for (int r = 1; r <= 8; ++r)
        texts.push_back(LocalizeHelper::FranchiseRegion(r));
    // The last code is no known match type. Both functions must return something for it as well.
    for (const char* code : {"l", "c", "cl", "clf", "clknl", "fl", "f", "wt2", "other"}) {
        texts.push_back(LocalizeHelper::GetMatchTypeNameForMatch(code));
        texts.push_back(LocalizeHelper::GetMatchTypeNameFromAbbre(code));
    }
    // The value 3 is there to fill the placeholder; a "[value]" left in a description is caught by
    // the search below.
    for (int c = 1; c <= 15; ++c) {
        texts.push_back(LocalizeHelper::GetMatchCardName(c));
        texts.push_back(LocalizeHelper::GetMatchCardDescription(c, 3));
    }
    for (const char* league : {"ll1", "sl1", "pd1"})
        texts.push_back(LocalizeHelper::GetFormattedLeagueNameFromAbbreviation(league));
    for (int rank = 0; rank <= 19; ++rank)
        texts.push_back(LocalizeHelper::GetManagerRankTextFromManagerType(rank));
    // The index is printed because an empty text says nothing about its origin. It follows the
    // order of the loops above: 0 to 6 are the seven rarities and 7 to 14 the staff titles, so
    // "text 10" is staff title 4.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FALSE(texts[i].empty()) << "text " << i;
        EXPECT_NE(texts[i], "[missing]") << "text " << i;
        EXPECT_EQ(texts[i].find("[value]"), std::string::npos) << texts[i];
        // A leading space would mean that a number was joined to an empty name, as in the " 5"
        // that the unknown league "xx5" gives.
        EXPECT_NE(texts[i].front(), ' ') << "text " << i;
    }
}

} // namespace
