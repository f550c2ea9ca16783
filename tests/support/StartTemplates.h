#pragma once
#include "ui/badges/BadgeTemplates.h"
#include "ui/cards/CardTemplates.h"
#include "ui/sound/SoundManager.h"

namespace testing_support {

// The shared templates a real start registers before any screen asks for them: the sound manager and
// the pooled cards and badges (the pool adds the plain widgets itself when it wakes). A test's own
// template registered afterwards replaces one of these. For a fixture that builds screens without the
// start.
inline void RegisterStartTemplates() {
    Quorvela::SoundManager::RegisterTemplate();
    Quorvela::CardTemplates::RegisterAll();
    Quorvela::BadgeTemplates::RegisterAll();
}

} // namespace testing_support
