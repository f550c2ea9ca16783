#pragma once
#include "ui/sound/AudioContainerMusic.h"
#include "ui/sound/AudioContainerSound.h"
#include "ui/sound/AudioContainerSoundArray.h"
#include "ui/sound/SoundSlots.h"

#include "platform/engine/Json.h"

#include <optional>
#include <string>

namespace Quorvela {

// The catalogue of every sound and piece of music the client plays: screens name a slot and play it.
// Filled from the table config/soundConfig.json: { "slots": { "<slot>": { "clip": "<file below
// sounds/>" | "clips": [...], "volume": 0.8, "usePitchVariation": false } } }. A slot the table leaves
// out keeps no clip and plays nothing.
struct SoundConfig {
    static constexpr char DEFAULT_FILE[] = "config/soundConfig.json";

#define QUORVELA_SOUND_FIELD(name) AudioContainerSound name;
#define QUORVELA_ARRAY_FIELD(name) AudioContainerSoundArray name;
#define QUORVELA_MUSIC_FIELD(name) AudioContainerMusic name;
    QUORVELA_SOUND_SLOTS(QUORVELA_SOUND_FIELD, QUORVELA_ARRAY_FIELD, QUORVELA_MUSIC_FIELD)
#undef QUORVELA_SOUND_FIELD
#undef QUORVELA_ARRAY_FIELD
#undef QUORVELA_MUSIC_FIELD

    // The built-in catalogue; an empty one (error logged) when the table is missing or malformed.
    static SoundConfig Load(const std::string& file = DEFAULT_FILE);
    // Nullopt with the reason in error for a malformed table or an unknown slot name. A clip file that
    // cannot be loaded leaves its slot empty (the clip loader logs it).
    static std::optional<SoundConfig> FromJson(const platform::Json& table, std::string* error = nullptr);
};

} // namespace Quorvela
