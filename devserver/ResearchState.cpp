/*
 * Keeps each club's DNA copies, merges and collection claims in memory and turns them into JSON
 * replies for the club endpoints registered at the end. The definitions are read once, in the
 * constructor, and the other methods look up rarity, checksum and sell value there. A club's
 * copies come into being on first access through Of, and selling, merging, claiming and adding
 * copies all change that one map. Merges move from seeds_ (finished beforehand) or UpgradeDnas
 * into merges_, and leave it when claimed, so the lab methods call TakeSeed before they look at
 * merges_. Requests are checked before copies or credits change, and failures come back as an
 * error key beside null data.
 */
#include "devserver/ResearchState.h"

#include "devserver/PlayerCardEndpoints.h"

#include <algorithm>
#include <fstream>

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

// Parses a whole field as a decimal number. A missing field, empty text, a number too large for
// long long and trailing characters all give nullopt, so callers need only one check. A minus sign
// is accepted, which is why callers with a range test the lower bound themselves.
std::optional<long long> Number(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    long long value = 0;
    const auto* end = text->data() + text->size();
    const auto [at, ec] = std::from_chars(text->data(), end, value);
    // from_chars stops at the first character it can't use and still reports success, so "12a"
    // would pass as 12 without the comparison with end.
    if (ec != std::errc() || at != end)
        return std::nullopt;
    return value;
}

} // namespace

ResearchState::ResearchState(const Json& dnaData) {
    // A reply of any other shape leaves definitions_ empty. Clubs then start without copies,
    // because Of hands out only DNAs that are defined.
    if (!dnaData.is_object() || !dnaData.contains("data") || !dnaData["data"].is_object() ||
        !dnaData["data"].contains("dna") || !dnaData["data"]["dna"].is_array())
        return;
    for (const auto& entry : dnaData["data"]["dna"]) {
        // An entry without an integer id is skipped on its own. Other missing or mistyped fields
        // keep the defaults of Definition, so such a DNA is still known, with rarity 1 for
        // instance.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer())
            continue;
        Definition definition;
        if (entry.contains("checksum") && entry["checksum"].is_string())
            definition.checksum = entry["checksum"].get<std::string>();
        // The clamp keeps rarity within the tables indexed by it: 0 becomes 1 and 9 becomes 7, the
        // last index of kSellValues. UpgradeDnas also relies on a real rarity never being 0.
        if (entry.contains("franchise") && entry["franchise"].is_object() &&
            entry["franchise"].contains("rarity") && entry["franchise"]["rarity"].is_number_integer())
            definition.rarity = std::clamp(entry["franchise"]["rarity"].get<int>(), 1, 7);
        if (entry.contains("franchise") && entry["franchise"].is_object() &&
            entry["franchise"].contains("is_gk") && entry["franchise"]["is_gk"].is_boolean())
            definition.goalkeeper = entry["franchise"]["is_gk"].get<bool>();
        if (entry.contains("franchise") && entry["franchise"].is_object() &&
            entry["franchise"].contains("position") && entry["franchise"]["position"].is_string())
            definition.position = entry["franchise"]["position"].get<std::string>();
        if (entry.contains("franchise") && entry["franchise"].is_object() &&
            entry["franchise"].contains("appearance") && entry["franchise"]["appearance"].is_object())
            definition.appearance = entry["franchise"]["appearance"];
        // With a repeated id the later entry replaces the earlier one.
        definitions_[entry["id"].get<std::int64_t>()] = definition;
    }
}

