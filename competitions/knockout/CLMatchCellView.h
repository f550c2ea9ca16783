#pragma once
#include "competitions/knockout/CLMatchCellData.h"
#include "competitions/knockout/KnockOutRowParts.h"

#include "platform/ui/RecyclingCellView.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Quorvela {

class ChampionsLeagueKnockOut_Slide;

// A row of the champions-league bracket: a group as a mini table (the top two green, the others red),
// a tie with its legs and total (the winner green), or the final. Clubs' strips open their club pages;
// the match strips hand their drags and presses to the slide's bracket.
class CLMatchCellView : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "CLMatchCellView";
    static constexpr char SYMBOL_FOR_UNPLAYED_MATCH[] = "X";

    ChampionsLeagueKnockOut_Slide* slideParent = nullptr;
    platform::SceneObject* cellMatchUp = nullptr;
    platform::SceneObject* cellGroup = nullptr;
    platform::Image* nextRoundArrow = nullptr;
    std::array<KnockOutRowParts::Side, 2> matchSides;
    std::array<platform::Text*, 2> resultsTwoClubA{}, resultsTwoClubB{};
    std::array<platform::Text*, 3> resultsThreeClubA{}, resultsThreeClubB{};
    std::array<platform::Text*, 2> resultsFinal{};
    platform::SceneObject* matchTwoResults = nullptr;
    platform::SceneObject* matchThreeResults = nullptr;
    platform::SceneObject* matchFinalResults = nullptr;
    std::array<platform::Image*, 3> clubABackgroundsThreeResults{}, clubBBackgroundsThreeResults{};
    platform::Image* clubABackgroundsOneResult = nullptr;
    platform::Image* clubBBackgroundsOneResult = nullptr;
    platform::Text* groupName = nullptr;
    std::array<KnockOutRowParts::Side, 4> groupSides;
    std::array<platform::Text*, 4> groupResultsModifier{}, groupResultsTotal{};
    std::array<platform::Image*, 4> clubBackgroundsGroupResults{};
    std::array<platform::Image*, 4> clubBackgroundsGroupResultsSplitter{};
    std::vector<std::int64_t> franchiseIDs;

    static CLMatchCellView* Create(platform::SceneObject* parent, platform::Vec2 matchSize);
    // "+#;-#;0".
    static std::string SignedNumber(int value);

    void SetData(const CLMatchCellData& data);
    void SetUpButtons(const std::vector<std::int64_t>& clubIDs, bool isGroup);
    void ResetMatchCell();
    static void MarkScoreAsUnplayed(platform::Text* label);
    static void MarkScoreAsNormal(platform::Text* label);

private:
    void SetGroup(const CLMatchCellData& data);
    void SetMatch(const CLMatchCellData& data);
    void Relay(int touch, platform::PointerEventData& event);
};

} // namespace Quorvela
