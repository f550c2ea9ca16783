/*
 * Keeps each club's robot building for the server's run: how many new robots it may still make and
 * which strands each robot carries. PreviewOf does the arithmetic for the previews as well as the
 * real builds, so what a preview shows is what a build gives. Build checks the request, takes the
 * strand copies from ResearchState, and then changes the robot inside the squad's own JSON or lets
 * Make add a new one. The strands stay in this class and are joined to a robot only in replies, by
 * WithStrands.
 */
#include "devserver/BuildChamberState.h"

#include "devserver/FormFields.h"
#include "devserver/PlayerCardEndpoints.h"

#include <algorithm>
#include <cmath>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// The sample squad's robots that carry strands: one to upgrade, one to overclock.
const std::map<std::int64_t, std::vector<std::int64_t>> kSampleStrands = {
    {910004, {501, 502, 503}},
    {910005, {501, 502, 503, 504, 505, 506, 508, 509}},
};
// The tutorial builds the forward its assistant suggests: three copies of the pack's forward strand.
const std::vector<std::int64_t> kTutorialStrands = {501, 501, 501};
// What a strand adds besides its base share to each skill of its position's sum.
constexpr int kPositionLift = 4;

// A refused build is an ordinary reply with success false and no error text, unlike an unknown
// player, which is answered as an error.
ClubStock::Result Failed() {
    return {{{"success", false}}, std::nullopt};
}

// Reads "dna_ids[0]", "dna_ids[1]" and so on until an index is missing or not a whole number. A
// gap ends the list: with only indexes 0 and 2 sent, one strand is returned.
std::vector<std::int64_t> StrandFields(const ApiRequest& request) {
    std::vector<std::int64_t> strands;
    for (int i = 0;; ++i) {
        const auto value = WholeNumber(request.Field("dna_ids[" + std::to_string(i) + "]"));
        if (!value)
            return strands;
        strands.push_back(*value);
    }
}

} // namespace

// Derives a strand's share from its id alone, so the same strand gives the same numbers in each
// preview and build. The base is 1 to 5 per skill: strand 501 gives 4, 5, 1, 2, 3, 4, 5, 1, and
// with position "a" the last two become 9 and 5. An unknown position lifts nothing.
std::vector<int> BuildChamberState::Contribution(std::int64_t strand, const std::string& position) {
    std::vector<int> skills(8);
    for (int k = 0; k < 8; ++k)
        skills[k] = 1 + static_cast<int>((strand * (k + 3)) % 5);
    // The skills each position's sum adds up (see "skill_sums" below).
    std::vector<int> lifted;
    if (position == "a")
        lifted = {6, 7};
    else if (position == "m")
        lifted = {1, 3};
    else if (position == "d")
        lifted = {0, 4};
    else if (position == "g")
        lifted = {4, 5, 6, 7};
    for (int k : lifted)
        skills[static_cast<std::size_t>(k)] += kPositionLift;
    return skills;
}

// Creates a club on its first use and gives it the sample strands only then; filling them in on
// each call would wipe out what the club has built since.
BuildChamberState::Club& BuildChamberState::Of(std::int64_t club) {
    auto [it, added] = clubs_.try_emplace(club);
    if (added)
        it->second.strands = kSampleStrands;
    return it->second;
}

// Returns a copy, which Build extends freely before storing it back. A robot with no entry carries
// no strands, and asking for one adds no entry.
std::vector<std::int64_t> BuildChamberState::StrandsOf(std::int64_t club, std::int64_t robot) {
    const auto& strands = Of(club).strands;
    const auto it = strands.find(robot);
    return it == strands.end() ? std::vector<std::int64_t>{} : it->second;
}

// The pointer leads into the squad's own JSON, so writing through it changes the club's robot. Do
// not hold it while a robot is added to the same list, as Make does, because the list may move its
// elements.
Json* BuildChamberState::Robot(SquadLineUps& squads, std::int64_t club, std::int64_t robot) {
    Json& squad = squads.Squad(club);
    if (!squad.is_object() || !squad.contains("players") || !squad["players"].is_array())
        return nullptr;
    for (auto& player : squad["players"])
        if (player.is_object() && player.value("id", std::int64_t{0}) == robot)
            return &player;
    return nullptr;
}

