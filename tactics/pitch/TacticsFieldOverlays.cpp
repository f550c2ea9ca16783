#include "tactics/pitch/TacticsField.h"

namespace Quorvela {

// The protection lines and brutality zones are not drawn yet: the placement rules call these entry
// points after every move, and they have nothing to redraw until the overlays exist.
void TacticsField::SetProtLines() {}
void TacticsField::ToggleProtLines(bool) {}
void TacticsField::SetBrutFields() {}
void TacticsField::SetToggleForBrutProt(int) {}

} // namespace Quorvela
