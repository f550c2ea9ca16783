#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// CLUB_HISTORY_RECORDS: a plain page with one slide, ClubRecords_Slide.
class ClubRecords_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ClubRecords_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// One line of a records block: what it is and its two values.
struct ClubRecord {
    platform::Text *header = nullptr, *stat1 = nullptr, *stat2 = nullptr;
};

// A club's all-time and season records ("club/get-records"), reloaded whenever the slide is shown.
class ClubRecords_Slide : public Slide {
public:
    static constexpr char GET_CALL[] = "club/get-records";
    static constexpr int OVERALL_ENTRIES = 12;
    static constexpr int SEASON_ENTRIES = 9;

    std::vector<ClubRecord> overallRecords, seasonRecords;
    platform::FadeGroup *canvasClub = nullptr, *canvasSeason = nullptr;
    platform::SceneObject *seasonRecordsObj = nullptr, *overallRecordObj = nullptr;
    platform::RectTransform* scrollContentRect = nullptr;

    void OnShow() override;
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    std::string GetSlideName() override;
};

} // namespace Quorvela
