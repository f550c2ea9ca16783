/*
 * Tests the language picker, which lays out two languages per row and marks the current one in
 * blue. The fixture opens the picker with a given list, or without one so that it fetches its own,
 * and records the languages it reports. Tests then read the visible rows, tap buttons and compare
 * colours with those of a probe button.
 */
#include "tests/home/settings/SettingsTestSupport.h"

#include "home/settings/LanguageButton.h"
#include "home/settings/LanguageSelect_Modal.h"

#include "ui/buttons/CustomButton.h"
#include "ui/overlays/LoadingSpinner.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "core/config/FlagConfig.h"

#include "platform/i18n/RightToLeft.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;
using Language = LocalizeHelper::Language;

// Fills just the three fields that these tests depend on and leaves the others at their defaults.
Language Lang(const std::string& suffix, const std::string& name, const std::string& country) {
    Language language;
    language.suffix = suffix;
    language.name = name;
    language.country = country;
    return language;
}

// An odd number on purpose of layout: indexes 0 and 1 share the first row, 2 and 3 the second, and
// index 4 stands alone on the left of the third.
std::vector<Language> Five() {
    return {Lang("en-GB", "English", "gb"), Lang("da-DK", "Dansk", "dk"), Lang("fi-FI", "Suomi", "fi"),
            Lang("de-DE", "Deutsch", "de"), Lang("ar-QA", "العربية", "qa")};
}

class LanguagePickerTest : public SettingsModalTest {
protected:
    void SetUp() override {
        SettingsModalTest::SetUp();
        LanguageSelect_Modal::RegisterTemplate();
        // A spare button outside the picker, used only to find out which colour a preset gives.
        probe = WidgetTemplates::BuildCustomButton(SceneObject::Create("Probe"), "probe", {100, 50});
    }
    // Without a current language nothing is marked, and without a list the picker asks the server.
    // Both are set before Show, and the pause afterwards gives a fetched reply and the rows time
    // to arrive.
    LanguageSelect_Modal* OpenPicker(const std::optional<Language>& current,
                                     const std::optional<std::vector<Language>>& list) {
        auto* picker = Open<LanguageSelect_Modal>(ModalType::LANGUAGE_SELECT);
        if (!picker)
            return nullptr;
        picker->Set(current, list);
        picker->OnLanguage = [this](const Language& language) { reported.push_back(language.suffix); };
        Show();
        Settle(0.2);
        return picker;
    }
    std::vector<LanguageButton*> Rows(LanguageSelect_Modal* picker) const {
        std::vector<LanguageButton*> rows;
        for (auto* view : picker->scroller->ActiveCellViews())
            rows.push_back(dynamic_cast<LanguageButton*>(view));
        // The scroller's views are put in data order, so that rows[0] is the top row whatever
        // order they are handed out in.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->DataIndex() < b->DataIndex(); });
        return rows;
    }
    // Paints the probe with the preset and reads the colour back, so no colour value is written
    // into the tests.
    platform::Color Colour(MainButtonColorPreset preset) {
        probe->UpdateButtonColor(preset);
        return probe->buttonGraphics->GetColor();
    }
    bool Blue(CustomButton* button) {
        return button->buttonGraphics->GetColor() == Colour(MainButtonColorPreset::BLUE_ALTERNATIVE);
    }
    // Counts only active buttons, since a hidden right button may still carry a colour. A result
    // of 1 shows that the mark is on one language and nowhere else.
    int BlueButtons(LanguageSelect_Modal* picker) {
        int blue = 0;
        for (auto* row : Rows(picker))
            for (auto* button : {row->buttonLeft, row->buttonRight})
                blue += button->GetSceneObject().ActiveSelf() && Blue(button);
        return blue;
    }

    CustomButton* probe = nullptr;
    std::vector<std::string> reported;
};

TEST_F(LanguagePickerTest, FiveLanguagesMakeThreeRowsTheLastWithOnlyItsLeftButton) {
    auto* picker = OpenPicker(Lang("da-DK", "Dansk", "dk"), Five());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetNumberOfCells(*picker->scroller), 3);
    const auto rows = Rows(picker);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2]->buttonLeft->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(rows[2]->buttonRight->GetSceneObject().ActiveSelf());
    // The opener's list is shown whole, also the suffix the game does not support.
    EXPECT_EQ(rows[1]->countryNameLeft->GetText(), "Suomi");
    EXPECT_EQ(rows[0]->countryNameRight->GetText(), "Dansk");
    EXPECT_TRUE(Blue(rows[0]->buttonRight));
    EXPECT_EQ(BlueButtons(picker), 1);
    // The country code of the language, not its suffix, picks the flag.
    ASSERT_NE(rows[0]->flagLeft->GetSprite(), nullptr);
    EXPECT_EQ(rows[0]->flagLeft->GetSprite()->name, FlagConfig::Instance().GetFlagSprite("gb")->name);
    // Arabic is shaped right to left while the interface is in English.
    EXPECT_EQ(rows[2]->countryNameLeft->GetText(), platform::RightToLeft::Fix("العربية"));
    // Makes sure that shaping changes this text at all; otherwise the comparison above would also
    // pass for unshaped text.
    EXPECT_NE(rows[2]->countryNameLeft->GetText(), "العربية");
    EXPECT_TRUE(Sent(LanguageSelect_Modal::GET_LANGUAGES_CALL).empty());
}