// Asks the world for the same reply a client would get from the definitions endpoint, then adds
// the seeded merges. The definitions have to be in place first, since SeedFinishedMerge checks
// every strand against them.
ResearchState ResearchState::FromWorld(const World& world) {
    ApiRequest request;
    request.method = "POST";
    request.endpoint = "public/get-dna-data";
    const auto found = world.Find(request);
    ResearchState research = found.reply ? ResearchState(*found.reply) : ResearchState();
    // Merges the sample clubs left running before the server's run, done by their first look
    // (research/lab.json).
    std::ifstream in(world.Dir() / "research" / "lab.json");
    // Parsing runs without exceptions. A file that can't be opened gives null and malformed text
    // gives a discarded value; neither is an object, so the server starts without seeded merges.
    const Json lab = in ? Json::parse(in, nullptr, false) : Json();
    if (lab.is_object() && lab.contains("finished_merges") && lab["finished_merges"].is_array())
        for (const auto& merge : lab["finished_merges"]) {
            if (!merge.is_object() || !merge.contains("club") || !merge["club"].is_number_integer() ||
                !merge.contains("strands") || !merge["strands"].is_array())
                continue;
            std::vector<std::int64_t> strands;
            // Strands that aren't integers are dropped here, which leaves fewer than six, and
            // SeedFinishedMerge then ignores the whole merge.
            for (const auto& strand : merge["strands"])
                if (strand.is_number_integer())
                    strands.push_back(strand.get<std::int64_t>());
            research.SeedFinishedMerge(merge["club"].get<std::int64_t>(), strands);
        }
    return research;
}

// Stores the merge without a row id or ready time, which TakeSeed fills in later. The club's
// copies are not reduced for these strands. A second seed for the same club replaces the first.
void ResearchState::SeedFinishedMerge(std::int64_t club, const std::vector<std::int64_t>& strands) {
    if (strands.size() != 6)
        return;
    const int rarity = RarityOf(strands.front());
    // RarityOf answers 1 for an unknown DNA, so rarity alone would let unknown ids pass as common
    // strands; the contains test keeps them out.
    for (const auto dna : strands)
        if (!definitions_.contains(dna) || RarityOf(dna) != rarity)
            return;
    if (const auto result = NextRarityResult(rarity))
        seeds_[club] = Merge{.strands = strands, .result = *result};
}

// Turns a club's seed into a merge that is ready at once. With readyAt equal to now, the lab shows
// ready_in 0 and a claim in the same second succeeds. The seed is erased, so it is handed out a
// single time; clubs without one are left alone.
void ResearchState::TakeSeed(std::int64_t club, std::int64_t now) {
    const auto seed = seeds_.find(club);
    if (seed == seeds_.end())
        return;
    // A copy is taken because erasing the seed destroys the stored merge.
    Merge merge = seed->second;
    seeds_.erase(seed);
    // Row ids come from one counter shared by all clubs and start at 1.
    merge.rowId = ++lastRowId_;
    merge.readyAt = now;
    // try_emplace leaves a merge already stored for the club as it is.
    merges_.try_emplace(club, merge);
}

// definitions_ is ordered by id, so the lowest id of the next rarity wins and the result is the
// same every time. Rarity 7 finds nothing, as no definition goes above 7.
std::optional<std::int64_t> ResearchState::NextRarityResult(int rarity) const {
    for (const auto& [dna, definition] : definitions_)
        if (definition.rarity == rarity + 1)
            return dna;
    return std::nullopt;
}

// Gives the club's copies, filling in the samples only when the club is first seen, so used copies
// don't come back. DNAs the world doesn't define are left out. Together with the check in AddCopy
// and merge results taken from definitions_, this means every entry in a club's map has a
// definition.
std::map<std::int64_t, ResearchState::Copies>& ResearchState::Of(std::int64_t club) {
    auto [it, added] = clubs_.try_emplace(club);
    if (added)
        for (const auto& [dna, copies] : kSampleCopies)
            if (definitions_.contains(dna))
                it->second[dna] = copies;
    return it->second;
}

// Looks up with find rather than operator[], which would insert an entry. OwnedCount treats an
// entry as proof of ownership, so merely reading a DNA must not create one.
ResearchState::Copies ResearchState::CopiesOf(std::int64_t club, std::int64_t dna) {
    const auto& copies = Of(club);
    const auto it = copies.find(dna);
    return it == copies.end() ? Copies{} : it->second;
}

