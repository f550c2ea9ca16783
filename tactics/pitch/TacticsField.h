#pragma once
#include "model/MatchPlayer.h"
#include "model/Player.h"
#include "tactics/TacticsSave.h"
#include "tactics/pitch/LineUpGroups.h"

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class EffectTutorialArrow;
class FieldPositionBox;
class MaterialProperties;
class PlayerPositionChart;
class TacticsPlayerBox;
class TacticsPlayerList;
class TacticsPresetSelect_Modal;
class Tactics_Slide;

// The pitch on which a line-up is shown and edited: 22 pitch slots in six rows and 5 bench slots, the
// tokens of the players on them, the rules by which players move between the squad list, the pitch and
// the bench, the mentality layouts of the rows, star players and the team-strength rise. Hosts (the
// tactics page, the live tactics editor, the transfer slot picker) build it from the layout, set the
// callbacks they listen to and call InitField once.
//
// Each manual move outside a live match is sent to the game server at once ("tactics/set-players-pos");
// the pitch does not wait for the reply, and a refused or failed newest move puts it back. A whole new
// line-up (a fill or a preset) is saved once it settles ("tactics/set-full-lineup"), the newest after
// the one under way; a refused or failed newest one loads the server's line-up onto the pitch again.
// Main thread only.
class TacticsField : public platform::Component {
public:
    using FieldPositions = MatchPlayer::FieldPositions;
    using PlayerPtr = std::shared_ptr<MatchPlayer>;

    enum class FieldStance : int {
        NONE = 0,
        CATENACCIO = 1,
        DEFENSIVE = 2,
        SLIGHTLY_DEFENSIVE = 3,
        NORMAL = 4,
        SLIGHTLY_ATTACKING = 5,
        ATTACKING = 6,
        ALL_OUT = 7,
    };
    enum class PaddingFixEnumRow : int {
        DEFENSIVE = 0,
        DEFENSIVE_MID = 1,
        MIDFIELD = 2,
        OFFENSIVE_MID = 3,
        FORWARD = 4,
    };

    using OnFieldChangeDelegate = std::function<void()>;
    // The placed player and the one that had to give up the target slot (none when nobody did).
    using OnPlayerChangeDelegate = std::function<void(PlayerPtr player1, PlayerPtr player2)>;
    // Builds a new token under the slot object it is given.
    using TokenTemplate = std::function<TacticsPlayerBox*(platform::SceneObject* parent)>;

    // The slot positions in the order of the slot list.
    static const std::vector<FieldPositions>& SlotOrder();

