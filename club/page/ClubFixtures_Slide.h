#pragma once
#include "club/page/FixtureScrollerController.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ClubFixtureFilter_Modal;
class ButtonClickBehaviour;

// The club page's fixtures slide: loads "club/get-fixtures" on its first showing and lists the fixtures;
// the filter modal hides match types, refilling from the kept reply without a new call.
class ClubFixtures_Slide : public Slide {
public:
    static constexpr char GET_FIXTURES_CALL[] = "club/get-fixtures";

    FixtureScrollerController* controller = nullptr;
    ButtonClickBehaviour* filterButton = nullptr;
    platform::FadeGroup* contentHolder = nullptr;
    platform::SceneObject* seasonUpdateNotice = nullptr;

    std::array<bool, FixtureScrollerController::FILTER_GROUPS> savedFilterToggles{true, true, true, true,
                                                                                  true};
    std::optional<platform::Json> fixtureData;
    bool hasLiveMatchCurrently = false;
    std::int64_t id = 0;
    bool onShowAlreadyRun = false;

    std::string GetSlideName() override;
    void OnShow() override;

    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void OpenFilterSelection();
    // Copies the boxes' states into the saved filters and refills from the kept reply.
    void UpdateFilters(const std::array<bool, FixtureScrollerController::FILTER_GROUPS>& checkBoxes);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quorvela