// Counts the wanted copies per DNA and checks them all before taking any. With two copies of 205
// available, a list naming 205 three times wants 3 and is refused with nothing changed. Only
// available goes down; total stays, so the DNA still shows as owned, unlike after a sale or a
// merge.
bool ResearchState::TakeCopies(std::int64_t club, const std::vector<std::int64_t>& dnas) {
    auto& copies = Of(club);
    std::map<std::int64_t, int> wanted;
    for (auto dna : dnas)
        ++wanted[dna];
    for (const auto& [dna, count] : wanted) {
        const auto it = copies.find(dna);
        if (it == copies.end() || it->second.available < count)
            return false;
    }
    for (const auto& [dna, count] : wanted)
        copies[dna].available -= count;
    return true;
}

Json ResearchState::OwnedEntry(std::int64_t club, std::int64_t dna) {
    return Entry(dna, CopiesOf(club, dna));
}

Json ResearchState::AddCopy(std::int64_t club, std::int64_t dna) {
    if (!definitions_.contains(dna))
        return nullptr;
    // operator[] starts a DNA the club never held at zero copies, and from then on it counts
    // toward its collection.
    auto& copies = Of(club)[dna];
    ++copies.available;
    ++copies.total;
    copies.isNew = true;
    return Entry(dna, copies);
}

// Both bounds are included; a lowest above highest gives an empty list.
std::vector<std::int64_t> ResearchState::DefinitionsOf(int lowest, int highest) const {
    std::vector<std::int64_t> ids;
    for (const auto& [dna, definition] : definitions_)
        if (definition.rarity >= lowest && definition.rarity <= highest)
            ids.push_back(dna);
    return ids;
}

int ResearchState::RarityOf(std::int64_t dna) const {
    const auto it = definitions_.find(dna);
    return it == definitions_.end() ? 1 : it->second.rarity;
}

bool ResearchState::IsGoalkeeper(std::int64_t dna) const {
    const auto it = definitions_.find(dna);
    return it != definitions_.end() && it->second.goalkeeper;
}

std::string ResearchState::PositionOf(std::int64_t dna) const {
    const auto it = definitions_.find(dna);
    return it == definitions_.end() ? "" : it->second.position;
}

Json ResearchState::AppearanceOf(std::int64_t dna) const {
    const auto it = definitions_.find(dna);
    return it == definitions_.end() ? Json() : it->second.appearance;
}

// The clamp in the constructor keeps the index between 1 and 7. Rarity 4 gives 200, and an unknown
// DNA is worth 0.
std::int64_t ResearchState::SellValue(std::int64_t dna) const {
    const auto it = definitions_.find(dna);
    return it == definitions_.end() ? 0 : kSellValues[it->second.rarity];
}

// Builds the owned-DNA form shared by the inventory, lab, collection and reward replies. "owned"
// follows total, not available, so a DNA with 0 available of 1 in total still reads as owned.
Json ResearchState::Entry(std::int64_t dna, const Copies& copies) const {
    const auto it = definitions_.find(dna);
    return {{"id", dna},
            {"checksum", it == definitions_.end() ? "" : it->second.checksum},
            {"sell_value", SellValue(dna)},
            {"available", copies.available},
            {"total", copies.total},
            {"owned", copies.total > 0},
            {"new", copies.isNew}};
}

ResearchState::Result ResearchState::Inventory(std::int64_t club) {
    Json strands = Json::array();
    for (const auto& [dna, copies] : Of(club)) {
        // Entries used up by sales or merges stay in the map for the collections, so they are
        // filtered out here.
        if (copies.total <= 0)
            continue;
        strands.push_back(Entry(dna, copies));
    }
    return {{{"dna", strands}}, std::nullopt};
}

ResearchState::Result ResearchState::DnaLab(std::int64_t club, std::int64_t now) {
    // Must come before merges_ is read, or a seeded merge would not show at the club's first look.
    TakeSeed(club, now);
    Json lab = Inventory(club).data;
    Json upgrades = Json::array();
    if (const auto it = merges_.find(club); it != merges_.end()) {
        Json strands = Json::array();
        // One entry per strand, so a DNA merged six times is listed six times. The counts are the
        // club's current ones, not those from when the merge began.
        for (const auto dna : it->second.strands)
            strands.push_back(Entry(dna, CopiesOf(club, dna)));
        // Held at 0 once the time has passed: ready at 4600 and asked at 5000 gives 0, not -400.
        upgrades.push_back({{"ready_in", std::max<std::int64_t>(0, it->second.readyAt - now)},
                            {"upgrade_row_id", it->second.rowId},
                            {"formatted_dnas", strands}});
    }
    lab["upgrades"] = upgrades;
    return {lab, std::nullopt};
}

