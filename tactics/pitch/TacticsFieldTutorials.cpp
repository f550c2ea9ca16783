#include "tactics/pitch/TacticsField.h"

namespace Quorvela {

// The match tutorial's substitution step does not gate the pitch yet: every slot may be clicked and
// every slot may show its selected highlight.
bool TacticsField::SlotClickAllowed(FieldPositionBox&) {
    return true;
}

bool TacticsField::SelectedHighlightAllowed(FieldPositionBox&) {
    return true;
}

} // namespace Quorvela
