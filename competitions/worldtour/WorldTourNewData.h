#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// The values of one "world-tour/get-world-tour" reply, read once with every key guarded; a key that is
// missing, null or unreadable keeps its default. The world-tour slide drives its screen from this.
struct WorldTourNewData {
    enum class LeagueStatus { ENTERED = 0, NOT_ENTERED = 1, PENDING = 2 };

    bool hasData = false;
    bool noMatches = false;
    // Both or neither: "tickets" is read only with "tickets_max".
    std::optional<int> tickets;
    std::optional<int> ticketsMax;
    int introAmount = 0;
    LeagueStatus leagueStatus = LeagueStatus::ENTERED;
    std::optional<int> pointsTotal;
    int pointsSeason = 0;
    std::optional<std::int64_t> nextTicketIn;
    platform::Json lifetimeRewards = platform::Json::array();
    platform::Json seasonRewards = platform::Json::array();

    bool hasTour = false;
    // "is_complete" true; tourIsComplete also when "start_in" is present.
    bool isComplete = false;
    bool tourIsComplete = false;
    int bonusPoints = 0;
    int tourNumber = 0;
    std::optional<std::int64_t> startIn;
    std::string region;
    std::string nextRegion;
    bool hasMatches = false;
    platform::Json matches = platform::Json::array();

    bool hasCampaign = false;
    std::int64_t campaignExpiresIn = 0;
    int campaignMultiplier = 0;

    static WorldTourNewData Read(const platform::Json& reply);
    static LeagueStatus StatusOf(const std::string& text);
};

// The row of a tour's matches: the next match (the first without "result", -1 when all have one) and
// the outcome of the last played match before it.
struct WorldTourRow {
    int nextMatch = -1;
    std::string lastOutcome;
    static WorldTourRow Read(const platform::Json& matches);
};

// One slot of the row, as the slide shows it.
struct WorldTourSlot {
    std::optional<std::int64_t> matchId;
    std::string score = "x-x";
    std::string outcome;
    std::optional<int> points;
    std::optional<std::int64_t> franchiseId;
    std::string clubName;
    std::string managerName;
    static WorldTourSlot Read(const platform::Json& match);
};

// What the reply leads to once it is shown, first match wins.
enum class WorldTourNext { GAIN, TRAVEL, SHOW_TOTAL };
WorldTourNext WorldTourNextState(int pointDifference, int bonusPoints, bool tourIsComplete);

// The lifetime total at the last visit, by the page's options; the stored total becomes pointsTotal.
int WorldTourPointsAtLastVisit(int pointsTotal, bool tourStarted, bool firstWorldTour, int stored);

// The terms and amounts of the points-gain banner, joined by "<br>" in order.
struct WorldTourBannerLine {
    std::string term;
    int amount = 0;
};
std::vector<WorldTourBannerLine> WorldTourBanner(bool tourIsComplete, const std::string& outcome,
                                                 int pointDifference, int bonusPoints);

} // namespace Quorvela
