#pragma once
#include "core/Config.h"
#include "model/MatchPlayer.h"
#include "session/DataManager.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/TacticsField.h"
#include "tactics/pitch/TacticsFieldTemplate.h"

#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela::tactics_test {

using FieldPositions = MatchPlayer::FieldPositions;
using PlayerPtr = std::shared_ptr<MatchPlayer>;
using Fields = std::map<std::string, std::string>;

// A player with an id, a line-up position ("" for none) and a top skill value.
inline PlayerPtr MakePlayer(std::int64_t id, const std::string& position, int top = 40,
                            Player::PersonalityType personality = Player::PersonalityType::NONE) {
    auto player = std::make_shared<MatchPlayer>();
    player->id = id;
    player->fieldPositionEnum =
        position.empty() ? FieldPositions::NONE : MatchPlayer::ParseFieldPosition(position);
    player->fieldPosition = position;
    player->topSkillValue = top;
    player->skillSum = std::make_shared<Player::SkillSum>();
    player->skillSum->attack = player->skillSum->midfield = player->skillSum->defense = top;
    player->Personality = std::make_shared<Player::PersonalityInfo>();
    player->Personality->type = personality;
    player->status = std::make_shared<Player::Status>();
    player->names = std::make_shared<Player::Names>();
    player->names->name = "P" + std::to_string(id);
    return player;
}

// A 1080 by 1920 screen with one canvas (a unit a pixel), the pitch built from its layout with a squad
// list beside it, the shared templates of a real start, and a fake game server that answers every
// line-up move.
class PitchFixture : public ::testing::Test {
protected:
    static constexpr char kMoves[] = "/api/v1/tactics/set-players-pos";

    PitchFixture() {
        testing_support::RegisterStartTemplates();
        platform::DeviceInfo::SetScreen(1080, 1920, 160);
        ConfigOverrides overrides;
        overrides.api = "https://game.test";
        overrides.debug = false;
        Config::LoadSettings(overrides);
        platform::HttpClient::Install(http);
        http->Route(platform::HttpMethod::Post, kMoves,
                    platform::FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})"));
        DataManager::Instance().ApiToken = "tactics-test-token";
        auto* root = platform::SceneObject::Create("Main");
        auto* canvasRect = platform::RectTransform::Create("Canvas", root);
        canvasRect->GetSceneObject().AddComponent<platform::Canvas>();
        canvas = &canvasRect->GetSceneObject();
        list = platform::SceneObject::Create("List", canvas)->AddComponent<TacticsPlayerList>();
        Rebuild();
    }

    // A fresh pitch in place of the current one (for each row of a table).
    void Rebuild() {
        if (field)
            field->GetSceneObject().DestroyImmediate();
        http->ClearRequests();
        field = TacticsFieldTemplate::Build(canvas);
        field->tacticsPlayerList = list->WeakThis<TacticsPlayerList>();
        field->OnFieldChange = [this] { ++fieldChanges; };
    }

    // The line-up on the pitch and in the squad list; the pitch is set up with it.
    void Init(std::vector<PlayerPtr> players, bool live = false) {
        list->players = players;
        field->InitField(players, live);
        world.Step();
    }

    // 4-4-2 with ids 1 to 11 (gk, dl, dcl, dcr, dr, ml, mcl, mcr, mr, fcl, fcr), substitutes 21 to 23 on
    // sub1 to sub3 and reserves 31 and 32; with tenStarters the forward 11 is a reserve.
    std::vector<PlayerPtr> Squad(bool tenStarters = false) {
        const char* positions[] = {"gk", "dl", "dcl", "dcr", "dr", "ml", "mcl", "mcr", "mr", "fcl", "fcr"};
        std::vector<PlayerPtr> players;
        for (int i = 0; i < 11; ++i)
            players.push_back(MakePlayer(i + 1, tenStarters && i == 10 ? "" : positions[i], 40 + i));
        for (int i = 0; i < 3; ++i)
            players.push_back(MakePlayer(21 + i, "sub" + std::to_string(i + 1), 30 + i));
        players.push_back(MakePlayer(31, ""));
        players.push_back(MakePlayer(32, ""));
        return players;
    }

    PlayerPtr Player(std::int64_t id) const {
        for (auto& player : list->players)
            if (player->id == id)
                return player;
        return nullptr;
    }
    FieldPositionBox* Slot(FieldPositions position) const { return field->FindSlot(position); }
    std::int64_t Occupant(FieldPositions position) const {
        auto player = Slot(position)->Player();
        return player ? player->id : 0;
    }

    // The fields of every move sent so far (common fields left out).
    std::vector<Fields> Moves() const {
        std::vector<Fields> moves;
        for (auto& sent : http->RequestsTo(kMoves)) {
            Fields fields;
            for (auto& [name, value] : sent.request.fields)
                if (name.rfind("player", 0) == 0)
                    fields[name] = value;
            moves.push_back(fields);
        }
        return moves;
    }

    testing_support::TestWorld world;
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    platform::SceneObject* canvas = nullptr;
    TacticsField* field = nullptr;
    TacticsPlayerList* list = nullptr;
    int fieldChanges = 0;
};

} // namespace Quorvela::tactics_test
