/*
 * Builds the fan zone's server replies as Json and sets up a fixture that serves them through a
 * fake HTTP client. The builders nest: clubs and a quest go into a section, standings go into a
 * league, and Ok wraps the result in a data/error envelope. A test registers a reply with Answer
 * before it shows a page, calls Settle so that the request and the animations run, then inspects
 * the page or the recorded requests. Reward chests go to a modal that reports through static
 * fields, which outlive a single test, so SetUp resets its counters.
 */
#pragma once
#include "core/PlayerPrefsHelper.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "social/fanzone/FanLeague_Page.h"
#include "social/fanzone/FanSection_Page.h"
#include "ui/confirm/RewardModal.h"

#include "tests/ui/modals/OverlayScene.h"

#include "platform/engine/Json.h"
#include "platform/net/FakeHttpClient.h"

#include <string>
#include <vector>

namespace Quorvela::testing_overlays {

// Replies of the fan zone's endpoints as the server sends them.
namespace fanzone_replies {

using platform::Json;

inline Json Manager(std::int64_t id, const char* name, int rank) {
    Json club{{"id", id},
              {"league_type", "ll"},
              {"division", 3},
              {"region", "utk"},
              {"kit", {{"two_colors_1", "#FF0000"}, {"two_colors_2", "#00FF00"}}},
              {"ranks", {{"franchise", rank}}}};
    // A null name leaves the key out altogether, which is not the same reply as an empty or null
    // "manager_name".
    if (name)
        club["manager_name"] = name;
    return club;
}

// Ids, names and ranks count up together: Managers(3, 6101) gives ids 6101 to 6103, "Boss 1" to
// "Boss 3" and ranks 1 to 3. A count of 0 gives an empty array, not null.
inline Json Managers(int count, std::int64_t firstId = 6001) {
    Json clubs = Json::array();
    for (int i = 0; i < count; ++i)
        clubs.push_back(Manager(firstId + i, ("Boss " + std::to_string(i + 1)).c_str(), i + 1));
    return clubs;
}

// The score is a Json value, so a caller can pass a pair such as [42, 37] or any other shape. The
// opponent's name holds a "<b>" so that markup arriving in server text is part of the default
// reply.
inline Json Quest(Json score, const char* type = "competitive_goals", bool claimable = false,
                  int rarity = 3) {
    return {{"quest",
             {{"type", type},
              {"score", std::move(score)},
              {"ends", 3},
              {"replace", {{"[opponent]", "Rust <b>Valley"}, {"[rarity]", "9"}, {"[absent]", "x"}}}}},
            {"rewards", Json::array({{{"rarity", rarity}, {"claimable", claimable}}})},
            {"franchises", Json::array({{{"id", 3}, {"name_medium", "Dev Circuit"}},
                                        {{"id", 7}, {"name_medium", "Rust Valley"}}})}};
}

// A fan section reply as the server sends it.
inline Json Section(int franchise, Json clubs, Json newest = Json::array(), int clubsCount = 128,
                    Json quest = Quest(Json::array({42, 37}))) {
    // Id 3 gets the signed-in club's franchise name, and every other id gets the name with markup
    // in it. The ranked clubs sit three levels down, at rank_info.clubs_ranks.clubs, while the
    // newest ones are at the top level.
    return {{"franchise",
             {{"id", franchise}, {"name_medium", franchise == 3 ? "Dev Circuit" : "Rust <i>Valley"}}},
            {"rank_info",
             {{"clubs_count", clubsCount},
              {"world_rank", 4},
              {"region_rank", 2},
              {"clubs_ranks", {{"clubs", clubs}}}}},
            {"new_clubs", std::move(newest)},
            {"quest_info", std::move(quest)}};
}

// Standings of `rows` franchises; the own one (3) in fourth place, reputation falling from 60 by one.
inline Json Standings(int rows) {
    // Rank 1 gets id 101, 29 wins, reputation 59 and fan score 999; rank 4 gets id 3 in place of
    // 104. With fewer than four rows the own franchise is not in the table.
    Json standings = Json::array();
    for (int rank = 1; rank <= rows; ++rank)
        standings.push_back({{"id", rank == 4 ? 3 : 100 + rank},
                             {"name", "Franchise " + std::to_string(rank)},
                             {"won", 30 - rank},
                             {"draw", 2},
                             {"p", "88"},
                             {"rank", rank},
                             {"reputation", 60 - rank},
                             {"season_goal", 5000},
                             {"fan_score", 1000 - rank}});
    return standings;
}

inline Json League(int rows = 20, Json personal = {{"claimable", false}, {"gift_rarity", 4}},
                   Json team = {{"claimable", false}, {"gift_rarity", 5}}) {
    // Starts as an object so that "rewards" is still sent as {} when both arguments are null; a
    // single null drops just that key.
    Json rewards = Json::object();
    if (!personal.is_null())
        rewards["personal"] = std::move(personal);
    if (!team.is_null())
        rewards["team"] = std::move(team);
    return {{"data", {{"standings", Standings(rows)}}},
            {"tournament_countdown", 3},
            {"rewards", rewards},
            {"personal_score", {{"points", 1250}, {"franchise_points", 980.5}}}};
}

} // namespace fanzone_replies

// A reward modal that records what it was asked to show.
class RecordingRewardModal : public RewardModal {
public:
    // Static because the modal is created inside a registered factory and the test holds no
    // pointer to it. A chests value of -1 means nothing has been shown yet. SetUp does not reset
    // rarity, so read it only after chests has changed.
    static inline int created = 0;
    static inline int chests = -1;
    static inline RarityConfig::Rarity rarity = RarityConfig::Rarity::COMMON;
    static inline platform::Json rewards;
    void SpawnMultipleRewards(const platform::Json& shown, int amount, RarityConfig::Rarity r) override {
        rewards = shown;
        chests = amount;
        rarity = r;
    }
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>&) override {}
    void SpawnGift(int, RarityConfig::Rarity, const platform::Json&, const platform::Json&) override {}
    void PrepareStaffModalPopAfterInvestorFlow(bool) override {}

protected:
    // Counts the creation and does not call the base class, so the base's own Awake work does not
    // run.
    void Awake() override { ++created; }
};

