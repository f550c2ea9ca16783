#pragma once
#include "model/Club.h"
#include "ui/navigation/PageOptions.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"
#include "platform/net/HttpClient.h"

#include <string>

namespace platform {
class FadeGroup;
class RecyclingListView;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class LeagueTableScrollerController;
class MagicScroll;
class PPLeagueLevelBadge;

// The table slide of the super-league page: one group of the premier division or of a super-league
// division from "tournament/get-league" (the own group, the premier division's first for a club of a
// normal league, or the one the page options name), with the super league's zones. Once the reply lists
// the divisions, its change-league button opens the group picker.
class SuperLeagueTable_Slide : public Slide {
public:
    enum class LeagueStatus : int { ENTERED = 0, NOT_ENTERED = 1, PENDING = 2 };
    // Room the information note of a club outside the super league takes above the table.
    static constexpr float INFO_NOTE_SPACE = 130;

    LeagueTableScrollerController* superLeagueTableScrollerController = nullptr;
    platform::RecyclingListView* scroller = nullptr;
    PPLeagueLevelBadge* leagueLevelBadge = nullptr;
    platform::Text* labelHeader = nullptr;
    platform::Text* labelSubHeader = nullptr;
    platform::SceneObject* headerObj = nullptr;
    platform::FadeGroup* scrollerCanvasGroup = nullptr;
    platform::Text* teammanagerLabel = nullptr;
    platform::SceneObject* suPendingObj = nullptr;
    CustomButton* changeLeagueBtn = nullptr;
    platform::SceneObject* infoAlertObj = nullptr;
    platform::Text* infoAlertText = nullptr;
    platform::RectTransform* rectHeadForScroller = nullptr;
    platform::RectTransform* rectForScroller = nullptr;
    platform::RectTransform* bgRct = nullptr;
    MagicScroll* magicScroll = nullptr;
    MagicScroll* magicScrollButton = nullptr;
    platform::SceneObject* objNoLeague = nullptr;
    platform::Text* labelNoLeague = nullptr;

    int divisionNumber = 0;
    int groupNumber = 0;
    std::string leagueType;
    bool isInSuperLeague = false;
    LeaguelLevelType typeOfLeagueCurrent = LeaguelLevelType::NORMAL;
    bool forcedPremierDivision = false;
    platform::Json divisionInfo;
    std::string activeValueLeagueType;
    int activeValueDivision = 0;
    int activeValueGroup = 0;
    bool onShowAlreadyRun = false;
    LeagueStatus currentLeagueStatus = LeagueStatus::ENTERED;

    std::string GetSlideName() override;
    void OnShow() override;
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void SetLeagueLevelBadge(int division, LeaguelLevelType type);
    void UpdateActiveValues(const std::string& type, int division, int group);
    // Opens the group picker on the divisions of the last reply.
    void OpenGroupPicker();

    // The table's form for these options and the own club (none for a super-league club's own group).
    static platform::HttpFields RequestForm(const PageOptions& options);
    // The header's league name: premier division or super league; "ERROR" without "league_type".
    static std::string HeaderText(const platform::Json& firstClub, bool forcedPremierDivision);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckVisit();
    void ShowNoLeague(const std::string& text);
    void ShowInfoNote();
    platform::Weak<SuperLeagueTable_Slide> Self() { return WeakThis<SuperLeagueTable_Slide>(); }
};

} // namespace Quorvela
