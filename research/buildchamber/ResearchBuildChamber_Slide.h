#pragma once
#include "core/RarityConfig.h"
#include "model/SkillCircleType.h"
#include "research/DNAFilter.h"
#include "ui/navigation/PageOptions.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/tween/Tweens.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animator;
class FadeGroup;
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class DNAInfo;
class EffectTutorialArrow;
class PPLeagueLevelBadge;
class PPMainButton;
class PPSkillCircle;
class Player;
class PlayerModel;
class ResearchBuildChamberCanisters;
class ResearchBuildChamberSkillBar;

// The build chamber's slide: 12 strand slots, of which the server unlocks some, filled one after the
// other through the strand picker. Each change asks the server for a preview of the resulting robot;
// only the newest preview is drawn. Without a "player" the chamber builds a new robot; with one it
// upgrades it (up to 7 strands) or overclocks it (8 or more).
class ResearchBuildChamber_Slide : public Slide {
public:
    static constexpr char GET_CHAMBER_CALL[] = "player/get-build-chamber";
    static constexpr char PREVIEW_CALL[] = "player/get-tmp-build-result";
    static constexpr char SUGGEST_CALL[] = "player/suggest-build";
    static constexpr char TUTORIAL_SUGGEST_CALL[] = "tutorial/suggest-build";
    static constexpr char BUILD_CALL[] = "player/build";
    static constexpr char OVERCLOCK_CALL[] = "player/overclock";
    static constexpr char TUTORIAL_BUILD_CALL[] = "tutorial/build";
    static constexpr int DNA_SLOTS_AMOUNT = 12;
    static constexpr float SKILL_BAR_MAX_VALUE = 100.0f;
    // A robot carrying more strands than this is overclocked, not upgraded.
    static constexpr int MAX_UPGRADE_STRANDS = 7;
    static constexpr int ROBOT_RENDER_LAYER = 12;
    static constexpr char BUILD_STATE_PARAMETER[] = "BuildState";
    // The build sequence's two delayed steps, in seconds after its start.
    static constexpr float SEQUENCE_WHIRLWIND_STEP = 1;
    static constexpr float SEQUENCE_MODAL_STEP = 6;

    enum class ViewState : int {
        LOADING = 0,
        NO_ROBOTS = 1,
        WAITING_FOR_STRANDS = 2,
        NOT_ENOUGH_DNA = 3,
        EDITING = 4,
        SUGGESTING = 5,
        BUILDING = 6,
        BUILT = 7,
    };
    enum class Mode : int { BUILD = 0, UPGRADE = 1, OVERCLOCK = 2 };

    struct SkillDifferencePct {
        std::string ID;
        std::array<int, 8> skills{};
    };

    DNAFilter::Options CurrentFilter;
    std::vector<std::shared_ptr<DNAInfo>> dnaList;
    int availableSlots = 0;
    int availableBots = 0;
    int currentFilledSlots = 0;
    int minDnaToBuild = 0;
    std::vector<std::string> dnaSlotNames;
    bool isBuildingGoalkeeper = false;
    std::array<std::shared_ptr<DNAInfo>, DNA_SLOTS_AMOUNT> currentButtonDNAInfos{};
    std::vector<std::int64_t> currentSlotIDs;
    bool isUpgradingPlayer = false;
    bool isOverclockingPlayer = false;
    std::int64_t playerID = 0;
    std::shared_ptr<DNAInfo> startDNAInfo;
    std::shared_ptr<Player> playerData;
    std::vector<std::shared_ptr<DNAInfo>> playerDNAInfos;
    std::vector<int> emptyButtons;
    int updateInfoCallTotal = 0;
    platform::Json isUpgradingPlayerBaseToken;
    std::shared_ptr<DNAInfo> newestAddedDNA;
    int playersAmountGK = 0;
    int playersAmountOutfielder = 0;
    bool isBuildFirstPlayerIntroFlow = false;
    bool suggestedBuiltChosen = false;
    std::array<bool, 5> introFlowStepShown{};
    ViewState viewState = ViewState::LOADING;
    // Options handed to the tactics page after a build.
    PageOptionsPtr redirectPageOptions;
    // The tutorial's arrow at the build button, while shown.
    platform::Weak<EffectTutorialArrow> tutorialArrow;
    // The two delayed steps of the build sequence, cancelled when the slide is hidden.
    platform::TweenId playerAnimationTweenID1 = 0, playerAnimationTweenID2 = 0;

