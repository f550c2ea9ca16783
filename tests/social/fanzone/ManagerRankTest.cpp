// The manager ranking (both layouts, paging, the own club's extra row, colours, taps) and the newest
// managers (rows, dates, the own row, messages).
#include "social/fanzone/FanClubManagerRank.h"
#include "social/fanzone/FanSectionNewManagers.h"

#include "tests/social/fanzone/FanZoneScene.h"

#include "core/DateAndTimeHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/Image.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

// Both pages under test fetch from this one route, so Open() can serve either of them with a
// single canned answer.
constexpr char kManagerRanks[] = "club/get-club-fan-ranks";

// Builds one club as the server sends it. The user id is the club id plus 90000, so club 6001
// belongs to user 96001 and a mix-up of the two ids shows. The name carries an open <i> tag, which
// must come out as written wherever a name is displayed.
Json RankedClub(std::int64_t id, int rank, int franchise = 3, bool own = false) {
    return {{"id", id},
            {"user_id", id + 90000},
            {"franchise_id", franchise},
            {"name", "Club <i>" + std::to_string(rank)},
            {"manager_name", "Boss " + std::to_string(rank)},
            {"manager_country", "de"},
            {"division", 4},
            {"league_type", "ll"},
            {"rank", rank},
            {"own_club", own},
            {"kit", {{"two_colors_1", "#112233"}, {"two_colors_2", "#FF8000"}}},
            {"team_strength", {{"a", 80}, {"m", 70}, {"d", 60}, {"g", 50}}}};
}

// `count` clubs ranked from `first`; the own club (5001, rank 33) under "own".
Json RanksReply(int count, int first = 1, int ownAt = 0, int franchise = 3) {
    Json clubs = Json::array();
    // ownAt 0 matches no rank when the list starts at 1, so by default the own club is missing
    // from the list. With ownAt 5 the fifth entry is club 5001 with own_club set; the others take
    // 6000 plus their rank as id, 6002 for rank 2.
    for (int rank = first; rank < first + count; ++rank)
        clubs.push_back(rank == ownAt ? RankedClub(5001, rank, franchise, true)
                                      : RankedClub(6000 + rank, rank, franchise));
    // The "own" entry is sent even when the club also stands in the list or the list belongs to
    // another franchise. Whether an extra row appears is therefore decided by FillData, not by the
    // reply.
    return {{"data",
             {{"franchise", {{"id", franchise}, {"name", "Dev Circuit"}}},
              {"rank_info", {{"clubs_ranks", {{"clubs", clubs}, {"own", RankedClub(5001, 33, 3, true)}}}}}}},
            {"error", nullptr}};
}

// Puts both pages into one scene. Open() shows a page on a prepared reply, and Ranks() boils the
// controller's rows down to short strings that are compared with a sequence made by Run().
class ManagerRankTest : public FanZoneScene {
protected:
    void SetUp() override {
        FanZoneScene::SetUp();
        FanClubManagerRank_Page::RegisterTemplate();
        FanSectionNewManagers_Page::RegisterTemplate();
        ServePage(PageState::FANZONE_FANSECTION_MANAGER_RANK, FanClubManagerRank_Page::LOAD_PATH, true);
        ServePage(PageState::FANZONE_FANSECTION_NEWEST_MANAGER, FanSectionNewManagers_Page::LOAD_PATH, true);
    }
    template <class S>
    S* Open(PageState state, const Json& reply, std::int64_t franchise = 0, const char* name = "") {
        // The answer has to be in place before ShowPage, because showing the page sends the
        // request. Settle() then lets the request and the page change finish; without it the
        // lookup of the slide would come too early.
        Answer(kManagerRanks, reply);
        // Franchise 0 means that none was chosen: the cases below expect the page to ask for
        // franchise 3 then.
        auto options = PageOptions::GetInstance("franchise_id", franchise);
        options->Add("club_name", std::string(name));
        pages->ShowPage(state, options, false);
        Settle();
        return ShownSlide<S>();
    }
    // Rows as ranks; the "Show More" row as "more".
    static std::vector<std::string> Ranks(const FanClubManagerRanksScrollerController& c) {
        std::vector<std::string> ranks;
        // The Show More row is sorted out first, as it stands for no club. An own row gets a star,
        // so "33*" is the own club at rank 33 and "33" some other club at that rank.
        for (const auto& row : c.listData)
            ranks.push_back(row.isShowMoreButton ? "more" : row.rankPosition + (row.isOwnClub ? "*" : ""));
        return ranks;
    }
    // Both ends are included and the extra entries follow: Run(1, 3, {"33*"}) gives 1, 2, 3, 33*.
    static std::vector<std::string> Run(int from, int to, std::vector<std::string> then = {}) {
        std::vector<std::string> run;
        for (int i = from; i <= to; ++i)
            run.push_back(std::to_string(i));
        run.insert(run.end(), then.begin(), then.end());
        return run;
    }
};

