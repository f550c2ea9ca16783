#pragma once
#include "competitions/league/LeagueTableCellData.h"
#include "ui/widgets/ColorPresets.h"

#include "platform/ui/RecyclingCellView.h"

#include <array>
#include <cstdint>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PPClubLogoFrame;

// A recycled row of a league or super-league table: place, zone strip and marker, logo, club and manager, the
// five last results, the numbers of the league record. A tap opens the club's page.
class LeagueTableCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 75;
    // The table is shown enlarged (League_Page), so a row is narrow in its own units.
    static constexpr float ROW_WIDTH = 600;

    // Builds the row template under parent.
    static LeagueTableCellView* Create(platform::SceneObject* parent);

    // The strip colour and marker of a place; the relegation places depend on the own club's division.
    enum class Marker { GoldTrophy, SilverTrophy, ArrowUp, NeutralDash, ArrowDown };
    struct Zone {
        ColorPresets strip;
        Marker marker;
    };
    static Zone ZoneOf(int position, int ownDivision);
    // The super league's zones, the same in every division; place 2 of the premier division is blue.
    static Zone SuperLeagueZoneOf(int position, bool premierLeague);
    // "+5" for 1 or more, otherwise the plain number.
    static std::string GoalDifferenceText(int difference);
    // The colour of a form square; nothing for a value that is no outcome.
    static bool RecColor(Club::Outcome outcome, ColorPresets& colour);

    platform::Text* positionLabel = nullptr;
    platform::Text* clubNameLabel = nullptr;
    platform::Text* clubOwnerLabel = nullptr;
    // Shows the games played.
    platform::Text* goalPointsLabel = nullptr;
    platform::Text* winsLabel = nullptr;
    platform::Text* drawsLabel = nullptr;
    platform::Text* lossesLabel = nullptr;
    platform::Text* goalsForGoalsAgainstLabel = nullptr;
    platform::Text* goalDifferenceLabel = nullptr;
    // Shows the points.
    platform::Text* playedLabel = nullptr;
    // The form squares, oldest result first.
    platform::Image* rec1 = nullptr;
    platform::Image* rec2 = nullptr;
    platform::Image* rec3 = nullptr;
    platform::Image* rec4 = nullptr;
    platform::Image* rec5 = nullptr;
    std::array<platform::Image*, 5> FormSquares() const { return {rec1, rec2, rec3, rec4, rec5}; }
    platform::Image* managerIcon = nullptr;
    platform::Image* leftSideBackground = nullptr;
    platform::SceneObject* goldTrophy = nullptr;
    platform::SceneObject* silverTrophy = nullptr;
    platform::SceneObject* arrowUp = nullptr;
    platform::SceneObject* arrowDown = nullptr;
    platform::SceneObject* neutralDash = nullptr;
    platform::Text* neutralDashLabel = nullptr;
    PPClubLogoFrame* clubLogoFrame = nullptr;
    CustomButton* rowButton = nullptr;
    std::int64_t clubId = 0;

    void SetData(const LeagueTableCellData& row);
    void ResetCell();
    static void SetRecColor(platform::Image* image, Club::Outcome outcome);
    // The row's tap: the club page of the row's club.
    void GoToClub() const;

private:
    platform::SceneObject* MarkerObject(Marker marker) const;
};

} // namespace Quorvela
