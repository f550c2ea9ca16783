// The fan section: which franchise it asks for and shows, its ranks, managers and notices, and the fan
// duel's running and won states with the claim.
#include "social/fanzone/FanSection_Slide.h"

#include "tests/social/fanzone/FanZoneScene.h"

#include "core/APICallManager.h"
#include "core/config/ClubLogoConfig.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/labels/Countdown.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;
using namespace fanzone_replies;

constexpr char kRanks[] = "club/get-club-fan-ranks";
// The duel shares its claim address with the fan league's goals; here "reward_type" is "fan".
constexpr char kDuelClaim[] = "tournament/claim-fan-league-reward";

// Opens the fan section for the own franchise or a rival and reads back labels, colours and the
// duel bar. Open() prepares the reply, shows the page with its options and waits, so the tests can
// compare the request sent with the view built.
class FanSectionTest : public FanZoneScene {
protected:
    // Without options the page gets an empty set and not a null pointer, the same thing the "no
    // option" case passes.
    FanSection_Slide* Open(const Json& reply, PageOptionsPtr options = nullptr) {
        Answer(kRanks, reply);
        pages->ShowPage(PageState::FANZONE_FANSECTION, options ? options : PageOptions::GetInstance(), false);
        Settle();
        return ShownSlide<FanSection_Slide>();
    }
    static std::string Label(CustomButton* button) { return button->buttonLabel->GetText(); }
    static bool Shown(platform::SceneObject* object) { return object->ActiveSelf(); }
    static platform::Color Colour(CustomButton* button) { return button->buttonGraphics->GetColor(); }
    // The share of the duel bar's inner width its blue part fills.
    static float BarShare(FanSection_Slide* slide) {
        auto* bar = slide->progressBar->PlacedPrefab();
        // A bar with nothing to fill hides its blue part, whose width then says nothing, so the
        // share is 0.
        if (!bar->fillBarA->GetSceneObject().ActiveSelf())
            return 0;
        // The blue part is measured against the bar's width less 8, so a half-full bar gives 0.5
        // and not slightly less.
        const float inner = bar->GetSceneObject().GetComponent<platform::RectTransform>()->Width() - 8;
        return bar->fillBarA->GetRectTransform()->Width() / inner;
    }
};

