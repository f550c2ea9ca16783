/*
 * Opens the pre-match screen through the shared fixture and checks what the player would see and
 * where the buttons lead. A test hands Open a get-match reply, or nullptr to make the slide fetch
 * one, then reads the slide's fields, the requests sent and the page shown. Variations of the
 * reply are made on a copy of sample, so a case differs in a detail or two. Routes, the own club
 * and expected log lines have to be in place before the Open or click that uses them, and clicks
 * need time on the world's clock before their result is checked.
 */
#include "PreMatchFixture.h"

#include "tactics/pitch/FieldPositionBox.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"

#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/ui/Text.h"
#include "ui/overlays/GameCardManager.h"

#include <gtest/gtest.h>

namespace Quorvela::prematch_test {
namespace {

using testing_overlays::Click;

// A null object counts as hidden, so a false expectation also passes for a widget that was not
// attached; a true one proves that it exists and is active.
bool Shown(platform::SceneObject* object) {
    return object && object->ActiveSelf();
}
// Takes components and asks their scene object. For a plain SceneObject pointer both overloads
// match equally well, and the non-template one above is preferred.
template <class T> bool Shown(T* component) {
    return component && component->GetSceneObject().ActiveSelf();
}

class PreMatchSlideTest : public PreMatchScene {};

TEST_F(PreMatchSlideTest, TheAttachedReplyBuildsBothPitchesAndKickOffPreparesFirst) {
    auto* slide = Open(&sample);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(http->RequestsTo(kGetMatch).empty()) << "the attached reply is not fetched again";
    ASSERT_TRUE(slide->fieldSpawned);
    ASSERT_NE(slide->hFieldReference, nullptr);
    ASSERT_NE(slide->aFieldReference, nullptr);
    // Eleven of fourteen placed on each pitch; "dmc" and "omc" stand on their left-centre slots.
    for (auto* field : {slide->hFieldReference, slide->aFieldReference}) {
        int placed = 0;
        for (auto* box : field->fieldPositions)
            placed += box->boxSet ? 1 : 0;
        EXPECT_EQ(11, placed);
        EXPECT_TRUE(field->FindSlot(MatchPlayer::FieldPositions::DMCL)->boxSet);
    }
    // The own club at home: its pitch shows first with the tactics button, the opponent's the club one.
    EXPECT_TRUE(slide->amHome);
    EXPECT_FALSE(slide->showingAway);
    EXPECT_TRUE(Shown(slide->hFieldReference->gotoTactics));
    EXPECT_TRUE(Shown(slide->aFieldReference->gotoClub));
    EXPECT_TRUE(slide->isProceedReady);
    EXPECT_TRUE(Shown(slide->proceedToMatch));
    EXPECT_FALSE(Shown(slide->cantProceed));
    EXPECT_FALSE(Shown(slide->notYourMatch));
    EXPECT_EQ("Dev Circuit", slide->homeButton->buttonLabel->GetText());

    Click(slide->proceedToMatch);
    // Two steps are enough for the request to go out; the page is looked at after another half
    // second.
    world.Step(2);
    const auto sent = http->RequestsTo(kPrepped);
    ASSERT_EQ(1u, sent.size());
    // The id is sent as text here, while the page options hold it as a number. value_or turns a
    // missing field into a plain mismatch instead of reading an empty optional.
    EXPECT_EQ("700007", FakeHttpClient::Field(sent[0].request, "match_id").value_or(""));
    world.Advance(0.5);
    EXPECT_EQ(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, ShownPage());
    EXPECT_EQ(kMatch, pages->GetPageOptions()->GetLong("matchId", 0));
    EXPECT_FALSE(pages->GetPageOptions()->Data().has_value()) << "after preparing, the match page fetches";
}

TEST_F(PreMatchSlideTest, WithoutAnAttachedReplyTheMatchIsFetchedOnce) {
    // The route has to stand before Open, because the slide sends its request while opening.
    http->Route(HttpMethod::Post, kGetMatch, Ok(sample.dump()));
    auto* slide = Open(nullptr);
    ASSERT_NE(slide, nullptr);
    const auto sent = http->RequestsTo(kGetMatch);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("700007", FakeHttpClient::Field(sent[0].request, "match_id").value_or(""));
    EXPECT_EQ("true", FakeHttpClient::Field(sent[0].request, "empty_bots").value_or(""));
    EXPECT_TRUE(slide->fieldSpawned);
}

TEST_F(PreMatchSlideTest, AMatchReplyWithoutPreMatchGoesToTheMatchPage) {
    // The reply is valid and has a match, but no prematch block to draw pitches from. Open's
    // result is ignored, as what counts is the page that ends up shown.
    http->Route(HttpMethod::Post, kGetMatch, Ok(R"({"data":{"match":{"id":700007}},"error":null})"));
    Open(nullptr);
    EXPECT_EQ(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, ShownPage());
}

// Either flag alone brings up the button: with play_now false and prep_status true it still shows.
// With neither, the waiting panel takes its place. The another_match_live error outranks play_now
// and shows the block instead, yet the pitches are built in all five cases.
TEST_F(PreMatchSlideTest, TheKickOffPanelByPlayNowPrepStatusAndBlock) {
    struct Case {
        const char* name;
        Json playNow;  // null: left out
        Json prepared; // null: left out
        const char* error;
        bool button;
        bool waiting;
        bool blocked;
    };
    const Case cases[] = {
        {"play now, not prepared", true, false, nullptr, true, false, false},
        {"prepared, not playable yet", false, true, nullptr, true, false, false},
        {"neither", false, nullptr, nullptr, false, true, false},
        {"play_now missing reads false", nullptr, nullptr, nullptr, false, true, false},
        {"another match live", true, false, "another_match_live", false, false, true},
    };
    for (const auto& c : cases) {
        // A fresh copy per round keeps an error set for one case from reaching the next.
        Json reply = sample;
        // Both keys are taken out first, so a null in the table tests a key that is absent, not
        // one that holds null or the sample's own value.
        reply["data"].erase("play_now");
        reply["data"].erase("prep_status");
        if (!c.playNow.is_null())
            reply["data"]["play_now"] = c.playNow;
        if (!c.prepared.is_null())
            reply["data"]["prep_status"] = c.prepared;
        if (c.error)
            reply["error"] = c.error;
        auto* slide = Open(&reply);
        ASSERT_NE(slide, nullptr) << c.name;
        EXPECT_EQ(c.button, Shown(slide->proceedToMatch)) << c.name;
        EXPECT_EQ(c.waiting, Shown(slide->cantProceed)) << c.name;
        EXPECT_EQ(c.blocked, Shown(slide->proceedIsBlock)) << c.name;
        EXPECT_TRUE(slide->fieldSpawned) << c.name;
    }
}

// The counterpart of kicking off unprepared: no prepare request is sent, and the reply already in
// hand travels on to the match page.
TEST_F(PreMatchSlideTest, APreparedMatchKicksOffWithTheReplyAttached) {
    Json reply = sample;
    reply["data"]["prep_status"] = true;
    auto* slide = Open(&reply);
    ASSERT_NE(slide, nullptr);
    Click(slide->proceedToMatch);
    world.Advance(0.5);
    EXPECT_TRUE(http->RequestsTo(kPrepped).empty());
    EXPECT_EQ(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, ShownPage());
    ASSERT_TRUE(pages->GetPageOptions()->Data().has_value());
    EXPECT_TRUE((*pages->GetPageOptions()->Data())["data"].contains("prematch"));
}

TEST_F(PreMatchSlideTest, ThePreparedCallFailingStaysOnTheScreen) {
    // The HTTP call itself succeeds; the failure is in the body's error field. The slide has to
    // read that field before it leaves the page.
    http->Route(HttpMethod::Post, kPrepped, Ok(R"({"data":null,"error":"match_not_found"})"));
    world.ExpectLog("match_not_found");
    auto* slide = Open(&sample);
    ASSERT_NE(slide, nullptr);
    Click(slide->proceedToMatch);
    world.Advance(0.5);
    EXPECT_EQ(PageState::MATCHES_NEXTMATCH_PREMATCH, ShownPage());
    EXPECT_FALSE(slide->goToMatchButtonPressed);
}

TEST_F(PreMatchSlideTest, TheBlockingTextEscapesTheOpponentsName) {
    Json reply = sample;
    // The error is needed to bring up the blocking text. The own club is at home, so the opponent
    // named in it is the away team.
    reply["error"] = "another_match_live";
    reply["data"]["away_team"]["name_medium"] = "<b>Bolts</b>";
    auto* slide = Open(&reply);
    ASSERT_NE(slide, nullptr);
    const std::string text = slide->proceedTextBlocked->GetText();
    EXPECT_NE(std::string::npos, text.find(platform::RichText::Escape("<b>Bolts</b>"))) << text;
    // Finding the escaped name is not enough: a second, raw copy would still be read as markup.
    EXPECT_EQ(std::string::npos, text.find("<b>")) << text;
}

TEST_F(PreMatchSlideTest, AMatchOfTwoOtherClubs) {
    auto club = std::make_shared<Club>();
    // This id belongs to neither team of the sample, so the slide has no side of its own and
    // offers the club button on both pitches.
    club->ID = 9999;
    DataManager::Instance().SetClub(club);
    auto* slide = Open(&sample);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(Shown(slide->notYourMatch));
    EXPECT_FALSE(Shown(slide->proceedToMatch));
    EXPECT_FALSE(Shown(slide->personnel));
    EXPECT_FALSE(slide->showingAway);
    EXPECT_TRUE(Shown(slide->hFieldReference->gotoClub));
    EXPECT_TRUE(Shown(slide->aFieldReference->gotoClub));
    // Either team's button switches to the other pitch.
    Click(slide->homeButton);
    // Gives the moveable time to arrive before its position is compared with kAwayX.
    world.Advance(0.5);
    EXPECT_TRUE(slide->showingAway);
    EXPECT_FLOAT_EQ(PreMatch_Slide::kAwayX, slide->moveable->GetTransform().LocalPosition().x);
}

TEST_F(PreMatchSlideTest, TheOwnClubAwayStartsOnTheAwayPitch) {
    Json reply = sample;
    // Teams and pre-match blocks are swapped together; otherwise a club would come with the other
    // one's lineup.
    std::swap(reply["data"]["home_team"], reply["data"]["away_team"]);
    std::swap(reply["data"]["prematch"]["home"], reply["data"]["prematch"]["away"]);
    auto* slide = Open(&reply);
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->amHome);
    EXPECT_TRUE(slide->showingAway);
    EXPECT_TRUE(slide->teamIsAway);
    EXPECT_FLOAT_EQ(PreMatch_Slide::kAwayX, slide->moveable->GetTransform().LocalPosition().x);
    EXPECT_TRUE(Shown(slide->aFieldReference->gotoTactics));
}

// The label depends on the competition type passed in and on matchStatus, so one open slide serves
// for all rows. Type 2 counts down towards the final: stage 9 is round 1 and stage 7 is round 3,
// that is 10 minus the stage, while stage 1 reads Final and stage 10 gives an empty text.
TEST_F(PreMatchSlideTest, StageTexts) {
    auto* slide = Open(&sample);
    ASSERT_NE(slide, nullptr);
    struct Case {
        int type;
        int stage;
        const char* text;
    };
    const Case cases[] = {{1, 11, "Matchday 11 of 13"}, {2, 7, "Round 3"}, {2, 9, "Round 1"}, {2, 1, "Final"},
                          {3, 5, "Group Stage"},        {3, 6, ""},        {2, 10, ""},       {4, 1, ""}};
    for (const auto& c : cases) {
        slide->preMatchData->matchStatus = c.stage;
        EXPECT_EQ(c.text, slide->StageLabelContent(c.type)) << c.type << " " << c.stage;
    }
}

TEST_F(PreMatchSlideTest, AnUnknownCompetitionHidesTheTournamentButton) {
    Json reply = sample;
    // MatchDescription has a header for this code, but the pre-match screen shows neither button
    // nor stage for it.
    reply["data"]["prematch"]["match_type"] = "wt2";
    auto* slide = Open(&reply);
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(Shown(slide->tournamentButton));
    EXPECT_FALSE(Shown(slide->stageLabel));
}

TEST_F(PreMatchSlideTest, APreMatchThatFailsToParseShowsNothingButAnError) {
    Json reply = sample;
    // A string where the lineup's structure belongs makes the parsing fail. The slide still opens,
    // and the two log lines come from the parsing and from the screen left without clubs.
    reply["data"]["prematch"]["home"]["lineup"] = "broken";
    world.ExpectLog("Construct PreMatches error");
    world.ExpectLog("the pre-match screen has no clubs to show");
    auto* slide = Open(&reply);
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->fieldSpawned);
    EXPECT_FALSE(Shown(slide->proceedToMatch));
}

TEST_F(PreMatchSlideTest, AChangedPlayerCardReopensTheMatchThroughTheRedirectPage) {
    ASSERT_NE(Open(&sample), nullptr);
    // The event is raised with a null card, so the reopening cannot depend on which card changed.
    // The match id has to go along for the redirect page to find its way back.
    GameCardManager::OnPlayerCardUpdate().Invoke(nullptr);
    world.Step(2);
    EXPECT_EQ(PageState::MATCHES_REDIRECT, ShownPage());
    EXPECT_EQ(kMatch, pages->GetPageOptions()->GetLong("matchId", 0));
}

} // namespace
} // namespace Quorvela::prematch_test
