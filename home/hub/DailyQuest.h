#pragma once
#include "home/hub/QuestRules.h"

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

#include <cstdint>
#include <string>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CustomButton;
class ManagerHub_Slide;
class PPProgressBar;

// One tile of the hub's quest lists (daily and rookie): a quest with its description, reward and
// progress, a claim button once it is done and a close button that deletes an unfinished daily quest; or
// an empty slot, the first of a visit counting down to the next daily quest. Tapping a quest opens the
// page where it is worked on. Lives under the hub's list holder and dies with the hub.
class DailyQuest : public platform::Component {
public:
    static constexpr char CLAIM_QUEST_CALL[] = "club/claim-quest";
    static constexpr char DELETE_QUEST_CALL[] = "club/delete-quest";
    static constexpr float WIDTH = 230;
    static constexpr float HEIGHT = 274.7f;

    // Builds a tile from the template under parent.
    static DailyQuest* Create(platform::SceneObject* parent);

    // Template parts.
    platform::FadeGroup* canvas = nullptr;
    platform::FadeGroup* closeBtnCanvas = nullptr;
    platform::FadeGroup* claimBtnCanvas = nullptr;
    PPProgressBar* progressBar = nullptr;
    platform::Text* progressBarLabel = nullptr;
    CustomButton* claimBtn = nullptr;
    ButtonClickBehaviour* questBtnClickBehaviour = nullptr;
    ButtonClickBehaviour* closeBtnClickBehaviour = nullptr;
    platform::SceneObject* touchableComponent = nullptr;
    platform::SceneObject* closeBtnObj = nullptr;
    platform::Text* rewardLabel = nullptr;
    platform::Text* questDescription = nullptr;
    platform::Text* nextQuestAvailableLabel = nullptr;
    platform::Image* giftImage = nullptr;

    platform::Json dataQuest;
    std::int64_t questID = 0;
    std::string questType;
    I2LConversionTypes questTypeEnum = I2LConversionTypes::non_existing;
    std::string matchType;
    bool isComplete = false;
    bool emptyQuest = false;
    bool isRookieQuest = false;
    bool chestReward = false;
    int chestRarity = 0;
    std::int64_t timeToNextQuestValue = 0;
    ManagerHub_Slide* parentSlide = nullptr;

    // Sets the tile up; false (logged) when the quest lacks a required key or holds a value of the wrong
    // kind, in which case the caller drops the tile.
    bool SetValues(ManagerHub_Slide* slide, const platform::Json& data, bool isEmpty, int questPlacement,
                   bool rookieQuest);
    void SetupDescription();
    void QuestPageNavigator(const std::string& type);
    void QuestBtnPress();
    // The hub loads again: after a lost reply its quests are as the server holds them.
    void ReloadHub();
    void ClaimQuest(std::int64_t id);
    void DeleteQuest(std::int64_t id);
    void HideThisObject();
    bool IsCountdownSlot() const { return countdownSlot_; }
    bool IsLeaving() const { return leaving_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Task UpdateCounters();
    void OnClaimSuccess(const platform::Json& reply);
    void OnDeleteSuccess(const platform::Json& reply);
    bool ButtonsBlocked() const;
    void FadeIn();

    bool countdownSlot_ = false;
    bool leaving_ = false;
    bool fadedIn_ = false;
};

} // namespace Quorvela
