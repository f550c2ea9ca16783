#pragma once
#include "core/config/TableReader.h"

#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

// The achievements the server names by key: the member's name in lower case ("play_ball").
enum class AchievementType : int {
    UNSIGNED = -1,
    PLAY_BALL = 0,
    POWERHOUSE = 1,
    DEVOTION = 2,
    ENTREPRENEUR = 3,
    STARTER_PACK = 4,
    UP_RISING = 5,
    WORLD_BEATER = 6,
    GRINDER = 7,
    SOCIALIZER = 8,
    HARD_WORK = 9,
    BOOT_CAMP = 10,
    EXTRA_HOURS = 11,
    YOUTH_BIAS = 12,
    NEGOTIATOR = 13,
    SHEIK = 14,
    PREPARATION = 15,
    SAFE_SECURE = 16,
    CHAMPION = 17,
    FAIR_PLAY = 18,
    TIKI_TAKA = 19,
    HATTRICK_HERO = 20,
    ZINTAVOLARA = 21,
    DOLWEN_TIME = 22,
    STONE_COLD = 23,
    GIANT_KILLER = 24,
    COMEBACK_KID = 25,
    EASY_PEASY = 26,
    KELDAN = 27,
    KNOCKOUT_KING = 28,
    THE_BIG_EARS = 29,
    MVP = 30,
    GOLDEN_BOOT = 31,
    VARLO = 32,
    MORRAT = 33,
    GOLAZO = 34,
    CATENACCIO = 35,
    STEAUA = 36,
    TREBLE = 37,
    DYNASTY = 38,
    MAJESTIC = 39,
    ALIEN = 40,
    WORLD_TOUR_V2 = 41,
    LADDER = 42,
    BONE_COLLECTOR = 43,
};

enum class AchievementFrames : int {
    FRAME_PROGRESS_0 = 0,
    FRAME_PROGRESS_1 = 1,
    FRAME_PROGRESS_2 = 2,
    FRAME_PROGRESS_3 = 3
};
enum class AchievementSoloFrames : int { FRAME_BRONZE = 0, FRAME_SILVER = 1, FRAME_GOLD = 2 };

// What an achievement screen shows of one achievement.
struct AchivementInfo {
    platform::SpritePtr icon;
    std::string title;
    std::string description;
};

// Achievement pictures and texts, from resources/config/achievementsConfig.json: the icons live in the
// "Achievements" folder and are loaded when asked for; the locked icon and the frames are named by path.
class AchievementsConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/achievementsConfig.json";

    struct AchievementDefinition {
        std::string loadPath;
        AchievementType type = AchievementType::PLAY_BALL;
    };

    std::string folder = "Achievements";
    platform::SpritePtr iconLocked, frame_0, frame_1, frame_2, frame_3, frameBronze, frameSilver, frameGold;
    std::vector<AchievementDefinition> achievements;
    bool showError = false;
    std::string errorMessage;

    static const AchievementsConfig& Instance();
    static AchievementsConfig FromJson(const platform::Json& table);

    // Exact comparison with the server keys; an unknown key is PLAY_BALL.
    static AchievementType ConvertJsonToEnum(const std::string& key);
    // The server key of a member; empty for UNSIGNED and values that are no member.
    static std::string ServerKey(AchievementType type);
    // The member of a table name ("PLAY_BALL") or number, for the table files.
    static std::optional<AchievementType> TypeOf(const platform::Json& value);

    std::shared_ptr<AchivementInfo> GetAchievementInfo(const std::string& key) const;
    std::shared_ptr<AchivementInfo> GetAchievementInfo(AchievementType type) const;
    static std::string AchievementTitle(AchievementType type);
    static std::string AchievementDescription(AchievementType type);
    platform::SpritePtr GetAchievementSpriteFromResources(AchievementType type) const;
    platform::SpritePtr GetAchievementFrame(AchievementFrames progress) const;
    platform::SpritePtr GetAchievementFrame(int progress) const {
        return GetAchievementFrame(static_cast<AchievementFrames>(progress));
    }
    platform::SpritePtr GetAchievementFrameSolo(AchievementSoloFrames frame) const;

    // Editor upkeep: keeps the definitions in step with the pictures of the folder.
    void EditorUpdateList();
};

} // namespace Quorvela
