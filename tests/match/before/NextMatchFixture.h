/*
 * Builds the replies of the next-match call as JSON and the scene that shows them. The small
 * builders nest: player records and teams make a league match, which goes into the sample match
 * object, which the reply wraps in its data and error. A test changes the fields it cares about
 * and hands the result to the scene, which stores it as the server's answer before it opens the
 * page. The remaining helpers read texts, visibility and colours back, and answer for a null
 * pointer too.
 */
#pragma once
#include "tests/match/page/MatchPageFixture.h"

#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "match/before/NextMatch_Page.h"
#include "match/before/NextMatch_Slide.h"
#include "match/before/PlayerModelForMatch.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/ui/Image.h"

#include "platform/text/RichText.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela::next_match_test {

using platform::Json;
using State = NextMatch_Slide::PossibleMatchStates;
using Tab = NextMatch_Slide::MatchTypes;

// A few records of the sample squad's form, for "best_players".
inline Json PlayerRecord(std::int64_t id, bool gk = false) {
    // The id doubles as the last name, so a record can be told by its text. Only a keeper gets a
    // goalkeeping sum, 58 against 0.
    return Json{
        {"id", id},
        {"is_gk", gk},
        {"field_position", gk ? "gk" : "cm"},
        {"names",
         {{"first_name", "P"}, {"last_name", std::to_string(id)}, {"full_name", "P " + std::to_string(id)}}},
        {"rarity", 3},
        {"skill_sum", {{"g", gk ? 58 : 0}, {"a", 20}, {"m", 12}, {"d", 8}}},
        {"skills", {10, 10, 10, 10, 10, 10, 10, 10}}};
}

inline Json Team(std::int64_t id, const std::string& name, const std::string& manager, int franchise,
                 std::int64_t user) {
    return Json{{"id", id},
                {"name_medium", name},
                {"manager_name", manager},
                {"franchise_id", franchise},
                {"user_id", user}};
}

// The sample world's league match: 700001 ready, kick off within 600 s.
inline Json LeagueReady() {
    // The franchises 3 and 5 differ, so neither side is coloured as the own one. User 100001 is
    // the signed-in manager, here at home. Tests reuse this object for the cup and the champions
    // league.
    return Json{{"match_id", 700001},
                {"home_team", Team(5001, "Dev Circuit", "Dev Manager", 3, 100001)},
                {"away_team", Team(5002, "Rust Valley", "Ada Quill", 5, 100009)},
                {"best_players",
                 {{"home_team", {PlayerRecord(1), PlayerRecord(2), PlayerRecord(3)}},
                  {"away_team", {PlayerRecord(4), PlayerRecord(5), PlayerRecord(6)}}}},
                {"play_info", {{"play_now", true}, {"play_before", 600}}}};
}

// The match may be any JSON value, so a test can also send a text where an object belongs.
inline Json NextMatchReply(Json match, int seasonDay = 6) {
    return Json{{"data", {{"season_day", seasonDay}, {"match", std::move(match)}}}, {"error", nullptr}};
}

// Only the league has a match object; the cup and champions league have just their status words.
// The world tour carries none of its status flags and so counts as ready.
inline Json SampleMatch() {
    return Json{{"league_status", "entered"},
                {"match_status", {{"l", "6"}, {"c", "knocked_out"}, {"cl", "dnq"}, {"match_tab", "l"}}},
                {"l", LeagueReady()},
                {"wt2", {{"campaign", {{"expires_in", 5400}, {"multiplier", 2}}}, {"next_match_in", 3600}}}};
}

// The match page scene with the next-match hub and the 3D player model; the next-match visit's one-time
// staff message counts as seen unless a test says otherwise.
class NextMatchScene : public match_page_test::MatchPageScene {
protected:
    void SetUp() override {
        MatchPageScene::SetUp();
        PlayerModelTemplate::Register();
        testing_overlays::RegisterTutorialArrowTemplate();
        NextMatch_Page::RegisterTemplate();
        // This is a copy: the page is added to it and the whole is set back, which keeps the pages
        // the base scene configured.
        auto config = pages->PageConfig();
        config.pages.push_back({PageState::MATCHES_NEXTMATCH, NextMatch_Page::LOAD_PATH, 0, true});
        pages->SetPageConfig(config);
        Answer("delta-dna/request-engagement", Json{{"data", Json::object()}, {"error", nullptr}});
        // With these marked, neither the greetings nor the world-tour arrow appear. A test that
        // wants one marks its event incomplete before it opens the hub.
        for (auto event : {PlayerPrefsEvent::AFTER_TUTORIAL_NEXT_MATCH_FIRST_VISIT,
                           PlayerPrefsEvent::AFTER_TUTORIAL_WORLD_TOUR_TAB_FIRST_VISIT,
                           PlayerPrefsEvent::WORLD_TOUR_HAS_BEEN_VISITED})
            PlayerPrefsHelper::MarkAsComplete(event);
    }

    // Opens the hub on this reply of "match/get-next-match" and lets it arrive.
    NextMatch_Slide* OpenHub(const Json& reply) {
        // The answer has to be in place before the page is shown, since showing it sends the
        // request. A further call in the same test replaces the answer and shows the page again.
        Answer(NextMatch_Slide::GET_NEXT_MATCH_CALL, reply);
        pages->ShowPage(PageState::MATCHES_NEXTMATCH);
        Run(0.5);
        return ShownSlide<NextMatch_Slide>();
    }

    static std::string TextOf(platform::Text* text) { return text ? text->GetText() : "<none>"; }
    // Counts the parents too: an active object under an inactive one is not shown. Null gives
    // false, so a check for "not shown" also passes without an object.
    static bool Shown(platform::SceneObject* object) { return object && object->ActiveInHierarchy(); }
    static bool Shown(platform::Text* text) { return text && text->GetSceneObject().ActiveInHierarchy(); }
    static std::string Label(PPMainButton* button) {
        auto* placed = button ? button->PlacedPrefab() : nullptr;
        return placed && placed->buttonLabel ? placed->buttonLabel->GetText() : "<none>";
    }
    // The colour sits on the prefab the button has placed, so this is false until there is one.
    static bool Painted(PPMainButton* button, MainButtonColorPreset colour) {
        auto* placed = button ? button->PlacedPrefab() : nullptr;
        return placed && placed->holderDefault &&
               placed->holderDefault->GetColor() == MainButtonDefinitions::GetColorPreset(colour);
    }
    static bool Painted(CustomButton* button, MainButtonColorPreset colour) {
        return button && button->buttonGraphics &&
               button->buttonGraphics->GetColor() == MainButtonDefinitions::GetColorPreset(colour);
    }
};

} // namespace Quorvela::next_match_test
