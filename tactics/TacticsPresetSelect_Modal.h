#pragma once
#include "model/MatchPlayer.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class EffectTutorialArrow;
class PPMainButton;
class TacticsPresetFormation;

// The quick tactics settings (TACTICS_PRESET_SELECT) opened by the pitch's presets button: seven
// formation cards (four built in, three saved on the device) and three line-ups saved on the device plus
// the best available players. The manager picks at most one formation and one line-up and applies them;
// the pitch reads the choice from the result fields when the modal hides. Saving and deleting write the
// device's settings at once, applied or not.
class TacticsPresetSelect_Modal : public Modal {
public:
    using FieldPositions = MatchPlayer::FieldPositions;
    static constexpr char LOAD_PATH[] = "TacticsPresetSelect_Modal";
    static constexpr char LAST_USED_FORMATION_KEY[] = "lastUsedFormaion";
    static constexpr char SAVED_LINEUP_KEY[] = "playerSavedLineup";
    static constexpr std::size_t FORMATION_SIZE = 11;
    static constexpr std::size_t LINEUP_SIZE = 16;
    // The picked line-up: none, saved slots 0 to 2, or the best available players.
    static constexpr int NO_LINEUP = -1;
    static constexpr int BEST_AVAILABLE = 3;

    static void RegisterTemplate();

    // --- Layout ---
    platform::Text* labelHeader = nullptr;
    platform::Text* labelFormation = nullptr;
    platform::Text* labelLineups = nullptr;
    platform::Text* labelError = nullptr;
    platform::SceneObject* seperatorLine = nullptr;
    PPMainButton* bestPlayersButton = nullptr;
    std::array<CustomButton*, 3> saveLineUpButtons{};
    std::array<PPMainButton*, 3> choseLineUpButtons{};
    std::array<CustomButton*, 3> deleteLineUpButtons{};
    PPMainButton* applyTacticsButton = nullptr;
    std::vector<TacticsPresetFormation*> formationsArray;

    // --- State ---
    std::vector<std::vector<FieldPositions>> formationsGotten;
    std::vector<std::vector<std::int64_t>> lineUpsGotten;
    std::vector<FieldPositions> currentTacticsFormation;
    std::vector<std::int64_t> currentLineUp;
    int currentLineUpChosen = NO_LINEUP;
    int tacticsChosenFormation = -1;
    int tacticsChosenLineUp = -1;
    platform::Weak<EffectTutorialArrow> tutorialArrow;

    // --- The choice, read by the pitch when the modal closes ---
    std::vector<FieldPositions> savedFormation;
    std::vector<std::int64_t> savedLineup;
    bool useBestLineUp = false;
    bool formationHasChanged = false;
    bool lineUpHasChanged = false;

    // Entry i of formations belongs on card i (an empty list: an empty slot) and entries 0 to 2 of the
    // line-ups on the saved slots; the last entry of each list is the pitch's current formation and
    // line-up.
    void SetContent(std::vector<std::vector<FieldPositions>> formations,
                    std::vector<std::vector<std::int64_t>> lineUps, int totalPlayers);

    const std::vector<std::vector<FieldPositions>>& Formations() const { return formationsGotten; }
    const std::vector<std::vector<std::int64_t>>& LineUps() const { return lineUpsGotten; }
    int TotalPlayers() const { return totalPlayers_; }

    // Deselects every card but the chosen one.
    void NewFormationChosen(int chosen);
    void ToggleFormationError(bool errorHappend);
    void SetupLineUpButtons();
    void LineUpButtonsVisibility();
    void ChoseLineUp(int n);
    void SaveLineUp(int n);
    void DeleteLineUp(int n);
    void ApplyTactics();
    // The save label: the download icon, a blank and the translation; the translation alone without
    // the icon.
    static std::string GetSaveLineUpString(bool withIcon);
    // The text stored for a line-up: every id in decimal followed by ",".
    static std::string LineUpText(const std::vector<std::int64_t>& ids);

private:
    bool TutorialPending() const;
    void ShowError(const std::string& term);
    void ClearError();
    void SetUpTutorial();
    void OnTutorialCardTapped(TacticsPresetFormation& card);
    void ShowArrow(platform::SceneObject* control, float zRotation);
    void HideArrow();

    int totalPlayers_ = 0;
};

// One dot of a formation card: the position it stands for.
class TacticsFormationPlayer : public platform::Component {
public:
    MatchPlayer::FieldPositions playerPosition = MatchPlayer::FieldPositions::NONE;
    platform::Image* playerDot = nullptr;
    bool playerSet = false;
};

// One formation card of the presets modal: its dots, its name ("4-4-2") and its looks (saved or empty,
// selected or not). Cards 4 to 6 are the device's saved slots, each with its settings key.
class TacticsPresetFormation : public platform::Component {
public:
    using FieldPositions = MatchPlayer::FieldPositions;

    // --- Layout ---
    int formationIndex = 0;
    std::string savedFormationName;
    CustomButton* formationButton = nullptr;
    CustomButton* formationDeleteButton = nullptr;
    std::vector<TacticsFormationPlayer*> playersInFormation;
    platform::SceneObject* formationSelectedObj = nullptr;
    platform::SceneObject* formationDeleteObj = nullptr;
    platform::SceneObject* formationSaveIconObj = nullptr;
    platform::Image* formationBackground = nullptr;
    platform::SceneObject* formationPlayerObj = nullptr;
    platform::Text* formationNameLabel = nullptr;
    platform::SpritePtr dotBlue;
    platform::SpritePtr dotOrange;

    // --- State ---
    std::string savedFormation;
    bool formationSaved = false;
    bool formationSelected = false;
    int dCount = 0, dmCount = 0, mCount = 0, omCount = 0, fCount = 0;
    std::vector<FieldPositions> savedListOfPlayerPosition;
    TacticsPresetSelect_Modal* tacticsPresetSelectScript = nullptr;
    // Raised before a tap's usual work; the modal's tutorial listens to it.
    std::function<void(TacticsPresetFormation&)> OnTapped;

    // The card's name for a formation: the counts of defenders, defensive midfielders, midfielders and
    // attacking midfielders, each followed by "-" when above 0, then the forwards' count when above 0.
    static std::string FormationName(const std::vector<FieldPositions>& positions);

    void SetFormation(TacticsPresetSelect_Modal* script, std::vector<FieldPositions> playerPositions,
                      bool isSaved, bool isSelected);
    void FormationPlayerList();
    void FormationSaveToggle(bool saved);
    void FormationSelectToggle(bool selected);
    void ColorFormation();
    void ClickAction();
    void ClickDelete();

protected:
    void OnEnable() override;
};

} // namespace Quorvela
