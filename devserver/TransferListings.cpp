#include "devserver/TransferListings.h"

#include <algorithm>
#include <array>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

std::optional<int> Whole(const std::optional<std::string>& text) {
    if (!text || text->empty() || text->size() > 9 ||
        !std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(*text);
}

int SumOf(const Json& player, const std::string& group) {
    const auto sums = player.find("skill_sum");
    if (sums == player.end() || !sums->is_object())
        return 0;
    const auto value = sums->find(group);
    return value != sums->end() && value->is_number_integer() ? value->get<int>() : 0;
}

int Best(const Json& player) {
    int best = 0;
    for (const char* group : {"a", "m", "d", "g"})
        best = std::max(best, SumOf(player, group));
    return best;
}

} // namespace

Json TransferListings::Listing(const Json& pattern, int index) {
    static const std::array<const char*, kCount> names{
        "Lior Quell",   "Tavi Marsh", "Oren Kite",  "Sela Brun",  "Ivo Drax",  "Mira Tolk",  "Cato Venn",
        "Rhea Moss",    "Juno Pike",  "Ezra Flint", "Noor Vale",  "Kade Rook", "Lumi Fenn",  "Bram Stoll",
        "Ysolde Crane", "Pax Ember",  "Wren Alder", "Tomas Reed", "Ilse Gorm", "Dario Quint"};
    Json robot = pattern.is_object() ? pattern : Json::object();
    robot["id"] = kFirstPlayerId + index;
    robot["club_id"] = 777;
    robot["field_position"] = "";
    robot["items"] = Json::array();
    const std::string full = names[static_cast<std::size_t>(index)];
    const auto blank = full.find(' ');
    robot["names"] = {{"full_name", full}, {"short_name", full.substr(0, 1) + ". " + full.substr(blank + 1)}};
    if (index == 0) {
        robot["transfer"] = {{"transfer_id", kFirstTransferId}, {"price", 1500}, {"expires_in", 3600}};
        return robot;
    }
    const bool keeper = index % 5 == 4;
    robot["is_gk"] = keeper;
    robot["skill_sum"] = keeper ? Json{{"g", 44 + 2 * index}, {"a", 6}, {"m", 10}, {"d", 18}}
                                : Json{{"a", 40 + 2 * index},
                                       {"m", 45 + 2 * ((index * 7) % 20)},
                                       {"d", 50 + 2 * ((index * 3) % 20)}};
    robot["rarity"] = 1 + index % 5;
    robot["status"]["charge"] = 60 + (index * 13) % 90;
    robot["transfer"] = {{"transfer_id", kFirstTransferId + index},
                         {"price", 500 + ((index * 37) % 20) * 100},
                         {"expires_in", 3600 + 60 * index}};
    return robot;
}

std::optional<int> TransferListings::IndexOfTransfer(std::int64_t transferId) {
    const auto index = transferId - kFirstTransferId;
    return index >= 0 && index < kCount ? std::optional<int>(static_cast<int>(index)) : std::nullopt;
}

std::optional<int> TransferListings::IndexOfPlayer(std::int64_t playerId) {
    const auto index = playerId - kFirstPlayerId;
    return index >= 0 && index < kCount ? std::optional<int>(static_cast<int>(index)) : std::nullopt;
}

TransferListings::Search TransferListings::ReadSearch(const std::optional<std::string>& att,
                                                      const std::optional<std::string>& mid,
                                                      const std::optional<std::string>& def,
                                                      const std::optional<std::string>& gk,
                                                      const std::optional<std::string>& minRarity,
                                                      const std::optional<std::string>& offset) {
    Search search;
    const std::pair<const char*, const std::optional<std::string>*> groups[] = {
        {"a", &att}, {"m", &mid}, {"d", &def}, {"g", &gk}};
    for (const auto& [group, field] : groups)
        if (const auto value = Whole(*field)) {
            search.skill = std::make_pair(std::string(group), *value);
            break;
        }
    search.minRarity = Whole(minRarity).value_or(1);
    search.offset = Whole(offset).value_or(0);
    return search;
}

Json TransferListings::Find(const Json& pattern, const std::set<int>& sold, const Search& search) {
    Json matches = Json::array();
    for (int index = 0; index < kCount; ++index) {
        if (sold.count(index))
            continue;
        Json robot = Listing(pattern, index);
        if (search.skill && SumOf(robot, search.skill->first) < search.skill->second)
            continue;
        if (robot.value("rarity", 1) < search.minRarity)
            continue;
        matches.push_back(std::move(robot));
    }
    Json page = Json::array();
    for (int i = search.offset; i < static_cast<int>(matches.size()) && i < search.offset + kPerPage; ++i)
        page.push_back(matches[static_cast<std::size_t>(i)]);
    return {{"transfers", page}};
}

Json TransferListings::Get(const Json& players) {
    const Json* weakest = nullptr;
    if (players.is_array())
        for (const auto& player : players)
            if (player.is_object() && (!weakest || Best(player) < Best(*weakest)))
                weakest = &player;
    return {{"weakest_link", weakest ? *weakest : Json(nullptr)}, {"max_skillsum", 0}};
}

} // namespace Quorvela::DevServer