// Works out what the robot would become and changes nothing itself. The carried strands count only
// towards the charge, since their shares are already part of the robot's skills; adding them here
// would count them twice.
Json BuildChamberState::PreviewOf(const Json* robot, const std::vector<std::int64_t>& carried,
                                  const std::vector<std::int64_t>& added,
                                  const ResearchState& research) const {
    // A new robot starts with 10 in each skill, and so does any skill the robot's JSON lacks or
    // does not hold as a number.
    std::vector<int> skills(8, 10);
    if (robot && robot->contains("skills") && (*robot)["skills"].is_array())
        for (std::size_t k = 0; k < 8 && k < (*robot)["skills"].size(); ++k)
            if ((*robot)["skills"][k].is_number())
                skills[k] = static_cast<int>(std::lround((*robot)["skills"][k].get<double>()));
    Json diffs = Json::object();
    int personality = 0, protection = 0, brutality = 0;
    std::size_t index = 0;
    for (auto strand : added) {
        const auto share = Contribution(strand, research.PositionOf(strand));
        // Skills stop at 100, but the diff still reports the full share: 98 plus 5 gives 100 with
        // a diff of 5. Diffs are keyed by strand, so three copies of one strand raise the skills
        // three times yet leave a single entry.
        for (int k = 0; k < 8; ++k)
            skills[k] = std::min(100, skills[k] + share[k]);
        // Both forms of a share occur: an array, or an object keyed "0" to "7".
        Json form = Json::array();
        if (index++ % 2 == 1) {
            form = Json::object();
            for (int k = 0; k < 8; ++k)
                form[std::to_string(k)] = share[k];
        } else {
            for (int k = 0; k < 8; ++k)
                form.push_back(share[k]);
        }
        diffs[std::to_string(strand)] = form;
    }
    for (auto strand : added) {
        // The remainder by 3 sets a strand's character: 0 lowers personality by one and adds
        // protection, 1 changes nothing, 2 raises personality by one and adds brutality. So 501
        // protects, 502 is neutral and 503 is brutal, and together they leave personality at 0.
        personality += static_cast<int>(strand % 3) - 1;
        protection += strand % 3 == 0 ? 1 : 0;
        brutality += strand % 3 == 2 ? 1 : 0;
    }
    const bool gk = robot && robot->value("is_gk", false);
    const std::size_t all = carried.size() + added.size();
    // The first strand above kMaxUpgradeStrands is free and each further one costs 5 charge: three
    // above the limit give 100 - 5 * 2 = 90. The comparison comes before the subtraction because
    // the sizes are unsigned and would wrap below zero.
    const int charge =
        100 - 5 * static_cast<int>(all > kMaxUpgradeStrands + 1 ? all - kMaxUpgradeStrands - 1 : 0);
    // Sums the capped skills, using the same pairs that Contribution lifts for each position. A
    // goalkeeper gets the single "g" sum in place of these three.
    Json sums = {{"a", skills[6] + skills[7]}, {"m", skills[1] + skills[3]}, {"d", skills[0] + skills[4]}};
    if (gk)
        sums = {{"g", skills[4] + skills[5] + skills[6] + skills[7]}};
    return {{"skills_pct", skills},     {"skills_pct_diff", diffs},
            {"skill_sums", sums},       {"personality", personality},
            {"protection", protection}, {"brutality", brutality},
            {"charge", charge}};
}

// Takes the robot by value, so the "dna" list goes into the reply and not into the squad's JSON.
Json BuildChamberState::WithStrands(std::int64_t club, Json robot, ResearchState& research) {
    Json dna = Json::array();
    for (auto strand : StrandsOf(club, robot.value("id", std::int64_t{0})))
        dna.push_back(research.OwnedEntry(club, strand));
    robot["dna"] = dna;
    return robot;
}