TEST_F(LanguagePickerTest, RowCountsForListSizes) {
    // Rows are half the list size, rounded up: 3 languages need 2 rows, 19 need 10, and 20 need 10
    // as well.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {19, 10}, {20, 10}};
    auto* picker = OpenPicker(std::nullopt, std::vector<Language>{});
    ASSERT_NE(picker, nullptr);
    for (const auto& [count, rows] : cases) {
        // Replaces the list directly and asks only for the count, so no rows have to be rebuilt.
        picker->languageList.assign(static_cast<std::size_t>(count), Lang("en-GB", "English", "gb"));
        EXPECT_EQ(picker->GetNumberOfCells(*picker->scroller), rows) << count;
    }
}

TEST_F(LanguagePickerTest, WithoutACurrentLanguageATapStillHighlightsAndReports) {
    auto* picker = OpenPicker(std::nullopt, Five());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(BlueButtons(picker), 0);
    const auto rows = Rows(picker);
    // The right button of row 1 is index 3 in the list, which is German.
    Click(rows[1]->buttonRight);
    world.Advance(0.3);
    EXPECT_EQ(reported, (std::vector<std::string>{"de-DE"}));
    EXPECT_TRUE(Blue(rows[1]->buttonRight));
    EXPECT_EQ(BlueButtons(picker), 1);
}

TEST_F(LanguagePickerTest, ATapMovesTheHighlightFromTheCurrentLanguage) {
    auto* picker = OpenPicker(Lang("en-GB", "English", "gb"), Five());
    ASSERT_NE(picker, nullptr);
    const auto rows = Rows(picker);
    ASSERT_TRUE(Blue(rows[0]->buttonLeft));
    // The left button of row 2 is index 4, the Arabic entry. The old mark has to be removed as the
    // new one is set.
    Click(rows[2]->buttonLeft);
    world.Advance(0.3);
    EXPECT_EQ(reported, (std::vector<std::string>{"ar-QA"}));
    EXPECT_FALSE(Blue(rows[0]->buttonLeft));
    EXPECT_TRUE(Blue(rows[2]->buttonLeft));
    // The picker only reports: it sends nothing and stays open for the opener to close.
    EXPECT_TRUE(Showing(ModalType::LANGUAGE_SELECT));
}

TEST_F(LanguagePickerTest, AFetchedListKeepsOnlySupportedLanguagesInTheServersOrder) {
    // Finnish and US English are not supported and drop out; the other three keep the order of the
    // reply. This filter applies to fetched lists, whereas a list given by the opener is shown
    // whole.
    Json languages = Json::array();
    for (const auto& [suffix, name] :
         std::vector<std::pair<std::string, std::string>>{{"pt-BR", "Português"},
                                                          {"fi-FI", "Suomi"},
                                                          {"gr-GR", "Ελληνικά"},
                                                          {"en-US", "English (US)"},
                                                          {"se-SE", "Svenska"}})
        languages.push_back({{"suffix", suffix},
                             {"language", name},
                             {"language_en", name},
                             {"suffix_2char", suffix.substr(0, 2)},
                             {"language_unity", name},
                             {"country", "gb"}});
    AnswerGet(LanguageSelect_Modal::GET_LANGUAGES_CALL,
              {{"data", {{"languages", languages}}}, {"error", nullptr}});
    // The current language has the country "se" while the fetched entry says "gb". It is still
    // marked, so the country plays no part in the match.
    auto* picker = OpenPicker(Lang("se-SE", "Svenska", "se"), std::nullopt);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(Sent(LanguageSelect_Modal::GET_LANGUAGES_CALL).size(), 1u);
    std::vector<std::string> shown;
    for (const auto& language : picker->languageList)
        shown.push_back(language.suffix);
    EXPECT_EQ(shown, (std::vector<std::string>{"pt-BR", "gr-GR", "se-SE"}));
    EXPECT_EQ(BlueButtons(picker), 1);
    EXPECT_FALSE(LoadingSpinner::IsActive());
}

TEST_F(LanguagePickerTest, AReplyWithoutLanguagesLeavesTheListEmpty) {
    // Three replies without a usable list: data that lacks the languages, an error without data,
    // and an empty object. Each must leave an empty picker and not stop the game.
    for (const Json& reply : {Json{{"data", Json::object()}}, Json{{"error", "nope"}}, Json::object()}) {
        SCOPED_TRACE(reply.dump());
        AnswerGet(LanguageSelect_Modal::GET_LANGUAGES_CALL, reply);
        auto* picker = OpenPicker(std::nullopt, std::nullopt);
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->languageList.empty());
        EXPECT_TRUE(Rows(picker).empty());
        modals->ForceHide();
        world.Advance(0.5);
    }
}

TEST_F(LanguagePickerTest, ARecycledRowWithoutARightLanguageShowsItAgainForAFullRow) {
    auto* picker = OpenPicker(std::nullopt, Five());
    ASSERT_NE(picker, nullptr);
    // The scroller reuses rows, so the one that hid its right button may later hold two languages.
    auto* last = Rows(picker)[2];
    ASSERT_FALSE(last->buttonRight->GetSceneObject().ActiveSelf());
    // Setting a full row must switch the right button back on and not only change its text, or the
    // second language would stay hidden.
    last->Set(Lang("en-GB", "English", "gb"), Lang("da-DK", "Dansk", "dk"), "");
    EXPECT_TRUE(last->buttonRight->GetSceneObject().ActiveSelf());
    EXPECT_EQ(last->countryNameRight->GetText(), "Dansk");
}

} // namespace
} // namespace Quorvela::testing_overlays
