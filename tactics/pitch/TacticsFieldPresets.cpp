#include "tactics/pitch/TacticsField.h"

#include "core/DebugLog.h"

namespace Quorvela {

// The presets modal does not exist yet; the button only says so in the debug log.
void TacticsField::OnPresetsClicked() {
    DebugLog::Log("TacticsField: no line-up presets yet");
}

} // namespace Quorvela
