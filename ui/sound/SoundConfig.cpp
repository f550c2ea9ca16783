/*
 * Turns the JSON sound table into a SoundConfig, all or nothing. Load reads the file and passes it
 * to FromJson, which checks the slot names and then reads each known slot through ReadSlot and
 * Reader. The first error stops the reading and its message travels back through the error pointer
 * for Load to log; Load then returns a default SoundConfig, so a bad table never leaves a
 * half-filled one.
 */
#include "ui/sound/SoundConfig.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <vector>

namespace Quorvela {
namespace {

// Reads one slot's entry. It holds references to the entry and the slot name, so it must not
// outlive them; ReadSlot uses it as a temporary.
struct Reader {
    const platform::Json& entry;
    const std::string& slot;
    std::string* error;

    bool Fail(const std::string& why) const {
        if (error)
            *error = "sound slot " + slot + ": " + why;
        return false;
    }
    // A missing key keeps the slot's default. Both ends count as valid: 0 and 1 pass, 1.01 fails.
    bool Volume(float& volume) const {
        if (!entry.contains("volume"))
            return true;
        if (!entry["volume"].is_number())
            return Fail("volume is no number");
        volume = entry["volume"].get<float>();
        if (volume < 0 || volume > 1)
            return Fail("volume is outside 0 to 1");
        return true;
    }
    bool Pitch(bool& pitch) const {
        if (!entry.contains("usePitchVariation"))
            return true;
        if (!entry["usePitchVariation"].is_boolean())
            return Fail("usePitchVariation is no boolean");
        pitch = entry["usePitchVariation"].get<bool>();
        return true;
    }
    // Null is allowed and leaves the slot without a clip.
    bool Clip(const platform::Json& name, std::shared_ptr<platform::AudioClip>& clip) const {
        if (name.is_null())
            return true;
        if (!name.is_string())
            return Fail("a clip is no file name");
        clip = platform::AudioClip::Load(name.get<std::string>());
        return true;
    }
    bool Read(AudioContainerSound& s) const {
        return (!entry.contains("clip") || Clip(entry["clip"], s.clip)) && Volume(s.volume) &&
               Pitch(s.usePitchVariation);
    }
    bool Read(AudioContainerMusic& m) const {
        return (!entry.contains("clip") || Clip(entry["clip"], m.clip)) && Volume(m.volume);
    }
    bool Read(AudioContainerSoundArray& a) const {
        if (entry.contains("clips")) {
            if (!entry["clips"].is_array())
                return Fail("clips is no array");
            for (const auto& name : entry["clips"]) {
                std::shared_ptr<platform::AudioClip> clip;
                if (!Clip(name, clip))
                    return false;
                // A null name still adds an empty entry, so later clips keep their index: after
                // one name and one null, the next name lands at index 2.
                a.clips.push_back(std::move(clip));
            }
        }
        return Volume(a.volume) && Pitch(a.usePitchVariation);
    }
};

// The type of the slot decides by overload which Read runs. A slot absent from the table is
// accepted and keeps its defaults.
template <class Slot>
bool ReadSlot(const platform::Json& slots, const std::string& name, Slot& slot, std::string* error) {
    if (!slots.contains(name))
        return true;
    const auto& entry = slots[name];
    if (!entry.is_object()) {
        if (error)
            *error = "sound slot " + name + " is not an object";
        return false;
    }
    return Reader{entry, name, error}.Read(slot);
}

} // namespace

std::optional<SoundConfig> SoundConfig::FromJson(const platform::Json& table, std::string* error) {
    if (!table.is_object() || !table.contains("slots") || !table["slots"].is_object()) {
        if (error)
            *error = "the sound table has no \"slots\" object";
        return std::nullopt;
    }
    const auto& slots = table["slots"];
    // The names come from the same macro list as the reads below, so a slot added to that list is
    // both accepted and read without a change here.
    static const std::vector<std::string> known = {
#define QUORVELA_SLOT_NAME(name) #name,
        QUORVELA_SOUND_SLOTS(QUORVELA_SLOT_NAME, QUORVELA_SLOT_NAME, QUORVELA_SLOT_NAME)
#undef QUORVELA_SLOT_NAME
    };
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            if (error)
                *error = "unknown sound slot " + it.key();
            return std::nullopt;
        }
    }
    SoundConfig config;
    bool ok = true;
// The short circuit skips the slots after a failure, so the first message is not overwritten.
#define QUORVELA_READ_SLOT(name) ok = ok && ReadSlot(slots, #name, config.name, error);
    QUORVELA_SOUND_SLOTS(QUORVELA_READ_SLOT, QUORVELA_READ_SLOT, QUORVELA_READ_SLOT)
#undef QUORVELA_READ_SLOT
    if (!ok)
        return std::nullopt;
    return config;
}

SoundConfig SoundConfig::Load(const std::string& file) {
    auto json = platform::Resources::LoadJson(file);
    if (!json)
        return SoundConfig();
    std::string error;
    auto config = FromJson(*json, &error);
    if (!config) {
        platform::Log::Error("sound table " + file + ": " + error);
        return SoundConfig();
    }
    return std::move(*config);
}

} // namespace Quorvela
