#pragma once
#include "competitions/knockout/CupScheduleMatchCellData.h"
#include "competitions/knockout/KnockOutRowParts.h"

#include "platform/ui/RecyclingCellView.h"

#include <array>

namespace Quorvela {

class Cup_Schedule_Slide;

// A match row of the cup bracket: both clubs, the score boxes (the winner green, the other red; a draw
// colours the away side as the winner), and an arrow to the next round except in the final. A club's
// strip opens its club page; its drags and presses go to both brackets of the slide.
class CupScheduleMatchCellView : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "CupScheduleMatchCellView";

    Cup_Schedule_Slide* slideParent = nullptr;
    std::array<KnockOutRowParts::Side, 2> sides;
    std::array<platform::Text*, 2> results{};
    std::array<platform::Image*, 2> clubBackgroundsResults{};
    platform::Image* nextRoundArrow = nullptr;
    std::array<std::int64_t, 2> clubIDs{};
    std::array<int, 2> franchiseIDs{};

    static CupScheduleMatchCellView* Create(platform::SceneObject* parent, platform::Vec2 size);

    void SetData(const CupScheduleMatchCellData& data);
    void ResetCells();
    void ColorName(int index);
    void ColorCell(int index);

private:
    void Relay(int touch, platform::PointerEventData& event);
};

} // namespace Quorvela
