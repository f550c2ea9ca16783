#pragma once
#include "ui/sound/SoundConfig.h"

namespace Quorvela {

// Plays a sound slot of the sound manager's catalogue (nothing when there is no manager).
struct WidgetSound {
    static void Play(AudioContainerSound SoundConfig::*slot);
};

} // namespace Quorvela
