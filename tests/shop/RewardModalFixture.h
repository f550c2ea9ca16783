/*
 * Puts the reward modal into a scene with registered templates, served pages, a fake HTTP client
 * and a balance of 5000 credits. The free functions build reward JSON in the server's shape; Pop
 * hands it to ModalHelper and returns the modal once it has opened. RunThrough then plays the
 * user, clicking from one reward to the next, and returns what it saw as strings that a test
 * compares as a whole list. Animations move only when world.Advance is called, so a button or page
 * can be checked only after enough time has been advanced for it to appear.
 */
#pragma once
#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"

#include "competitions/worldtour/WorldTourNew_Page.h"
#include "competitions/worldtour/WorldTourTierUpgrade_Modal.h"
#include "shop/rewards/CanisterTemplate.h"
#include "shop/rewards/OpenRewardChest.h"
#include "shop/rewards/RewardQueue.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/confirm/ModalHelper.h"

#include "core/Alerts.h"
#include "core/PlayerPrefsHelper.h"
#include "session/DataManager.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/effects/OverlayEffectTemplates.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/navigation/PageOptions.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"

#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {

using platform::FakeHttpClient;
using platform::Json;
using Rarity = RarityConfig::Rarity;

inline Json Credits(int amount) {
    return {{"type", "credits"}, {"amount", amount}};
}
inline Json Booster(int amount) {
    return {{"type", "staff_booster"}, {"amount", amount}};
}
inline Json Item(int amount) {
    return {{"type", "item"}, {"amount", amount}, {"item", {{"item_id", 1}, {"rarity", 3}}}};
}
inline Json Card(int amount) {
    return {{"type", "matchcard"},
            {"amount", amount},
            {"card", {{"card_id", 6}, {"rarity", 3}, {"amount", 6}, {"current", 6}, {"next", 14}}}};
}
// DNA of the sample world's definitions.
inline Json Dna(const char* type, std::vector<int> ids) {
    // An id outside this table makes at() throw std::out_of_range, so a mistyped id stops the test
    // instead of producing DNA with an empty checksum.
    static const std::map<int, std::string> checksums{
        {101, "a1f3"}, {205, "9c0d"}, {311, "77e2"}, {412, "0b5a"}, {501, "2765"}, {502, "a116"},
        {503, "1ac7"}, {504, "9478"}, {505, "0e29"}, {506, "87da"}, {507, "018b"}, {508, "7b3c"},
        {509, "f4ed"}, {510, "6e9e"}, {511, "e84f"}, {512, "6200"}, {513, "dbb1"}, {514, "5562"},
        {515, "cf13"}, {516, "48c4"}, {517, "c275"}, {518, "3c26"}, {519, "b5d7"}, {520, "2f88"},
        {521, "a939"}, {522, "22ea"}, {523, "9c9b"}, {524, "164c"}, {525, "8ffd"}, {526, "09ae"}};
    Json dnas = Json::array();
    for (int id : ids)
        dnas.push_back({{"id", id}, {"checksum", checksums.at(id)}, {"sell_value", 100}});
    return {{"type", type}, {"dnas", dnas}};
}

