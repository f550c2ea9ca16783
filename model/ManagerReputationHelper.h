#pragma once
#include "model/ReputationIconConfig.h"

namespace Quorvela {

// Manager reputation levels and their rank types.
class ManagerReputationHelper {
public:
    // Levels 1 to 20 give level minus 1 (Novice to Alien); any other level gives Novice.
    static ReputationIconConfig::ManagerReputationType GetManagerRankTypeFromManagerRepLevel(int level) {
        if (level < 1 || level > 20)
            return ReputationIconConfig::ManagerReputationType::Novice;
        return static_cast<ReputationIconConfig::ManagerReputationType>(level - 1);
    }
};

} // namespace Quorvela
