#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class ScrollView;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Club;
class Fixture;
class FixtureCellView;
class PPClubLogoFrame;
class TournamentsChampionsLeagueGroupView_Page;

// One group's table and fixtures, moved into the slide that shows it. The two top rows carry the green
// zone strip whatever their points; only the own club's fixtures can be opened.
class TournamentsChampionsLeagueGroupViewScroller : public platform::Component {
public:
    static constexpr int ROWS = 4;
    static constexpr int FIXTURES = 12;
    static constexpr float FADE_TIME = 0.3f;

    TournamentsChampionsLeagueGroupView_Page* groupViewPage = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
    platform::ScrollView* scrollRect = nullptr;
    std::array<std::shared_ptr<Club>, ROWS> clubsInGroup;
    std::array<std::shared_ptr<Fixture>, FIXTURES> clubFixtures;
    platform::Text* groupNameLabel = nullptr;
    std::array<platform::Image*, ROWS> groupLeftSideGraphics{};
    std::array<ButtonClickBehaviour*, ROWS> groupViewButtons{};
    std::array<platform::Text*, ROWS> groupViewClubName{}, groupViewClubOwner{}, groupViewGamesPlayed{},
        groupViewWin{}, groupViewLosses{}, groupViewDraws{}, groupViewGFGA{}, groupViewDifference{},
        groupViewPoints{};
    std::array<PPClubLogoFrame*, ROWS> groupClubLogoFrameTextures{};
    std::array<platform::Image*, ROWS> groupViewManagerIcons{}, groupViewCellBackgrounds{};
    std::array<std::int64_t, ROWS> clubStandingIDs{};
    platform::SceneObject* fixtureListHolder = nullptr;
    std::vector<FixtureCellView*> fixtureCells;

    void SetupScroller(int slideIndex);
    void FillData(const platform::Json& data);

private:
    void ClearRows();
};

} // namespace Quorvela
