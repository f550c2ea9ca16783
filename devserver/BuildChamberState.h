#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"
#include "devserver/ResearchState.h"
#include "devserver/SquadLineUps.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela::DevServer {

// The build chamber of each club for the server's run: the strands each squad robot carries, the robots
// still to be built, and previews of any arrangement of strands. Builds use the club's DNA copies
// (ResearchState); a build the club cannot pay in copies answers "success" false and changes nothing.
// Values in, values out.
class BuildChamberState {
public:
    static constexpr int kSlotsAvailable = 10;
    static constexpr int kMinimumDnas = 3;
    static constexpr int kStartRobots = 2;
    // The league level that unlocks each locked slot.
    static constexpr const char* kLockedSlots[2] = {"SL2", "SL1"};
    // Robots carrying more strands are overclocked.
    static constexpr std::size_t kMaxUpgradeStrands = 7;
    static constexpr std::int64_t kFirstNewRobotId = 910101;

    using Result = ClubStock::Result;

    // "player/get-build-chamber": a new build for "player_id" 0 or absent, else that squad robot's.
    Result Chamber(std::int64_t club, const std::optional<std::string>& playerId, ResearchState& research,
                   SquadLineUps& squads);
    // "player/get-tmp-build-result": the robot ("player_id", absent for a new one) with the strands.
    Result Preview(std::int64_t club, const std::optional<std::string>& playerId,
                   const std::vector<std::int64_t>& strands, const ResearchState& research,
                   SquadLineUps& squads);
    // "player/build" and "player/overclock".
    Result Build(std::int64_t club, const std::optional<std::string>& playerId,
                 const std::vector<std::int64_t>& strands, bool overclock, ResearchState& research,
                 SquadLineUps& squads);
    // "tutorial/build": the tutorial's robot, built from the tutorial's strands without using copies.
    Result TutorialBuild(std::int64_t club, ResearchState& research, SquadLineUps& squads);
    // "player/suggest-build" and "tutorial/suggest-build".
    Result Suggest(std::int64_t club, const std::optional<std::string>& position, ResearchState& research);
    static Result TutorialSuggest();

    std::vector<std::int64_t> StrandsOf(std::int64_t club, std::int64_t robot);
    // Each strand's share of the eight skills; the two skills that sum up its robot's position ("a", "m",
    // "d", the four goalkeeper skills for "g") gain most, so a robot plays where its strands come from.
    static std::vector<int> Contribution(std::int64_t strand, const std::string& position);

private:
    struct Club {
        int availableRobots = kStartRobots;
        std::map<std::int64_t, std::vector<std::int64_t>> strands;
        std::int64_t nextRobotId = kFirstNewRobotId;
    };
    Club& Of(std::int64_t club);
    static platform::Json* Robot(SquadLineUps& squads, std::int64_t club, std::int64_t robot);
    platform::Json PreviewOf(const platform::Json* robot, const std::vector<std::int64_t>& carried,
                             const std::vector<std::int64_t>& added, const ResearchState& research) const;
    platform::Json WithStrands(std::int64_t club, platform::Json robot, ResearchState& research);
    static platform::Json AppearanceOf(const std::vector<std::int64_t>& strands,
                                       const ResearchState& research);
    Result Make(std::int64_t club, const std::vector<std::int64_t>& strands, ResearchState& research,
                SquadLineUps& squads);

    std::map<std::int64_t, Club> clubs_;
};

// The chamber's endpoints: "player/get-build-chamber", "player/get-tmp-build-result", "player/build",
// "player/overclock", "tutorial/build", "player/suggest-build" and "tutorial/suggest-build".
void RegisterBuildChamberEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                   ResearchState& research, SquadLineUps& squads, BuildChamberState& chamber);

} // namespace Quorvela::DevServer
