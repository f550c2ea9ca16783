#pragma once

namespace Quorvela {

// Which background picture a main button shows.
enum class MainButtonSpritePreset { STANDARD = 0, FORM = 1 };

} // namespace Quorvela
