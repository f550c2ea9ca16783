#pragma once
#include "ui/modals/Modal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class DNAInfo;
class PPMainButton;
class TextRevealer;

// Before a build (BUILD_CHAMBER_ASSISTANT): the assistant manager offers a suggested build by position
// or a manual build (goalkeeper or outfield). During the build-chamber tutorial it shows a tutorial text
// first, cannot be closed, and offers only the suggested attacker. The opener sets both actions before
// it shows; an action left unset is skipped.
class BuildChamberAssistant_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/BuildChamberAssistant_Modal";

    platform::Image* staffImage = nullptr;
    platform::Text *labelTutorial = nullptr, *labelStart = nullptr, *labelYes = nullptr, *labelNo = nullptr;
    PPMainButton *buttonTutorial = nullptr, *buttonYes = nullptr, *buttonNo = nullptr,
                 *buttonNoGoalkeeper = nullptr, *buttonNoOutfielder = nullptr, *buttonYesAttacker = nullptr,
                 *buttonYesDefender = nullptr, *buttonYesMidfielder = nullptr, *buttonYesGoalkeeper = nullptr;
    platform::SceneObject *holderYes = nullptr, *holderNo = nullptr, *holderStart = nullptr,
                          *holderTutorial = nullptr;
    TextRevealer* textRevealer = nullptr;
    // The modal always passes no list.
    std::function<void(const std::vector<std::shared_ptr<DNAInfo>>*, bool)> OnReturnManual;
    // "a", "d", "m" or "g".
    std::function<void(const std::string&)> OnReturnSuggested;

    static void RegisterTemplate();

    void ToggleStartGroup(bool showStart);
    void ToggleYesNo(bool highlightYes);
    void SelectionNo(bool isGK);
    void SelectionYes(const std::string& position);

protected:
    void Awake() override;

private:
    void SetupButtons(bool tutorialDone);
    void Highlight(bool tutorial);
};

} // namespace Quorvela
