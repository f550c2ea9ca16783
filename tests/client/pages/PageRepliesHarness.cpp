#include "tests/client/pages/PageRepliesHarness.h"

#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/ParseError.h"
#include "match/before/MatchesMatchCards_Slide.h"
#include "match/before/NextMatch_Slide.h"
#include "match/controller/MatchController.h"
#include "match/page/PostMatch_Modal.h"
#include "model/Club.h"
#include "model/PostMatch.h"
#include "session/DataManager.h"
#include "squad/PlayersSquad_Slide.h"
#include "squad/scouting/PlayersScouting_Slide.h"
#include "squad/transfer/PlayersTransferMarket_Slide.h"
#include "tests/support/StartTemplates.h"

#include "platform/engine/JsonParse.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace page_replies_test {
namespace {
using platform::Json;
using platform::SceneObject;

// A page's slide on its own object, as the page would hold it (its layout left out: every reader must
// stand a slide that has not built all of it).
template <class S> S* Bare(const char* name) {
    auto* object = SceneObject::Create(name);
    object->AddComponent<platform::RectTransform>();
    return object->AddComponent<S>();
}

void Drop(Quorvela::Slide* slide) {
    if (slide)
        slide->GetSceneObject().Destroy();
}
} // namespace

PageRepliesWorld::PageRepliesWorld() {
    testing_support::RegisterStartTemplates();
    Quorvela::ConfigOverrides overrides;
    overrides.api = "https://game.test";
    overrides.debug = false;
    Quorvela::Config::LoadSettings(overrides);
    platform::HttpClient::Install(http);
    http->Route(platform::HttpMethod::Get, "/generate_204", platform::FakeHttpClient::Reply::With(204));
    auto club = std::make_shared<Quorvela::Club>();
    club->ID = 5001;
    Quorvela::DataManager::Instance().SetClub(club);
    Quorvela::DataManager::Instance().SetLanguage("en-GB");
}

PageRepliesWorld::~PageRepliesWorld() {
    platform::HttpClient::Install(nullptr);
}

void PageRepliesWorld::Feed(std::string_view input) {
    using namespace Quorvela;
    // The match cards' call answered with the input as it came: the API client reads it first.
    http->Route(platform::HttpMethod::Post, std::string("/api/v1/") + MatchesMatchCards_Slide::GET_CALL,
                platform::FakeHttpClient::Reply::With(200, std::string(input)));
    auto* cards = Bare<MatchesMatchCards_Slide>("MatchCards");
    world.Step(4);
    Drop(cards);

    const Json reply = platform::ParseJson(input, /*allowExceptions=*/false);
    if (!reply.is_discarded()) {
        auto* next = Bare<NextMatch_Slide>("NextMatch");
        next->OnDataSuccess(reply);
        next->OnDataSuccessTutorial(reply);
        Drop(next);

        auto* squad = Bare<PlayersSquad_Slide>("Squad");
        squad->OnDataReply(reply);
        Drop(squad);

        auto* market = Bare<PlayersTransferMarket_Slide>("TransferMarket");
        market->OnTransferGet(reply);
        market->OnSearchPlayers(reply);
        market->OnSearchMorePlayers(reply);
        Drop(market);

        auto* scouting = Bare<PlayersScouting_Slide>("Scouting");
        scouting->OnFreeAgents(reply, false);
        scouting->OnFreeAgents(reply, true);
        Drop(scouting);

        // The summary reads the match's "postmatch" record through the controller, then its own call.
        auto* matchObject = SceneObject::Create("MatchPage");
        auto* controller = matchObject->AddComponent<MatchController>();
        const Json* data = reply.is_object() ? &reply : nullptr;
        if (data && data->contains("data") && (*data)["data"].is_object())
            data = &(*data)["data"];
        if (data && data->contains("postmatch")) {
            try {
                controller->postMatchData = PostMatch::GetPostMatch((*data)["postmatch"]);
            } catch (const ParseError&) {
                // The match page reports it and shows no summary figures.
            }
        }
        auto* summaryObject = SceneObject::Create("PostMatch");
        summaryObject->AddComponent<platform::RectTransform>();
        auto* summary = summaryObject->AddComponent<PostMatch_Modal>();
        summary->SetContent(controller, nullptr);
        summary->OnDataSuccess(reply);
        summaryObject->Destroy();
        matchObject->Destroy();
    }
    world.Step(4);
}

} // namespace page_replies_test
