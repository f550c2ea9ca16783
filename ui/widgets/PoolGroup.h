#pragma once

namespace Quorvela {

// Groups of pooled widgets by the layer that holds them.
enum class PoolGroup { MAIN = 0, MODAL = 1 };

} // namespace Quorvela
