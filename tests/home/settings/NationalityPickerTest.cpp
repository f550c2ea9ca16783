/*
 * Checks how countries are laid out in rows under continent headings, and how the picker modal
 * shows, recycles, saves and draws those rows. The layout tests call the controller's Rows
 * function directly with made-up countries and need no modal. The fixture tests open the real
 * picker, read its sorted data or its active row views, and tap a flag to follow the choice
 * through the request into the club's ManagerCountry. Europe is the first continent, so index 0 is
 * its heading and index 1 its first row of flags, a position that many of the tests rely on.
 */
#include "tests/home/settings/SettingsTestSupport.h"

#include "home/settings/SettingsChangeNationality_Modal.h"
#include "home/settings/SettingsNationalityCellview.h"
#include "home/settings/SettingsNationalityScrollerController.h"

#include "core/CountryHelper.h"
#include "core/config/FlagConfig.h"
#include "core/localization/LocalizeHelper.h"

#include "platform/i18n/Localization.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Texture.h"
#include "tests/support/ScreenPixels.h"

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;
using Controller = SettingsNationalityScrollerController;

// Builds made-up countries whose ids are the continent's first two letters plus a number, so
// "Asia" with a count of 2 gives As0 and As1. They share one small sprite, because the layout
// tests only care whether a slot has a picture, not which one.
std::vector<SettingsNationalityDataIndividual> Countries(const std::string& continent, int count) {
    std::vector<SettingsNationalityDataIndividual> countries;
    auto sprite = platform::Sprite::FromTexture(std::make_shared<platform::Texture>(2, 2), "flag");
    for (int i = 0; i < count; ++i)
        countries.push_back({continent.substr(0, 2) + std::to_string(i), continent + " " + std::to_string(i),
                             continent, sprite});
    return countries;
}

// Counts the filled slots of a row; a slot without a country holds a null sprite and adds nothing.
int Flags(const SettingsNationalityData& row) {
    int flags = 0;
    for (const auto& sprite : row.flagSprites)
        flags += sprite != nullptr;
    return flags;
}

