#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"

#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CupScheduleScrollerController;
class KnockOutScroller;
class PPMainButton;

// The cup of the own club from "tournament/get-cup": a panel while the club is outside a league or a new
// season is prepared, a message while it is not qualified or the draw is not made, otherwise the bracket
// in two views: the first phase (rounds 9 to 6) and the second (round of 32 to the final). Swiping past
// the first phase's last column shows the second phase; past the second's first column, the first.
class Cup_Schedule_Slide : public Slide {
public:
    static constexpr char GET_CUP_CALL[] = "tournament/get-cup";
    static constexpr float FADE_TIME = 0.2f;

    enum class LeagueStatus { NOT_ENTERED = 0, ENTERED = 1, PENDING = 2 };

    // A column of a view: its header term, the round key of "fixtures" and its row count.
    struct Round {
        const char* header;
        const char* key;
        int rows;
    };
    static const std::vector<Round>& RoundsOfView(int view);

    KnockOutScroller* knockoutView1 = nullptr;
    KnockOutScroller* knockoutView2 = nullptr;
    std::vector<CupScheduleScrollerController*> scrollerControllersView1;
    std::vector<CupScheduleScrollerController*> scrollerControllersView2;
    platform::FadeGroup* canvasGroupView1 = nullptr;
    platform::FadeGroup* canvasGroupView2 = nullptr;
    platform::SceneObject* frameHolder = nullptr;
    PPMainButton* backButton = nullptr;
    platform::Json knockoutData;
    platform::Text* errorLabel = nullptr;
    std::vector<platform::Text*> headersView1;
    std::vector<platform::Text*> headersView2;
    platform::SceneObject* suPendingObj = nullptr;
    bool suPendingBool = false;
    platform::SceneObject* nullLeagueHolder = nullptr;
    platform::Text* labelNullLeague = nullptr;
    LeagueStatus currentLeagueStatus = LeagueStatus::NOT_ENTERED;

    std::string GetSlideName() override;
    void OnShow() override;
    void SetRoundHeaders();
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void ToggleKnockoutView(KnockOutScroller* currentKnockoutView, bool animate);

private:
    void SetUpBackButton();
    void ShowError(const std::string& term);
    void FillView(KnockOutScroller* view);
    platform::Weak<Cup_Schedule_Slide> Self() { return WeakThis<Cup_Schedule_Slide>(); }
};

} // namespace Quorvela
