#pragma once
#include "social/fanzone/FanLeagueCellData.h"

#include "platform/ui/RecyclingCellView.h"
#include "platform/ui/Sprite.h"

#include <array>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PPClubLogoFrame;

// A row of the fan league's table: position, franchise, wins, draws, fan score, active managers and the
// prize of its place; the own franchise drawn in white on blue. A tap opens that franchise's fan section.
class FanLeagueCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 75;

    static FanLeagueCellView* Create(platform::SceneObject* parent);

    platform::Text* positionLabel = nullptr;
    platform::Text* clubNameLabel = nullptr;
    platform::Text* winsLabel = nullptr;
    platform::Text* drawsLabel = nullptr;
    platform::Text* totalFanScore = nullptr;
    platform::Text* aktiveMansLabel = nullptr;
    platform::Image* buttonLeftGraphics = nullptr;
    platform::Image* buttonRightGraphics = nullptr;
    platform::Image* prizeImage = nullptr;
    std::array<platform::SpritePtr, 4> giftImages{};
    PPClubLogoFrame* clubLogo = nullptr;
    ButtonClickBehaviour* clickBehaviour = nullptr;
    int id = 0;

    void SetData(const FanLeagueCellData& row);
    void GoToClub();
    // The prize sprite of a table place: 3 for the top three, 2 down to 15th, 1 below.
    static int PrizeIndex(int rank);
};

} // namespace Quorvela
