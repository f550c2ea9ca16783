#pragma once
#include "tests/home/HomeServerCalls.h"
#include "tests/ui/modals/OverlayScene.h"

#include "session/DataManager.h"
#include "session/TutorialManager.h"

#include "platform/net/FakeHttpClient.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {

// The client's layers with a game server behind a fake HTTP client and the tutorial at the given step,
// for the pages of the new-user road. Each page test serves its own page; the road's next pages are
// plain test pages.
class OnboardingScene : public OverlayScene, protected HomeServerCalls {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        http->Route(platform::HttpMethod::Put, "/api/v1/public/send-delta-event",
                    platform::FakeHttpClient::Reply::With(200, R"({"data":{},"error":null})"));
        WidgetTemplates::RegisterAll();
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
    }

    void TearDown() override {
        OverlayScene::TearDown();
        platform::Resources::ClearTemplates();
    }

    void Settle(double seconds = 0.5) { SettleOn(world, seconds); }

    void StartTutorialAt(TutorialState state) {
        TutorialManager::IsInTestingMode = false;
        TutorialManager::Initialize(state);
        TutorialManager::TutorialInProgress = true;
    }

    // A plain page for a state the road leads to.
    void StubPage(PageState state) {
        const std::string name = "Stub" + std::to_string(static_cast<int>(state));
        RegisterPageTemplate(name, state);
        ServePage(state, name, false);
    }

    // The tutorial steps reported so far, as "step" or "step:extra".
    std::vector<std::string> ReportedSteps() const {
        std::vector<std::string> steps;
        for (const auto& sent : http->RequestsTo("/api/v1/public/send-delta-event")) {
            if (!sent.request.json || sent.request.json->value("name", "") != "tutorialStep")
                continue;
            const auto& p = (*sent.request.json)["params"];
            std::string step = std::to_string(std::stoi(p.value("tutorialPart", "0")) * 100000 +
                                              std::stoi(p.value("tutorialStep", "0")) * 1000 +
                                              std::stoi(p.value("tutorialSubstep", "0")));
            if (!p.value("typeThing", "").empty())
                step += ":" + p.value("typeThing", "");
            steps.push_back(step);
        }
        return steps;
    }
};

} // namespace Quorvela::testing_overlays
