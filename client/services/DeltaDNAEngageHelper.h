#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Quorvela {

// Asks the game server's engagement service, at fixed decision points, whether something should be
// shown to the player now (the rate-the-app prompt, a timed offer, the shop, a rewarded video), carries
// out the answer, and claims the reward of a watched engagement video. Skips new players and busy
// moments. Both calls are silent; no failure reaches the screen that asked. Main thread only.
class DeltaDNAEngageHelper {
public:
    struct DecisionPoints {
        static constexpr char MANAGER_HUB[] = "manager_hub";
        static constexpr char FACTORY[] = "factory";
        static constexpr char LEAGUE[] = "league";
        static constexpr char NEXT_MATCH[] = "next_match";
        static constexpr char TRANSFER[] = "transfer";
        static constexpr char SQUAD[] = "squad";
        static constexpr char BUILD_CHAMBER[] = "build_chamber";
        static constexpr char DNA_MARKET[] = "dnamarket";
        static constexpr char TACTICS[] = "tactics";
        static constexpr char TRAINING[] = "training";
        static constexpr char REWARDED_VIDEOS[] = "rewarded_videos";
        static constexpr char WORLD_TOUR_TICKET_MODAL[] = "rewarded_video_world_tour";
        static constexpr char POSTMATCH[] = "postmatch";
        static constexpr char TESTING[] = "testing";
    };
    struct EngageActions {
        static constexpr char REWARDED_VIDEO[] = "rewarded_video";
        static constexpr char REWARDED_VIDEO_WORLD_TOUR_FREE_TICKET[] = "rewarded_video_world_tour";
    };

    // The rate-the-app state the prompt stores.
    static constexpr char RATE_APP_TIMESTAMP_KEY[] = "Quorvela_Rate_App_TimeStamp";
    static constexpr char RATE_APP_LAST_VALUE_KEY[] = "Quorvela_Rate_App_Last_Value";
    // The prompt's answers (RateApp_Modal.Value).
    enum class RateAppValue {
        NOT_YET_RATED = 0,
        STARS_ONE = 1,
        STARS_TWO = 2,
        STARS_THREE = 3,
        STARS_FOUR = 4,
        STARS_FIVE = 5,
        CLOSED = 6
    };

    // The kinds of the timed bonus-offer modal.
    enum class OfferType {
        NONE = 0,
        ITEMS = 1,
        DNA_PRICE = 2,
        DNA_AMOUNT = 3,
        MATCHCARD_UPGRADE = 4,
        SCOUTING_DISCOUNT = 5
    };

    using Completion = std::function<void(const platform::Json& engagement)>;

    static void Engage(const std::string& decisionPoint, const std::optional<platform::Json>& parameters,
                       Completion onCompleted);
    static void Engage(const std::string& decisionPoint, Completion onCompleted) {
        Engage(decisionPoint, std::nullopt, std::move(onCompleted));
    }
    static void CheckEngagement(const std::string& decisionPoint, const platform::Json& engagement);
    static void PopAppRating();
    static void CheckDaysAndOpen(std::int64_t timeStamp, int days);
    static void ClaimEngagement();

    // Requests made per decision point in this run.
    static const std::map<std::string, int>& EngageCounts();

    // "items_discount" ITEMS ... "transfer_discount" SCOUTING_DISCOUNT; anything else NONE.
    static OfferType GetOfferType(const std::string& name);

private:
    static bool IsSkippedForNewUser(const std::string& decisionPoint);
};

} // namespace Quorvela
