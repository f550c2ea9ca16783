/*
 * Shared fixture for the super-league tests: it registers the page and its picker modal, signs in
 * a club of a given league and builds the replies and page options that the tests feed in. A test
 * usually signs in, then calls OpenSuperLeague, which sets the answer and opens the page, and then
 * reads the slide or the picker.
 */
#pragma once
#include "tests/competitions/LeagueScene.h"

#include "competitions/league/SuperLeagueTable_Modal.h"
#include "competitions/league/SuperLeagueTable_Slide.h"
#include "competitions/league/SuperLeague_Page.h"
#include "core/PlayerPrefsHelper.h"

namespace Quorvela::testing_overlays {

// The league scene with the super-league page and its group picker; both one-time visit flags are taken
// unless a test clears them.
class SuperLeagueScene : public LeagueScene {
protected:
    static constexpr char kGetLeague[] = "tournament/get-league";

    void SetUp() override {
        LeagueScene::SetUp();
        SuperLeague_Page::RegisterTemplate();
        ServePage(PageState::TOURNAMENTS_SUPER_LEAGUE, SuperLeague_Page::LOAD_PATH, true);
        SuperLeagueTable_Modal::RegisterTemplate();
        // The picker is found through this entry, so it needs both the template registered above
        // and a line in the modal configuration.
        modals->modalConfig.modals.push_back(
            {ModalType::SUPER_LEAGUE_SELECTION, "SuperLeagueSelection_Modal"});
        // With both flags taken the president's message stays away, and tests of other things do
        // not have it in front of the page.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SUPER_LEAGUE_FIRST_VISIT);
    }

    void SignInLeague(LeaguelLevelType type, int division, int group) {
        // Signing in comes first, as the type and group are then written onto the signed-in club.
        SignIn(division);
        DataManager::Instance().Club()->LeagueType = type;
        DataManager::Instance().Club()->Group = group;
    }

    // The premier division, super-league division 1 with 4 groups, division 2 with 40, then more.
    static Json Divisions(int count = 10) {
        Json list = Json::array();
        list.push_back({{"division", 1}, {"league_type", "pd"}, {"groups", 1}});
        // The count includes the premier division, so the loop stops one short: a count of 3 gives
        // pd 1, sl 1 with 4 groups and sl 2 with 40.
        for (int division = 1; division < count; ++division)
            list.push_back(
                {{"division", division}, {"league_type", "sl"}, {"groups", division == 1 ? 4 : 40}});
        return list;
    }
    // A table of 12 clubs of that league type (none without one) listing the divisions.
    static Json SuperTable(const std::string& type, int divisions = 10) {
        Json reply = Table(12, 3, {{"super_league_divisions", Divisions(divisions)}});
        if (!type.empty())
            for (auto& club : reply["data"]["clubs"])
                club["league_type"] = type;
        return reply;
    }
    // League("sl", 3, 12) makes the page ask for "division=sl3 group=12".
    static PageOptionsPtr League(const std::string& type, int division, int group) {
        auto options = PageOptions::GetInstance(SuperLeague_Page::OPTS_DIVISION_NUM, division);
        options->Add(SuperLeague_Page::OPTS_DIVISION_TYPE, type);
        options->Add(SuperLeague_Page::OPTS_GROUP, group);
        return options;
    }
    SuperLeagueTable_Slide* OpenSuperLeague(const Json& reply, PageOptionsPtr options = nullptr) {
        // The answer must be in place before the page opens, because opening it sends the request.
        Answer(kGetLeague, reply);
        return OpenPage<SuperLeagueTable_Slide>(PageState::TOURNAMENTS_SUPER_LEAGUE, options);
    }
    SuperLeagueTable_Modal* Picker() const {
        // Null when no modal is open or when the current one is of another kind.
        return dynamic_cast<SuperLeagueTable_Modal*>(modals->CurrentModal());
    }
};

} // namespace Quorvela::testing_overlays
