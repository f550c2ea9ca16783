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

namespace Quorvela {

// The guided first placement of a brutality or protection player does not lock or hint on the pitch
// yet: the page's list and placement call these, and they change nothing.
void TacticsField::LockTacticsForPlacement() {}
void TacticsField::UnlockTacticsForPlacement() {}
void TacticsField::HideTutorialPlaceBrutProtObj(std::shared_ptr<Player>) {}
void TacticsField::HideArrowBrutProt() {}

} // namespace Quorvela