    // --- Fields, in the order of the widget's layout ---
    PlayerPositionChart* playerPositionChart = nullptr;
    std::vector<FieldPositionBox*> fieldPositions;
    TokenTemplate playerBoxPrefabNew;
    CustomButton* button_Refresh = nullptr;
    platform::Weak<TacticsPlayerList> tacticsPlayerList;
    platform::SceneObject* strength = nullptr;
    platform::SceneObject* button_flareEffect = nullptr;
    platform::SceneObject* strObj = nullptr;
    platform::Text* strengthIntLabel = nullptr;
    float floatForLiveTacticsDiffStrenghtHeightEnd = -200;
    OnFieldChangeDelegate OnFieldChange;
    platform::FadeGroup* fieldBench = nullptr;
    platform::FadeGroup* fieldInner = nullptr;
    OnPlayerChangeDelegate OnPlayerChange;
    platform::Weak<Tactics_Slide> parentSlide;
    platform::RectTransform* row_Forewards = nullptr;
    platform::RectTransform* row_OffensiveMids = nullptr;
    platform::RectTransform* row_OffensiveMids_Center = nullptr;
    platform::RectTransform* row_Midfielders = nullptr;
    platform::RectTransform* row_Midfielders_Center = nullptr;
    platform::RectTransform* row_DefensiveMids = nullptr;
    platform::RectTransform* row_DefensiveMids_Center = nullptr;
    platform::RectTransform* row_Defenders = nullptr;
    platform::RectTransform* row_Defenders_Center = nullptr;
    platform::RectTransform* row_Goalkeeper = nullptr;
    FieldPositionBox* FCL = nullptr;
    FieldPositionBox* FCR = nullptr;
    FieldPositionBox* FC = nullptr;
    FieldPositionBox* OML = nullptr;
    FieldPositionBox* OMCL = nullptr;
    FieldPositionBox* OMCR = nullptr;
    FieldPositionBox* OMR = nullptr;
    FieldPositionBox* ML = nullptr;
    FieldPositionBox* MCL = nullptr;
    FieldPositionBox* MCR = nullptr;
    FieldPositionBox* MC = nullptr;
    FieldPositionBox* MR = nullptr;
    FieldPositionBox* DML = nullptr;
    FieldPositionBox* DMCL = nullptr;
    FieldPositionBox* DMCR = nullptr;
    FieldPositionBox* DMR = nullptr;
    FieldPositionBox* DL = nullptr;
    FieldPositionBox* DCL = nullptr;
    FieldPositionBox* DC = nullptr;
    FieldPositionBox* DCR = nullptr;
    FieldPositionBox* DR = nullptr;
    FieldPositionBox* GK = nullptr;
    FieldPositionBox* Sub1 = nullptr;
    FieldPositionBox* Sub2 = nullptr;
    FieldPositionBox* Sub3 = nullptr;
    FieldPositionBox* Sub4 = nullptr;
    FieldPositionBox* Sub5 = nullptr;
    platform::SceneObject* tutorialArrow = nullptr;
    platform::SceneObject* tutorialArrowImage = nullptr;
    platform::SceneObject* tutorialArrowList = nullptr;
    platform::SceneObject* playerGlow = nullptr;
    platform::RectTransform* positionHolderFieldPlayer = nullptr;
    bool stickyNumbers = false;
    int fieldPlayersAllowed = 11;
    std::function<void(FieldPositionBox*)> OnPositionClickedOnField;
    bool liveMatch = false;
    bool setLineUpOnDisable = false;
    bool refreshComplete = true;
    int saveFieldCounter = 0;
    platform::TaskHandle saveFieldRoutine;
    bool alteringFieldPresent = false;
    // Counts the manual moves saved, so only the newest one's refusal puts the pitch back.
    int lastMove_ = 0;
    std::vector<PlayerPtr> saveList;
    int sortedMidCount = 0;
    std::vector<FieldPositions> midPositionsUnfilled;
    int sortedForCount = 0;
    std::vector<FieldPositions> forPositionsUnfilled;
    int sortedDefCount = 0;
    std::vector<FieldPositions> defPositionsUnfilled;
    std::string staticFormation442 = "gk,dl,dcl,dcr,dr,ml,mcl,mcr,mr,fcl,fcr";
    std::string staticFormation41221 = "gk,dl,dcl,dcr,dr,dmcl,mcl,mcr,oml,omr,fc";
    std::string staticFormation42211 = "gk,dl,dcl,dcr,dr,dmcl,dmcr,ml,mr,omcl,fc";
    std::string staticFormation32212 = "gk,dcl,dc,dcr,dml,dmr,mcl,mcr,omcl,fcl,fcr";
    std::string playerSavedFormation1;
    std::string playerSavedFormation2;
    std::string playerSavedFormation3;
    std::vector<std::string> formationStrings;
    std::vector<std::vector<FieldPositions>> formationEnums;
    std::string playerSavedLineUp1;
    std::string playerSavedLineUp2;
    std::string playerSavedLineUp3;
    std::vector<std::string> lineUpStrings;
    std::vector<std::vector<std::int64_t>> listOfSavedLineUps;
    bool tacticsPresetUseBest = false;
    std::vector<std::int64_t> tacticsPresetPlayerIds;
    std::vector<FieldPositions> tacticsPresetPositions;
    std::vector<FieldPositionBox*> brutalityPlayerBoxes;
    platform::SceneObject* brutFieldOBJ = nullptr;
    // The brutality and protection features are on in every build; screens beside the pitch read it.
    static inline bool brutTestMode = true;
    MaterialProperties* brutMat = nullptr;
    platform::SceneObject* tutorialPlaceBrutProtObj = nullptr;
    platform::Weak<EffectTutorialArrow> effectTutorialArrow;
    CustomButton* toggleBrutProtButton = nullptr;
    platform::SpritePtr toggleSpriteBrutProt;
    platform::SpritePtr ToggleSpriteBrut;
    platform::SpritePtr ToggleSpriteProt;
    platform::SpritePtr ToggleSpriteBrutProtOff;
    platform::Image* toggleSpriteButton = nullptr;
    int currentToggle = 0;
    bool brutToggleCurrent = true;
    bool subClickedFirst = false;
    bool subSubstituted = false;
    bool tutBrutProtActivated = false;
    std::shared_ptr<Player> brutProtTutPlayer;
    FieldPositionBox* foundPlayerBox = nullptr;
    int tutorialMentalityNextStep = 1;