TEST(NationalityRowsTest, EachContinentGetsItsHeadingAndRowsOfSixTheLastAlways) {
    struct Case {
        int flags;
        std::vector<int> rows; // flags per row of that continent, after its heading
    };
    // A full row does not bring an empty one after it: 12 flags give two rows, 13 give a third
    // with a single flag. Zero flags still give one row, with nothing in it.
    const std::vector<Case> cases = {{0, {0}},    {1, {1}},     {6, {6}},
                                     {7, {6, 1}}, {12, {6, 6}}, {13, {6, 6, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const auto rows = Controller::Rows(Countries("Asia", c.flags));
        // Six headings, Asia's rows after the fourth; every other continent has one empty row.
        ASSERT_EQ(rows.size(), 5 * 2 + 1 + c.rows.size());
        // Walks the flat list once, heading by heading. The size was asserted first, so the index
        // stays inside the list; for 13 flags that is 5 * 2 + 1 + 3 = 14 entries.
        std::size_t at = 0;
        for (int continent = 0; continent < 6; ++continent) {
            ASSERT_TRUE(rows[at].isCountryDivider);
            EXPECT_EQ(rows[at].countryDividerIndex, continent);
            ++at;
            const std::vector<int> expected = continent == 3 ? c.rows : std::vector<int>{0};
            for (int flags : expected) {
                ASSERT_FALSE(rows[at].isCountryDivider);
                EXPECT_EQ(Flags(rows[at]), flags);
                ++at;
            }
        }
    }
}

TEST(NationalityRowsTest, CountriesOfOtherContinentsAreLeftOutAndNamesSortByTheLocale) {
    // The culture is shared state that outlives this test, so it is set back to en_US at the end.
    platform::Localization::Instance().SetCulture("sv_SE");
    auto sprite = platform::Sprite::FromTexture(std::make_shared<platform::Texture>(2, 2), "flag");
    // The first two belong to continents without a heading and must vanish. The four European ones
    // are listed out of order and fit in one row.
    const std::vector<SettingsNationalityDataIndividual> countries = {
        {"aq", "Antarctica", "Antarctic", sprite}, {"zz", "Nowhere", "Unknown", sprite},
        {"se", "Sverige", "Europe", sprite},       {"at", "Österrike", "Europe", sprite},
        {"dk", "Danmark", "Europe", sprite},       {"ax", "Åland", "Europe", sprite},
    };
    const auto rows = Controller::Rows(countries);
    // Six headings with one row each, since the countries left out add no rows of their own.
    ASSERT_EQ(rows.size(), 12u);
    // Swedish order puts Å and Ö after Z.
    EXPECT_EQ(rows[1].flagIds[0], "dk");
    EXPECT_EQ(rows[1].flagIds[1], "se");
    EXPECT_EQ(rows[1].flagIds[2], "ax");
    EXPECT_EQ(rows[1].flagIds[3], "at");
    EXPECT_EQ(Flags(rows[1]), 4);
    platform::Localization::Instance().SetCulture("en_US");
}

// Opens the real picker over the test club, with saving answered by success unless a test sets
// another reply.
class NationalityPickerTest : public SettingsModalTest {
protected:
    void SetUp() override {
        SettingsModalTest::SetUp();
        SettingsChangeNationality_Modal::RegisterTemplate();
        AnswerPost(SettingsChangeNationality_Modal::SET_COUNTRY_CALL,
                   {{"data", {{"success", true}}}, {"error", nullptr}});
    }
    // Set and the callback come before Show, so the list has its data when it appears. Returns
    // null when the modal could not be opened.
    SettingsChangeNationality_Modal* OpenPicker() {
        auto* picker = Open<SettingsChangeNationality_Modal>(ModalType::SETTINGS_CHANGENATIONALITY);
        if (!picker)
            return nullptr;
        picker->Set();
        picker->OnNationalityChange = [this] { ++changes; };
        Show();
        return picker;
    }
    // Returns the row views the list currently has in use, not one for every data row. They are
    // sorted by data index because a recycling list need not hand them out in display order, and
    // callers pick rows by position.
    std::vector<SettingsNationalityCellview*> Rows(SettingsChangeNationality_Modal* picker) const {
        std::vector<SettingsNationalityCellview*> rows;
        for (auto* view : picker->scrollerController->myReportScroller->ActiveCellViews())
            rows.push_back(dynamic_cast<SettingsNationalityCellview*>(view));
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->DataIndex() < b->DataIndex(); });
        return rows;
    }
    int changes = 0;
};

TEST_F(NationalityPickerTest, TheListHoldsEveryFlagOfASupportedContinentStartingWithEurope) {
    auto* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    // Counting uses the controller's data, since the views cover just the part of the list that is
    // in use.
    const auto& data = picker->scrollerController->_postSortedData;
    int flags = 0, headings = 0;
    for (const auto& row : data) {
        headings += row.isCountryDivider;
        flags += Flags(row);
    }
    EXPECT_EQ(headings, 6);
    // Every flag picture whose code is on a supported continent's list.
    int expected = 0;
    // Works out the expected total without the controller, from the pictures themselves: a sprite
    // named dk.png has the stem dk, which is looked up as the country code.
    for (const auto& sprite : FlagConfig::Instance().GetAllFlagsSprites()) {
        const auto continent =
            CountryHelper::getContinent(std::filesystem::path(sprite->name).stem().string());
        expected += continent != "Antarctic" && continent != "Unknown";
    }
    EXPECT_EQ(flags, expected);
    // Two equal but tiny totals would pass the check above, for instance if hardly any pictures
    // had loaded.
    EXPECT_GT(flags, 100);
    auto rows = Rows(picker);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->isDivider->ActiveSelf());
    EXPECT_FALSE(rows[0]->isCountries->ActiveSelf());
    EXPECT_EQ(rows[0]->labelContinent->GetText(), LocalizeHelper::Get("Countries/Continent/Europe"));
    EXPECT_TRUE(rows[1]->isCountries->ActiveSelf());
    EXPECT_EQ(rows[1]->flagImages[0]->GetSceneObject().Name(), data[1].flagIds[0]);
}

