#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <functional>

namespace platform {
class Text;
}

namespace Quorvela {

class PPMainButton;

// The end-of-season modal (SEASON_EVALUATION): the manager hub hands it the "season_evaluation" object
// of its claim, and its claim button shows the season's rewards, already granted by the server, in the
// reward modal that takes its place. It makes no server call.
class SeasonEvaluation_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/SeasonEvaluation_Modal";

    // Registers the modal's template under PREFAB.
    static void RegisterTemplate();

    // Template parts.
    platform::Text* labelModalHeader = nullptr;
    PPMainButton* buttonClaim = nullptr;

    // Set by the opener: becomes the modal manager's hide action when the claim opens the rewards, so it
    // runs when the reward modal closes.
    std::function<void()> OnAfterHideThis;

    void Set(const platform::Json& data);
    void Claim();
    void ActionAfter();

    const platform::Json& Data() const { return data_; }

protected:
    void OnEnable() override;

private:
    platform::Json data_ = platform::Json::object();
};

} // namespace Quorvela
