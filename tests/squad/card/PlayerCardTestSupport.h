/*
 * Builds the players and the scene that the card tests stand on. A test's changes are laid over
 * the sample robot's record, Player::PlayerFromToken turns that into a player, and Open hands it
 * to GameCardManager and returns the card once it has appeared. PlayerCardScene::SetUp registers
 * the templates and effects, logs in a club and routes the first replies, so a derived fixture
 * calls it before adding its own.
 */
#pragma once
#include "model/Club.h"
#include "model/Player.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "presentation/model/ScriptForDefaultPellarSelectionModel.h"
#include "session/DataManager.h"
#include "squad/card/PlayerCard3DController.h"
#include "squad/card/PlayerCard3DTemplate.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"
#include "ui/badges/BadgeTemplates.h"
#include "ui/effects/EffectBoughtStamp.h"
#include "ui/effects/HandEffect.h"
#include "ui/effects/StateAnimator.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/net/FakeHttpClient.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace Quorvela::testing_card {

using namespace testing_overlays;
using platform::FakeHttpClient;
using platform::Json;

// Given to both the logged-in club and the sample robot, which makes a robot without a club_id
// change the user's own player.
constexpr std::int64_t kOwnClub = 900001;
constexpr char kGetPlayer[] = "/api/v1/player/get-player";
constexpr char kBuyListing[] = "/api/v1/transfer/buy";
constexpr char kBuyFreeAgent[] = "/api/v1/transfer/buy-free-agent";
constexpr char kDnaData[] = "/api/v1/public/get-dna-data";

// A null pointer counts as not shown. Only the object's own flag is read, so something active
// under a hidden parent still counts as shown; use ActiveInHierarchy where that matters.
inline bool Shown(const platform::Component* c) {
    return c && c->GetSceneObject().ActiveSelf();
}
inline bool Shown(const platform::SceneObject* o) {
    return o && o->ActiveSelf();
}

// A reply as the local game server answers it.
inline std::string ServerReply(const std::string& path) {
    // A file that cannot be opened yields an empty string instead of an error, so a wrong path
    // shows up later as an empty reply body.
    std::ifstream file(std::string(testing_support::DevServerWorldDir()) + "/replies/" + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The sample robot's record (dressed, of the own club) with the changes a test asks for.
inline Json RobotRecord(const Json& changes = Json::object()) {
    // Parsed afresh on each call, so one test's changes cannot leak into another record.
    Json record = Json::parse(ScriptForDefaultPellarSelectionModel::jsonPellar)["data"]["player"];
    record["club_id"] = kOwnClub;
    record["names"] = {{"full_name", "Ada Gearwright"}, {"name", "Ada"}};
    record["status"] = {{"charge", 80}};
    // Replaces whole top-level entries and does not merge: passing names with a last_name, for
    // example, drops the sample's full_name unless it is repeated.
    for (auto& [key, value] : changes.items())
        record[key] = value;
    return record;
}
inline std::shared_ptr<Player> Robot(const Json& changes = Json::object()) {
    return Player::PlayerFromToken(RobotRecord(changes));
}
// Its DNA strands: ids of the sample world's definitions, repeated to the count.
inline Json Strands(int count) {
    // The four ids repeat in order, so seven strands are 101, 205, 311, 412, 101, 205, 311; a
    // count of 0 gives an empty array.
    const int ids[] = {101, 205, 311, 412};
    Json strands = Json::array();
    for (int i = 0; i < count; ++i)
        strands.push_back({{"id", ids[i % 4]}, {"checksum", ""}, {"sell_value", 100}});
    return strands;
}

// The client's overlay layers with the 3D card, the player model and the card's effects registered,
// a logged-in club and a fake game server that knows the DNA definitions.
class PlayerCardScene : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        // The fake server is connected and knows the DNA definitions before templates are
        // registered or a card is opened.
        UseFakeGameServer(http);
        http->Route(platform::HttpMethod::Post, kDnaData,
                    FakeHttpClient::Reply::With(200, ServerReply("public/get-dna-data/all.json")));
        WidgetTemplates::RegisterAll();
        BadgeTemplates::RegisterAll();
        PlayerModelTemplate::Register();
        PlayerCard3DTemplate::Register();
        RegisterTutorialArrowTemplate();
        RegisterEffect<HandEffect>("Effects/HandEffect", [](HandEffect* hand, SceneObject* object) {
            hand->obj = object;
            hand->animator = object->AddComponent<StateAnimator>();
        });
        RegisterEffect<EffectBoughtStamp>("Effects/EffectBoughtStamp",
                                          [](EffectBoughtStamp* stamp, SceneObject* object) {
                                              stamp->labelBought = MakeText("LabelBought", object);
                                          });
        auto club = std::make_shared<Club>();
        club->ID = kOwnClub;
        club->league_division = 3;
        DataManager::Instance().SetClub(club);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        // The pages the card leads to.
        int i = 0;
        for (auto state :
             {PageState::PLAYERS_SQUAD, PageState::RESEARCH_BUILD_CHAMBER, PageState::RESEARCH_FACTORY}) {
            // The running number keeps the three template names apart, CardTarget0 to CardTarget2,
            // so that none replaces another.
            const std::string name = "CardTarget" + std::to_string(i++);
            RegisterPageTemplate(name, state);
            ServePage(state, name, true);
        }
    }

    // Registers a factory that builds an effect from code, with the caller's wire function filling
    // in the component's references.
    template <class E, class Wire> static void RegisterEffect(const std::string& path, Wire wire) {
        // Path and wire are captured by value because the factory runs long after this call has
        // returned.
        platform::Resources::Register(path, [path, wire](SceneObject* parent) {
            // The object is named after the part behind the first slash: Effects/HandEffect gives
            // HandEffect. Without a slash, npos + 1 wraps to 0 and the whole path is used.
            auto* object = SceneObject::Create(path.substr(path.find('/') + 1), parent);
            object->AddComponent<platform::RectTransform>();
            // Kept inactive while the component is added and wired, so code that runs on
            // activation does not meet unset references.
            object->SetActive(false);
            wire(object->AddComponent<E>(), object);
            object->SetActive(true);
            return object;
        });
    }

    // Opens the card on a player and lets it appear.
    PlayerCard3DController* Open(std::shared_ptr<Player> player,
                                 std::shared_ptr<PlayerCardAdditionalData> data = nullptr,
                                 bool autoSwipe = false) {
        // The manager takes the swipe flag before the extra data, the reverse of this function's
        // own order.
        GameCardManager::ShowPlayerCard(std::move(player), autoSwipe, std::move(data));
        world.Advance(1);
        return Card();
    }
    // Gives null when the manager's current card is not a PlayerCard3DController.
    static PlayerCard3DController* Card() {
        return dynamic_cast<PlayerCard3DController*>(GameCardManager::CurrentPlayerCard());
    }
    void AnswerGetPlayer(const Json& reply) {
        http->Route(platform::HttpMethod::Post, kGetPlayer, FakeHttpClient::Reply::With(200, reply.dump()));
    }

    // Created with the fixture and shared with the game server set-up, so tests can add routes and
    // inspect the requests afterwards.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

} // namespace Quorvela::testing_card
