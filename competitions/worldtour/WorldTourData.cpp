#include "competitions/worldtour/WorldTourData.h"

#include "core/DebugLog.h"
#include "core/JsonRead.h"

namespace Quorvela {

std::shared_ptr<WorldTourData> WorldTourData::WorldTourDataFromToken(const platform::Json& token) {
    auto data = std::make_shared<WorldTourData>();
    try {
        JsonRead::Field(token, "region", data->regionCode);
        JsonRead::Field(token, "available_in", data->available_in);
        if (const platform::Json* matches = JsonRead::Present(token, "matches");
            matches && matches->is_array() && !matches->empty()) {
            for (const auto& element : JsonRead::Array(*matches, "matches")) {
                WorldTourFranchise match;
                if (!JsonRead::HasContent(element)) {
                    data->tourFranchises.push_back(match);
                    continue;
                }
                if (const platform::Json* franchise = JsonRead::Present(element, "franchise"))
                    match.franchise = Franchise::FranchiseFromToken(*franchise);
                std::int64_t franchiseId = 0;
                if (JsonRead::Field(element, "franchise_id", franchiseId))
                    match.franchiseId = static_cast<int>(franchiseId);
                JsonRead::Field(element, "match_id", match.match_id);
                JsonRead::Field(element, "points", match.points);
                JsonRead::Field(element, "result", match.resultOfMatch);
                data->tourFranchises.push_back(std::move(match));
            }
        }
        data->clubsCount = static_cast<int>(data->tourFranchises.size());
        data->currentClub = 0;
        for (const auto& match : data->tourFranchises)
            if (match.Played())
                ++data->currentClub;
        JsonRead::Field(token, "points", data->points);
        JsonRead::Field(token, "active", data->active);
        JsonRead::Field(token, "done", data->done);
        JsonRead::Field(token, "claimed", data->claimed);
    } catch (const std::exception& failure) {
        data->clubsCount = static_cast<int>(data->tourFranchises.size());
        DebugLog::Log("a world-tour region stopped reading:", failure.what());
    }
    return data;
}

} // namespace Quorvela
