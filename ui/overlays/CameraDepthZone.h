#pragma once

namespace Quorvela {

// The depth zones an extra camera can join: above the pages (100 to 199), above the modal layer
// (200 to 299) or under the pages (0 to 99).
enum class CameraDepthZone : int {
    ABOVE_MAIN = 0,
    ABOVE_MODAL = 1,
    UNDERNEATH_MAIN = 2,
};

// Where in its zone a new camera goes: above or below every camera already placed there.
enum class CameraDepthZonePlacement : int {
    TOP = 0,
    BOTTOM = 1,
};

} // namespace Quorvela