TEST_F(FanSectionTest, TheOptionPicksTheOwnOrARivalViewAndTheRequestedFranchise) {
    struct Case {
        const char* name;
        PageOptionsPtr options;
        const char* sent;
        bool rival;
    };
    // The id may come as a number or as text and both must work. Zero counts as no id, and the own
    // id 3 gives the own view even when it is asked for by name.
    const Case cases[] = {
        {"no option", PageOptions::GetInstance(), "3", false},
        {"own id as number", PageOptions::GetInstance("franchise_id", std::int64_t{3}), "3", false},
        {"own id as text", PageOptions::GetInstance("franchise_id", std::string("3")), "3", false},
        {"zero", PageOptions::GetInstance("franchise_id", std::int64_t{0}), "3", false},
        {"rival as number", PageOptions::GetInstance("franchise_id", std::int64_t{7}), "7", true},
        {"rival as text", PageOptions::GetInstance("franchise_id", std::string("7")), "7", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply describes the franchise that was asked for, 7 or 3, as the server would.
        auto* slide = Open(Ok(Section(c.rival ? 7 : 3, Managers(3))), c.options);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(LastField(kRanks, "franchise_id"), c.sent);
        EXPECT_EQ(slide->IsRivalView(), c.rival);
        // The rival parts and the own parts exclude each other; the four checks make sure that
        // neither view leaves something of the other on screen.
        EXPECT_EQ(Shown(&slide->otherClubInfo->GetSceneObject()), c.rival);
        EXPECT_EQ(Shown(slide->rivalRankListObj), c.rival);
        EXPECT_EQ(Shown(&slide->clubInfoCanvas->GetSceneObject()), !c.rival);
        EXPECT_EQ(Shown(slide->rankListObj), !c.rival);
    }
}

TEST_F(FanSectionTest, TheOwnViewShowsRanksManagersAndTheOwnClubInBlue) {
    Json best = Managers(3);
    // The best manager is the own club, with markup in the name, so the row must be highlighted
    // and the name escaped.
    best[0] = Manager(kOwnClub, "Dev <b>Manager", 1);
    // Four newest managers: a plain one, the own club, one without a name and one more than there
    // are rows for.
    Json newest = Json::array({Manager(6101, "Newbie", 9), Manager(kOwnClub, "Dev Manager", 9),
                               Manager(6103, nullptr, 9), Manager(6104, "Fourth", 9)});
    auto* slide = Open(Ok(Section(3, best, newest)));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->clubTitleText->GetText(), "Dev Circuit");
    EXPECT_EQ(Label(slide->buttonWorldRank), "World Rank<br><b>4</b>");
    EXPECT_EQ(Label(slide->buttonRegionRank), "Region Rank<br><b>2</b>");
    EXPECT_EQ(slide->activeManagers->GetText(), "Active managers: 128");
    // The opening bracket is wrapped in noparse, so the label shows the tag as typed and the name
    // cannot turn the rest of the text bold.
    EXPECT_EQ(Label(slide->topManager), " 1  Dev <noparse><</noparse>b>Manager");
    EXPECT_EQ(Colour(slide->topManager), MainButtonDefinitions::colorBlue);
    // Three of the four newest; the own club blue, the nameless one "N/A".
    EXPECT_EQ(Label(slide->newManagers[0]), " 1  Newbie");
    EXPECT_EQ(Label(slide->newManagers[1]), " 2  Dev Manager");
    // The nameless manager keeps the third place in the list but loses the number in front.
    EXPECT_EQ(Label(slide->newManagers[2]), "N/A");
    EXPECT_EQ(Colour(slide->newManagers[0]), MainButtonDefinitions::colorWhite);
    EXPECT_EQ(Colour(slide->newManagers[1]), MainButtonDefinitions::colorBlue);
    // The fourth newest manager has no row here, so the show-more button must be up.
    EXPECT_TRUE(Shown(&slide->showMoreNewManagers->GetSceneObject()));
    EXPECT_EQ(slide->scarfMainColor->GetColor(), (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(slide->clubTitleText->GetColor(), (platform::Color{0, 1, 0, 1}));
    // This region code is what the region rank button passes on as its sort type.
    EXPECT_EQ(slide->clubRegion, "utk");
    // The canvas is checked after half a second, so that it has time to become fully opaque.
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(slide->clubInfoCanvas->Alpha(), 1);

    // The nameless row does nothing; a named one opens its club.
    Click(slide->newManagers[2]);
    Settle();
    EXPECT_EQ(ShownPage(), PageState::FANZONE_FANSECTION);
    Click(slide->newManagers[0]);
    Settle();
    EXPECT_EQ(ShownPage(), PageState::CLUB);
}

TEST_F(FanSectionTest, TheRankButtonsOpenTheRankingOfTheWorldOrOfTheBestManagersRegion) {
    const auto rival = PageOptions::GetInstance("franchise_id", std::int64_t{7});
    struct Case {
        const char* name;
        bool ofRival;
        // A pointer to member, because the slide is not known until the page is open; each case
        // names its button this way and the loop applies it to the slide at hand.
        CustomButton* FanSection_Slide::*button;
        std::string sortType;
    };
    const Case cases[] = {
        {"own world", false, &FanSection_Slide::buttonWorldRank, "world"},
        {"own region", false, &FanSection_Slide::buttonRegionRank, "utk"},
        {"rival world", true, &FanSection_Slide::buttonWorldRankRival, "world"},
        {"rival region", true, &FanSection_Slide::buttonCountryRankRival, "utk"},
    };
    // The own and the rival view have separate buttons, yet both must lead to the same ranking
    // page: "world" for the world and the region's code for a region.
    for (const auto& c : cases) {
        auto* slide =
            c.ofRival ? Open(Ok(Section(7, Managers(3))), rival) : Open(Ok(Section(3, Managers(3))));
        ASSERT_NE(slide, nullptr) << c.name;
        Click(slide->*c.button);
        Settle();
        EXPECT_EQ(ShownPage(), PageState::FANZONE_FANSECTION_FRANCHISE_RANK) << c.name;
        // The region buttons hand over "utk", the code, and not a display name.
        EXPECT_EQ(pages->GetPageOptions()->GetString("sort_type"), c.sortType) << c.name;
    }
}

TEST_F(FanSectionTest, ActiveManagersBelowFiftyReadAsLessThanFifty) {
    // The two sides of the limit: 49 is hidden behind "<50", while 50 is already shown as it is.
    for (auto [count, shown] : {std::pair{49, "<50"}, std::pair{50, "50"}}) {
        auto* slide = Open(Ok(Section(3, Managers(1), Json::array(), count)));
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->activeManagers->GetText(), std::string("Active managers: ") + shown);
    }
}

TEST_F(FanSectionTest, ARivalShowsAtMostFiveManagersAndLeavesUnlistedRowsAsPlaced) {
    // Eight managers are more than the five rows, so the last three are dropped; three managers
    // leave the last two rows hidden.
    for (auto [listed, shown] : {std::pair{8, 5}, std::pair{3, 3}}) {
        SCOPED_TRACE(listed);
        auto* slide =
            Open(Ok(Section(7, Managers(listed))), PageOptions::GetInstance("franchise_id", std::int64_t{7}));
        ASSERT_NE(slide, nullptr);
        // Goes over every row and not just the filled ones, so a row shown without a manager is
        // caught as well.
        for (int i = 0; i < FanSection_Slide::RIVAL_ROWS; ++i)
            EXPECT_EQ(Shown(&slide->rivalManagers[i]->GetSceneObject()), i < shown) << i;
        EXPECT_EQ(Label(slide->rivalManagers[0]), " 1  Boss 1");
        // The rival's name comes with a tag in it and must be escaped like a manager's name.
        EXPECT_EQ(slide->rivalTeamName->GetText(), "Rust <noparse><</noparse>i>Valley");
        EXPECT_EQ(Label(slide->buttonCountryRankRival), "Region Rank<br><b>2</b>");
        EXPECT_EQ(slide->otherFranchiseactiveManagers->GetText(), "Active managers: 128");
    }
}

TEST_F(FanSectionTest, NoticesAndEmptyRepliesBuildNothingAndTheFirstVisitMessageFollowsEveryReply) {
    struct Case {
        const char* name;
        Json reply;
        bool seasonNotice;
        bool relegation;
    };
    // Both season cases carry a franchise with nothing but an id, which is not enough to build the
    // section, so a false flag shows neither the notice nor the section.
    const Case cases[] = {
        {"season update", Ok({{"season_update", true}, {"franchise", {{"id", 3}}}}), true, false},
        {"season update false", Ok({{"season_update", false}, {"franchise", {{"id", 3}}}}), false, false},
        {"relegated", Error("franchise_inactive"), false, true},
        {"other error", Error("no_club"), false, false},
        {"empty data", Ok(Json::object()), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mark outlasts the page, so it is taken back for each case; otherwise only the first
        // one would test the message.
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_FRANCHISE_FAN_SECTION_FIST_VISIT);
        auto* slide = Open(c.reply);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(Shown(slide->seasonUpdateObj), c.seasonNotice);
        EXPECT_EQ(Shown(slide->changeClubObj), c.relegation);
        if (c.relegation) {
            EXPECT_NE(slide->changeClubText->GetText().find("Dev Circuit was relegated"), std::string::npos);
        }
        // Zero means that no franchise was taken over from the reply, and the club info stays
        // transparent with it.
        EXPECT_EQ(slide->linkFranchise, 0);
        EXPECT_FLOAT_EQ(slide->clubInfoCanvas->Alpha(), 0);
        // Unlike the fan league, which waits for a built table, the section marks the first visit
        // after a notice or an error too.
        EXPECT_TRUE(
            PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FRANCHISE_FAN_SECTION_FIST_VISIT));
        EXPECT_TRUE(FeedbackModal::Instance()->staffModalObject->ActiveSelf());
        FeedbackModal::Instance()->Hide();
        Settle();
    }
}

