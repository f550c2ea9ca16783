#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <map>

namespace fs = std::filesystem;

namespace platform {
namespace {
// Clips in use, by name; an entry whose clip nobody holds any more is loaded afresh.
std::map<std::string, std::weak_ptr<AudioClip>>& Loaded() {
    static std::map<std::string, std::weak_ptr<AudioClip>> loaded;
    return loaded;
}

bool StaysInside(const std::string& name) {
    fs::path relative(name);
    if (name.empty() || relative.is_absolute() || relative.has_root_name())
        return false;
    for (auto& part : relative.lexically_normal())
        if (part == "..")
            return false;
    return true;
}
} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    if (auto it = Loaded().find(name); it != Loaded().end())
        if (auto clip = it->second.lock())
            return clip;
    // Names come from configuration tables; keep them to the sounds folder all the same.
    auto path = StaysInside(name) ? Resources::PathOf("sounds/" + name) : std::nullopt;
    if (!path) {
        Log::Error("sound clip \"" + name + "\" not found");
        return nullptr;
    }
    std::string error;
    auto info = AudioFileInfo::Read(*path, &error);
    if (!info) {
        Log::Error("sound clip \"" + name + "\" cannot be read: " + error);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(name, *path, *info);
    Loaded()[name] = clip;
    AudioSystem::Instance().PrepareClip(*clip);
    return clip;
}

} // namespace platform
