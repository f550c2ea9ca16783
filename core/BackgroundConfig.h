#pragma once
#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

// The page backdrops; the page configuration names each page's backdrop by it.
enum class BackgroundType : int {
    QUORVELA_DEFAULT = 0,
    CLEAR = 1,
    LANDING = 2,
    WORLDTOUR = 3,
    MATCH_FIELD_NIGHT = 4,
    LOADING = 5,
    SCARF = 6,
    MATCH_FIELD_DAY = 7,
    CHAMPIONS_LEAGUE = 8,
    CUP = 9,
    INTERIOR_WHITE = 10,
    QUORVELA_INTERIOR = 11,
    PLAYERS_SQUAD = 12,
    PELLAR_DEFAULT = 13,
    LEAGUE = 14,
    MARKET_TRANSFER = 15,
};

// Backdrop pictures by type, from resources/config/backgroundConfig.json: the pictures live in the
// table's folder under the built-in resources and are loaded only when asked for.
class BackgroundConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/backgroundConfig.json";

    struct BackgroundDefinition {
        std::string loadPath;
        BackgroundType backgroundType = BackgroundType::QUORVELA_DEFAULT;
    };

    static const BackgroundConfig& Instance();
    // Reads a table; a malformed one gives no definitions (and an error logged).
    static BackgroundConfig FromJson(const platform::Json& table);

    // The picture of the first definition of that type; none when there is no definition or picture.
    platform::SpritePtr GetBackgroundSprite(BackgroundType type) const;

    // Editor upkeep: keeps the definitions in step with the pictures of the folder.
    void EditorUpdateBackgroundList();

    std::string folder = "Backgrounds";
    std::vector<BackgroundDefinition> backgrounds;
    bool showError = false;
    std::string errorMessage;
};

} // namespace Quorvela