TEST_F(FanSectionTest, TheRunningDuelShowsSidesScoresAndABarAndItsCountdownStopsAtZero) {
    struct Case {
        Json score;
        const char* type;
        const char* home;
        const char* away;
        float share;
    };
    // The bar shows the home side's part of both scores: 30 of 40 is 0.75 and 0 of 5 is empty. At
    // 0 to 0 there is no sum to divide by, and the bar stands at one half. The cash type is
    // written in mixed case, so its unit must be found whatever the case.
    const Case cases[] = {
        {Json::array({0, 0}), "competitive_goals", "0", "0", 0.5f},
        {Json::array({0, 5}), "competitive_goals", "0", "5", 0},
        {Json::array({30, 10}), "Weekly_CASH_earned", "30 M <sprite=4>", "10 M <sprite=4>", 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto* slide = Open(Ok(Section(3, Managers(1), Json::array(), 128, Quest(c.score, c.type))));
        ASSERT_NE(slide, nullptr);
        EXPECT_TRUE(Shown(slide->questDuelHolder));
        EXPECT_FALSE(Shown(slide->questClaimHolder));
        EXPECT_EQ(slide->questHomeTeamPoints->GetText(), c.home);
        EXPECT_EQ(slide->questAwayTeamPoints->GetText(), c.away);
        // Widths are laid out in floats, so the share is compared with a small tolerance.
        EXPECT_NEAR(BarShare(slide), c.share, 0.01f);
        EXPECT_EQ(slide->questHomeTeamName->GetText(), "Dev Circuit");
        EXPECT_EQ(slide->questAwayTeamName->GetText(), "Rust Valley");
        EXPECT_EQ(slide->questGiftImgSmall->GetSprite(), slide->giftImageSprites[2]);
    }
    // The last duel ends 3 seconds after its reply; the countdown holds at zero.
    auto* slide = ShownSlide<FanSection_Slide>();
    // Ten seconds are well past the end, so a countdown that went on would show a negative value.
    world.Advance(10);
    EXPECT_EQ(slide->timerValue, 0);
    const std::string atZero = slide->questTimer->GetText();
    world.Advance(3);
    EXPECT_EQ(slide->questTimer->GetText(), atZero);
}

// The sides come as franchise records: each logo is its side's "id", also when the side carries a
// "franchise_id" of another franchise.
TEST_F(FanSectionTest, TheDuelShowsEachSidesLogoByItsId) {
    auto reply = Quest(Json::array({1, 2}));
    // Replaces the away side with one whose two ids differ, 7 and 12, so that the logo tells which
    // of them was used.
    reply["franchises"][1] = {{"id", 7}, {"franchise_id", 12}, {"name_medium", "Rust Valley"}};
    auto* slide = Open(Ok(Section(3, Managers(1), Json::array(), 128, reply)));
    ASSERT_NE(slide, nullptr);
    const auto& logos = ClubLogoConfig::Instance();
    // Logos are told apart by their pictures' names.
    auto picture = [](const platform::SpritePtr& sprite) {
        // A missing sprite or texture gives an empty name instead of a crash.
        return sprite && sprite->texture ? sprite->texture->Name() : std::string();
    };
    EXPECT_EQ(picture(slide->homeTeamLogo->GetSprite()), picture(logos.GetClubLogoSprite(3)));
    EXPECT_EQ(picture(slide->awayTeamLogo->GetSprite()), picture(logos.GetClubLogoSprite(7)));
    // The check on the away logo proves something only if franchises 7 and 12 have different
    // pictures, so that is made sure of here.
    EXPECT_NE(picture(logos.GetClubLogoSprite(7)), picture(logos.GetClubLogoSprite(12)));
}

TEST_F(FanSectionTest, DescriptionsFollowTheQuestKindAndReplaceOnlyPlaceholdersTheyHold) {
    struct Case {
        const char* type;
        const char* description;
    };
    // The first two texts hold the opponent's name, which is escaped when filled in. The third
    // holds no placeholder and must come through unchanged, although replacements are passed
    // along.
    const Case cases[] = {
        {"competitive_goals", "Score the most competitive goals against Rust <noparse><</noparse>b>Valley"},
        {"dna_draws", "Draw the most DNA against Rust <noparse><</noparse>b>Valley"},
        {"competitive_kills", "Get most competitive kills, this text needs (untranslated)!"},
        {"Weekly_Cash", "missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The pointer leads into a temporary reply that lives until this call is over; it must not
        // be kept beyond that.
        EXPECT_EQ(FanSection_Slide::ApplyPlaceholders(FanSection_Slide::FanSectionQuestDescription(c.type),
                                                      &Quest(Json::array({1, 1}))["quest"]["replace"]),
                  c.description);
    }
    // A placeholder naming a rarity stays even when the text holds it.
    const Json replace{{"[rarity]", "9"}, {"[n]", nullptr}};
    // The text for "[n]" is null and counts as empty, which leaves two spaces between "for" and
    // "wins"; "[rarity]" is left standing although a value of 9 is given.
    EXPECT_EQ(FanSection_Slide::ApplyPlaceholders("[rarity] chest for [n] wins", &replace),
              "[rarity] chest for  wins");
    // Every occurrence of a placeholder is replaced.
    const Json twice{{"[opponent]", "Rust Valley"}};
    EXPECT_EQ(FanSection_Slide::ApplyPlaceholders("[opponent] leads; beat [opponent]!", &twice),
              "Rust Valley leads; beat Rust Valley!");
}

TEST_F(FanSectionTest, AWonDuelIsClaimedIntoTheRewardModalAndAFailedClaimBringsTheButtonBack) {
    const Json rewards = Json::array({{{"type", "credits"}, {"amount", 500}}});
    struct Case {
        const char* name;
        Json reply;
        bool opens;
    };
    // As with the personal goal of the fan league, a reply without rewards or with an empty list
    // counts as failed and opens nothing.
    const Case cases[] = {
        {"error", Error("already_claimed"), false},
        {"no rewards", Ok(Json::object()), false},
        {"empty rewards", Ok({{"rewards", Json::array()}}), false},
        {"rewards", Ok({{"rewards", rewards}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Static and shared by all cases, so the count starts again for each.
        RecordingRewardModal::created = 0;
        auto* slide = Open(Ok(
            Section(3, Managers(1), Json::array(), 128, Quest(Json::array({5, 2}), "most_quests", true, 3))));
        ASSERT_NE(slide, nullptr);
        // A won duel swaps the holders: the claim part shows and the running duel is hidden.
        EXPECT_TRUE(Shown(slide->questClaimHolder));
        EXPECT_FALSE(Shown(slide->questDuelHolder));
        EXPECT_EQ(slide->questTimer->GetText(), "Victory!");
        // Rarities count from 1 and the sprites from 0, so the quest's rarity of 3 picks index 2.
        EXPECT_EQ(slide->questGiftImg->GetSprite(), slide->giftImageSprites[2]);
        Answer(kDuelClaim, c.reply);
        Click(slide->buttonClaimReward);
        ShowModal();
        EXPECT_EQ(LastField(kDuelClaim, "reward_type"), "fan");
        // Back after a failure so that the player can try again, and gone once the rewards have
        // opened.
        EXPECT_EQ(Shown(&slide->buttonClaimReward->GetSceneObject()), !c.opens);
        // The reward modal opens, and once shown the rewards replace it.
        EXPECT_EQ(RecordingRewardModal::created, c.opens ? 2 : 0);
        if (c.opens) {
            EXPECT_EQ(RecordingRewardModal::rewards, rewards);
            EXPECT_EQ(RecordingRewardModal::chests, 3);
            // The same rarity of 3 reaches the modal as RARE, so the chest there matches the gift
            // shown on the slide.
            EXPECT_EQ(RecordingRewardModal::rarity, RarityConfig::Rarity::RARE);
            // Closed here so that no modal is left open when the test ends or another case
            // follows.
            ModalManager::Instance()->ForceHide();
            Settle();
        }
    }
}

// A lost reply leaves open whether the claim went through. The slide therefore asks the server
// again and takes over the duel alone, leaving the rest of the section as the player saw it.
TEST_F(FanSectionTest, AClaimWhoseReplyIsLostShowsTheDuelAsTheServerHoldsIt) {
    // The failure handler's part: it calls the caller's failure callback, after which the reload runs.
    const auto handler = APICallManager::OnApiError.Add(
        [](APICallManager::ErrorType, std::shared_ptr<APICallManager::Request> request) {
            // Hands the failure on to the slide's own callback, without which no reload would
            // follow.
            request->CallOnFail(request->error);
        });
    auto* slide = Open(
        Ok(Section(3, Managers(1), Json::array(), 128, Quest(Json::array({5, 2}), "most_quests", true, 3))));
    ASSERT_NE(slide, nullptr);
    // Routed after the page has opened, so it concerns the claim and not the first load.
    http->Route(platform::HttpMethod::Post, Path(kDuelClaim),
                platform::FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated));
    // The claim went through and a new duel runs; the managers the server lists now are not shown.
    Answer(kRanks, Ok(Section(3, Json::array({Manager(7001, "Newcomer", 1)}), Json::array(), 128,
                              Quest(Json::array({1, 0})))));
    Click(slide->buttonClaimReward);
    Settle();
    // The first request opened the page and the second is the reload; more than two would mean
    // that the reload repeats itself.
    EXPECT_EQ(Sent(kRanks).size(), 2u);
    // The server now holds a running duel, so the claim part must give way to it and the old
    // reward cannot be claimed twice.
    EXPECT_TRUE(Shown(slide->questDuelHolder));
    EXPECT_FALSE(Shown(slide->questClaimHolder));
    EXPECT_EQ(Label(slide->topManager), " 1  Boss 1") << "the rest of the section stays as it was";
    // The handler list is shared across tests, so this one is taken out again.
    APICallManager::OnApiError.Remove(handler);
}

TEST_F(FanSectionTest, AChestRarityOutsideTheSpritesOrNoRewardShowsNoGift) {
    struct Case {
        const char* name;
        Json quest;
    };
    Json noRewards = Quest(Json::array({1, 2}));
    // Removes the key itself, so the slide meets a quest with no rewards entry at all.
    noRewards.erase("rewards");
    // With the sprite index being the rarity less one, rarity 0 would point before the first
    // sprite and 8 lies past the last one. Both must be caught before the sprite list is read.
    const Case cases[] = {
        {"rarity 0", Quest(Json::array({1, 2}), "most_quests", false, 0)},
        {"rarity 8", Quest(Json::array({1, 2}), "most_quests", false, 8)},
        {"no rewards", noRewards},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slide = Open(Ok(Section(3, Managers(1), Json::array(), 128, c.quest)));
        ASSERT_NE(slide, nullptr);
        // A missing gift must not take the duel with it: the sides and scores still show.
        EXPECT_TRUE(Shown(slide->questDuelHolder));
        // The small gift picture is hidden altogether, so no sprite from an earlier case stays in
        // view.
        EXPECT_FALSE(Shown(&slide->questGiftImgSmall->GetSceneObject()));
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
