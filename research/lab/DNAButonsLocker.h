#pragma once
#include "research/lab/DNALabData.h"
#include "research/lab/SelectDNAButton.h"
#include "research/lab/UnlockDependingOnTheOneBefore.h"

namespace Quorvela {

// The lab's lock chain: slot n opens once slot n - 1 holds a strand.
class DNAButonsLocker : public UnlockDependingOnTheOneBefore<SelectDNAButton, DNALabData> {};

} // namespace Quorvela