    // The latest drawn preview.
    std::array<float, 8> playerBaseSkills{};
    std::array<float, 8> playerSkills{};
    std::array<float, 8> playerSkillGains{};
    std::vector<SkillDifferencePct> skillDifferencesList;
    int playerBaseBrutality = 0, playerBaseProtection = 0, playerBaseEnergy = 0;
    int playerBrutalityGain = 0, playerProtectionGain = 0, playerEnergyGain = 0;
    int previewsDrawn = 0;
    SkillCircleType centerCircleType = SkillCircleType::PLAYER_ATTACK;
    int centerCircleValue = 0;
    // The slot waiting for a confirming second tap (-1 for none) and its label before.
    int buttonSlotConfirmIndex = -1;
    std::string buttonSlotConfirmPreviousName;

    // Scene references (made by the page).
    std::array<CustomButton*, DNA_SLOTS_AMOUNT> skillButtons{};
    std::array<platform::Image*, DNA_SLOTS_AMOUNT> skillButtonRarityIcons{};
    // Behind a slot that holds one of the robot's own strands.
    std::array<platform::SceneObject*, DNA_SLOTS_AMOUNT> lockedPlayerBackgrounds{};
    platform::SceneObject *slotsDefault = nullptr, *slotsOverclock = nullptr;
    platform::FadeGroup *fadeParentGroup = nullptr, *fadeStatView = nullptr;
    platform::RectTransform* infoBoxRect = nullptr;
    ResearchBuildChamberCanisters* canisterController = nullptr;
    std::array<platform::Text*, 8> labelSkillNames{};
    std::array<ResearchBuildChamberSkillBar*, 8> skillBars{};
    PPMainButton *buttonBuild = nullptr, *buttonError = nullptr;
    CustomButton* buttonClear = nullptr;
    PPSkillCircle* skillCircleCenter = nullptr;
    platform::Text* labelNewUserSkillDescription = nullptr;
    std::array<platform::SceneObject*, 2> buttonResetColliders{};
    platform::SceneObject *fadeParent = nullptr, *statView = nullptr, *errorView = nullptr,
                          *buttonBlockerScreen = nullptr;
    platform::Text *labelStatViewEmpty = nullptr, *labelErrorHeader = nullptr,
                   *labelErrorDescription = nullptr, *labelOverclockHeader = nullptr,
                   *labelOverclockEnergy = nullptr;
    // A locked slot's badge: the league level that unlocks it.
    std::array<PPLeagueLevelBadge*, DNA_SLOTS_AMOUNT> leagueLevelBadges{};
    platform::Image* imageAlignment = nullptr;
    platform::SpritePtr spritePesonalityProtection, spritePesonalityBrutality;
    platform::Text *labelAlignmentValue = nullptr, *labelBrutalityValue = nullptr,
                   *labelProtectionValue = nullptr, *labelBrutalityGainValue = nullptr,
                   *labelProtectionGainValue = nullptr;
    // The robot model's parent, and the chamber's effect: its "BuildState" follows the filled slots.
    platform::SceneObject* robotSpawnPoint = nullptr;
    platform::Animator* robotEffectAnimator = nullptr;
    platform::Weak<PlayerModel> robotModel;
    // The build sequence's scene: the build effect with its two whirlwinds, the chamber's cylinder and
    // its idle effect.
    platform::SceneObject* buildPlayerParticleObj = nullptr;
    platform::ParticleSystem *whirlwindHexagon = nullptr, *whirlwindCrosses = nullptr;
    platform::SceneObject *cylinderHolder = nullptr, *idleParticleObj = nullptr;

