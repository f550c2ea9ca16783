#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class AchievementScrollerController;

// CLUB_ACHIEVEMENTS: a plain page with one slide, ClubAchievements_Slide.
class ClubAchievements_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ClubAchievements_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The achievements of the own club (claimable) or of another club ("club_id"), loaded on every enabling.
class ClubAchievements_Slide : public Slide {
public:
    static constexpr char GET_CALL[] = "club/get-achievements";
    static constexpr float UPDATE_OFFSET = 120;

    AchievementScrollerController* achScrollerController = nullptr;
    bool isOwnClub = true;
    // Kept across replies: a reply without "season_day" keeps the notice as it was.
    int seasonDay = 0;
    platform::SceneObject *backgroundHeader = nullptr, *backgroundImage = nullptr,
                          *objUpdateElement = nullptr;
    platform::Text* updateLabel = nullptr;

    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    std::string GetSlideName() override;

protected:
    void OnEnable() override;

private:
    bool updateShown_ = false;
};

} // namespace Quorvela