    // --- Set-up ---
    // Builds the slot list and places the players; once per widget, after the host set its callbacks.
    void InitField(std::vector<PlayerPtr> playersList, bool isLiveMatch);
    void ForceFieldChangeUpdate();
    void SetFieldBoxPositions();
    void AddBoxesToList();
    void AddButtonClick(FieldPositionBox* box);
    // The settings key of the overlay mode last chosen on this device.
    static constexpr char LAST_TOGGLE_KEY[] = "LastUsedBrutProtToggleUsed";

    // --- Placement and swapping ---
    void SetPlayerFieldBox(FieldPositionBox* fieldBox, PlayerPtr player, bool initField, bool liveTactics);
    void RemovePlayerFromField(PlayerPtr fieldPlayer, bool noSave);
    // Each player of the list beside the pitch and the slot it stands on (NONE: off the pitch).
    using LineUp = std::vector<std::pair<PlayerPtr, FieldPositions>>;
    // Saves a manual move; `before` is the pitch before it, put back when the server refuses the move or
    // the save fails (and no later move followed).
    void SetPlayerPosition(const PlayerPtr& p1, const PlayerPtr& p2, LineUp before = {});
    LineUp CurrentLineUp() const;
    void PutBackLineUp(const LineUp& lineUp);
    void ShowPositions(int onFieldCount, bool alreadyOnfield);
    void HideUnusedFieldPositionsBoxes();
    void AssignCallbackToPlayerPositions(std::function<void(PlayerPtr)> playerCallback);
    void ColorAllHighlightsNormal();
    void ColorForPlayerPositions(const PlayerPtr& mPlayer, FieldPositionBox* currentPlayerBox);
    void ListToFieldMovement();
    // The first slot whose token shows a player with this id; null when none does.
    FieldPositionBox* FindSlotOf(std::int64_t playerId) const;
    // The first slot of the list with this position; null when there is none.
    FieldPositionBox* FindSlot(FieldPositions position) const;

    // --- Mentality stances and slot geometry ---
    void SetFieldStance(int stance);
    void SetMidAndDefSpacing(bool placingNew);
    void SetRowOffsets(platform::RectTransform* row, float miny, float maxy);
    void SetPositionOffsets(platform::RectTransform* rect, float minx, float maxx, float miny, float maxy);
    int FixPaddingForCenterPlayers(FieldPositionBox* cl, FieldPositionBox* c, FieldPositionBox* cr,
                                   PaddingFixEnumRow rowType);
    void SetCatenaccioStance();
    void SetDefensiveStance();
    void SetSlightlyDefensiveStance();
    void SetNormalStance();
    void SetSlightlyAttackingStance();
    void SetAttackingStance();
    void SetAllOutStance();

    // --- Tutorials on the pitch ---
    void LockTacticsForPlacement();
    void HideTutorialPlaceBrutProtObj(std::shared_ptr<Player> playerToSet);
    void HideArrowBrutProt();
    void UnlockTacticsForPlacement();
    platform::Task ShowArrowBrutProt();
    platform::Task HideTutorialBrutProtWait();
    void NextStep(int stepCount);
    void EndMentalityTutorial(const std::string& tutType);
    void TransferTutorialActivate();
    // The substitution step of the match tutorial lets only its own slots be clicked.
    bool SlotClickAllowed(FieldPositionBox& slot);
    // The match tutorial's test at the start of a slot's selected highlight.
    static bool SelectedHighlightAllowed(FieldPositionBox& slot);
    // The substitution step's two slots, chosen by the second interview answer: the bench's robot to
    // bring on and the tired robot he replaces.
    static FieldPositions TutorialBenchSlot();
    static FieldPositions TutorialPitchSlot();

