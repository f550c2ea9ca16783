#pragma once
#include "competitions/worldtour/WorldTourData.h"

#include "platform/engine/Component.h"

#include <cstdint>
#include <memory>

namespace platform {
class Image;
class LayoutElement;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;
class WarpAnimationScript;
class WorldTour_Slide;

// One match marker of the first world tour's match row: the opponent's logo and the score, opened with
// a kick-off (or watch) button for the match to play, closed with its points counted in.
class ClubBehavior : public platform::Component {
public:
    WorldTour_Slide* worldTourScript = nullptr;
    platform::Text* scoreLabel = nullptr;
    PPMainButton* kickOffButton = nullptr;
    platform::LayoutElement* layout = nullptr;
    platform::SceneObject* divider = nullptr;
    platform::Image* logo = nullptr;
    WarpAnimationScript* warpScript = nullptr;
    std::shared_ptr<WorldTourData> dataForClub;
    int ownClubNumber = 0;
    // The match to play or watch; 0 makes a new one.
    std::int64_t matchID = 0;

    void SetData(std::shared_ptr<WorldTourData> data, int clubNumber, int currentActiveClub, int logoID);
    void SetPointsVisual();
    void SetPoints();
    void ActivateTheChosenClub();
    void ActivateTheChosenClubInstantly(bool pointsGotten);
    void CloseClub();
    void FinishedMatch();
    void ResetClub();

protected:
    void OnEnable() override;

private:
    // The marker's match; null when the region has no match at this place.
    const WorldTourData::WorldTourFranchise* Match() const;
    void ColourScore();
    void WatchCheck();
};

} // namespace Quorvela
