#pragma once

namespace platform {
class SceneObject;
}

namespace Quorvela {

class ClubStaff_Slide;

// Lays out the staff slide on its slide object: the list on the left, the info panels on the right,
// the hire mode over both.
ClubStaff_Slide* BuildStaffSlide(platform::SceneObject* slideObject);

} // namespace Quorvela
