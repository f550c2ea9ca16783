/*
 * Turns a manager's rank into the resource path of its picture. The loader starts from eight empty
 * paths and fills them only from a table of the right shape, so after a failed load the lookups
 * still work and answer with empty text. A reputation level is first converted to a rank and then
 * takes the same path.
 */
#include "model/ReputationIconConfig.h"

#include "model/ConfigTable.h"
#include "model/ManagerReputationHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <memory>

namespace Quorvela {
namespace {
constexpr char kTable[] = "config/reputationIconConfig.json";

std::unique_ptr<ReputationIconConfig> Load() {
    auto config = std::make_unique<ReputationIconConfig>();
    auto table = platform::Resources::LoadJson(kTable);
    if (!table)
        return config; // LoadJson has reported it
    const auto sprites = table->find("rankSprites");
    // The count must match exactly: a longer list is refused whole, just like a shorter one.
    if (sprites == table->end() || !sprites->is_array() || sprites->size() != config->rankSprites.size()) {
        platform::Log::Error(std::string(kTable) + ": \"rankSprites\" must list eight picture paths");
        return config;
    }
    // An entry that is not text leaves only its own slot empty, without a log line.
    for (std::size_t i = 0; i < config->rankSprites.size(); ++i)
        if ((*sprites)[i].is_string())
            config->rankSprites[i] = (*sprites)[i].get<std::string>();
    return config;
}
} // namespace

const ReputationIconConfig& ReputationIconConfig::Instance() {
    return ConfigTable<ReputationIconConfig>::Get(Load);
}

std::string ReputationIconConfig::GetRankSpriteFromRank(ManagerReputationType type) const {
    // Three ranks per picture up to Outstanding, then two, then Alien alone.
    static constexpr std::array<std::size_t, 20> kPictureOfRank = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3,
                                                                   3, 3, 4, 4, 4, 5, 5, 6, 6, 7};
    // An enum can carry any int through a cast, so the range is checked before it becomes an
    // index.
    int rank = static_cast<int>(type);
    if (rank < 0 || rank >= static_cast<int>(kPictureOfRank.size()))
        return {};
    // Legend is 16, entry 16 holds 5, so the sixth path is returned.
    return rankSprites[kPictureOfRank[static_cast<std::size_t>(rank)]];
}

std::string ReputationIconConfig::GetRankSpriteFromWorldRankNumber(int worldRank) const {
    return GetRankSpriteFromRank(ManagerReputationHelper::GetManagerRankTypeFromManagerRepLevel(worldRank));
}

} // namespace Quorvela