// Runs every check before taking a strand, so a refused merge costs no copies. The result is
// chosen now and kept in the merge; the claim only hands it over.
ResearchState::Result ResearchState::UpgradeDnas(std::int64_t club, const std::optional<std::string>& ids,
                                                 std::int64_t now) {
    // A seeded merge counts as running, so it has to be claimed before a new one can start.
    TakeSeed(club, now);
    if (merges_.contains(club))
        return {nullptr, "merge_running"};
    std::vector<std::int64_t> strands;
    if (ids) {
        std::size_t start = 0;
        // The condition includes start equal to the size so that the piece after a trailing comma
        // is also parsed. That piece is empty, Number rejects it, and "101,205," ends in
        // invalid_ids, as does an empty text.
        while (start <= ids->size()) {
            // find gives npos when no comma is left; min turns that into the end of the text, and
            // the next start then lies past it and ends the loop.
            const auto end = std::min(ids->find(',', start), ids->size());
            const auto id = Number(ids->substr(start, end - start));
            if (!id)
                return {nullptr, "invalid_ids"};
            strands.push_back(*id);
            start = end + 1;
        }
    }
    if (strands.size() != 6)
        return {nullptr, "invalid_ids"};
    auto& copies = Of(club);
    std::map<std::int64_t, int> wanted;
    // Repeated ids are added up so that they are compared with the available copies together:
    // "101,101,101,101,101,101" wants 6 of 101.
    for (const auto dna : strands)
        ++wanted[dna];
    int rarity = 0;
    for (const auto& [dna, count] : wanted) {
        const auto held = copies.find(dna);
        if (held == copies.end() || !definitions_.contains(dna))
            return {nullptr, "dna_not_found"};
        if (held->second.available < count)
            return {nullptr, "not_enough_dna"};
        const int of = definitions_.at(dna).rarity;
        // 0 means no strand has been looked at yet, which can't be confused with a rarity because
        // those start at 1.
        if (rarity != 0 && of != rarity)
            return {nullptr, "mixed_rarity"};
        rarity = of;
    }
    // kMergeSeconds ends at index 6, so rarity 7 must be turned away before the table is read
    // below.
    if (rarity >= 7)
        return {nullptr, "mythical_not_mergeable"};
    const auto next = NextRarityResult(rarity);
    if (!next)
        return {nullptr, "no_next_rarity"};
    const std::int64_t result = *next;
    for (const auto& [dna, count] : wanted) {
        // The strands are gone for good, so total drops as well. The entry stays even at 0, which
        // keeps the DNA counted in its collection.
        copies[dna].available -= count;
        copies[dna].total -= count;
    }
    // For rarity 2 started at 1000, readyAt is 1000 + 3600 = 4600. For rarity 1 it equals now, so
    // the merge can be claimed right away.
    const Merge merge{
        .rowId = ++lastRowId_, .strands = strands, .result = result, .readyAt = now + kMergeSeconds[rarity]};
    merges_[club] = merge;
    return {{{"new_dna_upgrade", {{"upgrade_row_id", merge.rowId}, {"ready_in", kMergeSeconds[rarity]}}}},
            std::nullopt};
}

ResearchState::Result ResearchState::ClaimUpgradedDna(std::int64_t club, const std::optional<std::string>& id,
                                                      std::int64_t now) {
    TakeSeed(club, now);
    const auto row = Number(id);
    const auto it = merges_.find(club);
    // The row id must match the club's own merge, so an id from another club or an earlier merge
    // is refused.
    if (!row || it == merges_.end() || it->second.rowId != *row)
        return {nullptr, "upgrade_not_found"};
    if (it->second.readyAt > now)
        return {nullptr, "upgrade_not_ready"};
    // Creates the entry when the club never held the result, which also raises the owned count of
    // a collection containing it.
    auto& copies = Of(club)[it->second.result];
    ++copies.available;
    ++copies.total;
    copies.isNew = true;
    // Built before the erase, because the result id is read through the iterator that the erase
    // invalidates. Erasing the merge stops a second claim and frees the club for its next merge.
    const Json strand = Entry(it->second.result, copies);
    merges_.erase(it);
    return {{{"rewards", Json::array({{{"type", "dna"}, {"dnas", Json::array({strand})}}})}}, std::nullopt};
}

