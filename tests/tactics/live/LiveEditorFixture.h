#pragma once
#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"

#include "match/controller/MatchController.h"
#include "model/Match.h"
#include "model/MatchClub.h"
#include "session/DataManager.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/live/LiveTactics_Modal.h"
#include "tactics/live/Tactics.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {

using P = MatchPlayer::FieldPositions;
using Fields = std::map<std::string, std::string>;

// The live tactics modal over a running match: match 700001 of the own club 5001 (the sample match of
// the fixtures: 4-1-2-1-2 with ids 9001 to 9011 and the substitutes 9012 to 9014 on sub1 to sub3) at
// minute 30, with the game's modal layer and a fake game server that accepts every order.
class LiveEditorFixture : public OverlayScene {
protected:
    static constexpr char kOrders[] = "/api/v1/match/run-live-orders";
    static constexpr char kOk[] = R"({"data":{"success":true},"error":null})";
    // The starters' strength in the sample match (sums of their slots' groups).
    static constexpr float kStartersStrength = 385;

    void SetUp() override {
        OverlayScene::SetUp();
        platform::DeviceInfo::SetScreen(1080, 1920, 160);
        UseFakeGameServer(http);
        Answer(kOk);
        WidgetTemplates::RegisterAll();
        LiveTactics_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back({ModalType::LIVE_MATCH_TACTICS, LiveTactics_Modal::LOAD_PATH});
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        club->Strengths = std::make_shared<Club::ClubStrength>();
        club->Strengths->Goalkeeping = 60;
        club->Strengths->Defending = 130;
        club->Strengths->Midfielding = 126;
        club->Strengths->Attacking = 69;
        DataManager::Instance().SetClub(club);

        std::ifstream in(std::string(testing_support::FixturesDir()) + "/match.json");
        const platform::Json match = platform::Json::parse(in)["data"]["match"];
        auto* object = SceneObject::Create("MatchPage", root);
        controller = object->AddComponent<MatchController>();
        controller->match = std::make_shared<Match>();
        controller->match->clubs = std::make_shared<Match::Clubs>();
        controller->match->clubs->home = MatchClub::ClubFromToken(match["clubs"]["home"]);
        controller->match->clubs->away = MatchClub::ClubFromToken(match["clubs"]["away"]);
        controller->matchId = 700001;
        controller->currentMinute = 30;
        world.Step();
    }

    void Answer(const std::string& reply) {
        http->Route(platform::HttpMethod::Post, kOrders, platform::FakeHttpClient::Reply::With(200, reply));
    }

    Tactics* Open(bool reset = false) {
        modal = dynamic_cast<LiveTactics_Modal*>(modals->SetModal(ModalType::LIVE_MATCH_TACTICS));
        if (!modal)
            return nullptr;
        modal->SetLiveTactics(controller, reset);
        modals->Show();
        // The show animation runs to its end: a hide during it is refused.
        world.Advance(1);
        return modal->tactics;
    }
    // Lets the modal's hide (or a reply) run to its end.
    void Settle() { world.Advance(1); }

    FieldPositionBox* Slot(P position) const { return editor()->tacticsField->FindSlot(position); }
    std::int64_t Occupant(P position) const {
        auto player = Slot(position)->Player();
        return player ? player->id : 0;
    }
    // A tap on a slot, as the pitch hands it to the editor.
    void Tap(P position) { editor()->tacticsField->OnPositionClickedOnField(Slot(position)); }
    void Move(P from, P to) {
        Tap(from);
        Tap(to);
    }
    float TokenAlpha(P position) const {
        auto* slot = Slot(position);
        return slot->playerbox && slot->playerbox->fader ? slot->playerbox->fader->Alpha() : -1;
    }
    std::string Text(platform::Text* text) const { return text ? text->GetText() : ""; }

    // The fields of every order request, the common ones left out.
    std::vector<Fields> Sent() const {
        std::vector<Fields> sent;
        for (const auto& request : http->RequestsTo(kOrders)) {
            Fields fields;
            for (const auto& [name, value] : request.request.fields)
                if (name != "token" && name != "APP_VERSION" && name != "DEVICE_PLATFORM")
                    fields[name] = value;
            sent.push_back(fields);
        }
        return sent;
    }

    Tactics* editor() const { return modal ? modal->tactics : nullptr; }

    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    MatchController* controller = nullptr;
    LiveTactics_Modal* modal = nullptr;
};

} // namespace Quorvela::testing_overlays
