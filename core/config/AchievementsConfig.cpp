#include "core/config/AchievementsConfig.h"

#include "platform/i18n/Localization.h"

#include <array>
#include <cctype>

namespace Quorvela {
namespace {

struct Row {
    const char* member;
    AchievementType type;
    const char* title;
    const char* description;
};

// Member, type, and the words after "Clubs/Achievements/" of its title and description terms.
constexpr std::array<Row, 44> kRows = {{
    {"PLAY_BALL", AchievementType::PLAY_BALL, "Play Ball", "Play competitive matches"},
    {"POWERHOUSE", AchievementType::POWERHOUSE, "Powerhouse", "Win comptetive matches"},
    {"DEVOTION", AchievementType::DEVOTION, "Devotion", "Total unique day logins"},
    {"ENTREPRENEUR", AchievementType::ENTREPRENEUR, "Entrepreneur", "Upgrade your stadium"},
    {"STARTER_PACK", AchievementType::STARTER_PACK, "Perfect Start", "Buy the starter pack"},
    {"UP_RISING", AchievementType::UP_RISING, "Up & rising", "Promote to a higher league"},
    {"WORLD_BEATER", AchievementType::WORLD_BEATER, "World Beater", "Reach global top rank"},
    {"GRINDER", AchievementType::GRINDER, "Grinder", "Watch ads"},
    {"SOCIALIZER", AchievementType::SOCIALIZER, "Socializer", "Socializer"},
    {"HARD_WORK", AchievementType::HARD_WORK, "Hard Work", "Do daily tranings"},
    {"BOOT_CAMP", AchievementType::BOOT_CAMP, "Boot Camp", "Do training camps"},
    {"EXTRA_HOURS", AchievementType::EXTRA_HOURS, "Extra Hours", "Do personal tranings"},
    {"YOUTH_BIAS", AchievementType::YOUTH_BIAS, "Youth bias", "Do youth searches"},
    {"NEGOTIATOR", AchievementType::NEGOTIATOR, "Negotiator", "Negoatiate Sponsor Deals"},
    {"SHEIK", AchievementType::SHEIK, "Sheik", "Get cash injections"},
    {"PREPARATION", AchievementType::PREPARATION, "Preparation", "Win friendly matches"},
    {"SAFE_SECURE", AchievementType::SAFE_SECURE, "Safe & secure", "Avoid relegation"},
    {"CHAMPION", AchievementType::CHAMPION, "Champion", "Win the league"},
    {"FAIR_PLAY", AchievementType::FAIR_PLAY, "Fair play", "Receive no cards"},
    {"TIKI_TAKA", AchievementType::TIKI_TAKA, "Tiki-taka", "Have 65% possession"},
    {"HATTRICK_HERO", AchievementType::HATTRICK_HERO, "Hattrick Hero", "Have a player score a hattrick"},
    {"ZINTAVOLARA", AchievementType::ZINTAVOLARA, "Zintavolara", "Score a specialist skill goal"},
    {"DOLWEN_TIME", AchievementType::DOLWEN_TIME, "Dolwen time", "Score goal in injury time"},
    {"STONE_COLD", AchievementType::STONE_COLD, "Stone Cold", "Win a penalty shoot-out"},
    {"GIANT_KILLER", AchievementType::GIANT_KILLER, "Giant Killer", "Beat a team from a higher league"},
    {"COMEBACK_KID", AchievementType::COMEBACK_KID, "Comeback Kid", "Win after trailing with 3 goals"},
    {"EASY_PEASY", AchievementType::EASY_PEASY, "Easy Peasy", "Win X matches"},
    {"KELDAN", AchievementType::KELDAN, "Keldan", "Keep a clean sheet X matches"},
    {"KNOCKOUT_KING", AchievementType::KNOCKOUT_KING, "Knockout King", "Win the cup"},
    {"THE_BIG_EARS", AchievementType::THE_BIG_EARS, "The Big Ear", "Win the Champions League"},
    {"MVP", AchievementType::MVP, "MVP", "Have your player become top performer"},
    {"GOLDEN_BOOT", AchievementType::GOLDEN_BOOT, "Golden Boot", "Have your player become top goal scorer"},
    {"VARLO", AchievementType::VARLO, "Varlo", "Have a player from own academy retire"},
    {"MORRAT", AchievementType::MORRAT, "Morrat", "Finish #1 in the season after being promoted"},
    {"GOLAZO", AchievementType::GOLAZO, "Golazo", "Score 100 league goals in a season"},
    {"CATENACCIO", AchievementType::CATENACCIO, "Catenaccio",
     "Go a season without conseding more than 10 goals"},
    {"STEAUA", AchievementType::STEAUA, "Steaua", "Go a season without losing"},
    {"TREBLE", AchievementType::TREBLE, "Treble", "Win the treble"},
    {"DYNASTY", AchievementType::DYNASTY, "Dynasty", "Win the Premier Division"},
    {"MAJESTIC", AchievementType::MAJESTIC, "Majestic", "Win 3 Pro cups"},
    {"ALIEN", AchievementType::ALIEN, "Alien", "Win 3 Masters Leagues"},
    {"WORLD_TOUR_V2", AchievementType::WORLD_TOUR_V2, "Globetrotter", "globetrottertext"},
    {"LADDER", AchievementType::LADDER, "Ladder Match Title", "Ladder Match"},
    {"BONE_COLLECTOR", AchievementType::BONE_COLLECTOR, "Bone Collector", ""},
}};

const Row* RowOf(AchievementType type) {
    const int n = static_cast<int>(type);
    return n >= 0 && n < static_cast<int>(kRows.size()) ? &kRows[static_cast<std::size_t>(n)] : nullptr;
}

std::string Translate(const std::string& term) {
    return platform::Localization::Instance().TranslateOrEmpty(term, true);
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

AchievementType AchievementsConfig::ConvertJsonToEnum(const std::string& key) {
    for (const auto& row : kRows)
        if (key == Lower(row.member))
            return row.type;
    return AchievementType::PLAY_BALL;
}

std::string AchievementsConfig::ServerKey(AchievementType type) {
    const Row* row = RowOf(type);
    return row ? Lower(row->member) : std::string();
}

std::optional<AchievementType> AchievementsConfig::TypeOf(const platform::Json& value) {
    if (value.is_string() && value.get<std::string>() == "UNSIGNED")
        return AchievementType::UNSIGNED;
    for (const auto& row : kRows)
        if ((value.is_string() && value.get<std::string>() == row.member) ||
            (value.is_number_integer() && value.get<long long>() == static_cast<long long>(row.type)))
            return row.type;
    return std::nullopt;
}

AchievementsConfig AchievementsConfig::FromJson(const platform::Json& table) {
    AchievementsConfig config;
    const TableReader read(table, "achievements table");
    read.Folder(config.folder);
    config.iconLocked = read.Picture("iconLocked");
    config.frame_0 = read.Picture("frame_0");
    config.frame_1 = read.Picture("frame_1");
    config.frame_2 = read.Picture("frame_2");
    config.frame_3 = read.Picture("frame_3");
    config.frameBronze = read.Picture("frameBronze");
    config.frameSilver = read.Picture("frameSilver");
    config.frameGold = read.Picture("frameGold");
    read.Definitions("achievements", "type", config.achievements, &AchievementDefinition::type, TypeOf);
    return config;
}

const AchievementsConfig& AchievementsConfig::Instance() {
    return LoadedTable<AchievementsConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

std::shared_ptr<AchivementInfo> AchievementsConfig::GetAchievementInfo(const std::string& key) const {
    return GetAchievementInfo(ConvertJsonToEnum(key));
}

std::shared_ptr<AchivementInfo> AchievementsConfig::GetAchievementInfo(AchievementType type) const {
    auto info = std::make_shared<AchivementInfo>();
    info->title = AchievementTitle(type);
    info->description = AchievementDescription(type);
    info->icon = GetAchievementSpriteFromResources(type);
    return info;
}

std::string AchievementsConfig::AchievementTitle(AchievementType type) {
    const Row* row = RowOf(type);
    return Translate(std::string("Clubs/Achievements/") + (row ? row->title : "-"));
}

std::string AchievementsConfig::AchievementDescription(AchievementType type) {
    const Row* row = RowOf(type);
    return Translate(std::string("Clubs/Achievements/") + (row ? row->description : "-"));
}

platform::SpritePtr AchievementsConfig::GetAchievementSpriteFromResources(AchievementType type) const {
    for (const auto& definition : achievements)
        if (definition.type == type)
            return TableReader::ShownPicture(folder, definition.loadPath);
    return nullptr;
}

platform::SpritePtr AchievementsConfig::GetAchievementFrame(AchievementFrames progress) const {
    switch (progress) {
    case AchievementFrames::FRAME_PROGRESS_1:
        return frame_1;
    case AchievementFrames::FRAME_PROGRESS_2:
        return frame_2;
    case AchievementFrames::FRAME_PROGRESS_3:
        return frame_3;
    default:
        return frame_0;
    }
}

platform::SpritePtr AchievementsConfig::GetAchievementFrameSolo(AchievementSoloFrames frame) const {
    switch (frame) {
    case AchievementSoloFrames::FRAME_SILVER:
        return frameSilver;
    case AchievementSoloFrames::FRAME_GOLD:
        return frameGold;
    default:
        return frameBronze;
    }
}

void AchievementsConfig::EditorUpdateList() {
    showError = false;
    TableReader::UpdateDefinitions(achievements, folder, &AchievementDefinition::type);
}

} // namespace Quorvela
