#pragma once

namespace Quorvela {

// The views a player picture can be rendered in.
enum class PlayerModelViewModes : int { FULL = 0, UPPER_BODY = 1, SHIRT = 2, FACE = 3, FACE_DNA = 4 };

} // namespace Quorvela
