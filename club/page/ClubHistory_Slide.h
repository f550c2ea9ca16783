#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;
class PPProgressBar;

// The club page's history slide: trophies, the all-time record, founding and last login, the latest
// achievement and the biggest win of one "club/get-history" reply, loaded on the first showing, with
// buttons to the club's statistics, achievements and records.
class ClubHistory_Slide : public Slide {
public:
    static constexpr char GET_HISTORY_CALL[] = "club/get-history";
    // The total shown while the club has no achievement record.
    static constexpr int NO_ACHIEVEMENT_TOTAL = 97;

    // "+5", "0", "-3".
    static std::string GoalDifferenceText(int difference);
    // The score with every white-space character removed.
    static std::string ScoreText(const std::string& score);

    platform::FadeGroup* content = nullptr;
    // League gold, silver, bronze; cup gold, silver; champions league gold, silver.
    std::array<platform::Text*, 7> trophyLabels{};
    platform::SceneObject* achievementObj = nullptr;
    platform::Text* achievementName = nullptr;
    platform::Text* achievementProgress = nullptr;
    platform::Image* achievementIcon = nullptr;
    platform::Image* achievementIconBorder = nullptr;
    PPProgressBar* achievementProgressBar = nullptr;
    platform::Text* matchesLabel = nullptr;
    platform::Text* wonLabel = nullptr;
    platform::Text* drawnLabel = nullptr;
    platform::Text* lostLabel = nullptr;
    platform::Text* goalsLabel = nullptr;
    platform::Text* goalDifferenceLabel = nullptr;
    platform::Text* pointsLabel = nullptr;
    platform::Text* foundedLabel = nullptr;
    platform::Text* lastLoginLabel = nullptr;
    platform::Text* recordTitleLabel = nullptr;
    platform::Text* recordScoreLabel = nullptr;
    platform::Text* recordOpponentLabel = nullptr;
    platform::Text* recordDateLabel = nullptr;
    PPMainButton* statsButton = nullptr;
    PPMainButton* achievementsButton = nullptr;
    PPMainButton* recordsButton = nullptr;

    std::int64_t clubID = 0;
    int achCount = 0;
    int achMaxAmount = 0;
    bool onShowAlreadyRun = false;

    std::string GetSlideName() override;
    void OnShow() override;
    void OnDataSuccess(const platform::Json& reply);

protected:
    void OnEnable() override;

private:
    void FillTrophies(const platform::Json& trophies);
    void FillPerformance(const platform::Json& performance);
    void FillClub(const platform::Json& club);
    void FillAchievement(const platform::Json* achievement);
    void FillRecord(const platform::Json* records);
};

} // namespace Quorvela