// A path that cannot be opened gives an empty string, not an error, so a wrong path shows up only
// later, where the reply is parsed.
inline std::string WorldReply(const std::string& path) {
    std::ifstream file(std::string(testing_support::DevServerWorldDir()) + "/replies/" + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The client's layers with the reward modal and the pooled widgets; a game server behind a fake HTTP
// client answers the DNA definitions.
class RewardModalTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        http->Route(platform::HttpMethod::Post, "/api/v1/public/get-dna-data",
                    FakeHttpClient::Reply::With(200, WorldReply("public/get-dna-data/all.json")));
        WidgetTemplates::RegisterAll();
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
        Reward_Modal::RegisterTemplate();
        CanisterTemplate::Register();
        for (auto [state, name] : {std::pair{PageState::CLUB_ACHIEVEMENTS, "Achievements"},
                                   std::pair{PageState::RESEARCH_FACTORY, "Factory"},
                                   std::pair{PageState::FANZONE_FAN_LEAGUE, "FanLeague"}}) {
            RegisterPageTemplate(name, state);
            ServePage(state, name, true);
        }
        // The world-tour page takes the claimed points back; its tour data does not matter here.
        WorldTourNew_Page::RegisterTemplate();
        WorldTourTierUpgrade_Modal::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, WorldTourNew_Page::LOAD_PATH, true);
        http->Route(platform::HttpMethod::Post, "/api/v1/world-tour/get-world-tour",
                    FakeHttpClient::Reply::With(200, R"({"data":null,"error":null})"));
        // This is the balance after a gain: a reward of 1500 credits is therefore counted up from
        // 3500 to 5000.
        DataManager::Instance().Credits = 5000;
    }

    void OnPage(PageState state) {
        pages->ShowPage(state, false);
        world.Advance(0.5);
    }
    // Null when no modal is open, and also when the current modal is of another type, such as the
    // shop. RunThrough takes both as the end of the rewards.
    Reward_Modal* Modal() const { return dynamic_cast<Reward_Modal*>(modals->CurrentModal()); }
    // Skips children that await destruction, so that during a reload the outgoing page is not
    // returned in place of its successor. Tests compare this pointer before and after the rewards
    // to tell a reload from an untouched page.
    GamePage* PageObject() const {
        for (auto& child : pageHolder->Children())
            if (!child->DestroyPending())
                if (auto* page = child->GetComponent<GamePage>())
                    return page;
        return nullptr;
    }
    // The 0.3 s opens the modal but ends before chests can be tapped; tests with chests advance
    // another 1.2 s first. The poll then delivers the replies to requests made while opening.
    Reward_Modal* Pop(const Json& rewards, int chests = 0, Rarity rarity = Rarity::COMMON,
                      bool shop = false) {
        ModalHelper::PopRewardsModal(rewards, shop, chests, rarity);
        world.Advance(0.3);
        http->PollUntilIdle();
        return Modal();
    }
    // The button grows into place, so being active and interactable is not enough: below half its
    // size it does not yet count as tappable.
    bool ContinueTakesTaps(Reward_Modal* modal) const {
        auto* button = modal->continueBtn->PlacedPrefab();
        return button && modal->continueBtn->GetSceneObject().ActiveInHierarchy() &&
               button->IsInteractable() &&
               modal->continueBtn->GetSceneObject().GetTransform().LocalScale().x > 0.5f;
    }
    static bool Shown(PPMainButton* button) {
        auto* placed = button ? button->PlacedPrefab() : nullptr;
        return placed && button->GetSceneObject().ActiveInHierarchy() && placed->IsInteractable();
    }
    // Taps through every reward until the modal closes or shows nothing to go on from: the reveal button
    // of each DNA pack (seen as "<kind> <pack size>"), then its next-pack or continue button.
    std::vector<std::string> RunThrough() {
        std::vector<std::string> seen;
        // The bound ends the run on a modal that never closes; the list it returns then fails the
        // comparison instead of the test hanging.
        for (int i = 0; i < 30; ++i) {
            world.Advance(4.5);
            http->PollUntilIdle();
            // One more step after the replies lets the modal act on them before its buttons are
            // looked at.
            world.Step();
            auto* modal = Modal();
            if (!modal)
                break;
            if (Shown(modal->revealBtn)) {
                seen.push_back(modal->rewardType + " " + std::to_string(modal->canisterSpawnAmount));
                Click(modal->revealBtn);
                continue;
            }
            if (Shown(modal->nextPackBtn)) {
                Click(modal->nextPackBtn);
                continue;
            }
            // An open modal without a usable continue button ends the run and stays open, as
            // happens after a world-tour ticket.
            if (!ContinueTakesTaps(modal))
                break;
            // DNA kinds were already noted at their reveal button, so noting them here too would
            // list them twice. Items and cards share one screen and give a single "item" without
            // an amount.
            if (modal->rewardType != "dna" && modal->rewardType != "dna_pack")
                seen.push_back(modal->rewardType == "item"
                                   ? "item"
                                   : modal->rewardType + " " + std::to_string(modal->rewardAmount));
            Click(modal->continueBtn);
            world.Advance(2.5);
        }
        return seen;
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

} // namespace Quorvela::testing_overlays