    std::string GetSlideName() override;

    Mode CurrentMode() const {
        return isOverclockingPlayer ? Mode::OVERCLOCK : isUpgradingPlayer ? Mode::UPGRADE : Mode::BUILD;
    }
    void LoadData();
    void SetupPageElements();
    bool CheckAndSetPageOptionsDNA();
    void OpenAssistantModal();
    void UpdateDNAButton(int index, std::shared_ptr<DNAInfo> info);
    void CalculateStateOfButtons();
    void UpdateBuildButton();
    std::string BuildButtonLabel() const;
    bool BuildButtonEnabled() const;
    void EmptyButtonsInteractivityController();
    void UpdateInfoView();
    void SuggestedBuildGetAndFill(const std::string& position);
    // The closing step of a suggestion: a preview, the engagement point and the constructor's message.
    void SuggestedBuildReturn(const std::string& button, const std::string& message, bool isPerfectBuild);
    // The six-second sequence of a newly built robot, ending in its presentation.
    void StartPlayerAnimation(std::shared_ptr<Player> p);
    void ButtonBuildClick();
    void ButtonClearClick();
    void ShowErrorViewNotEnoughPlayers();
    void ShowErrorViewNotEnoughDNA();
    void IntroFlowController();
    void TutorialCheck();
    void SetPlayerType(bool isGK);
    // The robot in the chamber: an empty floating robot, dressed as the robot being upgraded.
    void SetupRobotChamber();
    void PersonalityController(int personality, int brutality, int protection);
    void ButtonDNASlotClick(int index);
    void ToggleConfirmHighlight(int slotIndex, bool toggle);
    // A tap outside the slots ends a pending replacement.
    void ResetPendingSlot();
    void OpenDNAFilter(int index);
    void UpdateInfoViewDraw(bool isPlayerBase, const platform::Json& token);
    void SetBarHighlights(const std::string& dnaID);
    void ResetBarHighlights();
    // Goalkeeping of 1 or more wins; otherwise the largest of attack, midfield and defence, in that
    // order on a tie.
    void SkillCircleController(int attack, int midfield, int defence, int goalkeeping);
    // The form fields of the placed strands, "dna_ids[0]" on, in slot order.
    platform::HttpFields StrandFields() const;
    static bool TutorialBuildPending();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChamberReply(const platform::Json& reply);
    void OnOwnedStrands(const std::vector<std::shared_ptr<DNAInfo>>& strands, const platform::Json& robotDna);
    void DecideMode();
    void OnBuildReply(const platform::Json& reply);
    void BuildFailed();
    // After a build whose reply was lost: loads the chamber again and redraws its slots from it,
    // without making the robot or opening the assistant a second time.
    void ReloadAfterLostBuild();
    void RefreshPageElements();
    void SetBuildButtonLabel(const char* term);
    void SetupSlotButtons();
    void ToggleInfoView(bool on);
    void ToggleDefaultSlotsView(bool on);
    void DeactivateGainLabels();
    void ToggleButtonResetColliders(bool on);
    void OnSuggestion(const platform::Json& reply, const std::string& position);
    void PlaceSuggestion(const std::vector<std::shared_ptr<DNAInfo>>& strands, const std::string& button,
                         const std::string& message, bool perfect);
    void SuggestionClosingStep(const std::string& button, const std::string& message, bool perfect);
    void TutorialHandOver();
    void PresentBuiltRobot(const std::shared_ptr<Player>& p);
    void DrawSlot(int index);
    void SetLabelX(int index, float x);
    void ShowRarityIcon(int index, RarityConfig::Rarity rarity);
    static void ShowStaff(const std::string& term, bool secretary = false);

    bool waitingForRobotStrands_ = false;
    bool reloadingAfterLostBuild_ = false;
};

} // namespace Quorvela