BuildChamberState::Result BuildChamberState::Chamber(std::int64_t club,
                                                     const std::optional<std::string>& playerId,
                                                     ResearchState& research, SquadLineUps& squads) {
    // A missing or unreadable id becomes 0, which stands for a new robot in Chamber, Preview and
    // Build alike.
    const auto id = WholeNumber(playerId).value_or(0);
    Json slots = Json::array();
    for (int i = 0; i < kSlotsAvailable; ++i)
        slots.push_back(nullptr);
    // Open slots come first as null, and each locked one follows as the text from kLockedSlots.
    for (const char* level : kLockedSlots)
        slots.push_back(level);
    Json data = {{"available_robots", Of(club).availableRobots},
                 {"slots_available", kSlotsAvailable},
                 {"minimum_dnas", kMinimumDnas},
                 {"dna_slots", slots},
                 {"dna", research.Inventory(club).data["dna"]}};
    if (id != 0) {
        const Json* robot = Robot(squads, club, id);
        if (!robot)
            return {Json(), "unknown_player"};
        data["player"] = WithStrands(club, *robot, research);
        // With no strands added, the preview shows the robot as it is now, including the charge
        // its carried strands lead to.
        data["tmp_build"] = PreviewOf(robot, StrandsOf(club, id), {}, research);
    }
    return {data, std::nullopt};
}

BuildChamberState::Result BuildChamberState::Preview(std::int64_t club,
                                                     const std::optional<std::string>& playerId,
                                                     const std::vector<std::int64_t>& strands,
                                                     const ResearchState& research, SquadLineUps& squads) {
    const auto id = WholeNumber(playerId).value_or(0);
    // Only a non-zero id has to be found. For a new robot the null pointer makes PreviewOf start
    // from its default skills. No copies are taken here, so the client may ask as often as it
    // likes.
    const Json* robot = id != 0 ? Robot(squads, club, id) : nullptr;
    if (id != 0 && !robot)
        return {Json(), "unknown_player"};
    return {PreviewOf(robot, StrandsOf(club, id), strands, research), std::nullopt};
}

// The new robot looks like the first of its strands the world gives a look; a plain robot when none
// does, so the client always has a robot to draw.
Json BuildChamberState::AppearanceOf(const std::vector<std::int64_t>& strands,
                                     const ResearchState& research) {
    for (auto strand : strands)
        if (Json look = research.AppearanceOf(strand); look.is_object())
            return look;
    return {{"robot_type", 1}, {"skin_color", 0},  {"eye_color", 0.4}, {"hair_color", "E6E13D"},
            {"hair_style", 0}, {"facial_hair", 0}, {"head_type", 1},   {"head_texture", 2}};
}

// Makes the robot without checking anything: the callers must have seen that a robot is still
// available and that the strands are acceptable. It takes no copies either; Build does so before
// calling.
BuildChamberState::Result BuildChamberState::Make(std::int64_t club, const std::vector<std::int64_t>& strands,
                                                  ResearchState& research, SquadLineUps& squads) {
    auto& state = Of(club);
    const std::int64_t id = state.nextRobotId++;
    const Json preview = PreviewOf(nullptr, {}, strands, research);
    // The robot is as rare as its rarest strand, and never below 1.
    int rarity = 1;
    for (auto strand : strands)
        rarity = std::max(rarity, research.RarityOf(strand));
    Json robot = {{"id", id},
                  {"robot_id", "QV3-" + std::to_string(id % 10000)},
                  {"is_empty", false},
                  {"field_position", ""},
                  {"is_gk", false},
                  {"country", "dk"},
                  {"skills", preview["skills_pct"]},
                  {"skill_sum", preview["skill_sums"]},
                  {"sellable", true},
                  {"is_new", true},
                  {"item_slots", 2},
                  {"items_available", 0},
                  {"items", Json::array()},
                  {"names",
                   {{"first_name", "New"},
                    {"last_name", "Robot"},
                    {"full_name", "New Robot"},
                    {"short_name", "N. Robot"}}},
                  {"rarity", rarity},
                  {"appearance", AppearanceOf(strands, research)},
                  {"personality", preview["personality"]},
                  {"status", {{"injury", 0}, {"is_fit", true}, {"charge", 100}, {"yellow", 0}, {"red", 0}}}};
    // Must come before the reply is put together, because WithStrands reads the strands back from
    // this map and would otherwise list none.
    state.strands[id] = strands;
    --state.availableRobots;
    Json& squad = squads.Squad(club);
    if (squad.is_object() && squad.contains("players") && squad["players"].is_array())
        squad["players"].push_back(robot);
    return {{{"success", true}, {"player", WithStrands(club, robot, research)}}, std::nullopt};
}

