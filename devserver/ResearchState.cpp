#include "devserver/ResearchState.h"

#include "devserver/PlayerCardEndpoints.h"

#include <algorithm>

#include <charconv>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// The copies every club starts with, by DNA id: one DNA with many copies for repeated scrapping, a few
// with two to five, several singles and one already used up.
const std::map<std::int64_t, ResearchState::Copies> kSampleCopies = {
    {101, {23, 23, false}}, {205, {2, 3, false}},   {311, {1, 1, false}}, {412, {5, 5, true}},
    {501, {3, 3, false}},   {502, {1, 1, false}},   {503, {2, 2, false}}, {504, {1, 1, true}},
    {505, {4, 4, false}},   {506, {1, 1, false}},   {507, {0, 1, false}}, {508, {2, 2, false}},
    {509, {1, 1, false}},   {510, {6, 6, false}},   {511, {1, 1, false}}, {512, {2, 2, false}},
    {513, {1, 1, false}},   {514, {3, 3, false}},   {515, {1, 1, true}},  {516, {2, 2, false}},
    {517, {1, 1, false}},   {518, {10, 10, false}}, {519, {1, 1, false}}, {520, {2, 2, false}},
    {521, {1, 1, false}},   {522, {1, 1, false}},
};

std::optional<long long> Number(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    long long value = 0;
    const auto* end = text->data() + text->size();
    const auto [at, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || at != end)
        return std::nullopt;
    return value;
}

} // namespace

ResearchState::ResearchState(const Json& dnaData) {
    if (!dnaData.is_object() || !dnaData.contains("data") || !dnaData["data"].is_object() ||
        !dnaData["data"].contains("dna") || !dnaData["data"]["dna"].is_array())
        return;
    for (const auto& entry : dnaData["data"]["dna"]) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer())
            continue;
        Definition definition;
        if (entry.contains("checksum") && entry["checksum"].is_string())
            definition.checksum = entry["checksum"].get<std::string>();
        if (entry.contains("franchise") && entry["franchise"].is_object() &&
            entry["franchise"].contains("rarity") && entry["franchise"]["rarity"].is_number_integer())
            definition.rarity = std::clamp(entry["franchise"]["rarity"].get<int>(), 1, 7);
        definitions_[entry["id"].get<std::int64_t>()] = definition;
    }
}

ResearchState ResearchState::FromWorld(const World& world) {
    ApiRequest request;
    request.method = "POST";
    request.endpoint = "public/get-dna-data";
    const auto found = world.Find(request);
    return found.reply ? ResearchState(*found.reply) : ResearchState();
}

std::map<std::int64_t, ResearchState::Copies>& ResearchState::Of(std::int64_t club) {
    auto [it, added] = clubs_.try_emplace(club);
    if (added)
        for (const auto& [dna, copies] : kSampleCopies)
            if (definitions_.contains(dna))
                it->second[dna] = copies;
    return it->second;
}

ResearchState::Copies ResearchState::CopiesOf(std::int64_t club, std::int64_t dna) {
    const auto& copies = Of(club);
    const auto it = copies.find(dna);
    return it == copies.end() ? Copies{} : it->second;
}

std::int64_t ResearchState::SellValue(std::int64_t dna) const {
    const auto it = definitions_.find(dna);
    return it == definitions_.end() ? 0 : kSellValues[it->second.rarity];
}

ResearchState::Result ResearchState::Inventory(std::int64_t club) {
    Json strands = Json::array();
    for (const auto& [dna, copies] : Of(club)) {
        if (copies.total <= 0)
            continue;
        strands.push_back({{"id", dna},
                           {"checksum", definitions_.at(dna).checksum},
                           {"sell_value", SellValue(dna)},
                           {"available", copies.available},
                           {"total", copies.total},
                           {"owned", true},
                           {"new", copies.isNew}});
    }
    return {{{"dna", strands}}, std::nullopt};
}

ResearchState::Result ResearchState::SellDna(std::int64_t club, const std::optional<std::string>& franchiseId,
                                             const std::optional<std::string>& amount, ClubStock& stock) {
    const auto dna = Number(franchiseId);
    auto& copies = Of(club);
    const auto held = dna ? copies.find(*dna) : copies.end();
    if (held == copies.end())
        return {nullptr, "dna_not_found"};
    const auto count = Number(amount);
    if (!count || *count < 1 || *count > kMaxSellAmount)
        return {nullptr, "invalid_amount"};
    if (held->second.available < *count)
        return {nullptr, "not_enough_dna"};
    const int scrapped = static_cast<int>(*count);
    held->second.available -= scrapped;
    held->second.total -= scrapped;
    const std::int64_t value = SellValue(*dna) * scrapped;
    stock.Pay(club, value);
    return {{{"value", value}}, std::nullopt};
}

void RegisterResearchEndpoints(ApiRouter& router, LoginState& login, ResearchState& research,
                               ClubStock& stock) {
    RegisterClubEndpoint(
        router, login, stock, "player/get-dna-inventory",
        [&research](std::int64_t club, const ApiRequest&) { return research.Inventory(club); });
    RegisterClubEndpoint(router, login, stock, "player/sell-dna",
                         [&research, &stock](std::int64_t club, const ApiRequest& r) {
                             return research.SellDna(club, r.Field("franchise_id"), r.Field("amount"), stock);
                         });
}

} // namespace Quorvela::DevServer