TEST_F(NationalityPickerTest, ARecycledRowShowsOnlyTheFlagsOfItsNewRow) {
    auto* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    auto* row = Rows(picker)[1];
    SettingsNationalityData full = Controller::Rows(Countries("Europe", 6))[1];
    // All six holders are switched on first, so the second SetData has something to hide: with two
    // countries, holders 0 and 1 stay on and 2 to 5 must go off.
    row->SetData(full);
    for (auto* holder : row->countryHolders)
        EXPECT_TRUE(holder->ActiveSelf());
    SettingsNationalityData two = Controller::Rows(Countries("Europe", 2))[1];
    row->SetData(two);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(row->countryHolders[i]->ActiveSelf(), i < 2) << i;
    // The headings run from 0 to 5, and an index beyond them falls back to the first continent.
    EXPECT_EQ(SettingsNationalityCellview::GetContinentName(9),
              LocalizeHelper::Get("Countries/Continent/Europe"));
    EXPECT_EQ(SettingsNationalityCellview::GetContinentName(5),
              LocalizeHelper::Get("Countries/Continent/Africa"));
}

TEST_F(NationalityPickerTest, ATappedFlagIsSavedAndAnErrorReplyKeepsTheOldNationality) {
    struct Case {
        Json reply;
        std::string country;
        int changes;
    };
    // A case that names no country expects the tapped one, whose id is only known once the picker
    // is open.
    const std::vector<Case> cases = {
        {{{"data", {{"success", false}}}, {"error", "not_allowed"}}, "dk", 0},
        {{{"data", {{"success", true}}}, {"error", nullptr}}, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        // The passes share one club, counter and request list, so each is put back to a known
        // start before the picker opens.
        club->ManagerCountry = "dk";
        changes = 0;
        http->ClearRequests();
        AnswerPost(SettingsChangeNationality_Modal::SET_COUNTRY_CALL, c.reply);
        auto* picker = OpenPicker();
        ASSERT_NE(picker, nullptr);
        auto* row = Rows(picker)[1];
        const std::string tapped = row->countryIds[2];
        Click(row->countryButtons[2]);
        Settle(0.6);
        const auto sent = Sent(SettingsChangeNationality_Modal::SET_COUNTRY_CALL);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(FieldOf(sent[0], "country"), tapped);
        EXPECT_EQ(club->ManagerCountry, c.country.empty() ? tapped : c.country);
        EXPECT_EQ(changes, c.changes);
        // The picker closes after an error reply as well; only the saved country and the callback
        // differ.
        EXPECT_FALSE(modals->ModalIsVisible());
        world.Advance(0.5);
    }
}

TEST_F(NationalityPickerTest, ThePickerDrawsOffscreenWithHeadingsAndFlags) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    const auto path = world.DataFolder() / "nationality.png";
    ASSERT_TRUE(renderer->Capture(path));
    // Setting this variable to a file path keeps a copy of the picture there for a look by eye.
    if (const char* keep = std::getenv("QUORVELA_KEEP_NATIONALITY_SHOT"))
        platform::SavePng(*platform::LoadTexture(path), keep);
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    // The boxes below are fractions of the picture, so they do not depend on its size. Heights
    // count from the bottom: 5/8 to 7/8 lies in the upper part.
    const int w = shot->Width(), h = shot->Height();
    // The modal's panel fills the middle of the screen.
    EXPECT_TRUE(testing_support::BoxHas(*shot, w / 4, h / 3, w * 3 / 4, h * 2 / 3, {0.12f, 0.17f, 0.30f}, 6));
    // The first flag of Europe's first row is drawn in the upper left quarter: its middle colour is there.
    auto firstFlag = Rows(picker)[1]->flagImages[0]->GetSprite();
    ASSERT_TRUE(firstFlag && firstFlag->texture);
    // The expected colour comes from the flag's own texture, so the check holds whichever country
    // is sorted first.
    const auto middle =
        firstFlag->texture->GetPixel(firstFlag->texture->Width() / 2, firstFlag->texture->Height() / 2);
    EXPECT_TRUE(testing_support::BoxHasNear(*shot, 0, h * 5 / 8, w / 3, h * 7 / 8, middle));
    // The white flag holders fill the rows.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, h / 2, w, h * 7 / 8, {1, 1, 1}, 4));
    // The first heading's white caption near the top of the list.
    EXPECT_TRUE(testing_support::BoxHas(*shot, w / 4, h * 3 / 4, w * 3 / 4, h * 7 / 8, {1, 1, 1}, 20));
}

} // namespace
} // namespace Quorvela::testing_overlays