ResearchState::Result ResearchState::SellDna(std::int64_t club, const std::optional<std::string>& franchiseId,
                                             const std::optional<std::string>& amount, ClubStock& stock) {
    const auto dna = Number(franchiseId);
    auto& copies = Of(club);
    // An unreadable id and a DNA without an entry both end as copies.end(), so one test covers the
    // two.
    const auto held = dna ? copies.find(*dna) : copies.end();
    if (held == copies.end())
        return {nullptr, "dna_not_found"};
    const auto count = Number(amount);
    // The bounds reject zero and negative amounts, which would otherwise add copies, and keep the
    // count small enough for the cast to int below.
    if (!count || *count < 1 || *count > kMaxSellAmount)
        return {nullptr, "invalid_amount"};
    if (held->second.available < *count)
        return {nullptr, "not_enough_dna"};
    const int scrapped = static_cast<int>(*count);
    held->second.available -= scrapped;
    held->second.total -= scrapped;
    // Four copies of rarity 3 bring 100 * 4 = 400 credits.
    const std::int64_t value = SellValue(*dna) * scrapped;
    stock.Pay(club, value);
    return {{{"value", value}}, std::nullopt};
}

// The position in this list matters: clients number collections by index + 1, and claimed_ is
// keyed by the index. Each prize row holds the credits for 3, 6 and 9 owned, in that order.
const std::vector<ResearchState::Collection>& ResearchState::Collections() {
    static const std::vector<Collection> collections = {
        {1, {501, 502, 503, 504, 505, 506, 507, 508, 509}, {500, 1500, 5000}},
        {3, {510, 511, 512, 513, 514, 523, 524, 525, 526}, {1000, 3000, 10000}},
        {5, {101, 205, 311, 412, 515, 516, 517, 518, 519}, {2000, 6000, 20000}},
    };
    return collections;
}

int ResearchState::OwnedCount(std::int64_t club, const Collection& collection) {
    // A copy once held keeps its entry (total 0 after a scrap), so the entry counts as owned ever.
    const auto& copies = Of(club);
    return static_cast<int>(std::count_if(collection.dnas.begin(), collection.dnas.end(),
                                          [&](auto dna) { return copies.contains(dna); }));
}

// Walks the thresholds upward and stops at the first unclaimed one, so prizes are claimed in
// order. With 7 owned and 3 claimed it gives 6; with 3 and 6 claimed it gives 0, since 9 isn't
// reached. It also gives 0 when all three are claimed.
int ResearchState::Claimable(std::int64_t club, std::size_t index) {
    const int owned = OwnedCount(club, Collections()[index]);
    const auto& claimed = claimed_[club][index];
    for (int threshold : {3, 6, 9}) {
        if (std::find(claimed.begin(), claimed.end(), threshold) != claimed.end())
            continue;
        return owned >= threshold ? threshold : 0;
    }
    return 0;
}

// Maps the 1-based collection number, as text, to its claimable threshold. Collections with
// nothing to claim are left out.
Json ResearchState::Rewards(std::int64_t club) {
    Json rewards = Json::object();
    for (std::size_t i = 0; i < Collections().size(); ++i)
        if (const int threshold = Claimable(club, i))
            rewards[std::to_string(i + 1)] = threshold;
    return rewards;
}

