#pragma once
#include "club/page/FixtureScrollerController.h"
#include "ui/modals/Modal.h"

#include <array>
#include <functional>

namespace Quorvela {

class PPFormButtonCheckBox;
class PPMainButton;

// The fixtures filter (FIXTURES_FILTER): one check box per group of match types. Ticking only changes
// the box; the update button hands every box's state to OnFilterUpdated and closes. Closing any other
// way keeps the old filters.
class ClubFixtureFilter_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/FixturesFilter_Modal";
    using Toggles = std::array<bool, FixtureScrollerController::FILTER_GROUPS>;
    static constexpr const char* GROUP_TERMS[FixtureScrollerController::FILTER_GROUPS] = {
        "Tournaments/TourneyNames/League", "Tournaments/TourneyNames/Cup",
        "Tournaments/TourneyNames/Champions League", "Tournaments/TourneyNames/Fan League",
        "Tournaments/TourneyNames/Friendly"};

    static void RegisterTemplate();

    PPMainButton* updateButton = nullptr;
    std::array<PPFormButtonCheckBox*, FixtureScrollerController::FILTER_GROUPS> filterToggles{};
    std::function<void(const Toggles&)> OnFilterUpdated;

    void SetData(const Toggles& buttonStartStates);
    void UpdateButton();
    void OpenModalSound() override;
    const Toggles& States() const { return states_; }

protected:
    void Awake() override;

private:
    Toggles states_{true, true, true, true, true};
};

} // namespace Quorvela
