#pragma once
#include "core/PageState.h"
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <optional>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The page behind the training menu item (TRAINING_REDIRECT): asks the server whether a training is due
// and opens the mini-game (with the skip price) or the report (with the reply when a countdown runs),
// never through the history and always at the first slide. Entering it marks training as visited and
// removes the menu's forced training badge, whatever the server answers.
class TrainingRedirect_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "TrainingRedirect_Page";
    static constexpr char GET_CALL[] = "training/get-training";
    static constexpr char SKIP_COST_OPTION[] = "skip_cost";

    // Where a "training/get-training" reply leads.
    struct Route {
        PageState page = PageState::TRAINING_REPORT;
        // MINIGAME_TRAINING: the "skip_cost" option.
        std::optional<int> skipCost;
        // TRAINING_REPORT: the whole reply as page data, so that the report spares a call.
        bool passReply = false;
        bool operator==(const Route&) const = default;
    };
    static Route RouteFor(const platform::Json& reply);

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);

    void LoadData();
    void OnDataSuccess(const platform::Json& reply);

protected:
    void Start() override;
};

// The routing page's only slide: nothing of its own, no title.
class TrainingRedirect_Slide : public Slide {
public:
    std::string GetSlideName() override { return ""; }
};

} // namespace Quorvela