ResearchState::Result ResearchState::DnaCollections(std::int64_t club) {
    Json collections = Json::array();
    bool restart = false;
    for (std::size_t i = 0; i < Collections().size(); ++i) {
        const auto& collection = Collections()[i];
        Json franchises = Json::array();
        for (const auto dna : collection.dnas)
            franchises.push_back(Entry(dna, CopiesOf(club, dna)));
        collections.push_back(
            {{"id", static_cast<int>(i) + 1},
             {"rarity", collection.rarity},
             {"owned_count", OwnedCount(club, collection)},
             {"prizes",
              {{"3", collection.prizes[0]}, {"6", collection.prizes[1]}, {"9", collection.prizes[2]}}},
             {"franchises", franchises}});
        // Claims are added only by ClaimCollectionReward, which takes the next unclaimed
        // threshold, so three entries mean 3, 6 and 9 are all claimed.
        restart = restart || claimed_[club][i].size() == 3;
    }
    return {{{"collections", collections}, {"rewards", Rewards(club)}, {"restart_enabled", restart}},
            std::nullopt};
}

ResearchState::Result ResearchState::ClaimCollectionReward(std::int64_t club,
                                                           const std::optional<std::string>& collectionId,
                                                           ClubStock& stock) {
    const auto number = Number(collectionId);
    // The range check comes before the conversion to a zero-based index, which would wrap around
    // for 0.
    if (!number || *number < 1 || *number > static_cast<long long>(Collections().size()))
        return {nullptr, "collection_not_found"};
    const auto index = static_cast<std::size_t>(*number - 1);
    const int threshold = Claimable(club, index);
    if (!threshold)
        return {nullptr, "nothing_to_claim"};
    // Recorded before Rewards runs below, so the reply already shows what can be claimed next:
    // with 9 owned, claiming 3 answers with 6.
    claimed_[club][index].push_back(threshold);
    // Thresholds 3, 6 and 9 map to prize indexes 0, 1 and 2; for 6 that is 6 / 3 - 1 = 1.
    const std::int64_t credits = Collections()[index].prizes[threshold / 3 - 1];
    stock.Pay(club, credits);
    return {{{"rewards", Rewards(club)}, {"credits", credits}}, std::nullopt};
}

ResearchState::Result ResearchState::RestartDnaCollection(std::int64_t club) {
    // Drops the claims of all the club's collections at once. Copies stay untouched, so the owned
    // counts hold and each collection starts again from threshold 3.
    claimed_.erase(club);
    return {Json::object(), std::nullopt};
}

// The handlers capture research and stock by reference, so both must outlive the handlers; the
// same goes for the other two registration functions.
void RegisterDnaCollectionEndpoints(ApiRouter& router, LoginState& login, ResearchState& research,
                                    ClubStock& stock) {
    RegisterClubEndpoint(
        router, login, stock, "player/get-dna-collections",
        [&research](std::int64_t club, const ApiRequest&) { return research.DnaCollections(club); });
    RegisterClubEndpoint(router, login, stock, "player/claim-collection-reward",
                         [&research, &stock](std::int64_t club, const ApiRequest& r) {
                             return research.ClaimCollectionReward(club, r.Field("collection_id"), stock);
                         });
    RegisterClubEndpoint(
        router, login, stock, "player/restart-dna-collection",
        [&research](std::int64_t club, const ApiRequest&) { return research.RestartDnaCollection(club); });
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

// Each handler keeps its own copy of the clock function and calls it per request, so the time is
// read when the request is handled, not at registration.
void RegisterDnaLabEndpoints(ApiRouter& router, LoginState& login, ResearchState& research, ClubStock& stock,
                             std::function<std::int64_t()> now) {
    RegisterClubEndpoint(
        router, login, stock, "player/get-dna-lab",
        [&research, now](std::int64_t club, const ApiRequest&) { return research.DnaLab(club, now()); });
    RegisterClubEndpoint(router, login, stock, "player/upgrade-dnas",
                         [&research, now](std::int64_t club, const ApiRequest& r) {
                             return research.UpgradeDnas(club, r.Field("ids"), now());
                         });
    RegisterClubEndpoint(router, login, stock, "player/claim-upgraded-dna",
                         [&research, now](std::int64_t club, const ApiRequest& r) {
                             return research.ClaimUpgradedDna(club, r.Field("id"), now());
                         });
}

} // namespace Quorvela::DevServer
