#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <string>

namespace platform {
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;

// The end-of-season modal (SEASON_EVALUATION): the manager hub hands it the "season_evaluation" object
// of its claim; it shows the past season's league placing, cup and champions-league rounds, the board's
// comment and the login days, and its claim button shows the season's rewards, already granted by the
// server, in the reward modal that takes its place. It makes no server call.
class SeasonEvaluation_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/SeasonEvaluation_Modal";
    static constexpr float LOGIN_DAYS = 14;
    static constexpr float PROGRESS_BAR_WIDTH = 540;

    // Registers the modal's template under PREFAB.
    static void RegisterTemplate();

    // Template parts.
    platform::SceneObject* objLeague = nullptr;
    platform::Text* labelLeagueHeader = nullptr;
    platform::Text* labelLeaguePosition = nullptr;
    platform::Image* imageLeague = nullptr;
    platform::SpritePtr leaguePlacementnSprite, LeaguePromotionSprite, LeagueWinSprite;
    platform::SceneObject* objCup = nullptr;
    platform::Text* labelCupHeader = nullptr;
    platform::Text* labelCupPosition = nullptr;
    platform::Image* imageCup = nullptr;
    platform::SpritePtr cupStandardnSprite, cupWinnerSprite;
    platform::SceneObject* objChampionsLeague = nullptr;
    platform::Text* labelChampionsLeagueHeader = nullptr;
    platform::Text* labelChampionsLeaguePosition = nullptr;
    platform::Image* imageChampionsLeague = nullptr;
    platform::SpritePtr CLStandardnSprite, CLWinnerSprite;
    platform::Text* labelModalHeader = nullptr;
    platform::Text* labelRewardInfo = nullptr;
    platform::Text* labelReward = nullptr;
    platform::Text* labelStaffMessage = nullptr;
    platform::Text* labelProgressBarHeaderText = nullptr;
    platform::Text* labelProgressBarText = nullptr;
    platform::RectTransform* progressBarFill = nullptr;
    PPMainButton* buttonClaim = nullptr;

    // Set by the opener: becomes the modal manager's hide action when the claim opens the rewards, so it
    // runs when the reward modal closes.
    std::function<void()> OnAfterHideThis;

    void Set(const platform::Json& data);
    void FillProgressBar(float dailyLogins);
    void PopStaffModal();
    void Claim();
    void ActionAfter();

    // The cup's round name for a number (1 the winner ... 10 and beyond the first round).
    static std::string CupRoundName(int number);
    // The champions league's round name for a number (1 the winner ... any other the group stage).
    static std::string ChampionsLeagueRoundName(int number);
    // The board comment's term for a "board_comment" value.
    static const char* BoardCommentTerm(int comment);

    const platform::Json& Data() const { return data_; }

protected:
    void OnEnable() override;

private:
    void SetLeague(const platform::Json& league);
    void SetKnockOut(const platform::Json& round, platform::Text* label, std::string (*roundName)(int));
    platform::Json data_ = platform::Json::object();
};

} // namespace Quorvela
