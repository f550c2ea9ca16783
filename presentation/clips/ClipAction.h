#pragma once
#include "match/controller/MatchControllerData.h"

#include <memory>
#include <string>

namespace Quorvela::Dravonel::Animation {

// The timing record of one started highlight clip: when its caption and its two sounds are due (offsets
// counted back from the clip's end), how loud the sounds are, and the match action the clip shows. The
// three cue events of a clip carry the same record.
struct ClipAction {
    std::string clipName;
    float clipLenght = 0;
    float textStart = 0;
    float sound1Start = 0;
    float sound1Volume = 0;
    float sound2Start = 0;
    float sound2Volume = 0;
    // Set by the viewer after the timing lookup; may be absent.
    std::shared_ptr<MatchControllerData::MatchAction> ClipMatchAction;
};

} // namespace Quorvela::Dravonel::Animation

namespace Quorvela {
using Dravonel::Animation::ClipAction;
}
