/*
 * Checks the modal that picks a player for a set-piece or captain role, and the advanced tactics
 * slide that opens it and saves the choice. The modal tests feed a small hand-made squad to
 * InitPlayerSelect and inspect the spawned rows, their colours and the click callback. The slide
 * tests load a sample squad, pick players by click or through OnPicked, and let a fake HTTP client
 * answer the saves. Most of the care goes into late, refused and lost replies, where the slide
 * must end up showing either the pick or the value it had before. Time moves only through world,
 * so replies and closing modals need an Advance before their effects are read.
 */
#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"

#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "tactics/TacticsAdvanced_Slide.h"
#include "tactics/TacticsFocusSelect_Modal.h"
#include "tactics/TacticsPlayerSelect_Modal.h"

#include "client/AppManager.h"
#include "tactics/pitch/SkillNumbers.h"
#include "ui/buttons/CustomButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fstream>

namespace Quorvela::testing_overlays {
namespace {

using Kind = TacticsPlayerSelect_Modal::TacticsPlayerModalType;
using P = MatchPlayer::FieldPositions;
using PlayerPtr = std::shared_ptr<MatchPlayer>;
// A save counts as accepted when error is null. The role saves and the focus side share this body.
constexpr char kRoleSaved[] = R"({"data":{"success":true},"error":null})";

// The three skills get different numbers so that a row's text tells which skill it was read from.
// The full and short names differ for the same reason: rows show the full one, the slide shows the
// short one.
PlayerPtr Starter(std::int64_t id, P position, bool keeper = false, float ai = 50) {
    auto player = std::make_shared<MatchPlayer>();
    player->id = id;
    player->fieldPositionEnum = position;
    player->isGoalkeeper = keeper;
    player->artificialIntelligence = ai;
    player->skills = std::make_shared<Skills>();
    player->skills->Technique = 11;
    player->skills->Vision = 12;
    player->skills->Shooting = 13;
    player->skillSum = std::make_shared<Player::SkillSum>();
    player->names = std::make_shared<Player::Names>();
    player->names->fullName = "Full " + std::to_string(id);
    player->names->shortName = "S. " + std::to_string(id);
    return player;
}

TEST(TacticsPlayerSelectButtonTest, TheAiIsAPlainDecimalWithAPercentSign) {
    // One decimal appears where it is needed, and whole numbers carry no trailing zero or point.
    EXPECT_EQ(TacticsPlayerSelectButton::AiText(87.5f), "87.5%");
    EXPECT_EQ(TacticsPlayerSelectButton::AiText(20), "20%");
    EXPECT_EQ(TacticsPlayerSelectButton::AiText(0), "0%");
}

class TacticsPlayerSelectModalTest : public OverlayScene {
protected:
    // The base set-up comes first because modals is used below. The modal type is then tied to the
    // path of its registered template, which is what lets Open create it by type.
    void SetUp() override {
        OverlayScene::SetUp();
        WidgetTemplates::RegisterAll();
        TacticsPlayerSelect_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::TACTICS_PLAYER_SELECT, TacticsPlayerSelect_Modal::LOAD_PATH});
    }
    // Fills the modal before showing it, then lets a second pass so that it has settled. Returns
    // null when the manager gives no modal of this class; the early return keeps the calls below
    // from using it.
    TacticsPlayerSelect_Modal* Open(const std::vector<PlayerPtr>& players, std::int64_t current, Kind kind) {
        auto* modal =
            dynamic_cast<TacticsPlayerSelect_Modal*>(modals->SetModal(ModalType::TACTICS_PLAYER_SELECT));
        if (!modal)
            return nullptr;
        modal->InitPlayerSelect(players, current, kind);
        modals->Show();
        world.Advance(1);
        return modal;
    }
    static std::vector<std::int64_t> Rows(const TacticsPlayerSelect_Modal* modal) {
        std::vector<std::int64_t> ids;
        for (auto* row : modal->spawnedButtons)
            ids.push_back(row->id);
        return ids;
    }
    // Players 1 to 3 hold pitch slots and are the ones a picker may list. 21 sits on the bench and
    // 31 has no position. Each call makes new objects, so a test cannot alter the squad of
    // another.
    std::vector<PlayerPtr> Squad() const {
        return {Starter(1, P::GK, true), Starter(2, P::DL), Starter(3, P::FCR, false, 87.5f),
                // 41's reply had no "field_position": it holds no slot.
                Starter(21, P::SUB1), Starter(31, P::NONE), Starter(41, static_cast<P>(0))};
    }
};