    // --- Line-up auto-fill ---
    void RefreshField();
    void PlacePlayers();
    platform::Task SetNewLayout(std::vector<std::int64_t> playerIds,
                                std::vector<FieldPositions> playerPositions, bool useBest);
    std::vector<FieldPositions> FindAndSetPlayers(std::vector<FieldPositions> positionsToFill,
                                                  bool useLeftOverSort);
    void UpdateAfterFieldRefresh();
    static int SortGk(const MatchPlayer& player);
    static int SortDef(const MatchPlayer& player);
    static int SortDefLeftOver(const MatchPlayer& player);
    static int SortMid(const MatchPlayer& player);
    static int SortMidLeftOver(const MatchPlayer& player);
    static int SortFor(const MatchPlayer& player);
    static int SortForLeftOver(const MatchPlayer& player);
    static bool SortedIsAvailable(const MatchPlayer& player);

    // --- Line-up save ---
    void SaveFieldRefresh();
    platform::Task CheckForSave(int counter);
    void SetAllPositions(const std::vector<PlayerPtr>& players);
    void SetValueSucces(const platform::Json& reply);
    // Loads the line-up the server holds ("tactics/get-tactics") and puts the pitch on it.
    void ReloadLineUp();
    void SaveLineUp(TacticsSave::Body body);
    TacticsSave lineUpSave_;

    // --- Presets on the device ---
    void UpdateStoredFormations();
    void UpdateStoredLineUps();
    void OnPresetsClicked();
    // What the pitch does on every close of the presets modal; none when the modal was gone already.
    void OnPresetsModalClosed(TacticsPresetSelect_Modal* modal);

    // --- Team strength and star players ---
    void SetTopPlayers();
    void AnimateTeamStrength(bool higherValue, float diff);

    // --- Scripted layouts ---
    platform::Task SetLayout1();
    platform::Task SetLayout2();
    platform::Task SetLayout3();
    platform::Task SetLayout4();
    platform::Task SetLayout5();
    void PlaceSubs();
    void PlaceSubsNoLimit();

    // --- Protection lines and brutality zones ---
    void SetProtLines();
    void ToggleProtLines(bool isVisible);
    void SetBrutFields();
    void ResetBrutFieldOFF();
    void ToggleBrut(bool toggle);
    void SetToggleForBrutProt(int toggle);

protected:
    // The first frame: the account-age marks, the overlay and its toggle button.
    void Start() override;
    void OnDisable() override;

private:
    // The slot click: tutorial gates, then OnPositionClickedOnField.
    void OnSlotClicked(FieldPositionBox* slot);
    void OnToggleClicked();
    // Takes a player off the pitch's books (no slot or token is touched).
    static void LeavePitch(MatchPlayer& player);
    // Puts the player on the slot's position.
    static void TakePosition(MatchPlayer& player, const FieldPositionBox& slot);
    // Destroys the token on the slot now and empties the slot.
    static void EmptySlot(FieldPositionBox& slot);
    // A new token for the player on an empty slot.
    void CreateToken(FieldPositionBox& slot, const PlayerPtr& player);
    void PlaceOnSlot(FieldPositionBox* fieldBox, const PlayerPtr& player, bool initField, bool liveTactics);
    // The row and centre extents of a stance 1 to 7.
    void ApplyStance(int stance);
    // Cancels the running strength tweens and puts the display back at rest.
    void ResetStrengthDisplay();
    void RaiseStrength(float diff);
    // The first step of SetNewLayout: the stored players, then the automatic choice in two passes.
    void PlaceNewLayout(const std::vector<std::int64_t>& playerIds, std::vector<FieldPositions> positions,
                        bool useBest);
    // One scripted layout: the keeper, then one position a frame line by line, then the final step.
    platform::Task RunLayout(std::vector<FieldPositions> midfield, std::vector<FieldPositions> defence,
                             std::vector<FieldPositions> attack, int steps);
    PlayerPtr FirstAvailableOfType(Player::PlayerTypeSimplified type) const;
    // The tutorial arrow over foundPlayerBox's highlight circle.
    void ShowPlacementArrow();
    // A key's value for one player, raising the line counters as the keys do.
    int LineKey(LineUpKey key, const MatchPlayer& player);
    // Stable, highest first, the result replacing the working list.
    void SortWorkingList(LineUpKey key);
    // The first player of the working list that SortedIsAvailable; none when nobody is.
    PlayerPtr FirstAvailable() const;
};

} // namespace Quorvela
