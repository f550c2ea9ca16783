/*
 * Keeps each club's staff and item factory in memory and answers the endpoints that read or change
 * them. Staff levels and free boosters trade against each other: AddBooster() turns a booster into
 * a level and ResetBoosters() turns levels back. Hire() and Produce() each store an end time that
 * later calls compare with the caller's clock, so no timer runs. Paid steps go through ClubStock
 * after the other checks and before the state changes, so a refusal leaves the club as it was.
 */
#include "devserver/StaffFactoryState.h"
#include "devserver/PlayerCardEndpoints.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Quorvela::DevServer {

using platform::Json;

namespace {

// What each staff level adds, by type: seven perk sizes.
Json PerkSizes(int type) {
    // The leading 0 makes the index equal the staff level. At level 3 type 8 gets 30 and the other
    // types 7.5.
    Json sizes = Json::array({0});
    for (int level = 1; level <= StaffFactoryState::kMaxStaffLevel; ++level)
        sizes.push_back(type == 8 ? 10 * level : 2.5 * level);
    return sizes;
}

bool Has(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

StaffFactoryState::Club& StaffFactoryState::Of(std::int64_t club) {
    // Creates the club with its default values on first use, even for a plain read. The reference
    // stays valid when other clubs are added.
    return clubs_[club];
}

std::optional<int> StaffFactoryState::StaffTypeOf(const std::optional<std::string>& field) {
    int type = 0;
    if (!field || field->empty())
        return std::nullopt;
    const auto* end = field->data() + field->size();
    // The whole text must be a number in range: "3x" stops before the end, an oversized number
    // sets the error code, and "0" fails the range test. Callers may therefore use the result
    // minus 1 as an index.
    const auto [at, ec] = std::from_chars(field->data(), end, type);
    if (ec != std::errc() || at != end || type < 1 || type > kStaffCount)
        return std::nullopt;
    return type;
}

// The two lowest types not yet hired: with 1 and 3 hired it gives 2 and 4. Worked out anew each
// time, so a hire changes the offer at once; empty when everyone is hired.
std::vector<int> StaffFactoryState::Offered(const Club& club) {
    std::vector<int> offered;
    for (int type = 1; type <= kStaffCount && offered.size() < 2; ++type)
        if (!Has(club.hired, type))
            offered.push_back(type);
    return offered;
}

StaffFactoryState::Result StaffFactoryState::GetStaff(std::int64_t club, std::int64_t now) {
    auto& c = Of(club);
    Json staff = Json::array();
    // Types count from 1 and the levels array from 0, hence the minus 1. "boost" carries the staff
    // member's level.
    for (int type = 1; type <= kStaffCount; ++type)
        staff.push_back({{"personnel_type", type},
                         {"boost", c.levels[static_cast<std::size_t>(type - 1)]},
                         {"levels_diff", PerkSizes(type)}});
    // Level 1 is the floor and costs no booster, so levels 3, 1 and 2 stand for 2 + 0 + 1 = 3
    // spent.
    int spent = 0;
    for (int level : c.levels)
        spent += level - 1;
    // Each spent booster stood for 1000 XP; the manager is at level 10 from the start, so a reset shows.
    const std::int64_t xp = 10000 + 1000 * spent + 400;
    // An unlock time in the past stays stored, so the difference is held at 0 instead of going
    // negative.
    Json unlock = {{"unlocked_staff", c.hired},
                   {"to_next_staff", std::max<std::int64_t>(0, c.unlockAt - now)},
                   {"available", Offered(c)}};
    // The percentage can be fixed because the XP always stands 400 into a step of 1000: with 3
    // levels spent it is 13400, between 13000 and 14000.
    return {{{"id", club},
             {"manager_level",
              {{"xp", xp},
               {"percent", 40},
               {"available_boosters", c.boosters},
               {"spent_levels", spent},
               {"current", {{"level", 10}, {"xp", xp - 400}}},
               {"next", {{"xp", xp + 600}}}}},
             {"staff", staff},
             {"reset_cost", kResetCost},
             {"unlock", unlock}},
            std::nullopt};
}

StaffFactoryState::Result StaffFactoryState::AddBooster(std::int64_t club,
                                                        const std::optional<std::string>& type) {
    auto& c = Of(club);
    const auto t = StaffTypeOf(type);
    if (!t)
        return {nullptr, "unknown_staff"};
    // A level can be raised only for hired staff, although GetStaff() lists every type.
    if (!Has(c.hired, *t))
        return {nullptr, "not_hired"};
    // A reference, so the increment below changes the stored level.
    int& level = c.levels[static_cast<std::size_t>(*t - 1)];
    if (level >= kMaxStaffLevel)
        return {nullptr, "max_level"};
    if (c.boosters < 1)
        return {nullptr, "no_boosters"};
    // Both counts move together; ResetBoosters() relies on that to return exactly what was spent.
    ++level;
    --c.boosters;
    return {{{"success", true}}, std::nullopt};
}

StaffFactoryState::Result StaffFactoryState::ResetBoosters(std::int64_t club) {
    auto& c = Of(club);
    // Paid first: when the credits are short, no level has been touched.
    if (!stock_.Spend(club, kResetCost))
        return {nullptr, "not_enough_credits"};
    // A level of 3 gives back 2 boosters and drops to 1; staff at level 1 give back none.
    for (int& level : c.levels) {
        c.boosters += level - 1;
        level = 1;
    }
    return {{{"success", true}}, std::nullopt};
}

StaffFactoryState::Result StaffFactoryState::Hire(std::int64_t club, const std::optional<std::string>& type,
                                                  std::int64_t now) {
    auto& c = Of(club);
    const auto t = StaffTypeOf(type);
    if (!t)
        return {nullptr, "unknown_staff"};
    // Someone already hired is never on offer, so hiring twice ends here and the list keeps no
    // duplicates.
    if (!Has(Offered(c), *t))
        return {nullptr, "not_offered"};
    // Hiring is possible from the very second the wait ends.
    if (c.unlockAt > now)
        return {nullptr, "not_unlocked"};
    c.hired.push_back(*t);
    // Keeps "unlocked_staff" in type order whatever the order of hiring.
    std::sort(c.hired.begin(), c.hired.end());
    Json data = Json::object();
    // After the last hire there is nobody to wait for: no new wait starts and the reply is an
    // empty object.
    if (static_cast<int>(c.hired.size()) < kStaffCount) {
        c.unlockAt = now + kUnlockSeconds;
        data["to_next_staff"] = kUnlockSeconds;
    }
    return {data, std::nullopt};
}

int StaffFactoryState::StaffLevel(std::int64_t club, int type) {
    // A type out of range answers 0, which no valid type has after a reset, and does not create
    // the club.
    return type >= 1 && type <= kStaffCount ? Of(club).levels[static_cast<std::size_t>(type - 1)] : 0;
}

int StaffFactoryState::Boosters(std::int64_t club) {
    return Of(club).boosters;
}

std::vector<int> StaffFactoryState::Hired(std::int64_t club) {
    return Of(club).hired;
}

// Whole-number division makes the item amount rise in steps: level 9 gives 1, level 10 gives 2 and
// level 25 gives 3. The double chance grows with each level, to 12.5 at level 25.
Json StaffFactoryState::Yield(int level) {
    // Items from level 1, match cards from level 2, both growing every ten levels.
    Json items = Json::array({Json{{"type", "item"}, {"amount", 1 + level / 10}}});
    if (level >= 2)
        items.push_back({{"type", "matchcard"}, {"amount", 1 + level / 20}});
    return {{"items", items}, {"double_chance", 0.5 * level}};
}

StaffFactoryState::Result StaffFactoryState::GetFactory(std::int64_t club, std::int64_t now) {
    auto& c = Of(club);
    // Level 0 means not built; the reply then holds the building price and nothing else.
    if (c.factoryLevel == 0)
        return {{{"factory_cost", kBuildCost}}, std::nullopt};
    Json data = {{"level", c.factoryLevel},
                 {"max_level", kMaxLevel},
                 {"output",
                  {{"current_level", Yield(c.factoryLevel)},
                   {"current_plus1", Yield(c.factoryLevel + 1)},
                   {"current_plus2", Yield(c.factoryLevel + 2)}}}};
    // Left out at the top level, where UpgradeFactory() would refuse.
    if (c.factoryLevel < kMaxLevel)
        data["upgrade_cost"] = UpgradeCost(c.factoryLevel);
    // These two fields appear only while a production runs, the same test by which Produce()
    // demands a speed-up.
    if (c.nextItemAt > now) {
        data["next_item"] = c.nextItemAt - now;
        data["speed_cost"] = kSpeedCost;
    }
    return {data, std::nullopt};
}

StaffFactoryState::Result StaffFactoryState::BuildFactory(std::int64_t club) {
    auto& c = Of(club);
    // Checked before the payment, so a repeated request is not charged again.
    if (c.factoryLevel > 0)
        return {nullptr, "already_built"};
    if (!stock_.Spend(club, kBuildCost))
        return {nullptr, "not_enough_credits"};
    c.factoryLevel = 1;
    return {{{"level", 1}}, std::nullopt};
}

StaffFactoryState::Result
StaffFactoryState::Produce(std::int64_t club, const std::optional<std::string>& speed, std::int64_t now) {
    auto& c = Of(club);
    if (c.factoryLevel == 0)
        return {nullptr, "not_built"};
    // Only the exact text "true" asks for a speed-up; a missing field or any other text is a
    // normal start.
    const bool hurry = speed && *speed == "true";
    const bool running = c.nextItemAt > now;
    // The two must agree: a normal start needs an idle factory and a speed-up a running one. Idle
    // with "true" gives "nothing_to_speed_up", running without it "already_producing".
    if (hurry != running)
        return {nullptr, running ? "already_producing" : "nothing_to_speed_up"};
    // A normal start never reaches Spend(), so it is free.
    if (hurry && !stock_.Spend(club, kSpeedCost))
        return {nullptr, "not_enough_credits"};
    Json rewards = Json::array();
    // Item ids start at 1: there is no item 0.
    int kind = 0;
    // Kept in a named variable because the loop walks a reference into it; a temporary would be
    // gone before the first step.
    const Json yield = Yield(c.factoryLevel);
    for (const auto& entry : yield["items"]) {
        const int amount = entry["amount"].get<int>();
        // The remainder is taken before 1 is added, so item entries get the ids 1 to 10 in turn
        // and then 1 again.
        if (entry["type"] == "item")
            rewards.push_back({{"type", "item"},
                               {"amount", amount},
                               {"item", {{"item_id", 1 + kind++ % 10}, {"amount", amount}, {"rarity", 1}}}});
        else
            rewards.push_back({{"type", "matchcard"},
                               {"amount", amount},
                               {"card", {{"card_id", 1}, {"rarity", 1}, {"amount", amount}}}});
    }
    // The rewards go out with this call and the wait follows. A speed-up also starts a full new
    // wait from `now`, not from the old end.
    c.nextItemAt = now + kProductionSeconds;
    return {{{"success", true}, {"rewards", rewards}}, std::nullopt};
}

StaffFactoryState::Result StaffFactoryState::UpgradeFactory(std::int64_t club) {
    auto& c = Of(club);
    if (c.factoryLevel == 0)
        return {nullptr, "not_built"};
    if (c.factoryLevel >= kMaxLevel)
        return {nullptr, "max_level"};
    // The price depends on the level being left, so it must be taken before the increment.
    if (!stock_.Spend(club, UpgradeCost(c.factoryLevel)))
        return {nullptr, "not_enough_credits"};
    ++c.factoryLevel;
    return {{{"level", c.factoryLevel}}, std::nullopt};
}

int StaffFactoryState::FactoryLevel(std::int64_t club) {
    // 0 tells the caller that the factory is not built.
    return Of(club).factoryLevel;
}

void RegisterStaffFactoryEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                   SquadLineUps& squads, StaffFactoryState& state,
                                   std::function<std::int64_t()> now) {
    // The handlers below hold `state` and `squads` by reference, so both must outlive the router's
    // use of them. The clock is copied and read at each request.
    auto add = [&router, &login, &stock](const std::string& endpoint, ClubOperation operation) {
        RegisterClubEndpoint(router, login, stock, endpoint, std::move(operation));
    };
    add("club/get-staff",
        [&state, now](std::int64_t club, const ApiRequest&) { return state.GetStaff(club, now()); });
    add("club/add-booster",
        [&state](std::int64_t club, const ApiRequest& r) { return state.AddBooster(club, r.Field("type")); });
    add("club/reset-boosters",
        [&state](std::int64_t club, const ApiRequest&) { return state.ResetBoosters(club); });
    for (const char* endpoint : {"club/hire-staff", "tutorial/hire-staff"})
        add(endpoint, [&state, now](std::int64_t club, const ApiRequest& r) {
            return state.Hire(club, r.Field("type"), now());
        });
    add("club/get-item-factory",
        [&state, now](std::int64_t club, const ApiRequest&) { return state.GetFactory(club, now()); });
    add("club/create-item-factory",
        [&state](std::int64_t club, const ApiRequest&) { return state.BuildFactory(club); });
    add("club/create-items", [&state, now](std::int64_t club, const ApiRequest& r) {
        // The field is passed on unread; Produce() decides what counts as a speed-up.
        return state.Produce(club, r.Field("speed"), now());
    });
    add("club/upgrade-item-factory",
        [&state](std::int64_t club, const ApiRequest&) { return state.UpgradeFactory(club); });
    // The squad's first robot stands for its best ("amount" 1, every position).
    add("player/get-best", [&squads](std::int64_t club, const ApiRequest&) -> StaffFactoryState::Result {
        // A local copy that `list` points into, so it has to live until the reply is built.
        const Json players = squads.Players(club);
        const Json* list = players.contains("players") ? &players["players"] : nullptr;
        Json best = Json::array();
        // front() on an empty array is undefined, so an empty squad answers an empty list instead.
        if (list && list->is_array() && !list->empty())
            best.push_back(list->front());
        return {{{"players", best}}, std::nullopt};
    });
}

} // namespace Quorvela::DevServer
