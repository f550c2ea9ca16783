#pragma once
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/Math.h"
#include "platform/ui/PointerEventData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class KnockOutScroller;
class PPClubLogoFrame;

// The pieces both brackets' rows are made of: one club's strip (background, logo, name, manager) with its
// tap area and score box, and the colours of the own club and of the others.
namespace KnockOutRowParts {

struct Side {
    platform::Image* background = nullptr;
    PPClubLogoFrame* logo = nullptr;
    platform::Text* name = nullptr;
    platform::Text* managerName = nullptr;
    platform::Image* managerIcon = nullptr;
    ButtonClickBehaviour* tapArea = nullptr;
};

// One club's strip of the given size, centred at position.
Side MakeSide(platform::SceneObject* parent, const std::string& prefix, int index, platform::Vec2 size,
              platform::Vec2 position);
// A score box: its background and label.
platform::Text* MakeScore(platform::SceneObject* parent, const std::string& name, platform::Vec2 position,
                          platform::Vec2 size, platform::Image** background);

// Names and manager icon in WHITE on BLUE_ALTERNATIVE for the own club, HEADER_GREY on WHITE_STANDARD
// for another.
void ColourSide(const Side& side, bool ownClub);
void SetShown(const Side& side, bool shown);
void Fill(platform::Image* image, MainButtonColorPreset preset);
void Paint(platform::Text* label, ColorPresets preset);
// Other players' names go into rich text escaped.
void SetNames(const Side& side, const std::string& clubName, const std::string& managerName);
// The tap area opens the club page of that club (kept in the history); none for club 0.
void SetClubTap(ButtonClickBehaviour* tapArea, std::int64_t clubId);
// Hands the tap area's drags and presses on (a press's end as the end of a drag).
void RelayTouches(ButtonClickBehaviour* tapArea, std::function<void(int, platform::PointerEventData&)> relay);

enum Touch { DRAG = 0, DOWN = 1, END = 2 };
// Hands one relayed touch to the bracket (none: dropped).
void Deliver(KnockOutScroller* bracket, int touch, platform::PointerEventData& event);

} // namespace KnockOutRowParts
} // namespace Quorvela
