#pragma once
#include "ui/navigation/Slide.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/Json.h"
#include "platform/net/HttpClient.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class LadderRanksScrollerController;
class PPMainButton;

// The ranks of the ladder or, opened with "show_as_world_tour", of the world tour
// (MATCHES_NEXTMATCH_LADDER_RANKS): the own club's rank in four scopes and a paged list of one scope's
// ranks, starting with the top three and the own club's surroundings. A row opens its club. In the world
// tour the rows show their rewards, the season's end counts down, and the server may offer last season's
// ranks.
class LadderRanks_Slide : public Slide {
public:
    static constexpr char OPTS_SHOW_WORLD_TOUR[] = "show_as_world_tour";
    static constexpr char LADDER_CALL[] = "tournament/get-ladder";
    static constexpr char WORLD_TOUR_CALL[] = "world-tour/get-ranks";
    static constexpr int SCOPES = 4;
    // One more than a page shows: the server's 21st row tells that more follow.
    static constexpr int LIMIT = 21;
    static constexpr int PAGE_STEP = 20;

    struct Scope {
        const char* label;
        const char* key;
        const char* ownRankKey;
    };
    // World, region, franchise and league level, in the order of the buttons.
    static const std::array<Scope, SCOPES>& Scopes();

    // --- Layout ---
    std::array<PPMainButton*, SCOPES> scopeButtons{};
    std::array<platform::Text*, SCOPES> scopeValues{};
    platform::Text* labelPosition = nullptr;
    platform::Text* labelPoints = nullptr;
    platform::Text* labelManager = nullptr;
    platform::Text* labelLeagueLevel = nullptr;
    platform::Text* labelReward = nullptr;
    platform::Text* labelButtonWorld = nullptr;
    platform::Text* labelButtonLeagueLevel = nullptr;
    platform::Text* labelButtonCountry = nullptr;
    platform::Text* labelButtonClub = nullptr;
    platform::Text* labelUpdateMinutes = nullptr;
    platform::Text* updateLabel = nullptr;
    platform::Image* updateIcon = nullptr;
    Countdown* worldTourCountdown = nullptr;
    PPMainButton* buttonWorldTourLastSeason = nullptr;
    PPMainButton* buttonWorldTourNewSeason = nullptr;
    platform::SceneObject* objectWorldTourButtons = nullptr;
    platform::RectTransform* listRect = nullptr;
    platform::SceneObject* columnHeaders = nullptr;
    LadderRanksScrollerController* ladderScroller = nullptr;

    // --- State ---
    bool isWorldTour = false;
    std::string sortType = "global";
    bool pageIsLoading = false;
    bool isFirstLoad = true;
    int showMorePresses = 0;
    int offset = 0;
    int limit = LIMIT;
    int ownWorldRank = 0;
    int ownRegionRank = 0;
    int ownClubRank = 0;
    int ownLeagueRank = 0;
    int ownCurrentRank = -1;
    platform::Json ownLadderData = platform::Json::array();
    platform::Json ladderData = platform::Json::array();
    platform::Json wtSurroundingRanksData = platform::Json::array();
    platform::Json wtRanksData = platform::Json::array();
    int ownLadderCount = 0;
    int currentSeason = 0;
    bool forceLastSeason = false;
    std::int64_t seasonEndValue = 0;
    std::int64_t timerValue = 0;

    std::string GetSlideName() override;

    // The form of the next request, as the server gets it.
    platform::HttpFields RequestFields() const;
    void Load();
    void OnDataSuccess(const platform::Json& reply);
    void OnDataSuccessWorldTour(const platform::Json& reply);
    void OnDataFail(const std::string& error);
    void SetOwnRanksData(const platform::Json* ownRanks);
    void SetTimerSeconds(float secondsLeft);
    void ShowWorldTourSeasonToggles();
    void WorldTourSeason(const std::string& selection);
    // A scope button: reloads the list for that scope, unless loading or already shown.
    void ChangeScope(int scope);
    void ButtonColorHandler(int pressed);
    // The "Show More" row.
    void ShowMore();
    // Starts the current scope's list afresh with a button's colours.
    void LoadNewData(int scope);

protected:
    void Awake() override;

private:
    void StoreOwnRanks(const platform::Json& ownRanks);
    int OwnRankOf(int scope) const;
    void Fill(const platform::Json& rows, const platform::Json& ownRows);
    void PlaceUpdateIcon();
    void Restart();
};

} // namespace Quorvela
