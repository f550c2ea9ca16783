#pragma once
#include "club/training/TrainingReportCellData.h"

#include "platform/ui/RecyclingCellView.h"

#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PlayerProfileFrame;
class PPSkillCircle;
class TrainingReport_Slide;

// A row of the training report: the player's portrait, short name and AI gain, a badge for each skill
// sum that rose by 1 or more, and the skill circles with the player's own line drawn large. Tapping it
// opens the player's 3D card.
class TrainingReportCellView : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "TrainingReportCellView";
    static constexpr float ROW_HEIGHT = 75;

    static TrainingReportCellView* Create(platform::SceneObject* parent);

    TrainingReport_Slide* trainingReportSlide = nullptr;
    platform::SceneObject *standardCell = nullptr, *listInfoCell = nullptr;
    platform::Text *playerNameText = nullptr, *playerGain = nullptr;
    PlayerProfileFrame* playerFacePicture = nullptr;
    PPSkillCircle *leftCircle = nullptr, *middleCircle = nullptr, *rightCircle = nullptr;
    ButtonClickBehaviour* buttonSpawnPlayerCard = nullptr;
    platform::SceneObject *defenseStatGain = nullptr, *midStatGain = nullptr, *attStatGain = nullptr,
                          *gkStatGain = nullptr;
    platform::Text *defenseStatGainText = nullptr, *midStatGainText = nullptr, *attStatGainText = nullptr,
                   *gkStatGainText = nullptr;
    std::string playerId;
    bool isInfoCell = false;

    void SetData(const TrainingReportCellData& data);
    void SpawnPlayerCard();
};

} // namespace Quorvela
