#pragma once
#include "club/training/TrainingReportCellData.h"
#include "club/training/TrainingReportCellView.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"

#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class TrainingReport_Slide;

// The data source of the training report's list: one row per player after the last training, keepers
// and outfield players together, largest AI gain first.
class TrainingReportScrollerController
    : public ScrollerController<TrainingReportCellData, TrainingReportCellView> {
public:
    TrainingReport_Slide* trainingReportSlide = nullptr;
    platform::RecyclingListView* listView = nullptr;
    std::vector<TrainingReportCellData> listOfCellData;
    std::vector<TrainingReportCellData> goalKeepers, notGoalKeepers, combinedList;

    // Builds the rows of a "training/get-training-report" reply: gains from the squads before and after
    // (paired by player id), or from "gains" where the reply holds them.
    void FillData(const platform::Json& reply);

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(listOfCellData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return TrainingReportCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