TEST_F(ManagerRankTest, BothLayoutsPageAndAppendTheOwnClub) {
    // A page holds twenty clubs. A twenty-first in the reply is not listed; its presence brings
    // the Show More row, so exactly twenty clubs bring none. The own club's extra row stands after
    // the listed clubs and before Show More. It is left out when the club is already listed, and
    // when the list is for franchise 7 while the own club plays in 3.
    const struct {
        const char* name;
        bool full;
        Json reply;
        std::vector<std::string> rows;
    } cases[] = {
        {"full, 21", true, RanksReply(21), Run(1, 20, {"33*", "more"})},
        {"full, exactly 20", true, RanksReply(20), Run(1, 20, {"33*"})},
        {"full, own listed", true, RanksReply(21, 1, 5),
         [] {
             // The own club sits at its place in the list, index 4 for rank 5, and no "33*"
             // follows the twentieth row.
             auto r = Run(1, 20, {"more"});
             r[4] = "5*";
             return r;
         }()},
        {"simple, own franchise", false, RanksReply(3), Run(1, 3, {"33*"})},
        {"simple, a rival", false, RanksReply(3, 1, 0, 7), Run(1, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller stands alone here, outside the page, so the test covers the rows made
        // from the reply and not their cells. The layout flag is set before FillData, which builds
        // the rows according to it.
        FanClubManagerRanksScrollerController controller;
        controller.isClubManagerRanking = c.full;
        controller.FillData(c.reply, true, 20, "", "Rival <b>Title");
        EXPECT_EQ(Ranks(controller), c.rows);
        const auto& first = controller.listData.front();
        // Two blanks follow the dot in this text, unlike the single one in the labels checked
        // further down.
        EXPECT_EQ(first.managerPosAndName, "1.  Boss 1");
        // The full layout names the club itself; the simple one shows the title passed as the last
        // argument of FillData, markup included.
        EXPECT_EQ(first.clubName, c.full ? "Club <i>1" : "Rival <b>Title");
        EXPECT_EQ(first.isSimpleLayout, !c.full);
        EXPECT_EQ(first.userId, 96001);
        EXPECT_EQ(first.countryId, "de");
        // The four values all differ, so two skills read from the wrong keys would fail the
        // comparison.
        EXPECT_EQ(
            std::vector<int>({first.attackSkill, first.midSkill, first.defenseSkill, first.keeperSkill}),
            std::vector<int>({80, 70, 60, 50}));
        EXPECT_TRUE(first.showShirt && first.clubKitForTshirt);
    }
}

TEST_F(ManagerRankTest, ThePageAsksForTheFranchiseShowsItsColoursAndPages) {
    // With option 0 or 3 the title reads "Dev Circuit" and the club_name option is not used. For
    // the foreign franchise 7 the option becomes the title, and its tags must read as written.
    const struct {
        std::int64_t option;
        const char* sent;
        const char* title;
    } cases[] = {{0, "3", "Dev Circuit"}, {3, "3", "Dev Circuit"}, {7, "7", "Rust <i>Valley"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        auto* slide = Open<FanClubManagerRank_Slide>(PageState::FANZONE_FANSECTION_MANAGER_RANK,
                                                     RanksReply(21), c.option, "Rust <i>Valley");
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(LastField(kManagerRanks, "franchise_id"), c.sent);
        // One more than the twenty rows of a page: the extra club tells whether there is anything
        // left for Show More.
        EXPECT_EQ(LastField(kManagerRanks, "limit"), "21");
        EXPECT_EQ(LastField(kManagerRanks, "offset"), "0");
        EXPECT_EQ(slide->clubNameText->PlainText(), c.title);
    }
    // The checks from here on use the page that the last case, franchise 7, left open.
    auto* slide = ShownSlide<FanClubManagerRank_Slide>();
    // The kit colours go crosswise: scarf_1 and the title take two_colors_2, scarf_2 takes
    // two_colors_1. All clubs in the reply wear the same kit, so this does not show whose kit is
    // used.
    EXPECT_EQ(slide->scarf_1->GetColor(), UtilityFunctions::HexToColor("#FF8000"));
    EXPECT_EQ(slide->scarf_2->GetColor(), UtilityFunctions::HexToColor("#112233"));
    EXPECT_EQ(slide->clubNameText->GetColor(), UtilityFunctions::HexToColor("#FF8000"));
    // Cell 0 is the club at rank 1, which is not the own club, hence the grey manager name
    // expected below.
    auto* own =
        dynamic_cast<FanClubManagerRanksCellView*>(slide->controller->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->positionAndClubname->PlainText(), "1. Club <i>1");
    EXPECT_EQ(own->managerName->GetColor(), UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));

    // "-1" is the Show More row: the next twenty, the own row moving to the new end.
    Answer(kManagerRanks, RanksReply(21, 21));
    slide->OnCellClick("-1");
    Settle();
    // The offset skips the twenty clubs already shown. The own row and the Show More row do not
    // count towards it.
    EXPECT_EQ(LastField(kManagerRanks, "offset"), "20");
    // Ranks 21 to 41 came back and 41 is held back as the sign that more follow. The run contains
    // a plain 33, which is club 6033, as well as the own club's "33*"; the latter was at index 20
    // before and must not be left behind there.
    EXPECT_EQ(Ranks(*slide->controller), Run(1, 40, {"33*", "more"}));
    // Any other id opens that club.
    slide->OnCellClick("6002");
    world.ExpectLog("Current State>>CLUB", platform::LogLevel::Warning);
    Settle();
}

TEST_F(ManagerRankTest, TheTitleAndScarfSitAboveTheRowsUntilTheListScrolls) {
    auto* slide = Open<FanClubManagerRank_Slide>(PageState::FANZONE_FANSECTION_MANAGER_RANK, RanksReply(21),
                                                 0, "Dev Circuit");
    ASSERT_NE(slide, nullptr);
    const auto list = slide->controller->scroller->GetSceneObject().GetComponent<platform::RectTransform>();
    // World y grows upwards, so YMax is the upper edge of the list, while the y of a part's
    // rectangle is its lower edge.
    const float listTop = list->WorldRect().YMax();
    for (platform::Component* part : {static_cast<platform::Component*>(slide->scarf_1),
                                      static_cast<platform::Component*>(slide->scarf_2),
                                      static_cast<platform::Component*>(slide->clubNameText)}) {
        const auto rect = part->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
        // Touching edges are allowed, overlapping ones are not.
        EXPECT_GE(rect.y, listTop) << part->GetSceneObject().Name() << " lies over the rows";
    }
}

TEST_F(ManagerRankTest, TitleColoursReadAsHtml) {
    // The number sign is optional and three digits are doubled, so f00 means ff0000; hex 80 is
    // 128, hence 128 / 255 for green. Text that is no colour gives black with alpha 0, which draws
    // nothing.
    const struct {
        const char* value;
        platform::Color colour;
    } cases[] = {{"FF8000", {1, 128 / 255.f, 0, 1}},
                 {"#FF8000", {1, 128 / 255.f, 0, 1}},
                 {"f00", {1, 0, 0, 1}},
                 {"nonsense", {0, 0, 0, 0}},
                 {"", {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FanClubManagerRank_Slide::HtmlColor(c.value), c.colour);
    }
}

TEST_F(ManagerRankTest, NewestManagersListEveryClubWithDatesAndMessages) {
    // A reply with no ranked clubs supplies the envelope and the franchise block; the newest
    // managers are then added beside them under "data".
    Json reply = RanksReply(0);
    reply["data"]["new_clubs"] = Json::array({{{"id", 5811},
                                               {"user_id", 95811},
                                               {"name_medium", "Bolt <b>FC"},
                                               {"manager_name", "Rookie 1"},
                                               {"manager_country", "fr"},
                                               {"created", 1767225600},
                                               {"own_club", false}},
                                              {{"id", 5001},
                                               {"user_id", 95001},
                                               {"name_medium", "Dev Circuit"},
                                               {"manager_name", "Me"},
                                               {"manager_country", ""},
                                               {"created", 1767225600},
                                               {"own_club", true}}});
    const struct {
        std::int64_t option;
        const char* sent;
        const char* title;
    } cases[] = {{0, "3", "Dev Circuit"}, {7, "7", "Rust Valley"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        auto* slide = Open<FanSectionNewManagers_Slide>(PageState::FANZONE_FANSECTION_NEWEST_MANAGER, reply,
                                                        c.option, "Rust Valley");
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(LastField(kManagerRanks, "franchise_id"), c.sent);
        EXPECT_EQ(slide->clubNameText->GetText(), c.title);
    }
    auto* slide = ShownSlide<FanSectionNewManagers_Slide>();
    EXPECT_EQ(slide->foundedLabel->GetText(), LocalizeHelper::Get("Clubs/Founded"));
    // Both clubs are listed in the order of the reply, and the own club gets no second row.
    ASSERT_EQ(slide->controller->listData.size(), 2u);
    auto* first = dynamic_cast<FanSectionNewManagerRanksCellView*>(
        slide->controller->scroller->GetCellViewAtDataIndex(0));
    auto* own = dynamic_cast<FanSectionNewManagerRanksCellView*>(
        slide->controller->scroller->GetCellViewAtDataIndex(1));
    ASSERT_TRUE(first && own);
    EXPECT_EQ(first->managerPosAndNameLabel->GetText(), "1. Rookie 1");
    EXPECT_TRUE(first->nationality->GetSceneObject().ActiveSelf());
    // The own club was sent with an empty manager_country, so its flag object must be switched
    // off.
    EXPECT_FALSE(own->nationality->GetSceneObject().ActiveSelf());
    EXPECT_EQ(first->managerPosAndNameLabel->GetColor(),
              UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
    EXPECT_EQ(own->managerPosAndNameLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::YELLOW));
    // The expected date goes through the same converter as the page, so the check does not depend
    // on how a language writes its months.
    EXPECT_EQ(first->buttonStandardCell->buttonLabel->PlainText(),
              DateAndTimeHelper::TimeConverter(
                  1767225600, DateAndTimeHelper::TimeConvertOptionsEnum::DateMonthAbbrYear, false));
    EXPECT_EQ(first->sendMessage->buttonLabel->PlainText(), LocalizeHelper::Get("Users/Send Message"));
    first->sendMessage->clickBehaviour->OnButtonClick();
    Settle();
    // The tap leads to the inbox page, and the person to write to travels in the page options.
    EXPECT_EQ(ShownPage(), PageState::INBOX);
    const auto options = pages->GetPageOptions();
    ASSERT_NE(options, nullptr);
    // player_id takes the manager's user id and club_id the club's own id. The shown name joins
    // both as manager, slash, club, with the tags still unescaped.
    EXPECT_EQ(options->GetLong("player_id", 0), 95811);
    EXPECT_EQ(options->GetString("club_name"), "Rookie 1 / Bolt <b>FC");
    EXPECT_EQ(options->GetLong("club_id", 0), 5811);
}

} // namespace
} // namespace Quorvela::testing_overlays
