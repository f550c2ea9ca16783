#include "tactics/pitch/TacticsField.h"

namespace Quorvela {} // namespace Quorvela
