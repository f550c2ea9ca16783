#include "tactics/pitch/TacticsField.h"

#include "core/DebugLog.h"

namespace Quorvela {

void TacticsField::SetValueSucces(const platform::Json& reply) {
    DebugLog::Log(reply);
}

// No whole line-up save can be pending until the pitch is filled automatically.
void TacticsField::OnDisable() {}

} // namespace Quorvela
