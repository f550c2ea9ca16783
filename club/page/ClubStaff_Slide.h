#pragma once
#include "ui/navigation/Slide.h"

namespace Quorvela {

// The own club's staff slide of the club page; it shows nothing yet.
class ClubStaff_Slide : public Slide {};

} // namespace Quorvela