TEST_F(TacticsPlayerSelectModalTest, OnlyTheStartersTheJobAllowsAreListed) {
    // The captain may be the keeper, so that list has player 1; the three kicking jobs leave him
    // out. A kind of 4 matches none of those jobs: it lists nobody and falls back to a general
    // header.
    const struct {
        Kind kind;
        std::vector<std::int64_t> rows;
        const char* header;
    } cases[] = {
        {Kind::CAPTAIN, {1, 2, 3}, "Matches/Tactics/SelectCaptain"},
        {Kind::CORNER, {2, 3}, "Matches/Tactics/SelectCornerKickTaker"},
        {Kind::FREEKICKS, {2, 3}, "Matches/Tactics/SelectFreeKickTaker"},
        {Kind::PENALTY, {2, 3}, "Matches/Tactics/SelectPenaltyTaker"},
        {static_cast<Kind>(4), {}, "Players/Transfer/Select Player"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto* modal = Open(Squad(), 0, c.kind);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(Rows(modal), c.rows);
        EXPECT_EQ(modal->text_Header->GetText(), LocalizeHelper::Get(c.header));
        // Compares two truths: the tip has to be empty exactly when no rows are expected.
        EXPECT_EQ(modal->text_Tip->GetText().empty(), c.rows.empty());
        // The modal has to be gone before the next case opens its own, or the cases would overlap.
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(TacticsPlayerSelectModalTest, ThePresentHolderIsBlueWithAWhiteAiValue) {
    auto* modal = Open(Squad(), 3, Kind::CAPTAIN);
    ASSERT_EQ(modal->spawnedButtons.size(), 3u);
    // The captain's rows are 1, 2, 3 in squad order, so index 2 is player 3, the current holder
    // and the one with an AI value of 87.5.
    auto* holder = modal->spawnedButtons[2];
    EXPECT_EQ(holder->thisButton->buttonGraphics->GetColor(), MainButtonDefinitions::colorBlue);
    EXPECT_EQ(holder->value2->skillNumber->GetText(), "87.5%");
    EXPECT_EQ(holder->value2->skillNumber->GetColor(), UIColorPresets::GetColorF(ColorPresets::WHITE));
    EXPECT_FALSE(holder->value1->GetSceneObject().ActiveSelf())
        << "the captain's first value is a skill circle";
    EXPECT_TRUE(holder->skillCircle->GetSceneObject().ActiveSelf());
    auto* other = modal->spawnedButtons[1];
    EXPECT_EQ(other->value2->skillNumber->GetColor(), UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
    EXPECT_EQ(other->thisButton->buttonLabel->GetText(), "Full 2");
    modals->ForceHide();
    world.Advance(1);

    // No player has id 999, so no row may be marked as the holder. For a corner taker both values
    // are skill numbers, unlike the captain's, whose first is replaced by a circle.
    modal = Open(Squad(), 999, Kind::CORNER);
    for (auto* row : modal->spawnedButtons) {
        EXPECT_NE(row->thisButton->buttonGraphics->GetColor(), MainButtonDefinitions::colorBlue);
        EXPECT_EQ(row->value1->skillNumber->GetText(), "11") << "technique";
        EXPECT_EQ(row->value2->skillNumber->GetText(), "12") << "vision";
    }
}

TEST_F(TacticsPlayerSelectModalTest, ARowClickHandsTheIdOverAndHidesOnlyWithACallback) {
    auto* modal = Open(Squad(), 0, Kind::PENALTY);
    // OnButtonClicked is still unset at this point. The click must neither call anything nor close
    // the modal, which the next click relies on.
    Click(modal->spawnedButtons[0]->thisButton);
    world.Advance(1);
    EXPECT_TRUE(modals->ModalIsVisible()) << "without a callback a click does nothing";
    std::vector<std::int64_t> picked;
    modal->OnButtonClicked = [&](std::int64_t id) { picked.push_back(id); };
    // The penalty list leaves out the keeper, so its rows are 2 and 3, and index 1 hands over id
    // 3.
    Click(modal->spawnedButtons[1]->thisButton);
    world.Advance(1);
    EXPECT_EQ(picked, std::vector<std::int64_t>{3});
    EXPECT_FALSE(modals->ModalIsVisible());
}

// Adds the slide, its focus modal and a fake game server to the picker's set-up, so both pickers
// can be opened from the slide as in use.
class TacticsAdvancedSlideTest : public TacticsPlayerSelectModalTest {
protected:
    void SetUp() override {
        TacticsPlayerSelectModalTest::SetUp();
        TacticsFocusSelect_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back({ModalType::TACTICS_FOCUS_SELECT, "TacticsFocusSelect_Modal"});
        // The fake server and the routes are in place before the slide is built, so a request made
        // from then on meets a prepared answer. By default the four role saves are accepted; a
        // test can route an endpoint anew.
        UseFakeGameServer(http);
        for (const char* role : {"captain", "freekick", "corner", "penalty"})
            http->Route(platform::HttpMethod::Post, std::string("/api/v1/tactics/set-") + role,
                        platform::FakeHttpClient::Reply::With(200, kRoleSaved));
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        auto* container = SceneObject::Create("Slides", root);
        container->AddComponent<platform::RectTransform>();
        slide = TacticsAdvanced_Slide::Build(container)->GetComponent<TacticsAdvanced_Slide>();
        world.Step();
    }
    // The sample world's squad and tactics as "tactics/get-tactics" answers them.
    void Load() {
        std::ifstream in(std::string(testing_support::DevServerWorldDir()) + "/squads/sample.json");
        platform::Json sample = platform::Json::parse(in);
        // The reply goes straight to the slide's handler without passing through HTTP, so loading
        // this way adds no request to those that tests count.
        slide->OnTacticsReply(
            {{"data", {{"players", sample["players"]}, {"tactics", sample["tactics"]}}}, {"error", nullptr}});
    }
    // Takes the endpoint without its "/api/v1/" prefix and returns the player_id of each matching
    // request as text. Requests from before the last ClearRequests are gone from the result.
    std::vector<std::string> Sent(const std::string& endpoint) const {
        std::vector<std::string> ids;
        for (const auto& request : http->RequestsTo("/api/v1/" + endpoint))
            for (const auto& [name, value] : request.request.fields)
                if (name == "player_id")
                    ids.push_back(value);
        return ids;
    }

    // Created before SetUp runs and shared with the game server, so a test that changes a route
    // here changes what the slide receives.
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    TacticsAdvanced_Slide* slide = nullptr;
};

TEST_F(TacticsAdvancedSlideTest, TheLoadNamesEachRoleHolderAndOnePlayerMayHoldSeveral) {
    Load();
    EXPECT_FALSE(slide->isFirstLoad);
    // The sample names 910007 captain and free-kick taker.
    EXPECT_EQ(slide->captainDropdown->buttonLabel->GetText(),
              slide->freeKickDropdown->buttonLabel->GetText());
    EXPECT_FALSE(slide->captainDropdown->buttonLabel->GetText().empty());
    EXPECT_TRUE(slide->captainFrame->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(slide->penaltyKickerFrame->GetSceneObject().ActiveSelf());
}

TEST_F(TacticsAdvancedSlideTest, APickSendsItsRoleAndTheSamePlayerInTwoRolesSendsBoth) {
    Load();
    // Role 3 is the captain and role 1, used below, the penalty taker. The picker shows it: 11
    // rows include the keeper, whom the penalty list would leave out.
    slide->OpenPicker(3);
    auto* picker = dynamic_cast<TacticsPlayerSelect_Modal*>(modals->CurrentModal());
    ASSERT_NE(picker, nullptr);
    world.Advance(1);
    EXPECT_EQ(picker->spawnedButtons.size(), 11u) << "the starters, keeper included";
    auto* row = picker->spawnedButtons[3];
    // The id is copied before the click, because the click hides the modal to which the row
    // belongs.
    const std::int64_t chosen = row->id;
    Click(row->thisButton);
    world.Advance(1);
    // Gives the same player a second role without a picker. Both saves must go out and both names
    // must match: holding one role does not bar or clear the other.
    slide->OnPicked(1, chosen);
    world.Advance(1);
    EXPECT_EQ(Sent("tactics/set-captain"), std::vector<std::string>{std::to_string(chosen)});
    EXPECT_EQ(Sent("tactics/set-penalty"), std::vector<std::string>{std::to_string(chosen)});
    EXPECT_EQ(slide->_tactics->captain, chosen);
    EXPECT_EQ(slide->_tactics->penalty, chosen);
    EXPECT_EQ(slide->captainPlayer->GetText(), slide->penaltyKickPlayer->GetText());
}

TEST_F(TacticsAdvancedSlideTest, AReplyWithAnErrorLeavesTheSlideUnfilled) {
    // An error with null data must not count as a first load: the flag stays set and the content
    // stays invisible, so no half-filled slide is seen.
    slide->OnTacticsReply({{"data", nullptr}, {"error", "no_club"}});
    EXPECT_TRUE(slide->isFirstLoad);
    EXPECT_FLOAT_EQ(slide->contentCanvasGroup->Alpha(), 0);
    EXPECT_TRUE(world.Logged("no tactics in the reply", platform::LogLevel::Warning));
}

// Shown again while its load is under way the slide asks once; a load that fails is asked again at the
// next showing, as the tactics slide does.
TEST_F(TacticsAdvancedSlideTest, TheLoadIsAskedOnceAtATimeAndAgainAfterAFailure) {
    const std::string load = "/api/v1/tactics/get-tactics";
    AppManager::Instance(); // hands failures back to their callers
    // The third argument holds the answer back, so the first load is still open when OnShow is
    // called the second time.
    http->Route(platform::HttpMethod::Post, load, platform::FakeHttpClient::Reply::With(500, "", 3));
    slide->OnShow();
    slide->OnShow();
    EXPECT_EQ(http->RequestsTo(load).size(), 1u);
    // The failure is announced before the Advance during which it arrives and is logged.
    world.ExpectLog("tactics/get-tactics");
    world.Advance(3);
    modals->ForceHide();
    slide->OnShow();
    // The requests were not cleared, so 2 means one from the first pair of showings and one new
    // one after the failure.
    EXPECT_EQ(http->RequestsTo(load).size(), 2u);
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

// Each taker's and the focus side's saves follow the last pick, and a refused newest save shows what the
// server holds again.
TEST_F(TacticsAdvancedSlideTest, TakerAndFocusSavesFollowTheLastPickAndAFailedOneShowsTheServers) {
    using Reply = platform::FakeHttpClient::Reply;
    AppManager::Instance(); // hands failures back to their callers
    Load();
    // The ids stay valid for the whole test, since each later Load reads the same sample again.
    const std::int64_t first = slide->_players[1]->id;
    const std::int64_t second = slide->_players[2]->id;
    const Reply taken = Reply::With(200, kRoleSaved);
    const Reply late = Reply::With(200, kRoleSaved, 5);
    // Three ways to fail that must be told apart. Here the server answers with status 200 but an
    // error in the body, and in serverError with status 500 and an error in the body; both are a
    // clear no. With lost, the answer is cut off, so it is unknown whether the save took place.
    const Reply refused = Reply::With(200, R"({"data":null,"error":"unknown_player"})");
    const Reply lost = Reply::Failure(platform::HttpTransportError::Truncated);
    const Reply serverError = Reply::With(500, R"({"data":null,"error":"broken"})");
    // After a lost reply the page is loaded again; this fixture shows the slide on no page.
    world.ExpectLog("Page definition doesnt exist. Current State>>EMPTY");
    // For example, {late, refused} with two picks means that the first save is accepted late and
    // the second refused. Two requests go out, and the role must end on the first pick, not on the
    // holder from the load, because the first pick is what the server now has.
    const struct {
        const char* name;
        std::vector<Reply> replies; // in the order the requests go out
        bool twoPicks;
        std::size_t sent;
        int shows;               // 0: the loaded holder, 1: the first pick, 2: the second
        bool loadedNone = false; // the role was loaded with no holder (id 0)
    } cases[] = {
        {"a late first reply: the second pick follows it and stays", {late, taken}, true, 2, 2},
        {"a refused pick shows the loaded holder", {refused}, false, 1, 0},
        // The server may hold the pick: it stays until the page loads what the server holds.
        {"a lost reply keeps the pick", {lost}, false, 1, 1},
        {"an error status in the server's words shows the loaded holder", {serverError}, false, 1, 0},
        {"the newest refused after a late first: the first stays", {late, refused}, true, 2, 1},
        {"a refused pick for a role with no holder shows no holder again", {refused}, false, 1, 0, true},
    };
    for (std::size_t role = 0; role < TacticsAdvanced_Slide::ROLE_COUNT; ++role)
        for (const auto& c : cases) {
            // Loading again for each case brings back the sample's holders, so the outcome of one
            // case cannot leak into the next.
            Load();
            // RoleId gives access to the stored id itself, so this empties the role. It has to
            // happen before loaded is read below, which then becomes 0.
            if (c.loadedNone)
                slide->RoleId(role) = 0;
            const std::string endpoint = TacticsAdvanced_Slide::ROLE_CALLS[role];
            const std::int64_t loaded = slide->RoleId(role);
            // Drops the requests of earlier cases, so that the count of sent saves covers this
            // case alone.
            http->ClearRequests();
            std::size_t answered = 0;
            http->Route(platform::HttpMethod::Post, "/api/v1/" + endpoint, [&](const platform::HttpRequest&) {
                // Replies are used in order, and the last one repeats if more requests come than
                // were listed. A surplus request therefore shows up as a wrong count and does not
                // read past the end of the list.
                return c.replies[std::min(answered++, c.replies.size() - 1)];
            });
            // If the first pick were already the holder, showing the pick and going back to the
            // holder would look the same.
            ASSERT_NE(loaded, first);
            slide->OnPicked(role, first);
            // No time passes between the two picks, so the second is made before world has moved
            // on to deliver a late first reply.
            if (c.twoPicks)
                slide->OnPicked(role, second);
            world.Advance(2);
            // Closes a modal that a failed save may have left open before the next case starts.
            modals->ForceHide();
            EXPECT_EQ(Sent(endpoint).size(), c.sent) << endpoint << ": " << c.name;
            const std::int64_t shown[] = {loaded, first, second};
            EXPECT_EQ(slide->RoleId(role), shown[c.shows]) << endpoint << ": " << c.name;
            // Stays null when the expected id is 0, as no player matches it. The name must then be
            // empty and the frame hidden.
            TacticsAdvanced_Slide::PlayerPtr holder;
            for (const auto& player : slide->_players)
                if (player && player->id == shown[c.shows])
                    holder = player;
            const auto r = slide->RoleAt(role);
            // The label carries the short name in escaped form, since names may contain markup
            // that must be shown as text.
            EXPECT_EQ(r.name->GetText(),
                      holder ? platform::RichText::Escape(holder->GetName(Player::Names::NameType::SHORT))
                             : "")
                << endpoint << ": " << c.name;
            EXPECT_EQ(r.frame->GetSceneObject().ActiveSelf(), holder != nullptr)
                << endpoint << ": " << c.name;
        }
    const std::string focusCall = std::string("/api/v1/") + TacticsFocusSelect_Modal::SET_FOCUS_SIDE_CALL;
    for (const auto& c : cases) {
        if (c.loadedNone)
            continue; // a focus side always has a value
        Load();
        const int loaded = slide->_tactics->focusSide;
        // Three different sides within 1 to 4, wrapping at the end. A loaded side of 3 gives 3, 4,
        // 1, and a loaded side of 4 gives 4, 1, 2. The first entry is what the slide must return
        // to after a refusal.
        const int sides[] = {loaded, loaded % 4 + 1, (loaded + 1) % 4 + 1};
        http->ClearRequests();
        std::size_t answered = 0;
        http->Route(platform::HttpMethod::Post, focusCall, [&](const platform::HttpRequest&) {
            return c.replies[std::min(answered++, c.replies.size() - 1)];
        });
        // Each choice in a modal of its own, which is gone before the replies come.
        for (int pick = 1; pick <= (c.twoPicks ? 2 : 1); ++pick) {
            slide->OpenFocusPicker();
            auto* picker = dynamic_cast<TacticsFocusSelect_Modal*>(modals->CurrentModal());
            ASSERT_NE(picker, nullptr);
            picker->Choose(sides[pick]);
            // With the modal gone, it is the slide that has to take the reply and correct itself.
            modals->ForceHide();
        }
        world.Advance(2);
        modals->ForceHide();
        EXPECT_EQ(http->RequestsTo(focusCall).size(), c.sent) << "focus side: " << c.name;
        EXPECT_EQ(slide->_tactics->focusSide, sides[c.shows]) << "focus side: " << c.name;
        // After a refusal the visible text must go back too, not just the stored number.
        if (c.shows == 0) {
            EXPECT_EQ(slide->focusSet->GetText(), LocalizeHelper::FocusSide(loaded)) << c.name;
        }
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
