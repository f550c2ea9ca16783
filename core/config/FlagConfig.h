#pragma once
#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <vector>

namespace Quorvela {

// Country flags, from resources/config/flagConfig.json: the names of the pictures in the "Flags"
// folder, each the lower-case two-letter country code.
class FlagConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/flagConfig.json";

    std::string folder = "Flags";
    std::vector<std::string> flags;

    static const FlagConfig& Instance();
    static FlagConfig FromJson(const platform::Json& table);

    // Looked up by the code's last two characters, in lower case; none when no code is given, and none
    // with a missing-picture warning when no flag has that name.
    platform::SpritePtr GetFlagSprite(const std::string& countryCode) const;
    // Every picture of the folder, in the order the folder lists them (sorted by name).
    std::vector<platform::SpritePtr> GetAllFlagsSprites() const;

    // Editor upkeep: the list becomes the names of the folder's pictures.
    void EditorUpdateList();
};

} // namespace Quorvela
