#pragma once
#include "research/lab/HighlighterBehaviour.h"
#include "research/lab/SelectDNAButton.h"

namespace Quorvela {

// The lab's slot group: marks one filled slot for replacement.
class DnaButonHighlighterBehaviour : public HighlighterBehaviour<SelectDNAButton> {};

} // namespace Quorvela
