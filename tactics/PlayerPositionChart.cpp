/*
 * Reads position rows from JSON and answers which positions suit a kind of player. Default loads
 * the bundled file and passes it through FromJson, which either accepts a whole table or rejects
 * it. The two lookups read the component's own charts member and not the default table, so charts
 * must be filled before they are asked; while it is empty, no position fits anyone.
 */
#include "tactics/PlayerPositionChart.h"

#include "core/JsonRead.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <exception>

namespace Quorvela {

using FieldPositions = MatchPlayer::FieldPositions;
using Kind = Player::PlayerTypeSimplified;

PlayerChartType PlayerPositionChart::GetChartsForType(Kind type) const {
    PlayerChartType found;
    found.ownType = type;
    // The scan runs to the end on purpose: of two rows with the same ownType the later replaces
    // the earlier entirely, and their lists are not merged.
    for (const auto& chart : charts)
        if (chart.ownType == type)
            found = chart;
    return found;
}

bool PlayerPositionChart::PlayerFitsMatch(Kind type, FieldPositions position) const {
    const PlayerChartType chart = GetChartsForType(type);
    auto lists = [position](const std::vector<FieldPositions>& list) {
        return std::find(list.begin(), list.end(), position) != list.end();
    };
    // Orange, red and unlisted positions all give the same false, as does a kind without a row,
    // whose lists are empty.
    return lists(chart.greenPositions) || lists(chart.yellowPositions);
}

std::optional<std::vector<PlayerChartType>> PlayerPositionChart::FromJson(const platform::Json& table,
                                                                          std::string* error) {
    try {
        const platform::Json* rows = JsonRead::Member(table, "ChartOverPlayerTypes");
        if (!rows)
            throw ParseError("no \"ChartOverPlayerTypes\"");
        // Rows gather in a local, so a throw from a later row discards the earlier ones and the
        // caller never gets half a table.
        std::vector<PlayerChartType> charts;
        for (const auto& row : JsonRead::Array(*rows, "ChartOverPlayerTypes")) {
            PlayerChartType chart;
            // Starts outside the accepted range, so a kind left unset is refused below and not
            // taken for kind 0.
            int kind = -1;
            JsonRead::Field(row, "ownType", kind);
            if (kind < 0 || kind > 3)
                throw ParseError("ownType " + std::to_string(kind) + " is no player kind");
            chart.ownType = static_cast<Kind>(kind);
            auto read = [&row](const char* key, std::vector<FieldPositions>& list) {
                std::vector<std::string> names;
                JsonRead::Field(row, key, names);
                for (const auto& name : names) {
                    const FieldPositions position = MatchPlayer::ParseFieldPosition(name);
                    if (position == FieldPositions::NONE)
                        throw ParseError(std::string(key) + ": \"" + name + "\" names no slot");
                    list.push_back(position);
                }
            };
            read("greenPositions", chart.greenPositions);
            read("yellowPositions", chart.yellowPositions);
            read("orangePositions", chart.orangePositions);
            read("redPositions", chart.redPositions);
            charts.push_back(std::move(chart));
        }
        return charts;
    } catch (const std::exception& failure) {
        if (error)
            *error = failure.what();
        return std::nullopt;
    }
}

std::vector<PlayerChartType> PlayerPositionChart::Default() {
    // The initialiser runs on the first call only. A failed load is kept as well: the empty table
    // stays for the rest of the run and the file is not tried again.
    static const std::vector<PlayerChartType> table = [] {
        auto json = platform::Resources::LoadJson(DEFAULT_FILE);
        if (!json)
            return std::vector<PlayerChartType>{};
        std::string error;
        auto rows = FromJson(*json, &error);
        if (!rows) {
            platform::Log::Error(std::string("position chart ") + DEFAULT_FILE + ": " + error);
            return std::vector<PlayerChartType>{};
        }
        return *rows;
    }();
    // Returned as a copy, so callers may change their rows without touching the cached table.
    return table;
}

} // namespace Quorvela
