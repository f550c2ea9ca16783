#pragma once
#include "platform/engine/Guid.h"

namespace Quorvela {

// The platform's random identifiers (platform/engine/Guid.h) under the game's name.
using Guid = platform::Guid;

} // namespace Quorvela