// The fan zone's pages against a fake game server, the sample club (5001, franchise 3 "Dev Circuit")
// signed in and its first visits already seen.
class FanZoneScene : public OverlayScene {
protected:
    using Json = platform::Json;
    static constexpr std::int64_t kOwnClub = 5001;
    static constexpr int kOwnFranchise = 3;

    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        FanSection_Page::RegisterTemplate();
        FanLeague_Page::RegisterTemplate();
        ServePage(PageState::FANZONE_FANSECTION, FanSection_Page::LOAD_PATH, true);
        ServePage(PageState::FANZONE_FAN_LEAGUE, FanLeague_Page::LOAD_PATH, true);
        // These pages are navigation targets, so each gets a plain template under a name made
        // unique by the numeric value of its state. A derived fixture can serve the real page for
        // one of them after this SetUp has run.
        for (auto state :
             {PageState::FANZONE_FANSECTION_FRANCHISE_RANK, PageState::FANZONE_FANSECTION_MANAGER_RANK,
              PageState::FANZONE_FANSECTION_NEWEST_MANAGER}) {
            const std::string name = "Test" + std::to_string(static_cast<int>(state));
            RegisterPageTemplate(name, state);
            ServePage(state, name, true);
        }
        platform::Resources::Register("Modals/RewardChests_Modal", [](SceneObject* parent) {
            auto* object = SceneObject::Create("RewardChests_Modal", parent);
            object->AddComponent<platform::RectTransform>();
            object->AddComponent<RecordingRewardModal>()->modalType = ModalType::REWARD_CHESTS;
            return object;
        });
        RecordingRewardModal::created = 0;
        RecordingRewardModal::chests = -1;
        RecordingRewardModal::rewards = nullptr;
        auto club = std::make_shared<Club>();
        club->ID = kOwnClub;
        club->FranchiseID = kOwnFranchise;
        club->SetNameMed("Dev Circuit");
        DataManager::Instance().SetClub(club);
        for (auto event : {PlayerPrefsEvent::INTRO_FLOW_FRANCHISE_FAN_SECTION_FIST_VISIT,
                           PlayerPrefsEvent::INTRO_FLOW_FAN_LEAGUE_FIRST_VISIT})
            PlayerPrefsHelper::MarkAsComplete(event);
    }

    static std::string Path(const std::string& endpoint) { return "/api/v1/" + endpoint; }
    // The HTTP status is 200 even for an Error reply, so a failure reaches the page through the
    // body and not through the transport.
    void Answer(const std::string& endpoint, const Json& reply) {
        http->Route(platform::HttpMethod::Post, Path(endpoint),
                    platform::FakeHttpClient::Reply::With(200, reply.dump()));
    }
    static Json Ok(Json data) { return {{"data", std::move(data)}, {"error", nullptr}}; }
    static Json Error(const char* key) { return {{"data", nullptr}, {"error", key}}; }
    std::vector<platform::FakeHttpClient::Recorded> Sent(const std::string& endpoint) const {
        return http->RequestsTo(Path(endpoint));
    }
    std::string LastField(const std::string& endpoint, const char* field) const {
        const auto sent = Sent(endpoint);
        return sent.empty()
                   ? "<none>"
                   : platform::FakeHttpClient::Field(sent.back().request, field).value_or("<absent>");
    }
    // Polls a second time because advancing the world can start new requests; the last short step
    // gives the page time to act on their replies.
    void Settle(double seconds = 0.5) {
        http->PollUntilIdle();
        world.Advance(seconds);
        http->PollUntilIdle();
        world.Advance(0.1);
    }
    // Taps through the modal's fade-in.
    void ShowModal() { Settle(1.5); }

    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
};

} // namespace Quorvela::testing_overlays