BuildChamberState::Result BuildChamberState::Build(std::int64_t club,
                                                   const std::optional<std::string>& playerId,
                                                   const std::vector<std::int64_t>& strands, bool overclock,
                                                   ResearchState& research, SquadLineUps& squads) {
    const auto id = WholeNumber(playerId).value_or(0);
    if (strands.empty())
        return Failed();
    if (id == 0) {
        // The copies are taken last in this chain, so a request that fails an earlier check never
        // gets as far as spending strands. Overclocking needs an existing robot and is refused
        // here.
        if (overclock || Of(club).availableRobots <= 0 || strands.size() < kMinimumDnas ||
            strands.size() > kSlotsAvailable || !research.TakeCopies(club, strands))
            return Failed();
        return Make(club, strands, research, squads);
    }
    Json* robot = Robot(squads, club, id);
    if (!robot)
        return {Json(), "unknown_player"};
    auto carried = StrandsOf(club, id);
    // The number of carried strands decides which call is allowed: up to and including
    // kMaxUpgradeStrands only an upgrade, above it only an overclock. An upgrade must also fit
    // into the available slots, old and new strands together.
    if (overclock != (carried.size() > kMaxUpgradeStrands) ||
        (!overclock && carried.size() + strands.size() > kSlotsAvailable) ||
        !research.TakeCopies(club, strands))
        return Failed();
    // Worked out before the robot is changed and before the new strands join carried; in another
    // order the shares or the charge would count them twice.
    const Json preview = PreviewOf(robot, carried, strands, research);
    (*robot)["skills"] = preview["skills_pct"];
    (*robot)["skill_sum"] = preview["skill_sums"];
    // Only overclocking wears the robot down; an upgrade leaves its charge as it was.
    if (overclock && robot->contains("status") && (*robot)["status"].is_object())
        (*robot)["status"]["charge"] = preview["charge"];
    carried.insert(carried.end(), strands.begin(), strands.end());
    Of(club).strands[id] = carried;
    return {{{"success", true}, {"player", WithStrands(club, *robot, research)}}, std::nullopt};
}

BuildChamberState::Result BuildChamberState::TutorialBuild(std::int64_t club, ResearchState& research,
                                                           SquadLineUps& squads) {
    if (Of(club).availableRobots <= 0)
        return Failed();
    // The tutorial's first robot is the club's one new robot: the sample robots it started with are
    // not, so the tactics room names the robot just built.
    Json& squad = squads.Squad(club);
    // Runs before Make, which adds its robot with is_new set; clearing the flags afterwards would
    // unmark that robot too.
    if (squad.is_object() && squad.contains("players") && squad["players"].is_array())
        for (auto& player : squad["players"])
            if (player.is_object() && player.contains("is_new"))
                player["is_new"] = false;
    // The strands are fixed and no copies are taken for them, so this works whatever the club
    // owns. It still uses up one of the available robots.
    return Make(club, kTutorialStrands, research, squads);
}

