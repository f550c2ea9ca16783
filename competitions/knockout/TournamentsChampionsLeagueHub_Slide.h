#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"

#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;

// Routes "tournament/get-international-cup" to the not-qualified page, the group view at the own group
// or the knock-out page (none of them kept in the history), or shows a message.
class TournamentsChampionsLeagueHub_Slide : public Slide {
public:
    static constexpr char GET_CUP_CALL[] = "tournament/get-international-cup";

    platform::Text* errorMessage = nullptr;
    PPMainButton* backButton = nullptr;
    platform::SceneObject* suPendingObj = nullptr;

    // "A" → 0 … "H" → 7; any other letter → 0.
    static int SlideOfGroup(const std::string& letter);

    std::string GetSlideName() override;
    void OnShow() override;
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void PopErrorMessage(const std::string& msg);

protected:
    void OnEnable() override;

private:
    platform::Weak<TournamentsChampionsLeagueHub_Slide> Self() {
        return WeakThis<TournamentsChampionsLeagueHub_Slide>();
    }
};

// The not-qualified notice: its back button goes back, or to the hub of the game without a history.
class TournamentsChampionsLeagueDNQ_Slide : public Slide {
public:
    PPMainButton* backButton = nullptr;

    std::string GetSlideName() override { return {}; }
    void OnShow() override { HideLoadingOverlay(); }

protected:
    void OnEnable() override;
};

} // namespace Quorvela
