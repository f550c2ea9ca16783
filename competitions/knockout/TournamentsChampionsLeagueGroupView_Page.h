#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class TournamentsChampionsLeagueGroupViewScroller;
class TournamentsChampionsLeagueGroupView_Slide;

// The group view (TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW): one slide per group, A first, sharing one
// group content that moves into the slide shown. Opened without the reply, it sends the player to the
// hub.
class TournamentsChampionsLeagueGroupView_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "TournamentsChampionsLeagueGroupView_Page";
    static constexpr int GROUPS = 8;
    enum class Slides { GroupA = 1, GroupB, GroupC, GroupD, GroupE, GroupF, GroupG, GroupH };

    std::vector<TournamentsChampionsLeagueGroupView_Slide*> slides;
    TournamentsChampionsLeagueGroupViewScroller* scrollerObject = nullptr;
    std::array<platform::Json, GROUPS> dataForSlides;

    void SetupData(const platform::Json& data);
    // "GroupA" … "GroupH"; null for another name.
    TournamentsChampionsLeagueGroupView_Slide* GetSlide(const std::string& name) const;

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);

protected:
    void OnEnable() override;
};

class TournamentsChampionsLeagueGroupView_Slide : public Slide {
public:
    TournamentsChampionsLeagueGroupView_Page* groupViewPage = nullptr;

    std::string GetSlideName() override;
    void OnShow() override;
};

} // namespace Quorvela