// Proposes strands for a position from what the club owns. Nothing is reserved or taken, so the
// build that follows checks and takes the copies itself.
BuildChamberState::Result BuildChamberState::Suggest(std::int64_t club,
                                                     const std::optional<std::string>& position,
                                                     ResearchState& research) {
    if (!position || (*position != "a" && *position != "d" && *position != "m" && *position != "g"))
        return {Json(), "unknown_position"};
    // A goalkeeper is built from goalkeeper strands only, every other position from outfield strands;
    // strands of the asked position come first, the rarest first, then the rest. One copy of each goes in
    // before any strand's second copy.
    const bool goalkeeper = *position == "g";
    struct Candidate {
        std::int64_t id;
        int available;
        int rarity;
        bool fits;
    };
    std::vector<Candidate> candidates;
    const Json owned = research.Inventory(club).data["dna"];
    for (const auto& entry : owned) {
        const auto id = entry.value("id", std::int64_t{0});
        const int available = entry.value("available", 0);
        if (available > 0 && research.IsGoalkeeper(id) == goalkeeper)
            candidates.push_back(
                {id, available, research.RarityOf(id), research.PositionOf(id) == *position});
    }
    // Fit outranks rarity: a strand of the asked position with rarity 1 comes before another with
    // rarity 3. The sort is stable, so equal candidates keep the inventory's order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.fits != b.fits ? a.fits : a.rarity > b.rarity;
    });
    Json picked = Json::array();
    std::vector<int> rarities;
    // Each round offers one more copy of each candidate. With three copies of A and one of B, and
    // enough slots, the rounds give A and B, then A, then A.
    for (int copy = 0; picked.size() < kSlotsAvailable; ++copy) {
        const auto before = picked.size();
        for (const auto& c : candidates)
            if (c.available > copy && picked.size() < kSlotsAvailable) {
                picked.push_back(c.id);
                rarities.push_back(c.rarity);
            }
        // A round that added nothing means the copies have run out; without this exit the loop
        // would never end for a club with fewer copies than slots.
        if (picked.size() == before)
            break;
    }
    // Stands when the slots are full but the rarities differ. The search below looks for two
    // unequal neighbours, and finding none means all are equal: 2, 2, 2 is perfect, 2, 2, 1 is
    // not.
    std::string result = "not_perfect";
    // Too few: the strands found are still listed, so the manager sees what is there.
    if (picked.size() < kMinimumDnas)
        result = "not_enough_dna";
    else if (picked.size() < kSlotsAvailable)
        result = "not_full";
    else if (std::adjacent_find(rarities.begin(), rarities.end(), std::not_equal_to<>()) == rarities.end())
        result = "perfect";
    return {{{"result", result}, {"dna", picked}}, std::nullopt};
}

// Suggests the same list that TutorialBuild uses, so the tutorial's proposal and its robot agree.
// It needs no club and reads no state.
BuildChamberState::Result BuildChamberState::TutorialSuggest() {
    return {{{"result", "perfect"}, {"dna", kTutorialStrands}}, std::nullopt};
}

// The handlers keep research, squads and chamber by reference, so all three must outlive the
// router.
void RegisterBuildChamberEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                   ResearchState& research, SquadLineUps& squads,
                                   BuildChamberState& chamber) {
    RegisterClubEndpoint(router, login, stock, "player/get-build-chamber",
                         [&](std::int64_t club, const ApiRequest& r) {
                             return chamber.Chamber(club, r.Field("player_id"), research, squads);
                         });
    RegisterClubEndpoint(
        router, login, stock, "player/get-tmp-build-result", [&](std::int64_t club, const ApiRequest& r) {
            return chamber.Preview(club, r.Field("player_id"), StrandFields(r), research, squads);
        });
    // One handler body serves both endpoints. The flag is captured by value because the loop
    // variable is gone by the time a request arrives.
    for (const bool overclock : {false, true})
        RegisterClubEndpoint(router, login, stock, overclock ? "player/overclock" : "player/build",
                             [&, overclock](std::int64_t club, const ApiRequest& r) {
                                 return chamber.Build(club, r.Field("player_id"), StrandFields(r), overclock,
                                                      research, squads);
                             });
    RegisterClubEndpoint(router, login, stock, "tutorial/build", [&](std::int64_t club, const ApiRequest&) {
        return chamber.TutorialBuild(club, research, squads);
    });
    RegisterClubEndpoint(router, login, stock, "player/suggest-build",
                         [&](std::int64_t club, const ApiRequest& r) {
                             return chamber.Suggest(club, r.Field("position"), research);
                         });
    RegisterClubEndpoint(router, login, stock, "tutorial/suggest-build", [](std::int64_t, const ApiRequest&) {
        return BuildChamberState::TutorialSuggest();
    });
}

} // namespace Quorvela::DevServer
