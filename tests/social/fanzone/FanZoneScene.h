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

// A reward modal that records what it was asked to show.
class RecordingRewardModal : public RewardModal {
public:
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
