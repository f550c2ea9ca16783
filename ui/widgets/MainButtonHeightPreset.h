#pragma once

namespace Quorvela {

// The height class of a button; layouts size the button by it.
enum class MainButtonHeightPreset { NORMAL = 0, THIN = 1, BIG = 2, FREE = 3 };

} // namespace Quorvela
